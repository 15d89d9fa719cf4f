// The preview of a statement as a user works it: a correction made a rule,
// the next statement previewed with it, the import read back with SQL.

#include "DaneWyciagow.h"
#include "KontaImportu.h"
#include "TImportWyciagu.h"
#include "TModelImportu.h"
#include "TOknoHistoriiImportow.h"
#include "TOknoImportu.h"
#include "TOknoKomunikatu.h"
#include "TOknoRegulImportu.h"
#include "TPlikiDB.h"
#include "TPolaczenieSQLite.h"
#include "TProjektDB.h"
#include "TZapytanieSQLite.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Gives each test a ledger of its own in a temporary folder, with an open project on it, and
// collects the texts of messages instead of showing them. Tests act through windows and the
// project, then check the result with SQL on the same file.
class OknoImportu : public ::testing::Test {
protected:
    // The order matters: a project opened and closed at once creates the ledger, plain SQL fills
    // it, and only then is the project for the tests opened, on a ledger that already holds the
    // rows. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(fFolder.isValid());
        fPlik = fFolder.filePath(QStringLiteral("DataFile.dat"));
        // The answering function is shared by the whole program and captures this fixture, so
        // TearDown() has to take it away again.
        TOknoKomunikatu::UstawOdpowiadajacego([this](const TOknoKomunikatu::TKomunikat& k) {
            fKomunikaty << k.tresc;
            return TOknoKomunikatu::TOdpowiedz::OK;
        });
        { TProjektDB pusty(std::make_unique<TPlikiDB>(fPlik)); }
        // The temporary connection ends with this statement, before the project opens the file.
        // Account 1 starts with 1000, the figure the balance checks below build on.
        TPolaczenieSQLite(fPlik).Wykonaj(QStringLiteral(
            "INSERT INTO KategorieWydatkow VALUES (1, 'Jedzenie', 0, 10), (2, 'Kawiarnie', 0, 10), "
            "(3, 'Inne', 0, 10);"
            "INSERT INTO KategoriePrzychodow VALUES (1, 'Pensja', 0, 10), (2, 'Inne', 0, 10);"
            "INSERT INTO KategorieOszczednosci VALUES (1, 'Konto', 0, 1, 0, 10);"
            "INSERT INTO Osoby VALUES (1, 'Jan', 'Kowalski', NULL, NULL, NULL, 0, 10);"
            "INSERT INTO Oszczednosci VALUES (1, 1, 1000, '2026-01-01 00:00', NULL, 1);"));
        fProjekt = std::make_unique<TProjektDB>(std::make_unique<TPlikiDB>(fPlik));
        TImportWyciagu import(*fProjekt);
        // Links the account number used in the statements to savings account 1, which is where
        // their amounts are booked.
        ASSERT_TRUE(import.PowiazKonto(QStringLiteral("PL22109010140000071219812800"), 1).Udany);
    }
    // The project is closed while the folder still exists, and the answering function is cleared
    // before the fixture it points to is destroyed.
    void TearDown() override {
        fProjekt.reset();
        TOknoKomunikatu::UstawOdpowiadajacego({});
    }

    // Goes through reading, preparing and showing as separate steps, so a test gets hold of the
    // window. Przygotuj() must see the file's contents before they are moved into the window.
    std::unique_ptr<TOknoImportu> Okno(const QString& sciezka) {
        TImportWyciagu import(*fProjekt);
        TPlikWyciagu plik = TCzytnikWyciagow::Wczytaj(sciezka);
        auto pozycje = import.Przygotuj(plik);
        auto okno = std::make_unique<TOknoImportu>(*fProjekt, sciezka, std::move(plik), std::move(pozycje));
        okno->show();
        return okno;
    }

    // Returns the first column of every row as text, or an empty list when there are no rows. It
    // uses a connection of its own, so it sees what has been committed to the file and not what a
    // window merely holds.
    QStringList Kolumna(const QString& zapytanie) {
        TPolaczenieSQLite polaczenie(fPlik);
        QStringList wynik;
        for (TZapytanieSQLite z = polaczenie.Zapytanie(zapytanie); !z.Koniec(); z.Nastepny())
            wynik << z.Tekst(0);
        return wynik;
    }

    // Declared first and so destroyed last, after the project that has its file inside.
    QTemporaryDir fFolder;
    QString fPlik;
    std::unique_ptr<TProjektDB> fProjekt;
    QStringList fKomunikaty;
};

// Imports the first four operations with one corrected and one left out, then previews the whole
// month to see what the ledger remembered of both decisions.
TEST_F(OknoImportu, ACorrectionBecomesARuleAndTheNextStatementNeedsNoChange) {
    auto okno = Okno(PoczatekWyciagu(QDir(fFolder.path()), 4));
    TModelImportu& model = *okno->Model();
    ASSERT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.data(model.index(3, TModelImportu::Stan)).toString(), QStringLiteral("nowa, bez reguły"));
    EXPECT_EQ(model.data(model.index(3, TModelImportu::Kategoria)).toString(), QStringLiteral("Inne"));

    // The coffee goes to "Kawiarnie", and a rule remembers it.
    ASSERT_TRUE(model.setData(model.index(3, TModelImportu::Kategoria), 2, Qt::EditRole));
    // UtworzRegule() takes no argument: the row to make a rule from is the table's current one.
    okno->Tabela()->setCurrentIndex(model.index(3, TModelImportu::Kategoria));
    ASSERT_TRUE(okno->UtworzRegule());
    // The rent stays out of this import.
    ASSERT_TRUE(model.setData(model.index(2, TModelImportu::Zaznaczenie), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(
        okno->Podsumowanie(),
        QStringLiteral("Do zaimportowania: 2 wydatki (50,66 zł), 1 przychód (5\u00a0452,10 zł); pominięte: "
                       "0 zaimportowanych wcześniej, 0 podobnych, 1 odznaczona"));
    ASSERT_TRUE(okno->Zapisz());
    // The number after the amount is the category: 3 is "Inne", which was proposed and left alone,
    // and 2 is "Kawiarnie", chosen above.
    EXPECT_EQ(Kolumna(QStringLiteral("SELECT printf('%.2f', Ile) || ' ' || IdKategoriaWydatki FROM Wydatki "
                                     "ORDER BY Id")),
              (QStringList{"45.67 3", "4.99 2"}));
    // 1000.00 + 5452.10 - 50.66 = 6401.44, so the unticked rent did not touch the balance.
    EXPECT_EQ(Kolumna(QStringLiteral("SELECT printf('%.2f', Ile) FROM Oszczednosci")),
              QStringList{"6401.44"});
    EXPECT_TRUE(fKomunikaty.isEmpty()) << fKomunikaty.join(u'\n').toStdString();

    // The whole month: the second coffee of the day takes the rule, the
    // rent left out before is new again.
    auto nastepne = Okno(DaneWyciagu("mt940_tylda.sta"));
    const TModelImportu& dalej = *nastepne->Model();
    ASSERT_EQ(dalej.rowCount(), 8);
    EXPECT_EQ(dalej.Pozycja(4).Operacja.Kontrahent, QStringLiteral("KAWIARNIA ZIARNO"));
    EXPECT_EQ(dalej.Pozycja(4).IdKategorii, 2);
    // The category came from the rule, so the row is ticked and not marked for a look, unlike the
    // first coffee, which had no rule.
    EXPECT_FALSE(dalej.Pozycja(4).DoPrzejrzenia);
    EXPECT_TRUE(dalej.Pozycja(4).Zaznaczona);
    // Unticking a row leaves no trace of it as imported, so it is offered again.
    EXPECT_EQ(dalej.Pozycja(2).Stan, TPozycjaImportu::TStan::Nowa);
    EXPECT_FALSE(dalej.Pozycja(3).Zaznaczona);
    // A row imported before cannot be ticked to land twice.
    EXPECT_FALSE(dalej.flags(dalej.index(3, TModelImportu::Zaznaczenie)) & Qt::ItemIsUserCheckable);
    // The model itself refuses the change too, so the protection does not rest on the view
    // honouring the flags.
    EXPECT_FALSE(nastepne->Model()->setData(dalej.index(3, TModelImportu::Zaznaczenie), Qt::Checked,
                                            Qt::CheckStateRole));

    // Pictures of the preview at two sizes are saved only when the variable names a folder;
    // nothing is checked here, and the width keeps the file names apart.
    if (const QByteArray folder = qgetenv("PENNARO_ZRZUTY"); !folder.isEmpty()) {
        for (const QSize rozmiar : {QSize(960, 420), QSize(780, 560)}) {
            nastepne->resize(rozmiar);
            nastepne->grab().save(
                QDir(QString::fromLocal8Bit(folder))
                    .filePath(QStringLiteral("import-podglad-%1.png").arg(rozmiar.width())));
        }
    }
}

TEST_F(OknoImportu, TheHistoryUndoesAnImportAfterAQuestionThatCountsTheRowsChangedSince) {
    auto okno = Okno(DaneWyciagu("mt940_tylda.sta"));
    ASSERT_TRUE(okno->Zapisz());
    QStringList pytania;
    // Replaces the fixture's function only after the import, so just the questions of the history
    // are collected. The answer must be Tak, as the fixture's OK does not confirm a yes or no
    // question.
    TOknoKomunikatu::UstawOdpowiadajacego([&](const TOknoKomunikatu::TKomunikat& k) {
        pytania << k.tresc;
        return TOknoKomunikatu::TOdpowiedz::Tak;
    });
    TOknoHistoriiImportow historia(*fProjekt);
    ASSERT_EQ(historia.Tabela()->rowCount(), 1);
    EXPECT_EQ(historia.Tabela()->item(0, 2)->text(), QStringLiteral("5"));
    EXPECT_EQ(historia.Tabela()->item(0, 6)->text(), QStringLiteral("zaimportowany"));
    ASSERT_TRUE(historia.CofnijWybrany());
    ASSERT_EQ(pytania.size(), 1);
    // Only the start of the question is compared; what follows the file name is left open.
    EXPECT_TRUE(pytania[0].startsWith(QStringLiteral("Usunąć wydatki i przychody dodane przez import pliku "
                                                     "„mt940_tylda.sta”")))
        << pytania[0].toStdString();
    // An undone import stays in the history with a changed state instead of vanishing from it.
    EXPECT_EQ(historia.Tabela()->item(0, 6)->text(), QStringLiteral("cofnięty"));
    EXPECT_TRUE(Kolumna(QStringLiteral("SELECT Id FROM Wydatki")).isEmpty());
    // The balance is back at the 1000 it had before the import.
    EXPECT_EQ(Kolumna(QStringLiteral("SELECT printf('%.2f', Ile) FROM Oszczednosci")),
              QStringList{"1000.00"});
}

TEST_F(OknoImportu, AFileThatCannotBeReadIsRefusedWithItsLineAndNothingChanges) {
    const QString sciezka = fFolder.filePath(QStringLiteral("zly.sta"));
    QFile zly(sciezka);
    ASSERT_TRUE(zly.open(QIODevice::WriteOnly));
    // The third line has a letter inside its amount, "4x,00"; the message must name that line, the
    // field and the text.
    zly.write(":20:A\r\n:25:PL22109010140000071219812800\r\n:61:2612011201D4x,00NTRF\r\n-\r\n");
    zly.close();
    EXPECT_FALSE(TOknoImportu::Importuj(nullptr, *fProjekt, sciezka));
    // The whole list is compared, so exactly one message may appear.
    EXPECT_EQ(fKomunikaty,
              QStringList{QStringLiteral("Plik „zly.sta”, wiersz 3, pole „:61:”: nie można odczytać "
                                         "kwoty „4x,00”.")});
    EXPECT_TRUE(Kolumna(QStringLiteral("SELECT Id FROM Wydatki")).isEmpty());
}

// The rules as a list the user orders, corrects and thins out; a rule that
// cannot be read keeps the file's rules as they were.
TEST_F(OknoImportu, TheRulesWindowReordersCorrectsAndRemovesRulesInOneSave) {
    TPolaczenieSQLite& polaczenie = fProjekt->Polaczenie();
    // The rules differ only in the counterparty, and the order they are added in is the order the
    // window lists them in.
    for (const char* kontrahent : {"KAWIARNIA ZIARNO", "BIEDRONKA", "ORLEN"}) {
        TRegulaImportu regula;
        regula.Kontrahent = QString::fromUtf8(kontrahent);
        regula.IdKategorii = 1;
        regula.IdOsoby = 1;
        RegulyImportu::Dodaj(polaczenie, regula);
    }
    TOknoRegulImportu okno(*fProjekt);
    QTableWidget& tabela = *okno.Tabela();
    ASSERT_EQ(tabela.rowCount(), 3);
    tabela.setCurrentCell(1, 0);
    // Moves the current row up by one, and the selection goes with it, so the same rule could be
    // moved again.
    okno.Przesun(-1);
    EXPECT_EQ(tabela.item(0, TOknoRegulImportu::Kontrahent)->text(), QStringLiteral("BIEDRONKA"));
    EXPECT_EQ(tabela.currentRow(), 0);
    // A rule turned to incomes has no category until one is chosen; it can still go.
    qobject_cast<QComboBox*>(tabela.cellWidget(2, TOknoRegulImportu::Rodzaj))->setCurrentIndex(1);
    // After the move the order is BIEDRONKA, KAWIARNIA ZIARNO, ORLEN, so row 2 is ORLEN, the rule
    // just turned to incomes.
    tabela.setCurrentCell(2, 0);
    okno.UsunWybrana();
    ASSERT_EQ(tabela.rowCount(), 2);
    auto* kategoria = qobject_cast<QComboBox*>(tabela.cellWidget(1, TOknoRegulImportu::Kategoria));
    kategoria->setCurrentIndex(kategoria->findText(QStringLiteral("Kawiarnie")));
    tabela.item(1, TOknoRegulImportu::KwotaDo)->setText(QStringLiteral("dwa złote"));
    EXPECT_FALSE(okno.Zapisz());
    // The message counts rules from 1, so table row 1 is "Reguła 2".
    EXPECT_EQ(okno.Blad(), QStringLiteral("Reguła 2: nie można odczytać kwoty „dwa złote”."));
    // Still three: the failed save wrote nothing, not even the removal made before it.
    EXPECT_EQ(Kolumna(QStringLiteral("SELECT COUNT(*) FROM ImportReguly")), QStringList{"3"});
    tabela.item(1, TOknoRegulImportu::KwotaDo)->setText(QStringLiteral("12,50"));
    ASSERT_TRUE(okno.Zapisz()) << okno.Blad().toStdString();
    // The places are numbered anew from 1, the limit "12,50" is stored as 1250 grosze, and a rule
    // without an upper amount holds NULL, shown here as "-".
    EXPECT_EQ(Kolumna(QStringLiteral("SELECT Kolejnosc || ' ' || Kontrahent || ' ' || IdKategorii || ' ' || "
                                     "IFNULL(KwotaDo, '-') FROM ImportReguly ORDER BY Kolejnosc")),
              (QStringList{"1 BIEDRONKA 1 -", "2 KAWIARNIA ZIARNO 2 1250"}));
}

// A transfer between two linked accounts shows as one, with no category,
// and the line under the preview names it, as the command line does.
TEST_F(OknoImportu, APreviewShowsATransferBetweenTheAccountsAndCountsIt) {
    // The project is closed while SQL adds the second account and opened again afterwards, the
    // same order as in SetUp().
    fProjekt.reset();
    TPolaczenieSQLite(fPlik).Wykonaj(
        QStringLiteral("INSERT INTO KategorieOszczednosci VALUES (2, 'Oszczędności', 0, 1, 0, 20);"
                       "INSERT INTO Oszczednosci VALUES (2, 2, 200, '2026-01-01 00:00', NULL, 1);"));
    fProjekt = std::make_unique<TProjektDB>(std::make_unique<TPlikiDB>(fPlik));
    // Both ends have to be linked for an operation to count as a transfer; the fixture linked only
    // the first.
    ASSERT_TRUE(
        TImportWyciagu(*fProjekt).PowiazKonto(QStringLiteral("PL78102055610000123456789012"), 2).Udany);
    const QString sciezka = fFolder.filePath(QStringLiteral("przelew.sta"));
    QFile plik(sciezka);
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    // The first operation names the second account's number in its ~38 part, the other is a plain
    // card payment. The balances agree: 1000 - 300 - 20 = 680.
    plik.write(":20:A1\r\n:25:/PL22109010140000071219812800\r\n:28C:00001/001\r\n:60F:C261130PLN1000,00\r\n"
               ":61:2612031203D300,00NTRFNONREF\r\n"
               ":86:020~00PRZELEW~20Na oszczędności~32JAN KOWALSKI~38PL78102055610000123456789012\r\n"
               ":61:2612041204D20,00NTRFNONREF\r\n:86:073~00PŁATNOŚĆ KARTĄ~20Kawa~32KAWIARNIA ZIARNO\r\n"
               ":62F:C261204PLN680,00\r\n-\r\n");
    plik.close();
    auto okno = Okno(sciezka);
    const TModelImportu& model = *okno->Model();
    EXPECT_EQ(model.data(model.index(0, TModelImportu::Kategoria)).toString(),
              QStringLiteral("przelew na „Oszczędności”"));
    EXPECT_FALSE(model.flags(model.index(0, TModelImportu::Kategoria)) & Qt::ItemIsEditable);
    // Non-breaking spaces are turned into plain ones so the expected text stays readable. With no
    // row left out, the summary has no part about skipped ones.
    EXPECT_EQ(
        okno->Podsumowanie().replace(QChar(0x00A0), u' '),
        QStringLiteral("Do zaimportowania: 1 wydatek (20,00 zł), 0 przychodów (0,00 zł), 1 przelew między "
                       "rachunkami (300,00 zł)"));
    ASSERT_TRUE(okno->Zapisz());
    // A saved transfer is recorded in its own table of transfers, with its amount unsigned.
    EXPECT_EQ(Kolumna(QStringLiteral("SELECT printf('%.2f', Ile) FROM HistoriaPrzelewow")),
              QStringList{"300.00"});
}

} // namespace
