// The message seam: an installed presenter receives the message; without
// one the text goes to the standard error stream.

#include "TPrezenterKomunikatow.h"

#include <gtest/gtest.h>

namespace {

using TIkona = TPrezenterKomunikatow::TIkona;

// Swaps the shared presenter for one test at a time: Ustaw installs a callback and returns the
// previous one, which each test puts back.
TEST(PrezenterKomunikatow, AnInstalledPresenterReceivesCaptionTextAndIcon) {
    QStringList pokazane;
    TIkona ikona = TIkona::Informacja;
    const auto poprzedni =
        TPrezenterKomunikatow::Ustaw([&](const QString& tytul, const QString& tekst, TIkona i) {
            pokazane << tytul << tekst;
            ikona = i;
        });
    TPrezenterKomunikatow::Pokaz(QStringLiteral("BŁĄD !!!"), QStringLiteral("a\rb"), TIkona::Blad);
    // The callback refers to local variables, so it has to be removed before they go out of scope.
    TPrezenterKomunikatow::Ustaw(poprzedni);

    EXPECT_EQ(pokazane, (QStringList{QStringLiteral("BŁĄD !!!"), QStringLiteral("a\rb")}));
    EXPECT_EQ(ikona, TIkona::Blad);
}

TEST(PrezenterKomunikatow, WithoutOneTheMessageGoesToStandardError) {
    const auto poprzedni = TPrezenterKomunikatow::Ustaw({});
    ::testing::internal::CaptureStderr();
    TPrezenterKomunikatow::Pokaz(QStringLiteral("BŁĄD !!!"), QStringLiteral("pierwszy\rdrugi"), TIkona::Blad);
    const std::string wyjscie = ::testing::internal::GetCapturedStderr();
    TPrezenterKomunikatow::Ustaw(poprzedni);
    // A colon joins caption and text, the carriage return becomes a line feed, and another one
    // ends the message.
    EXPECT_EQ(wyjscie, "BŁĄD !!!: pierwszy\ndrugi\n");
}

} // namespace
