#pragma once

#include "TDateTime.h"

#include <QString>
#include <cstdint>

// One thing due in the ledger: a missed occurrence of a standing order, at
// its own due date, or a planned payment not yet carried out. The person
// and the savings entry are what booking it will use; the user may change
// them first.
struct TPozycjaDoWykonania {
    bool Plan = false;
    // The standing order's or the plan's id.
    int32_t Id = -1;
    // Money in (an order or plan of incomes) rather than out.
    bool Przychod = false;
    QString Nazwa;
    double Kwota = 0;
    // The date the booking gets: the order's due date; the plan's date, or
    // today for a plan that falls due later this month.
    TDateTime Data = 0;
    // The plan's own date, which may lie ahead.
    TDateTime Termin = 0;
    int32_t IdOsoby = -1;
    int32_t IdOszczednosci = -1;
};
