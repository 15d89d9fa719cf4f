/*
 * Turns typed text into a positive amount rounded to two decimals. Policz strips blanks and one
 * trailing currency mark, lets TParser compute the rest, then checks the size, rounds, and checks
 * the sign, in that order. Inside the parser Suma calls Iloczyn, which calls Czynnik, which calls
 * Liczba or, for a bracket, Suma again; this nesting gives the operators their precedence. They
 * share the position and the first error message, and a number returned after an error means
 * nothing.
 */
#include "TKwotaWpisu.h"

#include "FunkcjeWspolne.h"

#include <cmath>

namespace {

// Recursive descent over the text without blanks; every failure leaves a
// message and stops the walk.
class TParser {
public:
    explicit TParser(const QString& tekst) : fTekst(tekst) {}

    bool Licz(double& wynik) {
        wynik = Suma();
        // Suma stops at the first character it cannot use, so the leftover bracket in "12)" must
        // be caught here or it would be ignored.
        if (fBlad.isEmpty() && fPozycja < fTekst.size())
            Blad(QStringLiteral("Niezrozumiały znak „%1”").arg(fTekst.at(fPozycja)));
        return fBlad.isEmpty();
    }
    const QString& BladParsera() const { return fBlad; }

private:
    // Folding from the left makes "10-3-2" 5, not 9.
    double Suma() {
        double wynik = Iloczyn();
        while (fBlad.isEmpty() && (Jest('+') || Jest('-'))) {
            const QChar op = fTekst.at(fPozycja++);
            const double prawy = Iloczyn();
            wynik = op == QLatin1Char('+') ? wynik + prawy : wynik - prawy;
        }
        return wynik;
    }

    double Iloczyn() {
        double wynik = Czynnik();
        while (fBlad.isEmpty() && (Jest('*') || Jest('/'))) {
            const QChar op = fTekst.at(fPozycja++);
            const double prawy = Czynnik();
            // After a failure prawy is only a placeholder and must not be used as a divisor.
            if (!fBlad.isEmpty())
                break;
            if (op == QLatin1Char('/') && prawy == 0) {
                Blad(QStringLiteral("Dzielenie przez zero"));
                break;
            }
            wynik = op == QLatin1Char('*') ? wynik * prawy : wynik / prawy;
        }
        return wynik;
    }

    double Czynnik() {
        // Counts open signs and brackets, since the decrement below runs as each factor ends: a
        // long sum stays shallow, while a 65th nested factor is refused before recursion can
        // exhaust the stack.
        if (++fGlebokosc > 64) {
            Blad(QStringLiteral("Wyrażenie jest zbyt złożone"));
            return 0;
        }
        double wynik = 0;
        if (Jest('-')) {
            ++fPozycja;
            // The sign belongs to the factor alone, so "2*-3" and "--2" are accepted.
            wynik = -Czynnik();
        } else if (Jest('+')) {
            ++fPozycja;
            wynik = Czynnik();
        } else if (Jest('(')) {
            ++fPozycja;
            wynik = Suma();
            if (fBlad.isEmpty()) {
                if (Jest(')'))
                    ++fPozycja;
                else
                    Blad(QStringLiteral("Brak nawiasu zamykającego"));
            }
        } else {
            wynik = Liczba();
        }
        --fGlebokosc;
        return wynik;
    }

    double Liczba() {
        const qsizetype poczatek = fPozycja;
        // Stays -1 until a separator is seen, then counts the digits after it: "12,5" ends with 1.
        int poPrzecinku = -1;
        while (fPozycja < fTekst.size()) {
            const QChar c = fTekst.at(fPozycja);
            // isDigit also accepts digits of other scripts; the bound leaves only 0 to 9.
            if (c.isDigit() && c.unicode() < 128) {
                if (poPrzecinku >= 0)
                    ++poPrzecinku;
            } else if (c == QLatin1Char(',') || c == QLatin1Char('.')) {
                if (poPrzecinku >= 0) {
                    Blad(QStringLiteral("Za dużo przecinków w liczbie"));
                    return 0;
                }
                poPrzecinku = 0;
            } else {
                break;
            }
            ++fPozycja;
        }
        QString liczba = fTekst.mid(poczatek, fPozycja - poczatek);
        liczba.replace(QLatin1Char(','), QLatin1Char('.'));
        if (liczba.isEmpty() || liczba == QLatin1String(".")) {
            Blad(fPozycja < fTekst.size() ? QStringLiteral("Niezrozumiały znak „%1”").arg(fTekst.at(fPozycja))
                                          : QStringLiteral("Wyrażenie jest niepełne"));
            return 0;
        }
        if (poPrzecinku > 2) {
            Blad(QStringLiteral("Najwyżej dwa miejsca po przecinku"));
            return 0;
        }
        // The separator and leading zeros count too: "1234567890123,45" is exactly 16 characters
        // and still passes.
        if (fPozycja - poczatek > 16) {
            Blad(QStringLiteral("Kwota jest za duża"));
            return 0;
        }
        return liczba.toDouble();
    }

    bool Jest(char c) const { return fPozycja < fTekst.size() && fTekst.at(fPozycja) == QLatin1Char(c); }
    void Blad(const QString& tekst) {
        if (fBlad.isEmpty())
            fBlad = tekst;
    }

    // Only a reference, so the text must outlive the parser; Policz keeps it in a local variable.
    const QString& fTekst;
    qsizetype fPozycja = 0;
    int fGlebokosc = 0;
    QString fBlad;
};

// Blanks of every kind group digits; a locale may write a no-break space.
QString BezOdstepow(const QString& tekst) {
    // Blanks go wherever they stand, so "12 50" becomes 1250.
    QString wynik;
    wynik.reserve(tekst.size());
    for (const QChar c : tekst)
        if (!c.isSpace() && c != QChar(0x00A0) && c != QChar(0x202F) && c != QChar(0x2009))
            wynik.append(c);
    return wynik;
}

} // namespace

TKwotaWpisu::TWynik TKwotaWpisu::Policz(const QString& tekst) {
    TWynik wynik;
    QString wyrazenie = BezOdstepow(tekst);
    // A currency after the amount is what the user sees in the ledger.
    for (const QString& waluta : {QStringLiteral("zł"), QStringLiteral("PLN"), QStringLiteral("zl")})
        if (wyrazenie.endsWith(waluta, Qt::CaseInsensitive)) {
            // Only one mark is removed: "5 zł zł" leaves "5zł", which the parser refuses.
            wyrazenie.chop(waluta.size());
            break;
        }
    if (wyrazenie.isEmpty()) {
        wynik.Blad = QStringLiteral("Podaj kwotę");
        return wynik;
    }
    TParser parser(wyrazenie);
    double wartosc = 0;
    if (!parser.Licz(wartosc)) {
        wynik.Blad = parser.BladParsera();
        return wynik;
    }
    // Products can overflow to infinity, and a NaN would pass the comparison alone because it
    // compares false with everything.
    if (!std::isfinite(wartosc) || std::fabs(wartosc) > Najwieksza) {
        wynik.Blad = QStringLiteral("Kwota jest za duża");
        return wynik;
    }
    // Rounding comes before the sign test so that "0,01/3", about 0.0033, is refused as zero.
    wartosc = Zaokraglij(wartosc, -2);
    if (wartosc <= 0) {
        wynik.Blad = QStringLiteral("Kwota musi być większa od zera");
        return wynik;
    }
    wynik.Poprawna = true;
    wynik.Kwota = wartosc;
    return wynik;
}
