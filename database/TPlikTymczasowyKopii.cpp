/*
 * Carries a backup file from its creation to its final name. The constructor creates and locks a
 * randomly named file beside the target; once the contents are written, ZastapCel or
 * PrzeniesPodWolnaNazwe has Utrwal sync them, renames the file and then syncs the folder. The
 * destructor removes a file that was not renamed. UsunPozostawione tells leftovers by their name
 * and by the absence of a lock, which is why the descriptor stays open for the object's whole
 * life. The current listener, if there is one, hears of the object's steps after they succeed.
 */
#include "TPlikTymczasowyKopii.h"

#include "TSluchaczPlikowKopii.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Locks of the open file itself, not of the process: SQLite opens and closes
// the same file while the backup writes it, and closing any descriptor of a
// file drops every classic lock the process holds on it.
#if defined(F_OFD_SETLK)
constexpr int UstawBlokade = F_OFD_SETLK;
constexpr int SprawdzBlokade = F_OFD_GETLK;
#else
constexpr int UstawBlokade = F_SETLK;
constexpr int SprawdzBlokade = F_GETLK;
#endif

const QString Wstawka = QStringLiteral(".kopia-");
const QString Koncowka = QStringLiteral(".tmp");
constexpr int DlugoscLosowejCzesci = 12;

QString LosowaCzesc() {
    static constexpr char Znaki[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString wynik;
    // sizeof also counts the closing zero of Znaki, so the bound is 63 - 1 = 62 and the index runs
    // from 0 to 61.
    for (int i = 0; i < DlugoscLosowejCzesci; ++i)
        wynik += QLatin1Char(Znaki[QRandomGenerator::system()->bounded(int(sizeof Znaki) - 1)]);
    return wynik;
}

// "/a/b.db" gives "/a", "/b.db" gives "/" and a bare "b.db" gives ".", so the result can be opened
// as a folder in each case.
QString FolderPliku(const QString& sciezka) {
    const qsizetype ukosnik = sciezka.lastIndexOf(QLatin1Char('/'));
    return ukosnik < 0 ? QStringLiteral(".") : ukosnik == 0 ? QStringLiteral("/") : sciezka.left(ukosnik);
}

// Gives the descriptor, or -1 with errno left for the caller. O_NOFOLLOW refuses a link only in
// the last part of the path; folders on the way may still be links.
int OtworzBezDowiazan(const QString& sciezka, int flagi, mode_t tryb = 0) {
    int d = -1;
    do
        d = ::open(QFile::encodeName(sciezka).constData(), flagi | O_NOFOLLOW | O_CLOEXEC, tryb);
    while (d < 0 && errno == EINTR);
    return d;
}

// A file's entry in its folder reaches the disk only when the folder itself
// is synced; some file systems cannot sync a folder and say so with EINVAL.
int ZsynchronizujFolder(const QString& folder) {
    const int d = OtworzBezDowiazan(folder, O_RDONLY | O_DIRECTORY);
    if (d < 0)
        return errno;
    const int wynik = ::fsync(d) == 0 || errno == EINVAL ? 0 : errno;
    ::close(d);
    if (TSluchaczPlikowKopii* s = TSluchaczPlikowKopii::Biezacy(); s && wynik == 0)
        s->ZsynchronizowanoFolder(folder);
    return wynik;
}

} // namespace

TPlikTymczasowyKopii::TPlikTymczasowyKopii(const QString& cel) : fCel(cel) {
    for (int proba = 0; proba < 100; ++proba) {
        fSciezka = cel + Wstawka + LosowaCzesc() + Koncowka;
        // O_EXCL makes a taken name fail with EEXIST, the one error for which another random name
        // is tried. After 100 taken names fBlad is left at EEXIST.
        fDeskryptor = OtworzBezDowiazan(fSciezka, O_RDWR | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
        if (fDeskryptor >= 0) {
            fBlad = 0;
            Zablokuj();
            if (TSluchaczPlikowKopii* s = TSluchaczPlikowKopii::Biezacy())
                s->Utworzono(fSciezka);
            return;
        }
        fBlad = errno;
        if (fBlad != EEXIST)
            break;
    }
    fSciezka.clear();
}

TPlikTymczasowyKopii::~TPlikTymczasowyKopii() {
    if (fDeskryptor < 0)
        return;
    // The name is removed while the descriptor still holds the lock, so a concurrent clean-up does
    // not find an unlocked leftover in between.
    if (!fPrzeniesiony && ::unlink(QFile::encodeName(fSciezka).constData()) == 0)
        if (TSluchaczPlikowKopii* s = TSluchaczPlikowKopii::Biezacy())
            s->Usunieto(fSciezka);
    ::close(fDeskryptor);
}

void TPlikTymczasowyKopii::Zablokuj() {
    struct flock blokada {};
    blokada.l_type = F_WRLCK;
    blokada.l_whence = SEEK_SET;
    // One byte SQLite never locks itself: its locks lie at 1 GiB and above.
    blokada.l_start = 0;
    blokada.l_len = 1;
    ::fcntl(fDeskryptor, UstawBlokade, &blokada);
}

int TPlikTymczasowyKopii::Utrwal(const QString& wzor) {
    if (fDeskryptor < 0)
        return fBlad;
    // Classic locks went with the descriptor SQLite closed.
    Zablokuj();
    struct stat info {};
    // The mask drops the file type and the special bits: 0100644 becomes 0644. If wzor cannot be
    // read, the file keeps the owner-only mode it was created with. This comes before fsync so
    // that the sync follows the change of mode as well.
    if (::stat(QFile::encodeName(wzor).constData(), &info) == 0)
        ::fchmod(fDeskryptor, info.st_mode & 0777);
    if (::fsync(fDeskryptor) != 0)
        return errno;
    if (TSluchaczPlikowKopii* s = TSluchaczPlikowKopii::Biezacy())
        s->Zsynchronizowano(fSciezka);
    return 0;
}

namespace {

// A rename that fails with EEXIST rather than replace a file. A file system
// without such a rename still refuses to link a taken name.
int PrzeniesBezZastepowania(const QByteArray& z, const QByteArray& na) {
    if (::renameat2(AT_FDCWD, z.constData(), AT_FDCWD, na.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    // Only these errors mean that the rename without replacing is not supported here. Others,
    // EEXIST among them, are the real answer and go back to the caller.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return errno;
    if (::link(z.constData(), na.constData()) != 0)
        return errno;
    ::unlink(z.constData());
    return 0;
}

} // namespace

int TPlikTymczasowyKopii::PrzeniesPodWolnaNazwe(const QString& wzor,
                                                const std::function<QString(int)>& nazwa) {
    if (const int blad = Utrwal(wzor); blad != 0)
        return blad;
    const QByteArray z = QFile::encodeName(fSciezka);
    // A taken name moves on to the next number, while another error ends the search. If nazwa(1)
    // and nazwa(2) exist, the file becomes nazwa(3); with all 999 taken the result is EEXIST and
    // the file keeps its temporary name.
    for (int numer = 1; numer <= 999; ++numer) {
        const QString cel = nazwa(numer);
        const int blad = PrzeniesBezZastepowania(z, QFile::encodeName(cel));
        if (blad == EEXIST)
            continue;
        if (blad != 0)
            return blad;
        if (TSluchaczPlikowKopii* s = TSluchaczPlikowKopii::Biezacy())
            s->Przeniesiono(fSciezka, cel);
        fCel = cel;
        // Set before the folder sync: an error from that sync is returned although the file
        // already has its final name.
        fPrzeniesiony = true;
        return ZsynchronizujFolder(FolderPliku(fCel));
    }
    return EEXIST;
}

int TPlikTymczasowyKopii::ZastapCel(const QString& wzor) {
    if (const int blad = Utrwal(wzor); blad != 0)
        return blad;
    if (::rename(QFile::encodeName(fSciezka).constData(), QFile::encodeName(fCel).constData()) != 0)
        return errno;
    if (TSluchaczPlikowKopii* s = TSluchaczPlikowKopii::Biezacy())
        s->Przeniesiono(fSciezka, fCel);
    fPrzeniesiony = true;
    return ZsynchronizujFolder(FolderPliku(fCel));
}

bool TPlikTymczasowyKopii::MaNazwePlikuTymczasowego(const QString& nazwa) {
    // The pattern is tied to the end of the name only, because the target's own name stands in
    // front of it.
    static const QRegularExpression wzorzec(QRegularExpression::escape(Wstawka) +
                                            QStringLiteral("[A-Za-z0-9]{%1}").arg(DlugoscLosowejCzesci) +
                                            QRegularExpression::escape(Koncowka) + QLatin1Char('$'));
    return wzorzec.match(nazwa).hasMatch();
}

int TPlikTymczasowyKopii::UsunPozostawione(const QString& folder) {
    return UsunPozostawione(folder, [](const QString&) { return true; });
}

int TPlikTymczasowyKopii::UsunPozostawione(const QString& folder,
                                           const std::function<bool(const QString&)>& wlasnyCel) {
    int usuniete = 0;
    const QDir katalog(folder);
    for (const QString& nazwa : katalog.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        // The cut removes 7 + 12 + 4 = 23 characters, which leaves the target's name: "a.db" from
        // "a.db.kopia-", twelve random characters and ".tmp".
        if (!MaNazwePlikuTymczasowego(nazwa) ||
            !wlasnyCel(nazwa.left(nazwa.size() - Wstawka.size() - DlugoscLosowejCzesci - Koncowka.size())))
            continue;
        const QString sciezka = katalog.filePath(nazwa);
        // O_NONBLOCK keeps the open from waiting for a writer when the entry is a named pipe; the
        // S_ISREG test then rejects it.
        const int d = OtworzBezDowiazan(sciezka, O_RDONLY | O_NONBLOCK);
        if (d < 0)
            continue;
        struct stat info {};
        struct flock blokada {};
        blokada.l_type = F_WRLCK;
        blokada.l_whence = SEEK_SET;
        // The zero l_start and l_len make the query cover the whole file, so a lock on any byte
        // counts, not just the one Zablokuj takes. The query sets l_type to F_UNLCK when nothing
        // stands in the way and takes no lock itself, so a read-only descriptor is enough.
        const bool porzucony = ::fstat(d, &info) == 0 && S_ISREG(info.st_mode) &&
                               ::fcntl(d, SprawdzBlokade, &blokada) == 0 && blokada.l_type == F_UNLCK;
        ::close(d);
        if (porzucony && ::unlink(QFile::encodeName(sciezka).constData()) == 0)
            ++usuniete;
    }
    return usuniete;
}
