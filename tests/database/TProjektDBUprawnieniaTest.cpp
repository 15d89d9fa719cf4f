// A data folder or a data file the user may not write: the opening stops
// with the message that says so. Under root, whom permissions do not stop,
// the opening runs in a child process as an unprivileged user.

#include "ProjektTestowy.h"

#include <QDir>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class Uprawnienia : public ProjektTestowy {
protected:
    // The construction's failure message, as a user without rights to the
    // files of others.
    QString BladOtwarciaBezUprawnien(const QString& sciezka) {
        if (geteuid() != 0)
            return BladOtwarcia(sciezka);
        int lacze[2];
        if (pipe(lacze) != 0)
            return QStringLiteral("pipe");
        const pid_t pid = fork();
        if (pid == 0) {
            close(lacze[0]);
            constexpr uid_t Nikt = 65534;
            if (setgroups(0, nullptr) != 0 || setgid(Nikt) != 0 || setuid(Nikt) != 0)
                _exit(2);
            const QByteArray komunikat = BladOtwarcia(sciezka).toUtf8();
            const bool zapisano = write(lacze[1], komunikat.constData(), komunikat.size()) == komunikat.size();
            _exit(zapisano ? 0 : 3);
        }
        close(lacze[1]);
        QByteArray komunikat;
        char bufor[4096];
        ssize_t n = 0;
        while ((n = read(lacze[0], bufor, sizeof bufor)) > 0)
            komunikat.append(bufor, n);
        close(lacze[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        return QString::fromUtf8(komunikat);
    }

    void UstawUprawnienia(const QString& sciezka, QFile::Permissions uprawnienia) {
        ASSERT_TRUE(QFile::setPermissions(sciezka, uprawnienia)) << sciezka;
    }

    static constexpr QFile::Permissions Odczyt = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                 QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    static constexpr QFile::Permissions Wszystko = Odczyt | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
};

TEST_F(Uprawnienia, AReadOnlyDataFolderFailsTheWriteTest) {
    const QString folder = fFolder.filePath(QStringLiteral("dane"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString sciezka = folder + QStringLiteral("/DataFile.dat");
    UstawUprawnienia(fFolder.path(), Odczyt);
    UstawUprawnienia(folder, Odczyt);

    const QString komunikat = BladOtwarciaBezUprawnien(sciezka);

    UstawUprawnienia(folder, Wszystko);
    UstawUprawnienia(fFolder.path(), Wszystko);
    EXPECT_EQ(komunikat, QStringLiteral(
                             "Nie można utworzyć i pracować na bazie danych, lokalizacja w której znajdują się pliki "
                             "z danymi jest tylko-do-odczytu, baza w tym przypadku nie może poprawnie funkcjonować. "
                             "Przenieś program wraz ze wszystkimi plikami w inne miejsce."));
    EXPECT_TRUE(QDir(folder).isEmpty());
}

TEST_F(Uprawnienia, AReadOnlyFileInAWritableFolderFailsAtTheProbeNamingTheFile) {
    UtworzPustaBaze();
    const QByteArray przed = Zawartosc(fSciezka);
    UstawUprawnienia(fFolder.path(), Wszystko);
    UstawUprawnienia(fSciezka, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);

    const QString komunikat = BladOtwarciaBezUprawnien(fSciezka);

    EXPECT_TRUE(komunikat.startsWith(
        QStringLiteral("Nie można utworzyć i pracować na bazie danych, lokalizacja w której znajdują się pliki z "
                       "danymi jest tylko-do-odczytu lub sam plik z danymi może mieć atrybut tylko do odczytu, baza "
                       "w tym przypadku nie może poprawnie funkcjonować. Upewnij się również że żaden inny program "
                       "nie blokuje do niej dostępu tzn nie używa jej. Przenieś program wraz ze wszystkimi plikami w "
                       "inne miejsce lub sprawdź atrybuty pliku \"") +
        fSciezka + QStringLiteral("\".\r")))
        << komunikat;
    EXPECT_TRUE(komunikat.contains(QStringLiteral("readonly"))) << komunikat;
    EXPECT_EQ(Zawartosc(fSciezka), przed);
}

}  // namespace
