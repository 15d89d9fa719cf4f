#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include "TZrodloWierszy.h"

// What the user asked for on the command line.
struct TOpcjeUruchomienia {
    QString Plik;            // the ledger; empty means the default one
    bool Demo = false;       // fill a ledger without expenses with demonstration data
    QString ZrzutEkranu;     // render the main window to this PNG instead of showing it
    QString ZrzutOgraniczen; // render the module's limits window to this PNG
    QString ZrzutRejestru;   // render the main window with the register in front to this PNG
    QSize RozmiarOkna;       // the window's size for the picture; empty keeps its own
    bool BezEkranu = false;  // no display: render to a PNG and print its path
    bool Pomoc = false;      // print the usage and exit

    // Work on the ledger without the window, in this order, then exit.
    bool DomyslneKategorie = false; // write the default expense, income and savings categories
    bool DaneTestowe = false;       // write defaults, two persons and random transactions
    bool Kopia = false;             // back the ledger up into FolderKopii
    QString FolderKopii;            // blank means the ledger's own folder
    bool Sprawdzenie = false;       // check the ledger's integrity without changing it
    int RokPrzegladu = 0;           // print the year overview of this year
    QString Csv;                    // write the year overview as CSV here
    QString Xlsx;                   // ... as a spreadsheet here
    QString Pdf;                    // ... for printing here
    QString Wyciag;                 // import this bank statement
    bool NaProbe = false;           // say what the import would add, write nothing
    TKodowanieWyciagu KodowanieWyciagu = TKodowanieWyciagu::Rozpoznaj; // the statement's, when told

    bool Zrzuty() const {
        return !ZrzutEkranu.isEmpty() || !ZrzutOgraniczen.isEmpty() || !ZrzutRejestru.isEmpty();
    }
    bool Przeglad() const { return RokPrzegladu > 0 || !Csv.isEmpty() || !Xlsx.isEmpty() || !Pdf.isEmpty(); }
    bool BezOkna() const {
        return DomyslneKategorie || DaneTestowe || Kopia || Sprawdzenie || Przeglad() || !Wyciag.isEmpty();
    }
    // Whether the ledger has to be opened and loaded: the backup and the
    // check alone read the file as it is.
    bool OtwieraBaze() const { return DomyslneKategorie || DaneTestowe || Przeglad() || !Wyciag.isEmpty(); }
    // Whether the work asked for only reads the ledger.
    bool TylkoCzyta() const { return !DomyslneKategorie && !DaneTestowe && (Wyciag.isEmpty() || NaProbe); }

    // One option as --help, the manual page and the README list it: every
    // name it answers to (the English one first), the name of its value
    // (empty for a switch) and its Polish description.
    struct TOpis {
        QStringList Nazwy;
        QString Wartosc;
        QString Opis;
    };
    // Every option, once; the parser and --help are made from it.
    static const QList<TOpis>& Opisy();

    // Parses the arguments; on a mistake returns false with the message in blad.
    static bool Parsuj(const QStringList& argumenty, TOpcjeUruchomienia& opcje, QString& blad);
    static QString TekstPomocy();
    // Empty, or why the command line cannot be taken as it stands: an
    // argument whose bytes are no text in the system's encoding (a file name
    // such as "caf\xe9.dat" on Linux) would reach the program changed, and
    // the ledger opened or created would be another file.
    static QString SprawdzKodowanie(int argc, const char* const* argv);
};
