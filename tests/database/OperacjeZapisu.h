/*
 * Builds the table of write operations in the form that Przemiataj in ProjektAwarie.h takes. A row
 * pairs a preparation, which runs before the fault is armed and usually opens the project and
 * edits its collections, with a step that runs while it is armed. TPrzebieg carries the project
 * and the register from one to the other. Runs start from a fresh copy of the same file, so the
 * steps can name ids and amounts outright. A failure has to surface as an exception, a message box
 * or a returned text, because Uruchom detects it in no other way.
 */
#pragma once

// The operations whose writes must land whole or not at all, each from a
// small starting ledger: swept under I/O faults and under power cuts.

#include "ProjektAwarie.h"

#include "FunkcjeWspolne.h"
#include "TImportWyciagu.h"
#include "TKolekcjeDanych.h"
#include "TOperacjeRejestru.h"

#include <QDir>

// Small on purpose: every fault point costs a whole run.
inline constexpr const char* MalaKsiega =
    "INSERT INTO KategorieWydatkow VALUES (1, 'Jedzenie', 0, 10), (2, 'Paliwo', 0, 10), (3, 'Czynsz', 0, 10);"
    "INSERT INTO KategoriePrzychodow VALUES (1, 'Pensja', 0, 10);"
    "INSERT INTO KategorieOszczednosci VALUES (1, 'Konto', 0, 1, 0, 10), (2, 'Karta', 0, 1, 1, 20);"
    "INSERT INTO Osoby VALUES (1, 'Jan', 'Kowalski', NULL, NULL, NULL, 0, 10);"
    "INSERT INTO Oszczednosci VALUES (1, 1, 1000, '2013-01-01 00:00', NULL, 1), (2, 2, -200, '2013-01-01 "
    "00:00', NULL, 1);"
    "INSERT INTO Ograniczenia VALUES (1, 1, 100, 1200, 2013, '2013-01-01 00:00'), (2, 2, 50, 0, 2013, "
    "'2013-01-01 00:00');"
    "INSERT INTO Wydatki VALUES (1, 1, 10, 1, '2013-05-01 10:00', 1, NULL, 0, NULL), "
    "(2, 2, 20, 1, '2013-05-02 11:00', 1, 'stary', 0, NULL), (3, 1, 30, 1, '2013-05-03 12:00', 1, NULL, 0, "
    "NULL);"
    "INSERT INTO Przychody VALUES (1, 1, 2500, 1, '2013-05-10 08:00', 1, NULL, 0);"
    "INSERT INTO HistoriaPrzelewow VALUES (1, 50, 1, 2, '2013-02-01 00:00', NULL);"
    "INSERT INTO StanOszczednosci VALUES (1, 800, '2013-01-01 00:00');";

// A file of an older version: categories without weights, standing orders
// and their history of the old layout, expenses before standing orders and
// attachments.
inline constexpr const char* StaryUklad = R"SQL(
    CREATE TABLE "KategorieWydatkow" ("Id" INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE, "Opis" VARCHAR NOT NULL, "Usuniety" BOOL NOT NULL);
    INSERT INTO KategorieWydatkow VALUES (1, 'Jedzenie', 0), (2, 'Paliwo', 1);
    CREATE TABLE "ZleceniaStale" ("Id" INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE, "IdKategorii" INTEGER NOT NULL, "IdKategoriiOszczednosci" INTEGER NOT NULL, "Nazwa" TEXT NOT NULL);
    INSERT INTO ZleceniaStale VALUES (1, 1, 1, 'Czynsz'), (2, 2, 1, 'Abonament');
    CREATE TABLE "HistoriaZlecenStalych" ("Id" INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE, "IdKategoriiOszczednosci" INTEGER NOT NULL, "Kwota" REAL NOT NULL);
    INSERT INTO HistoriaZlecenStalych VALUES (1, 1, 800);
    CREATE TABLE "Wydatki" ("Id" INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE, "IdKategoriaWydatki" INTEGER NOT NULL, "Ile" REAL NOT NULL, "IdKategoriaOszczednosci" INTEGER NOT NULL, "Data" DATETIME NOT NULL, "IdOsoba" INTEGER NOT NULL, "Komentarz" TEXT);
    INSERT INTO Wydatki VALUES (1, 1, 9.99, 1, '2010-01-02 03:04', 1, NULL);
)SQL";

// The constructor of TProjektDB does the opening, so a row with this as its armed step sweeps the
// opening itself. If it throws, p.Db stays null, and the resets in Uruchom accept that.
inline void Otworz(TPrzebieg& p) {
    p.Db = std::make_unique<TProjektDB>(std::make_unique<TPlikiDB>(p.Sciezka));
}

// StanPrzed and Uruchom call Przygotuj without a null test, so a row whose operation is the
// opening still needs a function here. The starting file then reaches the armed step untouched.
inline void NicPrzed(TPrzebieg&) {}

// Compares Id() along the list, passing over empty pointers, and returns a reference to the record
// the list owns. A later push_back or insert moves only the owning pointers, so the reference
// survives it, but not the removal of the record.
template <class T> inline T& Rekord(TListaRekordow<T>& lista, int32_t id) {
    for (const auto& r : lista)
        if (r && r->Id() == id)
            return *r;
    // Stops a run whose starting rows lack an id used below. Preparations run outside the try
    // block in Uruchom, so this cannot pass for a reported fault.
    throw EBlad(QStringLiteral("brak rekordu ") + QString::number(id));
}

// A change, a deletion (both maxima 0) and a new limit.
inline void ZmienOgraniczenia(TPrzebieg& p) {
    Otworz(p);
    auto& o = p.Db->Kolekcje()->Ograniczenia();
    // Limit 1 goes from 100 to 150 and keeps its 1200 for the year. The value and the modification
    // mark are set in separate calls.
    Rekord(o, 1).SetMaxMiesiac(150);
    Rekord(o, 1).SetZmiany(TTypModyfikacji::Zmieniono);
    // Limit 2 starts as 50 and 0, so clearing the first number brings both to 0. The mark is
    // Zmieniono and not Usunieto: the zeros are what ask for the deletion.
    Rekord(o, 2).SetMaxMiesiac(0);
    Rekord(o, 2).SetZmiany(TTypModyfikacji::Zmieniono);
    o.push_back(std::make_unique<TOgraniczenie>(3, 400, 4800, 2014, TTypModyfikacji::Dodano));
}

// One save has to carry an update, a deletion and an insertion: expense 2 goes from 20 to 1000,
// expense 1 is dropped, and 75.5 is added under category 3. Expense 3 stays as loaded.
inline void ZmienWydatki(TPrzebieg& p) {
    Otworz(p);
    auto& w = p.Db->Kolekcje()->Wydatki();
    Rekord(w, 2).SetIle(1000);
    Rekord(w, 2).SetZmiany(TTypModyfikacji::Zmieniono);
    Rekord(w, 1).SetZmiany(TTypModyfikacji::Usunieto);
    // The new record has the placeholder id -1 and stands ahead of the loaded ones, so a save that
    // walks the list from the front meets the insertion first.
    w.insert(w.begin(),
             std::make_unique<TWydatek>(-1, 3, 75.5, 1, EncodeDateTime(2013, 6, 1, 9, 0, 0, 0), 1,
                                        QStringLiteral("nowy"), TTypModyfikacji::Dodano, QString(), false));
}

inline void ZmienKategorieWydatkow(TPrzebieg& p) {
    Otworz(p);
    auto& k = p.Db->Kolekcje()->KategorieWydatki();
    Rekord(k, 1).SetOpis(QStringLiteral("Żywność"));
    Rekord(k, 1).SetZmiany(TTypModyfikacji::Zmieniono);
    // Category 3 is the one that no expense of MalaKsiega uses: the three there belong to
    // categories 1, 2 and 1.
    Rekord(k, 3).SetZmiany(TTypModyfikacji::Usunieto);
    k.push_back(
        std::make_unique<TKategoriaWydatki>(-1, QStringLiteral("Kino"), false, TTypModyfikacji::Dodano, 10));
}

// An entry changed, one added, and a new transfer between the two accounts.
inline void ZmienOszczednosci(TPrzebieg& p) {
    Otworz(p);
    TKolekcjeDanych& k = *p.Db->Kolekcje();
    Rekord(k.Oszczednosci(), 1).SetIle(900);
    Rekord(k.Oszczednosci(), 1).SetZmiany(TTypModyfikacji::Zmieniono);
    k.Oszczednosci().push_back(std::make_unique<TOszczednosc>(-1, 1, 12.5, EncodeDate(2013, 6, 1), QString(),
                                                              2, TTypModyfikacji::Dodano));
    // The transfer goes into a second collection, yet the table row makes a single save call,
    // naming TTabele::Oszczednosci. Both collections must therefore be edited before that call.
    k.HistoriaPrzelewow().push_back(std::make_unique<THistoriaPrzelewu>(
        -1, 100, 1, 2, EncodeDate(2013, 6, 2), QStringLiteral("spłata"), TTypModyfikacji::Dodano));
}

// Success is recognised by the start of the returned text, so a change of that wording makes the
// unarmed run count as failed and stops the sweep. An empty Wynik, as left by an exception, counts
// as failure too.
inline bool KopiaNieUdana(const TPrzebieg& p) {
    return !p.Wynik.startsWith(QStringLiteral("Plik bazy danych został skopiowany !!!"));
}

// The register's writes: an expense with the money it takes from its
// entry and the balance snapshot, its undo, and a standing order booked.
inline const TTransakcjaRejestru WydatekRejestru{
    false, 1, 42.5, 1, EncodeDateTime(2013, 6, 3, 12, 0, 0, 0), 1, QStringLiteral("rejestr")};

// Register and import commands return their outcome instead of throwing. Without this conversion
// Uruchom would miss the failure, and the sweep would take it for a change lost in silence.
inline void Zglos(const TOperacjeRejestru::TWynik& wynik) {
    if (!wynik.Udany)
        throw EBlad(wynik.Blad);
}

// The register works over *p.Db, so the project has to exist first and go last. Uruchom resets
// Rejestr before Db for that reason, and the member order in TPrzebieg gives the same order on
// destruction.
inline void OtworzRejestr(TPrzebieg& p) {
    Otworz(p);
    p.Rejestr = std::make_unique<TOperacjeRejestru>(*p.Db);
}

// Prepares the undo: the expense is already saved when the fault is armed, so it belongs to the
// state before. Cofnij is then called on the same register object that made the entry.
inline void WpiszWydatekDoRejestru(TPrzebieg& p) {
    OtworzRejestr(p);
    Zglos(p.Rejestr->Dodaj(WydatekRejestru, 1));
}

inline void DodajZlecenieIOtworzRejestr(TPrzebieg& p) {
    // The temporary connection is destroyed at the end of this statement, so the standing order is
    // in the file and the connection closed before the project opens it. Its id 1 is the one
    // WykonajZlecenie is given in the table.
    TPolaczenieSQLite(p.Sciezka).Wykonaj(QStringLiteral(
        "INSERT INTO ZleceniaStale VALUES (1, 1, 1, 'Czynsz', 800, 2, 0, '2013-01-01 00:00', 1);"));
    OtworzRejestr(p);
}

// A statement of two operations into an account linked to the first entry:
// the rows, the money, the fingerprints and the history in one transaction.
inline void PowiazRachunekWyciagu(TPrzebieg& p) {
    Otworz(p);
    // This import object is gone after the statement and ImportujWyciag builds its own, so the
    // link has to be kept by the project or its file. Made before the fault is armed, it counts as
    // part of the state before.
    Zglos(TImportWyciagu(*p.Db).PowiazKonto(QStringLiteral("PL37105010150000100091234500"), 1));
}

inline void ImportujWyciag(TPrzebieg& p) {
    // The macro has to expand to a string literal, because QStringLiteral accepts nothing else.
    const QString wyciag =
        QDir(QStringLiteral(PENNARO_DANE_WYCIAGOW)).filePath(QStringLiteral("mt940_daszek.sta"));
    TImportWyciagu import(*p.Db);
    const TPlikWyciagu plik = TCzytnikWyciagow::Wczytaj(wyciag);
    // The ledger has no category "Inne": the user picks one for each row.
    std::vector<TPozycjaImportu> pozycje = import.Przygotuj(plik);
    // A fixed category keeps the result equal from run to run, which Przemiataj demands of its two
    // unarmed runs.
    for (TPozycjaImportu& pozycja : pozycje)
        pozycja.IdKategorii = 1;
    TImportWyciagu::TPodsumowanie podsumowanie;
    Zglos(import.Importuj(wyciag, plik.Format, pozycje, podsumowanie));
}

// Saves write the time of saving into limits and balance snapshots; sample
// data are random amounts, categories and persons at the current time.
inline const TOperacja Operacje[] = {
    {"OtwarcieNowegoPliku", TPoczatek::BrakPliku, nullptr, NicPrzed, Otworz, nullptr, true, nullptr, false},
    {"OtwarcieStaregoUkladu", TPoczatek::WlasnySchemat, StaryUklad, NicPrzed, Otworz, nullptr, true, nullptr,
     false},
    {"ZapisOgraniczen", TPoczatek::PustaBaza, MalaKsiega, ZmienOgraniczenia,
     [](TPrzebieg& p) { p.Db->ZapiszZawartoscKolekcjiDoBazy(TTabele::Ograniczenia); }, "Ograniczenia.Data",
     false, nullptr, false},
    {"ZapisWydatkow", TPoczatek::PustaBaza, MalaKsiega, ZmienWydatki,
     [](TPrzebieg& p) { p.Db->ZapiszZawartoscKolekcjiDoBazy(TTabele::Wydatki); }, "StanOszczednosci.Data",
     false, nullptr, false},
    {"ZapisKategoriiWydatkow", TPoczatek::PustaBaza, MalaKsiega, ZmienKategorieWydatkow,
     [](TPrzebieg& p) { p.Db->ZapiszZawartoscKolekcjiDoBazy(TTabele::Kategorie_Wydatki); }, nullptr, false,
     nullptr, false},
    {"ZapisOszczednosci", TPoczatek::PustaBaza, MalaKsiega, ZmienOszczednosci,
     [](TPrzebieg& p) { p.Db->ZapiszZawartoscKolekcjiDoBazy(TTabele::Oszczednosci); },
     "StanOszczednosci.Data", false, nullptr, false},
    {"DaneTestowe", TPoczatek::PustaBaza, nullptr, Otworz, [](TPrzebieg& p) { p.Db->WpiszDaneTestowe(); },
     "Wydatki.*,Przychody.*,Oszczednosci.Ile,Oszczednosci.Data", false, nullptr, false},
    {"DomyslneKategorie", TPoczatek::PustaBaza, nullptr, Otworz,
     [](TPrzebieg& p) { p.Db->UtworzDomyslneKategorie(TTabele::Pusta); }, nullptr, false, nullptr, false},
    {"KopiaBazy", TPoczatek::PustaBaza, MalaKsiega, Otworz,
     [](TPrzebieg& p) { p.Wynik = p.Db->UtworzKopieBazyDanych(p.FolderKopii); }, nullptr, false,
     KopiaNieUdana, true},
    {"RejestrDodanie", TPoczatek::PustaBaza, MalaKsiega, OtworzRejestr,
     [](TPrzebieg& p) { Zglos(p.Rejestr->Dodaj(WydatekRejestru, 1)); },
     "StanOszczednosci.Data,Oszczednosci.Data", false, nullptr, false},
    {"RejestrCofniecie", TPoczatek::PustaBaza, MalaKsiega, WpiszWydatekDoRejestru,
     [](TPrzebieg& p) { Zglos(p.Rejestr->Cofnij()); }, "StanOszczednosci.Data,Oszczednosci.Data", false,
     nullptr, false},
    {"RejestrZlecenieStale", TPoczatek::PustaBaza, MalaKsiega, DodajZlecenieIOtworzRejestr,
     [](TPrzebieg& p) { Zglos(p.Rejestr->WykonajZlecenie(1, EncodeDate(2013, 6, 10), 1, 1)); },
     "StanOszczednosci.Data,Oszczednosci.Data", false, nullptr, false},
    {"ImportWyciagu", TPoczatek::PustaBaza, MalaKsiega, PowiazRachunekWyciagu, ImportujWyciag,
     "StanOszczednosci.Data,Oszczednosci.Data,ImportWyciagow.Data", false, nullptr, false},
};
