#pragma once

#include "TWierszSiatki.h"

#include <QStringList>
#include <QVector>

#include <cstdint>

class TAnaliza;
class TKolekcjeDanych;

// Builds the rows of the monthly expense grid for one category: for every
// year, newest first, a header row, the months of the year in which anything
// at all was spent (newest first), and a summary row; then one footer row.
// Needs no widget, so the rules can be checked on their own.
class TWierszeSiatki {
public:
    // Empty when there are no expenses at all. Leaves the container's
    // expenses sorted newest first.
    QVector<TWierszSiatki> Zbuduj(TKolekcjeDanych& kolekcje, TAnaliza& analiza, const QString& opisKategorii);

private:
    // The months of the expenses, newest first, kept while the expense list
    // stays as it was (TKolekcjeDanych::StanWydatkow); taken from the
    // analysis's series where it has them.
    const QStringList& MiesiaceOdNajnowszego(TKolekcjeDanych& kolekcje, const TAnaliza& analiza);

    QStringList fMiesiace;
    uint64_t fStanMiesiecy = 0;
};
