/*
 * Keeps the statement standing on the current row; fKoniec remembers whether the latest step found
 * one.
 */
#include "TZapytanieSQLite.h"

TZapytanieSQLite::TZapytanieSQLite(TPolecenieSQLite polecenie) : fPolecenie(std::move(polecenie)) {
    fKoniec = !fPolecenie.Krok();
}

void TZapytanieSQLite::Nastepny() {
    if (!fKoniec)
        fKoniec = !fPolecenie.Krok();
}

void TZapytanieSQLite::OdPoczatku() {
    fPolecenie.Resetuj();
    fKoniec = !fPolecenie.Krok();
}
