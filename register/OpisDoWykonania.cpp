#include "OpisDoWykonania.h"

#include <QStringList>

namespace {

// 1 zlecenie, 2–4 zlecenia, 5 zleceń; 12–14 take the third form.
QString Liczebnik(qsizetype n, const char* jeden, const char* kilka, const char* wiele) {
    const qsizetype jednosci = n % 10, dziesiatki = n % 100;
    const char* forma = n == 1                                                                   ? jeden
                        : jednosci >= 2 && jednosci <= 4 && (dziesiatki < 12 || dziesiatki > 14) ? kilka
                                                                                                 : wiele;
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(forma));
}

} // namespace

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
