// Each refusal names its real cause: a path that is no file, a name too long
// for the journal beside it, a ledger replaced while open, an amount too
// small to store. The file is safe in each; the message must not send the
// user after permissions or a missing file.

#include "ProjektTestowy.h"

#include "ESQLiteBlad.h"
#include "TSpojnoscBazyDanych.h"
#include "WartosciSQL.h"

#include <QDir>
#include <sys/stat.h>

namespace {

class PrzyczynyBledow : public ProjektTestowy {};

TEST_F(PrzyczynyBledow, ACheckOfAFolderOrAPipeSaysItIsNoFileRatherThanMissing) {
    const QString folder = fFolder.filePath(QStringLiteral("folder.dat"));
    const QString potok = fFolder.filePath(QStringLiteral("potok.dat"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(mkfifo(QFile::encodeName(potok).constData(), 0600), 0);
    for (const QString& sciezka : {folder, potok, QStringLiteral("/dev/null")}) {
        SCOPED_TRACE(sciezka.toStdString());
        QStringList problemy;
        EXPECT_EQ(TSpojnoscBazyDanych::Sprawdz(sciezka, problemy), TSpojnoscBazyDanych::TWynik::BladOdczytu);
        EXPECT_TRUE(problemy.join(u' ').contains(QStringLiteral("nie jest zwykłym plikiem"))) << problemy;
    }
}

// The ledger's name fits the file system, "-journal" after it does not: no
// save could ever run, and the folder is not read-only.
TEST_F(PrzyczynyBledow, ANameWithoutRoomForItsJournalIsCalledTooLong) {
    const QString plik = fFolder.filePath(QString(246, u'a') + QStringLiteral(".dat"));
    const QString blad = BladOtwarcia(plik);
    EXPECT_TRUE(blad.contains(QStringLiteral("za długa"))) << blad;
    EXPECT_FALSE(blad.contains(QStringLiteral("tylko-do-odczytu"))) << blad;
}

TEST_F(PrzyczynyBledow, ALedgerReplacedWhileOpenIsNotCalledReadOnly) {
    const QString przyczyna = ESQLiteBlad::OpisPrzyczyny(SQLITE_READONLY_DBMOVED);
    EXPECT_TRUE(przyczyna.contains(QStringLiteral("przeniesiony"))) << przyczyna;
    EXPECT_FALSE(przyczyna.contains(QStringLiteral("tylko do odczytu"))) << przyczyna;
    EXPECT_EQ(ESQLiteBlad::OpisPrzyczyny(SQLITE_READONLY),
              QStringLiteral("Plik z danymi lub folder, w którym się znajduje, jest tylko do odczytu."));
}

TEST(WartosciSQLGranice, AnAmountTooSmallToStoreIsCalledTooSmall) {
    const struct {
        double kwota;
        const char* slowo;
    } przypadki[] = {{1e308, "za duża"}, {-1e308, "za mała"}};
    for (const auto& p : przypadki) {
        try {
            SQLKwota(p.kwota);
            ADD_FAILURE() << p.kwota << " was written";
        } catch (const EBlad& blad) {
            EXPECT_TRUE(blad.Komunikat().contains(QString::fromUtf8(p.slowo))) << blad.Komunikat();
        }
    }
}

} // namespace
