// A data folder or a data file the user may not write: the opening stops
// with the message that says so. Under root, whom permissions do not stop,
// the opening runs in a child process as an unprivileged user.

#include "ProjektTestowy.h"

#include <QDir>
#include <unistd.h>

namespace {

class Uprawnienia : public ProjektTestowy {
protected:
    // A failed ASSERT leaves this helper but not the test that called it, so the test goes on
    // after the failure is reported.
    void UstawUprawnienia(const QString& sciezka, QFile::Permissions uprawnienia) {
        ASSERT_TRUE(QFile::setPermissions(sciezka, uprawnienia)) << sciezka;
    }
};

TEST_F(Uprawnienia, AReadOnlyDataFolderFailsTheWriteTest) {
    const QString folder = fFolder.filePath(QStringLiteral("dane"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString sciezka = folder + QStringLiteral("/DataFile.dat");
    UstawUprawnienia(fFolder.path(), Odczyt);
    UstawUprawnienia(folder, Odczyt);

    const QString komunikat = BladOtwarciaBezUprawnien(sciezka);

    // Write permission returns before the checks, because entries cannot be removed from a folder
    // that is closed to writing.
    UstawUprawnienia(folder, Wszystko);
    UstawUprawnienia(fFolder.path(), Wszystko);
    EXPECT_EQ(komunikat,
              QStringLiteral(
                  "Nie można utworzyć i pracować na bazie danych, lokalizacja w której znajdują się pliki "
                  "z danymi jest tylko-do-odczytu, baza w tym przypadku nie może poprawnie funkcjonować. "
                  "Przenieś program wraz ze wszystkimi plikami w inne miejsce."));
    // An empty folder shows that the failed opening created neither a data file nor a test file.
    EXPECT_TRUE(QDir(folder).isEmpty());
}

TEST_F(Uprawnienia, AReadOnlyFileInAWritableFolderFailsAtTheProbeNamingTheFile) {
    UtworzPustaBaze();
    const QByteArray przed = Zawartosc(fSciezka);
    // With the folder writable the write test has no reason to fail, so the refusal has to come
    // from the file itself, and the message differs from the one for a read-only folder.
    UstawUprawnienia(fFolder.path(), Wszystko);
    UstawUprawnienia(fSciezka, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);

    const QString komunikat = BladOtwarciaBezUprawnien(fSciezka);

    // The fixed part ends with the path and a carriage return. What follows is checked just for
    // the word "readonly", so the rest of the wording may vary.
    EXPECT_TRUE(komunikat.startsWith(
        QStringLiteral(
            "Nie można utworzyć i pracować na bazie danych, lokalizacja w której znajdują się pliki z "
            "danymi jest tylko-do-odczytu lub sam plik z danymi może mieć atrybut tylko do odczytu, baza "
            "w tym przypadku nie może poprawnie funkcjonować. Upewnij się również że żaden inny program "
            "nie blokuje do niej dostępu tzn nie używa jej. Przenieś program wraz ze wszystkimi plikami w "
            "inne miejsce lub sprawdź atrybuty pliku \"") +
        fSciezka + QStringLiteral("\".\r")))
        << komunikat;
    EXPECT_TRUE(komunikat.contains(QStringLiteral("readonly"))) << komunikat;
    // The refused opening must not change a byte of the file.
    EXPECT_EQ(Zawartosc(fSciezka), przed);
}

} // namespace
