#include "FunkcjeWspolne.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Every test runs under the Polish locale with the module's conventions, and
// with settings and data folders redirected away from the user's own.
int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Kelvarno"));
    QCoreApplication::setApplicationName(QStringLiteral("PennaroTests"));
    QCoreApplication app(argc, argv);
    QTemporaryDir ustawienia;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ustawienia.path());
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    UstawFormatowanie();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
