#include "TZapisPliku.h"

#include <QSaveFile>

bool TZapisPliku::Zapisz(const QString& plik, const QByteArray& dane, QString& blad) {
    QSaveFile wyjscie(plik);
    // Unbuffered, so that a failed write is seen by the save file itself: a
    // buffered write that fails only when the file is closed would still
    // replace the old file with the cut one.
    if (!wyjscie.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        blad = wyjscie.errorString();
        return false;
    }
    if (wyjscie.write(dane) != dane.size() || !wyjscie.flush() || wyjscie.error() != QFileDevice::NoError) {
        blad = wyjscie.errorString();
        wyjscie.cancelWriting();
        wyjscie.commit();
        return false;
    }
    if (!wyjscie.commit()) {
        blad = wyjscie.errorString();
        return false;
    }
    return true;
}
