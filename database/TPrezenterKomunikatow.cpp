/*
 * Keeps one message function for the whole process in a function-local static and passes each
 * message to it, or writes to stderr while that function is empty.
 */
#include "TPrezenterKomunikatow.h"

#include <cstdio>
#include <utility>

namespace {

TPrezenterKomunikatow::TFunkcja& Biezaca() {
    static TPrezenterKomunikatow::TFunkcja funkcja;
    return funkcja;
}

} // namespace

TPrezenterKomunikatow::TFunkcja TPrezenterKomunikatow::Ustaw(TFunkcja funkcja) {
    return std::exchange(Biezaca(), std::move(funkcja));
}

void TPrezenterKomunikatow::Pokaz(const QString& tytul, const QString& tekst, TIkona ikona) {
    // A copy, so that a presenter may replace itself while it shows.
    const TFunkcja funkcja = Biezaca();
    if (funkcja)
        funkcja(tytul, tekst, ikona);
    else
        PokazNaStandardowymWyjsciuBledow(tytul, tekst, ikona);
}

void TPrezenterKomunikatow::PokazNaStandardowymWyjsciuBledow(const QString& tytul, const QString& tekst,
                                                             TIkona /*ikona*/) {
    QString wiersze = tekst;
    // The pair goes first: with single carriage returns replaced first, "a\r\nb" would become
    // "a\n\nb", two line breaks instead of one.
    wiersze.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    wiersze.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    std::fprintf(stderr, "%s: %s\n", tytul.toUtf8().constData(), wiersze.toUtf8().constData());
    std::fflush(stderr);
}
