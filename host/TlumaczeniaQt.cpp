/*
 * Loads Qt's Polish catalogue from the library's translations directory and installs it for the
 * application.
 */
#include "TlumaczeniaQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool ZaladujTlumaczeniaQt(QCoreApplication& aplikacja) {
    auto* tlumacz = new QTranslator(&aplikacja);
    if (!tlumacz->load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"),
                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Without this the unused translator would stay until the application ends.
        delete tlumacz;
        return false;
    }
    return QCoreApplication::installTranslator(tlumacz);
}
