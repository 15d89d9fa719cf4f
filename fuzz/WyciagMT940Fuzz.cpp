// Any bytes read as an MT940 statement: no crash, no read outside the
// input, either operations that hold together or a message naming the file.

#include "TCzytnikMT940.h"
#include "TZrodloWierszy.h"
#include "WyciagFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    const WyciagFuzz::TPlik plik(dane, rozmiar);
    WyciagFuzz::Czytaj([&] {
        TZrodloWierszy zrodlo(plik.Sciezka());
        return TCzytnikMT940::Czytaj(zrodlo);
    });
    return 0;
}
