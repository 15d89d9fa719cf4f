#pragma once

#include "TDateTime.h"
#include "TPoleSQLite.h"

#include <QAnyStringView>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <vector>

class TPolecenieSQLite;

// Every row of a query held in memory, for callers that walk a result both
// ways or keep it (a table shown to the user). Bulk loading reads through
// TZapytanieSQLite instead. Values keep SQLite's storage class: NULL,
// integer, real, text or blob.
class TTabelaWynikowSQLite {
public:
    // Reads every remaining row of the statement. Throws ESQLiteBlad.
    explicit TTabelaWynikowSQLite(TPolecenieSQLite& polecenie);

    int IloscWierszy() const noexcept { return fIloscWierszy; }
    int IloscKolumn() const noexcept { return static_cast<int>(fNazwyKolumn.size()); }
    const QStringList& NazwyKolumn() const noexcept { return fNazwyKolumn; }
    QString NazwaKolumny(int kolumna) const { return fNazwyKolumn.value(kolumna); }
    QString DeklarowanyTyp(int kolumna) const { return fDeklarowaneTypy.value(kolumna); }
    // Case-insensitive; -1 when there is no such column.
    int IndeksKolumny(QAnyStringView nazwa) const;
    // Throws EBlad naming the column.
    int WymaganyIndeksKolumny(QAnyStringView nazwa) const;

    // The cursor: 0 .. IloscWierszy()-1 on a row, -1 before the first, and
    // IloscWierszy() past the last. A new table stands on its first row.
    int BiezacyWiersz() const noexcept { return fWiersz; }
    void Pierwszy() noexcept { fWiersz = 0; }
    void Ostatni() noexcept { fWiersz = fIloscWierszy - 1; }
    void Nastepny() noexcept;
    void Poprzedni() noexcept;
    // Past the last row; true at once for an empty table.
    bool Koniec() const noexcept { return fWiersz >= fIloscWierszy || fIloscWierszy == 0; }
    // Before the first row; true at once for an empty table.
    bool Poczatek() const noexcept { return fWiersz < 0 || fIloscWierszy == 0; }

    // Values of the current row; reading off the rows throws EOutOfRange.
    // Text gives NULL as the empty text and numbers as SQLite writes them.
    const QVariant& Wartosc(int kolumna) const;
    bool JestNull(int kolumna) const { return Wartosc(kolumna).isNull(); }
    QString Tekst(int kolumna) const;
    int32_t Int(int kolumna) const { return static_cast<int32_t>(Int64(kolumna)); }
    int64_t Int64(int kolumna) const;
    double Double(int kolumna) const;
    bool Bool(int kolumna) const;
    TDateTime DataCzas(int kolumna) const;

    const QVariant& Wartosc(QAnyStringView nazwa) const { return Wartosc(WymaganyIndeksKolumny(nazwa)); }
    bool JestNull(QAnyStringView nazwa) const { return JestNull(WymaganyIndeksKolumny(nazwa)); }
    QString Tekst(QAnyStringView nazwa) const { return Tekst(WymaganyIndeksKolumny(nazwa)); }
    int32_t Int(QAnyStringView nazwa) const { return Int(WymaganyIndeksKolumny(nazwa)); }
    int64_t Int64(QAnyStringView nazwa) const { return Int64(WymaganyIndeksKolumny(nazwa)); }
    double Double(QAnyStringView nazwa) const { return Double(WymaganyIndeksKolumny(nazwa)); }
    bool Bool(QAnyStringView nazwa) const { return Bool(WymaganyIndeksKolumny(nazwa)); }
    TDateTime DataCzas(QAnyStringView nazwa) const { return DataCzas(WymaganyIndeksKolumny(nazwa)); }

private:
    TPoleSQLite Pole(int kolumna, QByteArray& utf8) const;

    QStringList fNazwyKolumn;
    QStringList fDeklarowaneTypy;
    std::vector<QVariant> fKomorki; // row after row
    int fIloscWierszy = 0;
    int fWiersz = 0;
};
