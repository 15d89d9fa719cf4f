// The write test of a place: it tells why a place is not writable, never
// writes through a name someone else prepared, and leaves nothing behind.

#include "MalyDysk.h"
#include "ProjektTestowy.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <climits>

namespace {

class TestZapisu : public ProjektTestowy {
protected:
    static QStringList Wpisy(const QString& folder) {
        QStringList wynik =
            QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        wynik.sort();
        return wynik;
    }
};

TEST_F(TestZapisu, TellsWhyAPlaceIsNotWritable) {
    const QString plik = fFolder.filePath(QStringLiteral("plik"));
    ASSERT_TRUE(QFile(plik).open(QIODevice::WriteOnly));
    struct TPrzypadek {
        QString Sciezka;
        int Blad;
    };
    const TPrzypadek przypadki[] = {
        {fFolder.filePath(QStringLiteral("DataFile.dat")), 0},
        {fFolder.path() + QLatin1Char('/'), 0},
        {fFolder.filePath(QStringLiteral("brak/DataFile.dat")), ENOENT},
        {plik + QStringLiteral("/DataFile.dat"), ENOTDIR},
        {fFolder.filePath(QString(NAME_MAX, QLatin1Char('d'))), ENAMETOOLONG},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Sciezka);
        EXPECT_EQ(TProjektDB::TestZapisu(p.Sciezka), p.Blad);
        EXPECT_EQ(TProjektDB::SprawdzCzyTylkoDoOdczytu(p.Sciezka), p.Blad != 0);
    }
    EXPECT_EQ(Wpisy(fFolder.path()), QStringList{"plik"});
}

// A process killed between making its test file and removing it leaves the
// file behind; the next test of the same place takes it away, and only it.
TEST_F(TestZapisu, ATestFileAKilledRunLeftIsRemovedByTheNextTest) {
    const struct {
        const char* nazwa;
        bool usuniety;
    } przypadki[] = {
        {"DataFile.dattest2026.01.01.10.00AbCdEfGhIjKl.txt", true},
        {"Inna.dattest2026.01.01.10.00AbCdEfGhIjKl.txt", false},
        {"DataFile.dattest-notatki.txt", false},
        {"DataFile.dattest2026.01.01.10.00AbCdEf.txt", false},
    };
    for (const auto& p : przypadki)
        ASSERT_TRUE(QFile(fFolder.filePath(QString::fromUtf8(p.nazwa))).open(QIODevice::WriteOnly));

    EXPECT_EQ(TProjektDB::TestZapisu(fFolder.filePath(QStringLiteral("DataFile.dat"))), 0);

    for (const auto& p : przypadki)
        EXPECT_EQ(QFileInfo::exists(fFolder.filePath(QString::fromUtf8(p.nazwa))), !p.usuniety) << p.nazwa;
}

TEST_F(TestZapisu, AFolderWithoutWritePermissionGivesEacces) {
    const QString folder = fFolder.filePath(QStringLiteral("tylko_odczyt"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::setPermissions(folder, Odczyt));
    const QString wynik = JakoNikt(
        [&] { return QString::number(TProjektDB::TestZapisu(folder + QStringLiteral("/DataFile.dat"))); });
    QFile::setPermissions(folder, Wszystko);
    EXPECT_EQ(wynik, QString::number(EACCES));
}

TEST_F(TestZapisu, AFullDiskGivesEnospcAndKeepsNoTestFile) {
    const std::optional<QString> wynik = NaMalymDysku(fFolder.path(), "64k", [&] {
        if (!ZapelnijDysk(fFolder.filePath(QStringLiteral("wypelnienie"))))
            return QStringLiteral("nie zapełniono dysku");
        return QString::number(TProjektDB::TestZapisu(fFolder.filePath(QStringLiteral("DataFile.dat")))) +
               QLatin1Char(' ') + Wpisy(fFolder.path()).join(QLatin1Char(','));
    });
    if (!wynik) {
        GTEST_SKIP() << "a private file system cannot be mounted here";
    }
    EXPECT_EQ(*wynik, QString::number(ENOSPC) + QStringLiteral(" wypelnienie"));
}

// Someone who can write into the data folder but not into the user's other
// files plants links under the names the test file could take this minute
// and the next, to a file of the user and to a place that does not exist yet.
TEST_F(TestZapisu, ALinkPlantedUnderTheTestFilesNameIsNeverFollowed) {
    const QString cel = fFolder.filePath(QStringLiteral("cudzy.txt"));
    const QString nowy = fFolder.filePath(QStringLiteral("nowy.txt"));
    {
        QFile f(cel);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ZAWARTOŚĆ\n");
    }
    const QString sciezki[] = {fFolder.filePath(QStringLiteral("DataFile.dat")),
                               fFolder.path() + QLatin1Char('/')};
    for (const QString& sciezka : sciezki) {
        SCOPED_TRACE(sciezka);
        const QDateTime teraz = QDateTime::currentDateTime();
        QStringList dowiazania;
        for (const QDateTime& czas : {teraz, teraz.addSecs(60)}) {
            const QString minuta = czas.toString(QStringLiteral("yyyy.MM.dd.hh.mm"));
            const QString nazwa = sciezka + QStringLiteral("test") + minuta;
            for (const QString& koncowka : {QStringLiteral(".txt"), QStringLiteral("x.txt")}) {
                ASSERT_TRUE(QFile::link(cel, nazwa + koncowka));
                dowiazania << nazwa + koncowka;
            }
            ASSERT_TRUE(QFile::link(nowy, nazwa + QStringLiteral("0.txt")));
            dowiazania << nazwa + QStringLiteral("0.txt");
        }

        EXPECT_EQ(TProjektDB::TestZapisu(sciezka), 0);

        EXPECT_EQ(Zawartosc(cel), QByteArray("ZAWARTOŚĆ\n"));
        EXPECT_FALSE(QFileInfo::exists(nowy));
        // No test file stays behind, and every link is still a link.
        QStringList oczekiwane{QStringLiteral("cudzy.txt")};
        for (const QString& d : std::as_const(dowiazania))
            oczekiwane << QFileInfo(d).fileName();
        oczekiwane.sort();
        EXPECT_EQ(Wpisy(fFolder.path()), oczekiwane);
        for (const QString& d : std::as_const(dowiazania)) {
            EXPECT_TRUE(QFileInfo(d).isSymLink()) << d;
            QFile::remove(d);
        }
        EXPECT_EQ(Wpisy(fFolder.path()), QStringList{"cudzy.txt"});
    }
}

} // namespace
