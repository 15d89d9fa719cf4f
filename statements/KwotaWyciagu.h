#pragma once

#include <QChar>
#include <QString>
#include <QStringView>
#include <cstdint>

// Amounts as banks write them, read into whole grosze.
namespace KwotaWyciagu {

// "-1 200,00 PLN", "+1500.00", "1234,5", "100," (MT940): an optional sign,
// digits grouped by spaces (also no-break ones) or by the other mark in
// threes, the decimal mark given and at most two decimals, and where
// `zWaluta` a currency after it (three letters or "zł"). False for anything
// else, and for amounts beyond 10^15 grosze.
bool Czytaj(QStringView tekst, QChar znakDziesietny, int64_t& grosze, bool zWaluta = false);

// "1 234,56 zł", "-0,05 zł": for messages and the command line.
QString Tekst(int64_t grosze);

} // namespace KwotaWyciagu
