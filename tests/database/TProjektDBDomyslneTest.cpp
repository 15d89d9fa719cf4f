// Default categories, sample persons and random sample data written into the
// file, and deleting every ledger row at once.

#include "ProjektTestowy.h"

namespace {

// Checks starting data and clearing by acting through a TProjektDB and then counting rows in the
// file. SetUp creates an empty ledger, Otworz opens it, and the tests call one of the writing
// methods. Where the statements themselves matter, a TSladPolecen records them; where a failure is
// expected, a TPrzechwytKomunikatow collects the message. This list drives the filling and the
// counting, and the clearing test builds its expected statements from it, so its order has to be
// the order in which the tables are emptied.
const QStringList TabeleKsiegi = {"Wydatki",
                                  "Przychody",
                                  "Oszczednosci",
                                  "HistoriaPrzelewow",
                                  "StanOszczednosci",
                                  "KategorieWydatkow",
                                  "KategoriePrzychodow",
                                  "KategorieOszczednosci",
                                  "Osoby",
                                  "ZleceniaStale",
                                  "HistoriaZlecenStalych",
                                  "Plany",
                                  "Ograniczenia",
                                  "Lokaty",
                                  "HarmonogramyLokat"};

class Domyslne : public ProjektTestowy {
protected:
    // The base SetUp comes first; only then is the empty ledger created, so each test starts
    // without categories or persons.
    void SetUp() override {
        ProjektTestowy::SetUp();
        UtworzPustaBaze();
    }

    // Asks the file and not the collections, so a test sees what was really written or rolled
    // back.
    int Ile(const QString& tabela) {
        return Wartosc(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(tabela)).toInt();
    }

    // One row in every ledger table, whatever its columns, so that emptying
    // can be seen in each.
    void WypelnijKazdaTabele() {
        // Each INSERT is built from the table's own description, so a column added to a table
        // needs no change here.
        for (const QString& tabela : TabeleKsiegi) {
            QStringList kolumny;
            QStringList wartosci;
            TPolaczenieSQLite baza(fSciezka);
            for (TZapytanieSQLite z = baza.Zapytanie(QStringLiteral("PRAGMA table_info(\"%1\")").arg(tabela));
                 !z.Koniec(); z.Nastepny()) {
                // In the rows of table_info column 1 is the name and column 2 the declared type;
                // the type is put in upper case because the comparisons below are case sensitive.
                const QString nazwa = z.Tekst(1);
                const QString typ = z.Tekst(2).toUpper();
                // Without an Id in the INSERT SQLite assigns the next free one, so the row cannot
                // collide with sample data already there.
                if (nazwa == QLatin1String("Id"))
                    continue;
                kolumny << QLatin1Char('"') + nazwa + QLatin1Char('"');
                // DATE is looked for first, so a DATETIME column gets a date; TEXT and BLOB get
                // 'x', and whatever remains gets 1.
                wartosci << (typ.contains(QLatin1String("DATE")) ? QStringLiteral("'2013-01-01 00:00'")
                             : typ.contains(QLatin1String("TEXT")) || typ.contains(QLatin1String("BLOB"))
                                 ? QStringLiteral("'x'")
                                 : QStringLiteral("1"));
            }
            // Names and values were appended in pairs, so the two joined lists match position by
            // position.
            baza.Wykonaj(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3);")
                             .arg(tabela, kolumny.join(QLatin1Char(',')), wartosci.join(QLatin1Char(','))));
        }
    }
};

TEST_F(Domyslne, TheListsAreReadyFromConstruction) {
    auto db = Otworz();
    EXPECT_EQ(db->DomyslneKategorieWydatkow().size(), 119);
    EXPECT_EQ(db->DomyslneKategoriePrzychodow().size(), 35);
    EXPECT_EQ(db->DomyslneKategorieOszczednosci().size(), 25u);
    // Positions count from 0, so this is the eighth category.
    EXPECT_EQ(db->DomyslneKategorieWydatkow().value(7), QStringLiteral("Aukcje internetowe"));
    EXPECT_EQ(db->DomyslneKategorieWydatkow().back(), QStringLiteral("Spłata długu"));
    EXPECT_EQ(db->DomyslneKategoriePrzychodow().back(), QStringLiteral("Przychód z programu partnerskiego"));
    // Opening writes none of them.
    EXPECT_EQ(Ile("KategorieWydatkow") + Ile("KategoriePrzychodow") + Ile("KategorieOszczednosci"), 0);
}

TEST_F(Domyslne, IncomeDefaultsGetTheIdsOfTheirOrderInOneBatch) {
    auto db = Otworz();
    // The trace is attached after opening, so the first batch it holds is the one written by the
    // call below.
    TSladPolecen slad(db->Polaczenie());

    db->UtworzDomyslneKategorie(TTabele::Kategorie_Przychody);

    const QStringList pakiet = slad.PierwszyPakiet();
    ASSERT_EQ(pakiet.size(), 35);
    EXPECT_EQ(
        pakiet.first(),
        QStringLiteral(
            R"(INSERT INTO "KategoriePrzychodow" ("Opis", "Usuniety", "Waga") VALUES('Pobory',0,10);)"));
    // A single BEGIN covers all 35 inserts: they are stored together or not at all.
    EXPECT_EQ(slad.Polecenia.count(QStringLiteral("BEGIN IMMEDIATE TRANSACTION")), 1);

    QStringList oczekiwane;
    // The statements give no Id, so position i receives i + 1: the first category is expected as
    // "1|Pobory|0|10".
    for (qsizetype i = 0; i < db->DomyslneKategoriePrzychodow().size(); ++i)
        oczekiwane << QStringLiteral("%1|%2|0|10").arg(i + 1).arg(db->DomyslneKategoriePrzychodow()[i]);
    EXPECT_EQ(Kolumna(QStringLiteral("SELECT Id || '|' || Opis || '|' || Usuniety || '|' || Waga FROM "
                                     "KategoriePrzychodow ORDER BY Id")),
              oczekiwane);
}

TEST_F(Domyslne, EachTableSelectorWritesItsOwnKindOrAllThree) {
    struct TPrzypadek {
        TTabele Tabela;
        int Wydatki, Przychody, Oszczednosci;
    };
    // Pusta stands for all three kinds at once. Wydatki and Osoby are tables without default
    // categories, and for them nothing is written and nothing reported.
    const TPrzypadek przypadki[] = {
        {TTabele::Kategorie_Wydatki, 119, 0, 0},
        {TTabele::Kategorie_Przychody, 0, 35, 0},
        {TTabele::Kategorie_Oszczednosci, 0, 0, 25},
        {TTabele::Pusta, 119, 35, 25},
        {TTabele::Wydatki, 0, 0, 0},
        {TTabele::Osoby, 0, 0, 0},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(static_cast<int>(p.Tabela));
        // Each case needs a fresh ledger; otherwise rows would add up, and the case of Pusta would
        // find 238 expense categories instead of 119.
        UtworzPustaBaze();
        {
            TPrzechwytKomunikatow komunikaty;
            auto db = Otworz();
            db->UtworzDomyslneKategorie(p.Tabela);
            EXPECT_TRUE(komunikaty.Komunikaty.empty());
        }
        EXPECT_EQ(Ile("KategorieWydatkow"), p.Wydatki);
        EXPECT_EQ(Ile("KategoriePrzychodow"), p.Przychody);
        EXPECT_EQ(Ile("KategorieOszczednosci"), p.Oszczednosci);
        EXPECT_EQ(Ile("Osoby"), 0);
    }
}

TEST_F(Domyslne, ExpenseDefaultsKeepTheirOrderAndSavingsDefaultsTheirFlags) {
    auto db = Otworz();
    TSladPolecen slad(db->Polaczenie());
    db->UtworzDomyslneKategorie(TTabele::Pusta);

    // Ordering by Id shows the order of insertion, which has to be the order of the list.
    EXPECT_EQ(Kolumna(QStringLiteral("SELECT Opis FROM KategorieWydatkow ORDER BY Id")),
              db->DomyslneKategorieWydatkow());
    EXPECT_EQ(
        Wartosc(QStringLiteral("SELECT COUNT(*) FROM KategorieWydatkow WHERE Usuniety = 0 AND Waga = 10")),
        QStringLiteral("119"));
    EXPECT_TRUE(slad.Polecenia.contains(QStringLiteral(
        R"(INSERT INTO "KategorieOszczednosci" ("Opis", "Usuniety", "MoznaZaplacic", "Dlug", "Waga") VALUES('Karta kredytowa',0,1,1,10);)")));
    EXPECT_EQ(Wartosc(QStringLiteral("SELECT COUNT(*) FROM KategorieOszczednosci WHERE MoznaZaplacic = 1")),
              QStringLiteral("19"));
    EXPECT_EQ(Kolumna(QStringLiteral("SELECT Opis FROM KategorieOszczednosci WHERE Dlug = 1 ORDER BY Opis")),
              QStringList({"Dług", "Karta kredytowa", "Kredyt", "Kredyt hipoteczny", "Pożyczka", "Raty"}));
    // These six categories and the 19 payable ones counted above make up all 25.
    EXPECT_EQ(Kolumna(QStringLiteral(
                  "SELECT Opis FROM KategorieOszczednosci WHERE MoznaZaplacic = 0 ORDER BY Opis")),
              QStringList({"Akcje", "Fundusz emerytalny", "Fundusz inwestycyjny", "Konto PayPal", "Lokata",
                           "Program partnerski"}));
    EXPECT_EQ(Wartosc(QStringLiteral(
                  "SELECT COUNT(*) FROM KategorieOszczednosci WHERE Usuniety = 0 AND Waga = 10")),
              QStringLiteral("25"));
}

TEST_F(Domyslne, SamplePersonsAreWrittenWithTheirTexts) {
    auto db = Otworz();
    db->DodajDoBazyOsobyTestowe();
    // In SQL joining with NULL gives NULL, so a full line also proves that no field of the person
    // was left unset.
    EXPECT_EQ(Kolumna(QStringLiteral(
                  "SELECT Id || '|' || Imie || '|' || Nazwisko || '|' || Pseudonim || '|' || Adres "
                  "|| '|' || Telefon || '|' || Usuniety || '|' || Waga FROM Osoby ORDER BY Id")),
              QStringList({"1|Jan|Iksiński|Janek|ul. Zaciszna 15/23|555-555-555|0|10",
                           "2|Zosia|Iksińska|Zosieńka|ul. Zaciszna 15/23|444-444-444|0|10"}));
}

TEST_F(Domyslne, SampleDataFillsAnEmptyFileWithinItsRanges) {
    auto db = Otworz();
    // Entries carry the time to the minute. The minute may change while they are written, so the
    // time is taken before and after and either is accepted.
    const QString teraz = FormatDateTimeMinutes(Now());
    db->WpiszDaneTestowe();
    const QString potem = FormatDateTimeMinutes(Now());

    EXPECT_EQ(Ile("KategorieWydatkow"), 119);
    EXPECT_EQ(Ile("KategoriePrzychodow"), 35);
    EXPECT_EQ(Ile("KategorieOszczednosci"), 25);
    EXPECT_EQ(Ile("Osoby"), 2);
    EXPECT_EQ(Ile("Wydatki"), 21);
    EXPECT_EQ(Ile("Przychody"), 21);

    // Entries may only be booked on payable savings categories; this subquery lists them for the
    // checks below.
    const QString platne = QStringLiteral("(SELECT Id FROM KategorieOszczednosci WHERE MoznaZaplacic = 1)");
    // True for an amount with more than two decimals: 12.34 gives 1234 and passes, 12.345 gives
    // 1234.5 and is off by a half. The tolerance is there because most decimal fractions are not
    // exact in binary.
    const QString grosze = QStringLiteral("abs(Ile * 100 - round(Ile * 100)) > 1e-6");
    // The condition lists every way a row can be wrong, so a count of 0 means that no expense
    // broke a rule. The amounts and persons are random, which is why ranges are checked and not
    // values.
    EXPECT_EQ(Wartosc(QStringLiteral(
                          "SELECT COUNT(*) FROM Wydatki WHERE Ile < 0 OR Ile >= 800 OR %1 OR "
                          "IdKategoriaWydatki NOT IN (SELECT Id FROM KategorieWydatkow) OR "
                          "IdKategoriaOszczednosci NOT IN %2 OR IdOsoba NOT IN (1, 2) OR Komentarz IS NOT "
                          "NULL OR ZlecenieStale <> 0 OR Data NOT IN ('%3', '%4')")
                          .arg(grosze, platne, teraz, potem)),
              QStringLiteral("0"));
    EXPECT_EQ(Wartosc(QStringLiteral(
                          "SELECT COUNT(*) FROM Przychody WHERE Ile < 0 OR Ile >= 1000 OR %1 OR "
                          "IdKategoriaPrzychody NOT IN (SELECT Id FROM KategoriePrzychodow) OR "
                          "IdKategoriaOszczednosci NOT IN %2 OR IdOsoba NOT IN (1, 2) OR Komentarz IS NOT "
                          "NULL OR Data NOT IN ('%3', '%4')")
                          .arg(grosze, platne, teraz, potem)),
              QStringLiteral("0"));
    // Fewer payable categories than passes: every one gets one entry.
    EXPECT_EQ(
        Kolumna(QStringLiteral("SELECT IdKategoriaOszczednosci FROM Oszczednosci ORDER BY 1")),
        Kolumna(QStringLiteral("SELECT Id FROM KategorieOszczednosci WHERE MoznaZaplacic = 1 ORDER BY 1")));
    EXPECT_EQ(
        Wartosc(QStringLiteral("SELECT COUNT(*) FROM Oszczednosci WHERE Ile < 0 OR Ile >= 1000 OR %1 OR "
                               "Komentarz IS NOT NULL OR TypOszczednosci <> 1")
                    .arg(grosze)),
        QStringLiteral("0"));
    // One entry for each of the 19 payable categories.
    EXPECT_EQ(Ile("Oszczednosci"), 19);

    // The collections hold what the file holds.
    const TKolekcjeDanych* k = db->Kolekcje();
    EXPECT_EQ(k->Wydatki().size(), 21u);
    EXPECT_EQ(k->Przychody().size(), 21u);
    EXPECT_EQ(k->Oszczednosci().size(), 19u);
    EXPECT_EQ(k->KategorieWydatki().size(), 119u);
    EXPECT_EQ(k->Osoby().size(), 2u);
}

// Categories, persons and rows are one transaction: a run that cannot write
// its persons leaves no categories behind either.
TEST_F(Domyslne, SampleDataThatCannotWriteItsPersonsWritesNothing) {
    // The trigger refuses every insert into Osoby, which makes the run fail part of the way
    // through; its text then shows up in the message.
    Wykonaj(QStringLiteral(
        "CREATE TRIGGER bez_osob BEFORE INSERT ON Osoby BEGIN SELECT RAISE(ABORT, 'zablokowane'); END;"));
    auto db = Otworz();
    TPrzechwytKomunikatow komunikaty;

    // The failure is reported to the user through the presenter and does not reach the caller as
    // an exception.
    EXPECT_NO_THROW(db->WpiszDaneTestowe());

    ASSERT_EQ(komunikaty.Komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty.Komunikaty[0].Tytul, QStringLiteral("BŁĄD !!!"));
    EXPECT_TRUE(komunikaty.Komunikaty[0].Tekst.contains(QStringLiteral("zablokowane")));
    for (const char* tabela : {"KategorieWydatkow", "KategoriePrzychodow", "KategorieOszczednosci", "Osoby",
                               "Wydatki", "Przychody", "Oszczednosci"})
        EXPECT_EQ(Ile(tabela), 0) << tabela;
    // Nor do the lists hold rows the rollback took back.
    EXPECT_TRUE(db->Kolekcje()->KategorieWydatki().empty());
    EXPECT_TRUE(db->Kolekcje()->KategorieOszczednosci().empty());
}

TEST_F(Domyslne, ClearingEmptiesEveryLedgerTableAndRestartsTheIds) {
    auto db = Otworz();
    db->WpiszDaneTestowe();
    WypelnijKazdaTabele();
    // Without rows in each table beforehand, finding it empty later would prove nothing.
    for (const QString& tabela : TabeleKsiegi)
        ASSERT_GT(Ile(tabela), 0) << tabela;
    TKolekcjeDanych* k = db->Kolekcje();
    // Two flags of unsaved changes are set on purpose: clearing resets the first and leaves the
    // second alone.
    k->SetZmienionoINiezapisanoWydatki(true);
    k->SetZmienionoINiezapisanoZleceniaStaleWydatki(true);
    TSladPolecen slad(db->Polaczenie());

    db->WyczyscWszystkieDane();

    // All rows are deleted before any id counter is: 15 statements for the tables, then 15 for
    // their counters. The double-quoted name in the second group matches no column of
    // SQLITE_SEQUENCE, so SQLite reads it as a text.
    QStringList oczekiwane;
    for (const QString& tabela : TabeleKsiegi)
        oczekiwane << QStringLiteral("DELETE FROM \"%1\";").arg(tabela);
    for (const QString& tabela : TabeleKsiegi)
        oczekiwane << QStringLiteral("DELETE FROM SQLITE_SEQUENCE WHERE NAME = \"%1\";").arg(tabela);
    EXPECT_EQ(slad.PierwszyPakiet(), oczekiwane);
    for (const QString& tabela : TabeleKsiegi)
        EXPECT_EQ(Ile(tabela), 0) << tabela;
    // Czestotliwosci is not one of the ledger tables, so its nine rows have to survive.
    EXPECT_EQ(Ile("Czestotliwosci"), 9);
    EXPECT_EQ(Ile("sqlite_sequence"), 0);

    EXPECT_TRUE(k->Wydatki().empty());
    EXPECT_TRUE(k->KategorieWydatki().empty());
    EXPECT_TRUE(k->Osoby().empty());
    EXPECT_FALSE(k->GetKolekcjeZawierajaDane());
    EXPECT_FALSE(k->ZmienionoINiezapisanoWydatki());
    EXPECT_TRUE(k->ZmienionoINiezapisanoZleceniaStaleWydatki()); // emptying does not decide this one

    // With the counters gone the ids start at 1 again; had they stayed, new rows would continue
    // after the highest id used before.
    db->UtworzDomyslneKategorie(TTabele::Kategorie_Oszczednosci);
    EXPECT_EQ(Wartosc(QStringLiteral("SELECT MIN(Id) || '-' || MAX(Id) FROM KategorieOszczednosci")),
              QStringLiteral("1-25"));
}

TEST_F(Domyslne, AFailedClearKeepsEveryRowButStillEmptiesTheCollections) {
    auto db = Otworz();
    db->WpiszDaneTestowe();
    // The trigger fires for each deleted row, so it stops the clearing only because the sample
    // data put persons into the table.
    Wykonaj(QStringLiteral(
        "CREATE TRIGGER bez_usuwania BEFORE DELETE ON Osoby BEGIN SELECT RAISE(ABORT, 'nie'); END;"));
    TPrzechwytKomunikatow komunikaty;

    db->WyczyscWszystkieDane();

    EXPECT_EQ(komunikaty.Komunikaty.size(), 1u);
    EXPECT_EQ(Ile("Wydatki"), 21); // deleted before the failing statement, and rolled back
    EXPECT_EQ(Ile("Osoby"), 2);
    // The collections are emptied even when the file kept its rows, so after a failed clear the
    // two no longer agree.
    EXPECT_TRUE(db->Kolekcje()->Wydatki().empty());
}

} // namespace

namespace {

// Another program wrote categories after this one loaded the empty ledger:
// the decision is the file's, inside the write transaction, so nothing is
// written twice.
TEST_F(Domyslne, StartingDataGoOnlyIntoALedgerWhoseFileHasNoCategoryAtTheMomentOfWriting) {
    // Both ways of writing starting data have to make the same decision, so each goes through the
    // same steps on a fresh ledger.
    for (const bool testowe : {false, true}) {
        SCOPED_TRACE(testowe ? "sample data" : "default categories");
        UtworzPustaBaze();
        auto db = Otworz();
        ASSERT_TRUE(db->Kolekcje()->KategorieWydatki().empty());
        // The row goes in behind the back of db, whose collections were loaded earlier and still
        // look empty. It is a savings category, so one category of another kind is enough to hold
        // back the expense defaults.
        Wykonaj(QStringLiteral("INSERT INTO KategorieOszczednosci VALUES (1, 'Konto', 0, 1, 0, 10);"));
        const TProjektDB::TDaneStartowe wynik =
            testowe ? db->WpiszDaneTestoweDoPustej() : db->UtworzDomyslneKategorieWPustej();
        EXPECT_EQ(wynik, TProjektDB::TDaneStartowe::SaKategorie);
        // The only category is the one inserted above; the refused call added none.
        EXPECT_EQ(Ile(QStringLiteral("KategorieOszczednosci")), 1);
        EXPECT_EQ(Ile(QStringLiteral("KategorieWydatkow")), 0);
        EXPECT_EQ(Ile(QStringLiteral("Osoby")), 0);
    }
    UtworzPustaBaze();
    auto db = Otworz();
    EXPECT_EQ(db->UtworzDomyslneKategorieWPustej(), TProjektDB::TDaneStartowe::Zapisano);
    EXPECT_EQ(Ile(QStringLiteral("KategorieWydatkow")), db->DomyslneKategorieWydatkow().size());
    // The first call filled the ledger, so the second one finds categories and the count stays at
    // one set.
    EXPECT_EQ(db->UtworzDomyslneKategorieWPustej(), TProjektDB::TDaneStartowe::SaKategorie);
    EXPECT_EQ(Ile(QStringLiteral("KategorieWydatkow")), db->DomyslneKategorieWydatkow().size());
}

} // namespace
