#pragma once

#include "EBlad.h"

#include <QString>
#include <cstdint>

// A statement that cannot be read: the message names the file, the line and
// the field (or the XML element).
class EBladWyciagu : public EBlad {
public:
    enum class TMiejsce { Pole, Element };

    // "Plik „wyciąg.sta”, wiersz 12, pole „:61:”: nie można odczytać kwoty „12,3x”."
    EBladWyciagu(const QString& plik, int64_t wiersz, const QString& pole, const QString& opis,
                 TMiejsce miejsce = TMiejsce::Pole);
    // Without a place: the whole file ("jest pusty").
    EBladWyciagu(const QString& plik, const QString& opis);
};
