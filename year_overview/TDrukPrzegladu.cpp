#include "TDrukPrzegladu.h"

#include "TTekstPrzegladu.h"
#include "TZapisPliku.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

struct TWiersz {
    QStringList komorki;
    bool wyrozniony = false;
};

QList<TWiersz> Wiersze(const TPrzegladRoku& przeglad, bool pokazPozostale) {
    QList<TWiersz> wiersze;
    for (const TPozycjaPrzegladu& p : przeglad.ZOgraniczeniem())
        wiersze.append({TTekstPrzegladu::Komorki(p), false});
    if (pokazPozostale)
        for (const TPozycjaPrzegladu& p : przeglad.Pozostale())
            wiersze.append({TTekstPrzegladu::Komorki(p), false});
    for (const TPozycjaPrzegladu& p : przeglad.Podsumowania(pokazPozostale))
        wiersze.append({TTekstPrzegladu::Komorki(p, true), true});
    return wiersze;
}

void RysujWiersz(QPainter& p, const QStringList& komorki, const QList<int>& szerokosci, int lewo, int gora,
                 int wysokosc) {
    int x = lewo;
    for (qsizetype k = 0; k < komorki.size(); ++k) {
        const QRect pole(x + 3, gora, szerokosci[k] - 6, wysokosc);
        p.drawText(pole, (k == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter | Qt::TextWordWrap,
                   komorki[k]);
        x += szerokosci[k];
    }
}

} // namespace

int TDrukPrzegladu::Zapisz(const QString& plik, const TPrzegladRoku& przeglad, bool pokazPozostale,
                           const TWykresKategorii::TDane* wykres, QString* blad) {
    // Drawn in memory and written in one piece, so that a disk that fills up
    // halfway leaves the old file rather than a cut one.
    QBuffer dokument;
    dokument.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&dokument);
    pdf.setTitle(QStringLiteral("Przegląd roku %1").arg(przeglad.Rok()));
    pdf.setCreator(QStringLiteral("Pennaro"));
    pdf.setResolution(96);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(12, 12, 12, 12),
                                  QPageLayout::Millimeter));
    QPainter p;
    if (!p.begin(&pdf)) {
        if (blad)
            *blad = QStringLiteral("Nie udało się przygotować dokumentu PDF.");
        return 0;
    }
    const QRect strona = pdf.pageLayout().paintRectPixels(pdf.resolution());
    const QRect obszar(0, 0, strona.width(), strona.height());
    QFont czcionka(QStringLiteral("DejaVu Sans"));
    czcionka.setPixelSize(10);
    QFont pogrubiona = czcionka;
    pogrubiona.setBold(true);

    const QList<TWiersz> wiersze = Wiersze(przeglad, pokazPozostale);
    const QStringList naglowki = TTekstPrzegladu::Naglowki();
    // The description takes what the eleven figure columns leave.
    const int kolumna = obszar.width() * 7 / 100;
    QList<int> szerokosci(naglowki.size(), kolumna);
    szerokosci[0] = obszar.width() - kolumna * static_cast<int>(naglowki.size() - 1);
    const int wysokoscWiersza = 18;
    const int wysokoscNaglowka = 34;

    int stron = 0;
    for (qsizetype poczatek = 0; poczatek < wiersze.size(); poczatek += WierszyNaStronie) {
        if (stron++ > 0)
            pdf.newPage();
        p.setFont(pogrubiona);
        p.drawText(QRect(obszar.left(), obszar.top(), obszar.width(), 24), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Przegląd roku %1 — limity i wydatki").arg(przeglad.Rok()));
        int gora = obszar.top() + 30;
        p.fillRect(QRect(obszar.left(), gora, obszar.width(), wysokoscNaglowka), QColor(230, 230, 230));
        RysujWiersz(p, naglowki, szerokosci, obszar.left(), gora, wysokoscNaglowka);
        gora += wysokoscNaglowka;
        for (qsizetype i = poczatek; i < std::min(wiersze.size(), poczatek + WierszyNaStronie); ++i) {
            p.setFont(wiersze[i].wyrozniony ? pogrubiona : czcionka);
            if (wiersze[i].wyrozniony)
                p.fillRect(QRect(obszar.left(), gora, obszar.width(), wysokoscWiersza),
                           QColor(244, 243, 238));
            RysujWiersz(p, wiersze[i].komorki, szerokosci, obszar.left(), gora, wysokoscWiersza);
            gora += wysokoscWiersza;
            p.setPen(QColor(215, 215, 215));
            p.drawLine(obszar.left(), gora, obszar.right(), gora);
            p.setPen(Qt::black);
        }
    }
    if (wykres) {
        pdf.newPage();
        ++stron;
        TWykresKategorii::Rysuj(p, obszar.adjusted(0, 0, 0, -obszar.height() / 3), *wykres, czcionka);
    }
    p.end();
    QString przyczyna;
    if (!TZapisPliku::Zapisz(plik, dokument.data(), przyczyna)) {
        if (blad)
            *blad = przyczyna;
        return 0;
    }
    return stron;
}
