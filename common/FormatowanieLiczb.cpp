// Amounts and numbers written out: money, fixed and general formats, and the
// text of an amount in an SQL statement. Every conversion goes through
// std::to_chars, so a numeric locale set by the host never reaches it.
#include "FunkcjeWspolne.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// Puts the separator between groups of three digits counted from the right. It expects bare
// digits, without sign or decimal part, and returns them unchanged when there are three or fewer
// or when the separator is a null character.
QString Grupuj(const QString& cyfry, QChar separator) {
    if (cyfry.size() <= 3 || separator.isNull())
        return cyfry;
    QString wynik;
    wynik.reserve(cyfry.size() + cyfry.size() / 3);
    // The first group takes the digits left over from the threes, or a full three when none are
    // left over. "1234567" has 7 % 3 = 1, so it starts with "1" and the loop adds "234" and "567".
    const qsizetype pierwsza = cyfry.size() % 3 == 0 ? 3 : cyfry.size() % 3;
    wynik += QStringView(cyfry).left(pierwsza);
    for (qsizetype i = pierwsza; i < cyfry.size(); i += 3) {
        wynik += separator;
        wynik += QStringView(cyfry).mid(i, 3);
    }
    return wynik;
}

// The digits of |value| in fixed notation; ujemna tells whether the rounded
// value is below zero (a value that rounds to zero is not negative).
QString CyfryStale(double wartosc, int miejsca, bool grupuj, const TFormatSettings& s, bool& ujemna) {
    // to_chars, unlike printf, writes a '.' whatever numeric locale the host
    // process has set. The largest double has 309 digits before the point.
    const int precyzja = std::max(miejsca, 0);
    // 309 digits, the point and the decimals come to 310 + precyzja characters, so 320 + precyzja
    // holds any finite double.
    std::string bufor(static_cast<size_t>(320 + precyzja), '\0');
    const auto [koniec, blad] = std::to_chars(bufor.data(), bufor.data() + bufor.size(), std::fabs(wartosc),
                                              std::chars_format::fixed, precyzja);
    if (blad != std::errc())
        return QString::number(wartosc);
    QString tekst = QString::fromLatin1(bufor.data(), koniec - bufor.data());
    // With no decimals requested to_chars writes no point; the whole text is then the integer part
    // and no decimal separator is added at the end.
    const qsizetype kropka = tekst.indexOf(QLatin1Char('.'));
    QString calosc = kropka < 0 ? tekst : tekst.left(kropka);
    const QString ulamek = kropka < 0 ? QString() : tekst.mid(kropka + 1);
    bool zero = true;
    for (QChar c : tekst)
        if (c >= QLatin1Char('1') && c <= QLatin1Char('9'))
            zero = false;
    // The sign is judged on the digits written, not on the value: -0.004 at two places gives
    // "0.00", which has no digit from 1 to 9, so no minus is reported.
    ujemna = std::signbit(wartosc) && !zero;
    if (grupuj)
        calosc = Grupuj(calosc, s.ThousandSeparator);
    return ulamek.isEmpty() ? calosc : calosc + s.DecimalSeparator + ulamek;
}

} // namespace

QString FormatujKwote(double kwota, int miejscaPoPrzecinku) {
    return FormatujKwote(kwota, miejscaPoPrzecinku, DomyslneFormatowanie());
}

QString FormatujKwote(double kwota, int miejscaPoPrzecinku, const TFormatSettings& s) {
    // Infinity and NaN have no digits to group, so they are returned as plain text without the
    // currency string.
    if (!std::isfinite(kwota))
        return QString::number(kwota);
    // A negative number of places asks for the CurrencyDecimals of the settings.
    const int miejsca = miejscaPoPrzecinku < 0 ? s.CurrencyDecimals : miejscaPoPrzecinku;
    bool ujemna = false;
    const QString liczba = CyfryStale(kwota, miejsca, true, s, ujemna);
    const QString& c = s.CurrencyString;
    const QString sp = QStringLiteral(" ");
    // The layout follows the sign after rounding, so an amount that rounds to zero takes the
    // positive layout. CurrencyFormat 0 to 2 are listed and any other value is laid out as 3:
    // number, space, currency.
    if (!ujemna) {
        switch (s.CurrencyFormat) {
        case 0:
            return c + liczba;
        case 1:
            return liczba + c;
        case 2:
            return c + sp + liczba;
        default:
            return liczba + sp + c;
        }
    }
    const QString m = QStringLiteral("-");
    // liczba has no sign of its own, so each layout places the minus or the parentheses itself.
    // Layout 8 with a space and a comma as separators turns -1234.5 into "-1 234,50", a space and
    // the currency string. Values outside 0 to 14 are laid out as 15.
    switch (s.NegCurrFormat) {
    case 0:
        return QLatin1Char('(') + c + liczba + QLatin1Char(')');
    case 1:
        return m + c + liczba;
    case 2:
        return c + m + liczba;
    case 3:
        return c + liczba + m;
    case 4:
        return QLatin1Char('(') + liczba + c + QLatin1Char(')');
    case 5:
        return m + liczba + c;
    case 6:
        return liczba + m + c;
    case 7:
        return liczba + c + m;
    case 8:
        return m + liczba + sp + c;
    case 9:
        return m + c + sp + liczba;
    case 10:
        return liczba + sp + c + m;
    case 11:
        return c + sp + liczba + m;
    case 12:
        return c + sp + m + liczba;
    case 13:
        return liczba + m + sp + c;
    case 14:
        return QStringLiteral("(") + c + sp + liczba + QLatin1Char(')');
    default:
        return QLatin1Char('(') + liczba + sp + c + QLatin1Char(')');
    }
}

QString FormatujLiczbe(double wartosc, int miejscaPoPrzecinku) {
    return FormatujLiczbe(wartosc, miejscaPoPrzecinku, DomyslneFormatowanie());
}

// Writes the number without grouping. A negative number of places counts as 0, because CyfryStale
// raises it to that.
QString FormatujLiczbe(double wartosc, int miejscaPoPrzecinku, const TFormatSettings& s) {
    if (!std::isfinite(wartosc))
        return QString::number(wartosc);
    bool ujemna = false;
    const QString cyfry = CyfryStale(wartosc, miejscaPoPrzecinku, false, s, ujemna);
    return ujemna ? QLatin1Char('-') + cyfry : cyfry;
}

QString FormatujLiczbeZSeparatorami(double wartosc, int miejscaPoPrzecinku) {
    if (!std::isfinite(wartosc))
        return QString::number(wartosc);
    bool ujemna = false;
    const QString cyfry = CyfryStale(wartosc, miejscaPoPrzecinku, true, DomyslneFormatowanie(), ujemna);
    return ujemna ? QLatin1Char('-') + cyfry : cyfry;
}

// Writes up to 15 significant digits without trailing zeros, choosing between plain and exponent
// notation by the size of the number. The decimal separator is that of the default settings.
QString FormatujLiczbeOgolnie(double wartosc) {
    if (std::isnan(wartosc))
        return QStringLiteral("NAN");
    if (std::isinf(wartosc))
        return wartosc > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // Catches negative zero too, so it is written without a minus.
    if (wartosc == 0)
        return QStringLiteral("0");
    const QChar separator = DomyslneFormatowanie().DecimalSeparator;
    // 15 significant digits, then the decimal exponent of the first one;
    // to_chars keeps the '.' whatever numeric locale the host has set.
    char bufor[64];
    // One digit before the point and 14 after it make the 15 significant digits; the sign is left
    // out here and added to wynik later.
    const auto [koniec, blad] =
        std::to_chars(bufor, bufor + sizeof bufor, std::fabs(wartosc), std::chars_format::scientific, 14);
    if (blad != std::errc())
        return QString::number(wartosc);
    QByteArray cyfry;
    const char* p = bufor;
    for (; p != koniec && *p != 'e'; ++p)
        if (*p != '.')
            cyfry.append(*p);
    int wykladnik = 0;
    // from_chars does not accept a leading plus, so the one in "e+05" is stepped over; a minus is
    // left for it to read.
    if (p != koniec)
        std::from_chars(p + 1 + (p[1] == '+'), koniec, wykladnik);
    // At least one digit has to stay, since the branches below read cyfry[0] or expect a non-empty
    // text.
    while (cyfry.size() > 1 && cyfry.endsWith('0'))
        cyfry.chop(1);
    QString wynik = wartosc < 0 ? QStringLiteral("-") : QString();
    // Counts the digits before the decimal point: 1234.5 is 1.2345e3, which gives 4. Zero or less
    // means the number is below 1.
    const int przedPrzecinkiem = wykladnik + 1;
    // 1e15 would need 16 digits before the point and becomes "1E15". 0.00001 gives -4 and is still
    // written out, while 0.000001 gives -5 and becomes "1E-6".
    if (przedPrzecinkiem > 15 || przedPrzecinkiem < -4) {
        wynik += QLatin1Char(cyfry[0]);
        if (cyfry.size() > 1)
            wynik += separator + QString::fromLatin1(cyfry.mid(1));
        wynik += QLatin1Char('E') + QString::number(wykladnik);
        return wynik;
    }
    if (przedPrzecinkiem <= 0) {
        // 0.05 is 5e-2, so przedPrzecinkiem is -1 and one zero goes between the separator and the
        // digit 5.
        wynik += QLatin1Char('0') + QString(separator) + QString(-przedPrzecinkiem, QLatin1Char('0')) +
                 QString::fromLatin1(cyfry);
        return wynik;
    }
    if (cyfry.size() <= przedPrzecinkiem) {
        // Restores the zeros chopped off above: 1200 has the digits "12" and przedPrzecinkiem 4,
        // so two zeros follow.
        wynik += QString::fromLatin1(cyfry) + QString(przedPrzecinkiem - cyfry.size(), QLatin1Char('0'));
        return wynik;
    }
    wynik += QString::fromLatin1(cyfry.left(przedPrzecinkiem)) + separator +
             QString::fromLatin1(cyfry.mid(przedPrzecinkiem));
    return wynik;
}

QString KwotaDoSQL(double kwota) {
    const double zaokraglona = Zaokraglij(kwota, -2);
    // Below 10^13 the general format's 15 digits hold every cent exactly, so
    // whole cents give the same text without formatting a float. This runs
    // for every amount of every saved record.
    if (std::fabs(zaokraglona) < 1e13) {
        // The product may miss a whole number by a hair, as 0.29 * 100 does, so it is rounded to
        // the nearest cent instead of being cut off.
        const long long grosze = std::llround(zaokraglona * 100);
        const unsigned long long bezZnaku = static_cast<unsigned long long>(grosze < 0 ? -grosze : grosze);
        char bufor[32];
        // The sign is written separately because whole units can be zero: -0.05 is -5 cents, 5 /
        // 100 is 0, and the minus would be lost with a signed division.
        int n = std::snprintf(bufor, sizeof bufor, "%s%llu", grosze < 0 ? "-" : "", bezZnaku / 100);
        const unsigned reszta = static_cast<unsigned>(bezZnaku % 100);
        if (reszta != 0) {
            bufor[n++] = '.';
            bufor[n++] = static_cast<char>('0' + reszta / 10);
            // A trailing zero is dropped to match the general format: 12.50 becomes "12.5", while
            // 12.05 keeps both digits.
            if (reszta % 10 != 0)
                bufor[n++] = static_cast<char>('0' + reszta % 10);
        }
        return QString::fromLatin1(bufor, n);
    }
    QString tekst = FormatujLiczbeOgolnie(zaokraglona);
    // The general format used the default decimal separator, but an SQL number needs a point.
    tekst.replace(DomyslneFormatowanie().DecimalSeparator, QLatin1Char('.'));
    return tekst;
}
