// Any bytes read as a camt.053 statement: no crash, no read outside the
// input, either booked operations that hold together or a message naming
// the file.

#include "TCzytnikCamt053.h"
#include "WyciagFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    const WyciagFuzz::TPlik plik(dane, rozmiar);
    WyciagFuzz::Czytaj([&] {
        int pominiete = 0;
        auto wyciagi = TCzytnikCamt053::Czytaj(plik.Sciezka(), &pominiete);
        WyciagFuzz::Wymagaj(pominiete >= 0);
        return wyciagi;
    });
    return 0;
}
