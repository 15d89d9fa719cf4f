#include "TlumaczeniaQt.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// The file dialogs and message boxes speak Polish, from Qt's own texts.
TEST(TlumaczeniaQt, QtsOwnDialogsSpeakPolish) {
    ASSERT_TRUE(ZaladujTlumaczeniaQt(*QCoreApplication::instance()))
        << "qt6-translations-l10n is not installed (scripts/install-deps.sh installs it)";
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Anuluj"));
}

} // namespace
