#pragma once

#include "TDateTime.h"
#include "TPoleSQLite.h"

#include <QString>
#include <QtGlobal>
#include <cstdint>

// The checked conversions of stored values by the column's declared type,
// shared by every reader of rows. What does not convert throws EConvertError
// whose message is the reason alone ("'x' nie jest liczbą"); a reader that
// knows the table, the column and the row puts them around it.

// INTEGER: NULL reads as 0; a whole number of 64 bits, from an integer, a
// real without a fraction or a text holding one.
int64_t CalkowitaZPola(const TPoleSQLite& pole);
// REAL: NULL reads as 0; a finite number from a number or a text holding one.
double RzeczywistaZPola(const TPoleSQLite& pole);
// BOOL: the stored value as a number, zero false and any other number true.
bool LogicznaZPola(const TPoleSQLite& pole);
// DATETIME: 'yyyy-MM-dd hh:mm' or with seconds.
TDateTime DataZPola(const TPoleSQLite& pole);
// TEXT and VARCHAR: NULL reads as the empty text; a number as SQLite writes it.
QString TekstZPola(const TPoleSQLite& pole);
// The value as an error message quotes it.
QString TekstWartosciPola(const TPoleSQLite& pole);

// A TEXT value as SQLite holds it, in UTF-8. An initial U+FEFF is part of the
// text: QString::fromUtf8 would take it for a byte-order mark and drop it.
QString TekstZUtf8(const char* bajty, qsizetype ile);
