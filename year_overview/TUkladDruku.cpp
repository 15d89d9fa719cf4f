/*
 * Lays the year overview out in memory: the row texts are gathered first, then measured, then
 * dealt out to pages. Uloz drives the steps in a fixed order, because each reads what the one
 * before left in the object's fields: the font gives the column widths, the description's width
 * gives the row heights, and the heights decide where pages break. Charts are placed last, from
 * the point where the table ended. All positions are in the units of the rectangle passed in, and
 * nothing is painted here.
 */
#include "TUkladDruku.h"

#include "TTekstPrzegladu.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

using TStan = TPozycjaPrzegladu::TStan;

// The columns whose figure carries its mark in words: the share, this month
// and the projection. The spending and the months over are only coloured,
// the share beside them saying the same.
bool ZeSlowemWKolumnie(qsizetype kolumna) {
    return kolumna == 4 || kolumna == 5 || kolumna == 7;
}

// "12345678,90" as "12 345 678,90", with spaces that never break: the
// figures as the CSV has them, grouped for reading.
QString Pogrupowana(const QString& liczba) {
    // Only the whole part is grouped, so the comma, or the end of the text when there is none, is
    // where counting starts.
    qsizetype koniec = liczba.indexOf(QLatin1Char(','));
    if (koniec < 0)
        koniec = liczba.size();
    qsizetype poczatek = 0;
    // Skips a leading minus or other sign, so "-123,45" gets no space between the sign and its
    // first digit. A text without digits before the comma comes back unchanged.
    while (poczatek < koniec && !liczba[poczatek].isDigit())
        ++poczatek;
    QString wynik = liczba;
    // Working from right to left keeps the positions still to come valid after each insertion: in
    // "1234567,90" the spaces go in at 4 and then at 1, giving "1 234 567,90".
    for (qsizetype i = koniec - 3; i > poczatek; i -= 3)
        wynik.insert(i, QChar(0x00A0));
    return wynik;
}

constexpr int NajwiekszaCzcionka = 10;
constexpr int NajmniejszaCzcionka = 6;
constexpr int WysokoscLegendy = 16;
constexpr int WysokoscTytuluWykresow = 22;
constexpr int WykresowWRzedzie = 3;
constexpr int OdstepWykresow = 12;

} // namespace

QString TUkladDruku::ZeSlowem(const QString& tekst, TStan stan) {
    switch (stan) {
    case TStan::Ponad:
        return tekst + QStringLiteral(" ponad");
    case TStan::Blisko:
        return tekst + QStringLiteral(" blisko");
    default:
        return tekst;
    }
}

QString TUkladDruku::Legenda() {
    return QStringLiteral("„ponad” (czerwone) — powyżej limitu; „blisko” (pomarańczowe) — od 90 % limitu. "
                          "Plan roku: limit roczny, a bez niego 12 × limit miesięczny.");
}

QString TUkladDruku::TytulWykresow() const {
    return QStringLiteral(
               "Kategorie z limitem — wydatki miesięcy %1 (szare słupki: %2, linia przerywana: limit "
               "miesięczny, czerwone słupki: miesiące ponad limitem)")
        .arg(Rok)
        .arg(Rok - 1);
}

TUkladDruku TUkladDruku::Uloz(const TPrzegladRoku& przeglad, bool pokazPozostale, const QRect& obszar) {
    TUkladDruku uklad;
    uklad.Obszar = obszar;
    uklad.Rok = przeglad.Rok();
    uklad.Naglowki = TTekstPrzegladu::Naglowki();
    TTekstPrzegladu::DlaKazdegoWiersza(przeglad, pokazPozostale, [&](const TPozycjaPrzegladu& p, bool razem) {
        const QStringList teksty = TTekstPrzegladu::Komorki(p, razem);
        const QList<TStan> stany = TTekstPrzegladu::Stany(p, razem);
        TWiersz wiersz;
        wiersz.Razem = razem;
        for (qsizetype k = 0; k < teksty.size(); ++k) {
            // The description in column 0 is left as it is, since grouping would also split digits
            // that belong to a name. Texts and states are read by the same index, so both lists
            // must cover the same columns.
            const QString tekst = k == 0 ? teksty[k] : Pogrupowana(teksty[k]);
            wiersz.Komorki.append({ZeSlowemWKolumnie(k) ? ZeSlowem(tekst, stany[k]) : tekst, stany[k]});
        }
        uklad.Wiersze.append(wiersz);
    });
    // A smaller font rather than a cut figure: the figures keep their width
    // and the description gives way down to about twenty letters.
    for (int piksele = NajwiekszaCzcionka; piksele >= NajmniejszaCzcionka; --piksele) {
        // The loop stops at the largest size that leaves the description enough room. If none
        // does, the 6 pixel font and its widths stay in force and the layout goes on with a
        // narrower description.
        uklad.UstawCzcionke(piksele);
        if (uklad.PoliczKolumny(QFontMetrics(uklad.Czcionka).averageCharWidth() * 20))
            break;
    }
    uklad.PoliczWiersze();
    // The chart count comes from the same list that TWykres::Kategoria indexes, so the two must
    // keep the same order until the pages are drawn.
    uklad.RozlozStrony(przeglad.ZOgraniczeniem().size());
    return uklad;
}

void TUkladDruku::UstawCzcionke(int piksele) {
    Czcionka = QFont(QStringLiteral("DejaVu Sans"));
    Czcionka.setPixelSize(piksele);
    Pogrubiona = Czcionka;
    Pogrubiona.setBold(true);
}

// Sets the column widths and the header height for the current font, and tells whether the
// description column reaches the given width, padding included. It starts afresh on each call, so
// it can be repeated for every font size tried. Each row needs a cell for every header.
bool TUkladDruku::PoliczKolumny(int najwezszyOpis) {
    const QFontMetrics zwykla(Czcionka), gruba(Pogrubiona);
    Szerokosci = QList<int>(Naglowki.size(), 0);
    int figury = 0;
    for (qsizetype k = 1; k < Naglowki.size(); ++k) {
        // The header wraps between its words, never inside one.
        int szerokosc = 0;
        for (const QString& slowo : Naglowki[k].split(QLatin1Char(' ')))
            szerokosc = std::max(szerokosc, gruba.horizontalAdvance(slowo));
        // Total rows are measured in bold, the font PoliczWiersze also uses for them; the plain
        // font would usually give too small a width.
        for (const TWiersz& w : Wiersze)
            szerokosc = std::max(szerokosc, (w.Razem ? gruba : zwykla).horizontalAdvance(w.Komorki[k].Tekst));
        // A pixel to spare for rounding between the screen's metrics and the page's.
        Szerokosci[k] = szerokosc + 2 * Odstep + 2;
        figury += Szerokosci[k];
    }
    // The description takes what is left, so the widths add up to the full area. This can go below
    // zero when the figures alone are too wide, hence the lower bound of 1 wherever a text width
    // is derived from it.
    Szerokosci[0] = Obszar.width() - figury;
    WysokoscNaglowka = 0;
    // The tallest wrapped header sets the height for all. The 10000 is just ample room for the
    // text to wrap downwards.
    for (qsizetype k = 0; k < Naglowki.size(); ++k)
        WysokoscNaglowka = std::max(
            WysokoscNaglowka, gruba.boundingRect(QRect(0, 0, std::max(1, Szerokosci[k] - 2 * Odstep), 10000),
                                                 Qt::AlignHCenter | Qt::TextWordWrap, Naglowki[k])
                                      .height() +
                                  8);
    return Szerokosci[0] >= najwezszyOpis;
}

void TUkladDruku::PoliczWiersze() {
    const int szerokosc = std::max(1, Szerokosci[0] - 2 * Odstep);
    for (TWiersz& w : Wiersze) {
        const QFontMetrics miary(w.Razem ? Pogrubiona : Czcionka);
        // The flags are kept with the row because the height holds only for text wrapped in this
        // same way.
        w.FlagiOpisu = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
        QRect potrzebne =
            miary.boundingRect(QRect(0, 0, szerokosc, 100000), w.FlagiOpisu, w.Komorki[0].Tekst);
        // A word longer than the column is broken rather than run into the figures.
        if (potrzebne.width() > szerokosc) {
            w.FlagiOpisu = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWrapAnywhere;
            potrzebne = miary.boundingRect(QRect(0, 0, szerokosc, 100000), w.FlagiOpisu, w.Komorki[0].Tekst);
        }
        // The first value is the minimum for a single line; the second takes over when the
        // description wraps. With a line height of 12, one line gives 20 and two lines of 24 in
        // all give 30.
        w.Wysokosc = std::max(miary.height() + 8, potrzebne.height() + 6);
    }
}

int TUkladDruku::GoraStrony() const {
    // The title, the legend and a gap of 4 take 42 units from the top of every page.
    return Obszar.top() + WysokoscTytulu + WysokoscLegendy + 4;
}

int TUkladDruku::DolStrony() const {
    return Obszar.bottom() - WysokoscStopki;
}

void TUkladDruku::RozlozStrony(qsizetype wykresow) {
    Strony.clear();
    TStrona strona;
    strona.GoraTabeli = GoraStrony();
    int y = strona.GoraTabeli + WysokoscNaglowka;
    for (qsizetype i = 0; i < Wiersze.size(); ++i) {
        // A row that would cross the bottom opens a new page, but the first row of a page stays
        // whatever its height. Without the second condition a row taller than a page would leave
        // an empty page before it.
        if (y + Wiersze[i].Wysokosc > DolStrony() && i > strona.OdWiersza) {
            strona.DoWiersza = i;
            Strony.append(strona);
            strona = TStrona{};
            strona.OdWiersza = i;
            strona.GoraTabeli = GoraStrony();
            // Header room is counted again on every page that continues the table.
            y = strona.GoraTabeli + WysokoscNaglowka;
        }
        y += Wiersze[i].Wysokosc;
    }
    // The last table page is not appended yet, so that charts can still be added to it.
    strona.DoWiersza = Wiersze.size();
    const auto nowaStrona = [&] {
        Strony.append(strona);
        strona = TStrona{};
        // A page holding charts alone gets an empty row range and -1 as its table position, which
        // tells it from a page with a table.
        strona.OdWiersza = strona.DoWiersza = Wiersze.size();
        strona.GoraTabeli = -1;
        return GoraStrony();
    };
    if (wykresow > 0) {
        // The charts begin under the table when their heading and one row of
        // them fit there; a page is not left half empty for them.
        y += 16;
        if (y + WysokoscTytuluWykresow + WysokoscWykresu > DolStrony())
            y = nowaStrona();
        // Set just once, so chart pages after this one keep the default -1 and have no heading.
        strona.GoraWykresow = y;
        y += WysokoscTytuluWykresow;
        // Two gaps of 12 come off before dividing by three: an area 1000 wide gives charts of 325,
        // the remainder staying unused at the right.
        const int szerokosc = (Obszar.width() - (WykresowWRzedzie - 1) * OdstepWykresow) / WykresowWRzedzie;
        int kolumna = 0;
        for (qsizetype c = 0; c < wykresow; ++c) {
            // Room is checked only at the start of a row, so charts side by side stay on one page.
            if (kolumna == 0 && y + WysokoscWykresu > DolStrony())
                y = nowaStrona();
            strona.Wykresy.append({c, QRect(Obszar.left() + kolumna * (szerokosc + OdstepWykresow), y,
                                            szerokosc, WysokoscWykresu)});
            if (++kolumna == WykresowWRzedzie) {
                kolumna = 0;
                y += WysokoscWykresu + OdstepWykresow;
            }
        }
    }
    // The open page is appended even when there are no rows or charts, so a layout has at least
    // one page.
    Strony.append(strona);
}
