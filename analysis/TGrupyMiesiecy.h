#pragma once

#include "TDateTime.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>

// Sorts dates into their month keys ('marzec 2013') without formatting a key
// per date: each calendar month is decoded and formatted once, and a run of
// dates in one month costs a comparison or two each. Groups are numbered from
// 0 in the order their months are first met; dates whose month key would be
// empty (dates that cannot be formatted) belong to no group.
class TGrupyMiesiecy {
public:
    // The group of the date's month key, or -1 when the key would be empty.
    int Grupa(TDateTime data) {
        if (WOstatnimMiesiacu(data))
            return fGrupa;
        return GrupaPoza(data);
    }
    // Whether the date surely lies in the month of the group given last.
    bool WOstatnimMiesiacu(TDateTime data) const { return data > fWnetrzeOd && data < fWnetrzeDo; }
    int IloscGrup() const { return static_cast<int>(fKlucze.size()); }
    // The month key of a group, exactly as PobierzNazweMiesiaca makes it.
    const QString& Klucz(int grupa) const { return fKlucze[grupa]; }

private:
    int GrupaPoza(TDateTime data);

    // The month of fGrupa: its days [fOd, fDo), and the stored values a second
    // or more inside it, which belong to it however the time is rounded.
    // All empty at first.
    double fOd = 0;
    double fDo = 0;
    double fWnetrzeOd = 0;
    double fWnetrzeDo = 0;
    int fGrupa = -1;
    QHash<int32_t, int> fGrupyNumerow; // year * 12 + month - 1 -> group
    QHash<QString, int> fGrupyKluczy;  // month key -> group
    QStringList fKlucze;
};
