#pragma once

#include "EksportyModulu.h"

#include <QLibrary>
#include <QString>

class QWidget;
class TProjektDB;

// The limits module as a host sees it: a library loaded by file name at run
// time whose two exports it resolves and calls.
class TModulOgraniczen {
public:
    // Where the module lies: beside the launcher.
    static QString Sciezka();

    // Loads the module and resolves both exports; false with the reason.
    bool Zaladuj(QString& blad);
    // Runs the limits window modally over the host's window, then reloads
    // the limits, which the module leaves empty when it closes.
    void Pokaz(QWidget* okno, TProjektDB& projekt);

private:
    QLibrary fBiblioteka;
    TSetApplicationVariables fUstaw = nullptr;
    TShowFormQZ fPokaz = nullptr;
};
