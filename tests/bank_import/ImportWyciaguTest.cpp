// Statements into the ledger: what is new and what the ledger has already,
// the rules, one transaction for the whole import, and its undo.

#include "ZapisTestowy.h"

#include "DaneWyciagow.h"

#include "KontaImportu.h"
#include "TImportWyciagu.h"
#include "TOperacjeRejestru.h"
#include "TabeleImportu.h"

#include <QDir>
#include <QFile>

namespace {

using TStan = TPozycjaImportu::TStan;

// The account of the main test statement, and the key under which its link is stored. The
// statement written by hand further down carries the same number.
const QString Rachunek = QStringLiteral("PL22109010140000071219812800");

// Each test starts with one expense of 10.00, savings entries of 1000.00 and 200.00, and the
// account linked to the first entry. Tests preview a statement with Przygotuj, may change the rows
// as a user would, write them with Importuj and read the file back with Plik.
class ImportWyciagu : public ZapisTestowy {
protected:
    void SetUp() override {
        ZapisTestowy::SetUp();
        OtworzZWierszami(QStringLiteral(
            "INSERT INTO KategorieWydatkow VALUES (1, 'Jedzenie', 0, 10), (2, 'Kawiarnie', 0, 10), "
            "(3, 'Inne', 0, 10);"
            "INSERT INTO KategoriePrzychodow VALUES (1, 'Pensja', 0, 10), (2, 'Inne', 0, 10);"
            "INSERT INTO KategorieOszczednosci VALUES (1, 'Konto', 0, 1, 0, 10), (2, 'Gotówka', 0, 1, 0, 20);"
            "INSERT INTO Osoby VALUES (1, 'Jan', 'Kowalski', NULL, NULL, NULL, 0, 10);"
            "INSERT INTO Oszczednosci VALUES (1, 1, 1000, '2026-01-01 00:00', NULL, 1),"
            " (2, 2, 200, '2026-01-01 00:00', NULL, 1);"
            "INSERT INTO Wydatki VALUES (1, 1, 10, 1, '2026-05-01 10:00', 1, 'chleb', 0, NULL);"));
        // Built on the database just opened. A test that opens another ledger has to make a new
        // import object afterwards, as several below do.
        fImport = std::make_unique<TImportWyciagu>(*fDb);
        // A failed ASSERT in SetUp keeps the test body from running, so no test goes on with an
        // account that was not linked.
        ASSERT_TRUE(fImport->PowiazKonto(Rachunek, 1).Udany);
    }

    // Reads the statement and works out what the import would do with each operation. It throws
    // EBlad if the account has no link, which two tests rely on.
    std::vector<TPozycjaImportu> Przygotuj(const QString& sciezka) {
        return fImport->Przygotuj(TCzytnikWyciagow::Wczytaj(sciezka));
    }

    // The file name and format passed on are fixed labels, whatever statement the rows came from.
    // The summary is handed over even when the import fails, so callers check the result first.
    TImportWyciagu::TWynik Importuj(const std::vector<TPozycjaImportu>& pozycje,
                                    TImportWyciagu::TPodsumowanie* podsumowanie = nullptr) {
        TImportWyciagu::TPodsumowanie p;
        const auto wynik =
            fImport->Importuj(QStringLiteral("wyciag.sta"), QStringLiteral("MT940"), pozycje, p);
        if (podsumowanie) {
            *podsumowanie = p;
        }
        return wynik;
    }

    // The rows and the savings entry as SQL reads them.
    QStringList Plik() {
        // The file is read by SQL and not through the collections, so a change that reached just
        // the memory does not show. IFNULL is needed because joining a NULL with || would make the
        // whole line NULL.
        QStringList wynik =
            Kolumna(QStringLiteral("SELECT 'W ' || substr(Data, 1, 10) || ' ' || printf('%.2f', Ile) || ' ' "
                                   "|| IdKategoriaWydatki || ' ' || "
                                   "IFNULL(Komentarz, '') FROM Wydatki ORDER BY Id"));
        wynik << Kolumna(QStringLiteral(
            "SELECT 'P ' || substr(Data, 1, 10) || ' ' || printf('%.2f', Ile) || ' ' || IdKategoriaPrzychody "
            "FROM Przychody ORDER BY Id"));
        // The balances belong to the snapshot, so comparing two snapshots also shows money that
        // moved without its row, or a row without its money.
        wynik << Kolumna(
            QStringLiteral("SELECT 'O' || Id || ' ' || printf('%.2f', Ile) FROM Oszczednosci ORDER BY Id"));
        return wynik;
    }

    // Keeps the order of the operations, so one comparison checks the state of the whole
    // statement.
    static std::vector<TStan> Stany(const std::vector<TPozycjaImportu>& pozycje) {
        std::vector<TStan> stany;
        for (const TPozycjaImportu& pozycja : pozycje) {
            stany.push_back(pozycja.Stan);
        }
        return stany;
    }

    std::unique_ptr<TImportWyciagu> fImport;
};

TEST_F(ImportWyciagu, EveryOperationLandsWithItsMoneyAndTheSameStatementAgainAddsNothing) {
    const auto pozycje = Przygotuj(DaneWyciagu("mt940_tylda.sta"));
    ASSERT_EQ(pozycje.size(), 8u);
    // Nothing has been imported yet, and the bread typed by hand resembles none of the operations.
    EXPECT_EQ(Stany(pozycje), std::vector<TStan>(8, TStan::Nowa));
    TImportWyciagu::TPodsumowanie podsumowanie;
    ASSERT_TRUE(Importuj(pozycje, &podsumowanie).Udany);
    EXPECT_EQ(podsumowanie.Wydatki, 5);
    // Totals are in grosze: 4567 + 120000 + 499 + 499 + 3000 = 128565 spent, and 545210 + 4567 +
    // 25000 = 574777 received.
    EXPECT_EQ(podsumowanie.Wydano, 128565);
    EXPECT_EQ(podsumowanie.Przychody, 3);
    EXPECT_EQ(podsumowanie.Wplynelo, 574777);
    // Both coffees of 4,99, the reversal as an income, the booking in January.
    EXPECT_EQ(
        Plik(),
        (QStringList{"W 2026-05-01 10.00 1 chleb",
                     "W 2026-12-01 45.67 3 Zakup przy użyciu karty BIEDRONKA 1234 WARSZAWA",
                     "W 2026-12-05 1200.00 3 JAN NOWAK – Czynsz grudzień",
                     "W 2026-12-12 4.99 3 KAWIARNIA ZIARNO – Kawa",
                     "W 2026-12-12 4.99 3 KAWIARNIA ZIARNO – Kawa",
                     "W 2027-01-02 30.00 3 RADA RODZICÓW SP 12 – Składka na zbiórkę szkolną dla klasy 3b, "
                     "ferie zimowe 2027",
                     "P 2026-12-10 5452.10 2", "P 2026-12-14 45.67 2", "P 2027-01-02 250.00 2", "O1 5462.12",
                     "O2 200.00"}));
    EXPECT_EQ(Wartosc(QStringLiteral("SELECT COUNT(*) FROM ImportOperacji")), QStringLiteral("8"));

    const QStringList poImporcie = Plik();
    const auto ponownie = Przygotuj(DaneWyciagu("mt940_tylda.sta"));
    EXPECT_EQ(Stany(ponownie), std::vector<TStan>(8, TStan::Zaimportowana));
    for (const TPozycjaImportu& pozycja : ponownie) {
        EXPECT_FALSE(pozycja.Zaznaczona);
    }
    // All rows are unticked now. Importing none of them counts as a success and must leave rows
    // and balances as they were.
    ASSERT_TRUE(Importuj(ponownie).Udany);
    EXPECT_EQ(Plik(), poImporcie);
}

TEST_F(ImportWyciagu, AnOverlappingStatementAddsOnlyWhatTheFirstDidNotHaveEvenAnIdenticalSecondCoffee) {
    // The first four operations include one of the two identical coffees, so the overlap ends
    // between them. Recognising operations by content alone would take the second coffee for the
    // first and lose it.
    ASSERT_TRUE(Importuj(Przygotuj(PoczatekWyciagu(QDir(fFolder.path()), 4))).Udany);
    const auto pozycje = Przygotuj(DaneWyciagu("mt940_tylda.sta"));
    EXPECT_EQ(Stany(pozycje),
              (std::vector<TStan>{TStan::Zaimportowana, TStan::Zaimportowana, TStan::Zaimportowana,
                                  TStan::Zaimportowana, TStan::Nowa, TStan::Nowa, TStan::Nowa, TStan::Nowa}));
    ASSERT_TRUE(Importuj(pozycje).Udany);
    EXPECT_EQ(Wartosc(QStringLiteral("SELECT COUNT(*) FROM Wydatki WHERE Komentarz LIKE '%Kawa'")),
              QStringLiteral("2"));
    // The same balance as after importing the whole statement at once, so the four repeated
    // operations moved no money a second time.
    EXPECT_EQ(Wartosc(QStringLiteral("SELECT printf('%.2f', Ile) FROM Oszczednosci WHERE Id = 1")),
              QStringLiteral("5462.12"));
}

TEST_F(ImportWyciagu, IdenticalOperationsOnTwoPagesOfOneDayAreTwoAndAnImportedRowTickedAgainIsNotWritten) {
    const QString sciezka = fFolder.filePath(QStringLiteral("strony.sta"));
    QFile plik(sciezka);
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    // The two pages differ just in the page number of field 28C. The coffee line, its date and its
    // amount are the same to the letter.
    for (const char* strona : {"1/1", "1/2"}) {
        plik.write(QByteArray(":20:A\r\n:25:PL22109010140000071219812800\r\n:28C:") + strona +
                   "\r\n:61:2612121212D4,99NTRFNONREF\r\n:86:073~20Kawa~32KAWIARNIA ZIARNO\r\n-\r\n");
    }
    // Closing flushes the buffered text to disk, and the reader opens the file by its path next.
    plik.close();
    auto pozycje = Przygotuj(sciezka);
    EXPECT_EQ(Stany(pozycje), (std::vector<TStan>{TStan::Nowa, TStan::Nowa}));
    ASSERT_TRUE(Importuj(pozycje).Udany) << "both coffees land";
    pozycje = Przygotuj(sciezka);
    EXPECT_EQ(Stany(pozycje), (std::vector<TStan>{TStan::Zaimportowana, TStan::Zaimportowana}));
    // Stands for a user ticking a row that is already in the ledger. The import succeeds but
    // writes nothing, unlike for a row deleted after import, where a tick brings it back.
    pozycje[0].Zaznaczona = true;
    TImportWyciagu::TPodsumowanie podsumowanie;
    ASSERT_TRUE(Importuj(pozycje, &podsumowanie).Udany);
    EXPECT_EQ(podsumowanie.Wydatki, 0);
    EXPECT_EQ(Wartosc(QStringLiteral("SELECT COUNT(*) FROM Wydatki WHERE Ile = 4.99")), QStringLiteral("2"));
}

TEST_F(ImportWyciagu, AnEntryTypedByHandIsASuspectedDuplicateShownUnticked) {
    // Each case types the rent of 1200.00 by hand and varies one thing: the date, the savings
    // category or the amount. Two days away still counts as similar and four days does not; one
    // grosz of difference is enough to make the operation new.
    const struct {
        const char* Wiersz;
        TStan Stan;
    } przypadki[] = {
        {"(2, 1, 1200, 1, '2026-12-03 18:00', 1, 'czynsz', 0, NULL)", TStan::PodobnaDoWpisanej},
        {"(2, 1, 1200, 1, '2026-12-09 18:00', 1, 'czynsz', 0, NULL)", TStan::Nowa}, // four days later
        {"(2, 1, 1200, 2, '2026-12-05 18:00', 1, 'czynsz', 0, NULL)", TStan::Nowa}, // paid in cash
        {"(2, 1, 1200.01, 1, '2026-12-05 18:00', 1, 'czynsz', 0, NULL)", TStan::Nowa},
    };
    for (const auto& p : przypadki) {
        // Each case gets a fresh ledger, so the import object and the account link have to be made
        // again too.
        OtworzZWierszami(
            QStringLiteral("INSERT INTO KategorieWydatkow VALUES (1, 'Inne', 0, 10);"
                           "INSERT INTO KategoriePrzychodow VALUES (1, 'Inne', 0, 10);"
                           "INSERT INTO KategorieOszczednosci VALUES (1, 'Konto', 0, 1, 0, 10), (2, "
                           "'Gotówka', 0, 1, 0, 20);"
                           "INSERT INTO Osoby VALUES (1, 'Jan', 'Kowalski', NULL, NULL, NULL, 0, 10);"
                           "INSERT INTO Oszczednosci VALUES (1, 1, 1000, '2026-01-01 00:00', NULL, 1);"
                           "INSERT INTO Wydatki VALUES ") +
            QString::fromUtf8(p.Wiersz) + u';');
        fImport = std::make_unique<TImportWyciagu>(*fDb);
        ASSERT_TRUE(fImport->PowiazKonto(Rachunek, 1).Udany);
        const auto pozycje = Przygotuj(DaneWyciagu("mt940_tylda.sta"));
        // Confirms that index 2 is the rent, since the checks below mean nothing for another
        // operation. Expenses carry a negative amount, in grosze.
        EXPECT_EQ(pozycje[2].Operacja.Grosze, -120000);
        EXPECT_EQ(pozycje[2].Stan, p.Stan) << p.Wiersz;
        // A suspected duplicate starts unticked, so it goes into the ledger just when the user
        // decides so.
        EXPECT_EQ(pozycje[2].Zaznaczona, p.Stan == TStan::Nowa) << p.Wiersz;
        if (p.Stan == TStan::PodobnaDoWpisanej) {
            // Points at the entry typed by hand, which has Id 2 in each case.
            EXPECT_EQ(pozycje[2].IdPodobnego, 2);
        }
    }
}

TEST_F(ImportWyciagu, ARowDeletedAfterImportComesBackOnlyWhenTheUserTicksIt) {
    ASSERT_TRUE(Importuj(Przygotuj(DaneWyciagu("mt940_tylda.sta"))).Udany);
    TOperacjeRejestru rejestr(*fDb);
    const int32_t czynsz = Wartosc(QStringLiteral("SELECT Id FROM Wydatki WHERE Ile = 1200")).toInt();
    // The first argument false selects expenses. The row goes away, but the record of its import
    // stays, and from that the next preview tells a deleted row from a new one.
    ASSERT_TRUE(rejestr.Usun(false, czynsz, 1).Udany);

    auto pozycje = Przygotuj(DaneWyciagu("mt940_tylda.sta"));
    EXPECT_EQ(pozycje[2].Stan, TStan::UsunietaPoImporcie);
    EXPECT_FALSE(pozycje[2].Zaznaczona);
    // The deleted rent is unticked, so repeating the import must not bring it back.
    ASSERT_TRUE(Importuj(pozycje).Udany);
    EXPECT_EQ(Wartosc(QStringLiteral("SELECT COUNT(*) FROM Wydatki WHERE Ile = 1200")), QStringLiteral("0"));

    // The same preview is used again with the rent ticked. Its other rows are still unticked, so
    // the rent is the single row written.
    pozycje[2].Zaznaczona = true;
    ASSERT_TRUE(Importuj(pozycje).Udany);
    EXPECT_EQ(Wartosc(QStringLiteral("SELECT COUNT(*) FROM Wydatki WHERE Ile = 1200")), QStringLiteral("1"));
    // The restored row is tied to its operation again. Otherwise the next preview would still call
    // it deleted and offer it once more.
    EXPECT_EQ(Przygotuj(DaneWyciagu("mt940_tylda.sta"))[2].Stan, TStan::Zaimportowana);
}

TEST_F(ImportWyciagu, RulesFillOnlyWhatIsEmptyAndRowsWithoutARuleGoToInneForReview) {
    TRegulaImportu kawa;
    // Written in small letters and with two spaces, while the statement has "KAWIARNIA ZIARNO", so
    // the match must ignore letter case and extra spaces.
    kawa.Kontrahent = QStringLiteral("kawiarnia  ziarno");
    kawa.IdKategorii = 2;
    kawa.Komentarz = QStringLiteral("Kawa na mieście");
    TRegulaImportu drobne; // later: fills only what the first left empty
    // The limit is in grosze, so 10000 means 100.00. The coffees of 4.99 and the purchase of 45.67
    // fall under it, the rent of 1200.00 does not.
    drobne.KwotaDo = 10000;
    drobne.IdKategorii = 1;
    drobne.IdOsoby = 1;
    drobne.Komentarz = QStringLiteral("drobne");
    TRegulaImportu pensja;
    pensja.Przychod = true;
    pensja.TytulZawiera = QStringLiteral("WYNAGRODZENIE");
    pensja.IdKategorii = 1;
    // The order of adding matters, because an earlier rule takes precedence. With the first two
    // swapped, the coffee would get category 1 and the comment "drobne".
    for (TRegulaImportu* regula : {&kawa, &drobne, &pensja}) {
        RegulyImportu::Dodaj(fDb->Polaczenie(), *regula);
    }
    const auto pozycje = Przygotuj(DaneWyciagu("mt940_tylda.sta"));
    // Two rules meet on this row: the first gives the category and the comment, the second just
    // the person, which the first left empty.
    const TPozycjaImportu& kawa1 = pozycje[3];
    EXPECT_EQ(kawa1.IdKategorii, 2);
    EXPECT_EQ(kawa1.Komentarz, QStringLiteral("Kawa na mieście"));
    EXPECT_EQ(kawa1.IdOsoby, 1);
    EXPECT_FALSE(kawa1.DoPrzejrzenia);
    EXPECT_EQ(pozycje[0].IdKategorii, 1); // 45,67 zł: the small amounts' rule
    EXPECT_EQ(pozycje[0].Komentarz, QStringLiteral("drobne"));
    EXPECT_EQ(pozycje[1].IdKategorii, 1); // the salary
    EXPECT_EQ(pozycje[2].IdKategorii, 3); // the rent: no rule
    EXPECT_TRUE(pozycje[2].DoPrzejrzenia);
    // Category ids are separate for each table. Here 2 is "Inne" among incomes, while among
    // expenses 2 is "Kawiarnie" and "Inne" is 3.
    EXPECT_EQ(pozycje[7].IdKategorii, 2); // an income with no rule: incomes' "Inne"
    EXPECT_TRUE(pozycje[7].DoPrzejrzenia);
}

TEST_F(ImportWyciagu, AHiddenInneIsShownAgainAndAMissingOneIsAddedWithItsId) {
    // The expense category "inne" exists but is marked deleted, with a small first letter, and
    // incomes have none at all. The two calls below thus take different paths.
    OtworzZWierszami(
        QStringLiteral("INSERT INTO KategorieWydatkow VALUES (1, 'Jedzenie', 0, 10), (3, 'inne', 1, 30);"
                       "INSERT INTO KategoriePrzychodow VALUES (1, 'Pensja', 0, 10);"
                       "INSERT INTO KategorieOszczednosci VALUES (1, 'Konto', 0, 1, 0, 10);"
                       "INSERT INTO Osoby VALUES (1, 'Jan', 'Kowalski', NULL, NULL, NULL, 0, 10);"));
    TImportWyciagu import(*fDb);
    // A hidden category does not count as found, and -1 stands for none.
    ASSERT_EQ(import.KategoriaInne(false), -1);
    for (const bool przychod : {false, true}) {
        const auto wynik = import.UtworzKategorieInne(przychod);
        ASSERT_TRUE(wynik.Udany) << wynik.Blad.toStdString();
    }
    // The hidden category keeps its Id 3 and is not doubled, while incomes get a new one with the
    // next Id, 2.
    EXPECT_EQ(import.KategoriaInne(false), 3);
    EXPECT_EQ(import.KategoriaInne(true), 2);
    // Each text joins Id, name, deletion mark and weight. "3inne030" is Id 3, "inne", mark 0 and
    // weight 30: just the mark changed from 1, and the old spelling stayed.
    EXPECT_EQ(
        Kolumna(QStringLiteral("SELECT Id || Opis || Usuniety || Waga FROM KategorieWydatkow ORDER BY Id")),
        QStringList({"1Jedzenie010", "3inne030"}));
    EXPECT_EQ(
        Kolumna(QStringLiteral("SELECT Id || Opis || Usuniety || Waga FROM KategoriePrzychodow ORDER BY Id")),
        QStringList({"1Pensja010", "2Inne010"}));
}

TEST_F(ImportWyciagu, AFailedImportLeavesMemoryAndFileAsTheyWere) {
    // Taken before the preview from both the file and the collections, because a failed import has
    // to restore the two together.
    const QStringList przed = Plik();
    const size_t wydatkiPrzed = fK->Wydatki().size();
    const double saldoPrzed = Rekord(fK->Oszczednosci(), 1).Ile();

    auto pozycje = Przygotuj(DaneWyciagu("mt940_tylda.sta"));
    // Another program imports the rent between the preview and the import.
    {
        // A second connection to the same file plays the other program. The block closes it before
        // the import starts, so it cannot hold a lock then.
        TPolaczenieSQLite inny(fDb->Polaczenie().Sciezka());
        TabeleImportu::Utworz(inny);
        TPolecenieSQLite p = inny.Przygotuj(
            QStringLiteral("INSERT INTO ImportOperacji VALUES (?, 'k', 't', 99, 0, 77, 1, 120000, 3);"));
        // The foreign record carries the fingerprint of the rent. The preview in hand is older, so
        // it still has the rent ticked as new, and the import has to notice the conflict itself.
        p.Powiaz(1, pozycje[2].Odcisk.Odcisk);
        p.WykonajDoKonca();
    }
    const auto wynik = Importuj(pozycje);
    EXPECT_FALSE(wynik.Udany);
    EXPECT_TRUE(wynik.Blad.contains(QStringLiteral("została w międzyczasie zaimportowana"))) << wynik.Blad;
    // One conflicting operation refuses the whole statement. None of the other seven rows may
    // remain, and neither may their effect on the balance.
    EXPECT_EQ(Plik(), przed);
    EXPECT_EQ(fK->Wydatki().size(), wydatkiPrzed);
    EXPECT_EQ(Rekord(fK->Oszczednosci(), 1).Ile(), saldoPrzed);

    // A row without a category refuses the import before anything moves.
    pozycje[2].Zaznaczona = false;
    pozycje[3].IdKategorii = -1;
    const auto bezKategorii = Importuj(pozycje);
    EXPECT_FALSE(bezKategorii.Udany);
    EXPECT_TRUE(bezKategorii.Blad.contains(QStringLiteral("nie ma kategorii"))) << bezKategorii.Blad;
    EXPECT_EQ(Plik(), przed);
    EXPECT_EQ(fK->Wydatki().size(), wydatkiPrzed);

    // A statement of an account never linked is not previewed.
    EXPECT_THROW(Przygotuj(DaneWyciagu("mt940_daszek.sta")), EBlad);
}

TEST_F(ImportWyciagu, UndoRemovesTheRowsAsTheyStandNowWithTheirMoney) {
    TImportWyciagu::TPodsumowanie podsumowanie;
    ASSERT_TRUE(Importuj(Przygotuj(DaneWyciagu("mt940_tylda.sta")), &podsumowanie).Udany);
    TOperacjeRejestru rejestr(*fDb);
    const int32_t czynsz = Wartosc(QStringLiteral("SELECT Id FROM Wydatki WHERE Ile = 1200")).toInt();
    TTransakcjaRejestru dane;
    ASSERT_TRUE(rejestr.Znajdz(false, czynsz, dane));
    // The rent is raised from 1200 to 1250 after the import, so the row no longer agrees with what
    // the statement said.
    dane.Ile = 1250;
    ASSERT_TRUE(rejestr.Zmien(false, czynsz, dane, 1, 1).Udany);
    // Counts the imported rows edited since. It is asked before the undo, while the rows are still
    // there to compare.
    EXPECT_EQ(fImport->ZmienioneOdImportu(podsumowanie.IdImportu), 1);

    ASSERT_TRUE(fImport->Cofnij(podsumowanie.IdImportu).Udany);
    // The edit takes the balance from 5462.12 to 5412.12. Undoing gives back 1250.00 for the rent
    // and 85.65 for the other expenses and takes off 5747.77 of income, which makes 1000.00.
    // Giving back the original 1200.00 would leave 950.00.
    EXPECT_EQ(Plik(), (QStringList{"W 2026-05-01 10.00 1 chleb", "O1 1000.00", "O2 200.00"}));
    EXPECT_EQ(Wartosc(QStringLiteral("SELECT COUNT(*) FROM ImportOperacji")), QStringLiteral("0"));
    const auto historia = fImport->Historia();
    ASSERT_EQ(historia.size(), 1u);
    // The undone import stays in the history, marked, and still shows the number of expenses it
    // once wrote.
    EXPECT_TRUE(historia[0].Cofniety);
    EXPECT_EQ(historia[0].Wydatki, 5);
    // Undone, the statement is new again.
    EXPECT_EQ(Stany(Przygotuj(DaneWyciagu("mt940_tylda.sta"))), std::vector<TStan>(8, TStan::Nowa));
}

// The household deleted the savings entry its account was linked to: the
// account is then as if never linked, so the next import asks for an entry
// (or makes one) instead of failing on the deleted one for ever.
TEST_F(ImportWyciagu, AnAccountWhoseEntryWasDeletedIsLinkedAnewAtTheNextImport) {
    // Deletes the entry the way the collections do it: mark the record, flag the table as unsaved,
    // save, then reload. The reload replaces what is in memory, so konto must not be used after
    // it.
    TOszczednosc& konto = Rekord(fK->Oszczednosci(), 1);
    konto.SetZmiany(TTypModyfikacji::Usunieto);
    fK->SetZmienionoINiezapisano(TTabele::Oszczednosci, true);
    fDb->ZapiszZawartoscKolekcjiDoBazy(TTabele::Oszczednosci);
    ASSERT_TRUE(fDb->OstatniZapisUdany());
    fDb->OdswiezZawartoscKolekcji(TTabele::Oszczednosci);
    ASSERT_EQ(Wartosc(QStringLiteral("SELECT COUNT(*) FROM Oszczednosci WHERE Id = 1")), QStringLiteral("0"));

    // The link is looked up against the ledger's entries, so one that points at a deleted entry is
    // left out of the result.
    EXPECT_EQ(KontaImportu::Powiazania(fDb->Polaczenie(), *fK).count(Rachunek), 0u);
    EXPECT_THROW(Przygotuj(DaneWyciagu("mt940_tylda.sta")), EBlad) << "not imported into a deleted entry";
    int32_t nowe = -1;
    // The opening balance is in grosze, so 100000 is 1000.00. The Id of the new entry comes back
    // through the pointer.
    const auto utworzone = fImport->UtworzKonto(Rachunek, 100000, &nowe);
    ASSERT_TRUE(utworzone.Udany) << utworzone.Blad.toStdString();
    EXPECT_EQ(KontaImportu::Powiazania(fDb->Polaczenie(), *fK).at(Rachunek), nowe);
    const auto wynik = Importuj(Przygotuj(DaneWyciagu("mt940_tylda.sta")));
    ASSERT_TRUE(wynik.Udany) << wynik.Blad.toStdString();
    // Expenses refer to the savings category and not to the entry itself, hence the inner query.
    // The bread typed by hand is in another category, so exactly the five imported expenses are
    // counted.
    EXPECT_EQ(Wartosc(QStringLiteral("SELECT COUNT(*) FROM Wydatki WHERE IdKategoriaOszczednosci = "
                                     "(SELECT IdKategoriaOszczednosci FROM Oszczednosci WHERE Id = %1)")
                          .arg(nowe)),
              QStringLiteral("5"));
}

// Which accounts the import asks for: one not linked yet; one the file does
// not name (two accounts of one bank give CSV files alike), every time, its
// entry of last time offered first; each account once however many
// statements of it the file has.
TEST(KontaImportu, AnAccountIsAskedForWhenNewAndAlwaysWhenTheFileDoesNotNameIt) {
    // Fills just the two fields the questions are made from. An empty number stands for a file
    // that does not name its account.
    const auto wyciag = [](const char* rachunek, int64_t saldo) {
        TWyciag w;
        w.Rachunek = QString::fromLatin1(rachunek);
        w.SaldoPoczatkowe = saldo;
        return w;
    };
    // The links known so far. An account without a number is kept under "CSV " and the name of the
    // layout, so all such files of one layout share one key.
    const std::map<QString, int32_t> konta{{Rachunek, 1}, {QStringLiteral("CSV PKO BP"), 2}};
    // An expected text such as "CSV PKO BP 0 2 1" reads: that key, balance 0, entry 2 from last
    // time, no number in the file. An entry of -1 means none so far. For the account with two
    // statements, the balance asked about is 7, from the first one.
    const struct {
        const char* opis;
        TPlikWyciagu plik;
        QStringList pytania; // "key saldo entry-so-far no-number"
    } przypadki[] = {
        {"a linked account",
         {QStringLiteral("MT940"), {}, {wyciag("PL22109010140000071219812800", 5)}, 0},
         {}},
        {"a new account, two statements of it",
         {QStringLiteral("MT940"),
          {},
          {wyciag("PL61109010140000071219812874", 7), wyciag("PL61109010140000071219812874", 9)},
          0},
         {"PL61109010140000071219812874 7 -1 0"}},
        {"a CSV without the number, linked before",
         {QStringLiteral("PKO BP"), {}, {wyciag("", 0)}, 0},
         {"CSV PKO BP 0 2 1"}},
        {"a CSV of another layout without the number",
         {QStringLiteral("mBank"), {}, {wyciag("", 0)}, 0},
         {"CSV mBank 0 -1 1"}},
    };
    for (const auto& p : przypadki) {
        QStringList pytania;
        for (const KontaImportu::TPytanie& q : KontaImportu::DoZapytania(p.plik, konta))
            pytania << QStringLiteral("%1 %2 %3 %4")
                           .arg(q.Klucz)
                           .arg(q.SaldoPoczatkowe)
                           .arg(q.Dotychczasowa)
                           .arg(int(q.BezNumeru));
        EXPECT_EQ(pytania, p.pytania) << p.opis;
    }
}

// A new entry for an account already linked is made only while the link
// is what the caller saw: a number-less CSV moved to its own account, but
// never over a link another program made since.
TEST_F(ImportWyciagu, ANewEntryReplacesOnlyTheLinkTheCallerSaw) {
    int32_t nowe = -1;
    // The last argument is the entry the caller believes to be linked. The account is linked to 1,
    // so passing 2 has to be refused with the link left alone.
    const auto inny = fImport->UtworzKonto(Rachunek, 0, &nowe, 2);
    EXPECT_FALSE(inny.Udany) << "linked to 1, not to 2";
    EXPECT_EQ(KontaImportu::Powiazania(fDb->Polaczenie(), *fK).at(Rachunek), 1);
    // The refused account leaves no savings category behind, in the file or in memory.
    EXPECT_EQ(Wartosc(QStringLiteral("SELECT COUNT(*) FROM KategorieOszczednosci")), QStringLiteral("2"));
    // Checked in memory as well, because a category added there and not taken back would differ
    // from the file.
    EXPECT_EQ(fK->KategorieOszczednosci().size(), 2u);
    // Now the caller names the entry that is really linked, so the link may move to the new one.
    const auto wynik = fImport->UtworzKonto(Rachunek, 0, &nowe, 1);
    ASSERT_TRUE(wynik.Udany) << wynik.Blad.toStdString();
    EXPECT_EQ(KontaImportu::Powiazania(fDb->Polaczenie(), *fK).at(Rachunek), nowe);
    EXPECT_NE(nowe, 1);
    // The entry stands in the category made with it, in the file and in memory.
    const QString kategoria =
        Wartosc(QStringLiteral("SELECT IdKategoriaOszczednosci FROM Oszczednosci WHERE Id = %1").arg(nowe));
    EXPECT_EQ(Wartosc(QStringLiteral("SELECT Opis FROM KategorieOszczednosci WHERE Id = %1").arg(kategoria)),
              KontaImportu::NazwaNowegoKonta(Rachunek));
    EXPECT_EQ(QString::number(Rekord(fK->Oszczednosci(), nowe).IdKategoriaOszczednosci()), kategoria);
    EXPECT_EQ(fK->PobierzOpisKategoriiPoID(kategoria.toInt(), TTabele::Kategorie_Oszczednosci),
              KontaImportu::NazwaNowegoKonta(Rachunek));
    // And where the next opening puts it: before "Gotówka", weighed 20.
    QStringList wPamieci;
    // The names are taken as the collection holds them, unsorted here, so this fails if the new
    // category was simply added at the end.
    for (const auto& k : fK->KategorieOszczednosci())
        wPamieci << k->Opis();
    EXPECT_EQ(wPamieci,
              Kolumna(QStringLiteral("SELECT Opis FROM KategorieOszczednosci ORDER BY Waga, Opis")));
}

TEST_F(ImportWyciagu, DeletingAllDataForgetsTheImportsToo) {
    // The rule, the import and the account link from SetUp put something into the import tables
    // first. Without that, finding them empty afterwards would prove nothing.
    TRegulaImportu regula;
    regula.TytulZawiera = QStringLiteral("Kawa");
    RegulyImportu::Dodaj(fDb->Polaczenie(), regula);
    ASSERT_TRUE(Importuj(Przygotuj(DaneWyciagu("mt940_tylda.sta"))).Udany);
    ASSERT_TRUE(fImport->WyczyscWszystkieDane());
    // Checks one table of the ledger itself and the four that belong to imports, and names the
    // table that still has rows.
    for (const QString& tabela :
         {QStringLiteral("Wydatki"), QStringLiteral("ImportWyciagow"), QStringLiteral("ImportOperacji"),
          QStringLiteral("ImportRachunki"), QStringLiteral("ImportReguly")}) {
        EXPECT_EQ(Wartosc(QStringLiteral("SELECT COUNT(*) FROM ") + tabela), QStringLiteral("0")) << tabela;
    }
}

TEST_F(ImportWyciagu, APreviewWritesNothingAndALedgerNeverImportedIntoHasNoImportTables) {
    OtworzZWierszami(
        QStringLiteral("INSERT INTO Osoby VALUES (1, 'Jan', 'Kowalski', NULL, NULL, NULL, 0, 10);"));
    fImport = std::make_unique<TImportWyciagu>(*fDb);
    // Keeps the whole file as bytes before the preview. The file object lives inside the lambda
    // and is closed before the preview runs.
    const QByteArray przed = [&] {
        QFile plik(fDb->Polaczenie().Sciezka());
        plik.open(QIODevice::ReadOnly);
        return plik.readAll();
    }();
    // Hands the preview its own link to entry -1, which does not exist yet. The operations can
    // thus be shown before any link is stored in the ledger.
    std::map<QString, int32_t> proba{{Rachunek, -1}};
    EXPECT_EQ(fImport->Przygotuj(TCzytnikWyciagow::Wczytaj(DaneWyciagu("mt940_tylda.sta")), proba).size(),
              8u);
    // The import tables are created when something has to be stored, so after a mere preview they
    // must still be absent.
    EXPECT_FALSE(TabeleImportu::Istnieja(fDb->Polaczenie()));
    QFile plik(fDb->Polaczenie().Sciezka());
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    // Comparing bytes also catches changes that no query on the tables would show, such as a new
    // table or a rewritten page.
    EXPECT_EQ(plik.readAll(), przed);
}

} // namespace
