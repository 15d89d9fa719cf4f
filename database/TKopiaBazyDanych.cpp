/*
 * Makes a checked copy of a ledger file and answers with a message for the user, whether the copy
 * was made or refused. Utworz prepares the folder, gets a connection from Zrodlo and holds one
 * read transaction while it looks for data, checks the pages and copies them into a temporary
 * file. That file gets its final name only after SQLite has finished and closed it. Failed SQLite
 * and system calls travel as a TBlad, which Utworz turns into text at the end. Guard objects undo
 * the transaction and the new folders on every early return.
 */
#include "TKopiaBazyDanych.h"

#include "ESQLiteBlad.h"

#include "FunkcjeWspolne.h"
#include "OtwarcieDoOdczytu.h"
#include "TPlikTymczasowyKopii.h"
#include "TPlikiDB.h"
#include "TProjektDB.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>
#include <filesystem>
#include <sqlite3.h>
#include <system_error>

namespace {

// Why a step of the backup failed: an SQLite result code, or the errno of
// a call of the system, with the text that explains it.
struct TBlad {
    int KodSQLite = SQLITE_OK;
    int KodSystemu = 0;
    QString Tekst;

    bool Wystapil() const { return KodSQLite != SQLITE_OK || KodSystemu != 0; }
    // An SQLite error can carry an errno as well (see BladSQLite), so a full disk is recognised by
    // either code; an exhausted quota counts as a full disk.
    bool BrakMiejsca() const {
        return KodSQLite == SQLITE_FULL || KodSystemu == ENOSPC || KodSystemu == EDQUOT;
    }
    bool Uszkodzenie() const { return KodSQLite == SQLITE_CORRUPT || KodSQLite == SQLITE_NOTADB; }
};

bool JestUkosnikiem(QChar znak) {
    return znak == QLatin1Char('/') || znak == QLatin1Char('\\');
}

QString TytulAplikacji() {
    const QString nazwa = QCoreApplication::applicationName();
    return nazwa.isEmpty() ? QStringLiteral("Pennaro") : nazwa;
}

QString TekstBledu(int kodSystemu) {
    return QString::fromLocal8Bit(std::strerror(kodSystemu));
}

TBlad BladSystemu(int kod) {
    return {SQLITE_OK, kod, TekstBledu(kod)};
}

// The connection's last error; ENOSPC behind an I/O error counts as well.
TBlad BladSQLite(sqlite3* baza, int kod) {
    // The low byte is the primary code, which the tests in TBlad and Niepowodzenie compare with:
    // 778, an I/O error while writing, becomes 10, SQLITE_IOERR. Without a connection the text
    // comes from the code alone.
    TBlad blad{kod & 0xff, 0, QString::fromUtf8(baza ? sqlite3_errmsg(baza) : sqlite3_errstr(kod))};
    if (baza && (kod & 0xff) == SQLITE_IOERR) {
        const int systemu = sqlite3_system_errno(baza);
        if (systemu == ENOSPC || systemu == EDQUOT)
            blad.KodSystemu = systemu;
    }
    if (blad.Tekst.isEmpty())
        blad.Tekst = QString::fromUtf8(sqlite3_errstr(kod));
    return blad;
}

// The outcome of a failed step: the permissions text only where the cause
// is permissions (or unknown); an I/O error or a lack of memory says so.
QString Niepowodzenie(const TBlad& blad, const QString& brakUprawnien) {
    // SQLITE_CANTOPEN is counted here although its cause may be something else; SQLite's own text,
    // added below, tells more.
    const bool uprawnienia = blad.KodSystemu == EACCES || blad.KodSystemu == EPERM ||
                             blad.KodSystemu == EROFS || blad.KodSQLite == SQLITE_READONLY ||
                             blad.KodSQLite == SQLITE_PERM || blad.KodSQLite == SQLITE_AUTH ||
                             blad.KodSQLite == SQLITE_CANTOPEN;
    QString przyczyna;
    // With a permissions code the cause stays empty and the permissions text is used. The errno is
    // looked at only when no SQLite code has given a cause.
    if (!uprawnienia && blad.KodSQLite != SQLITE_OK)
        przyczyna = ESQLiteBlad::OpisPrzyczyny(blad.KodSQLite);
    else if (blad.KodSystemu == ENOMEM)
        przyczyna = ESQLiteBlad::OpisBrakuPamieci();
    else if (blad.KodSystemu == EIO)
        przyczyna = ESQLiteBlad::OpisPrzyczyny(SQLITE_IOERR);
    if (przyczyna.isEmpty())
        return blad.Tekst.isEmpty() ? brakUprawnien : brakUprawnien + QLatin1Char('\r') + blad.Tekst;
    QString komunikat = QStringLiteral("Nie udało się utworzyć kopii bazy danych !!!\r") + przyczyna;
    // The detail is added only when it says something other than the cause, so that no sentence
    // appears twice.
    if (blad.Tekst != przyczyna && !blad.Tekst.isEmpty())
        komunikat += QLatin1Char('\r') + blad.Tekst;
    return komunikat;
}

// Another program that keeps committing holds its lock for most of the
// time; the busy timeout alone may not find a gap between two of its
// commits, so a read that cannot start keeps trying for a while.
constexpr std::chrono::seconds CzasProbOdczytu{10};

// Extended codes count too: 517, a busy snapshot, has the low byte 5, SQLITE_BUSY.
bool Zajeta(int kod) {
    return (kod & 0xff) == SQLITE_BUSY || (kod & 0xff) == SQLITE_LOCKED;
}

// Every row's first column as text.
TBlad Wiersze(sqlite3* baza, const char* sql, QStringList& wynik) {
    // The limit covers the whole statement, counted from before it is prepared; each wait between
    // tries is 5 ms.
    const auto doKiedy = std::chrono::steady_clock::now() + CzasProbOdczytu;
    sqlite3_stmt* polecenie = nullptr;
    int kod = sqlite3_prepare_v2(baza, sql, -1, &polecenie, nullptr);
    // SQLITE_OK stands for "step again": a row and a retry both set it back, while SQLITE_DONE or
    // an error ends the loop. A statement that could not be prepared never enters it.
    while (kod == SQLITE_OK) {
        kod = sqlite3_step(polecenie);
        if (kod == SQLITE_ROW) {
            const auto* tekst = reinterpret_cast<const char*>(sqlite3_column_text(polecenie, 0));
            // The length is asked for after the text, since sqlite3_column_text may convert the
            // value and change its size. A NULL gives an empty text.
            wynik.append(QString::fromUtf8(tekst, sqlite3_column_bytes(polecenie, 0)));
            kod = SQLITE_OK;
        } else if (Zajeta(kod) && wynik.isEmpty() && std::chrono::steady_clock::now() < doKiedy) {
            sqlite3_reset(polecenie);
            sqlite3_sleep(5);
            kod = SQLITE_OK;
        }
    }
    // The error is read before sqlite3_finalize, a further call on the connection that could
    // replace its text.
    TBlad blad = kod == SQLITE_DONE ? TBlad{} : BladSQLite(baza, kod);
    sqlite3_finalize(polecenie);
    return blad;
}

TBlad Wykonaj(sqlite3* baza, const char* sql) {
    QStringList pomijane;
    return Wiersze(baza, sql, pomijane);
}

// A read transaction of its own on a connection that has none open, ended
// however the backup ends: the ledger's connection must be left as it was.
class TTransakcjaOdczytu {
public:
    // Autocommit is off when the caller already has a transaction open; that one is used as it is
    // and left open. fBaza is set only when BEGIN succeeded here, so the destructor never commits
    // someone else's transaction.
    explicit TTransakcjaOdczytu(sqlite3* baza)
        : fBaza(sqlite3_get_autocommit(baza) && !Wykonaj(baza, "BEGIN").Wystapil() ? baza : nullptr) {}
    ~TTransakcjaOdczytu() {
        if (fBaza)
            Wykonaj(fBaza, "COMMIT");
    }
    TTransakcjaOdczytu(const TTransakcjaOdczytu&) = delete;
    TTransakcjaOdczytu& operator=(const TTransakcjaOdczytu&) = delete;

private:
    sqlite3* fBaza;
};

struct TZamknijBaze {
    void operator()(sqlite3* baza) const noexcept { sqlite3_close_v2(baza); }
};

// Any doubt counts as data: a failed query returns true, so that a damaged ledger goes on to the
// check and is not reported as empty. Tables missing from the file are skipped.
bool PlikZawieraDane(sqlite3* zrodlo, const QString& plikDanych) {
    QStringList tabele;
    if (Wiersze(zrodlo, "SELECT name FROM sqlite_master WHERE type = 'table'", tabele).Wystapil())
        return true; // the check of the file that follows says what is wrong
    const QSet<QString> istniejace(tabele.begin(), tabele.end());
    const TPlikiDB pliki(plikDanych);
    // The loop includes HarmonogramyLokatBankowych, its last table; a table added to the
    // enumeration after it would not be looked at.
    for (int i = 0; i <= static_cast<int>(TTabele::HarmonogramyLokatBankowych); ++i) {
        const QString nazwa = pliki.PobierzNazweTabeli(static_cast<TTabele>(i));
        if (nazwa.isEmpty() || !istniejace.contains(nazwa))
            continue;
        QStringList jest;
        const QByteArray sql =
            (QStringLiteral("SELECT EXISTS (SELECT 1 FROM \"") + nazwa + QStringLiteral("\")")).toUtf8();
        // EXISTS gives "0" or "1" and stops at the first row found, so a large table costs no full
        // count. Only a clear "0" lets the search go on.
        if (Wiersze(zrodlo, sql.constData(), jest).Wystapil() || jest.value(0) != QLatin1String("0"))
            return true;
    }
    return false;
}

TBlad Sprawdz(sqlite3* zrodlo, QStringList& problemy) {
    // Ten problems say enough; the check stops there instead of listing a
    // badly damaged file page by page.
    const TBlad blad = Wiersze(zrodlo, "PRAGMA quick_check(10)", problemy);
    // SQLite may stop with a damage code instead of listing problems. That is a finding about the
    // ledger, not a failed step, so it moves into `problemy` and no error is returned.
    if (blad.Uszkodzenie()) {
        problemy = QStringList{blad.Tekst};
        return {};
    }
    // An intact file gives the single row "ok"; cleared, the list is empty exactly when nothing
    // was found.
    if (problemy == QStringList{QStringLiteral("ok")})
        problemy.clear();
    return blad;
}

// The copy takes the first free name nazwa(1), nazwa(2), ...; `cel` is then
// the name it took.
TBlad Kopiuj(sqlite3* zrodlo, const QString& plikDanych, const std::function<QString(int)>& nazwa,
             QString& cel) {
    TPlikTymczasowyKopii tymczasowy(nazwa(1));
    if (!tymczasowy.Utworzony())
        return BladSystemu(tymczasowy.Blad());

    sqlite3* surowy = nullptr;
    // Without SQLITE_OPEN_CREATE: the temporary file exists already, and if it vanished the
    // opening fails instead of making another.
    int kod =
        sqlite3_open_v2(tymczasowy.Sciezka().toUtf8().constData(), &surowy, SQLITE_OPEN_READWRITE, nullptr);
    // Owned before the code is tested, since SQLite usually hands back a connection to close even
    // when opening fails. Declared after `tymczasowy`, it is also closed before that object goes.
    std::unique_ptr<sqlite3, TZamknijBaze> baza(surowy);
    if (kod != SQLITE_OK)
        return BladSQLite(baza.get(), kod);
    // The file is new and becomes the copy only once complete: a journal
    // would protect nothing, and the whole file is synced once at the end.
    TBlad blad = Wykonaj(baza.get(), "PRAGMA journal_mode = OFF");
    if (!blad.Wystapil())
        blad = Wykonaj(baza.get(), "PRAGMA synchronous = OFF");
    if (blad.Wystapil())
        return blad;

    // The backup's errors are kept in the destination connection, so the failures below are read
    // from `baza` and not from `zrodlo`.
    sqlite3_backup* kopia = sqlite3_backup_init(baza.get(), "main", zrodlo, "main");
    if (!kopia)
        return BladSQLite(baza.get(), sqlite3_errcode(baza.get()));
    const auto doKiedy = std::chrono::steady_clock::now() + CzasProbOdczytu;
    do {
        // -1 asks for all remaining pages in one step. Busy and locked are not final for a backup,
        // so the same object may be stepped again; other errors end the loop.
        kod = sqlite3_backup_step(kopia, -1);
        if (Zajeta(kod))
            sqlite3_sleep(5);
    } while (Zajeta(kod) && std::chrono::steady_clock::now() < doKiedy);
    const int koniec = sqlite3_backup_finish(kopia);
    // The step's code is tested first: a backup given up as busy leaves sqlite3_backup_finish
    // returning SQLITE_OK, and an incomplete copy would pass for a whole one.
    if (kod != SQLITE_DONE)
        return BladSQLite(baza.get(), kod);
    if (koniec != SQLITE_OK)
        return BladSQLite(baza.get(), koniec);
    // Plain sqlite3_close, unlike the deleter's close_v2, reports a connection that cannot be
    // closed yet. It then stays open and `baza` still owns it; after success the pointer must be
    // released, or it would be closed twice.
    kod = sqlite3_close(baza.get());
    if (kod != SQLITE_OK)
        return BladSQLite(baza.get(), kod);
    baza.release();

    // Only a complete and closed file is given its final name, so a failure in any step above
    // leaves nothing under the name of a copy.
    const int przeniesienie = tymczasowy.PrzeniesPodWolnaNazwe(plikDanych, nazwa);
    if (przeniesienie != 0)
        return BladSystemu(przeniesienie);
    cel = tymczasowy.Cel();
    return {};
}

// The folders a backup makes for its copy, deepest first. A backup refused
// takes them away again (each only while empty), so that it leaves no
// trace; one that was made keeps them.
class TNoweFoldery {
public:
    explicit TNoweFoldery(const QString& folder) {
        // Must run before the folders are made, as it notes those that do not exist yet: for
        // "/a/b/c" with only "/a" there, it lists "/a/b/c" and then "/a/b". The test against the
        // parent stops it at a root, which is its own parent.
        for (QString f = folder; !f.isEmpty() && !QFileInfo::exists(f);) {
            fFoldery.append(f);
            const QString rodzic = QFileInfo(f).path();
            if (rodzic == f)
                break;
            f = rodzic;
        }
    }
    ~TNoweFoldery() {
        if (fZachowaj)
            return;
        // A folder that was never made is passed over and its parent tried. One that cannot be
        // removed ends the loop, since the folders above it are then not empty.
        for (const QString& f : std::as_const(fFoldery))
            if (QFileInfo(f).isDir() && !QDir().rmdir(f))
                break;
    }
    TNoweFoldery(const TNoweFoldery&) = delete;
    TNoweFoldery& operator=(const TNoweFoldery&) = delete;
    void Zachowaj() { fZachowaj = true; }

private:
    QStringList fFoldery;
    bool fZachowaj = false;
};

} // namespace

// close_v2 accepts a connection that still has open statements and finishes closing it when the
// last of them goes.
void TKopiaBazyDanych::TZamknij::operator()(sqlite3* baza) const noexcept {
    sqlite3_close_v2(baza);
}

// A connection given here is borrowed: Zrodlo hands it out and this class does not close it. With
// null, Zrodlo opens one of its own from the file.
TKopiaBazyDanych::TKopiaBazyDanych(QString plikDanych, sqlite3* polaczenie)
    : fPlikDanych(std::move(plikDanych)), fPolaczenie(polaczenie) {}

TKopiaBazyDanych::~TKopiaBazyDanych() = default;

QString TKopiaBazyDanych::FolderZUkosnikiem(const QString& folder) {
    qsizetype koniec = folder.size();
    // One character is always left, so "/" stays "/", while "a/b//" and "a/b\" both become "a/b/".
    while (koniec > 1 && JestUkosnikiem(folder[koniec - 1]))
        --koniec;
    QString wynik = folder.left(koniec);
    if (wynik.isEmpty() || !JestUkosnikiem(wynik.back()))
        wynik += QLatin1Char('/');
    return wynik;
}

QString TKopiaBazyDanych::NazwaKopii(const QString& plikDanych, const QDateTime& czas) {
    return NazwaKopii(plikDanych, czas, 1);
}

QString TKopiaBazyDanych::NazwaKopii(const QString& plikDanych, const QDateTime& czas, int numer) {
    const QString nazwa = QFileInfo(plikDanych).fileName();
    // The time goes before the last dot: "ledger.db" with number 2 becomes "ledger yyyy.MM.dd
    // hh.mm (2).db", the pattern standing for the minute. Number 1 adds nothing, and a name
    // without a dot gets no extension.
    const qsizetype kropka = nazwa.lastIndexOf(QLatin1Char('.'));
    const QString rdzen = kropka >= 0 ? nazwa.left(kropka) : nazwa;
    const QString rozszerzenie = kropka >= 0 ? nazwa.mid(kropka) : QString();
    const QString kolejna = numer > 1 ? QStringLiteral(" (%1)").arg(numer) : QString();
    return rdzen + QLatin1Char(' ') + czas.toString(QStringLiteral("yyyy.MM.dd hh.mm")) + kolejna +
           rozszerzenie;
}

bool TKopiaBazyDanych::JestNazwaKopii(const QString& plikDanych, const QString& nazwa) {
    // NazwaKopii with the minute and the number left open.
    const QString wzor = NazwaKopii(plikDanych, QDateTime(QDate(1000, 1, 1), QTime(0, 0)), 1);
    const QString stala = QStringLiteral(" 1000.01.01 00.00");
    // The last match is the stamp just added, even when the ledger's own name contains the same
    // text, as the extension after it holds no further dot.
    const qsizetype miejsce = wzor.lastIndexOf(stala);
    // The parts around the stamp are escaped, so a dot in the ledger's name matches only a dot,
    // and the whole name must match. Digits are not checked as a date: month 99 passes.
    const QRegularExpression wyrazenie(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(wzor.left(miejsce)) +
        QStringLiteral(" \\d{4}\\.\\d{2}\\.\\d{2} \\d{2}\\.\\d{2}(?: \\(\\d+\\))?") +
        QRegularExpression::escape(wzor.mid(miejsce + stala.size()))));
    return wyrazenie.match(nazwa).hasMatch();
}

sqlite3* TKopiaBazyDanych::Zrodlo(int& kod) {
    kod = SQLITE_OK;
    if (fPolaczenie)
        return fPolaczenie;
    if (!fWlasne) {
        sqlite3* surowy = nullptr;
        // `true` lets an unfinished save be rolled back first. The connection is stored before the
        // code is tested, because Utworz reads the error text from it.
        kod = OtworzDoOdczytu(fPlikDanych, true, surowy);
        fWlasne.reset(surowy);
        if (kod != SQLITE_OK)
            return nullptr;
    }
    return fWlasne.get();
}

QString TKopiaBazyDanych::Utworz(const QString& folderKopii, const TZawieraDane& zawieraDane) {
    // The results of an earlier call are cleared first, so after any refusal fUdana is false and
    // no path is left over.
    fUdana = false;
    fSciezkaKopii.clear();
    const QString brakUprawnien =
        QStringLiteral(
            "Nie udało się utworzyć kopii bazy danych, nie masz do tego odpowiednich uprawnień. Upewnij "
            "się że program ") +
        TytulAplikacji() + QStringLiteral("został uruchomiony z prawami administratora !!!");
    try {
        if (fPlikDanych.isEmpty() || !QFileInfo(fPlikDanych).isFile())
            return QStringLiteral("Plik bazy danych nie istnieje, kopia nie została utworzona !!!");

        const QString folder =
            FolderZUkosnikiem(JestPustyTekst(folderKopii) ? QFileInfo(fPlikDanych).path() : folderKopii);
        const QString folderTo = QStringLiteral("\rFolder ten to: ") + folder;
        // Without its final separator: some libraries report a folder made
        // from "a/b/" as not made.
        const QString bezUkosnika = folder.size() > 1 ? folder.chopped(1) : folder;
        TNoweFoldery noweFoldery(bezUkosnika);
        // Success is judged by the folder being there, not by the error code, which only adds its
        // text to the message.
        if (!QFileInfo(folder).isDir()) {
            std::error_code blad;
            std::filesystem::create_directories(bezUkosnika.toStdU16String(), blad);
            if (!QFileInfo(folder).isDir()) {
                QString komunikat =
                    QStringLiteral("Folder, w którym tworzona będzie kopia bazy danych nie istnieje !!!") +
                    folderTo;
                if (blad)
                    komunikat += QLatin1Char('\r') + QString::fromLocal8Bit(blad.message());
                return komunikat;
            }
        }

        const QString brakMiejsca =
            QStringLiteral("Na dysku, na którym tworzona jest kopia bazy danych, zabrakło miejsca, "
                           "kopia nie została utworzona !!!") +
            folderTo;
        // Tried before the ledger is opened, so that a full or protected folder is named as the
        // cause before any page is read.
        const int zapis = TProjektDB::TestZapisu(folder);
        if (zapis == ENOSPC || zapis == EDQUOT)
            return brakMiejsca;
        if (zapis == EACCES || zapis == EPERM || zapis == EROFS)
            return QStringLiteral("Nie masz uprawnień do zapisu w folderze, w którym tworzona będzie kopia "
                                  "bazy danych !!!") +
                   folderTo;
        if (zapis != 0)
            return QStringLiteral(
                       "Nie można zapisywać w folderze, w którym tworzona będzie kopia bazy danych !!!") +
                   folderTo + QLatin1Char('\r') + TekstBledu(zapis);

        int kod = SQLITE_OK;
        sqlite3* zrodlo = Zrodlo(kod);
        // The full extended code is compared here: BladSQLite would cut it down to
        // SQLITE_READONLY, and the message would blame permissions without mentioning the
        // unfinished save.
        if (!zrodlo && kod == SQLITE_READONLY_ROLLBACK)
            return QStringLiteral("Nie udało się utworzyć kopii bazy danych !!!\r") +
                   KomunikatNiedokonczonegoZapisu() +
                   QStringLiteral(
                       " Nie można go wycofać teraz: brak prawa zapisu do pliku lub jego folderu.");
        if (!zrodlo)
            return Niepowodzenie(BladSQLite(fWlasne.get(), kod), brakUprawnien);
        // One read transaction from the first look to the last page copied:
        // the copy is the very state that was checked, whatever other
        // connections commit meanwhile.
        const TTransakcjaOdczytu transakcja(zrodlo);
        const bool zawiera = zawieraDane ? zawieraDane() : PlikZawieraDane(zrodlo, fPlikDanych);
        QStringList problemy;
        TBlad blad;
        QString cel;
        if (zawiera) {
            blad = Sprawdz(zrodlo, problemy);
            if (!blad.Wystapil() && problemy.isEmpty()) {
                // Taken once, so that all the numbered names tried for this copy carry the same
                // minute.
                const QDateTime czas = QDateTime::currentDateTime();
                // Leftover temporary files are cleared before a new one is made, and only those
                // whose target is a copy of this ledger; the filter keeps other ledgers' files in
                // the same folder out of it.
                TPlikTymczasowyKopii::UsunPozostawione(
                    folder, [&](const QString& docelowa) { return JestNazwaKopii(fPlikDanych, docelowa); });
                blad = Kopiuj(
                    zrodlo, fPlikDanych,
                    [&](int numer) { return folder + NazwaKopii(fPlikDanych, czas, numer); }, cel);
            }
        }

        if (!zawiera)
            return QStringLiteral("Baza danych jest pusta, kopia nie została utworzona !!!");
        // Tested before the other errors, because damage may also surface only while copying;
        // `problemy` is then empty and takes the error's own text.
        if (!problemy.isEmpty() || blad.Uszkodzenie()) {
            if (problemy.isEmpty())
                problemy << blad.Tekst;
            return QStringLiteral(
                       "Plik bazy danych jest uszkodzony lub części jego stron nie daje się odczytać (błąd "
                       "wejścia-wyjścia nośnika), kopia nie została utworzona !!!\r") +
                   problemy.join(QLatin1Char('\r'));
        }
        if (blad.BrakMiejsca())
            return brakMiejsca + QLatin1Char('\r') + blad.Tekst;
        if (blad.Wystapil())
            return Niepowodzenie(blad, brakUprawnien);
        // Each refusal has returned by now, so the folders made for the copy are kept only when it
        // exists.
        noweFoldery.Zachowaj();
        fUdana = true;
        fSciezkaKopii = cel;
        return QStringLiteral("Plik bazy danych został skopiowany !!!\r\nKopia znajduje się w następującej "
                              "lokalizacji:\r\n") +
               cel;
    } catch (const std::exception& e) {
        return brakUprawnien + QLatin1Char('\r') + QString::fromUtf8(e.what());
    } catch (...) {
        return brakUprawnien;
    }
}
