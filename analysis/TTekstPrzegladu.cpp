/*
 * Turns the computed year overview into rows of twelve columns and writes them as CSV bytes or an
 * aligned text table. Both outputs take their rows from DlaKazdegoWiersza and their cells from
 * Komorki, which formats what Wartosci returns. Headings, values and marks are matched by position
 * alone, so a column added or moved has to change in Naglowki, Wartosci and the indices of Stany
 * together.
 */
#include "TTekstPrzegladu.h"

#include "FunkcjeWspolne.h"

#include <algorithm>

namespace {

// A figure that does not exist gives an empty cell, while an existing 0 is still printed.
QString Tekst(const TTekstPrzegladu::TWartosc& w) {
    if (!w.Liczba)
        return {};
    switch (w.Rodzaj) {
    case TTekstPrzegladu::TRodzaj::Liczba:
        return QString::number(static_cast<int>(*w.Liczba));
    // The fraction is scaled only here, so 0.896 becomes 89,6; the per cent sign stands in the
    // heading, which keeps the cell numeric.
    case TTekstPrzegladu::TRodzaj::Procent: {
        // Plain digits and a decimal comma: what a Polish spreadsheet reads as a number.
        QString tekst = FormatujLiczbe(*w.Liczba * 100, 1);
        return tekst.replace(DomyslneFormatowanie().DecimalSeparator, QLatin1Char(','));
    }
    default: {
        QString tekst = FormatujLiczbe(*w.Liczba, 2);
        return tekst.replace(DomyslneFormatowanie().DecimalSeparator, QLatin1Char(','));
    }
    }
}

TTekstPrzegladu::TWartosc Kwota(std::optional<double> kwota) {
    return {TTekstPrzegladu::TRodzaj::Kwota, kwota};
}

// A limit of 0 means none is set and leaves the cell empty, unlike spending, where 0 is a real
// result.
TTekstPrzegladu::TWartosc KwotaLimitu(double kwota) {
    return Kwota(kwota != 0 ? std::optional<double>(kwota) : std::nullopt);
}

} // namespace

QStringList TTekstPrzegladu::Naglowki() {
    return {QStringLiteral("Kategoria"),
            QStringLiteral("Limit miesięczny"),
            QStringLiteral("Limit roczny"),
            QStringLiteral("Wydano w roku"),
            QStringLiteral("Wykorzystanie planu [%]"),
            QStringLiteral("Bieżący miesiąc"),
            QStringLiteral("Miesiące ponad limit"),
            QStringLiteral("Prognoza na koniec roku"),
            QStringLiteral("Średnia 3 m-cy"),
            QStringLiteral("Średnia 6 m-cy"),
            QStringLiteral("Średnia 12 m-cy"),
            QStringLiteral("Mediana 12 m-cy")};
}

// An empty row is enough, because the kinds in Wartosci depend on the column and not on the
// figures.
QList<TTekstPrzegladu::TRodzaj> TTekstPrzegladu::Rodzaje() {
    // Read off a row's values, so that the two never disagree.
    QList<TRodzaj> rodzaje;
    for (const TWartosc& w : Wartosci(TPozycjaPrzegladu{}))
        rodzaje << w.Rodzaj;
    return rodzaje;
}

QList<TTekstPrzegladu::TWartosc> TTekstPrzegladu::Wartosci(const TPozycjaPrzegladu& p, bool razem) {
    // With a monthly limit and no month above it the count is 0; without such a limit, or in a
    // totals row, the cell stays empty.
    const bool limitMiesieczny = p.LimitMiesieczny > 0 && !razem;
    return {{TRodzaj::Tekst, std::nullopt},
            KwotaLimitu(p.LimitMiesieczny),
            KwotaLimitu(p.LimitRoczny),
            Kwota(p.WydanoWRoku),
            {TRodzaj::Procent, p.Udzial()},
            Kwota(p.WydanoWBiezacymMiesiacu),
            {TRodzaj::Liczba,
             limitMiesieczny ? std::optional<double>(p.MiesiacePonadLimit.size()) : std::nullopt},
            Kwota(p.Prognoza),
            Kwota(p.Srednia3),
            Kwota(p.Srednia6),
            Kwota(p.Srednia12),
            Kwota(p.Mediana12)};
}

QStringList TTekstPrzegladu::Komorki(const TPozycjaPrzegladu& p, bool razem) {
    QStringList komorki{p.Opis};
    const QList<TWartosc> wartosci = Wartosci(p, razem);
    // Starts at 1 because the description already fills cell 0, where Wartosci holds only a
    // placeholder.
    for (qsizetype k = 1; k < wartosci.size(); ++k)
        komorki << Tekst(wartosci[k]);
    return komorki;
}

QList<TPozycjaPrzegladu::TStan> TTekstPrzegladu::Stany(const TPozycjaPrzegladu& p, bool razem) {
    using TStan = TPozycjaPrzegladu::TStan;
    // One mark per column, indexed as in Naglowki: 3 and 4 are the spending and its share, 5 this
    // month, 6 the months over, 7 the projection.
    QList<TStan> stany(12, TStan::Brak);
    stany[3] = stany[4] = p.StanUdzialu();
    if (!razem) {
        stany[5] = p.StanBiezacegoMiesiaca();
        stany[6] = p.MiesiacePonadLimit.isEmpty() ? TStan::Brak : TStan::Ponad;
        stany[7] = p.StanPrognozy();
    }
    return stany;
}

void TTekstPrzegladu::DlaKazdegoWiersza(const TPrzegladRoku& przeglad, bool zPozostalymi,
                                        const std::function<void(const TPozycjaPrzegladu&, bool)>& f) {
    for (const TPozycjaPrzegladu& p : przeglad.ZOgraniczeniem())
        f(p, false);
    if (zPozostalymi)
        for (const TPozycjaPrzegladu& p : przeglad.Pozostale())
            f(p, false);
    // The totals are built for this loop alone, so f must not keep a reference to the row after it
    // returns.
    for (const TPozycjaPrzegladu& p : przeglad.Podsumowania(zPozostalymi))
        f(p, true);
}

QString TTekstPrzegladu::PoleCsv(const QString& tekst) {
    QString pole = tekst;
    // A text a spreadsheet would run as a formula stays a text; it skips a
    // leading tab or line break before looking.
    if (!pole.isEmpty() && QStringLiteral("=+-@\t\r").contains(pole.front()))
        pole.prepend(QLatin1Char('\''));
    // Quoting comes after the apostrophe, so that it lands inside the quotes: =A;B becomes
    // "'=A;B". Inner quotes are doubled before the outer ones are added.
    if (pole.contains(QLatin1Char(';')) || pole.contains(QLatin1Char('"')) ||
        pole.contains(QLatin1Char('\n')) || pole.contains(QLatin1Char('\r')))
        pole = QLatin1Char('"') + pole.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    return pole;
}

QByteArray TTekstPrzegladu::Csv(const TPrzegladRoku& przeglad) {
    return Csv(przeglad, true);
}

QByteArray TTekstPrzegladu::Csv(const TPrzegladRoku& przeglad, bool zPozostalymi) {
    QString tekst = Naglowki().join(QLatin1Char(';')) + QStringLiteral("\r\n");
    DlaKazdegoWiersza(przeglad, zPozostalymi, [&](const TPozycjaPrzegladu& p, bool razem) {
        QStringList komorki = Komorki(p, razem);
        // Only the description is free text; the figures need no quoting.
        komorki[0] = PoleCsv(komorki[0]);
        tekst += komorki.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    });
    // The BOM is put in front as raw bytes, after the text has been converted to UTF-8.
    return QByteArray("\xEF\xBB\xBF") + tekst.toUtf8();
}

QString TTekstPrzegladu::Tabela(const TPrzegladRoku& przeglad) {
    const QStringList naglowki = Naglowki();
    QList<QStringList> wiersze;
    // Indices into wiersze, where the heading is row 0. With 3 limited categories, numer is 3 at
    // the first of the others, whose index is 4.
    QList<int> oddzielPrzed;
    wiersze << naglowki;
    const qsizetype zLimitem = przeglad.ZOgraniczeniem().size();
    qsizetype numer = 0;
    bool podsumowanie = false;
    DlaKazdegoWiersza(przeglad, true, [&](const TPozycjaPrzegladu& p, bool razem) {
        // A line above the others and above the first total.
        if ((razem && !podsumowanie) || (!razem && numer == zLimitem && numer > 0))
            oddzielPrzed << static_cast<int>(wiersze.size());
        wiersze << Komorki(p, razem);
        podsumowanie = podsumowanie || razem;
        ++numer;
    });
    // Widths need every row, heading included, so the rows are gathered before any text is
    // written.
    QList<int> szerokosci(naglowki.size(), 0);
    for (const QStringList& w : wiersze)
        for (qsizetype k = 0; k < w.size(); ++k)
            szerokosci[k] = std::max(szerokosci[k], static_cast<int>(w[k].size()));
    int calosc = 0;
    for (int s : szerokosci)
        calosc += s + 2;
    // Each column adds its width and a gap of 2, but no gap follows the last: widths 10, 8 and 6
    // sum to 30 and give a rule of 28.
    const QString kreska = QString(calosc - 2, QLatin1Char('-'));

    QString wynik = QStringLiteral("Przegląd roku %1\n").arg(przeglad.Rok());
    for (qsizetype i = 0; i < wiersze.size(); ++i) {
        // The rule under the heading is drawn at row 1; sharing one condition with the other rules
        // prevents two in a row there.
        if (i == 1 || oddzielPrzed.contains(static_cast<int>(i)))
            wynik += kreska + QLatin1Char('\n');
        QStringList linia;
        // Figures are aligned right, so amounts with two decimals have their commas under each
        // other.
        for (qsizetype k = 0; k < wiersze[i].size(); ++k)
            linia << (k == 0 ? wiersze[i][k].leftJustified(szerokosci[k])
                             : wiersze[i][k].rightJustified(szerokosci[k]));
        wynik += linia.join(QStringLiteral("  ")).trimmed() + QLatin1Char('\n');
    }
    return wynik;
}
