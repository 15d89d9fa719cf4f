/*
 * Drives the limits module the way its host does: the library is loaded at run time, its two
 * exports are resolved, one receives a window and a project, and the other shows a modal window.
 * That call blocks until the window closes, so the action to perform on the window is armed
 * beforehand on a timer. Message boxes are answered by a hook that also records them. Results are
 * read from the in-memory collections and, through a second project opened on the same file, from
 * the database. The project has to be handed over again before each showing.
 */
#include "EksportyModulu.h"
#include "Kontrolka.h"
#include "TEdytorKwoty.h"
#include "TKolekcjeDanych.h"
#include "TOgraniczeniaFormGlowny.h"
#include "TOknoKomunikatu.h"
#include "TPlikiDB.h"
#include "TPolaczenieSQLite.h"
#include "TProjektDB.h"

#include <QApplication>
#include <QLibrary>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

const QString BrakBazy = QStringLiteral("Nie można uruchomić modułu - nie udało się nawiązać połączenia z "
                                        "bazą danych !!!\rUpewnij się że program "
                                        "znajduje się w lokalizacji, w której zapis jest możliwy lub że masz "
                                        "wystarczająco dużo miejsca na dysku do "
                                        "utworzenia bazy.");

// The module as the host sees it: loaded by file name, two exports resolved.
class Modul : public ::testing::Test {
protected:
    void SetUp() override {
        fBiblioteka.setFileName(QStringLiteral(MODUL_QZ_OGRANICZENIA));
        ASSERT_TRUE(fBiblioteka.load()) << fBiblioteka.errorString();
        // The casts are not checked against the library, so the two function types have to match
        // the exported signatures. A missing export resolves to null and is caught below, before a
        // test can call it.
        fUstaw = reinterpret_cast<TSetApplicationVariables>(fBiblioteka.resolve("SetApplicationVariables"));
        fPokaz = reinterpret_cast<TShowFormQZ>(fBiblioteka.resolve("ShowFormQZ"));
        ASSERT_TRUE(fUstaw && fPokaz);
        ASSERT_TRUE(fFolder.isValid());
        fPlik = fFolder.filePath(QStringLiteral("DataFile.dat"));
        fProjekt = std::make_unique<TProjektDB>(std::make_unique<TPlikiDB>(fPlik));
        TKolekcjeDanych& k = *fProjekt->Kolekcje();
        // A single category, so row 0 of the window's list is known. It is added in memory only.
        k.KategorieWydatki().push_back(std::make_unique<TKategoriaWydatki>(
            1, QStringLiteral("Jedzenie"), false, TTypModyfikacji::BezZmian, 1));
        TOknoKomunikatu::UstawOdpowiadajacego([this](const TOknoKomunikatu::TKomunikat& komunikat) {
            fKomunikaty.push_back(komunikat);
            return fOdpowiedz;
        });
    }
    // The hook captures this fixture and the module may hold a raw pointer to its project, so both
    // are cleared before the members are destroyed. QLibrary does not unload the library on
    // destruction, so the module's state would carry over to the next test.
    void TearDown() override {
        TOknoKomunikatu::UstawOdpowiadajacego({});
        fUstaw(&fOknoHosta, nullptr);
    }

    // Runs `dzialanie` on the limits window once it is up.
    void PoOtwarciu(std::function<void(TOgraniczeniaFormGlowny&)> dzialanie) {
        // Owned by the host window, so a timer whose window never appeared dies with the fixture.
        auto* zegar = new QTimer(&fOknoHosta);
        zegar->setInterval(10);
        QObject::connect(zegar, &QTimer::timeout, zegar, [zegar, dzialanie] {
            // Null while no modal window is up or one of another kind is active; the next tick
            // tries again.
            auto* okno = qobject_cast<TOgraniczeniaFormGlowny*>(QApplication::activeModalWidget());
            if (!okno)
                return;
            // The timer is stopped before the action, which may itself run an event loop in which
            // it would fire again. deleteLater is needed because the timer is still emitting the
            // signal that runs this lambda.
            zegar->deleteLater();
            zegar->stop();
            dzialanie(*okno);
        });
        zegar->start();
    }

    static void UstawLimit(TOgraniczeniaFormGlowny& okno, double kwota) {
        Kontrolka<QListWidget>(okno, "lstbox_KatWydatkow")->setCurrentRow(0);
        Kontrolka<TEdytorKwoty>(okno, "spine_MaxMiesiac")->setValue(kwota);
    }

    // Deletes the limits from the file and from memory.
    void Wyczysc() {
        TPolaczenieSQLite inna(fPlik);
        inna.Wykonaj(QStringLiteral("DELETE FROM Ograniczenia;"));
        fProjekt->Kolekcje()->Ograniczenia().clear();
    }

    // A fresh project loads the table from the file, so this counts what was really written and
    // not what fProjekt holds in memory.
    int LimityWPliku() {
        TProjektDB inny(std::make_unique<TPlikiDB>(fPlik));
        return static_cast<int>(inny.Kolekcje()->Ograniczenia().size());
    }

    QLibrary fBiblioteka;
    TSetApplicationVariables fUstaw = nullptr;
    TShowFormQZ fPokaz = nullptr;
    // Declared before fProjekt and so destroyed after it: the project is gone when the directory
    // is removed.
    QTemporaryDir fFolder;
    QString fPlik;
    std::unique_ptr<TProjektDB> fProjekt;
    QWidget fOknoHosta;
    std::vector<TOknoKomunikatu::TKomunikat> fKomunikaty;
    TOknoKomunikatu::TOdpowiedz fOdpowiedz = TOknoKomunikatu::TOdpowiedz::Tak;
};

} // namespace

TEST_F(Modul, ExportsExactlyTheTwoEntryPoints) {
    QProcess nm;
    nm.start(QStringLiteral("nm"),
             {QStringLiteral("-D"), QStringLiteral("--defined-only"), fBiblioteka.fileName()});
    if (!nm.waitForFinished(20000) || nm.exitCode() != 0)
        GTEST_SKIP() << "nm is not available";
    QStringList nazwy;
    for (const QString& linia : QString::fromLocal8Bit(nm.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QStringList pola = linia.simplified().split(QLatin1Char(' '));
        // A line of nm holds address, type and name. Blank lines have fewer fields, and type A is
        // an absolute symbol, such as a version label, not an entry point.
        if (pola.size() == 3 && pola[1] != QLatin1String("A"))
            nazwy << pola[2];
    }
    nazwy.sort();
    EXPECT_EQ(nazwy, (QStringList{QStringLiteral("SetApplicationVariables"), QStringLiteral("ShowFormQZ")}));
}

TEST_F(Modul, RefusesWithoutADatabaseAndForgetsItAfterEveryShowing) {
    fUstaw(&fOknoHosta, nullptr);
    fPokaz();
    ASSERT_EQ(fKomunikaty.size(), 1u);
    EXPECT_EQ(fKomunikaty[0].tytul, QStringLiteral("BŁĄD !!!"));
    EXPECT_EQ(fKomunikaty[0].tresc, BrakBazy);
    EXPECT_EQ(fKomunikaty[0].ikona, TOknoKomunikatu::TIkona::Blad);
    EXPECT_EQ(fKomunikaty[0].przyciski, TOknoKomunikatu::TPrzyciski::OK);

    fUstaw(&fOknoHosta, fProjekt.get());
    bool pokazano = false;
    PoOtwarciu([&](TOgraniczeniaFormGlowny& okno) {
        pokazano = true;
        EXPECT_EQ(okno.MyDB, fProjekt.get());
        EXPECT_EQ(okno.parentWidget(), &fOknoHosta);
        Kontrolka<QPushButton>(okno, "btn_OK")->click();
    });
    fPokaz();
    EXPECT_TRUE(pokazano);
    EXPECT_EQ(fKomunikaty.size(), 1u);
    fPokaz(); // no SetApplicationVariables in between
    // The showing before this one used up the project, so the call is refused just as if none had
    // been given.
    ASSERT_EQ(fKomunikaty.size(), 2u);
    EXPECT_EQ(fKomunikaty[1].tresc, BrakBazy);
}

TEST_F(Modul, OkWithChangesSavesTheLimitsAndEmptiesTheList) {
    fUstaw(&fOknoHosta, fProjekt.get());
    PoOtwarciu([](TOgraniczeniaFormGlowny& okno) {
        UstawLimit(okno, 450);
        Kontrolka<QPushButton>(okno, "btn_OK")->click();
    });
    fPokaz();
    EXPECT_TRUE(fKomunikaty.empty());
    EXPECT_TRUE(fProjekt->Kolekcje()->Ograniczenia().empty());
    EXPECT_FALSE(fProjekt->Kolekcje()->ZmienionoINiezapisanoOgraniczenia());
    EXPECT_EQ(LimityWPliku(), 1);
    // The host reloads the table; the saved limit comes back.
    fProjekt->WczytajDaneZTabeliDoKolekcji(TTabele::Ograniczenia);
    ASSERT_EQ(fProjekt->Kolekcje()->Ograniczenia().size(), 1u);
    EXPECT_EQ(fProjekt->Kolekcje()->Ograniczenia().front()->MaxMiesiac(), 450);
}

TEST_F(Modul, OkWithoutChangesOrDiscardingSavesNothingButEmptiesTheList) {
    // The limit is marked as added but was never written. OK without an edit in the window does
    // not write it, and the list is emptied all the same.
    fProjekt->Kolekcje()->Ograniczenia().push_back(std::make_unique<TOgraniczenie>(
        1, 10, 0, static_cast<uint16_t>(YearOf(Now())), TTypModyfikacji::Dodano));
    fUstaw(&fOknoHosta, fProjekt.get());
    PoOtwarciu([](TOgraniczeniaFormGlowny& okno) { Kontrolka<QPushButton>(okno, "btn_OK")->click(); });
    fPokaz();
    EXPECT_EQ(LimityWPliku(), 0);
    EXPECT_TRUE(fProjekt->Kolekcje()->Ograniczenia().empty());

    fUstaw(&fOknoHosta, fProjekt.get());
    fOdpowiedz = TOknoKomunikatu::TOdpowiedz::Tak;
    PoOtwarciu([](TOgraniczeniaFormGlowny& okno) {
        UstawLimit(okno, 99);
        okno.close();
    });
    fPokaz();
    ASSERT_EQ(fKomunikaty.size(), 1u); // the discard question
    EXPECT_EQ(LimityWPliku(), 0);
    EXPECT_TRUE(fProjekt->Kolekcje()->Ograniczenia().empty());
    EXPECT_FALSE(fProjekt->Kolekcje()->ZmienionoINiezapisanoOgraniczenia());
}

TEST_F(Modul, ReopeningShowsTheSavedLimitAndAZeroedOneLeavesTheFile) {
    fUstaw(&fOknoHosta, fProjekt.get());
    PoOtwarciu([](TOgraniczeniaFormGlowny& okno) {
        UstawLimit(okno, 450);
        Kontrolka<TEdytorKwoty>(okno, "spine_MaxRok")->setValue(6000);
        Kontrolka<QPushButton>(okno, "btn_OK")->click();
    });
    fPokaz();
    // The first showing emptied the list, so without this reload the window would open with no
    // limit to show.
    fProjekt->WczytajDaneZTabeliDoKolekcji(TTabele::Ograniczenia);

    // Neither saved limit is -1, so an action that never ran fails the checks below.
    double miesiac = -1, rok = -1;
    fUstaw(&fOknoHosta, fProjekt.get());
    PoOtwarciu([&](TOgraniczeniaFormGlowny& okno) {
        Kontrolka<QListWidget>(okno, "lstbox_KatWydatkow")->setCurrentRow(0);
        miesiac = Kontrolka<TEdytorKwoty>(okno, "spine_MaxMiesiac")->value();
        rok = Kontrolka<TEdytorKwoty>(okno, "spine_MaxRok")->value();
        Kontrolka<QToolButton>(okno, "sbtn_UsunOgraniczenie")->click();
        Kontrolka<QPushButton>(okno, "btn_OK")->click();
    });
    fPokaz();
    EXPECT_EQ(miesiac, 450);
    EXPECT_EQ(rok, 6000);
    EXPECT_EQ(LimityWPliku(), 0);
    EXPECT_TRUE(fKomunikaty.empty());
}

// A save that fails (here a trigger stands in for a locked file or a full
// disk) must not take the edits with it: the user is told, the window comes
// back with them, and the next "Zapisz i zamknij" writes them.
TEST_F(Modul, ASaveThatFailsKeepsTheEditsAndTheWindowComesBackToRetryOrDiscard) {
    const auto zablokuj = [this] {
        // The trigger is stored in the database file, so it also blocks inserts made through the
        // project's own connection. Its text has to turn up in the error message checked below.
        TPolaczenieSQLite inna(fPlik);
        inna.Wykonaj(QStringLiteral("CREATE TRIGGER odmowa BEFORE INSERT ON Ograniczenia BEGIN "
                                    "SELECT RAISE(ABORT, 'odmowa zapisu'); END;"));
    };
    const auto odblokuj = [this] {
        TPolaczenieSQLite inna(fPlik);
        inna.Wykonaj(QStringLiteral("DROP TRIGGER odmowa;"));
    };
    struct TPrzypadek {
        const char* Nazwa;
        bool Ponow; // otherwise the user closes the window and drops the edits
        int Limity;
        size_t Komunikaty;
    };
    for (const TPrzypadek p :
         {TPrzypadek{"ponowny zapis", true, 1, 1}, TPrzypadek{"porzucenie", false, 0, 2}}) {
        SCOPED_TRACE(p.Nazwa);
        fKomunikaty.clear();
        zablokuj();
        fUstaw(&fOknoHosta, fProjekt.get());
        double poPowrocie = -1;
        PoOtwarciu([&](TOgraniczeniaFormGlowny& okno) {
            UstawLimit(okno, 450);
            // Armed before the click, because the click leads to the failed save and the window's
            // return, all before fPokaz ends. Nothing runs the event loop between these two
            // statements, so the inner timer cannot fire too early.
            PoOtwarciu([&](TOgraniczeniaFormGlowny& ponownie) {
                poPowrocie = Kontrolka<TEdytorKwoty>(ponownie, "spine_MaxMiesiac")->value();
                if (p.Ponow) {
                    odblokuj();
                    Kontrolka<QPushButton>(ponownie, "btn_OK")->click();
                } else {
                    ponownie.close();
                }
            });
            Kontrolka<QPushButton>(okno, "btn_OK")->click();
        });
        fPokaz();
        // A retry has already dropped the trigger. Dropping a missing trigger is an SQL error, and
        // so is creating one that still exists, so each pass has to end with exactly one drop.
        if (!p.Ponow)
            odblokuj();

        EXPECT_EQ(poPowrocie, 450);
        // A retry sees only the save error; closing the window adds the question about discarding,
        // which makes two messages.
        ASSERT_EQ(fKomunikaty.size(), p.Komunikaty);
        EXPECT_EQ(fKomunikaty[0].tytul, QStringLiteral("BŁĄD !!!"));
        EXPECT_TRUE(fKomunikaty[0].tresc.startsWith(QStringLiteral("Ograniczenia NIE zostały zapisane !!!")))
            << fKomunikaty[0].tresc;
        EXPECT_TRUE(fKomunikaty[0].tresc.contains(QStringLiteral("odmowa zapisu"))) << fKomunikaty[0].tresc;
        EXPECT_EQ(LimityWPliku(), p.Limity);
        EXPECT_TRUE(fProjekt->Kolekcje()->Ograniczenia().empty());
        EXPECT_FALSE(fProjekt->Kolekcje()->ZmienionoINiezapisanoOgraniczenia());
        // The limit saved by the first case would otherwise be counted in the second, which
        // expects none.
        Wyczysc();
    }
}
