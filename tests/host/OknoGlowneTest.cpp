#include "Kontrolka.h"
#include "TEdytorKwoty.h"
#include "TKolekcjeDanych.h"
#include "TModelPrzegladu.h"
#include "TOknoGlowne.h"
#include "TOknoKomunikatu.h"
#include "TPanelPrzegladu.h"
#include "TPlikiDB.h"
#include "TProjektDB.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

class OknoGlowne : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fFolder.isValid());
        fPlik = fFolder.filePath(QStringLiteral("Domowy.dat"));
        {
            TProjektDB projekt(std::make_unique<TPlikiDB>(fPlik));
            projekt.UtworzDomyslneKategorie(TTabele::Pusta);
        }
        TOknoKomunikatu::UstawOdpowiadajacego([this](const TOknoKomunikatu::TKomunikat& k) {
            fKomunikaty.push_back(k);
            return TOknoKomunikatu::TOdpowiedz::Tak;
        });
    }
    void TearDown() override { TOknoKomunikatu::UstawOdpowiadajacego({}); }

    // Runs `dzialanie` on the module's window once it is up.
    static void PoOtwarciu(QObject* wlasciciel, std::function<void(QWidget&)> dzialanie) {
        auto* zegar = new QTimer(wlasciciel);
        zegar->setInterval(10);
        QObject::connect(zegar, &QTimer::timeout, zegar, [zegar, dzialanie] {
            QWidget* okno = QApplication::activeModalWidget();
            if (!okno)
                return;
            zegar->stop();
            zegar->deleteLater();
            dzialanie(*okno);
        });
        zegar->start();
    }

    QTemporaryDir fFolder;
    QString fPlik;
    std::vector<TOknoKomunikatu::TKomunikat> fKomunikaty;
};

} // namespace

TEST_F(OknoGlowne, TheLimitsWindowOpensThroughTheModuleAndTheOverviewFollowsItsSave) {
    TOknoGlowne okno;
    ASSERT_TRUE(okno.Otworz(fPlik));
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Pennaro — Domowy.dat"));
    okno.show();
    EXPECT_TRUE(okno.Panel()->Model()->Przeglad().ZOgraniczeniem().isEmpty());

    QString kategoria;
    PoOtwarciu(&okno, [&](QWidget& modul) {
        EXPECT_EQ(modul.windowTitle(), QStringLiteral("Ogranicz wydatki"));
        EXPECT_EQ(modul.parentWidget(), &okno);
        auto* lista = Kontrolka<QListWidget>(modul, "lstbox_KatWydatkow");
        lista->setCurrentRow(0);
        kategoria = lista->item(0)->text();
        Kontrolka<TEdytorKwoty>(modul, "spine_MaxMiesiac")->setValue(321);
        Kontrolka<QPushButton>(modul, "btn_OK")->click();
    });
    // Through the menu, as the user opens it.
    QAction* akcja = okno.findChild<QAction*>(QStringLiteral("act_OgraniczWydatki"));
    ASSERT_NE(akcja, nullptr);
    akcja->trigger();

    const QVector<TPozycjaPrzegladu>& zLimitem = okno.Panel()->Model()->Przeglad().ZOgraniczeniem();
    ASSERT_EQ(zLimitem.size(), 1);
    EXPECT_EQ(zLimitem[0].Opis, kategoria);
    EXPECT_EQ(zLimitem[0].LimitMiesieczny, 321);
    // Read back from the file, as the host contract asks.
    EXPECT_EQ(okno.Projekt()->Kolekcje()->Ograniczenia().size(), 1u);
    EXPECT_FALSE(okno.Projekt()->Kolekcje()->ZmienionoINiezapisanoOgraniczenia());
    EXPECT_TRUE(fKomunikaty.empty());
}

TEST_F(OknoGlowne, AFileThatCannotBeOpenedLeavesTheLedgerShownBefore) {
    TOknoGlowne okno;
    ASSERT_TRUE(okno.Otworz(fPlik));
    EXPECT_FALSE(okno.Otworz(fFolder.path())); // a folder, not a ledger
    ASSERT_EQ(fKomunikaty.size(), 1u);
    EXPECT_EQ(fKomunikaty[0].tytul, QStringLiteral("BŁĄD !!!"));
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Pennaro — Domowy.dat"));
    ASSERT_NE(okno.Projekt(), nullptr);
}
