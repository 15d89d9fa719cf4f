/*
 * Draws the year overview as a PDF in memory and hands the bytes to TZapisPliku. TUkladDruku first
 * places everything in pixels; TRysownik then draws page by page at the places the layout gives.
 * Measuring and drawing share UkladStrony and Rozdzielczosc, so a measured pixel is a drawn one.
 * The number of laid-out pages is the result, and 0 stands for failure.
 */
#include "TDrukPrzegladu.h"

#include "TModelPrzegladu.h"
#include "TWykresKategorii.h"
#include "TZapisPliku.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

using TStan = TPozycjaPrzegladu::TStan;

const QPageLayout& UkladStrony() {
    static const QPageLayout uklad(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                   QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    return uklad;
}

// Dots per inch for both the measuring in Uklad and the writer in Zapisz; a different value in one
// of them would make the drawing miss the page's size. At 96 the room inside the margins is
// roughly 1030 by 700 pixels.
constexpr int Rozdzielczosc = 96;

// Keeps references only, so the painter, layout and overview must outlive it. The overview must be
// the one the layout was made from, as Wykres looks categories up by index.
class TRysownik {
public:
    TRysownik(QPainter& p, const TUkladDruku& uklad, const TPrzegladRoku& przeglad)
        : fP(p), fUklad(uklad), fPrzeglad(przeglad) {}

    void Strona(int numer) {
        const TUkladDruku::TStrona& strona = fUklad.Strony[numer];
        Tytul();
        // A negative top means the page has no such part; the two checks are separate, so a page
        // can hold both table and charts.
        if (strona.GoraTabeli >= 0)
            Tabela(strona);
        if (strona.GoraWykresow >= 0) {
            fP.setFont(fUklad.Pogrubiona);
            fP.setPen(Qt::black);
            fP.drawText(QRect(fUklad.Obszar.left(), strona.GoraWykresow, fUklad.Obszar.width(), 20),
                        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, fUklad.TytulWykresow());
        }
        for (const TUkladDruku::TWykres& w : strona.Wykresy)
            Wykres(w);
        Stopka(numer);
    }

private:
    void Tytul() {
        QFont duza = fUklad.Pogrubiona;
        duza.setPixelSize(14);
        fP.setFont(duza);
        fP.setPen(Qt::black);
        const QRect& o = fUklad.Obszar;
        fP.drawText(QRect(o.left(), o.top(), o.width(), TUkladDruku::WysokoscTytulu),
                    Qt::AlignLeft | Qt::AlignVCenter,
                    QStringLiteral("Przegląd roku %1 — limity i wydatki").arg(fUklad.Rok));
        QFont mala = fUklad.Czcionka;
        // At most 9 pixels: a layout font of 11 comes down to 9, one of 8 stays 8.
        mala.setPixelSize(std::min(9, mala.pixelSize()));
        fP.setFont(mala);
        fP.setPen(QColor(70, 70, 70));
        fP.drawText(QRect(o.left(), o.top() + TUkladDruku::WysokoscTytulu, o.width(), 16),
                    Qt::AlignLeft | Qt::AlignVCenter, TUkladDruku::Legenda());
    }

    void Tabela(const TUkladDruku::TStrona& strona) {
        const QRect& o = fUklad.Obszar;
        int gora = strona.GoraTabeli;
        fP.fillRect(QRect(o.left(), gora, o.width(), fUklad.WysokoscNaglowka), QColor(230, 230, 230));
        fP.setFont(fUklad.Pogrubiona);
        fP.setPen(Qt::black);
        int x = o.left();
        for (qsizetype k = 0; k < fUklad.Naglowki.size(); ++k) {
            // The text keeps Odstep free on both sides, while x moves on by the full column width.
            // Wiersz steps the same way, which keeps each header above its column.
            fP.drawText(QRect(x + TUkladDruku::Odstep, gora, fUklad.Szerokosci[k] - 2 * TUkladDruku::Odstep,
                              fUklad.WysokoscNaglowka),
                        Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap, fUklad.Naglowki[k]);
            x += fUklad.Szerokosci[k];
        }
        gora += fUklad.WysokoscNaglowka;
        // DoWiersza is one past the last row: 0 and 12 draw rows 0 to 11. Heights differ, so each
        // row adds its own.
        for (qsizetype i = strona.OdWiersza; i < strona.DoWiersza; ++i) {
            Wiersz(fUklad.Wiersze[i], gora);
            gora += fUklad.Wiersze[i].Wysokosc;
        }
    }

    void Wiersz(const TUkladDruku::TWiersz& w, int gora) {
        const QRect& o = fUklad.Obszar;
        if (w.Razem)
            fP.fillRect(QRect(o.left(), gora, o.width(), w.Wysokosc), TModelPrzegladu::TloRazem);
        fP.setFont(w.Razem ? fUklad.Pogrubiona : fUklad.Czcionka);
        int x = o.left();
        for (qsizetype k = 0; k < w.Komorki.size(); ++k) {
            const TUkladDruku::TKomorka& komorka = w.Komorki[k];
            fP.setPen(komorka.Stan == TStan::Ponad    ? TModelPrzegladu::KolorPonad
                      : komorka.Stan == TStan::Blisko ? TModelPrzegladu::KolorBlisko
                                                      : QColor(Qt::black));
            const QRect pole(x + TUkladDruku::Odstep, gora, fUklad.Szerokosci[k] - 2 * TUkladDruku::Odstep,
                             w.Wysokosc);
            fP.drawText(pole, k == 0 ? w.FlagiOpisu : int(Qt::AlignRight | Qt::AlignVCenter), komorka.Tekst);
            x += fUklad.Szerokosci[k];
        }
        fP.setPen(QColor(215, 215, 215));
        fP.drawLine(o.left(), gora + w.Wysokosc, o.right(), gora + w.Wysokosc);
    }

    void Wykres(const TUkladDruku::TWykres& w) {
        const TPozycjaPrzegladu& p = fPrzeglad.ZOgraniczeniem()[w.Kategoria];
        QFont czcionka = fUklad.Czcionka;
        czcionka.setPixelSize(std::min(9, czcionka.pixelSize()));
        TWykresKategorii::TDane dane = TWykresKategorii::DaneKategorii(p, fPrzeglad.Rok());
        // Shortened with the metrics of the same font that Rysuj gets, so the width measured is
        // that of the text drawn.
        dane.tytul = QFontMetrics(czcionka).elidedText(p.Opis, Qt::ElideRight, w.Miejsce.width() - 12);
        TWykresKategorii::Rysuj(fP, w.Miejsce, dane, czcionka);
        fP.setPen(QColor(215, 215, 215));
        // An outline reaches one pixel past the rectangle's width and height, so both are cut by
        // one to stay within Miejsce.
        fP.drawRect(w.Miejsce.adjusted(0, 0, -1, -1));
    }

    void Stopka(int numer) {
        const QRect& o = fUklad.Obszar;
        QFont mala = fUklad.Czcionka;
        mala.setPixelSize(9);
        fP.setFont(mala);
        fP.setPen(QColor(70, 70, 70));
        const QRect stopka(o.left(), o.bottom() - TUkladDruku::WysokoscStopki + 4, o.width(),
                           TUkladDruku::WysokoscStopki - 4);
        fP.drawText(stopka, Qt::AlignLeft | Qt::AlignBottom,
                    QStringLiteral("Pennaro — przegląd roku %1").arg(fUklad.Rok));
        // numer counts from 0 and the printed number from 1: page 0 of 3 gives "Strona 1 z 3".
        fP.drawText(stopka, Qt::AlignRight | Qt::AlignBottom,
                    TDrukPrzegladu::NumerStrony(numer + 1, static_cast<int>(fUklad.Strony.size())));
    }

    QPainter& fP;
    const TUkladDruku& fUklad;
    const TPrzegladRoku& fPrzeglad;
};

} // namespace

QString TDrukPrzegladu::NumerStrony(int strona, int stron) {
    return QStringLiteral("Strona %1 z %2").arg(strona).arg(stron);
}

TUkladDruku TDrukPrzegladu::Uklad(const TPrzegladRoku& przeglad, bool pokazPozostale) {
    // Only the size is taken: the writer's painter has its origin at the top left corner inside
    // the margins, so the layout starts at 0, 0.
    const QRect strona = UkladStrony().paintRectPixels(Rozdzielczosc);
    return TUkladDruku::Uloz(przeglad, pokazPozostale, QRect(0, 0, strona.width(), strona.height()));
}

int TDrukPrzegladu::Zapisz(const QString& plik, const TPrzegladRoku& przeglad, bool pokazPozostale,
                           QString* blad) {
    // Drawn in memory and written in one piece, so that a disk that fills up
    // halfway leaves the old file rather than a cut one.
    QBuffer dokument;
    dokument.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&dokument);
    pdf.setTitle(QStringLiteral("Przegląd roku %1").arg(przeglad.Rok()));
    pdf.setCreator(QStringLiteral("Pennaro"));
    // Resolution and page layout must be set before begin, which opens the first page with them.
    pdf.setResolution(Rozdzielczosc);
    pdf.setPageLayout(UkladStrony());
    const TUkladDruku uklad = Uklad(przeglad, pokazPozostale);
    QPainter p;
    if (!p.begin(&pdf)) {
        if (blad)
            *blad = QStringLiteral("Nie udało się przygotować dokumentu PDF.");
        return 0;
    }
    TRysownik rysownik(p, uklad, przeglad);
    for (int i = 0; i < uklad.Strony.size(); ++i) {
        // begin has already opened the first page, so three pages need two calls.
        if (i > 0)
            pdf.newPage();
        rysownik.Strona(i);
    }
    // Ending the painter completes the PDF in the buffer; data taken before this would be cut
    // short.
    p.end();
    QString przyczyna;
    if (!TZapisPliku::Zapisz(plik, dokument.data(), przyczyna)) {
        if (blad)
            *blad = przyczyna;
        return 0;
    }
    return static_cast<int>(uklad.Strony.size());
}
