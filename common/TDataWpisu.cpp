/*
 * Turns what a user types into a QDate, or into no value. The separators are first mapped to a dot
 * and the text is split; the number of parts then picks the reading: a day, a day and month, or a
 * full date, where a four-digit first part means ISO order. Parts must pass a digit check and
 * results a calendar check, so 31.02 gives no date.
 */
#include "TDataWpisu.h"

#include <QStringList>

namespace {

std::optional<int> Liczba(const QString& tekst, int najwiecejCyfr) {
    if (tekst.isEmpty() || tekst.size() > najwiecejCyfr)
        return std::nullopt;
    // Checked digit by digit because toInt would also take a sign, as in "+5". The length limit
    // keeps the number far from overflow.
    for (const QChar c : tekst)
        if (c.unicode() < '0' || c.unicode() > '9')
            return std::nullopt;
    return tekst.toInt();
}

std::optional<QDate> Data(int rok, int miesiac, int dzien) {
    if (!QDate::isValid(rok, miesiac, dzien))
        return std::nullopt;
    return QDate(rok, miesiac, dzien);
}

// Day and month without a year: the latest such day not after today. A 29
// February looks back to the last leap year.
std::optional<QDate> Ostatni(int dzien, int miesiac, const QDate& dzis) {
    if (miesiac < 1 || miesiac > 12 || dzien < 1 || dzien > 31)
        return std::nullopt;
    // Eight years back are enough for 29 February even across a century year that is not leap: on
    // 28.02.2104 the search passes 2100 and ends at 2096. 31.02 runs through the loop and gives no
    // value.
    for (int rok = dzis.year(); rok >= dzis.year() - 8; --rok) {
        const auto data = Data(rok, miesiac, dzien);
        if (data && *data <= dzis)
            return data;
    }
    return std::nullopt;
}

} // namespace

std::optional<QDate> TDataWpisu::Rozpoznaj(const QString& tekst, const QDate& dzis) {
    QString t = tekst.trimmed();
    for (const QChar separator : {QLatin1Char('-'), QLatin1Char('/'), QLatin1Char(' ')})
        t.replace(separator, QLatin1Char('.'));
    while (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    const QStringList czesci = t.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (t.isEmpty() || czesci.size() > 3)
        return std::nullopt;

    // ISO: the year comes first and has four digits.
    if (czesci.size() == 3 && czesci[0].size() == 4) {
        const auto r = Liczba(czesci[0], 4), m = Liczba(czesci[1], 2), d = Liczba(czesci[2], 2);
        if (!r || !m || !d)
            return std::nullopt;
        return Data(*r, *m, *d);
    }

    const auto dzien = Liczba(czesci[0], 2);
    if (!dzien)
        return std::nullopt;
    // Unlike day and month, a lone day is not moved back: it may lie after today, and 31 in a
    // month of 30 days gives no value.
    if (czesci.size() == 1)
        return Data(dzis.year(), dzis.month(), *dzien);
    const auto miesiac = Liczba(czesci[1], 2);
    if (!miesiac)
        return std::nullopt;
    if (czesci.size() == 2)
        return Ostatni(*dzien, *miesiac, dzis);
    const QString& rokTekst = czesci[2];
    if (rokTekst.size() != 2 && rokTekst.size() != 4)
        return std::nullopt;
    const auto rok = Liczba(rokTekst, 4);
    if (!rok)
        return std::nullopt;
    // Two digits mean 2000 to 2099: "5.11.99" is 2099.
    return Data(rokTekst.size() == 2 ? 2000 + *rok : *rok, *miesiac, *dzien);
}

QString TDataWpisu::Tekst(const QDate& data) {
    return data.toString(QStringLiteral("dd.MM.yyyy"));
}
