// The ledger's writes under I/O faults: each write, sync, truncation and read
// of an operation fails in turn, once or for good as on a full disk. After
// each run the file is sound and holds the state before the operation or the
// state after it, and a failure the operation reports names its cause.

#include "ProjektAwarie.h"

#include "FunkcjeWspolne.h"
#include "TKolekcjeDanych.h"

namespace {

// Small on purpose: every fault point costs a whole run.
constexpr const char* MalaKsiega =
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
constexpr const char* StaryUklad = R"SQL(
    CREATE TABLE "KategorieWydatkow" ("Id" INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE, "Opis" VARCHAR NOT NULL, "Usuniety" BOOL NOT NULL);
    INSERT INTO KategorieWydatkow VALUES (1, 'Jedzenie', 0), (2, 'Paliwo', 1);
    CREATE TABLE "ZleceniaStale" ("Id" INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE, "IdKategorii" INTEGER NOT NULL, "IdKategoriiOszczednosci" INTEGER NOT NULL, "Nazwa" TEXT NOT NULL);
    INSERT INTO ZleceniaStale VALUES (1, 1, 1, 'Czynsz'), (2, 2, 1, 'Abonament');
    CREATE TABLE "HistoriaZlecenStalych" ("Id" INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE, "IdKategoriiOszczednosci" INTEGER NOT NULL, "Kwota" REAL NOT NULL);
    INSERT INTO HistoriaZlecenStalych VALUES (1, 1, 800);
    CREATE TABLE "Wydatki" ("Id" INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE, "IdKategoriaWydatki" INTEGER NOT NULL, "Ile" REAL NOT NULL, "IdKategoriaOszczednosci" INTEGER NOT NULL, "Data" DATETIME NOT NULL, "IdOsoba" INTEGER NOT NULL, "Komentarz" TEXT);
    INSERT INTO Wydatki VALUES (1, 1, 9.99, 1, '2010-01-02 03:04', 1, NULL);
)SQL";

void Otworz(TPrzebieg& p) {
    p.Db = std::make_unique<TProjektDB>(std::make_unique<TPlikiDB>(p.Sciezka));
}

void NicPrzed(TPrzebieg&) {}

template <class T> T& Rekord(TListaRekordow<T>& lista, int32_t id) {
    for (const auto& r : lista)
        if (r && r->Id() == id)
            return *r;
    throw EBlad(QStringLiteral("brak rekordu ") + QString::number(id));
}

// A change, a deletion (both maxima 0) and a new limit.
void ZmienOgraniczenia(TPrzebieg& p) {
    Otworz(p);
    auto& o = p.Db->Kolekcje()->Ograniczenia();
    Rekord(o, 1).SetMaxMiesiac(150);
    Rekord(o, 1).SetZmiany(TTypModyfikacji::Zmieniono);
    Rekord(o, 2).SetMaxMiesiac(0);
    Rekord(o, 2).SetZmiany(TTypModyfikacji::Zmieniono);
    o.push_back(std::make_unique<TOgraniczenie>(3, 400, 4800, 2014, TTypModyfikacji::Dodano));
}

void ZmienWydatki(TPrzebieg& p) {
    Otworz(p);
    auto& w = p.Db->Kolekcje()->Wydatki();
    Rekord(w, 2).SetIle(1000);
    Rekord(w, 2).SetZmiany(TTypModyfikacji::Zmieniono);
    Rekord(w, 1).SetZmiany(TTypModyfikacji::Usunieto);
    w.insert(w.begin(),
             std::make_unique<TWydatek>(-1, 3, 75.5, 1, EncodeDateTime(2013, 6, 1, 9, 0, 0, 0), 1,
                                        QStringLiteral("nowy"), TTypModyfikacji::Dodano, QString(), false));
}

void ZmienKategorieWydatkow(TPrzebieg& p) {
    Otworz(p);
    auto& k = p.Db->Kolekcje()->KategorieWydatki();
    Rekord(k, 1).SetOpis(QStringLiteral("Żywność"));
    Rekord(k, 1).SetZmiany(TTypModyfikacji::Zmieniono);
    Rekord(k, 3).SetZmiany(TTypModyfikacji::Usunieto);
    k.push_back(
        std::make_unique<TKategoriaWydatki>(-1, QStringLiteral("Kino"), false, TTypModyfikacji::Dodano, 10));
}

// An entry changed, one added, and a new transfer between the two accounts.
void ZmienOszczednosci(TPrzebieg& p) {
    Otworz(p);
    TKolekcjeDanych& k = *p.Db->Kolekcje();
    Rekord(k.Oszczednosci(), 1).SetIle(900);
    Rekord(k.Oszczednosci(), 1).SetZmiany(TTypModyfikacji::Zmieniono);
    k.Oszczednosci().push_back(std::make_unique<TOszczednosc>(-1, 1, 12.5, EncodeDate(2013, 6, 1), QString(),
                                                              2, TTypModyfikacji::Dodano));
    k.HistoriaPrzelewow().push_back(std::make_unique<THistoriaPrzelewu>(
        -1, 100, 1, 2, EncodeDate(2013, 6, 2), QStringLiteral("spłata"), TTypModyfikacji::Dodano));
}

bool KopiaNieUdana(const TPrzebieg& p) {
    return !p.Wynik.startsWith(QStringLiteral("Plik bazy danych został skopiowany !!!"));
}

// Saves write the time of saving into limits and balance snapshots; sample
// data are random amounts, categories and persons at the current time.
const TOperacja Operacje[] = {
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
};

class Awarie : public ProjektAwarie, public ::testing::WithParamInterface<TOperacja> {};

TEST_P(Awarie, EveryFaultPointLeavesTheStateBeforeOrAfterAndNamesTheCause) {
    Przemiataj(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Operacje, Awarie, ::testing::ValuesIn(Operacje),
                         [](const auto& przypadek) { return std::string(przypadek.param.Nazwa); });

// The instrument itself: counting changes nothing, and an armed fault reaches
// the connection with its code.
class WadliwyVFS : public ProjektTestowy {
protected:
    TWadliwyVFS fVfs;
};

TEST_F(WadliwyVFS, CountsEveryKindOfOperationAndLetsThemThroughUnarmed) {
    fVfs.ZerujLiczniki();
    {
        TPolaczenieSQLite baza(fSciezka);
        baza.Wykonaj(QStringLiteral("CREATE TABLE t (x); INSERT INTO t VALUES (1), (2);"));
    }
    EXPECT_GT(fVfs.Licznik(TWadliwyVFS::TRodzaj::Zapis), 0);
    EXPECT_GT(fVfs.Licznik(TWadliwyVFS::TRodzaj::Synchronizacja), 0);
    EXPECT_GT(fVfs.Licznik(TWadliwyVFS::TRodzaj::Odczyt), 0);
    EXPECT_EQ(fVfs.Wstrzykniete(), 0);
    EXPECT_EQ(Wartosc(QStringLiteral("SELECT group_concat(x) FROM t")), QStringLiteral("1,2"));
}

// A commit of the rollback journal is the journal's deletion; only with the
// folder synced after it does a power cut not bring the journal back and
// undo a save reported done.
TEST_F(WadliwyVFS, EveryCommitSyncsTheFolderThatNoLongerHoldsItsJournal) {
    {
        TPolaczenieSQLite baza(fSciezka);
        baza.Wykonaj(QStringLiteral("CREATE TABLE t (x);"));
        fVfs.ZerujLiczniki();
        baza.Wykonaj(QStringLiteral("INSERT INTO t VALUES (1);"));
        baza.Wykonaj(QStringLiteral("BEGIN IMMEDIATE; INSERT INTO t VALUES (2); COMMIT;"));
    }
    EXPECT_EQ(fVfs.UsunieteZSynchronizacjaFolderu(), 2);
    EXPECT_EQ(fVfs.UsunieteBezSynchronizacjiFolderu(), 0);
}

struct TPrzypadekVFS {
    TWadliwyVFS::TRodzaj Rodzaj;
    int Kod;
    bool Trwala;
};

TEST_F(WadliwyVFS, AnArmedFaultFailsTheCommitWithItsCodeAndTheFileKeepsItsRows) {
    Wykonaj(QStringLiteral("CREATE TABLE t (x); INSERT INTO t VALUES (1);"));
    const TPrzypadekVFS przypadki[] = {
        {TWadliwyVFS::TRodzaj::Zapis, SQLITE_FULL, true},
        {TWadliwyVFS::TRodzaj::Zapis, SQLITE_IOERR_WRITE, false},
        {TWadliwyVFS::TRodzaj::Synchronizacja, SQLITE_IOERR_FSYNC, false},
        {TWadliwyVFS::TRodzaj::Odczyt, SQLITE_IOERR_READ, false},
    };
    for (const TPrzypadekVFS& p : przypadki) {
        SCOPED_TRACE(p.Kod);
        int kod = SQLITE_OK;
        {
            TPolaczenieSQLite baza(fSciezka);
            fVfs.Uzbroj(p.Rodzaj, 1, p.Kod, p.Trwala);
            try {
                baza.Wykonaj(QStringLiteral("BEGIN; INSERT INTO t VALUES (2); COMMIT;"));
            } catch (const ESQLiteBlad& blad) {
                kod = blad.KodRozszerzony();
            }
            fVfs.Rozbroj();
        }
        EXPECT_EQ(kod, p.Kod);
        EXPECT_GE(fVfs.Wstrzykniete(), 1);
        EXPECT_EQ(Wartosc(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        EXPECT_EQ(Wartosc(QStringLiteral("SELECT group_concat(x) FROM t")), QStringLiteral("1"));
    }
}

TEST_F(WadliwyVFS, APersistentFaultFailsEveryLaterOperationOfItsKind) {
    Wykonaj(QStringLiteral("CREATE TABLE t (x);"));
    TPolaczenieSQLite baza(fSciezka);
    fVfs.Uzbroj(TWadliwyVFS::TRodzaj::Zapis, 2, SQLITE_FULL, true);
    for (int i = 0; i < 3; ++i)
        EXPECT_THROW(baza.Wykonaj(QStringLiteral("INSERT INTO t VALUES (1);")), ESQLiteBlad);
    EXPECT_GE(fVfs.Wstrzykniete(), 3);
    fVfs.Rozbroj();
    EXPECT_NO_THROW(baza.Wykonaj(QStringLiteral("INSERT INTO t VALUES (1);")));
}

} // namespace
