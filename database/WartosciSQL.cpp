#include "WartosciSQL.h"

#include "EBlad.h"
#include "FunkcjeWspolne.h"

#include <cmath>

QString SQLLiczba(int64_t wartosc) {
    return QString::number(wartosc);
}

QString SQLKwota(double kwota) {
    // "nan" or "inf" in a statement would break it or be read as a column
    // name; such an amount cannot be stored, so the save stops before it runs.
    // Rounding to cents multiplies first, so an amount near the largest
    // double is finite here and infinite after it.
    if (!std::isfinite(kwota))
        throw EBlad(QStringLiteral("Kwota \"%1\" nie jest liczbą i nie może zostać zapisana.").arg(kwota));
    if (!std::isfinite(Zaokraglij(kwota, -2)))
        throw EBlad(QStringLiteral("Kwota \"%1\" jest za %2 i nie może zostać zapisana.")
                        .arg(kwota)
                        .arg(kwota < 0 ? QStringLiteral("mała") : QStringLiteral("duża")));
    return KwotaDoSQL(kwota);
}

QString SQLDataCzas(TDateTime data) {
    return QLatin1Char('\'') + FormatDateTimeMinutes(data) + QLatin1Char('\'');
}

QString SQLBool(bool wartosc) {
    return KonwertujBoolNaTekst(wartosc);
}

QString SQLTekstOpcjonalny(const QString& tekst) {
    if (tekst.isEmpty())
        return QStringLiteral("NULL");
    return SQLTekst(tekst);
}

QString SQLTekst(const QString& tekst) {
    return QLatin1Char('\'') + SQLOczyszczonyTekst(tekst) + QLatin1Char('\'');
}

// The characters that would end a literal or a statement go, and so does a
// NUL, which would cut the statement short on its way to SQLite.
QString SQLOczyszczonyTekst(const QString& tekst) {
    QString wynik = UsunNiedozwoloneZnaki(tekst);
    wynik.remove(QChar(u'\0'));
    return wynik;
}
