/*
 * Opens a ledger and puts into words for the user what went wrong or what is limited. Otworz
 * builds a TProjektDB over the files of the given path and turns exceptions into blad;
 * OpisTylkoDoOdczytu explains a project that is already open but cannot be saved.
 */
#include "TOtwarcieKsiegi.h"

#include "EBlad.h"
#include "ESQLiteBlad.h"
#include "TPlikiDB.h"
#include "TProjektDB.h"

#include <cerrno>
#include <new>
#include <sqlite3.h>

QString TOtwarcieKsiegi::KomunikatBrakuPamieci() {
    return QStringLiteral(
        "Zabrakło pamięci operacyjnej, operacja nie została wykonana !!!\rZamknij inne programy i spróbuj "
        "ponownie.");
}

std::unique_ptr<TProjektDB> TOtwarcieKsiegi::Otworz(const QString& plik, QString& blad,
                                                    TProjektDB::TTrybOtwarcia tryb) {
    // A null result comes with blad filled in. The order of the handlers matters: std::bad_alloc
    // is itself a std::exception, so the general handler has to stay last.
    try {
        return std::make_unique<TProjektDB>(std::make_unique<TPlikiDB>(plik), tryb);
    } catch (const std::bad_alloc&) {
        blad = KomunikatBrakuPamieci();
    } catch (const ESQLiteBlad& e) {
        // SQLite reports its own lack of memory as a result code, not as std::bad_alloc; both give
        // the same message.
        blad = e.Kod() == SQLITE_NOMEM ? KomunikatBrakuPamieci() : e.Komunikat();
    } catch (const EBlad& e) {
        blad = e.Komunikat();
    } catch (const std::exception& e) {
        blad = QString::fromUtf8(e.what());
    }
    return nullptr;
}

QString TOtwarcieKsiegi::OpisTylkoDoOdczytu(const TProjektDB& projekt) {
    QString przyczyna;
    // Asked again rather than remembered: the user may have freed the disk
    // since, and then the advice is to open the file again.
    switch (TProjektDB::TestZapisu(projekt.PlikiDB()->DataFile())) {
    case ENOSPC:
    case EDQUOT:
        przyczyna = QStringLiteral("na dysku, na którym się znajduje, zabrakło miejsca");
        break;
    case EROFS:
        przyczyna = QStringLiteral("nośnik, na którym się znajduje, jest tylko do odczytu");
        break;
    // The write test succeeded, so neither the disk nor the folder is to blame and the file's own
    // attribute remains.
    case 0:
        przyczyna = QStringLiteral("sam plik ma atrybut tylko do odczytu");
        break;
    default:
        przyczyna = QStringLiteral("nie masz uprawnień do zapisu w folderze, w którym się znajduje");
        break;
    }
    return QStringLiteral("Plik z danymi jest otwarty tylko do odczytu (%1): można go przeglądać, ale "
                          "zapisywanie jest wyłączone.")
        .arg(przyczyna);
}
