/*
 * Adds up a statement's operations and checks them against its balances.
 */
#include "TWyciag.h"

#include "KwotaWyciagu.h"

int64_t TWyciag::SumaOperacji() const {
    int64_t suma = 0;
    for (const TOperacjaBankowa& operacja : Operacje) {
        suma += operacja.Grosze;
    }
    return suma;
}

QString TWyciag::NiezgodnoscSald() const {
    if (!SaldoPoczatkowe || !SaldoKoncowe) {
        return {};
    }
    // In grosze: 100000 at the start and one operation of -4567 give 95433, which must equal the
    // closing balance exactly.
    const int64_t wyliczone = *SaldoPoczatkowe + SumaOperacji();
    if (wyliczone == *SaldoKoncowe) {
        return {};
    }
    return QStringLiteral("Wyciąg z wiersza %1: saldo końcowe %2 nie zgadza się z saldem początkowym %3 "
                          "i operacjami (%4).")
        .arg(Wiersz)
        .arg(KwotaWyciagu::Tekst(*SaldoKoncowe), KwotaWyciagu::Tekst(*SaldoPoczatkowe),
             KwotaWyciagu::Tekst(wyliczone));
}
