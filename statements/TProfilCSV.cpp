#include "TProfilCSV.h"

QString TProfilCSV::Normalizuj(const QString& pole) {
    QString tekst = pole.trimmed();
    while (tekst.startsWith(u'#')) {
        tekst.remove(0, 1);
    }
    return tekst.simplified().toCaseFolded();
}

bool TProfilCSV::PasujeDo(const QStringList& naglowek) const {
    if (Naglowek.isEmpty() || naglowek.size() < Naglowek.size()) {
        return false;
    }
    for (qsizetype i = 0; i < Naglowek.size(); ++i) {
        if (Normalizuj(naglowek[i]) != Normalizuj(Naglowek[i])) {
            return false;
        }
    }
    return true;
}
