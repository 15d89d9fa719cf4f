#include "TProjektDB.h"

#include "EBlad.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>

// What is checked of the place and the file before SQLite is given the
// path: SQLite writes to whatever it is given, so a path that is not a
// ledger, or a place where a save could never land, is refused before the
// first statement can change a byte.

namespace {

// Everything up to and including the last separator; empty for a bare name.
QString FolderPliku(const QString& sciezka) {
    const qsizetype ukosnik =
        std::max(sciezka.lastIndexOf(QLatin1Char('/')), sciezka.lastIndexOf(QLatin1Char('\\')));
    return sciezka.left(ukosnik + 1);
}

uint32_t Liczba32(const unsigned char* bajty) {
    return (uint32_t(bajty[0]) << 24) | (uint32_t(bajty[1]) << 16) | (uint32_t(bajty[2]) << 8) |
           uint32_t(bajty[3]);
}

bool PlikIstniejeINieJestPusty(const QString& sciezka) {
    const QFileInfo info(sciezka);
    return info.exists() && info.size() > 0;
}

QString NiePlikBazy(const QString& plik) {
    return QStringLiteral("Nie można otworzyć bazy danych. Plik \"") + plik +
           QStringLiteral(
               "\" nie jest plikiem bazy danych programu lub jego nagłówek jest uszkodzony. Plik nie "
               "został zmieniony.");
}

} // namespace

void TProjektDB::UtworzFolderDanych(const QString& plik) {
    const QString folder = FolderPliku(plik);
    if (folder.isEmpty() || QFileInfo(folder).isDir())
        return;
    std::error_code blad;
    const bool utworzono = std::filesystem::create_directories(folder.toStdU16String(), blad);
    if (utworzono && !blad && QFileInfo(folder).isDir())
        return;
    QString komunikat =
        QStringLiteral(
            "Nie można nawiązać połączenia z bazą danych. Nie znaleziono plików z danymi, próba ich "
            "utworzenia nie powiodła się. Nie można utworzyć folderu ") +
        folder +
        QStringLiteral(" w którym utworzona będzie baza danych !!!\rSprawdź czy masz do tego odpowiednie "
                       "uprawnienia lub czy zapis w podanej lokalizacji jest możliwy.");
    if (blad)
        komunikat += QLatin1Char('\r') + QString::fromLocal8Bit(blad.message());
    throw EBlad(komunikat);
}

void TProjektDB::SprawdzRodzajPliku(const QString& plik) const {
    const QFileInfo info(plik);
    if (info.isDir())
        throw EBlad(QStringLiteral("Nie można otworzyć bazy danych. W miejscu pliku z danymi \"") + plik +
                    QStringLiteral("\" znajduje się folder."));
    struct stat opis {};
    if (::stat(QFile::encodeName(plik).constData(), &opis) != 0)
        return; // nothing there yet: a new ledger
    // A pipe would block the opening forever and a device would be written
    // to; neither can hold a ledger.
    if (!S_ISREG(opis.st_mode))
        throw EBlad(
            QStringLiteral("Nie można otworzyć bazy danych. \"") + plik +
            QStringLiteral("\" nie jest zwykłym plikiem (jest to urządzenie, potok lub gniazdo), więc nie "
                           "może być plikiem z danymi. Plik nie został zmieniony."));
}

void TProjektDB::SprawdzMiejsceZapisu(const QString& plik) {
    SprawdzMiejsceZapisu(plik, TTrybOtwarcia::Praca);
}

bool TProjektDB::SprawdzMiejsceZapisu(const QString& plik, TTrybOtwarcia tryb) {
    // Every save writes a journal named after the ledger: a name that fits
    // with no room for "-journal" could be read but never saved.
    constexpr qsizetype NajdluzszaNazwa = 255;
    const qsizetype dlugosc = QFile::encodeName(QFileInfo(plik).fileName()).size();
    if (dlugosc <= NajdluzszaNazwa && dlugosc + qsizetype(sizeof "-journal") - 1 > NajdluzszaNazwa)
        throw EBlad(QStringLiteral("Nie można utworzyć i pracować na bazie danych, nazwa pliku z danymi \"") +
                    plik +
                    QStringLiteral("\" jest za długa dla systemu plików: obok pliku program zapisuje plik o "
                                   "nazwie dłuższej o 8 znaków. Wybierz krótszą nazwę pliku."));
    int blad = TestZapisu(plik);
    if (blad == ENAMETOOLONG) {
        // The test file's name is longer than the ledger's; when the ledger's
        // own name fits, a short test name in its folder answers the question.
        const QByteArray nazwa = QFile::encodeName(QFileInfo(plik).fileName());
        if (nazwa.size() > 255)
            throw EBlad(
                QStringLiteral("Nie można utworzyć i pracować na bazie danych, nazwa pliku z danymi \"") +
                plik + QStringLiteral("\" jest za długa dla systemu plików. Wybierz krótszą nazwę pliku."));
        blad = TestZapisu(FolderPliku(plik).isEmpty() ? QStringLiteral("./") : FolderPliku(plik));
    }
    fReadOnlyMode = blad != 0;
    if (blad == 0) {
        // A file of its own that may not be written (copied from a DVD with
        // its attribute) in a folder that may: the probe would refuse it.
        if (tryb != TTrybOtwarcia::PodgladGdyZapisNiemozliwy || !PlikIstniejeINieJestPusty(plik) ||
            QFileInfo(plik).isWritable())
            return false;
        fReadOnlyMode = true;
        return true;
    }
    // What a ledger that already exists can still be looked at through:
    // a place that refuses writing, not one that fails at it.
    const bool miejsceBezZapisu =
        blad == EROFS || blad == EACCES || blad == EPERM || blad == ENOSPC || blad == EDQUOT;
    if (tryb == TTrybOtwarcia::PodgladGdyZapisNiemozliwy && miejsceBezZapisu &&
        PlikIstniejeINieJestPusty(plik))
        return true;
    if (blad == ENOSPC || blad == EDQUOT)
        throw EBlad(
            QStringLiteral("Nie można utworzyć i pracować na bazie danych, na dysku, na którym znajduje się "
                           "plik z danymi, zabrakło miejsca. Zwolnij miejsce na dysku i spróbuj ponownie."));
    if (blad == ENOMEM)
        throw EBlad(ESQLiteBlad::OpisBrakuPamieci());
    throw EBlad(QStringLiteral(
        "Nie można utworzyć i pracować na bazie danych, lokalizacja w której znajdują się pliki z danymi "
        "jest "
        "tylko-do-odczytu, baza w tym przypadku nie może poprawnie funkcjonować. Przenieś program wraz ze "
        "wszystkimi plikami w inne miejsce."));
}

void TProjektDB::SprawdzPlikDanych(const QString& plik) const {
    const QFileInfo info(plik);
    if (!info.exists() || info.size() == 0)
        return; // SQLite makes an empty file into a new database

    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return; // unreadable: SQLite reports why when it opens the file
    const QByteArray naglowek = f.read(100);
    f.close();
    static constexpr char Sygnatura[] = "SQLite format 3"; // with its terminating zero
    if (naglowek.size() < 100 || !naglowek.startsWith(QByteArrayView(Sygnatura, sizeof Sygnatura)))
        throw EBlad(NiePlikBazy(plik));
    const auto* b = reinterpret_cast<const unsigned char*>(naglowek.constData());
    const uint32_t rozmiarZNaglowka = (uint32_t(b[16]) << 8) | b[17];
    const uint32_t rozmiarStrony = rozmiarZNaglowka == 1 ? 65536 : rozmiarZNaglowka;
    const bool potegaDwojki =
        rozmiarStrony >= 512 && rozmiarStrony <= 65536 && (rozmiarStrony & (rozmiarStrony - 1)) == 0;
    if (!potegaDwojki || b[18] < 1 || b[18] > 2 || b[19] < 1 || b[19] > 2)
        throw EBlad(NiePlikBazy(plik));

    // After a crash SQLite first restores the file from its journal; only
    // then do the header and the length agree again.
    if (PlikIstniejeINieJestPusty(plik + QStringLiteral("-journal")) ||
        QFileInfo::exists(plik + QStringLiteral("-wal")))
        return;
    const uint32_t licznikZmian = Liczba32(b + 24);
    const uint32_t iloscStron = Liczba32(b + 28);
    const bool iloscStronWiarygodna = iloscStron != 0 && licznikZmian == Liczba32(b + 92);
    const bool krotszyNizStrony = iloscStronWiarygodna && info.size() < qint64(iloscStron) * rozmiarStrony;
    // Files written by old SQLite versions do not keep the page count; any
    // file is whole pages long, so a partial page shows a cut-off file too.
    if (krotszyNizStrony || info.size() % rozmiarStrony != 0)
        throw EBlad(
            QStringLiteral("Nie można otworzyć bazy danych. Plik \"") + plik +
            QStringLiteral("\" jest uszkodzony: jest krótszy, niż wynika z jego nagłówka (mógł zostać "
                           "obcięty). Plik nie został zmieniony."));
}
