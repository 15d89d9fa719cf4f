#pragma once

#include "TWyciag.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <vector>

// How an operation is known again, whichever statement brings it.
struct TOdciskOperacji {
    // The account (as the savings entry it is linked to), the booking date,
    // the signed amount, the title and other party as compared, the bank's
    // reference where there is one, and the operation's number among the
    // identical ones of that day in the file: two coffees of 4,99 zł stay
    // two, while the same statement imported again matches itself.
    QString Odcisk;
    // The account, date, signed amount and number among the operations of
    // that day with that amount: the same operation in another format of the
    // same bank, whose texts and references differ.
    QString Klucz;
    // The title and other party as compared, to tell whether an operation
    // met under Klucz says the same.
    QString Teksty;
};

// How many identical operations, and operations of a day and amount, the
// file has shown so far: a file's statements share them, as a bank splits
// one day over two pages.
struct TLicznikiOdciskow {
    QHash<QString, int> Identyczne, TegoDnia;
};

namespace OdciskiOperacji {

// A text as fingerprints compare it: case and runs of blanks do not count.
QString Porownywany(const QString& tekst);
// One per operation of the statement, in its order, numbered on from what
// the file's earlier statements counted.
std::vector<TOdciskOperacji> Policz(const TWyciag& wyciag, int32_t idOszczednosci,
                                    TLicznikiOdciskow& liczniki);

} // namespace OdciskiOperacji
