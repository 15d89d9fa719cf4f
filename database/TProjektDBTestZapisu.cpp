#include "TProjektDB.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A test file is never opened through a link or over an existing file: the
// data folder may be writable by others, and a name they can foresee would
// let them point the write at any file of the user.
int UtworzNowy(const QByteArray& nazwa) {
    int d = -1;
    do
        d = ::open(nazwa.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    while (d < 0 && errno == EINTR);
    return d;
}

constexpr int DlugoscLosowejCzesci = 12;

QByteArray LosowaCzesc() {
    static constexpr char Znaki[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray wynik;
    for (int i = 0; i < DlugoscLosowejCzesci; ++i)
        wynik += Znaki[QRandomGenerator::system()->bounded(int(sizeof Znaki) - 1)];
    return wynik;
}

int Zapisz(int d, const char* dane, size_t ile) {
    while (ile > 0) {
        const ssize_t n = ::write(d, dane, ile);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        dane += n;
        ile -= static_cast<size_t>(n);
    }
    return 0;
}

// A process killed between making its test file and removing it leaves the
// file; the next test of the place removes every such file of the place
// (the same name before "test", a minute and a random part), and nothing else.
void UsunPozostawione(const QString& sciezka) {
    const qsizetype ukosnik = sciezka.lastIndexOf(QLatin1Char('/'));
    const QString folder = ukosnik < 0 ? QStringLiteral(".") : sciezka.left(ukosnik + 1);
    const QRegularExpression wzorzec(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(sciezka.mid(ukosnik + 1) + QStringLiteral("test")) +
        QStringLiteral("\\d{4}\\.\\d{2}\\.\\d{2}\\.\\d{2}\\.\\d{2}[A-Za-z0-9]{%1}\\.txt")
            .arg(DlugoscLosowejCzesci)));
    const QDir katalog(folder);
    for (const QString& nazwa : katalog.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (wzorzec.match(nazwa).hasMatch())
            ::unlink(QFile::encodeName(katalog.filePath(nazwa)).constData());
}

} // namespace

int TProjektDB::TestZapisu(const QString& sciezka) {
    const QString czas = QDateTime::currentDateTime().toString(QStringLiteral("yyyy.MM.dd.hh.mm"));
    const QByteArray poczatek = QFile::encodeName(sciezka + QStringLiteral("test") + czas);
    QByteArray nazwa;
    int d = -1;
    for (int proba = 0; proba < 100 && d < 0; ++proba) {
        nazwa = poczatek + LosowaCzesc() + QByteArrayLiteral(".txt");
        d = UtworzNowy(nazwa);
        if (d < 0 && errno != EEXIST)
            return errno;
    }
    if (d < 0)
        return EEXIST;

    static constexpr char Dane[] = "DANE\n";
    int blad = Zapisz(d, Dane, sizeof Dane - 1);
    if (::close(d) != 0 && blad == 0 && errno != EINTR)
        blad = errno;
    ::unlink(nazwa.constData()); // a file that stays behind does not make the place read-only
    UsunPozostawione(sciezka);
    return blad;
}

bool TProjektDB::SprawdzCzyTylkoDoOdczytu(const QString& sciezka) {
    try {
        return TestZapisu(sciezka) != 0;
    } catch (...) {
        return true;
    }
}
