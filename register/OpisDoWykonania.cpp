/*
 * Words due items in Polish; a count of zero or less adds no part, so 0 and 2 name only planned
 * payments, and 0 and 0 give an empty string.
 */
#include "OpisDoWykonania.h"

#include "FunkcjeWspolne.h"

#include <QStringList>

QString RodzajPozycji(const TPozycjaDoWykonania& pozycja) {
    return pozycja.Plan ? QStringLiteral("płatność planowana") : QStringLiteral("zlecenie stałe");
}

QString LiczbaPozycji(qsizetype zlecen, qsizetype planow) {
    QStringList czesci;
    if (zlecen > 0)
        czesci << Liczebnik(zlecen, "zlecenie stałe", "zlecenia stałe", "zleceń stałych");
    if (planow > 0)
        czesci << Liczebnik(planow, "płatność planowana", "płatności planowane", "płatności planowanych");
    return czesci.join(QStringLiteral(", "));
}
