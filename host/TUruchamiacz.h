#pragma once

#include "TOpcjeUruchomienia.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;
class TKolekcjeDanych;
class TProjektDB;

// Plays the host application's part: opens the ledger, loads the limits
// module by file name, calls its exports and reloads the limits afterwards.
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
    std::unique_ptr<TProjektDB> OtworzBaze(const QString& plik);
    // The options that work on the ledger without the window; the exit code.
    int PracujBezOkna(const QString& plik);
    // Default categories or sample data, refused on a ledger that already
    // has categories; the exit code.
    int ZapiszDaneStartowe(TProjektDB& projekt, const std::function<int()>& iloscBledow);
    int SprawdzSpojnosc(const QString& plik);
    bool WypelnijDanymiDemonstracyjnymi(const QString& plik);
    void ZaplanujZrzutEkranu(const QString& sciezka, TKolekcjeDanych* kolekcje, QSize rozmiar);
    void Blad(const QString& tresc) const;

    TOpcjeUruchomienia fOpcje;
    std::unique_ptr<QWidget> fOknoAplikacji;
};
