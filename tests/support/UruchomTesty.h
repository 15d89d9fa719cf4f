#pragma once

#include "FunkcjeWspolne.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Runs every test under the Polish locale with the module's conventions, and
// with settings and data folders redirected away from the user's own.
// TAplikacja is QCoreApplication, or QApplication for window tests.
template <class TAplikacja> int UruchomTesty(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Kelvarno"));
    QCoreApplication::setApplicationName(QStringLiteral("PennaroTests"));
    TAplikacja aplikacja(argc, argv);
    QTemporaryDir ustawienia;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ustawienia.path());
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    UstawFormatowanie();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
