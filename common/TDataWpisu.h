#pragma once

#include <QDate>
#include <QString>
#include <optional>

// A date as a user of a keyboard-first ledger types it, relative to today:
//   "5"           the 5th of this month;
//   "5.11"        the latest 5 November not after today (in January, last
//                 November's);
//   "5.11.26"     2026; "5.11.2026" in full; "2026-11-05" as ISO writes it.
// A dot, a dash, a slash or a blank separates; a trailing one is allowed.
// Nothing else is a date: no value.
class TDataWpisu {
public:
    static std::optional<QDate> Rozpoznaj(const QString& tekst, const QDate& dzis);
    // How the field shows a date.
    static QString Tekst(const QDate& data);
};
