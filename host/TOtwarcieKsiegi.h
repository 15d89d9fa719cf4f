#pragma once

#include "TProjektDB.h"

#include <QString>

#include <memory>

// Opens (or creates) a ledger and loads it; every failure becomes the text
// the user reads.
class TOtwarcieKsiegi {
public:
    static std::unique_ptr<TProjektDB>
    Otworz(const QString& plik, QString& blad,
           TProjektDB::TTrybOtwarcia tryb = TProjektDB::TTrybOtwarcia::Praca);
    // For a ledger opened only to be read: why its place cannot be written,
    // and that nothing will be saved.
    static QString OpisTylkoDoOdczytu(const TProjektDB& projekt);
    // What the user reads when an operation ran out of memory.
    static QString KomunikatBrakuPamieci();
};
