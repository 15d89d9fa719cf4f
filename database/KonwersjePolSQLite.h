#pragma once

#include "TDateTime.h"

#include <QString>
#include <QtGlobal>

// Conversions of stored column values that the plain SQLite accessors do not
// cover. Both treat NULL like an empty text, which does not convert.

// A BOOL column: the stored value read as a number, zero false and any other
// number true. Throws EConvertError for a text that is not a number.
bool KonwertujPoleNaBool(const QString& tekst, bool jestNull);
// A DATETIME column: 'yyyy-MM-dd hh:mm' or with seconds. Throws EConvertError.
TDateTime KonwertujPoleNaDateCzas(const QString& tekst, bool jestNull);

// A TEXT value as SQLite holds it, in UTF-8. An initial U+FEFF is part of the
// text: QString::fromUtf8 would take it for a byte-order mark and drop it.
QString TekstZUtf8(const char* bajty, qsizetype ile);
