#include "FunkcjeWspolne.h"
#include "TProjektDBZapis.h"

// Plans, bank deposits and deposit offers: no checks, no report lines, no
// balance snapshot; every list is walked from the first record to the last.

using namespace ZapisTabel;

void TProjektDB::ZbudujPoleceniaPlanow(TZapis& zapis) {
    for (const auto& p : fKolekcje->Plany())
        if (p)
            ZbudujPoleceniePlanu(zapis, *p);
}

void TProjektDB::ZbudujPoleceniePlanu(TZapis& zapis, const TPlan& p) {
    WedlugStanu(zapis, OpisPlanow(), p);
}

void TProjektDB::ZbudujPoleceniaLokat(TZapis& zapis) {
    for (const auto& l : fKolekcje->Lokaty())
        if (l)
            WedlugStanu(zapis, OpisLokat(), *l);
}

void TProjektDB::ZbudujPoleceniaHarmonogramowLokat(TZapis& zapis) {
    for (const auto& h : fKolekcje->HarmonogramyLokatBankowych())
        if (h)
            WedlugStanu(zapis, OpisHarmonogramowLokat(), *h);
}
