#include "KonwersjePolSQLite.h"

#include "EBlad.h"

bool KonwertujPoleNaBool(const QString& tekst, bool jestNull) {
    if (!jestNull) {
        QString liczba = tekst.trimmed();
        liczba.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double wartosc = liczba.toDouble(&ok);
        if (ok)
            return wartosc != 0.0;
    }
    throw EConvertError(QStringLiteral("'%1' nie jest poprawną wartością liczbową").arg(tekst));
}

TDateTime KonwertujPoleNaDateCzas(const QString& tekst, bool jestNull) {
    TDateTime wynik = 0;
    if (!jestNull && ParseDateTime(QStringView(tekst), wynik))
        return wynik;
    throw EConvertError(QStringLiteral("'%1' nie jest poprawną datą i czasem").arg(tekst));
}
