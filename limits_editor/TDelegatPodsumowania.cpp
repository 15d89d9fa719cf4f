/*
 * Lays out and paints the rows whose RodzajWierszaRole equals Podsumowanie and leaves other rows
 * to QStyledItemDelegate. Uklad picks one of two layouts from the view's font, its month column
 * and the width given. Wysokosc and paint both go through it, so a row measured and painted at the
 * same width gets the same lines. Texts and measures are taken afresh on each call, so a changed
 * font or column width needs no update here.
 */
#include "TDelegatPodsumowania.h"

#include "TModelSiatkiWydatkow.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTableView>

TDelegatPodsumowania::TDelegatPodsumowania(QTableView* siatka)
    : QStyledItemDelegate(siatka), fSiatka(siatka) {}

bool TDelegatPodsumowania::JestPodsumowaniem(const QModelIndex& indeks) const {
    return indeks.data(TModelSiatkiWydatkow::RodzajWierszaRole).toInt() ==
           static_cast<int>(TRodzajWierszaSiatki::Podsumowanie);
}

QStringList TDelegatPodsumowania::Zawin(const QStringList& linie, const QFontMetrics& miary, int szerokosc) {
    QStringList wynik;
    for (const QString& linia : linie) {
        // In "Suma na rok: 12" the match is at index 11, so left(12) keeps the colon and mid(13)
        // skips the space and starts at the amount.
        const qsizetype dwukropek = linia.lastIndexOf(QStringLiteral(": "));
        // A line without ": " stays whole even when it is too wide, as there is no place to break
        // it.
        if (miary.horizontalAdvance(linia) <= szerokosc || dwukropek < 0) {
            wynik << linia;
            continue;
        }
        // The amount goes to a line of its own, indented under its label.
        wynik << linia.left(dwukropek + 1) << QStringLiteral("    ") + linia.mid(dwukropek + 2);
    }
    return wynik;
}

TDelegatPodsumowania::TUklad TDelegatPodsumowania::Uklad(const QModelIndex& indeks,
                                                         int szerokoscWiersza) const {
    const QModelIndex kwota = indeks.siblingAtColumn(static_cast<int>(TKolumnaSiatki::Kwota));
    // The model turns its carriage returns into '\n' for DisplayRole, which is what makes this
    // split work.
    const QStringList linie = kwota.data(Qt::DisplayRole).toString().split(QLatin1Char('\n'));
    const QFontMetrics miary(fSiatka->font());
    int najszersza = 0;
    for (const QString& linia : linie)
        najszersza = std::max(najszersza, miary.horizontalAdvance(linia));
    TUklad uklad;
    const int kolumnaMiesiecy = fSiatka->columnWidth(static_cast<int>(TKolumnaSiatki::Miesiac));
    // With a month column of 100 pixels and a widest line of 200, the side-by-side layout needs
    // 308 pixels, and its lines start at 104.
    if (kolumnaMiesiecy + Margines + najszersza + Margines <= szerokoscWiersza) {
        uklad.obok = true;
        uklad.lewo = kolumnaMiesiecy + Margines;
        uklad.linie = linie;
        return uklad;
    }
    uklad.lewo = Margines;
    uklad.linie << indeks.siblingAtColumn(0).data(Qt::DisplayRole).toString();
    uklad.linie += Zawin(linie, miary, szerokoscWiersza - 2 * Margines);
    return uklad;
}

// With a line height of 15, three lines or fewer give 55 pixels and five give 85.
int TDelegatPodsumowania::Wysokosc(const QModelIndex& indeks, int szerokoscWiersza) const {
    const TUklad uklad = Uklad(indeks, szerokoscWiersza);
    const int linie = static_cast<int>(uklad.linie.size());
    // As designed: three lines of "Wy" plus 10 pixels; more when wrapped.
    return std::max(linie, 3) * QFontMetrics(fSiatka->font()).boundingRect(QStringLiteral("Wy")).height() +
           10;
}

void TDelegatPodsumowania::paint(QPainter* p, const QStyleOptionViewItem& opcje,
                                 const QModelIndex& indeks) const {
    if (!JestPodsumowaniem(indeks)) {
        QStyledItemDelegate::paint(p, opcje, indeks);
        return;
    }
    // The view paints its other cells with the same painter, so the clip, pen and font set below
    // must be undone.
    p->save();
    const QRect r = opcje.rect;
    p->fillRect(r, indeks.data(Qt::BackgroundRole).value<QColor>());
    p->setClipRect(r);
    p->setPen(Qt::black);
    // The row may run on beyond the view; the lines must fit what is seen.
    const int widoczna = std::min(r.width(), fSiatka->viewport()->width() - r.left());
    const TUklad uklad = Uklad(indeks, widoczna);
    const QFontMetrics miary(fSiatka->font());
    const int wysokoscLinii = miary.boundingRect(QStringLiteral("Wy")).height();
    // Centres the block of lines: in a row of 55 pixels, three lines of 15 start 5 pixels down.
    const int gora = r.top() + (r.height() - static_cast<int>(uklad.linie.size()) * wysokoscLinii) / 2;
    QFont pogrubiona = fSiatka->font();
    pogrubiona.setBold(true);
    const QString tytul = indeks.siblingAtColumn(0).data(Qt::DisplayRole).toString();
    if (uklad.obok) {
        p->setFont(pogrubiona);
        // For a month column of 100, lewo is 104 and this width 96, so the title ends exactly at
        // the column's right edge.
        p->drawText(QRect(r.left() + Margines, r.top(), uklad.lewo - 2 * Margines, r.height()),
                    Qt::AlignLeft | Qt::AlignVCenter, tytul);
    }
    for (qsizetype i = 0; i < uklad.linie.size(); ++i) {
        p->setFont(!uklad.obok && i == 0 ? pogrubiona : fSiatka->font());
        p->drawText(QRect(r.left() + uklad.lewo, gora + static_cast<int>(i) * wysokoscLinii,
                          widoczna - uklad.lewo - Margines, wysokoscLinii),
                    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, uklad.linie[i]);
    }
    // The group's closing line.
    p->setPen(QColor(160, 160, 160));
    // QRect's bottom is its last row of pixels, so the line falls inside the clip.
    p->drawLine(r.bottomLeft(), r.bottomRight());
    p->restore();
}
