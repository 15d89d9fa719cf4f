#pragma once

#include "TDateTime.h"

#include <QString>
#include <cstdint>

// How values are written into the text of the save's SQL statements. No
// parameters are bound: every value becomes text here.

// Digits with a leading "-" when negative: ids, years, counts, enumerations.
QString SQLLiczba(int64_t wartosc);
// Rounded to hundredths (ties to even), "." as the decimal mark, no grouping.
// Throws EBlad for an amount that is not a finite number.
QString SQLKwota(double kwota);
// 'yyyy-MM-dd hh:mm' in single quotes.
QString SQLDataCzas(TDateTime data);
// 1 or 0.
QString SQLBool(bool wartosc);
// NULL for an empty text, otherwise the cleaned text in single quotes.
QString SQLTekstOpcjonalny(const QString& tekst);
// Always the cleaned text in single quotes; '' when empty.
QString SQLTekst(const QString& tekst);
// The text as a statement stores it: without the characters that would end
// a literal or a statement.
QString SQLOczyszczonyTekst(const QString& tekst);
