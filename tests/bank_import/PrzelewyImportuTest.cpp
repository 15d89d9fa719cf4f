// Money between two accounts of the household: one transfer between their
// savings entries, met from whichever statement comes first, never an
// expense and an income, never twice, and gone with its import's undo.

#include "ZapisTestowy.h"

#include "TImportWyciagu.h"

#include <QFile>

namespace {

using TStan = TPozycjaImportu::TStan;

const QString KontoGlowne = QStringLiteral("PL22109010140000071219812800");
const QString KontoOszczednosciowe = QStringLiteral("PL78102055610000123456789012");

// The main account sends 300,00 to the savings account on 3 December and
// pays for a coffee; the savings account's statement books the 300,00 a
// day later.
const char* WyciagGlowny =
    ":20:A1\r\n"
    ":25:/PL22109010140000071219812800\r\n"
    ":28C:00001/001\r\n"
    ":60F:C261130PLN1000,00\r\n"
    ":61:2612031203D300,00NTRFNONREF\r\n"
    ":86:020~00PRZELEW~20Na oszczędności~32JAN KOWALSKI~38PL78102055610000123456789012\r\n"
    ":61:2612041204D20,00NTRFNONREF\r\n"
    ":86:073~00PŁATNOŚĆ KARTĄ~20Kawa~32KAWIARNIA ZIARNO\r\n"
    ":62F:C261204PLN680,00\r\n"
    "-\r\n";
const char* WyciagOszczednosci = ":20:B1\r\n"
                                 ":25:/PL78102055610000123456789012\r\n"
                                 ":28C:00001/001\r\n"
                                 ":60F:C261130PLN200,00\r\n"
                                 ":61:2612041204C300,00NTRFNONREF\r\n"
                                 ":86:051~00PRZELEW PRZYCHODZĄCY~20Na oszczędności~32JAN KOWALSKI~"
                                 "38PL22109010140000071219812800\r\n"
                                 ":62F:C261204PLN500,00\r\n"
                                 "-\r\n";

class PrzelewyImportu : public ZapisTestowy {
protected:
    void SetUp() override {
        ZapisTestowy::SetUp();
        OtworzZWierszami(
            QStringLiteral("INSERT INTO KategorieWydatkow VALUES (1, 'Jedzenie', 0, 10), (3, 'Inne', 0, 10);"
                           "INSERT INTO KategoriePrzychodow VALUES (2, 'Inne', 0, 10);"
                           "INSERT INTO KategorieOszczednosci VALUES (1, 'Konto', 0, 1, 0, 10), (2, "
                           "'Oszczędności', 0, 1, 0, 20);"
                           "INSERT INTO Osoby VALUES (1, 'Jan', 'Kowalski', NULL, NULL, NULL, 0, 10);"
                           "INSERT INTO Oszczednosci VALUES (1, 1, 1000, '2026-01-01 00:00', NULL, 1),"
                           " (2, 2, 200, '2026-01-01 00:00', NULL, 1);"));
        fImport = std::make_unique<TImportWyciagu>(*fDb);
        ASSERT_TRUE(fImport->PowiazKonto(KontoGlowne, 1).Udany);
        ASSERT_TRUE(fImport->PowiazKonto(KontoOszczednosciowe, 2).Udany);
    }

    std::vector<TPozycjaImportu> Przygotuj(const char* tresc) {
        const QString sciezka = fFolder.filePath(QStringLiteral("wyciag.sta"));
        QFile plik(sciezka);
        EXPECT_TRUE(plik.open(QIODevice::WriteOnly | QIODevice::Truncate));
        plik.write(tresc);
        plik.close();
        return fImport->Przygotuj(TCzytnikWyciagow::Wczytaj(sciezka));
    }

    TImportWyciagu::TPodsumowanie Importuj(const std::vector<TPozycjaImportu>& pozycje) {
        TImportWyciagu::TPodsumowanie p;
        const auto wynik =
            fImport->Importuj(QStringLiteral("wyciag.sta"), QStringLiteral("MT940"), pozycje, p);
        EXPECT_TRUE(wynik.Udany) << wynik.Blad.toStdString();
        return p;
    }

    // The transfers, the expenses and incomes, and both entries, as SQL reads them.
    QStringList Plik() {
        QStringList wynik =
            Kolumna(QStringLiteral("SELECT 'T ' || substr(Data, 1, 10) || ' ' || printf('%.2f', Ile) || ' ' "
                                   "|| IdKategoriaOszczednosciFrom "
                                   "|| '>' || IdKategoriaOszczednosciTo FROM HistoriaPrzelewow ORDER BY Id"));
        wynik << Kolumna(QStringLiteral("SELECT 'W ' || printf('%.2f', Ile) FROM Wydatki ORDER BY Id"));
        wynik << Kolumna(QStringLiteral("SELECT 'P ' || printf('%.2f', Ile) FROM Przychody ORDER BY Id"));
        wynik << Kolumna(
            QStringLiteral("SELECT 'O' || Id || ' ' || printf('%.2f', Ile) FROM Oszczednosci ORDER BY Id"));
        return wynik;
    }

    static std::vector<TStan> Stany(const std::vector<TPozycjaImportu>& pozycje) {
        std::vector<TStan> stany;
        for (const TPozycjaImportu& pozycja : pozycje) {
            stany.push_back(pozycja.Stan);
        }
        return stany;
    }

    std::unique_ptr<TImportWyciagu> fImport;
};

TEST_F(PrzelewyImportu, MoneyBetweenTwoLinkedAccountsIsOneTransferFromWhicheverSideComesFirst) {
    const auto glowny = Przygotuj(WyciagGlowny);
    ASSERT_EQ(glowny.size(), 2u);
    EXPECT_EQ(glowny[0].IdOszczednosciDrugiej, 2);
    EXPECT_FALSE(glowny[1].Przelew());
    EXPECT_EQ(Stany(glowny), (std::vector<TStan>{TStan::Nowa, TStan::Nowa}));
    const auto podsumowanie = Importuj(glowny);
    EXPECT_EQ(podsumowanie.Przelewy, 1);
    EXPECT_EQ(podsumowanie.Przeniesiono, 30000);
    EXPECT_EQ(podsumowanie.Wydatki, 1);
    EXPECT_EQ(podsumowanie.Przychody, 0);
    const QStringList poImporcie{"T 2026-12-03 300.00 1>2", "W 20.00", "O1 680.00", "O2 500.00"};
    EXPECT_EQ(Plik(), poImporcie);

    // The same statement again, and the savings account's own statement a
    // day later, add nothing.
    EXPECT_EQ(Stany(Przygotuj(WyciagGlowny)),
              (std::vector<TStan>{TStan::Zaimportowana, TStan::Zaimportowana}));
    const auto oszczednosci = Przygotuj(WyciagOszczednosci);
    ASSERT_EQ(oszczednosci.size(), 1u);
    EXPECT_EQ(oszczednosci[0].IdOszczednosciDrugiej, 1);
    EXPECT_EQ(oszczednosci[0].Stan, TStan::Zaimportowana);
    EXPECT_FALSE(oszczednosci[0].Zaznaczona);
    Importuj(oszczednosci);
    EXPECT_EQ(Plik(), poImporcie);

    // Undone, the main account's import takes its transfer and its money
    // along; then the savings account's statement brings the transfer,
    // which the main account's statement meets in turn.
    // (An import that adds nothing leaves no history.)
    const auto historia = fImport->Historia();
    ASSERT_EQ(historia.size(), 1u);
    EXPECT_EQ(historia[0].Przelewy, 1);
    EXPECT_EQ(fImport->ZmienioneOdImportu(historia[0].Id), 0);
    ASSERT_TRUE(fImport->Cofnij(historia[0].Id).Udany);
    EXPECT_EQ(Plik(), (QStringList{"O1 1000.00", "O2 200.00"}));
    EXPECT_EQ(Wartosc(QStringLiteral("SELECT COUNT(*) FROM ImportPrzelewy")), QStringLiteral("0"));
    EXPECT_EQ(fImport->Historia()[0].Przelewy, 1) << "the history keeps what the undone import added";
    const auto ponownie = Przygotuj(WyciagOszczednosci);
    EXPECT_EQ(Stany(ponownie), std::vector<TStan>{TStan::Nowa});
    EXPECT_EQ(Importuj(ponownie).Przelewy, 1);
    EXPECT_EQ(Plik(), (QStringList{"T 2026-12-04 300.00 1>2", "O1 700.00", "O2 500.00"}));
    EXPECT_EQ(Stany(Przygotuj(WyciagGlowny)), (std::vector<TStan>{TStan::Zaimportowana, TStan::Nowa}));
}

// A transfer the household typed by hand is a suspected duplicate; with one
// account linked only, the operation is the expense it always was.
TEST_F(PrzelewyImportu, ATransferTypedByHandIsSuspectedAndAnUnlinkedAccountsOperationStaysAnExpense) {
    Wykonaj(QStringLiteral("INSERT INTO HistoriaPrzelewow VALUES (1, 300, 1, 2, '2026-12-02 18:00', NULL);"));
    fDb->OdswiezZawartoscKolekcji(TTabele::HistoriaPrzelewow);
    const auto pozycje = Przygotuj(WyciagGlowny);
    EXPECT_EQ(Stany(pozycje), (std::vector<TStan>{TStan::PodobnaDoWpisanej, TStan::Nowa}));
    EXPECT_EQ(pozycje[0].IdPodobnego, 1);

    Wykonaj(QStringLiteral("DELETE FROM ImportRachunki WHERE Rachunek = '%1';").arg(KontoOszczednosciowe));
    const auto jedno = Przygotuj(WyciagGlowny);
    EXPECT_FALSE(jedno[0].Przelew());
    EXPECT_EQ(Importuj(jedno).Wydatki, 2);
}

// The main account's second statement: another 300,00 to the savings
// account two days after the first.
const char* WyciagGlownyDrugi =
    ":20:A2\r\n"
    ":25:/PL22109010140000071219812800\r\n"
    ":28C:00002/001\r\n"
    ":60F:C261204PLN680,00\r\n"
    ":61:2612051205D300,00NTRFNONREF\r\n"
    ":86:020~00PRZELEW~20Na oszczędności~32JAN KOWALSKI~38PL78102055610000123456789012\r\n"
    ":62F:C261205PLN380,00\r\n"
    "-\r\n";

// A statement imported while its pair was not linked booked the money as an
// expense; the pair's side is then its income, never a second transfer out.
TEST_F(PrzelewyImportu, AnAccountImportedBeforeItsPairWasLinkedKeepsItsExpenseAndThePairGetsTheIncome) {
    Wykonaj(QStringLiteral("DELETE FROM ImportRachunki WHERE Rachunek = '%1';").arg(KontoOszczednosciowe));
    EXPECT_EQ(Importuj(Przygotuj(WyciagGlowny)).Wydatki, 2);
    ASSERT_TRUE(fImport->PowiazKonto(KontoOszczednosciowe, 2).Udany);
    const auto oszczednosci = Przygotuj(WyciagOszczednosci);
    ASSERT_EQ(oszczednosci.size(), 1u);
    EXPECT_FALSE(oszczednosci[0].Przelew());
    EXPECT_EQ(oszczednosci[0].Stan, TStan::Nowa);
    EXPECT_EQ(Importuj(oszczednosci).Przychody, 1);
    EXPECT_EQ(Plik(), (QStringList{"W 300.00", "W 20.00", "P 300.00", "O1 680.00", "O2 500.00"}));
}

// One file with both accounts' statements shows the transfer twice: it is
// booked once, and the file imported again adds nothing.
TEST_F(PrzelewyImportu, BothSidesInOneFileAreOneTransfer) {
    const QByteArray obaWyciagi = QByteArray(WyciagGlowny) + WyciagOszczednosci;
    const auto pozycje = Przygotuj(obaWyciagi.constData());
    ASSERT_EQ(pozycje.size(), 3u);
    EXPECT_EQ(Stany(pozycje), (std::vector<TStan>{TStan::Nowa, TStan::Nowa, TStan::DrugaStronaPrzelewu}));
    EXPECT_FALSE(pozycje[2].Zaznaczona);
    EXPECT_EQ(Importuj(pozycje).Przelewy, 1);
    const QStringList poImporcie{"T 2026-12-03 300.00 1>2", "W 20.00", "O1 680.00", "O2 500.00"};
    EXPECT_EQ(Plik(), poImporcie);
    EXPECT_EQ(Stany(Przygotuj(obaWyciagi.constData())),
              (std::vector<TStan>{TStan::Zaimportowana, TStan::Zaimportowana, TStan::Zaimportowana}));
}

// A second real transfer of the same amount from the same account is not
// the first one seen from the other side.
TEST_F(PrzelewyImportu, ASecondTransferFromTheSameAccountIsNewNotTheMirrorOfTheFirst) {
    EXPECT_EQ(Importuj(Przygotuj(WyciagGlowny)).Przelewy, 1);
    const auto drugi = Przygotuj(WyciagGlownyDrugi);
    ASSERT_EQ(drugi.size(), 1u);
    EXPECT_EQ(drugi[0].Stan, TStan::Nowa);
    EXPECT_EQ(Importuj(drugi).Przelewy, 1);
    EXPECT_EQ(Plik(), (QStringList{"T 2026-12-03 300.00 1>2", "T 2026-12-05 300.00 1>2", "W 20.00",
                                   "O1 380.00", "O2 800.00"}));
}

} // namespace
