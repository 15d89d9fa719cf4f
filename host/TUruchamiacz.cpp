/*
 * Carries out what the parsed options ask for and returns the program's exit code. Uruchom settles
 * the ledger's path, hands work without a window to PracujBezOkna, and otherwise fills the
 * demonstration ledger if asked, opens the main window and either saves pictures of it or enters
 * the event loop. The limits window is modal, so its picture is taken by a timer started before
 * that window opens.
 */
#include "TUruchamiacz.h"

#include "EBlad.h"
#include "GeneratorDanych.h"
#include "TKolekcjeDanych.h"
#include "TOknoGlowne.h"
#include "TOknoKomunikatu.h"
#include "TOtwarcieKsiegi.h"
#include "TPlikiDB.h"
#include "TProjektDB.h"
#include "WyjscieKonsoli.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

#include <new>

namespace {

// The format is fixed as PNG whatever the extension of sciezka. On success the absolute path is
// printed, so a relative argument can still be traced to its file.
bool ZapiszObraz(QWidget& okno, const QString& sciezka) {
    if (okno.grab().save(sciezka, "PNG")) {
        WypiszWynik(QFileInfo(sciezka).absoluteFilePath());
        return true;
    }
    Wypisz(QStringLiteral("Nie udało się zapisać obrazu okna do pliku %1").arg(sciezka));
    return false;
}

} // namespace

TUruchamiacz::TUruchamiacz(TOpcjeUruchomienia opcje) : fOpcje(std::move(opcje)) {}

TUruchamiacz::~TUruchamiacz() = default;

QString TUruchamiacz::KomunikatBrakuPamieci() {
    return TOtwarcieKsiegi::KomunikatBrakuPamieci();
}

QString TUruchamiacz::DomyslnyPlikDanych() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("DataFile.dat"));
}

void TUruchamiacz::Blad(const QString& tresc) const {
    TOknoKomunikatu::Pokaz(nullptr, QStringLiteral("BŁĄD !!!"), tresc, TOknoKomunikatu::TIkona::Blad,
                           TOknoKomunikatu::TPrzyciski::OK);
}

// Reports the failure itself, so callers only test for null. With tylkoOdczyt a ledger that cannot
// be written may still open for viewing, and then the reason is printed.
std::unique_ptr<TProjektDB> TUruchamiacz::OtworzBaze(const QString& plik, bool tylkoOdczyt) {
    QString blad;
    std::unique_ptr<TProjektDB> projekt =
        TOtwarcieKsiegi::Otworz(plik, blad,
                                tylkoOdczyt ? TProjektDB::TTrybOtwarcia::PodgladGdyZapisNiemozliwy
                                            : TProjektDB::TTrybOtwarcia::Praca);
    if (!projekt)
        Blad(blad);
    else if (projekt->ReadOnlyMode())
        Wypisz(TOtwarcieKsiegi::OpisTylkoDoOdczytu(*projekt));
    return projekt;
}

bool TUruchamiacz::WypelnijDanymiDemonstracyjnymi(const QString& plik) {
    try {
        // A household's few years: two dozen categories, a few expenses a day.
        TParametryGeneratora parametry;
        parametry.IloscWydatkow = 6000;
        parametry.IloscLat = 4;
        parametry.IloscKategoriiWydatkow = 24;
        GenerujDaneDemonstracyjne(plik, parametry);
        return true;
    } catch (const std::bad_alloc&) {
        Blad(KomunikatBrakuPamieci());
    } catch (const EBlad& e) {
        Blad(e.Komunikat());
    } catch (const std::exception& e) {
        Blad(QString::fromUtf8(e.what()));
    }
    return false;
}

void TUruchamiacz::ZaplanujZrzutEkranu(const QString& sciezka, TKolekcjeDanych* kolekcje, QSize rozmiar,
                                       bool& zapisano) {
    // Once the module's window is up: select a category that has a limit, so the
    // picture shows the editors and the grid, take it, and close the window.
    auto* zegar = new QTimer;
    // Asks every 50 ms whether a modal window is up yet; until then the handler returns and the
    // timer goes on.
    zegar->setInterval(50);
    QObject::connect(zegar, &QTimer::timeout, zegar, [zegar, sciezka, kolekcje, rozmiar, &zapisano] {
        QWidget* okno = QApplication::activeModalWidget();
        if (!okno)
            return;
        zegar->stop();
        if (rozmiar.isValid())
            okno->resize(rozmiar);
        auto* lista = okno->findChild<QListWidget*>(QStringLiteral("lstbox_KatWydatkow"));
        auto* lata = okno->findChild<QComboBox*>(QStringLiteral("cbb_Lata"));
        if (lista && lata) {
            // The first row is the fallback when no category has a limit in the chosen year, and
            // -1 leaves an empty list without a selection.
            int wybor = lista->count() > 0 ? 0 : -1;
            const auto rok = static_cast<uint16_t>(lata->currentText().toUShort());
            for (int i = 0; i < lista->count(); ++i) {
                const TOgraniczenie* o =
                    kolekcje->PobierzOgraniczenieDlaKategoriiWydatku(lista->item(i)->text(), rok);
                if (o && o->MaxMiesiac() != 0) {
                    wybor = i;
                    break;
                }
            }
            if (wybor >= 0)
                lista->setCurrentRow(wybor);
        }
        // Lets the window react to the new size and selection before it is drawn into the picture.
        QApplication::processEvents();
        zapisano = ZapiszObraz(*okno, sciezka);
        // Queued, so the window closes only after this handler has returned to the event loop. The
        // slot is called by name because okno is known here just as a QWidget.
        QMetaObject::invokeMethod(okno, "reject", Qt::QueuedConnection);
        zegar->deleteLater();
    });
    zegar->start();
}

bool TUruchamiacz::PrzygotujDemo(const QString& plik) {
    std::unique_ptr<TProjektDB> projekt = OtworzBaze(plik);
    if (!projekt)
        return false;
    // A ledger that already has expenses is left as it is and counts as prepared.
    if (projekt->Kolekcje()->GetKolekcjaZawieraWydatki())
        return true;
    // Closes the ledger before the generator works on the same file.
    projekt.reset();
    return WypelnijDanymiDemonstracyjnymi(plik);
}

int TUruchamiacz::ZapiszObrazy(TOknoGlowne& okno, QString glowne, QString ograniczenia) {
    // Without a display and without a picture asked for, both default pictures go to the current
    // folder. The paths are taken by value so that they can be replaced here.
    if (fOpcje.BezEkranu && !fOpcje.Zrzuty()) {
        glowne = QDir::current().filePath(QStringLiteral("pennaro.png"));
        ograniczenia = QDir::current().filePath(QStringLiteral("ograniczenia.png"));
    }
    if (!glowne.isEmpty()) {
        if (fOpcje.RozmiarOkna.isValid())
            okno.resize(fOpcje.RozmiarOkna);
        okno.show();
        QApplication::processEvents();
        if (!ZapiszObraz(okno, glowne))
            return 1;
    }
    if (!fOpcje.ZrzutRejestru.isEmpty()) {
        if (fOpcje.RozmiarOkna.isValid())
            okno.resize(fOpcje.RozmiarOkna);
        okno.show();
        okno.PokazRejestr();
        QApplication::processEvents();
        const bool zapisano = ZapiszObraz(okno, fOpcje.ZrzutRejestru);
        // Goes back to the overview before the result is checked, so the window is left in the
        // same view either way.
        okno.PokazPrzeglad();
        if (!zapisano)
            return 1;
    }
    if (ograniczenia.isEmpty())
        return 0;
    bool zapisano = false;
    // Has to precede OtworzOgraniczenia: zapisano is set from the timer while that window is open,
    // and is read only after the call returns.
    ZaplanujZrzutEkranu(ograniczenia, okno.Projekt()->Kolekcje(), fOpcje.RozmiarOkna, zapisano);
    if (!okno.OtworzOgraniczenia())
        return 1;
    return zapisano ? 0 : 1;
}

int TUruchamiacz::Uruchom() {
    const QString plik = fOpcje.Plik.isEmpty() ? DomyslnyPlikDanych() : fOpcje.Plik;
    // Set before anything opens the ledger; it tells whether the user named the file or the
    // default path is used.
    TPlikiDB::UstawPlikWskazany(!fOpcje.Plik.isEmpty());
    if (fOpcje.BezOkna())
        return PracujBezOkna(plik);

    const bool obrazy = fOpcje.BezEkranu || fOpcje.Zrzuty();
    if (obrazy)
        WypisujKomunikatyOkna();
    try {
        // Runs before the main window exists, so the window opens a ledger that is already filled.
        if (fOpcje.Demo && !PrzygotujDemo(plik))
            return 1;
        TOknoGlowne okno;
        if (!okno.Otworz(plik))
            return 1;
        if (obrazy)
            return ZapiszObrazy(okno, fOpcje.ZrzutEkranu, fOpcje.ZrzutOgraniczen);
        okno.show();
        return QApplication::exec();
    } catch (const std::bad_alloc&) {
        Blad(KomunikatBrakuPamieci());
    } catch (const EBlad& e) {
        Blad(e.Komunikat());
    }
    return 1;
}
