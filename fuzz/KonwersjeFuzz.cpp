// Texts typed by the user or read from a file, turned into amounts, numbers,
// month keys and dates: whatever the text, no crash, no read outside it, and
// every conversion that succeeds gives a value that reads back the same.

#include "EBlad.h"
#include "FunkcjeWspolne.h"
#include "TDateTime.h"

#include <QLocale>
#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

namespace {

void Wymagaj(bool warunek) {
    if (!warunek)
        std::abort();
}

void SprawdzLiczby(const QString& tekst) {
    Wymagaj(std::isfinite(KonwertujTekstNaKwote(tekst)));

    double liczba = 0;
    const bool przeczytana = SprobujKonwertowacTekstNaLiczbe(tekst, liczba);
    if (przeczytana)
        Wymagaj(std::isfinite(liczba));
    try {
        const double scisle = KonwertujTekstNaLiczbe(tekst);
        Wymagaj(przeczytana && std::memcmp(&scisle, &liczba, sizeof liczba) == 0);
    } catch (const EConvertError&) {
        Wymagaj(!przeczytana);
    }

    if (JestLiczbaCalkowita(tekst)) {
        bool ok = false;
        tekst.toInt(&ok);
        Wymagaj(ok);
    }
}

void SprawdzKluczMiesiaca(const QString& tekst) {
    const int numer = PobierzNumerMiesiaca(tekst);
    Wymagaj(numer >= -1 && numer <= 11);
    TDateTime data = 0;
    try {
        data = KonwertujNazweMiesiacaNaDate(tekst);
    } catch (const EConvertError&) {
        return;
    }
    Wymagaj(IsValidDateTime(data));
    Wymagaj(numer >= 0 && MonthOf(data) == numer + 1 && DayOf(data) == 1 && TimeOf(data) == 0);
    // The key of that month names the same month again.
    const QString klucz = PobierzNazweMiesiaca(data);
    Wymagaj(PobierzNumerMiesiaca(klucz) == numer);
    if (YearOf(data) >= 100)
        Wymagaj(KonwertujNazweMiesiacaNaDate(klucz) == data);
}

void SprawdzDate(const uint8_t* dane, size_t rozmiar, const QString& tekst) {
    // A copy of exactly the input's length, so that a read past its end is
    // caught rather than landing in the fuzzer's own buffer.
    auto bajty = std::make_unique<char[]>(rozmiar ? rozmiar : 1);
    if (rozmiar)
        std::memcpy(bajty.get(), dane, rozmiar);
    TDateTime zBajtow = 0;
    const bool przeczytanaZBajtow = ParseDateTime(std::string_view(bajty.get(), rozmiar), zBajtow);
    TDateTime zTekstu = 0;
    const bool przeczytanaZTekstu = ParseDateTime(QStringView(tekst), zTekstu);

    bool ascii = true;
    for (size_t i = 0; i < rozmiar; ++i)
        ascii = ascii && dane[i] < 0x80;
    if (ascii)
        Wymagaj(przeczytanaZBajtow == przeczytanaZTekstu && (!przeczytanaZBajtow || zBajtow == zTekstu));

    if (!przeczytanaZTekstu)
        return;
    Wymagaj(IsValidDateTime(zTekstu));
    // Shown with seconds and read again: the same moment, less its milliseconds.
    TDateTime ponownie = 0;
    Wymagaj(ParseDateTime(QStringView(FormatDateTimeSeconds(zTekstu)), ponownie));
    Wymagaj(std::fabs(ponownie - zTekstu) < OneSecond + OneMillisecond);
    Wymagaj(ParseDateTime(QStringView(FormatDate(zTekstu)), ponownie) && ponownie == DateOf(zTekstu));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    UstawFormatowanie();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    const QString tekst =
        QString::fromUtf8(reinterpret_cast<const char*>(dane), static_cast<qsizetype>(rozmiar));
    // The same bytes as UTF-16 units, lone surrogates and all, as a text
    // that came from elsewhere than the keyboard may hold them.
    QString jednostki;
    if (rozmiar / 2 > 0) {
        jednostki.resize(static_cast<qsizetype>(rozmiar / 2));
        std::memcpy(static_cast<void*>(jednostki.data()), dane, rozmiar / 2 * 2);
    }
    for (const QString* t : {&tekst, static_cast<const QString*>(&jednostki)}) {
        SprawdzLiczby(*t);
        SprawdzKluczMiesiaca(*t);
    }
    SprawdzDate(dane, rozmiar, tekst);
    return 0;
}
