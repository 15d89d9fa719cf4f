// A process killed while it writes sample data: the file stays sound and
// holds every run of the sample data whole or not at all. Set
// PENNARO_DLUGI_TEST=1 for a run of two minutes instead of five seconds.

#include "ProjektPrzerwany.h"

#include <algorithm>

namespace {

// Writes sample data again and again until it is killed.
void WpisujDaneTestoweDoSkutku(const QString& sciezka, int sygnal) {
    TProjektDB db(std::make_unique<TPlikiDB>(sciezka));
    if (!ZglosGotowosc(sygnal))
        _exit(3);
    for (;;)
        db.WpiszDaneTestowe();
}

class PrzerwaneDaneTestowe : public ProjektPrzerwany {};

TEST_F(PrzerwaneDaneTestowe, AKilledRunLeavesASoundFileWithWholeRunsOnly) {
    UtworzPustaBaze();
    // What one run writes, from the project's own default lists.
    qsizetype wydatkow = 0, przychodow = 0, oszczednosci = 0, platnych = 0;
    {
        QTemporaryDir inny;
        TProjektDB wzor(std::make_unique<TPlikiDB>(inny.filePath(QStringLiteral("DataFile.dat"))));
        wydatkow = wzor.DomyslneKategorieWydatkow().size();
        przychodow = wzor.DomyslneKategoriePrzychodow().size();
        oszczednosci = qsizetype(wzor.DomyslneKategorieOszczednosci().size());
        platnych = std::count_if(wzor.DomyslneKategorieOszczednosci().begin(),
                                 wzor.DomyslneKategorieOszczednosci().end(),
                                 [](const auto& k) { return k.MoznaZaplacic; });
    }
    ASSERT_GT(wydatkow, 0);
    constexpr int Wierszy = 21;

    const QString ile = QStringLiteral(
        "SELECT (SELECT count(*) FROM KategorieWydatkow) || ' ' || (SELECT count(*) FROM "
        "KategoriePrzychodow) || ' ' || "
        "(SELECT count(*) FROM KategorieOszczednosci) || ' ' || (SELECT count(*) FROM Osoby) || ' ' || "
        "(SELECT count(*) FROM Wydatki) || ' ' || (SELECT count(*) FROM Przychody) || ' ' || "
        "(SELECT count(*) FROM Oszczednosci)");
    // A run pays savings entries into the payable categories that exist by
    // then, at most one per sample row.
    const auto oczekiwane = [&](qsizetype przebiegi) {
        qsizetype wpisow = 0;
        for (qsizetype i = 1; i <= przebiegi; ++i)
            wpisow += std::min<qsizetype>(Wierszy, platnych * i);
        return QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
            .arg(wydatkow * przebiegi)
            .arg(przychodow * przebiegi)
            .arg(oszczednosci * przebiegi)
            .arg(2 * przebiegi)
            .arg(Wierszy * przebiegi)
            .arg(Wierszy * przebiegi)
            .arg(wpisow);
    };

    Zabijaj(WpisujDaneTestoweDoSkutku, 300000, [&] {
        EXPECT_EQ(Wartosc(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        const QString znalezione = Wartosc(ile);
        const qsizetype przebiegi =
            Wartosc(QStringLiteral("SELECT count(*) FROM KategorieWydatkow")).toLongLong() / wydatkow;
        EXPECT_EQ(znalezione, oczekiwane(przebiegi))
            << "categories of expenses, incomes and savings, persons, expenses, incomes, savings entries";
    });
    std::cout << Wartosc(QStringLiteral("SELECT count(*) FROM KategorieWydatkow")).toLongLong() / wydatkow
              << " whole runs in the file\n";
}

} // namespace
