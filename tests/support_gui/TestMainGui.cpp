#include "FunkcjeWspolne.h"

#include <QApplication>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Window tests: a QApplication on the offscreen platform, the Polish locale
// with the module's conventions, and settings kept away from the user's own.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setOrganizationName(QStringLiteral("Kelvarno"));
    QApplication::setApplicationName(QStringLiteral("PennaroTests"));
    QApplication app(argc, argv);
    QTemporaryDir ustawienia;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ustawienia.path());
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    UstawFormatowanie();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
