#pragma once

#include <QString>
#include <QStringList>

// The full integrity check of a data file through a read-only connection
// of its own: the file stays byte for byte as it was and no journal appears
// next to it, so a user may check a ledger that another program has open.
class TSpojnoscBazyDanych {
public:
    enum class TWynik {
        Spojna,      // the check found nothing
        Uszkodzona,  // Problemy holds what it found
        BrakPliku,   // nothing (or a folder) at the path
        BladOdczytu, // the file could not be read; Problemy holds why
    };

    // Runs the check; never throws.
    static TWynik Sprawdz(const QString& plik, QStringList& problemy);
};
