#pragma once

#include "TDateTime.h"
#include "TPoleSQLite.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// One prepared SQLite statement, finalized when the object goes. Columns are
// read by index or by name; a name costs a scan over the result's column
// names, so loops over many rows look the index up once (IndeksKolumny).
class TPolecenieSQLite {
public:
    struct TFinalizuj {
        void operator()(sqlite3_stmt* polecenie) const noexcept;
    };
    using TUchwyt = std::unique_ptr<sqlite3_stmt, TFinalizuj>;

    // Prepares the first statement of the text. Throws ESQLiteBlad when SQLite
    // refuses it or when the text holds no statement at all.
    TPolecenieSQLite(sqlite3* baza, const QString& sql);

    TPolecenieSQLite(TPolecenieSQLite&&) noexcept = default;
    TPolecenieSQLite& operator=(TPolecenieSQLite&&) noexcept = default;
    TPolecenieSQLite(const TPolecenieSQLite&) = delete;
    TPolecenieSQLite& operator=(const TPolecenieSQLite&) = delete;
    ~TPolecenieSQLite() = default;

    // Runs to the next row: true when a row is ready, false when the statement
    // is done. Throws ESQLiteBlad.
    bool Krok();
    // Steps to the end, ignoring rows.
    void WykonajDoKonca();
    // Back to before the first row; bound values stay.
    void Resetuj();

    // Values for ?NNN parameters, counted from 1.
    void Powiaz(int nr, int64_t wartosc);
    void Powiaz(int nr, int wartosc) { Powiaz(nr, static_cast<int64_t>(wartosc)); }
    void Powiaz(int nr, double wartosc);
    void Powiaz(int nr, const QString& wartosc);
    void PowiazNull(int nr);
    void WyczyscPowiazania();

    QString TekstPolecenia() const;
    int IloscKolumn() const;
    QString NazwaKolumny(int kolumna) const;
    // As written in CREATE TABLE ("INTEGER", "BOOL", "DATETIME"...); empty
    // for an expression or a view column without one.
    QString DeklarowanyTyp(int kolumna) const;
    // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL
    // for the value in the current row.
    int TypWartosci(int kolumna) const;
    // Case-insensitive; -1 when the result has no such column.
    int IndeksKolumny(QAnyStringView nazwa) const;
    // As IndeksKolumny, but throws ESQLiteBlad naming the column and the statement.
    int WymaganyIndeksKolumny(QAnyStringView nazwa) const;

    // The value of the current row with its storage class, nothing converted.
    TPoleSQLite Pole(int kolumna) const;
    // Values of the current row. NULL reads as 0 or as the empty text;
    // Bool and DataCzas throw EConvertError for NULL and unreadable values,
    // by the checked conversions of KonwersjePolSQLite.
    bool JestNull(int kolumna) const;
    int32_t Int(int kolumna) const;
    int64_t Int64(int kolumna) const;
    double Double(int kolumna) const;
    QString Tekst(int kolumna) const;
    bool Bool(int kolumna) const;
    TDateTime DataCzas(int kolumna) const;

    bool JestNull(QAnyStringView nazwa) const { return JestNull(WymaganyIndeksKolumny(nazwa)); }
    int32_t Int(QAnyStringView nazwa) const { return Int(WymaganyIndeksKolumny(nazwa)); }
    int64_t Int64(QAnyStringView nazwa) const { return Int64(WymaganyIndeksKolumny(nazwa)); }
    double Double(QAnyStringView nazwa) const { return Double(WymaganyIndeksKolumny(nazwa)); }
    QString Tekst(QAnyStringView nazwa) const { return Tekst(WymaganyIndeksKolumny(nazwa)); }
    bool Bool(QAnyStringView nazwa) const { return Bool(WymaganyIndeksKolumny(nazwa)); }
    TDateTime DataCzas(QAnyStringView nazwa) const { return DataCzas(WymaganyIndeksKolumny(nazwa)); }

    sqlite3_stmt* Uchwyt() const noexcept { return fPolecenie.get(); }

private:
    [[noreturn]] void ZglosBlad(int kod) const;
    void SprawdzPowiazanie(int kod) const;

    sqlite3* fBaza; // not owned; a closed connection lingers until its last statement goes
    TUchwyt fPolecenie;
    // Filled on the first lookup by name.
    mutable std::vector<QString> fNazwyKolumn;
    mutable std::vector<QByteArray> fNazwyKolumnUtf8;
};
