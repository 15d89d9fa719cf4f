#include "EksportyModulu.h"

#include "EBlad.h"
#include "ESQLiteBlad.h"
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
#include <new>

// Shown in place of the version block's description on this platform.
extern "C" __attribute__((used)) const char OpisModuluQZOgraniczenia[] =
    "QZ.Ograniczenia 1.0.0.31: Moduł do zarządzania ograniczeniami wydatków";

namespace {

// Saves the limits; a null text when they landed, otherwise why they did
// not. The data layer's own box is held back so that the user reads the
// cause once, together with what becomes of the edits.
QString ZapiszOgraniczenia(TProjektDB& projekt) {
    QString przyczyna;
    const TPrezenterKomunikatow::TFunkcja poprzedni = TPrezenterKomunikatow::Ustaw(
        [&przyczyna](const QString&, const QString& tekst, TPrezenterKomunikatow::TIkona) {
            przyczyna += (przyczyna.isEmpty() ? QString() : QStringLiteral("\r")) + tekst;
        });
    struct TPrzywroc {
        const TPrezenterKomunikatow::TFunkcja& poprzedni;
        ~TPrzywroc() { TPrezenterKomunikatow::Ustaw(poprzedni); }
    } przywroc{poprzedni};
    try {
        projekt.ZapiszZawartoscKolekcjiDoBazy(TTabele::Ograniczenia);
        if (projekt.OstatniZapisUdany())
            return {};
    } catch (const EBlad& blad) {
        przyczyna = blad.Komunikat();
    } catch (const std::bad_alloc&) {
        przyczyna = ESQLiteBlad::OpisBrakuPamieci();
    }
    return przyczyna.isEmpty() ? QStringLiteral("nieznana") : przyczyna;
}

} // namespace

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
            QStringLiteral(
                "Nie można uruchomić modułu - nie udało się nawiązać połączenia z bazą danych !!!\r"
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
            TOknoKomunikatu::Pokaz(
                QApplication::activeModalWidget() ? QApplication::activeModalWidget() : oknoHosta, tytul,
                tekst,
                ikona == TPrezenterKomunikatow::TIkona::Blad         ? TOknoKomunikatu::TIkona::Blad
                : ikona == TPrezenterKomunikatow::TIkona::Informacja ? TOknoKomunikatu::TIkona::Informacja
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
    // A save that fails (the file locked by another program, a full disk)
    // must not take the user's edits with it: the window comes back with
    // them, to try again or to close knowingly without saving.
    while (okno->exec() == QDialog::Accepted && kolekcje && kolekcje->ZmienionoINiezapisanoOgraniczenia()) {
        const QString przyczyna = ZapiszOgraniczenia(*stan.ProjektDB);
        if (przyczyna.isNull())
            break;
        TOknoKomunikatu::Pokaz(
            okno.get(), QStringLiteral("BŁĄD !!!"),
            QStringLiteral("Ograniczenia NIE zostały zapisane !!!\rPRZYCZYNA BŁĘDU:\r") + przyczyna +
                QStringLiteral("\r\rWprowadzone zmiany nie zostały utracone: okno zostanie otwarte ponownie. "
                               "Usuń przyczynę błędu i kliknij \"Zapisz i zamknij\" jeszcze raz albo zamknij "
                               "okno bez zapisywania zmian."),
            TOknoKomunikatu::TIkona::Blad, TOknoKomunikatu::TPrzyciski::OK);
        okno->WznowPoNieudanymZapisie();
    }
    if (kolekcje) {
        kolekcje->Ograniczenia().clear();
        kolekcje->SetZmienionoINiezapisanoOgraniczenia(false);
    }
}
