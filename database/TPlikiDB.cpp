/*
 * Answers where the ledger's data file lies and how its tables are named, in the database and for
 * the user. The constructor fills the names and captions once, and the lookups map a TTabele value
 * to one of them; export file names are built from the captions. DataFile chooses between the
 * stored path and the development file on each call, from a flag shared by the whole process and a
 * check for a debugger. On systems other than Windows that check reads the process's own status
 * text under /proc.
 */
#include "TPlikiDB.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>

#if defined(_WIN32)
#include <windows.h>
#endif

// Several captions are copied from table names, which works because the class declares the names
// before the captions and members are initialised in declaration order. Keep that order when
// adding fields. The other captions are spelled out, since they carry Polish letters or differ
// from the table's name, as "Lokaty bankowe" does for HarmonogramyLokat.
TPlikiDB::TPlikiDB(const QString& fileDBPath)
    : fDataFile(fileDBPath), fTabNameWydatki(QStringLiteral("Wydatki")),
      fTabNamePrzychody(QStringLiteral("Przychody")), fTabNameOszczednosci(QStringLiteral("Oszczednosci")),
      fTabNameKategorieWydatkow(QStringLiteral("KategorieWydatkow")),
      fTabNameKategoriePrzychodow(QStringLiteral("KategoriePrzychodow")),
      fTabNameKategorieOszczednosci(QStringLiteral("KategorieOszczednosci")),
      fTabNameOsoby(QStringLiteral("Osoby")),
      fTabNameHistoriaPrzelewowOszczednosci(QStringLiteral("HistoriaPrzelewow")),
      fTabNameZleceniaStale(QStringLiteral("ZleceniaStale")),
      fTabNameHistoriaZlecenStalych(QStringLiteral("HistoriaZlecenStalych")),
      fTabNameStanOszczednosci(QStringLiteral("StanOszczednosci")), fTabNamePlany(QStringLiteral("Plany")),
      fTabNameOgraniczenia(QStringLiteral("Ograniczenia")), fTabNameLokaty(QStringLiteral("Lokaty")),
      fTabNameHarmonogramyLokat(QStringLiteral("HarmonogramyLokat")), fTabCaptionWydatki(fTabNameWydatki),
      fTabCaptionPrzychody(fTabNamePrzychody), fTabCaptionOszczednosci(QStringLiteral("Oszczędności")),
      fTabCaptionKategorieWydatkow(QStringLiteral("Kategorie wydatków")),
      fTabCaptionKategoriePrzychodow(QStringLiteral("Kategorie przychodów")),
      fTabCaptionKategorieOszczednosci(QStringLiteral("Kategorie oszczędności")),
      fTabCaptionOsoby(fTabNameOsoby),
      fTabCaptionHistoriaPrzelewowOszczednosci(QStringLiteral("Historia przelewów oszczędności")),
      fTabCaptionZleceniaStaleWydatki(QStringLiteral("Zlecenia stałe - wydatki")),
      fTabCaptionZleceniaStalePrzychody(QStringLiteral("Zlecenia stałe - przychody")),
      fTabCaptionHistoriaZleceniaStaleWydatki(QStringLiteral("Historia zleceń stałych - wydatki")),
      fTabCaptionHistoriaZleceniaStalePrzychody(QStringLiteral("Historia zleceń stałych - przychody")),
      fTabCaptionStanOszczednosci(QStringLiteral("Stany oszczędności")), fTabCaptionPlany(fTabNamePlany),
      fTabCaptionOgraniczenia(fTabNameOgraniczenia), fTabCaptionLokaty(fTabNameLokaty),
      fTabCaptionHarmonogramyLokat(QStringLiteral("Lokaty bankowe")) {}

namespace {

// One launcher per process names its file or takes the default; a module
// loaded into it shares this library and so the answer.
std::atomic<bool> gPlikWskazany{false};

} // namespace

// Takes effect for objects that already exist too, because DataFile reads the flag anew each time.
// The flag is atomic, so it may be set and read from different threads.
void TPlikiDB::UstawPlikWskazany(bool wskazany) {
    gPlikWskazany = wskazany;
}

QString TPlikiDB::DataFile() const {
    // The flag is tested first, so a named file skips the debugger check. As nothing is
    // remembered, attaching a debugger between two calls can change the answer; a caller that
    // needs one steady path should keep the first result.
    if (!gPlikWskazany && ProcesPodDebuggerem())
        return PlikDanychPodDebuggerem();
    return fDataFile;
}

// The expense and income kinds of standing orders share one table, and so do their histories. The
// name alone therefore does not tell which kind was asked for, and a query on it has to separate
// the two by other means.
QString TPlikiDB::PobierzNazweTabeli(TTabele tabela) const {
    switch (tabela) {
    case TTabele::Wydatki:
        return fTabNameWydatki;
    case TTabele::Przychody:
        return fTabNamePrzychody;
    case TTabele::Oszczednosci:
        return fTabNameOszczednosci;
    case TTabele::Osoby:
        return fTabNameOsoby;
    case TTabele::Kategorie_Wydatki:
        return fTabNameKategorieWydatkow;
    case TTabele::Kategorie_Przychody:
        return fTabNameKategoriePrzychodow;
    case TTabele::Kategorie_Oszczednosci:
        return fTabNameKategorieOszczednosci;
    case TTabele::HistoriaPrzelewow:
        return fTabNameHistoriaPrzelewowOszczednosci;
    case TTabele::ZleceniaStaleWydatki:
    case TTabele::ZleceniaStalePrzychody:
        return fTabNameZleceniaStale;
    case TTabele::HistoriaZlecenStalychWydatki:
    case TTabele::HistoriaZlecenStalychPrzychody:
        return fTabNameHistoriaZlecenStalych;
    case TTabele::StanyOszczednosci:
        return fTabNameStanOszczednosci;
    case TTabele::Plany:
        return fTabNamePlany;
    case TTabele::Ograniczenia:
        return fTabNameOgraniczenia;
    case TTabele::Lokaty:
        return fTabNameLokaty;
    case TTabele::HarmonogramyLokatBankowych:
        return fTabNameHarmonogramyLokat;
    case TTabele::Pusta:
    case TTabele::PrzychodyIRozchody:
        // A value that reaches this point gets an empty string, not an error. A new member of
        // TTabele needs its own case here and in PobierzCaptionTabeli, or it ends up the same way.
        break;
    }
    return {};
}

// Unlike the table names, the captions keep expenses and income apart for standing orders and
// their histories, so each value with a table has a caption field of its own.
QString TPlikiDB::PobierzCaptionTabeli(TTabele tabela) const {
    switch (tabela) {
    case TTabele::Wydatki:
        return fTabCaptionWydatki;
    case TTabele::Przychody:
        return fTabCaptionPrzychody;
    case TTabele::Oszczednosci:
        return fTabCaptionOszczednosci;
    case TTabele::Osoby:
        return fTabCaptionOsoby;
    case TTabele::Kategorie_Wydatki:
        return fTabCaptionKategorieWydatkow;
    case TTabele::Kategorie_Przychody:
        return fTabCaptionKategoriePrzychodow;
    case TTabele::Kategorie_Oszczednosci:
        return fTabCaptionKategorieOszczednosci;
    case TTabele::HistoriaPrzelewow:
        return fTabCaptionHistoriaPrzelewowOszczednosci;
    case TTabele::ZleceniaStaleWydatki:
        return fTabCaptionZleceniaStaleWydatki;
    case TTabele::ZleceniaStalePrzychody:
        return fTabCaptionZleceniaStalePrzychody;
    case TTabele::HistoriaZlecenStalychWydatki:
        return fTabCaptionHistoriaZleceniaStaleWydatki;
    case TTabele::HistoriaZlecenStalychPrzychody:
        return fTabCaptionHistoriaZleceniaStalePrzychody;
    case TTabele::StanyOszczednosci:
        return fTabCaptionStanOszczednosci;
    case TTabele::Plany:
        return fTabCaptionPlany;
    case TTabele::Ograniczenia:
        return fTabCaptionOgraniczenia;
    case TTabele::Lokaty:
        return fTabCaptionLokaty;
    case TTabele::HarmonogramyLokatBankowych:
        return fTabCaptionHarmonogramyLokat;
    case TTabele::Pusta:
    case TTabele::PrzychodyIRozchody:
        break;
    }
    return {};
}

QString TPlikiDB::WygenerujNazwePlikuDoExportu(TTabele wyswietlanaTabela, const QString& rozszerzenie) const {
    return WygenerujNazwePlikuDoExportu(wyswietlanaTabela, rozszerzenie, QDateTime::currentDateTime());
}

QString TPlikiDB::WygenerujNazwePlikuDoExportu(TTabele wyswietlanaTabela, const QString& rozszerzenie,
                                               const QDateTime& czas) const {
    QString nazwa;
    switch (wyswietlanaTabela) {
    // The histories of standing orders are exported under the orders' own captions.
    case TTabele::ZleceniaStaleWydatki:
    // An order list and its history thus share a file name when exported with the same extension
    // within the same second.
    case TTabele::HistoriaZlecenStalychWydatki:
        nazwa = fTabCaptionZleceniaStaleWydatki;
        break;
    case TTabele::ZleceniaStalePrzychody:
    case TTabele::HistoriaZlecenStalychPrzychody:
        nazwa = fTabCaptionZleceniaStalePrzychody;
        break;
    case TTabele::PrzychodyIRozchody:
        // This view has no caption field, and PobierzCaptionTabeli would give an empty text for
        // it, so its title is written here.
        nazwa = QStringLiteral("Przychody i rozchody");
        break;
    case TTabele::Pusta:
        return {};
    default:
        nazwa = PobierzCaptionTabeli(wyswietlanaTabela);
        break;
    }
    // The three texts are put in by a single arg call, so a percent sign inside one of them is not
    // taken for another placeholder. In the time format MM is the month and mm the minutes, and hh
    // runs from 00 to 23 as no AM/PM mark is asked for. Dashes stand in place of colons, which
    // Windows does not allow in file names.
    return QStringLiteral("%1_%2.%3")
        .arg(nazwa, czas.toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss")), rozszerzenie);
}

QStringList TPlikiDB::NazwyUzywanychTabel() const {
    // These are captions, not SQLite table names. There are 17 entries for 15 tables because
    // standing orders and their histories each appear twice, once for expenses and once for
    // income.
    return {fTabCaptionWydatki,
            fTabCaptionPrzychody,
            fTabCaptionOszczednosci,
            fTabCaptionHistoriaPrzelewowOszczednosci,
            fTabCaptionStanOszczednosci,
            fTabCaptionKategorieWydatkow,
            fTabCaptionKategoriePrzychodow,
            fTabCaptionKategorieOszczednosci,
            fTabCaptionOsoby,
            fTabCaptionZleceniaStaleWydatki,
            fTabCaptionZleceniaStalePrzychody,
            fTabCaptionHistoriaZleceniaStaleWydatki,
            fTabCaptionHistoriaZleceniaStalePrzychody,
            fTabCaptionPlany,
            fTabCaptionOgraniczenia,
            fTabCaptionLokaty,
            fTabCaptionHarmonogramyLokat};
}

bool TPlikiDB::ProcesPodDebuggerem() {
#if defined(_WIN32)
    return IsDebuggerPresent() != 0;
#else
    // Where this file cannot be opened, as on a system without /proc, the process counts as not
    // being debugged and DataFile keeps the stored path.
    QFile status(QStringLiteral("/proc/self/status"));
    // /proc files report size 0, so read them to the end rather than by size.
    if (!status.open(QIODevice::ReadOnly))
        return false;
    return StatusWskazujeDebugger(status.readAll());
#endif
}

// Takes the text as an argument, so it can be tried on any status text without a tracer. A text
// without the TracerPid line gives false.
bool TPlikiDB::StatusWskazujeDebugger(const QByteArray& status) {
    static const QByteArray klucz = QByteArrayLiteral("TracerPid:");
    for (const QByteArray& wiersz : status.split('\n')) {
        if (!wiersz.startsWith(klucz))
            continue;
        bool ok = false;
        const long long pid = wiersz.mid(klucz.size()).trimmed().toLongLong(&ok);
        // The first matching line decides. "TracerPid:", a tab and "1234" is trimmed to 1234 and
        // gives true; 0 means no tracer, and a value that is not a number also gives false.
        return ok && pid != 0;
    }
    return false;
}

QString TPlikiDB::PlikDanychPodDebuggerem() {
    QString folder;
    // applicationDirPath needs an application object. Without one, the folder comes from the link
    // /proc/self/exe, whose target is the running executable; absolutePath then drops the file's
    // name.
    if (QCoreApplication::instance())
        folder = QCoreApplication::applicationDirPath();
    else
        folder = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
    // An executable in /opt/app gives /opt/app/Data/DataFile.dat. The path is only put together:
    // neither the folder nor the file is created or looked for here.
    return QDir::toNativeSeparators(folder + QStringLiteral("/Data/DataFile.dat"));
}
