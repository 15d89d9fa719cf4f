#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

// What the user asked for on the command line.
struct TOpcjeUruchomienia {
    QString Plik;          // the ledger; empty means the default one
    bool Demo = false;     // fill a ledger without expenses with demonstration data
    QString ZrzutEkranu;   // render the window to this PNG instead of showing it
    QSize RozmiarOkna;     // the window's size for the picture; empty keeps its own
    bool BezEkranu = false;  // no display: render to a PNG and print its path
    bool Pomoc = false;    // print the usage and exit

    // Work on the ledger without the window, in this order, then exit.
    bool DomyslneKategorie = false;  // write the default expense, income and savings categories
    bool DaneTestowe = false;        // write defaults, two persons and random transactions
    bool Kopia = false;              // back the ledger up into FolderKopii
    QString FolderKopii;             // blank means the ledger's own folder
    bool Sprawdzenie = false;        // check the ledger's integrity without changing it

    bool BezOkna() const { return DomyslneKategorie || DaneTestowe || Kopia || Sprawdzenie; }
    // Whether the ledger has to be opened and loaded: the backup and the
    // check alone read the file as it is.
    bool OtwieraBaze() const { return DomyslneKategorie || DaneTestowe; }

    // Parses the arguments; on a mistake returns false with the message in blad.
    static bool Parsuj(const QStringList& argumenty, TOpcjeUruchomienia& opcje, QString& blad);
    static QString TekstPomocy();
};
