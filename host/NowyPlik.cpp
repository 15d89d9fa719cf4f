/*
 * Proposes a default data file name not yet taken in a folder, and completes names lacking an
 * extension.
 */
#include "NowyPlik.h"

#include <QDir>
#include <QFileInfo>

QString PropozycjaNowegoPliku(const QString& folder) {
    const QDir katalog(folder);
    QString nazwa = katalog.filePath(QStringLiteral("Pennaro.dat"));
    // With Pennaro.dat taken, tries (2), (3) and so on up to (999).
    for (int numer = 2; QFileInfo::exists(nazwa) && numer < 1000; ++numer)
        nazwa = katalog.filePath(QStringLiteral("Pennaro (%1).dat").arg(numer));
    return nazwa;
}

QString ZRozszerzeniemDanych(const QString& plik) {
    if (plik.isEmpty() || !QFileInfo(plik).suffix().isEmpty())
        return plik;
    QString bezKropki = plik;
    // A trailing dot counts as an empty suffix: "dom." becomes "dom.dat", not "dom..dat".
    while (bezKropki.endsWith(QLatin1Char('.')))
        bezKropki.chop(1);
    return bezKropki + QStringLiteral(".dat");
}
