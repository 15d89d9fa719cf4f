/*
 * Runs the main window: two tab pages over one ledger, two strips above them and the menus. Otworz
 * loads a ledger completely before it replaces the one on show, moves both panels over to it and
 * lets UstawTytul derive the title, strips and enabled commands from it. Menu commands that touch
 * the ledger run inside Polecenie, which turns exceptions into a message box, and those that may
 * change the figures refresh both panels afterwards. The window's place is read per screen at
 * construction, corrected at the first show and stored on closing.
 */
#include "TOknoGlowne.h"

#include "NowyPlik.h"

#include "EBlad.h"

#include "TEkranWczytywania.h"
#include "TFormularzWpisu.h"
#include "TKolekcjeDanych.h"
#include "TKopiaBazyDanych.h"
#include "TModulOgraniczen.h"
#include "TOgraniczeniaFormGlowny.h"
#include "TOknoHistoriiImportow.h"
#include "TOknoImportu.h"
#include "TOknoKategorii.h"
#include "TOknoKomunikatu.h"
#include "TOknoProfiliCSV.h"
#include "TOknoRegulImportu.h"
#include "TOtwarcieKsiegi.h"
#include "TPanelPrzegladu.h"
#include "TPanelRejestru.h"
#include "TPasekPierwszegoUruchomienia.h"
#include "TPlikiDB.h"
#include "TPrezenterOkien.h"
#include "TProjektDB.h"
#include "TSpojnoscBazyDanych.h"
#include "TStronaPomocy.h"

#include <QAction>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <new>
#include <sqlite3.h>

TOknoGlowne::TOknoGlowne()
    : fPrezenter(std::make_unique<TPrezenterOkien>(this)), fModul(std::make_unique<TModulOgraniczen>()) {
    setObjectName(QStringLiteral("OknoGlowne"));
    fStrony = new QTabWidget(this);
    fStrony->setObjectName(QStringLiteral("Strony"));
    fStrony->setDocumentMode(true);
    fPanel = new TPanelPrzegladu(fStrony);
    fRejestr = new TPanelRejestru(fStrony);
    // The overview comes first: it is what the window is opened for.
    fStrony->addTab(fPanel, QStringLiteral("Prze&gląd roku"));
    fStrony->addTab(fRejestr, QStringLiteral("&Rejestr wydatków i przychodów"));
    fTylkoDoOdczytu = new QLabel(this);
    fTylkoDoOdczytu->setObjectName(QStringLiteral("TylkoDoOdczytu"));
    fTylkoDoOdczytu->setWordWrap(true);
    fTylkoDoOdczytu->setMargin(6);
    fTylkoDoOdczytu->setStyleSheet(
        QStringLiteral("QLabel { background: #fff4ce; color: #3b2f00; border-bottom: 1px solid #d9b300; }"));
    fTylkoDoOdczytu->setVisible(false);
    fPierwszeUruchomienie = new TPasekPierwszegoUruchomienia(this);
    fPierwszeUruchomienie->setVisible(false);
    connect(fPierwszeUruchomienie, &TPasekPierwszegoUruchomienia::DomyslneKategorie, this,
            Polecenie([this] { ZapiszDaneStartowe(false); }));
    connect(fPierwszeUruchomienie, &TPasekPierwszegoUruchomienia::DanePrzykladowe, this,
            Polecenie([this] { ZapiszDaneStartowe(true); }));
    auto* srodek = new QWidget(this);
    auto* uklad = new QVBoxLayout(srodek);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(fTylkoDoOdczytu);
    uklad->addWidget(fPierwszeUruchomienie);
    // Only the tabs have a stretch factor, so the strips above take just the height they need and
    // the pages get the rest.
    uklad->addWidget(fStrony, 1);
    setCentralWidget(srodek);
    // A saved entry changes the year's figures.
    connect(fRejestr, &TPanelRejestru::Zmieniono, fPanel, &TPanelPrzegladu::Odswiez);
    // The menu has to exist before UstawTytul runs, because that method dereferences the four
    // actions stored here.
    ZbudujMenu();
    UlozNaEkranie();
    UstawTytul();
}

// Members, the ledger among them, are destroyed before the QWidget base class deletes its child
// widgets. The panels would therefore outlive the ledger with a pointer to it, unless they are
// detached here.
TOknoGlowne::~TOknoGlowne() {
    // The panels read the ledger until it goes.
    fPanel->UstawProjekt(nullptr);
    fRejestr->UstawProjekt(nullptr);
}

namespace {

QSettings UstawieniaOkien() {
    // The INI format keeps the settings in a file on Windows as well, not in the registry.
    // QSettings can be neither copied nor moved; returning it by value works because the object is
    // built directly in the caller.
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kelvarno"),
                     QStringLiteral("Pennaro"));
}

// Each screen (a laptop's own, the office monitor) keeps the place the
// user gave the window on it.
QString KluczEkranu(const QScreen& ekran) {
    // The free area is part of the key: a screen "eDP-1" with 1920 by 1040 pixels free gives
    // "OknoGlowne/eDP-1 1920x1040". A new resolution or a wider taskbar gives another key, so the
    // window is laid out afresh instead of restored to a place that may no longer fit.
    const QRect d = ekran.availableGeometry();
    return QStringLiteral("OknoGlowne/%1 %2x%3").arg(ekran.name()).arg(d.width()).arg(d.height());
}

} // namespace

void TOknoGlowne::UlozNaEkranie() {
    const QScreen* ekran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!ekran) {
        resize(1100, 720);
        return;
    }
    // With nothing stored for this screen the byte array is empty, restoreGeometry returns false
    // and the default layout below applies. After a successful restore fRozmiarUlozony keeps its
    // invalid default, which tells showEvent to leave the window alone.
    if (restoreGeometry(UstawieniaOkien().value(KluczEkranu(*ekran)).toByteArray()))
        return;
    // The designed size where it fits; on a small screen the whole of what
    // is left beside the panels, less the title bar.
    const QRect dostepny = ekran->availableGeometry();
    // This is the style's estimate of the title bar; the real frame is measured in showEvent.
    const int tytul = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    resize(std::min(1100, dostepny.width()), std::min(720, dostepny.height() - tytul));
    // Centres the window with its title bar. With 1920 by 1040 pixels free at the origin and a
    // title bar of 24, a window of 1100 by 720 lands at x = 410 and y = 148. The actual size is
    // read back, since a minimum size can make the window larger than asked; the lower limit of 0
    // then keeps its top edge on the screen.
    move(dostepny.x() + (dostepny.width() - width()) / 2,
         dostepny.y() + std::max(0, (dostepny.height() - height() - tytul) / 2));
    // Read back after the resize, so that showEvent compares against the size the window really
    // got.
    fRozmiarUlozony = size();
}

void TOknoGlowne::showEvent(QShowEvent* zdarzenie) {
    QMainWindow::showEvent(zdarzenie);
    // The frame is known only now: a window whose frame the free area cannot
    // hold is brought inside it, smaller where it must be.
    // A size the caller asked for (a picture of a given size) is kept.
    const QScreen* ekran = screen();
    // The size matches only when UlozNaEkranie chose it and nobody has changed it since. Restored
    // windows and windows resized by the user or the caller fail the comparison and stay as they
    // are, also when shown again.
    if (!ekran || isMaximized() || isFullScreen() || size() != fRozmiarUlozony)
        return;
    const QRect dostepny = ekran->availableGeometry();
    const QRect ramka = frameGeometry();
    if (dostepny.contains(ramka))
        return;
    // The difference is what the frame adds around the contents. On a free area of 1024 by 740,
    // contents of 1024 by 716 in a frame of 1026 by 746 give 2 by 30, so the contents shrink to
    // 1022 by 710 and the frame just fits.
    const QSize naRamke = ramka.size() - size();
    resize(size().boundedTo(dostepny.size() - naRamke));
    // The upper bound is the last position at which the frame still ends inside the free area; the
    // + 1 is there because QRect::right() is left + width - 1. A minimum size can keep the frame
    // larger than the area, and the inner std::max then stops the upper bound from falling below
    // the lower one, which std::clamp does not allow.
    move(std::clamp(x(), dostepny.left(),
                    std::max(dostepny.left(), dostepny.right() + 1 - frameGeometry().width())),
         std::clamp(y(), dostepny.top(),
                    std::max(dostepny.top(), dostepny.bottom() + 1 - frameGeometry().height())));
}

void TOknoGlowne::closeEvent(QCloseEvent* zdarzenie) {
    // Stored under the screen the window is on now, which need not be the one it was opened on.
    if (const QScreen* ekran = screen())
        UstawieniaOkien().setValue(KluczEkranu(*ekran), saveGeometry());
    QMainWindow::closeEvent(zdarzenie);
}

void TOknoGlowne::PokazPrzeglad() {
    fStrony->setCurrentWidget(fPanel);
}

void TOknoGlowne::PokazRejestr() {
    fStrony->setCurrentWidget(fRejestr);
    fRejestr->Formularz()->UstawFokus();
}

void TOknoGlowne::ZbudujMenu() {
    QMenu* plik = menuBar()->addMenu(QStringLiteral("&Plik"));
    plik->setObjectName(QStringLiteral("menu_Plik"));
    plik->addAction(QStringLiteral("&Nowy…"), QKeySequence::New, this, Polecenie(&TOknoGlowne::Nowy));
    plik->addAction(QStringLiteral("&Otwórz…"), QKeySequence::Open, this,
                    Polecenie(&TOknoGlowne::OtworzZPliku));
    // This action and the three others kept in members are the ones UstawTytul switches on and off
    // as the ledger changes.
    fImport = plik->addAction(QStringLiteral("&Importuj wyciąg…"), QKeySequence(QStringLiteral("Ctrl+I")),
                              this, Polecenie(&TOknoGlowne::ImportujWyciag));
    plik->addAction(QStringLiteral("&Historia importów…"), this, Polecenie(&TOknoGlowne::HistoriaImportow));
    fRegulyImportu = plik->addAction(QStringLiteral("&Reguły importu…"), this,
                                     Polecenie(&TOknoGlowne::PokazRegulyImportu));
    fProfileCSV = plik->addAction(QStringLiteral("&Układy plików CSV…"), this,
                                  Polecenie(&TOknoGlowne::PokazProfileCSV));
    fKategorie = plik->addAction(QStringLiteral("Kat&egorie…"), this, Polecenie(&TOknoGlowne::Kategorie));
    plik->addAction(QStringLiteral("&Kopia zapasowa…"), this, Polecenie(&TOknoGlowne::UtworzKopie));
    plik->addAction(QStringLiteral("&Sprawdź plik"), this, Polecenie(&TOknoGlowne::SprawdzPlik));
    plik->addSeparator();
    // Leaves through close(), so closeEvent still stores the window's place.
    plik->addAction(QStringLiteral("&Zakończ"), QKeySequence::Quit, this, [this] { close(); });

    QMenu* moduly = menuBar()->addMenu(QStringLiteral("Mod&uły"));
    moduly->setObjectName(QStringLiteral("menu_Moduly"));
    // A lambda is used because OtworzOgraniczenia returns bool, while the member pointer overload
    // of Polecenie accepts only void methods.
    QAction* ograniczenia = moduly->addAction(QStringLiteral("&Ogranicz wydatki…"), this,
                                              Polecenie([this] { OtworzOgraniczenia(); }));
    ograniczenia->setObjectName(QStringLiteral("act_OgraniczWydatki"));
    ograniczenia->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));

    QMenu* pomoc = menuBar()->addMenu(QStringLiteral("Po&moc"));
    pomoc->setObjectName(QStringLiteral("menu_Pomoc"));
    pomoc->addAction(QStringLiteral("&Pomoc programu"), QKeySequence::HelpContents, this,
                     Polecenie([this] { Pomoc(StronaPomocy); }));
    pomoc->addAction(QStringLiteral("Pomoc okna „Ogranicz &wydatki”"), this,
                     Polecenie([this] { Pomoc(TStronaPomocy::NazwaPliku()); }));
    pomoc->addAction(QStringLiteral("&O programie…"), this, Polecenie(&TOknoGlowne::OProgramie));
}

std::function<void()> TOknoGlowne::Polecenie(std::function<void()> polecenie) {
    // An error that left a menu command would end the program in the event
    // loop, and with it whatever the user had typed.
    return [this, polecenie = std::move(polecenie)] {
        // Handlers are tried in order, and std::bad_alloc derives from std::exception, so the
        // general handler has to stay last. Otherwise running out of memory would show what()
        // instead of the prepared message.
        try {
            polecenie();
        } catch (const std::bad_alloc&) {
            Blad(TOtwarcieKsiegi::KomunikatBrakuPamieci());
        } catch (const EBlad& e) {
            Blad(e.Komunikat());
        } catch (const std::exception& e) {
            Blad(QString::fromUtf8(e.what()));
        }
    };
}

// Lets ZbudujMenu pass a private method directly, as in Polecenie(&TOknoGlowne::Nowy), with the
// same error handling as the other overload.
std::function<void()> TOknoGlowne::Polecenie(void (TOknoGlowne::*metoda)()) {
    return Polecenie([this, metoda] { (this->*metoda)(); });
}

// Works everything out anew from fProjekt and may be called at any time after ZbudujMenu, also
// without a ledger. It has to run again whenever the ledger is replaced or its categories change.
void TOknoGlowne::UstawTytul() {
    const bool tylkoOdczyt = fProjekt && fProjekt->ReadOnlyMode();
    setWindowTitle(fProjekt ? QStringLiteral("Pennaro — %1%2")
                                  .arg(QFileInfo(fProjekt->PlikiDB()->DataFile()).fileName(),
                                       tylkoOdczyt ? QStringLiteral(" (tylko do odczytu)") : QString())
                            : QStringLiteral("Pennaro"));
    // tylkoOdczyt is true only when a ledger is open, so dereferencing fProjekt in this branch is
    // covered.
    fTylkoDoOdczytu->setText(tylkoOdczyt ? TOtwarcieKsiegi::OpisTylkoDoOdczytu(*fProjekt) : QString());
    fTylkoDoOdczytu->setVisible(tylkoOdczyt);
    fImport->setEnabled(!tylkoOdczyt);
    fKategorie->setEnabled(fProjekt && !tylkoOdczyt);
    fRegulyImportu->setEnabled(fProjekt && !tylkoOdczyt);
    fProfileCSV->setEnabled(fProjekt && !tylkoOdczyt);
    const TKolekcjeDanych* k = fProjekt ? fProjekt->Kolekcje() : nullptr;
    // The first-run strip needs a writable ledger whose three category lists are all empty; a
    // single category of any kind hides it.
    fPierwszeUruchomienie->setVisible(k && !tylkoOdczyt && k->KategorieWydatki().empty() &&
                                      k->KategoriePrzychody().empty() && k->KategorieOszczednosci().empty());
}

void TOknoGlowne::ZapiszDaneStartowe(bool przykladowe) {
    if (!fProjekt)
        return;
    // The path is copied out first, because Otworz replaces the project it comes from.
    const QString plik = fProjekt->PlikiDB()->DataFile();
    const TProjektDB::TDaneStartowe wynik =
        przykladowe ? fProjekt->WpiszDaneTestoweDoPustej() : fProjekt->UtworzDomyslneKategorieWPustej();
    // The categories came from elsewhere in the meantime, so nothing was added and the message
    // only explains the reload that follows. With the result Blad there is no reload and the
    // ledger in memory stays.
    if (wynik == TProjektDB::TDaneStartowe::SaKategorie)
        TOknoKomunikatu::Pokaz(this, QStringLiteral("Kategorie"),
                               QStringLiteral("Inny program zapisał już w tym pliku kategorie; niczego nie "
                                              "dopisano. Plik zostanie wczytany ponownie."),
                               TOknoKomunikatu::TIkona::Informacja, TOknoKomunikatu::TPrzyciski::OK);
    // Whatever landed (or another program wrote) is shown as the file has it.
    if (wynik != TProjektDB::TDaneStartowe::Blad)
        Otworz(plik);
}

void TOknoGlowne::Blad(const QString& tresc) {
    TOknoKomunikatu::Pokaz(this, QStringLiteral("BŁĄD !!!"), tresc, TOknoKomunikatu::TIkona::Blad,
                           TOknoKomunikatu::TPrzyciski::OK);
}

bool TOknoGlowne::Otworz(const QString& plik) {
    QString blad;
    std::unique_ptr<TProjektDB> projekt;
    {
        // The block ends the splash screen and its wait cursor before an error box can open.
        // During loading the old ledger is still open beside the new one, also when both are the
        // same file, as after ZapiszDaneStartowe.
        const TEkranWczytywania ekran(plik);
        // A ledger on a DVD or a full disk can still be looked at.
        projekt = TOtwarcieKsiegi::Otworz(plik, blad, TProjektDB::TTrybOtwarcia::PodgladGdyZapisNiemozliwy);
    }
    // Nothing has been changed up to here, so after a failure the former ledger and both panels go
    // on as before.
    if (!projekt) {
        Blad(blad);
        return false;
    }
    // The panels hold plain pointers, and the assignment to fProjekt destroys the old ledger. They
    // are detached before it and attached to the new one after it; changing this order would leave
    // them pointing at a destroyed object.
    fPanel->UstawProjekt(nullptr);
    fRejestr->UstawProjekt(nullptr);
    fProjekt = std::move(projekt);
    fPanel->UstawProjekt(fProjekt.get());
    fRejestr->UstawProjekt(fProjekt.get());
    UstawTytul();
    return true;
}

bool TOknoGlowne::OtworzOgraniczenia() {
    if (!fProjekt)
        return false;
    QString blad;
    if (!fModul->Zaladuj(blad)) {
        Blad(blad);
        return false;
    }
    // An error from the window is shown here but does not alter the result: the return value tells
    // only whether a ledger was open and the module loaded. Both panels are refreshed on either
    // path.
    try {
        fModul->Pokaz(this, *fProjekt);
    } catch (const std::exception& e) {
        Blad(QString::fromUtf8(e.what()));
    }
    fPanel->Odswiez();
    fRejestr->Odswiez();
    return true;
}

void TOknoGlowne::Nowy() {
    const QString plik = ZRozszerzeniemDanych(QFileDialog::getSaveFileName(
        this, QStringLiteral("Nowy plik z danymi"),
        PropozycjaNowegoPliku(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)),
        QStringLiteral("Pliki danych (*.dat)")));
    if (plik.isEmpty())
        return;
    // Checked on the final name, after the extension was added. The dialog asks about overwriting
    // only for the name as typed: "dom" may be free while "dom.dat" is already a ledger.
    if (QFileInfo::exists(plik)) {
        Blad(QStringLiteral("Plik już istnieje; aby go użyć, wybierz „Otwórz…” !!!\rPlik ten to: ") + plik);
        return;
    }
    Otworz(plik);
}

void TOknoGlowne::OtworzZPliku() {
    const QString plik = QFileDialog::getOpenFileName(
        this, QStringLiteral("Otwórz plik z danymi"),
        fProjekt ? QFileInfo(fProjekt->PlikiDB()->DataFile()).absolutePath() : QString(),
        QStringLiteral("Pliki danych (*.dat);;Wszystkie pliki (*)"));
    if (!plik.isEmpty())
        Otworz(plik);
}

void TOknoGlowne::ImportujWyciag() {
    // The menu action is disabled only for a read-only ledger, so this check also covers the case
    // where none is open.
    if (!fProjekt || fProjekt->ReadOnlyMode())
        return;
    const QString plik = QFileDialog::getOpenFileName(
        this, QStringLiteral("Importuj wyciąg bankowy"), QString(),
        QStringLiteral("Wyciągi bankowe (*.sta *.mt940 *.940 *.txt *.xml *.csv);;Wszystkie pliki (*)"));
    if (plik.isEmpty())
        return;
    // Even a cancelled preview may have added the account's savings entry
    // or the category "Inne": the views follow the ledger either way.
    TOknoImportu::Importuj(this, *fProjekt, plik);
    fPanel->Odswiez();
    fRejestr->Odswiez();
}

void TOknoGlowne::HistoriaImportow() {
    if (!fProjekt)
        return;
    // Allowed for a read-only ledger too, unlike import and the category window; the panels are
    // refreshed only if the window reports a change.
    TOknoHistoriiImportow okno(*fProjekt, this);
    okno.exec();
    if (okno.Zmieniono()) {
        fPanel->Odswiez();
        fRejestr->Odswiez();
    }
}

void TOknoGlowne::PokazRegulyImportu() {
    if (!fProjekt || fProjekt->ReadOnlyMode())
        return;
    TOknoRegulImportu okno(*fProjekt, this);
    okno.exec();
}

void TOknoGlowne::PokazProfileCSV() {
    if (!fProjekt || fProjekt->ReadOnlyMode())
        return;
    TOknoProfiliCSV okno(*fProjekt, this);
    okno.exec();
}

void TOknoGlowne::Kategorie() {
    if (!fProjekt || fProjekt->ReadOnlyMode())
        return;
    // The dialog keeps a reference to the ledger. exec() is modal, so no menu command can replace
    // the ledger before the dialog is gone.
    TOknoKategorii okno(*fProjekt, this);
    okno.exec();
    if (okno.Zmieniono()) {
        // Adding the first category must also hide the first-run strip, which UstawTytul decides.
        UstawTytul();
        fPanel->Odswiez();
        fRejestr->Odswiez();
    }
}

void TOknoGlowne::UtworzKopie() {
    if (!fProjekt)
        return;
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Folder kopii zapasowej"));
    if (folder.isEmpty())
        return;
    const QString wynik = fProjekt->UtworzKopieBazyDanych(folder);
    // The result is a text, and success is recognised by how it begins. This literal must match
    // the wording UtworzKopieBazyDanych produces; if only one of them is changed, a successful
    // copy appears in an error box.
    const bool udana = wynik.startsWith(QStringLiteral("Plik bazy danych został skopiowany !!!"));
    TOknoKomunikatu::Pokaz(this, udana ? QStringLiteral("Kopia zapasowa") : QStringLiteral("BŁĄD !!!"), wynik,
                           udana ? TOknoKomunikatu::TIkona::Informacja : TOknoKomunikatu::TIkona::Blad,
                           TOknoKomunikatu::TPrzyciski::OK);
}

void TOknoGlowne::SprawdzPlik() {
    if (!fProjekt)
        return;
    QStringList problemy;
    const QString plik = fProjekt->PlikiDB()->DataFile();
    // The check is given the file's path, not the collections in memory. Apart from sound and
    // damaged, every other result is taken to mean that the check itself could not be carried out.
    switch (TSpojnoscBazyDanych::Sprawdz(plik, problemy)) {
    case TSpojnoscBazyDanych::TWynik::Spojna:
        TOknoKomunikatu::Pokaz(this, QStringLiteral("Sprawdź plik"),
                               QStringLiteral("Plik bazy danych jest spójny."),
                               TOknoKomunikatu::TIkona::Informacja, TOknoKomunikatu::TPrzyciski::OK);
        return;
    case TSpojnoscBazyDanych::TWynik::Uszkodzona:
        Blad(QStringLiteral("Plik bazy danych jest uszkodzony !!!\r") + problemy.join(QLatin1Char('\r')));
        return;
    default:
        Blad(QStringLiteral("Nie udało się sprawdzić pliku bazy danych !!!\rPlik ten to: ") + plik +
             QLatin1Char('\r') + problemy.join(QLatin1Char('\r')));
    }
}

// Returns a reference to one static function shared by the whole program, so assigning to it
// replaces the opener for every window until it is assigned again.
std::function<bool(const QUrl&)>& TOknoGlowne::OtwieraczPomocy() {
    static std::function<bool(const QUrl&)> otwieracz = [](const QUrl& adres) {
        return QDesktopServices::openUrl(adres);
    };
    return otwieracz;
}

// Serves both the program's page and that of the limits window. If opening fails, the message
// gives a local page as a file path and any other as its full address.
void TOknoGlowne::Pomoc(const QString& strona) {
    // The pages lie beside the window libraries, in bin/ of the build tree
    // and in <libdir>/pennaro/ when installed.
    const QUrl adres(TStronaPomocy::Adres(TStronaPomocy::FolderBiblioteki(), strona,
                                          TOgraniczeniaFormGlowny::AdresPomocy));
    if (OtwieraczPomocy()(adres))
        return;
    // Without a browser set up F1 would do nothing at all; the user can
    // still open the page by hand.
    TOknoKomunikatu::Pokaz(this, QStringLiteral("Pomoc"),
                           QStringLiteral("Nie udało się otworzyć strony pomocy: w systemie nie ustawiono "
                                          "przeglądarki internetowej.\rStrona pomocy: ") +
                               (adres.isLocalFile() ? adres.toLocalFile() : adres.toString()),
                           TOknoKomunikatu::TIkona::Informacja, TOknoKomunikatu::TPrzyciski::OK);
}

// The Qt and SQLite versions are asked of the libraries loaded at run time, while the program's
// own version is fixed when it is built.
void TOknoGlowne::OProgramie() {
    TOknoKomunikatu::Pokaz(this, QStringLiteral("O programie"),
                           QStringLiteral("Pennaro %1 — budżet domowy: limity wydatków, ich przegląd, "
                                          "rejestr wydatków i przychodów, import wyciągów bankowych.\r"
                                          "Qt %2, SQLite %3.\rLicencja: GNU LGPL 2.1 lub nowsza.")
                               .arg(QStringLiteral(PENNARO_WERSJA), QString::fromLatin1(qVersion()),
                                    QString::fromLatin1(sqlite3_libversion())),
                           TOknoKomunikatu::TIkona::Informacja, TOknoKomunikatu::TPrzyciski::OK);
}
