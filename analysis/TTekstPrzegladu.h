#pragma once

#include "TPrzegladRoku.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The year overview written out: as CSV for spreadsheets (UTF-8 with a BOM,
// ";" between fields, a decimal comma, no currency symbol, a header row) and
// as a text table aligned for a terminal. Rows: the categories with a limit,
// the others, the totals (TPrzegladRoku::Podsumowania).
class TTekstPrzegladu {
public:
    static QStringList Naglowki();
    // One row's cells: amounts with two decimals and a decimal comma, the
    // share in per cent with one, empty where the figure does not exist (the
    // totals have no months over and no suggestions).
    static QStringList Komorki(const TPozycjaPrzegladu& pozycja, bool razem = false);

    // Every category.
    static QByteArray Csv(const TPrzegladRoku& przeglad);
    // The categories with a limit, and the others only when asked, as the
    // window shows them.
    static QByteArray Csv(const TPrzegladRoku& przeglad, bool zPozostalymi);
    static QString Tabela(const TPrzegladRoku& przeglad);

private:
    static QString PoleCsv(const QString& tekst);
};
