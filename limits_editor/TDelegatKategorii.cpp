/*
 * Paints a category entry in layers: background and frame, the dotted focus frame, the text, then
 * the limit marker. Whether the marker appears is asked of the supplied function at each paint, by
 * the entry's displayed text, so a changed limit shows at the next repaint.
 */
#include "TDelegatKategorii.h"

#include "TObrazki.h"

#include <QPainter>

TDelegatKategorii::TDelegatKategorii(TMaOgraniczenie maOgraniczenie, QObject* rodzic)
    : QStyledItemDelegate(rodzic), fMaOgraniczenie(std::move(maOgraniczenie)),
      fZnacznik(TObrazki::ZnacznikOgraniczenia()) {}

QSize TDelegatKategorii::sizeHint(const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const {
    // The extra 30 matches the text's left offset in paint; the two must change together.
    return QSize(QStyledItemDelegate::sizeHint(opcje, indeks).width() + 30, WysokoscPozycji);
}

void TDelegatKategorii::paint(QPainter* p, const QStyleOptionViewItem& opcje,
                              const QModelIndex& indeks) const {
    p->save();
    const QRect r = opcje.rect;
    // A one-pixel pen draws one pixel past a rectangle's width and height, so the frame is shrunk
    // to stay inside the entry.
    const QRect obwod = r.adjusted(0, 0, -1, -1);
    if (opcje.state & QStyle::State_Selected) {
        p->fillRect(r, QColor(255, 210, 83));
        p->setPen(QColor(196, 128, 0));
    } else {
        const QColor okno = opcje.palette.color(QPalette::Base);
        p->fillRect(r, okno);
        p->setPen(okno);
    }
    p->drawRect(obwod);
    // The keyboard's place in the list before anything is chosen (Tab into
    // it puts it on the first category without choosing it).
    if ((opcje.state & QStyle::State_HasFocus) && !(opcje.state & QStyle::State_Selected)) {
        QPen pioro(KolorFokusu);
        pioro.setStyle(Qt::DotLine);
        p->setPen(pioro);
        p->drawRect(obwod);
    }

    p->setPen(Qt::black);
    p->setFont(opcje.font);
    p->setClipRect(r);
    const QString tekst = indeks.data(Qt::DisplayRole).toString();
    p->drawText(r.adjusted(30, 3, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, tekst);

    // An empty std::function would throw when called, so it is tested first.
    if (fMaOgraniczenie && fMaOgraniczenie(tekst))
        p->drawPixmap(r.left() + fZnacznik.width() / 4, r.top() + 2, fZnacznik);
    p->restore();
}
