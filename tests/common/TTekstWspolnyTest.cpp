/*
 * Checks that copies of a text share one QString yet outlive the object they were copied from, and
 * that equality goes by content, with a null text equal to an empty one.
 */
#include "TTekstWspolny.h"

#include <gtest/gtest.h>

#include <optional>

TEST(TekstWspolny, ACopyKeepsTheTextAfterTheOriginalIsGone) {
    std::optional<TTekstWspolny> pierwszy(TTekstWspolny(QStringLiteral("paliwo")));
    TTekstWspolny kopia = *pierwszy;
    EXPECT_EQ(&kopia.Tekst(), &pierwszy->Tekst()) << "copies share one text";
    pierwszy.reset();
    EXPECT_EQ(kopia.Tekst(), QStringLiteral("paliwo"));

    TTekstWspolny inny(QStringLiteral("czynsz"));
    inny = kopia;
    // tenSam is inny itself, so the next line is a self-assignment: dropping the old text before
    // taking the new would lose "paliwo".
    const TTekstWspolny& tenSam = inny;
    inny = tenSam;
    EXPECT_EQ(inny.Tekst(), QStringLiteral("paliwo"));
    kopia = TTekstWspolny();
    EXPECT_TRUE(kopia.CzyPusty());
    EXPECT_EQ(inny.Tekst(), QStringLiteral("paliwo"));
}

TEST(TekstWspolny, EqualTextsCompareEqualWhetherSharedOrNot) {
    const TTekstWspolny a(QStringLiteral("prąd")), b(QStringLiteral("prąd")), c(QStringLiteral("gaz"));
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == c);
    EXPECT_TRUE(TTekstWspolny(QString()) == TTekstWspolny(QStringLiteral("")));
    EXPECT_TRUE(TTekstWspolny(QStringLiteral("")).CzyPusty());
}
