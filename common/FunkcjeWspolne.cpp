/*
 * Converts between texts and amounts, numbers, dates and month keys, and holds small helpers for
 * lists, paths, text comparison and stored flags. Two shared sets of settings steer the
 * conversions: month keys use UstawieniaFormatowania, while number parsing and the short form of
 * FormatujDate use DomyslneFormatowanie. UstawFormatowanie overwrites both, so it has to run
 * before any conversion that relies on its separators. The strict conversions throw EConvertError
 * on text they cannot read, whereas KonwertujTekstNaKwote gives 0. Month and year arithmetic all
 * passes through IncMonth.
 */
#include "FunkcjeWspolne.h"

#include "EBlad.h"
#include "TIntegerList.h"

#include <QCollator>
#include <QDir>
#include <QLocale>
#include <QSettings>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

namespace {

const QChar SeparatorSciezki = QDir::separator();

// Adds leading zeros up to the width and never shortens: 7 at width 2 gives "07", while a longer
// number stays whole.
QString Pad(int value, int width) {
    return QString::number(value).rightJustified(width, QLatin1Char('0'));
}

// Copies an ASCII-only text into a buffer; false for any other character or
// when it does not fit.
bool DoBuforaAscii(QStringView tekst, char* bufor, size_t rozmiar, size_t& dlugosc) {
    // The text has to be shorter than the buffer, not just equal to it. No terminator is written;
    // the caller works with dlugosc.
    if (static_cast<size_t>(tekst.size()) >= rozmiar)
        return false;
    dlugosc = 0;
    for (QChar c : tekst) {
        if (c.unicode() > 0x7F)
            return false;
        bufor[dlugosc++] = static_cast<char>(c.unicode());
    }
    return true;
}

} // namespace

// ---- Formatting conventions -------------------------------------------------

void UstawFormatowanie() {
    TFormatSettings s = UtworzUstawieniaZLokalizacji();
    // In FormatujKwote layout 3 is number, space, currency, and layout 8 is the same with a minus
    // in front.
    s.CurrencyFormat = 3;
    s.NegCurrFormat = 8;
    s.ThousandSeparator = QLatin1Char(' ');
    s.DecimalSeparator = QLatin1Char(',');
    s.CurrencyDecimals = 2;
    s.DateSeparator = QLatin1Char('-');
    s.TimeSeparator = QLatin1Char(':');
    s.ListSeparator = QLatin1Char(';');
    s.ShortDateFormat = QStringLiteral("yyyy-MM-dd");
    s.LongDateFormat = QStringLiteral("d MMMM yyyy");
    s.TimeAMString.clear();
    s.TimePMString.clear();
    s.ShortTimeFormat = QStringLiteral("hh:mm");
    s.LongTimeFormat = QStringLiteral("hh:mm:ss");
    s.TwoDigitYearCenturyWindow = 0;
    UstawieniaFormatowania = s;

    // The currency symbol and the month and weekday names of the defaults stay theirs.
    TFormatSettings& d = DomyslneFormatowanie();
    // The assignment of s below replaces the whole structure, so the currency symbol and the names
    // are copied out first and put back afterwards. d is a reference, so callers of
    // DomyslneFormatowanie see the result at once.
    const QString symbol = d.CurrencyString;
    const auto krotkieMiesiace = d.ShortMonthNames;
    const auto dlugieMiesiace = d.LongMonthNames;
    const auto krotkieDni = d.ShortDayNames;
    const auto dlugieDni = d.LongDayNames;
    d = s;
    d.CurrencyString = symbol;
    d.ShortMonthNames = krotkieMiesiace;
    d.LongMonthNames = dlugieMiesiace;
    d.ShortDayNames = krotkieDni;
    d.LongDayNames = dlugieDni;
}

// ---- Month keys -------------------------------------------------------------

QString PobierzNazweMiesiaca(TDateTime data) {
    // An invalid date gives an empty key rather than an exception.
    if (!IsValidDateTime(data))
        return QString();
    int y = 0, m = 0, d = 0;
    DecodeDate(data, y, m, d);
    // Months count from 1 and the array of names from 0.
    const QString& nazwa = UstawieniaFormatowania.LongMonthNames[static_cast<size_t>(m - 1)];
    QString wynik;
    wynik.reserve(nazwa.size() + 5);
    wynik += nazwa;
    wynik += QLatin1Char(' ');
    // Years below 1000 are filled to four digits, so 987 is written "0987".
    if (y < 1000)
        wynik += Pad(y, 4);
    else
        wynik += QString::number(y);
    return wynik;
}

// Returns the month counted from 0, so "luty 2024" gives 1, or -1 when there is no space or the
// word is unknown. The names are fixed here, independent of the settings, so a key from
// PobierzNazweMiesiaca is recognised only while LongMonthNames uses these same names, in any
// letter case.
int PobierzNumerMiesiaca(const QString& tekst) {
    static const QString nazwy[12] = {
        QStringLiteral("styczeń"),     QStringLiteral("luty"),     QStringLiteral("marzec"),
        QStringLiteral("kwiecień"),    QStringLiteral("maj"),      QStringLiteral("czerwiec"),
        QStringLiteral("lipiec"),      QStringLiteral("sierpień"), QStringLiteral("wrzesień"),
        QStringLiteral("październik"), QStringLiteral("listopad"), QStringLiteral("grudzień")};
    const qsizetype spacja = tekst.indexOf(QLatin1Char(' '));
    if (spacja < 0)
        return -1;
    const QStringView slowo = QStringView(tekst).left(spacja);
    for (int i = 0; i < 12; ++i)
        if (slowo.compare(nazwy[i], Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

TDateTime KonwertujNazweMiesiacaNaDate(const QString& tekst) {
    const qsizetype spacja = tekst.indexOf(QLatin1Char(' '));
    // Without a space the year text is empty, fails to convert and ends in the first exception.
    const QString rokTekst = spacja < 0 ? QString() : tekst.mid(spacja + 1);
    bool ok = false;
    int rok = rokTekst.toInt(&ok, 10);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' nie jest poprawną liczbą całkowitą").arg(rokTekst));
    // An unknown month comes back as -1 and becomes 0 here, which the range check further down
    // refuses.
    const int miesiac = PobierzNumerMiesiaca(tekst) + 1;
    // Built before the century is added, so the error message shows the year as it was typed.
    const QString dataTekst = QString::number(rok) + UstawieniaFormatowania.DateSeparator +
                              QString::number(miesiac) + UstawieniaFormatowania.DateSeparator +
                              QLatin1Char('1');
    // A year of one or two digits is read in the current century, as every
    // date typed with a short year is.
    if (rok >= 0 && rok < 100)
        rok += YearOf(Now()) / 100 * 100;
    // The month is tested first, so IsValidDate is asked only about months from 1 up. A key "maj
    // 24" read in the years 2000 to 2099 has become 2024 by now and passes.
    if (miesiac < 1 || !IsValidDate(rok, miesiac, 1))
        throw EConvertError(QStringLiteral("'%1' nie jest poprawną datą").arg(dataTekst));
    return EncodeDate(rok, miesiac, 1);
}

// ---- Amounts and numbers ----------------------------------------------------

bool SprobujKonwertowacTekstNaLiczbe(const QString& tekst, double& wynik) {
    // The text is rewritten into an ASCII buffer with a point for the decimal separator and then
    // parsed by from_chars, which ignores the locale. Spaces around the number are allowed, spaces
    // or grouping inside it are not. wynik is assigned only on success.
    const QChar separator = DomyslneFormatowanie().DecimalSeparator;
    char bufor[512];
    size_t n = 0;
    QStringView v = QStringView(tekst).trimmed();
    // Each character adds at most one to the buffer, so this length check is all that keeps the
    // loop within it.
    if (v.isEmpty() || v.size() >= static_cast<qsizetype>(sizeof bufor))
        return false;
    bool cyfra = false, przecinek = false, wykladnik = false;
    for (qsizetype i = 0; i < v.size(); ++i) {
        const QChar c = v[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            cyfra = true;
            bufor[n++] = static_cast<char>(c.unicode());
        } else if (c == separator && !przecinek && !wykladnik) {
            // A second separator, or one inside the exponent, matches no branch and makes the text
            // invalid.
            przecinek = true;
            bufor[n++] = '.';
        } else if ((c == QLatin1Char('-') || c == QLatin1Char('+')) &&
                   (i == 0 || (wykladnik && (bufor[n - 1] == 'E')))) {
            // A plus is accepted but not copied, because from_chars refuses it at the start of a
            // number.
            if (c == QLatin1Char('-'))
                bufor[n++] = '-';
        } else if ((c == QLatin1Char('e') || c == QLatin1Char('E')) && cyfra && !wykladnik) {
            wykladnik = true;
            bufor[n++] = 'E';
        } else {
            return false;
        }
    }
    // Refuses texts that stop too early, such as "-", "5E" or "5E-".
    if (!cyfra || bufor[n - 1] == 'E' || bufor[n - 1] == '-')
        return false;
    const char* start = bufor;
    // from_chars reads neither a leading "." nor a trailing one after "-": add the zero.
    std::string poprawiony;
    if (n > 0 && (bufor[0] == '.' || (bufor[0] == '-' && n > 1 && bufor[1] == '.'))) {
        poprawiony.assign(bufor, n);
        // The zero goes after a minus if there is one: ".5" becomes "0.5" and "-.5" becomes
        // "-0.5".
        poprawiony.insert(bufor[0] == '-' ? 1 : 0, 1, '0');
        // start now points into poprawiony, which is declared outside this block so that it lives
        // until the parse is done.
        start = poprawiony.data();
        n = poprawiony.size();
    }
    double w = 0;
    const auto [koniec, blad] = std::from_chars(start, start + n, w, std::chars_format::general);
    // The whole text must be consumed; a number outside the range of double, such as 1E999, is
    // refused as well.
    if (blad != std::errc() || koniec != start + n)
        return false;
    wynik = w;
    return true;
}

double KonwertujTekstNaLiczbe(const QString& tekst) {
    double w = 0;
    if (!SprobujKonwertowacTekstNaLiczbe(tekst, w))
        throw EConvertError(QStringLiteral("'%1' nie jest poprawną liczbą").arg(tekst));
    return w;
}

// The lenient reading of an amount: it drops spaces and foreign characters, then hands the rest to
// SprobujKonwertowacTekstNaLiczbe. "1 234,50 zł" is reduced to 1234,50 and gives 1234.5. Blank or
// unreadable text gives 0, so a caller that must tell an error from a zero needs
// KonwertujTekstNaLiczbe.
double KonwertujTekstNaKwote(const QString& tekst) {
    if (JestPustyTekst(tekst))
        return 0;
    const QChar separator = DomyslneFormatowanie().DecimalSeparator;
    QString oczyszczony;
    oczyszczony.reserve(tekst.size());
    for (QChar c : tekst) {
        // Point and comma both count as the decimal separator, never as grouping. A text with
        // both, such as "1.234,50", therefore ends up with two separators and reads as 0.
        if (c == QLatin1Char('.') || c == QLatin1Char(','))
            c = separator;
        if (c == QLatin1Char(' '))
            continue;
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == separator || c == QLatin1Char('-'))
            oczyszczony += c;
    }
    double w = 0;
    if (!SprobujKonwertowacTekstNaLiczbe(oczyszczony, w))
        return 0;
    return w;
}

// A null list sums to 0, like an empty one.
double PoliczSumeListy(const QList<double>* lista) {
    return lista ? PoliczSumeListy(*lista) : 0.0;
}

double PoliczSumeListy(const QList<double>& lista) {
    double suma = 0;
    for (double w : lista)
        suma += w;
    return suma;
}

// cyfra is the power of ten to round to: -2 means hundredths, 0 whole units, 2 hundreds. With 2,
// 1250 becomes 12.5, goes to the even 12 and gives 1200, while 1350 becomes 13.5 and gives 1400.
double Zaokraglij(double wartosc, int cyfra) {
    // The product is rounded as the double it is, ties to even: 2.675 is a
    // hair below the half as a decimal but its product with 100 is exactly
    // 267.5, so it becomes 2.68. Dividing by the exact power of ten (rather
    // than multiplying by its inexact inverse) gives the double nearest to
    // the rounded decimal, 268 / 100 being 2.68 as written.
    if (cyfra < 0) {
        const double skala = std::pow(10.0, -cyfra);
        return std::nearbyint(wartosc * skala) / skala;
    }
    const double skala = std::pow(10.0, cyfra);
    return std::nearbyint(wartosc / skala) * skala;
}

// Gives the amount in whole cents: 2.675 becomes 267.5 and then 268. The amount must be finite and
// its product must fit in int64_t, as the cast is undefined otherwise.
int64_t WGroszach(double wartosc) {
    // The same product Zaokraglij rounds, so the two never disagree.
    return static_cast<int64_t>(std::nearbyint(wartosc * 100.0));
}

bool JestLiczbaCalkowita(const QString& tekst) {
    char bufor[32];
    size_t n = 0;
    // An empty text, one of 32 or more characters, or one with a non-ASCII character is not an
    // integer here.
    if (tekst.isEmpty() || !DoBuforaAscii(tekst, bufor, sizeof bufor, n))
        return false;
    for (size_t i = 0; i < n; ++i)
        if (!((bufor[i] >= '0' && bufor[i] <= '9') || bufor[i] == '-'))
            return false;
    int32_t w = 0;
    const auto [koniec, blad] = std::from_chars(bufor, bufor + n, w);
    // The number must fit in 32 bits and use up the whole text: "2147483647" passes, "2147483648"
    // overflows, and "12-3" stops at the minus.
    return blad == std::errc() && koniec == bufor + n;
}

// Blank means empty or made only of characters up to the space, which includes tabs and line
// breaks. A non-breaking space lies above that limit and counts as content.
bool JestPustyTekst(const QString& tekst) {
    for (QChar c : tekst)
        if (c.unicode() > 0x20)
            return false;
    return true;
}

QString KonwertujBoolNaTekst(bool wartosc) {
    return wartosc ? QStringLiteral("1") : QStringLiteral("0");
}

// ---- Dates ------------------------------------------------------------------

TDateTime DodajDni(uint16_t ilosc, TDateTime data) {
    return data + ilosc;
}

TDateTime DodajTygodnie(uint16_t ilosc, TDateTime data) {
    // A date is a number of days with the time of day as its fraction, so whole weeks leave the
    // time as it was.
    return data + 7.0 * ilosc;
}

// Moves a date by whole months, back for a negative number, and keeps the time of day. A day the
// target month lacks becomes its last day.
TDateTime IncMonth(TDateTime data, int miesiace) {
    int y = 0, m = 0, d = 0;
    DecodeDate(data, y, m, d);
    const double czas = TimeOf(data);
    // Counts months from year 0 so that year and month carry over together. 31 January 2024 plus
    // one month is 24288 + 0 + 1 = 24289, which splits into year 2024 and month 2; the day is then
    // cut from 31 to 29.
    int64_t indeks = static_cast<int64_t>(y) * 12 + (m - 1) + miesiace;
    // Division in C++ cuts toward zero, so a negative index is shifted by 11 to round down. -1
    // gives year -1 and month 12, and the month stays within 1 to 12.
    int64_t nowyRok = indeks >= 0 ? indeks / 12 : (indeks - 11) / 12;
    const int nowyMiesiac = static_cast<int>(indeks - nowyRok * 12) + 1;
    if (nowyRok < 1 || nowyRok > 9999)
        throw EConvertError(QStringLiteral("Data poza zakresem"));
    const int dzien = std::min(d, DaysInMonth(static_cast<int>(nowyRok), nowyMiesiac));
    const double dni = DayNumber(static_cast<int>(nowyRok), nowyMiesiac, dzien);
    // The time of day counts away from zero on both sides of day 0: 06:00 on day -2 is -2.25, so
    // the fraction is subtracted there.
    return dni < 0 ? dni - czas : dni + czas;
}

TDateTime DodajMiesiace(uint16_t ilosc, TDateTime data) {
    return IncMonth(data, ilosc);
}

// Going through months handles leap days: 29 February plus one year gives 28 February. The largest
// count, 12 * 65535, still fits in an int.
TDateTime DodajLata(uint16_t ilosc, TDateTime data) {
    return IncMonth(data, 12 * static_cast<int>(ilosc));
}

// Counts full 24-hour periods, not calendar days, and the order of the arguments does not matter.
// From 23:00 to 01:00 the next day is 0.
int64_t DaysBetween(TDateTime a, TDateTime b) {
    // Half a millisecond absorbs the rounding of two times of day.
    return static_cast<int64_t>(std::trunc(std::fabs(a - b) + OneMillisecond / 2));
}

// Reads the pattern as runs of one repeated character, the length of a run choosing the form: d,
// dd, ddd and dddd give the number, two digits, the short name and the long name. Only those names
// come from s; separators are copied from the pattern as they stand. Letter case matters, as M is
// the month and m the minute.
QString FormatujDate(const QString& wzorzec, TDateTime data, const TFormatSettings& s) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0, ms = 0;
    DecodeDate(data, y, mo, d);
    DecodeTime(data, h, mi, se, ms);
    QString wynik;
    for (qsizetype i = 0; i < wzorzec.size();) {
        const QChar c = wzorzec[i];
        qsizetype n = 1;
        while (i + n < wzorzec.size() && wzorzec[i + n] == c)
            ++n;
        // A non-ASCII character maps to 0, which matches no case, so its run is copied unchanged.
        const char z = c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : '\0';
        switch (z) {
        case 'y':
            // One or two letters give the last two digits of the year, three or more at least four
            // digits: 2024 becomes "24" or "2024".
            wynik += n <= 2 ? Pad(y % 100, 2) : Pad(y, 4);
            break;
        case 'M':
            wynik += n >= 4   ? s.LongMonthNames[static_cast<size_t>(mo - 1)]
                     : n == 3 ? s.ShortMonthNames[static_cast<size_t>(mo - 1)]
                     : n == 2 ? Pad(mo, 2)
                              : QString::number(mo);
            break;
        case 'd': {
            // DayOfWeek counts from 1 and the arrays of names from 0.
            const size_t dzienTygodnia = static_cast<size_t>(DayOfWeek(data) - 1);
            wynik += n >= 4   ? s.LongDayNames[dzienTygodnia]
                     : n == 3 ? s.ShortDayNames[dzienTygodnia]
                     : n == 2 ? Pad(d, 2)
                              : QString::number(d);
            break;
        }
        case 'h':
            wynik += n >= 2 ? Pad(h, 2) : QString::number(h);
            break;
        case 'm':
            wynik += n >= 2 ? Pad(mi, 2) : QString::number(mi);
            break;
        case 's':
            wynik += n >= 2 ? Pad(se, 2) : QString::number(se);
            break;
        case 'z':
            wynik += n >= 3 ? Pad(ms, 3) : QString::number(ms);
            break;
        case '\'': {
            // Text between apostrophes is copied literally, so its letters are not read as fields.
            // Without a closing apostrophe the rest of the pattern is literal.
            const qsizetype koniec = wzorzec.indexOf(QLatin1Char('\''), i + 1);
            const qsizetype stop = koniec < 0 ? wzorzec.size() : koniec;
            wynik += QStringView(wzorzec).mid(i + 1, stop - i - 1);
            i = koniec < 0 ? wzorzec.size() : koniec + 1;
            // i already stands behind the quoted text; adding n as well would skip characters.
            continue;
        }
        default:
            wynik += QStringView(wzorzec).mid(i, n);
            break;
        }
        i += n;
    }
    return wynik;
}

QString FormatujDate(const QString& wzorzec, TDateTime data) {
    return FormatujDate(wzorzec, data, DomyslneFormatowanie());
}

// ---- Texts, paths and lists -------------------------------------------------

QString UsunUkosnikZKonca(const QString& sciezka) {
    // Takes off one separator at most, even if the path ends with several.
    if (!sciezka.isEmpty() && sciezka.endsWith(SeparatorSciezki))
        return sciezka.left(sciezka.size() - 1);
    return sciezka;
}

QString DodajUkosnikNaKoncu(const QString& sciezka) {
    const QString bez = UsunUkosnikZKonca(sciezka);
    // An empty path stays empty, since a lone separator would turn it into the root. A path
    // already ending in a separator comes back with exactly that one.
    return bez.isEmpty() ? bez : bez + SeparatorSciezki;
}

// Puts the number before the Polish form that agrees with it. 1 takes jeden; endings 2 to 4 take
// kilka, except 12 to 14, which take wiele as everything else does. So 22 takes kilka, while 12,
// 21 and 112 take wiele.
QString Liczebnik(qsizetype liczba, const char* jeden, const char* kilka, const char* wiele) {
    const qsizetype jednosci = liczba % 10, dziesiatki = liczba % 100;
    const char* forma = liczba == 1                                                              ? jeden
                        : jednosci >= 2 && jednosci <= 4 && (dziesiatki < 12 || dziesiatki > 14) ? kilka
                                                                                                 : wiele;
    return QString::number(liczba) + QLatin1Char(' ') + QString::fromUtf8(forma);
}

// Removes the vertical bar, both kinds of quotation mark and the semicolon, and leaves no
// replacement, so the text around them closes up.
QString UsunNiedozwoloneZnaki(const QString& tekst) {
    QString wynik = tekst;
    wynik.remove(QLatin1Char('|'));
    wynik.remove(QLatin1Char('\''));
    wynik.remove(QLatin1Char('"'));
    wynik.remove(QLatin1Char(';'));
    return wynik;
}

void DodajUnikalnyTekstDoListy(const QString& tekst, QStringList* lista) {
    if (!lista || tekst.isEmpty())
        return;
    // The comparison ignores letter case, so the spelling added first is the one that stays.
    if (!lista->contains(tekst, Qt::CaseInsensitive))
        lista->append(tekst);
}

// Collects the non-empty cells of one column. Empty rows and empty cells are left out, so a
// position in the result does not have to match the row number.
QStringList PobierzKolumneTablicy(const TTabDwuwymiarowa& tablica, int kolumna) {
    QStringList wynik;
    for (const QStringList& wiersz : tablica) {
        // Comes before the index check, so an empty row is passed over instead of raising the
        // column error.
        if (wiersz.isEmpty())
            continue;
        if (kolumna < 0 || kolumna >= wiersz.size())
            throw EListError(QStringLiteral("Indeks kolumny poza zakresem (%1)").arg(kolumna));
        if (!wiersz[kolumna].isEmpty())
            wynik.append(wiersz[kolumna]);
    }
    return wynik;
}

int PobierzLosowyElement(const TIntegerList& lista) {
    // Seeded from the clock once, on the first call; later calls continue the same sequence.
    static std::mt19937 generator(
        static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count()));
    if (lista.Count() == 0)
        return lista.Get(0); // the list's own index error
    // Both bounds are inclusive. An empty list would give the bounds 0 and -1, which the
    // distribution does not allow, so that case has to leave earlier.
    std::uniform_int_distribution<int> rozklad(0, lista.Count() - 1);
    return lista.Get(rozklad(generator));
}

bool TekstyRowneBezWielkosciLiter(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

namespace {

// Returns one of two collators kept between calls and rebuilt together when the default locale
// changes. The reference leads to a shared object that a later call may replace in place.
QCollator& Kolator(bool bezWielkosci) {
    static QLocale lokalizacja;
    static QCollator zWielkoscia, bezWielkosciLiter;
    static bool gotowe = false;
    // On the first call lokalizacja already equals the default locale, so without gotowe the
    // collators would be used before their case sensitivity is set.
    if (!gotowe || QLocale() != lokalizacja) {
        lokalizacja = QLocale();
        zWielkoscia = QCollator(lokalizacja);
        zWielkoscia.setCaseSensitivity(Qt::CaseSensitive);
        bezWielkosciLiter = QCollator(lokalizacja);
        bezWielkosciLiter.setCaseSensitivity(Qt::CaseInsensitive);
        gotowe = true;
    }
    return bezWielkosci ? bezWielkosciLiter : zWielkoscia;
}

} // namespace

// Orders by the rules of the current locale, unlike TekstyRowneBezWielkosciLiter, which compares
// the characters without a collator.
int PorownajTekstyBezWielkosciLiter(const QString& a, const QString& b) {
    return Kolator(true).compare(a, b);
}

int PorownajTeksty(const QString& a, const QString& b) {
    return Kolator(false).compare(a, b);
}

// ---- Registry ---------------------------------------------------------------

namespace {

// Only Komputer selects the system-wide settings; any other key goes to those of the user.
QSettings::Scope Zakres(TKluczGlownyRejestru klucz) {
    return klucz == TKluczGlownyRejestru::Komputer ? QSettings::SystemScope : QSettings::UserScope;
}

QString Grupa(const QString& sciezkaKlucza) {
    QString g = sciezkaKlucza;
    // QSettings separates nested groups with a slash, so a path written with backslashes is
    // translated first.
    g.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return g;
}

} // namespace

bool OdczytajBoolZRejestru(TKluczGlownyRejestru kluczGlowny, const QString& sciezkaKlucza,
                           const QString& nazwaWartosci, bool domyslna) {
    // Format, scope and both names must match those in ZapiszBoolWRejestrze, or a saved value
    // would not be found.
    QSettings ustawienia(QSettings::IniFormat, Zakres(kluczGlowny), QStringLiteral("Kelvarno"),
                         QStringLiteral("Pennaro"));
    ustawienia.beginGroup(Grupa(sciezkaKlucza));
    const QVariant wartosc = ustawienia.value(nazwaWartosci);
    if (!wartosc.isValid())
        return domyslna;
    // Only a 32-bit integer counts; a value of any other kind reads as the default.
    const QString tekst = wartosc.toString();
    if (!JestLiczbaCalkowita(tekst))
        return domyslna;
    // The check above has ensured that the text fits a 32-bit integer, so toInt cannot fail here.
    // Any number but 0 reads as true.
    return tekst.toInt() != 0;
}

void ZapiszBoolWRejestrze(TKluczGlownyRejestru kluczGlowny, const QString& sciezkaKlucza,
                          const QString& nazwaWartosci, bool wartosc) {
    QSettings ustawienia(QSettings::IniFormat, Zakres(kluczGlowny), QStringLiteral("Kelvarno"),
                         QStringLiteral("Pennaro"));
    ustawienia.beginGroup(Grupa(sciezkaKlucza));
    // Stored as a number because the reader accepts only integers: a bool would come back as
    // "true" or "false" and read as the default.
    ustawienia.setValue(nazwaWartosci, wartosc ? 1 : 0);
    ustawienia.endGroup();
    // setValue may postpone the writing, so sync forces it now; otherwise the status below could
    // not report a failed write.
    ustawienia.sync();
    if (ustawienia.status() != QSettings::NoError)
        throw EBlad(QStringLiteral("Nie udało się zapisać wartości \"%1\" w rejestrze (%2)")
                        .arg(nazwaWartosci, ustawienia.fileName()));
}
