#pragma once

#include "TPolecenieSQLite.h"

// A query walked forwards row by row and read by column name. Rows come
// straight from SQLite as the walk goes; nothing is copied ahead, so a table
// of any size costs the memory of one row.
//
//   TZapytanieSQLite zapytanie = polaczenie.Zapytanie(sql);
//   const int kolumnaId = zapytanie.IndeksKolumny("Id");
//   for (; !zapytanie.Koniec(); zapytanie.Nastepny())
//       ... zapytanie.Int(kolumnaId) ... zapytanie.Tekst("Opis") ...
class TZapytanieSQLite {
public:
    // Runs the statement to its first row. Throws ESQLiteBlad.
    explicit TZapytanieSQLite(TPolecenieSQLite polecenie);

    // True once the walk has passed the last row (at once for an empty result).
    bool Koniec() const noexcept { return fKoniec; }
    // Moves to the next row. Throws ESQLiteBlad; does nothing past the end.
    void Nastepny();
    // Starts the walk again from the first row.
    void OdPoczatku();

    int IloscKolumn() const { return fPolecenie.IloscKolumn(); }
    QString NazwaKolumny(int kolumna) const { return fPolecenie.NazwaKolumny(kolumna); }
    QString DeklarowanyTyp(int kolumna) const { return fPolecenie.DeklarowanyTyp(kolumna); }
    int IndeksKolumny(QAnyStringView nazwa) const { return fPolecenie.IndeksKolumny(nazwa); }
    int WymaganyIndeksKolumny(QAnyStringView nazwa) const { return fPolecenie.WymaganyIndeksKolumny(nazwa); }

    bool JestNull(int kolumna) const { return fPolecenie.JestNull(kolumna); }
    int32_t Int(int kolumna) const { return fPolecenie.Int(kolumna); }
    int64_t Int64(int kolumna) const { return fPolecenie.Int64(kolumna); }
    double Double(int kolumna) const { return fPolecenie.Double(kolumna); }
    QString Tekst(int kolumna) const { return fPolecenie.Tekst(kolumna); }
    bool Bool(int kolumna) const { return fPolecenie.Bool(kolumna); }
    TDateTime DataCzas(int kolumna) const { return fPolecenie.DataCzas(kolumna); }

    bool JestNull(QAnyStringView nazwa) const { return fPolecenie.JestNull(nazwa); }
    int32_t Int(QAnyStringView nazwa) const { return fPolecenie.Int(nazwa); }
    int64_t Int64(QAnyStringView nazwa) const { return fPolecenie.Int64(nazwa); }
    double Double(QAnyStringView nazwa) const { return fPolecenie.Double(nazwa); }
    QString Tekst(QAnyStringView nazwa) const { return fPolecenie.Tekst(nazwa); }
    bool Bool(QAnyStringView nazwa) const { return fPolecenie.Bool(nazwa); }
    TDateTime DataCzas(QAnyStringView nazwa) const { return fPolecenie.DataCzas(nazwa); }

    const TPolecenieSQLite& Polecenie() const noexcept { return fPolecenie; }

private:
    TPolecenieSQLite fPolecenie;
    bool fKoniec = true;
};
