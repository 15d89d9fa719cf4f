#pragma once

#include <QString>

#include <memory>

class TProjektDB;

// Opens (or creates) a ledger and loads it; every failure becomes the text
// the user reads.
class TOtwarcieKsiegi {
public:
    static std::unique_ptr<TProjektDB> Otworz(const QString& plik, QString& blad);
    // What the user reads when an operation ran out of memory.
    static QString KomunikatBrakuPamieci();
};
