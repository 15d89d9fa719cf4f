#pragma once

#include "TDateTime.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>

// Sorts dates into their month keys ('marzec 2013') without formatting a key
// per date: each calendar month is decoded and formatted once, and a run of
// dates in one month costs one comparison each. Groups are numbered from 0 in
// the order their months are first met; dates whose month key would be empty
// (dates that cannot be formatted) belong to no group.
class TGrupyMiesiecy {
public:
    // The group of the date's month key, or -1 when the key would be empty.
    int Grupa(TDateTime data);
    int IloscGrup() const { return static_cast<int>(fKlucze.size()); }
    // The month key of a group, exactly as PobierzNazweMiesiaca makes it.
    const QString& Klucz(int grupa) const { return fKlucze[grupa]; }
    const QStringList& Klucze() const { return fKlucze; }

private:
    // Days [fOd, fDo) of the month of fGrupa; empty at first.
    double fOd = 0;
    double fDo = 0;
    int fGrupa = -1;
    QHash<int32_t, int> fGrupyNumerow;  // year * 12 + month - 1 -> group
    QHash<QString, int> fGrupyKluczy;   // month key -> group
    QStringList fKlucze;
};
