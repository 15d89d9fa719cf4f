// Fingerprints are stored by every import and compared by every later one:
// the same operation must give the same texts in every version of the
// program, or a statement imported again would be imported twice.

#include "OdciskiOperacji.h"

#include <gtest/gtest.h>

namespace {

TOperacjaBankowa Operacja(int dzien, int64_t grosze, const QString& tytul, const QString& kontrahent,
                          const QString& referencja = {}) {
    TOperacjaBankowa operacja;
    operacja.DataKsiegowania = QDate(2026, 12, dzien);
    operacja.Grosze = grosze;
    operacja.Tytul = tytul;
    operacja.Kontrahent = kontrahent;
    operacja.Referencja = referencja;
    return operacja;
}

TEST(OdciskiOperacji, TheTextsOfAFingerprintStayAsEarlierImportsStoredThem) {
    TWyciag wyciag;
    wyciag.Operacje = {
        Operacja(3, -499, QStringLiteral("Kawa  ŻABKA"), QStringLiteral("Sklep Żabka")),
        // The same again that day: the second coffee, numbered 2.
        Operacja(3, -499, QStringLiteral("kawa żabka"), QStringLiteral(" SKLEP  ŻABKA ")),
        Operacja(4, 512310, QStringLiteral("Wynagrodzenie XII"), QStringLiteral("Firma Łąka sp. z o.o."),
                 QStringLiteral(" REF 77 ")),
    };
    TLicznikiOdciskow liczniki;
    const std::vector<TOdciskOperacji> odciski = OdciskiOperacji::Policz(wyciag, 7, liczniki);
    ASSERT_EQ(odciski.size(), 3u);
    // SHA-256 of "account|date|grosze|title|other party|reference|number"
    // and of "title|other party", texts case-folded with runs of blanks as one.
    const struct {
        const char* odcisk;
        const char* klucz;
        const char* teksty;
    } oczekiwane[] = {
        {"a5efd0bea3d3d95b80100b21c8da2554806b2af869d4b955d610155833cf6128", "7|2026-12-03|-499|1",
         "8b4ee8afebda0eb92bb54f51a9aae12c3cd43078f9ab3e498ff4572f54c81aad"},
        {"cf1c1b329a28c487211ffc3f004f6a0a59d17d2a3b55113d925e83ad98519e1a", "7|2026-12-03|-499|2",
         "8b4ee8afebda0eb92bb54f51a9aae12c3cd43078f9ab3e498ff4572f54c81aad"},
        {"4502998c0edb0f350592fcc8e4d89e32d4c6a87fa67cc654e5644467502b7a94", "7|2026-12-04|512310|1",
         "d72e5180c661913adb2ec4fe0827d11c33663944d756810e665125ed00d91db2"},
    };
    for (size_t i = 0; i < odciski.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(odciski[i].Odcisk.toStdString(), oczekiwane[i].odcisk);
        EXPECT_EQ(odciski[i].Klucz.toStdString(), oczekiwane[i].klucz);
        EXPECT_EQ(odciski[i].Teksty.toStdString(), oczekiwane[i].teksty);
    }
    EXPECT_EQ(odciski[0].Teksty, odciski[1].Teksty) << "case and runs of blanks do not count";
    EXPECT_NE(odciski[0].Odcisk, odciski[1].Odcisk) << "two coffees stay two";
}

} // namespace
