#pragma once

#include <QByteArray>
#include <QString>

// Writes a whole file or nothing: the bytes go to a temporary file beside the
// target, which replaces the old file only once every byte is written and
// flushed. On a full disk, a missing folder or a file that cannot be
// replaced, the old file stays as it was.
class TZapisPliku {
public:
    // False, with the system's reason in blad, when the file was not written.
    static bool Zapisz(const QString& plik, const QByteArray& dane, QString& blad);
};
