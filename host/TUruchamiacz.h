#pragma once

#include "TOpcjeUruchomienia.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;
class TKolekcjeDanych;
class TOknoGlowne;
class TProjektDB;

// Plays the host application's part: opens the ledger in the main window,
// whose menu loads the limits module by file name and calls its exports, or
// works on the ledger without a window as the options say.
class TUruchamiacz {
public:
    explicit TUruchamiacz(TOpcjeUruchomienia opcje);
    ~TUruchamiacz();

    // The process's exit code.
    int Uruchom();

    static QString DomyslnyPlikDanych();
    // What the user reads when an operation ran out of memory.
    static QString KomunikatBrakuPamieci();

private:
    // A ledger that is only read (the overview, a trial import) may be on a
    // medium that cannot be written.
    std::unique_ptr<TProjektDB> OtworzBaze(const QString& plik, bool tylkoOdczyt = false);
    // The options that work on the ledger without the window; the exit code.
    int PracujBezOkna(const QString& plik);
    // Default categories or sample data, refused on a ledger that already
    // has categories; the exit code.
    int ZapiszDaneStartowe(TProjektDB& projekt, const std::function<int()>& iloscBledow);
    int SprawdzSpojnosc(const QString& plik);
    bool WypiszPrzeglad(TProjektDB& projekt);
    // --import: every booked operation not imported before, with the rules;
    // a new account becomes a savings entry. False when nothing was written
    // for an error.
    bool ImportujWyciag(TProjektDB& projekt);
    bool PrzygotujDemo(const QString& plik);
    bool WypelnijDanymiDemonstracyjnymi(const QString& plik);
    // The pictures asked for (or, without a display, both); the exit code.
    int ZapiszObrazy(TOknoGlowne& okno, QString glowne, QString ograniczenia);
    void ZaplanujZrzutEkranu(const QString& sciezka, TKolekcjeDanych* kolekcje, QSize rozmiar,
                             bool& zapisano);
    void Blad(const QString& tresc) const;

    TOpcjeUruchomienia fOpcje;
};
