/*
 * Builds two TWydatek records from one shared text, then changes the comment of one and checks
 * that the other keeps its text and that the class-wide Pokolenie() counter stays put when an
 * equal text is assigned.
 */
#include "TWydatek.h"

#include <gtest/gtest.h>

TEST(TekstyRekordow, ChangingOneRecordsCommentLeavesTheRecordSharingItAlone) {
    const TTekstWspolny wspolny(QStringLiteral("zakupy"));
    TWydatek a(1, 1, 10, -1, 0, -1, wspolny, TTypModyfikacji::BezZmian, {}, false);
    TWydatek b(2, 1, 20, -1, 0, -1, wspolny, TTypModyfikacji::BezZmian, wspolny, false);
    // Equal addresses, not just equal contents, show that both records refer to one stored string.
    EXPECT_EQ(&a.Komentarz(), &b.Komentarz());

    const uint64_t przed = TWydatek::Pokolenie();
    a.SetKomentarz(QStringLiteral("zakupy"));
    EXPECT_EQ(TWydatek::Pokolenie(), przed) << "an equal text is no change";
    a.SetKomentarz(QStringLiteral("apteka"));
    EXPECT_GT(TWydatek::Pokolenie(), przed);
    EXPECT_EQ(a.Komentarz(), QStringLiteral("apteka"));
    EXPECT_EQ(b.Komentarz(), QStringLiteral("zakupy"));
    EXPECT_EQ(a.Zalacznik(), QString());
    b.SetZalacznik({});
    EXPECT_EQ(b.Zalacznik(), QString());
    EXPECT_EQ(b.Komentarz(), QStringLiteral("zakupy"));
}
