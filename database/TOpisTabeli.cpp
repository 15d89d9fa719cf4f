/*
 * Builds the SQL texts of one ledger table from its column descriptions. Columns are added first,
 * then spacing, order and quoting are adjusted, and Przygotuj turns the result into the opening
 * texts and prefixes that Wstaw and Aktualizuj later join with a record's values.
 * PolecenieTworzenia and Usun read the settings directly and do not depend on Przygotuj.
 */
#include "TOpisTabeli.h"

#include <algorithm>
#include <cassert>

TOpisTabeli::TOpisTabeli(const char* nazwa, const char* deklaracjaKlucza) : fNazwa(QString::fromUtf8(nazwa)) {
    // The key takes position 0 but is put in neither fWstawianie nor fAktualizacja, so the column
    // lists of INSERT and UPDATE start without it.
    fKolumny.push_back(
        {QStringLiteral("Id"), QString::fromUtf8(deklaracjaKlucza), QStringLiteral(" , "), {}});
}

int TOpisTabeli::DodajKolumne(const char* nazwa, const char* deklaracja, const char* odstep) {
    const int kolumna = LiczbaKolumn();
    fKolumny.push_back(
        {QString::fromUtf8(nazwa), QString::fromUtf8(deklaracja), QString::fromUtf8(odstep), {}});
    fWstawianie.push_back(kolumna);
    fAktualizacja.push_back(kolumna);
    return kolumna;
}

void TOpisTabeli::UstawOdstepWartosci(int kolumna, const char* odstep) {
    fKolumny.at(static_cast<std::size_t>(kolumna)).OdstepWartosci = QString::fromUtf8(odstep);
}

// The column must already be in the order. Moving 3 before 1 in {1, 2, 3} gives {3, 1, 2}; the
// destination is looked up after the erase, which shifts the later positions.
void TOpisTabeli::Przesun(std::vector<int>& kolejnosc, int kolumna, int przed) {
    const auto z = std::find(kolejnosc.begin(), kolejnosc.end(), kolumna);
    assert(z != kolejnosc.end() && kolumna != przed);
    kolejnosc.erase(z);
    kolejnosc.insert(std::find(kolejnosc.begin(), kolejnosc.end(), przed), kolumna);
}

void TOpisTabeli::Przygotuj() {
    fPoczatekWstawiania = QStringLiteral("INSERT INTO \"") + fNazwa + QStringLiteral("\" (");
    fPrzedWartoscia.clear();
    for (std::size_t i = 0; i < fWstawianie.size(); ++i) {
        const TKolumna& k = fKolumny[static_cast<std::size_t>(fWstawianie[i])];
        if (i > 0)
            fPoczatekWstawiania += QStringLiteral(", ");
        fPoczatekWstawiania += QLatin1Char('"') + k.Nazwa + QLatin1Char('"');
        // Entry i belongs to the column fWstawianie[i], not to column i. The first value gets no
        // separator, even when its column has its own.
        fPrzedWartoscia.push_back(i == 0                       ? QString()
                                  : k.OdstepWartosci.isEmpty() ? fSeparator
                                                               : k.OdstepWartosci);
    }
    fPoczatekWstawiania += fKoniecListyKolumn + QStringLiteral(" VALUES(");
    fPoczatekAktualizacji = QStringLiteral("UPDATE \"") + fNazwa + QStringLiteral("\" SET ");
    fPrzedPrzypisaniem.clear();
    for (std::size_t i = 0; i < fAktualizacja.size(); ++i)
        fPrzedPrzypisaniem.push_back((i == 0 ? QString() : fSeparator) + QLatin1Char('"') +
                                     fKolumny[static_cast<std::size_t>(fAktualizacja[i])].Nazwa +
                                     QStringLiteral("\"="));
}

QString TOpisTabeli::PolecenieTworzenia() const {
    QString polecenie = QStringLiteral("CREATE TABLE IF NOT EXISTS \"") + fNazwa + QStringLiteral("\" (");
    for (std::size_t i = 0; i < fKolumny.size(); ++i) {
        const TKolumna& k = fKolumny[i];
        polecenie += QLatin1Char('"') + k.Nazwa + QStringLiteral("\" ") + k.Deklaracja;
        // The last column's spacing is written only when constraints follow; otherwise its comma
        // would stand right before the closing bracket.
        if (i + 1 < fKolumny.size() || !fWiezy.isEmpty())
            polecenie += k.Odstep;
    }
    return polecenie + fWiezy + QStringLiteral(");");
}

// The text ends the statement with its semicolon, so callers put it last.
QString TOpisTabeli::Klucz(int32_t id, bool wCudzyslowie) const {
    const QString liczba = QString::number(id);
    return wCudzyslowie ? QStringLiteral("\"Id\"=\"") + liczba + QStringLiteral("\";")
                        : QStringLiteral("\"Id\"=") + liczba + QLatin1Char(';');
}

QString TOpisTabeli::Usun(int32_t id) const {
    return QStringLiteral("DELETE FROM \"") + fNazwa + QStringLiteral("\" WHERE ") +
           Klucz(id, fKluczUsuwaniaWCudzyslowie);
}
