/*
 * Matches CSV headers against a profile and turns column places into names and back.
 */
#include "TProfilCSV.h"

// "#Data  operacji " becomes "data operacji".
QString TProfilCSV::Normalizuj(const QString& pole) {
    QString tekst = pole.trimmed();
    while (tekst.startsWith(u'#')) {
        tekst.remove(0, 1);
    }
    return tekst.simplified().toCaseFolded();
}

bool TProfilCSV::PasujeDo(const QStringList& naglowek) const {
    // An empty pattern would fit every file, so it fits none; extra columns after the pattern are
    // allowed.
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

QString TProfilCSV::KolumnaNaMiejscu(int indeks) {
    return QStringLiteral("[kolumna %1]").arg(indeks + 1);
}

// Reverses KolumnaNaMiejscu: "[kolumna 3]" gives 2, while "[kolumna 0]" and "[kolumna x]" give -1.
int TProfilCSV::MiejsceKolumny(const QString& nazwa) {
    static const QString Poczatek = QStringLiteral("[kolumna ");
    if (!nazwa.startsWith(Poczatek) || !nazwa.endsWith(u']')) {
        return -1;
    }
    bool liczba = false;
    const int numer =
        QStringView(nazwa).mid(Poczatek.size(), nazwa.size() - Poczatek.size() - 1).toInt(&liczba);
    return liczba && numer >= 1 ? numer - 1 : -1;
}
