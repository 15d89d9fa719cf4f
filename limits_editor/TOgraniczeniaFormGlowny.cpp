/*
 * Runs the dialog from construction through its first showing to closing. The constructor builds
 * the widgets and sets the defaults while MyDB is still null; filling the lists waits for the
 * first showEvent, which leaves the host time to set it. Obsluz stands between Qt and the code it
 * runs, turning exceptions into a message box. Closing goes through reject, which weighs
 * fKliknietoOK against the unsaved changes in the container.
 */
#include "TOgraniczeniaFormGlowny.h"

#include "EBlad.h"
#include "FunkcjeWspolne.h"
#include "TDelegatKategorii.h"
#include "TDelegatPodsumowania.h"
#include "TEdytorKwoty.h"
#include "TKolekcjeDanych.h"
#include "TModelSiatkiWydatkow.h"
#include "TObrazki.h"
#include "TOknoKomunikatu.h"
#include "TProjektDB.h"
#include "TStopkaSiatki.h"
#include "TStronaPomocy.h"
#include "TUmieszczenieOkna.h"
#include "TWierszeSiatki.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

const QString TOgraniczeniaFormGlowny::AdresPomocy =
    QStringLiteral("https://www.kelvarno.pl/pennaro-ograniczenia");

// The static is made on the first call and returned by reference, so assigning to it replaces the
// opener for every dialog in the process.
std::function<void(const QString&)>& TOgraniczeniaFormGlowny::OtwieraczAdresow() {
    static std::function<void(const QString&)> otwieracz = [](const QString& adres) {
        QDesktopServices::openUrl(QUrl(adres));
    };
    return otwieracz;
}

TOgraniczeniaFormGlowny::TOgraniczeniaFormGlowny(QWidget* rodzic)
    : QDialog(rodzic), fWierszeSiatki(std::make_unique<TWierszeSiatki>()) {
    setObjectName(QStringLiteral("OgraniczeniaFormGlowny"));
    ZbudujOkno();
    FormCreate();
}

TOgraniczeniaFormGlowny::~TOgraniczeniaFormGlowny() {
    // The destructor's body runs before QWidget deletes the child widgets, so the window can still
    // be used here.
    if (FormSize)
        FormSize->Zapisz();
}

void TOgraniczeniaFormGlowny::FormCreate() {
    // MyDB is cleared during construction, so the host can set it only afterwards.
    MyDB = nullptr;
    fKliknietoOK = false;
    fMaksymalnaWartoscWProgramie = 1e15;
    fMaksymalnaDlugoscKwoty = 15;
}

// Gives null until MyDB is set, so callers have to check the result.
TKolekcjeDanych* TOgraniczeniaFormGlowny::Kolekcje() const {
    return MyDB ? MyDB->Kolekcje() : nullptr;
}

TAnaliza* TOgraniczeniaFormGlowny::Analiza() const {
    return MyDB ? MyDB->Analiza() : nullptr;
}

// ---- Lifecycle ------------------------------------------------------------------

void TOgraniczeniaFormGlowny::showEvent(QShowEvent* zdarzenie) {
    QDialog::showEvent(zdarzenie);
    if (!fPokazano) {
        // Show events come again after hiding or minimising. The flag is set before FormShow, so a
        // failure or a nested show event does not start it a second time.
        fPokazano = true;
        Obsluz([this] { FormShow(); });
        btn_OK->setFocus();
    }
}

void TOgraniczeniaFormGlowny::FormShow() {
    PrzygotujOkno();
    // PrzygotujOkno has to come first, because it sets the check box read here. Fitting to the
    // screen comes last, after FormSize->Przywroc() has had its turn.
    WypelnijListeKategorii(cb_PokazujUkryteKategorie->isChecked());
    if (const QScreen* ekran = screen())
        DopasujDoEkranu(ekran->availableGeometry());
}

// A free area of 1024 x 600 with a title bar of 30 leaves 1024 x 570, so the minimum becomes 800 x
// 570 and the window is cut to fit. At 1366 x 728 the minimum stays 800 x 600.
void TOgraniczeniaFormGlowny::DopasujDoEkranu(const QRect& dostepny) {
    const int tytul = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const QSize miejsce(dostepny.width(), dostepny.height() - tytul);
    setMinimumSize(MinimalnyRozmiar.boundedTo(miejsce));
    // The designed size is left alone wherever the minimum fits: the user
    // can still make the window smaller down to it.
    if (MinimalnyRozmiar.width() > miejsce.width() || MinimalnyRozmiar.height() > miejsce.height())
        resize(size().boundedTo(miejsce));
}

void TOgraniczeniaFormGlowny::PrzygotujOkno() {
    cb_PokazujUkryteKategorie->setChecked(
        OdczytajBoolZRejestru(TKluczGlownyRejestru::BiezacyUzytkownik, KluczRejestruPennaro,
                              QStringLiteral("Planer.PokazujUkryteKategorieWydatkow"), false));
    lbl_Head->setText(windowTitle());
    PrzygotujEdytory();
    WypelnijListeLat();
    FormSize->Przywroc();
}

void TOgraniczeniaFormGlowny::reject() {
    // The order of the tests matters: MyDB and the container are checked before they are used.
    // Escape and the title bar's close button both lead here, and any answer but Tak keeps the
    // window open.
    if (!fKliknietoOK && MyDB && Kolekcje() && Kolekcje()->ZmienionoINiezapisanoOgraniczenia()) {
        const QString tresc = QStringLiteral(
            "Lista ograniczeń została zmieniona.\r"
            "Aby zapisać dokonane zmiany należy kliknąć w przycisk \"Zapisz i zamknij\", zamknięcie "
            "okna klikając w \"krzyżyk\" spowoduje utratę wprowadzonych zmian !!!\r"
            "\r"
            "Czy chcesz zamknąć to okno BEZ ZAPISANIA dokonanych zmian ???");
        if (TOknoKomunikatu::Pokaz(this, QStringLiteral("BŁĄD !!!"), tresc,
                                   TOknoKomunikatu::TIkona::Ostrzezenie,
                                   TOknoKomunikatu::TPrzyciski::TakNie) != TOknoKomunikatu::TOdpowiedz::Tak)
            return;
    }
    QDialog::reject();
}

void TOgraniczeniaFormGlowny::btn_OKClick() {
    // From here on reject() asks nothing, until WznowPoNieudanymZapisie clears the flag.
    fKliknietoOK = true;
}

// EBlad is caught first because the first matching handler wins and it has its own message text.
// An exception of neither type passes through to the caller.
void TOgraniczeniaFormGlowny::Obsluz(const std::function<void()>& obsluga) {
    QString komunikat;
    try {
        obsluga();
        return;
    } catch (const EBlad& blad) {
        komunikat = blad.Komunikat();
    } catch (const std::exception& blad) {
        komunikat = QString::fromLocal8Bit(blad.what());
    }
    TOknoKomunikatu::Pokaz(this, QGuiApplication::applicationDisplayName(), komunikat,
                           TOknoKomunikatu::TIkona::Blad, TOknoKomunikatu::TPrzyciski::OK);
}

void TOgraniczeniaFormGlowny::btn_PomocClick() {
    // Calling an empty std::function throws, so an opener set to nothing makes the button do
    // nothing.
    if (OtwieraczAdresow())
        OtwieraczAdresow()(TStronaPomocy::Adres(TStronaPomocy::FolderBiblioteki(), AdresPomocy));
}

bool TOgraniczeniaFormGlowny::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    // The viewport is watched, not the window, because its width also changes when a scroll bar
    // appears or the splitter moves. grid_Glowny is used without a null check, so it must exist
    // before the filter is installed.
    if (obiekt == grid_Glowny->viewport() && zdarzenie->type() == QEvent::Resize)
        DopasujKolumnySiatki();
    return QDialog::eventFilter(obiekt, zdarzenie);
}
