#include "TOtwarcieKsiegi.h"

#include "EBlad.h"
#include "ESQLiteBlad.h"
#include "TPlikiDB.h"
#include "TProjektDB.h"

#include <new>
#include <sqlite3.h>

QString TOtwarcieKsiegi::KomunikatBrakuPamieci() {
    return QStringLiteral(
        "Zabrakło pamięci operacyjnej, operacja nie została wykonana !!!\rZamknij inne programy i spróbuj "
        "ponownie.");
}

std::unique_ptr<TProjektDB> TOtwarcieKsiegi::Otworz(const QString& plik, QString& blad) {
    try {
        return std::make_unique<TProjektDB>(std::make_unique<TPlikiDB>(plik));
    } catch (const std::bad_alloc&) {
        blad = KomunikatBrakuPamieci();
    } catch (const ESQLiteBlad& e) {
        blad = e.Kod() == SQLITE_NOMEM ? KomunikatBrakuPamieci() : e.Komunikat();
    } catch (const EBlad& e) {
        blad = e.Komunikat();
    } catch (const std::exception& e) {
        blad = QString::fromUtf8(e.what());
    }
    return nullptr;
}
