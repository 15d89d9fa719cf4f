// Writes a generated ledger: pennaro_generator [--expenses N] [--incomes N]
// [--years Y] [--categories C] [--seed S] [--comments SHARE] [--shuffled] PATH

#include "EBlad.h"
#include "GeneratorDanych.h"
#include "TPlikiDB.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <cstdio>

// Turns the command line into a TParametryGeneratora, has GenerujDaneDemonstracyjne write the
// ledger at PATH, and prints the counts it returns with the time taken. Option values stay text
// until the parser has accepted the whole line; they are then converted together, so a malformed
// number ends the run before the generator is called. The exit code is 0 once the ledger is
// written, and 1 for a wrong number of paths, a bad number or an EBlad.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    // The ledger named on the command line is the one read, traced or not.
    TPlikiDB::UstawPlikWskazany(true);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes a realistic household ledger of a given size."));
    parser.addHelpOption();
    const QCommandLineOption wydatki(QStringLiteral("expenses"), QStringLiteral("Number of expenses."),
                                     QStringLiteral("N"), QStringLiteral("5000"));
    const QCommandLineOption przychody(
        QStringLiteral("incomes"), QStringLiteral("Number of incomes (default: a fifth of the expenses)."),
        QStringLiteral("N"), QStringLiteral("-1"));
    const QCommandLineOption lata(QStringLiteral("years"),
                                  QStringLiteral("Years, ending with the current month."),
                                  QStringLiteral("Y"), QStringLiteral("3"));
    const QCommandLineOption kategorie(QStringLiteral("categories"), QStringLiteral("Expense categories."),
                                       QStringLiteral("C"), QStringLiteral("120"));
    const QCommandLineOption ziarno(QStringLiteral("seed"), QStringLiteral("Seed of the generator."),
                                    QStringLiteral("S"), QStringLiteral("2013"));
    const QCommandLineOption komentarze(
        QStringLiteral("comments"),
        QStringLiteral("Share of expenses with a comment (0 to 1), drawn from a few hundred texts (default: "
                       "8 % from a dozen)."),
        QStringLiteral("SHARE"), QStringLiteral("-1"));
    const QCommandLineOption przemieszane(
        QStringLiteral("shuffled"),
        QStringLiteral("Write expenses and incomes in random order instead of by date."));
    parser.addOptions({wydatki, przychody, lata, kategorie, ziarno, komentarze, przemieszane});
    parser.addPositionalArgument(QStringLiteral("PATH"),
                                 QStringLiteral("The ledger file; created when missing."));
    // Ends the program itself on --help or an unknown option, so the code below sees only known
    // options.
    parser.process(app);
    // showHelp does not return, which guarantees that first() below has a path to take.
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(1);

    // One flag per conversion, since a failed one yields 0, which could not be told from a typed
    // 0.
    bool ok[6] = {};
    TParametryGeneratora parametry;
    parametry.IloscWydatkow = parser.value(wydatki).toLongLong(&ok[0]);
    // Without the option this hands on -1, not a computed count.
    parametry.IloscPrzychodow = parser.value(przychody).toLongLong(&ok[1]);
    parametry.IloscLat = parser.value(lata).toInt(&ok[2]);
    parametry.IloscKategoriiWydatkow = parser.value(kategorie).toInt(&ok[3]);
    parametry.Ziarno = parser.value(ziarno).toUInt(&ok[4]);
    // QString reads numbers in the C locale, not the Polish default set above: 0.7 is accepted,
    // 0,7 refused.
    parametry.UdzialKomentarzy = parser.value(komentarze).toDouble(&ok[5]);
    parametry.Przemieszane = parser.isSet(przemieszane);
    // Checked only when the option was given, because its default of -1 would fail the range; a
    // typed 1.5 clears the flag.
    if (parser.isSet(komentarze) && (parametry.UdzialKomentarzy < 0 || parametry.UdzialKomentarzy > 1))
        ok[5] = false;
    for (bool b : ok)
        if (!b) {
            std::fprintf(stderr, "Liczby w opcjach są nieprawidłowe.\n");
            return 1;
        }

    // Started after parsing, so the time covers the generator alone; 2500 ms prints as 2.50 s.
    QElapsedTimer zegar;
    zegar.start();
    try {
        const TPodsumowanieGeneratora p =
            GenerujDaneDemonstracyjne(parser.positionalArguments().first(), parametry);
        std::printf(
            "%lld expenses, %lld incomes, %d expense / %d income / %d savings categories, %d persons, "
            "%d savings entries, %d limits in %.2f s\n",
            static_cast<long long>(p.Wydatki), static_cast<long long>(p.Przychody), p.KategorieWydatkow,
            p.KategoriePrzychodow, p.KategorieOszczednosci, p.Osoby, p.Oszczednosci, p.Ograniczenia,
            zegar.elapsed() / 1000.0);
    } catch (const EBlad& blad) {
        std::fprintf(stderr, "%s\n", blad.Komunikat().toUtf8().constData());
        return 1;
    }
    return 0;
}
