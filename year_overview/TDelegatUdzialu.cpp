#include "TDelegatUdzialu.h"

#include "TModelPrzegladu.h"

#include <QPainter>

void TDelegatUdzialu::paint(QPainter* p, const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const {
    const QVariant udzial = indeks.data(TModelPrzegladu::UdzialRole);
    if (udzial.isValid()) {
        const double u = udzial.toDouble();
        const QRect pole = opcje.rect.adjusted(3, 4, -3, -4);
        const QColor kolor = u > 1      ? QColor(240, 170, 170)
                             : u >= 0.9 ? QColor(250, 215, 150)
                                        : QColor(180, 225, 180);
        p->save();
        p->fillRect(pole, QColor(238, 238, 238));
        p->fillRect(QRect(pole.left(), pole.top(), static_cast<int>(pole.width() * std::clamp(u, 0.0, 1.0)),
                          pole.height()),
                    kolor);
        p->restore();
    }
    QStyledItemDelegate::paint(p, opcje, indeks);
}
