/*
 * Checks that options are parsed under both their names, that a bad value is refused with an error
 * naming the option, and that each name is documented. The last check starts from the program's
 * own option descriptions and looks each name up in the help text and in two files of the source
 * tree, so an option added without documentation fails it.
 */
#include "TOpcjeUruchomienia.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// An unreadable file gives an empty text, so the caller has to rule that out before searching it.
QString Tekst(const char* plik) {
    QFile f(QStringLiteral(PENNARO_ZRODLA "/") + QLatin1String(plik));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TOpcjeUruchomienia Parsuj(const QStringList& argumenty) {
    TOpcjeUruchomienia opcje;
    QString blad;
    // The program's name goes first, as on a real command line. ASSERT cannot be used in a
    // function that returns a value, so after a failure the options are still returned.
    EXPECT_TRUE(TOpcjeUruchomienia::Parsuj(QStringList{QStringLiteral("pennaro")} + argumenty, opcje, blad))
        << blad.toStdString();
    return opcje;
}

} // namespace

TEST(OpcjeUruchomienia, ThePolishNamesStillWorkBesideTheEnglishOnes) {
    for (const char* nazwa : {"--overview", "--przeglad"}) {
        SCOPED_TRACE(nazwa);
        EXPECT_EQ(
            Parsuj({QStringLiteral("k.dat"), QLatin1String(nazwa), QStringLiteral("2025")}).RokPrzegladu,
            2025);
    }
    for (const char* nazwa : {"--screenshot-limits", "--screenshot-ograniczenia"}) {
        SCOPED_TRACE(nazwa);
        EXPECT_EQ(Parsuj({QLatin1String(nazwa), QStringLiteral("l.png")}).ZrzutOgraniczen,
                  QStringLiteral("l.png"));
    }
    for (const char* nazwa : {"--screenshot-register", "--screenshot-rejestr"}) {
        SCOPED_TRACE(nazwa);
        EXPECT_EQ(Parsuj({QLatin1String(nazwa), QStringLiteral("r.png")}).ZrzutRejestru,
                  QStringLiteral("r.png"));
    }
    TOpcjeUruchomienia opcje;
    QString blad;
    EXPECT_FALSE(TOpcjeUruchomienia::Parsuj(
        {QStringLiteral("pennaro"), QStringLiteral("--overview"), QStringLiteral("rok")}, opcje, blad));
    EXPECT_TRUE(blad.contains(QStringLiteral("--overview"))) << blad.toStdString();
}

// --help, the manual page and the README list every name of every option.
TEST(OpcjeUruchomienia, EveryNameIsListedWhereUsersLook) {
    const QString pomoc = TOpcjeUruchomienia::TekstPomocy();
    const QString man = Tekst("packaging/pennaro.1");
    const QString readme = Tekst("README.md");
    ASSERT_FALSE(man.isEmpty());
    ASSERT_FALSE(readme.isEmpty());
    for (const TOpcjeUruchomienia::TOpis& opis : TOpcjeUruchomienia::Opisy()) {
        for (const QString& nazwa : opis.Nazwy) {
            SCOPED_TRACE(nazwa.toStdString());
            // A one-letter name takes one dash, a longer one two.
            const QString opcja = (nazwa.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + nazwa;
            EXPECT_TRUE(pomoc.contains(opcja));
            // The backticks demand the whole name; without them a longer option that begins the
            // same way would do.
            EXPECT_TRUE(readme.contains(QLatin1Char('`') + opcja + QLatin1Char('`')));
            // The manual's source escapes each dash, so --help is sought as \-\-help. The copy is
            // needed because replace changes the string it is called on.
            EXPECT_TRUE(man.contains(QString(opcja).replace(QLatin1Char('-'), QStringLiteral("\\-"))));
        }
    }
}
