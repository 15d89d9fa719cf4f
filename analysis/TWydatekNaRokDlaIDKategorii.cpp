/*
 * Defines the value constructor, which stores its arguments as given, unchecked.
 */
#include "TWydatekNaRokDlaIDKategorii.h"

TWydatekNaRokDlaIDKategorii::TWydatekNaRokDlaIDKategorii(int32_t aID, uint16_t aRok, double aKwota)
    : fIDKategoriiWydatkow(aID), fRok(aRok), fKwota(aKwota) {}
