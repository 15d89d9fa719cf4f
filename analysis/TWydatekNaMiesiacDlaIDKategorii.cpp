/*
 * Defines the value constructor, which stores its three arguments as given, with no check on any.
 */
#include "TWydatekNaMiesiacDlaIDKategorii.h"

TWydatekNaMiesiacDlaIDKategorii::TWydatekNaMiesiacDlaIDKategorii(int32_t aID, const QString& aMiesiac,
                                                                 double aKwota)
    : fIDKategoriiWydatkow(aID), fMiesiac(aMiesiac), fKwota(aKwota) {}
