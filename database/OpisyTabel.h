/*
 * Gives the ledger's tables an object that knows its columns and, for tables with a record type,
 * turns a record into the SQL text of its values. The base constructor takes the table name, then
 * the member initialisers run in the order of declaration and each registers a column, and last
 * the constructor body sets what is special to the table. A writer is a lambda that gets the
 * record and a time and returns SQL text. Reordering the members therefore reorders the columns,
 * while the body can already use the numbers they hold.
 */
#pragma once

// The tables of the ledger file, each described once (TOpisTabeli): the
// columns in the order the file declares them, how a record's field is
// written, and where a table's statements have always differed from the
// rest. Not part of the library's interface.

#include "FunkcjeWspolne.h"
#include "THarmonogramLokatyBankowej.h"
#include "THistoriaPrzelewu.h"
#include "TKategoriaOszczednosci.h"
#include "TKategoriaPrzychody.h"
#include "TKategoriaWydatki.h"
#include "TLokata.h"
#include "TOgraniczenie.h"
#include "TOpisTabeli.h"
#include "TOsoba.h"
#include "TOszczednosc.h"
#include "TPlan.h"
#include "TPrzychod.h"
#include "TTabele.h"
#include "TWydatek.h"
#include "TZlecenieStale.h"
#include "WartosciSQL.h"

namespace OpisyTabel {

// Short declarations of the column kinds, as the file spells them.
inline constexpr const char* Liczba = "INTEGER NOT NULL";
inline constexpr const char* Kwota = "REAL NOT NULL";
// SQLite has no boolean storage: BOOL gets NUMERIC affinity and a flag is kept as a plain number.
// The word still matters, since readers choose the conversion of a stored value by the declared
// type.
inline constexpr const char* Znacznik = "BOOL NOT NULL";
// DATETIME also has NUMERIC affinity, but a text like '2024-03-05 14:30' is not a number and stays
// text. Its parts run from year to minute with fixed widths, so comparing such texts gives their
// order in time.
inline constexpr const char* Data = "DATETIME NOT NULL";
inline constexpr const char* Tekst = "TEXT NOT NULL";
inline constexpr const char* Nazwa = "VARCHAR NOT NULL";
// The default is an expression, so SQLite needs the parentheses around it. It is evaluated at the
// insert, and only when the statement leaves the column out; a value supplied by a writer, as in
// Plany and HarmonogramyLokat, takes its place.
inline constexpr const char* DataZapisu = "DATETIME NOT NULL DEFAULT (datetime('now','localtime'))";

} // namespace OpisyTabel

// Expense and income categories share their columns; only the expenses'
// table declares its constraint.
template <class TKategoria> class TOpisKategoriiTransakcji final : public TOpisTabeliRekordu<TKategoria> {
    using R = const TKategoria&;
    using B = TOpisTabeliRekordu<TKategoria>;

public:
    // The base depends on TKategoria, so plain name lookup does not find its members; B:: is what
    // makes these calls and those in the initialisers compile. Przygotuj comes last, after the
    // settings, here as in the other record descriptions.
    TOpisKategoriiTransakcji(const char* nazwa, const char* wiezy) : B(nazwa) {
        B::UstawWiezy(wiezy);
        B::UstawSeparator(", ");
        B::Przygotuj();
    }
    // The writers need only Opis(), Usuniety() and Waga() from the record, which is what lets one
    // class serve two record types. A column added here needs its accessor in both.
    const int Opis = B::Kolumna("Opis", OpisyTabel::Nazwa, [](R k, TDateTime) { return SQLTekst(k.Opis()); });
    const int Usuniety =
        B::Kolumna("Usuniety", OpisyTabel::Znacznik, [](R k, TDateTime) { return SQLBool(k.Usuniety()); });
    const int Waga =
        B::Kolumna("Waga", OpisyTabel::Liczba, [](R k, TDateTime) { return SQLLiczba(k.Waga()); });
};

class TOpisKategoriiOszczednosci final : public TOpisTabeliRekordu<TKategoriaOszczednosci> {
    using R = const TKategoriaOszczednosci&;

public:
    TOpisKategoriiOszczednosci() : TOpisTabeliRekordu("KategorieOszczednosci") {
        UstawSeparator(", ");
        UstawKluczWCudzyslowie(false, true);
        Przygotuj();
    }
    const int Opis = Kolumna("Opis", OpisyTabel::Nazwa, [](R k, TDateTime) { return SQLTekst(k.Opis()); });
    const int Usuniety =
        Kolumna("Usuniety", OpisyTabel::Znacznik, [](R k, TDateTime) { return SQLBool(k.Usuniety()); });
    const int MoznaZaplacic = Kolumna("MoznaZaplacic", OpisyTabel::Znacznik,
                                      [](R k, TDateTime) { return SQLBool(k.MoznaZaplacic()); });
    // The record calls this property CharakterDlugu while the column is Dlug, so a search for the
    // column's name alone misses the accessor.
    const int Dlug =
        Kolumna("Dlug", OpisyTabel::Znacznik, [](R k, TDateTime) { return SQLBool(k.CharakterDlugu()); });
    const int Waga = Kolumna("Waga", OpisyTabel::Liczba, [](R k, TDateTime) { return SQLLiczba(k.Waga()); });
};

class TOpisOsob final : public TOpisTabeliRekordu<TOsoba> {
    using R = const TOsoba&;

public:
    TOpisOsob() : TOpisTabeliRekordu("Osoby") {
        UstawSeparator(", ");
        UstawKluczWCudzyslowie(true, true);
        // Member initialisers run before the constructor body although they stand below it in the
        // class, so Waga and Usuniety already hold their column numbers here. The same use inside
        // the initialiser of an earlier member would read a value not yet set.
        PrzesunWWstawianiu(Waga, Usuniety);
        Przygotuj();
    }
    // The last argument is punctuation for this one column. Its spelling varies between the tables
    // (", ", " ," and " , ") but means the same to SQL; the difference is only in the text.
    const int Imie = Kolumna(
        "Imie", OpisyTabel::Nazwa, [](R o, TDateTime) { return SQLTekstOpcjonalny(o.Imie()); }, ", ");
    const int Nazwisko = Kolumna(
        "Nazwisko", OpisyTabel::Nazwa, [](R o, TDateTime) { return SQLTekstOpcjonalny(o.Nazwisko()); }, ", ");
    const int Pseudonim = Kolumna(
        "Pseudonim", "VARCHAR", [](R o, TDateTime) { return SQLTekstOpcjonalny(o.Pseudonim()); }, ", ");
    const int Adres = Kolumna(
        "Adres", "VARCHAR", [](R o, TDateTime) { return SQLTekstOpcjonalny(o.Adres()); }, ", ");
    const int Telefon = Kolumna(
        "Telefon", "VARCHAR", [](R o, TDateTime) { return SQLTekstOpcjonalny(o.Telefon()); }, ", ");
    const int Usuniety = Kolumna(
        "Usuniety", "BOOL NOT NULL DEFAULT 0", [](R o, TDateTime) { return SQLBool(o.Usuniety()); }, ", ");
    const int Waga = Kolumna("Waga", OpisyTabel::Liczba, [](R o, TDateTime) { return SQLLiczba(o.Waga()); });
};

class TOpisWydatkow final : public TOpisTabeliRekordu<TWydatek> {
    using R = const TWydatek&;

public:
    TOpisWydatkow() : TOpisTabeliRekordu("Wydatki") {
        // Adjacent raw literals are joined with nothing in between, so the spaces and commas at
        // the ends of the pieces belong to the statement. The keys tie an expense to an existing
        // expense category, savings category and person, but SQLite checks them only on a
        // connection with foreign_keys on. There, deleting a category or person still used by an
        // expense fails.
        UstawWiezy(
            R"SQL(CONSTRAINT "Id_KW" FOREIGN KEY("IdKategoriaWydatki") REFERENCES "KategorieWydatkow"("Id"), )SQL"
            R"SQL(CONSTRAINT "Id_KO" FOREIGN KEY("IdKategoriaOszczednosci") REFERENCES )SQL"
            R"SQL("KategorieOszczednosci"("Id"), CONSTRAINT "Id_O" FOREIGN KEY("IdOsoba") REFERENCES )SQL"
            R"SQL("Osoby"("Id") )SQL");
        PrzesunWAktualizacji(Zalacznik, ZlecenieStale);
        Przygotuj();
    }
    const int IdKategoriaWydatki = Kolumna("IdKategoriaWydatki", OpisyTabel::Liczba,
                                           [](R w, TDateTime) { return SQLLiczba(w.IdKategoriaWydatki()); });
    const int Ile = Kolumna("Ile", OpisyTabel::Kwota, [](R w, TDateTime) { return SQLKwota(w.Ile()); });
    const int IdKategoriaOszczednosci =
        Kolumna("IdKategoriaOszczednosci", OpisyTabel::Liczba,
                [](R w, TDateTime) { return SQLLiczba(w.IdKategoriaOszczednosci()); });
    const int Data = Kolumna("Data", OpisyTabel::Data, [](R w, TDateTime) { return SQLDataCzas(w.Data()); });
    const int IdOsoba =
        Kolumna("IdOsoba", OpisyTabel::Liczba, [](R w, TDateTime) { return SQLLiczba(w.IdOsoba()); });
    const int Komentarz =
        Kolumna("Komentarz", "TEXT", [](R w, TDateTime) { return SQLTekstOpcjonalny(w.Komentarz()); });
    const int ZlecenieStale = Kolumna("ZlecenieStale", "BOOL NOT NULL DEFAULT 0",
                                      [](R w, TDateTime) { return SQLBool(w.ZlecenieStale()); });
    // DEFAULT NULL spells out what SQLite does for a column without a default, so Zalacznik
    // behaves like Komentarz: a row inserted without it holds NULL.
    const int Zalacznik = Kolumna("Zalacznik", "TEXT DEFAULT NULL",
                                  [](R w, TDateTime) { return SQLTekstOpcjonalny(w.Zalacznik()); });
};

// The columns follow those of Wydatki, with an income category in place of the expense category
// and without Zalacznik. The constraint names Id_KO and Id_O occur in both tables, which works
// because SQLite does not require constraint names to be unique.
class TOpisPrzychodow final : public TOpisTabeliRekordu<TPrzychod> {
    using R = const TPrzychod&;

public:
    TOpisPrzychodow() : TOpisTabeliRekordu("Przychody") {
        UstawWiezy(
            R"SQL(CONSTRAINT "Id_KP" FOREIGN KEY("IdKategoriaPrzychody") REFERENCES "KategoriePrzychodow"("Id"), )SQL"
            R"SQL(CONSTRAINT "Id_KO" FOREIGN KEY("IdKategoriaOszczednosci") REFERENCES )SQL"
            R"SQL("KategorieOszczednosci"("Id"), CONSTRAINT "Id_O" FOREIGN KEY("IdOsoba") REFERENCES )SQL"
            R"SQL("Osoby"("Id") )SQL");
        UstawKoniecListyKolumn(" )");
        Przygotuj();
    }
    const int IdKategoriaPrzychody = Kolumna("IdKategoriaPrzychody", OpisyTabel::Liczba, [](R p, TDateTime) {
        return SQLLiczba(p.IdKategoriaPrzychody());
    });
    const int Ile = Kolumna("Ile", OpisyTabel::Kwota, [](R p, TDateTime) { return SQLKwota(p.Ile()); });
    const int IdKategoriaOszczednosci =
        Kolumna("IdKategoriaOszczednosci", OpisyTabel::Liczba,
                [](R p, TDateTime) { return SQLLiczba(p.IdKategoriaOszczednosci()); });
    const int Data = Kolumna("Data", OpisyTabel::Data, [](R p, TDateTime) { return SQLDataCzas(p.Data()); });
    const int IdOsoba =
        Kolumna("IdOsoba", OpisyTabel::Liczba, [](R p, TDateTime) { return SQLLiczba(p.IdOsoba()); });
    const int Komentarz =
        Kolumna("Komentarz", "TEXT", [](R p, TDateTime) { return SQLTekstOpcjonalny(p.Komentarz()); });
    const int ZlecenieStale = Kolumna("ZlecenieStale", "BOOL NOT NULL DEFAULT 0",
                                      [](R p, TDateTime) { return SQLBool(p.ZlecenieStale()); });
};

class TOpisOszczednosci final : public TOpisTabeliRekordu<TOszczednosc> {
    using R = const TOszczednosc&;

public:
    TOpisOszczednosci() : TOpisTabeliRekordu("Oszczednosci") {
        UstawWiezy(R"SQL(CONSTRAINT "Id_KO" FOREIGN KEY("IdKategoriaOszczednosci") REFERENCES )SQL"
                   R"SQL("KategorieOszczednosci"("Id") )SQL");
        UstawKoniecListyKolumn(" )");
        PrzesunWAktualizacji(TypOszczednosci, Komentarz);
        Przygotuj();
    }
    const int IdKategoriaOszczednosci =
        Kolumna("IdKategoriaOszczednosci", OpisyTabel::Liczba,
                [](R o, TDateTime) { return SQLLiczba(o.IdKategoriaOszczednosci()); });
    const int Ile = Kolumna("Ile", OpisyTabel::Kwota, [](R o, TDateTime) { return SQLKwota(o.Ile()); });
    const int Data = Kolumna("Data", OpisyTabel::Data, [](R o, TDateTime) { return SQLDataCzas(o.Data()); });
    const int Komentarz =
        Kolumna("Komentarz", "TEXT", [](R o, TDateTime) { return SQLTekstOpcjonalny(o.Komentarz()); });
    // A row inserted without this column gets type 1, not 0. The writer passes the record's own
    // value, so the default does not replace a 0 that comes from a record.
    const int TypOszczednosci = Kolumna(
        "TypOszczednosci", "INTEGER NOT NULL DEFAULT 1",
        [](R o, TDateTime) { return SQLLiczba(o.TypOszczednosci()); }, ", ");
};

class TOpisHistoriiPrzelewow final : public TOpisTabeliRekordu<THistoriaPrzelewu> {
    using R = const THistoriaPrzelewu&;

public:
    TOpisHistoriiPrzelewow() : TOpisTabeliRekordu("HistoriaPrzelewow") {
        // Both ends of a transfer refer to the same table, hence two foreign keys. They check that
        // each end exists, not that the two differ.
        UstawWiezy(
            R"SQL(CONSTRAINT "u_HP" UNIQUE ("Id" ASC), CONSTRAINT "Id_KWF" )SQL"
            R"SQL(FOREIGN KEY("IdKategoriaOszczednosciFrom") REFERENCES "KategorieOszczednosci"("Id"), )SQL"
            R"SQL(CONSTRAINT "Id_KWT" FOREIGN KEY("IdKategoriaOszczednosciTo") REFERENCES )SQL"
            R"SQL("KategorieOszczednosci"("Id") )SQL");
        UstawKoniecListyKolumn(" )");
        Przygotuj();
    }
    const int Ile = Kolumna("Ile", OpisyTabel::Kwota, [](R p, TDateTime) { return SQLKwota(p.Ile()); });
    const int IdKategoriaOszczednosciFrom =
        Kolumna("IdKategoriaOszczednosciFrom", OpisyTabel::Liczba,
                [](R p, TDateTime) { return SQLLiczba(p.IdKategoriaOszczednosciFROM()); });
    const int IdKategoriaOszczednosciTo =
        Kolumna("IdKategoriaOszczednosciTo", OpisyTabel::Liczba,
                [](R p, TDateTime) { return SQLLiczba(p.IdKategoriaOszczednosciTO()); });
    const int Data = Kolumna("Data", OpisyTabel::Data, [](R p, TDateTime) { return SQLDataCzas(p.Data()); });
    const int Komentarz =
        Kolumna("Komentarz", "TEXT", [](R p, TDateTime) { return SQLTekstOpcjonalny(p.Komentarz()); });
};

class TOpisZlecenStalych final : public TOpisTabeliRekordu<TZlecenieStale> {
    using R = const TZlecenieStale&;

public:
    TOpisZlecenStalych() : TOpisTabeliRekordu("ZleceniaStale") {
        // Foreign keys cover only the savings entry and the frequency. IdKategorii has none, so
        // the schema does not say which table it points into, and an order using a category does
        // not stop that category from being deleted.
        UstawWiezy(
            R"SQL(CONSTRAINT "u_ZS" UNIQUE ("Id" ASC), CONSTRAINT "Id_KOZS" FOREIGN KEY("IdOszczednosci") )SQL"
            R"SQL(REFERENCES "Oszczednosci"("Id"), CONSTRAINT "Id_CZS" FOREIGN KEY("Czestotliwosc") )SQL"
            R"SQL(REFERENCES "Czestotliwosci"("Id"))SQL");
        UstawKoniecListyKolumn(" )");
        Przygotuj();
    }
    const int IdKategorii =
        Kolumna("IdKategorii", OpisyTabel::Liczba, [](R z, TDateTime) { return SQLLiczba(z.IdKategorii()); });
    const int IdOszczednosci = Kolumna("IdOszczednosci", OpisyTabel::Liczba,
                                       [](R z, TDateTime) { return SQLLiczba(z.IdOszczednosci()); });
    const int Nazwa = Kolumna("Nazwa", OpisyTabel::Tekst, [](R z, TDateTime) { return SQLTekst(z.Nazwa()); });
    const int Kwota = Kolumna("Kwota", OpisyTabel::Kwota, [](R z, TDateTime) { return SQLKwota(z.Kwota()); });
    // The value passes through a signed byte, so it must lie between -128 and 127, and the number
    // written has to be an Id in Czestotliwosci for the foreign key to hold. Renumbering the
    // frequencies in the code would change the meaning of rows already stored.
    const int Czestotliwosc = Kolumna("Czestotliwosc", OpisyTabel::Liczba, [](R z, TDateTime) {
        return SQLLiczba(static_cast<int8_t>(z.Czestotliwosc()));
    });
    const int TypZleceniaStalego = Kolumna("TypZleceniaStalego", OpisyTabel::Liczba,
                                           [](R z, TDateTime) { return SQLLiczba(z.TypZleceniaStalego()); });
    const int Data = Kolumna("Data", OpisyTabel::Data, [](R z, TDateTime) { return SQLDataCzas(z.Data()); });
    const int Aktywne =
        Kolumna("Aktywne", OpisyTabel::Znacznik, [](R z, TDateTime) { return SQLBool(z.Aktywne()); });
};

// History rows use the same record type as the orders but a different set of its fields: Nazwa and
// Aktywne are left out, while IdZleceniaStalego, Komentarz and IdOsoba are added. Amount and
// frequency are stored in the row itself, so changing an order's Kwota from 100 to 120 leaves a
// past row at 100.
class TOpisHistoriiZlecenStalych final : public TOpisTabeliRekordu<TZlecenieStale> {
    using R = const TZlecenieStale&;

public:
    TOpisHistoriiZlecenStalych() : TOpisTabeliRekordu("HistoriaZlecenStalych") {
        // No comma follows the UNIQUE constraint; SQLite's parser accepts table constraints
        // without one between them.
        UstawWiezy(
            R"SQL(CONSTRAINT "u_HZS" UNIQUE ("Id" ASC) CONSTRAINT "Id_HZS" FOREIGN KEY("IdZleceniaStalego") )SQL"
            R"SQL(REFERENCES "ZleceniaStale"("Id"), CONSTRAINT "Id_HZSU" FOREIGN KEY("IdOsoba") REFERENCES )SQL"
            R"SQL("Osoby"("Id"), CONSTRAINT "Id_HZSKO" FOREIGN KEY("IdOszczednosci") REFERENCES )SQL"
            R"SQL("Oszczednosci"("Id"), CONSTRAINT "Id_CZS" FOREIGN KEY("Czestotliwosc") REFERENCES )SQL"
            R"SQL("Czestotliwosci"("Id"))SQL");
        Przygotuj();
    }
    const int IdKategorii =
        Kolumna("IdKategorii", OpisyTabel::Liczba, [](R h, TDateTime) { return SQLLiczba(h.IdKategorii()); });
    const int IdZleceniaStalego = Kolumna("IdZleceniaStalego", OpisyTabel::Liczba,
                                          [](R h, TDateTime) { return SQLLiczba(h.IdZleceniaStalego()); });
    const int IdOszczednosci = Kolumna("IdOszczednosci", OpisyTabel::Liczba,
                                       [](R h, TDateTime) { return SQLLiczba(h.IdOszczednosci()); });
    const int Kwota = Kolumna("Kwota", OpisyTabel::Kwota, [](R h, TDateTime) { return SQLKwota(h.Kwota()); });
    const int Czestotliwosc = Kolumna("Czestotliwosc", OpisyTabel::Liczba, [](R h, TDateTime) {
        return SQLLiczba(static_cast<int8_t>(h.Czestotliwosc()));
    });
    const int TypZleceniaStalego = Kolumna("TypZleceniaStalego", OpisyTabel::Liczba,
                                           [](R h, TDateTime) { return SQLLiczba(h.TypZleceniaStalego()); });
    const int Data = Kolumna("Data", OpisyTabel::Data, [](R h, TDateTime) { return SQLDataCzas(h.Data()); });
    const int Komentarz =
        Kolumna("Komentarz", "TEXT", [](R h, TDateTime) { return SQLTekstOpcjonalny(h.Komentarz()); });
    const int IdOsoba =
        Kolumna("IdOsoba", OpisyTabel::Liczba, [](R h, TDateTime) { return SQLLiczba(h.IdOsoba()); });
};

// The frequencies' fixed rows are written by the schema itself.
class TOpisCzestotliwosci final : public TOpisTabeli {
public:
    // The base without a record type is enough here: the column has no writer and Przygotuj is not
    // called. The second argument declares the key; INTEGER PRIMARY KEY makes it an alias of
    // SQLite's rowid, which is unique already, so UNIQUE adds no further rule.
    TOpisCzestotliwosci() : TOpisTabeli("Czestotliwosci", "INTEGER  PRIMARY KEY  NOT NULL  UNIQUE") {}
    const int Opis = DodajKolumne("Opis", "TEXT", " , ");
};

// Snapshots are written by a statement of their own that sums the file.
class TOpisStanowOszczednosci final : public TOpisTabeli {
public:
    TOpisStanowOszczednosci() : TOpisTabeli("StanOszczednosci") {}
    const int Stan = DodajKolumne("Stan", "REAL NOT NULL DEFAULT 0", ", ");
    const int Data = DodajKolumne("Data", OpisyTabel::DataZapisu, " , ");
};

class TOpisPlanow final : public TOpisTabeliRekordu<TPlan> {
    using R = const TPlan&;

public:
    TOpisPlanow() : TOpisTabeliRekordu("Plany") {
        UstawKoniecListyKolumn(" )");
        UstawOdstepWartosci(DodanyDoKolekcji, ", ");
        UstawOdstepWartosci(TypPlanu, ", ");
        Przygotuj();
    }
    const int Nazwa = Kolumna("Nazwa", OpisyTabel::Tekst, [](R p, TDateTime) { return SQLTekst(p.Nazwa()); });
    const int Kwota = Kolumna(
        "Kwota", "REAL NOT NULL DEFAULT 0", [](R p, TDateTime) { return SQLKwota(p.Kwota()); }, ", ");
    // This table declares no foreign keys, so the file does not check that a plan's category
    // exists; that is left to the code that fills the record.
    const int IdKategorii =
        Kolumna("IdKategorii", OpisyTabel::Liczba, [](R p, TDateTime) { return SQLLiczba(p.IdKategorii()); });
    const int Wykonany = Kolumna(
        "Wykonany", "BOOL NOT NULL DEFAULT 0", [](R p, TDateTime) { return SQLBool(p.Wykonany()); }, ", ");
    const int DodanyDoKolekcji = Kolumna(
        "DodanyDoKolekcji", "BOOL NOT NULL DEFAULT 0",
        [](R p, TDateTime) { return SQLBool(p.DodanyDoKolekcji()); }, ", ");
    const int TypPlanu =
        Kolumna("TypPlanu", OpisyTabel::Liczba, [](R p, TDateTime) { return SQLLiczba(p.TypPlanu()); });
    const int Data = Kolumna(
        "Data", OpisyTabel::DataZapisu, [](R p, TDateTime) { return SQLDataCzas(p.Data()); }, " ,");
    const int Komentarz =
        Kolumna("Komentarz", "TEXT", [](R p, TDateTime) { return SQLTekstOpcjonalny(p.Komentarz()); });
};

// A limit records the time it was saved, not the time it was edited.
class TOpisOgraniczen final : public TOpisTabeliRekordu<TOgraniczenie> {
    using R = const TOgraniczenie&;

public:
    TOpisOgraniczen() : TOpisTabeliRekordu("Ograniczenia") {
        UstawWiezy(R"SQL(CONSTRAINT "u_OGR" UNIQUE ("Id" ASC), CONSTRAINT "Id_KWOGR" )SQL"
                   R"SQL(FOREIGN KEY("IdKategoriiWydatku") REFERENCES "KategorieWydatkow"("Id"))SQL");
        Przygotuj();
    }
    const int IdKategoriiWydatku = Kolumna("IdKategoriiWydatku", OpisyTabel::Liczba,
                                           [](R o, TDateTime) { return SQLLiczba(o.IdKategoriiWydatku()); });
    // The monthly and yearly limits are separate amounts and the table does not relate them: a
    // MaxMiesiac of 500 can stand beside a MaxRok of 4000, although 12 times 500 is 6000.
    const int MaxMiesiac = Kolumna(
        "MaxMiesiac", "REAL NOT NULL DEFAULT 0", [](R o, TDateTime) { return SQLKwota(o.MaxMiesiac()); },
        ", ");
    const int MaxRok = Kolumna(
        "MaxRok", "REAL NOT NULL DEFAULT 0", [](R o, TDateTime) { return SQLKwota(o.MaxRok()); }, ", ");
    const int RokOgraniczenia = Kolumna("RokOgraniczenia", OpisyTabel::Liczba,
                                        [](R o, TDateTime) { return SQLLiczba(o.RokOgraniczenia()); });
    // The record is not read here, so writing an unchanged limit again gives it a newer date. The
    // second parameter of the writers exists for this column and for DataDodania of the deposit
    // offers; the others ignore it.
    const int Data = Kolumna("Data", OpisyTabel::Data, [](R, TDateTime teraz) { return SQLDataCzas(teraz); });
};

// A deposit runs from the start of its first day.
class TOpisLokat final : public TOpisTabeliRekordu<TLokata> {
    using R = const TLokata&;

public:
    TOpisLokat() : TOpisTabeliRekordu("Lokaty") {
        UstawWiezy(R"SQL(CONSTRAINT "Id_LOK" FOREIGN KEY("IdHarmonogramLokaty") REFERENCES )SQL"
                   R"SQL("HarmonogramyLokat"("Id"))SQL");
        Przygotuj();
    }
    const int Nazwa = Kolumna("Nazwa", OpisyTabel::Tekst, [](R l, TDateTime) { return SQLTekst(l.Nazwa()); });
    const int Kwota =
        Kolumna("Kwota", "REAL NOT NULL DEFAULT 0", [](R l, TDateTime) { return SQLKwota(l.Kwota()); });
    // DateOf drops the time of day: a start on 5 March at 14:30 is stored as 5 March 00:00, and a
    // later read cannot give the hour back. The record in memory keeps its value, as the writer
    // gets it by const reference.
    const int DataRozpoczecia = Kolumna("DataRozpoczecia", OpisyTabel::Data, [](R l, TDateTime) {
        return SQLDataCzas(DateOf(l.DataRozpoczecia()));
    });
    const int OkresLokaty = Kolumna("OkresLokaty", "INTEGER NOT NULL DEFAULT 0",
                                    [](R l, TDateTime) { return SQLLiczba(l.OkresLokaty()); });
    // A signed byte carries -1, the column's default, through unchanged; an unsigned one would
    // turn it into 255.
    const int JednostkaLokaty = Kolumna("JednostkaLokaty", "INTEGER NOT NULL DEFAULT -1", [](R l, TDateTime) {
        return SQLLiczba(static_cast<int8_t>(l.JednostkaLokaty()));
    });
    const int IdHarmonogramLokaty =
        Kolumna("IdHarmonogramLokaty", "INTEGER NOT NULL DEFAULT -1",
                [](R l, TDateTime) { return SQLLiczba(l.IdHarmonogramLokaty()); });
    // Declared INTEGER, though written with SQLBool like the BOOL columns. A reader that picks the
    // conversion by the declared type gets a whole number here, not a truth value.
    const int Aktywna =
        Kolumna("Aktywna", "INTEGER NOT NULL DEFAULT 0", [](R l, TDateTime) { return SQLBool(l.Aktywna()); });
};

// An offer records the time it was saved; its two free texts count as
// absent when only blanks remain.
class TOpisHarmonogramowLokat final : public TOpisTabeliRekordu<THarmonogramLokatyBankowej> {
    using R = const THarmonogramLokatyBankowej&;
    // The NULL returned is the bare SQL keyword; in quotes it would be stored as a text of four
    // letters. The test only chooses between the two results: a text with content is passed on
    // whole, with any blanks around it.
    static QString TekstOferty(const QString& tekst) {
        return JestPustyTekst(tekst) ? QStringLiteral("NULL") : SQLTekst(tekst);
    }

public:
    TOpisHarmonogramowLokat() : TOpisTabeliRekordu("HarmonogramyLokat") {
        UstawKoniecListyKolumn(" )");
        Przygotuj();
    }
    const int Bank = Kolumna("Bank", OpisyTabel::Tekst, [](R h, TDateTime) { return SQLTekst(h.Bank()); });
    const int Nazwa =
        Kolumna("Nazwa", OpisyTabel::Tekst, [](R h, TDateTime) { return SQLTekst(h.NazwaHarmonogramu()); });
    const int OkresDepozytu = Kolumna("OkresDepozytu", OpisyTabel::Liczba,
                                      [](R h, TDateTime) { return SQLLiczba(h.OkresDepozytu()); });
    const int JednostkaDepozytu = Kolumna("JednostkaDepozytu", OpisyTabel::Liczba, [](R h, TDateTime) {
        return SQLLiczba(static_cast<int8_t>(h.JednostkaDepozytu()));
    });
    const int OprocentowanieStaleWCalymOkresieLokaty =
        Kolumna("OprocentowanieStaleWCalymOkresieLokaty", OpisyTabel::Znacznik,
                [](R h, TDateTime) { return SQLBool(h.OprocentowanieStaleWCalymOkresieLokaty()); });
    const int OprocentowanieWSkaliRoku =
        Kolumna("OprocentowanieWSkaliRoku", OpisyTabel::Kwota,
                [](R h, TDateTime) { return SQLKwota(h.OprocentowanieWSkaliRoku()); });
    const int Kapitalizacja = Kolumna("Kapitalizacja", OpisyTabel::Liczba, [](R h, TDateTime) {
        return SQLLiczba(static_cast<int8_t>(h.Kapitalizacja()));
    });
    const int KwotaMinimalna = Kolumna("KwotaMinimalna", "REAL NOT NULL DEFAULT 0",
                                       [](R h, TDateTime) { return SQLKwota(h.KwotaMinimalna()); });
    const int KwotaMaksymalna = Kolumna("KwotaMaksymalna", "REAL NOT NULL DEFAULT 0",
                                        [](R h, TDateTime) { return SQLKwota(h.KwotaMaksymalna()); });
    const int WymaganeKontoOsobisteWTymBanku =
        Kolumna("WymaganeKontoOsobisteWTymBanku", OpisyTabel::Znacznik,
                [](R h, TDateTime) { return SQLBool(h.WymaganeKontoOsobisteWTymBanku()); });
    const int MozliwoscWczesniejszegoZerwaniaLokaty =
        Kolumna("MozliwoscWczesniejszegoZerwaniaLokaty", OpisyTabel::Znacznik,
                [](R h, TDateTime) { return SQLBool(h.MozliwoscWczesniejszegoZerwaniaLokaty()); });
    // The column has to stay without NOT NULL, because TekstOferty may yield NULL and the insert
    // would then fail. The same holds for PozostaleInformacje.
    const int WarunkiWczesniejszegoZerwaniaLokaty =
        Kolumna("WarunkiWczesniejszegoZerwaniaLokaty", "TEXT",
                [](R h, TDateTime) { return TekstOferty(h.WarunkiWczesniejszegoZerwaniaLokaty()); });
    const int PozostaleInformacje = Kolumna(
        "PozostaleInformacje", "TEXT", [](R h, TDateTime) { return TekstOferty(h.PozostaleInformacje()); });
    const int HarmonogramDodanyPrzezUzytkownika =
        Kolumna("HarmonogramDodanyPrzezUzytkownika", OpisyTabel::Znacznik,
                [](R h, TDateTime) { return SQLBool(h.HarmonogramDodanyPrzezUzytkownika()); });
    // The time comes from the caller's teraz and not from SQLite's clock, so the column's default
    // plays no part when this writer is used, and rows written with one teraz carry the same time.
    const int DataDodania =
        Kolumna("DataDodania", OpisyTabel::DataZapisu, [](R, TDateTime teraz) { return SQLDataCzas(teraz); });
};

// Each description is made once, on first use.
const TOpisKategoriiTransakcji<TKategoriaWydatki>& OpisKategoriiWydatkow();
const TOpisKategoriiTransakcji<TKategoriaPrzychody>& OpisKategoriiPrzychodow();
const TOpisKategoriiOszczednosci& OpisKategoriiOszczednosci();
const TOpisOsob& OpisOsob();
const TOpisWydatkow& OpisWydatkow();
const TOpisPrzychodow& OpisPrzychodow();
const TOpisOszczednosci& OpisOszczednosci();
const TOpisHistoriiPrzelewow& OpisHistoriiPrzelewow();
const TOpisZlecenStalych& OpisZlecenStalych();
const TOpisHistoriiZlecenStalych& OpisHistoriiZlecenStalych();
const TOpisCzestotliwosci& OpisCzestotliwosci();
const TOpisStanowOszczednosci& OpisStanowOszczednosci();
const TOpisPlanow& OpisPlanow();
const TOpisOgraniczen& OpisOgraniczen();
const TOpisLokat& OpisLokat();
const TOpisHarmonogramowLokat& OpisHarmonogramowLokat();

// The category description of a record type, for code written once for both.
template <class TKategoria> const TOpisKategoriiTransakcji<TKategoria>& OpisKategorii();
// The general template is declared but has no body, so a call for another record type compiles and
// then fails at linking. A full specialisation is an ordinary function, hence inline: without it
// each source file including this header would define it again. Both must be declared before their
// first use.
template <> inline const TOpisKategoriiTransakcji<TKategoriaWydatki>& OpisKategorii<TKategoriaWydatki>() {
    return OpisKategoriiWydatkow();
}
template <> inline const TOpisKategoriiTransakcji<TKategoriaPrzychody>& OpisKategorii<TKategoriaPrzychody>() {
    return OpisKategoriiPrzychodow();
}
