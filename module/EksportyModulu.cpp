#include "EksportyModulu.h"

#include "FunkcjeWspolne.h"
#include "TKolekcjeDanych.h"
#include "TOgraniczeniaFormGlowny.h"
#include "TOknoKomunikatu.h"
#include "TPrezenterKomunikatow.h"
#include "TProjektDB.h"
#include "TStanModulu.h"

#include <QApplication>
#include <QDialog>

#include <memory>

// Shown in place of the version block's description on this platform.
extern "C" __attribute__((used)) const char OpisModuluQZOgraniczenia[] =
    "QZ.Ograniczenia 1.0.0.31: Moduł do zarządzania ograniczeniami wydatków";

void QZ_WYWOLANIE SetApplicationVariables(QWidget* oknoAplikacji, TProjektDB* projektDB) {
    TStanModulu& stan = TStanModulu::Instancja();
    stan.OknoAplikacji = oknoAplikacji;
    stan.ProjektDB = projektDB;
}

void QZ_WYWOLANIE ShowFormQZ() {
    TStanModulu& stan = TStanModulu::Instancja();
    if (!stan.ProjektDB) {
        TOknoKomunikatu::Pokaz(
            stan.OknoAplikacji, QStringLiteral("BŁĄD !!!"),
            QStringLiteral("Nie można uruchomić modułu - nie udało się nawiązać połączenia z bazą danych !!!\r"
                           "Upewnij się że program znajduje się w lokalizacji, w której zapis jest możliwy lub że "
                           "masz wystarczająco dużo miejsca na dysku do utworzenia bazy."),
            TOknoKomunikatu::TIkona::Blad, TOknoKomunikatu::TPrzyciski::OK);
        return;
    }
    UstawFormatowanie();
    // Errors of the data layer appear as the window's own message boxes while it runs.
    QWidget* oknoHosta = stan.OknoAplikacji;
    const TPrezenterKomunikatow::TFunkcja poprzedni = TPrezenterKomunikatow::Ustaw(
        [oknoHosta](const QString& tytul, const QString& tekst, TPrezenterKomunikatow::TIkona ikona) {
            TOknoKomunikatu::Pokaz(QApplication::activeModalWidget() ? QApplication::activeModalWidget() : oknoHosta,
                                   tytul, tekst,
                                   ikona == TPrezenterKomunikatow::TIkona::Blad ? TOknoKomunikatu::TIkona::Blad
                                   : ikona == TPrezenterKomunikatow::TIkona::Informacja
                                       ? TOknoKomunikatu::TIkona::Informacja
                                       : TOknoKomunikatu::TIkona::Ostrzezenie,
                                   TOknoKomunikatu::TPrzyciski::OK);
        });

    // Parented to the host's window, the window is modal over it and centred on it.
    auto okno = std::make_unique<TOgraniczeniaFormGlowny>(stan.OknoAplikacji);
    okno->setWindowModality(Qt::ApplicationModal);
    // Whatever happens below, the module forgets the database and the window goes.
    struct Sprzatanie {
        std::unique_ptr<TOgraniczeniaFormGlowny>& okno;
        TStanModulu& stan;
        const TPrezenterKomunikatow::TFunkcja& poprzedni;
        ~Sprzatanie() {
            TPrezenterKomunikatow::Ustaw(poprzedni);
            okno->MyDB = nullptr;
            stan.ProjektDB = nullptr;
            okno.reset();
        }
    } sprzatanie{okno, stan, poprzedni};

    okno->MyDB = stan.ProjektDB;
    TKolekcjeDanych* kolekcje = stan.ProjektDB->Kolekcje();
    if (okno->exec() == QDialog::Accepted && kolekcje && kolekcje->ZmienionoINiezapisanoOgraniczenia())
        stan.ProjektDB->ZapiszZawartoscKolekcjiDoBazy(TTabele::Ograniczenia);
    if (kolekcje) {
        kolekcje->Ograniczenia().clear();
        kolekcje->SetZmienionoINiezapisanoOgraniczenia(false);
    }
}
