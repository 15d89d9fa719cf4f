#pragma once

// What the three statement fuzzers share: the input as a file (the readers
// read files as streams) and the checks on whatever they read from it.

#include "EBladWyciagu.h"
#include "TWyciag.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryFile>
#include <cstdlib>
#include <vector>

namespace WyciagFuzz {

inline void Wymagaj(bool warunek) {
    if (!warunek)
        std::abort();
}

// The input in a temporary file that lives as long as the object.
class TPlik {
public:
    TPlik(const uint8_t* dane, size_t rozmiar) {
        Wymagaj(fPlik.open());
        fPlik.write(reinterpret_cast<const char*>(dane), qint64(rozmiar));
        Wymagaj(fPlik.flush());
    }
    QString Sciezka() const { return fPlik.fileName(); }

private:
    QTemporaryFile fPlik;
};

// Every operation read is a booked one with a real date and an amount the
// ledger can hold; the balance check can always be worded.
inline void Sprawdz(const std::vector<TWyciag>& wyciagi) {
    for (const TWyciag& wyciag : wyciagi) {
        for (const TOperacjaBankowa& operacja : wyciag.Operacje) {
            Wymagaj(operacja.DataKsiegowania.isValid() && operacja.DataWaluty.isValid());
            Wymagaj(operacja.Grosze > -1'000'000'000'000'000 && operacja.Grosze < 1'000'000'000'000'000);
            Wymagaj(operacja.Wiersz > 0);
        }
        wyciag.NiezgodnoscSald();
    }
}

// A reader either reads or says why, naming the file.
template <class F> void Czytaj(F czytaj) {
    try {
        Sprawdz(czytaj());
    } catch (const EBladWyciagu& blad) {
        Wymagaj(blad.Komunikat().startsWith(QStringLiteral("Plik „")));
    }
}

} // namespace WyciagFuzz
