#pragma once

// Shared by the files that create, load and save the ledger's tables; not
// part of the library's interface.

#include "TDateTime.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

// One table of the ledger file, described once: its columns in the order the
// file declares them, each with its declaration, and the spacing and orders
// the table's statements have always had. The creation statement, the DELETE
// of a row and the columns a loader reads are made from it; a description of
// a table the save writes (TOpisTabeliRekordu) makes the INSERT and UPDATE
// texts as well. Files written by every earlier version hold exactly these
// texts, irregular as some are, so they are reproduced to the character.
class TOpisTabeli {
public:
    // The key is every table's first column.
    static constexpr int Id = 0;

    TOpisTabeli(const TOpisTabeli&) = delete;
    TOpisTabeli& operator=(const TOpisTabeli&) = delete;

    const QString& Nazwa() const { return fNazwa; }
    int LiczbaKolumn() const { return static_cast<int>(fKolumny.size()); }
    const QString& NazwaKolumny(int kolumna) const {
        return fKolumny.at(static_cast<std::size_t>(kolumna)).Nazwa;
    }

    // "CREATE TABLE IF NOT EXISTS ..." with the table's constraints.
    QString PolecenieTworzenia() const;
    // "DELETE FROM "T" WHERE "Id"=5;"
    QString Usun(int32_t id) const;

protected:
    // The table's key declared with its own words (the frequencies' key is
    // not numbered by SQLite).
    explicit TOpisTabeli(const char* nazwa, const char* deklaracjaKlucza =
                                                "INTEGER  PRIMARY KEY  AUTOINCREMENT  NOT NULL  UNIQUE");
    ~TOpisTabeli() = default;

    // The next column: its declaration after the name, and what follows the
    // declaration in the creation statement. Gives the column's position.
    int DodajKolumne(const char* nazwa, const char* deklaracja, const char* odstep);

    // What the creation statement declares after the last column.
    void UstawWiezy(const char* wiezy) { fWiezy = QString::fromUtf8(wiezy); }
    // What separates the values of an INSERT and the assignments of an UPDATE.
    void UstawSeparator(const char* separator) { fSeparator = QString::fromUtf8(separator); }
    // What closes the INSERT's list of column names.
    void UstawKoniecListyKolumn(const char* koniec) { fKoniecListyKolumn = QString::fromUtf8(koniec); }
    // Whether the key's number is written in double quotes.
    void UstawKluczWCudzyslowie(bool wAktualizacji, bool wUsuwaniu) {
        fKluczAktualizacjiWCudzyslowie = wAktualizacji;
        fKluczUsuwaniaWCudzyslowie = wUsuwaniu;
    }
    // The statement's column list has one column earlier than the table
    // declares it: right before another.
    void PrzesunWWstawianiu(int kolumna, int przed) { Przesun(fWstawianie, kolumna, przed); }
    void PrzesunWAktualizacji(int kolumna, int przed) { Przesun(fAktualizacja, kolumna, przed); }
    // The INSERT separates this column's value from the one before it with
    // its own text.
    void UstawOdstepWartosci(int kolumna, const char* odstep);

    // Once every column and setting is in: the texts every statement of the
    // table begins with.
    void Przygotuj();

    QString Klucz(int32_t id, bool wCudzyslowie) const;

    struct TKolumna {
        QString Nazwa;
        QString Deklaracja;
        QString Odstep;
        // Before the column's value in an INSERT; the table's separator when empty.
        QString OdstepWartosci;
    };
    QString fNazwa;
    std::vector<TKolumna> fKolumny;
    QString fWiezy;
    QString fSeparator = QStringLiteral(",");
    QString fKoniecListyKolumn = QStringLiteral(")");
    bool fKluczAktualizacjiWCudzyslowie = false;
    bool fKluczUsuwaniaWCudzyslowie = false;
    // The columns an INSERT and an UPDATE write, in their statement's order.
    std::vector<int> fWstawianie;
    std::vector<int> fAktualizacja;
    // "INSERT INTO "T" ("a", "b") VALUES(" and each value's preceding text.
    QString fPoczatekWstawiania;
    std::vector<QString> fPrzedWartoscia;
    // "UPDATE "T" SET " and each assignment's preceding text up to the "=".
    QString fPoczatekAktualizacji;
    std::vector<QString> fPrzedPrzypisaniem;

private:
    static void Przesun(std::vector<int>& kolejnosc, int kolumna, int przed);
};

// A table the save writes from records of type TRekord: each column knows
// how a record's field is written as a literal of the statement. The time of
// the save is at hand for the columns that record it.
template <class TRekord> class TOpisTabeliRekordu : public TOpisTabeli {
public:
    using TWartosc = std::function<QString(const TRekord&, TDateTime teraz)>;

    // "INSERT INTO "T" ("a", "b") VALUES(1,2);"
    QString Wstaw(const TRekord& rekord, TDateTime teraz) const {
        QString polecenie = fPoczatekWstawiania;
        for (std::size_t i = 0; i < fWstawianie.size(); ++i)
            polecenie += fPrzedWartoscia[i] + Wartosc(fWstawianie[i], rekord, teraz);
        return polecenie + QStringLiteral(");");
    }

    // "UPDATE "T" SET "a"=1,"b"=2 WHERE "Id"=5;"
    QString Aktualizuj(const TRekord& rekord, TDateTime teraz, int32_t id) const {
        QString polecenie = fPoczatekAktualizacji;
        for (std::size_t i = 0; i < fAktualizacja.size(); ++i)
            polecenie += fPrzedPrzypisaniem[i] + Wartosc(fAktualizacja[i], rekord, teraz);
        return polecenie + QStringLiteral(" WHERE ") + Klucz(id, fKluczAktualizacjiWCudzyslowie);
    }

protected:
    using TOpisTabeli::TOpisTabeli;
    ~TOpisTabeliRekordu() = default;

    int Kolumna(const char* nazwa, const char* deklaracja, TWartosc wartosc, const char* odstep = " , ") {
        fWartosci.resize(fKolumny.size() + 1);
        fWartosci.back() = std::move(wartosc);
        return DodajKolumne(nazwa, deklaracja, odstep);
    }

private:
    QString Wartosc(int kolumna, const TRekord& rekord, TDateTime teraz) const {
        return fWartosci[static_cast<std::size_t>(kolumna)](rekord, teraz);
    }

    // By column position; the key has none, the file numbers it.
    std::vector<TWartosc> fWartosci{1};
};
