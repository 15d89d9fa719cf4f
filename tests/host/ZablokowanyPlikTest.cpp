// Another program holds the ledger with an exclusive lock, so that not even
// a read gets through: every menu command, button and key of the main window
// meets an error, and none may let it escape, which in a running program ends
// the program and loses what the user typed.

#include "TFormularzWpisu.h"
#include "TKolekcjeDanych.h"
#include "TOknoGlowne.h"
#include "TOknoKomunikatu.h"
#include "TPanelPrzegladu.h"
#include "TPanelRejestru.h"
#include "TPlikiDB.h"
#include "TPolaczenieSQLite.h"
#include "TPoleDaty.h"
#include "TProjektDB.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <exception>
#include <functional>

namespace {

class ZablokowanyPlik : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fFolder.isValid());
        fPlik = fFolder.filePath(QStringLiteral("Domowy.dat"));
        { TProjektDB pusty(std::make_unique<TPlikiDB>(fPlik)); }
        TPolaczenieSQLite(fPlik).Wykonaj(QStringLiteral(
            "INSERT INTO KategorieWydatkow VALUES (1, 'Jedzenie', 0, 10);"
            "INSERT INTO KategorieOszczednosci VALUES (1, 'Konto', 0, 1, 0, 10);"
            "INSERT INTO Osoby VALUES (1, 'Jan', 'Kowalski', NULL, NULL, NULL, 0, 10);"
            "INSERT INTO Oszczednosci VALUES (1, 1, 1000, '2026-01-01 00:00', NULL, 1);"
            "INSERT INTO Ograniczenia VALUES (1, 1, 750, 8600, 2026, '2026-01-01 00:00');"
            "INSERT INTO Wydatki VALUES (1, 1, 612.30, 1, '2026-12-03 10:00', 1, 'Biedronka', 0, NULL),"
            " (2, 1, 7198.42, 1, '2026-06-01 10:00', 1, NULL, 0, NULL);"));
        TOknoKomunikatu::UstawOdpowiadajacego([this](const TOknoKomunikatu::TKomunikat& k) {
            fKomunikaty << k.tytul;
            return TOknoKomunikatu::TOdpowiedz::Tak;
        });
    }
    void TearDown() override { TOknoKomunikatu::UstawOdpowiadajacego({}); }

    // Runs the action as the event loop would; what it throws is recorded.
    void Sprobuj(const QString& co, const std::function<void()>& dzialanie) {
        try {
            dzialanie();
            QApplication::processEvents();
        } catch (const std::exception& e) {
            fUcieczki << co + QStringLiteral(": ") + QString::fromUtf8(e.what());
        } catch (...) {
            fUcieczki << co;
        }
    }

    QString Wartosc(const QString& sql) {
        TPolaczenieSQLite polaczenie(fPlik);
        TZapytanieSQLite z = polaczenie.Zapytanie(sql);
        return z.Koniec() ? QString() : z.Tekst(0);
    }

    QTemporaryDir fFolder;
    QString fPlik;
    QStringList fKomunikaty;
    QStringList fUcieczki;
};

} // namespace

TEST_F(ZablokowanyPlik, NothingTheWindowOffersLetsAnErrorEscape) {
    TOknoGlowne okno;
    ASSERT_TRUE(okno.Otworz(fPlik));
    okno.resize(1100, 720);
    okno.show();
    okno.Projekt()->Polaczenie().UstawCzasOczekiwania(20);
    // File dialogs, the limits window and every other window a command opens
    // are closed as a user who changes nothing would close them.
    QTimer zamykacz;
    zamykacz.setInterval(5);
    QObject::connect(&zamykacz, &QTimer::timeout, [] {
        if (auto* okienko = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            okienko->reject();
    });
    zamykacz.start();

    TPolaczenieSQLite inny(fPlik);
    inny.Wykonaj(QStringLiteral("BEGIN EXCLUSIVE"));

    QStringList wyprobowane;
    for (QWidget* strona : {static_cast<QWidget*>(okno.Panel()), static_cast<QWidget*>(okno.Rejestr())}) {
        if (strona == okno.Rejestr())
            okno.PokazRejestr();
        else
            okno.PokazPrzeglad();
        for (QAbstractButton* b : strona->findChildren<QAbstractButton*>()) {
            // A switch of the overview may have rebuilt its table: the
            // suggestion needs its category chosen again.
            if (strona == okno.Panel())
                okno.Panel()->WybierzKategorie(1);
            if (b->isVisible() && b->isEnabled()) {
                wyprobowane << b->text();
                Sprobuj(b->text(), [b] { b->click(); });
            }
        }
    }

    // The menus last: the limits window empties the limits when it closes,
    // and the host cannot read them back while the file is locked.
    for (QAction* menu : okno.menuBar()->actions())
        for (QAction* a : menu->menu()->actions()) {
            if (a->isSeparator() || a->text() == QStringLiteral("&Zakończ") || !a->isEnabled())
                continue;
            wyprobowane << a->text();
            Sprobuj(a->text(), [a] { a->trigger(); });
        }
    okno.PokazRejestr();
    auto* tabela = okno.Rejestr()->findChild<QTableView*>(QStringLiteral("TabelaRejestru"));
    ASSERT_TRUE(tabela);
    for (const Qt::Key klawisz : {Qt::Key_Delete, Qt::Key_F2, Qt::Key_F9}) {
        tabela->selectRow(0);
        tabela->setFocus();
        Sprobuj(QKeySequence(klawisz).toString(), [&] { QTest::keyClick(tabela, klawisz); });
    }
    TFormularzWpisu& formularz = *okno.Rejestr()->Formularz();
    formularz.PoleDaty()->setText(QStringLiteral("13.12.2026"));
    formularz.PoleKategorii()->lineEdit()->setText(QStringLiteral("Jedzenie"));
    formularz.PoleKwoty()->setText(QStringLiteral("12,50"));
    Sprobuj(QStringLiteral("Enter w formularzu"),
            [&] { QTest::keyClick(formularz.PoleKwoty(), Qt::Key_Return); });
    Sprobuj(QStringLiteral("Ctrl+Z"), [&] { QTest::keyClick(tabela, Qt::Key_Z, Qt::ControlModifier); });

    inny.Wykonaj(QStringLiteral("ROLLBACK"));
    zamykacz.stop();

    EXPECT_TRUE(fUcieczki.isEmpty()) << fUcieczki.join(QLatin1Char('\n')).toStdString();
    // The sweep reached the writes it is about.
    for (const char* co : {"&Importuj wyciąg…", "&Ogranicz wydatki…", "&Zastosuj sugestię"})
        EXPECT_TRUE(wyprobowane.contains(QString::fromUtf8(co)))
            << co << ": " << wyprobowane.join(", ").toStdString();
    EXPECT_EQ(Wartosc(QStringLiteral("SELECT count(*) || ' ' || printf('%.2f', sum(Ile)) FROM Wydatki")),
              QStringLiteral("2 7810.72"));
    EXPECT_EQ(Wartosc(QStringLiteral("SELECT printf('%g', MaxMiesiac) FROM Ograniczenia")),
              QStringLiteral("750"));
    ASSERT_TRUE(okno.Projekt());
    EXPECT_EQ(okno.Projekt()->Kolekcje()->Wydatki().size(), 2u);
}
