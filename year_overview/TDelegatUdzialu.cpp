/*
 * Paints the bar first and the cell's usual content after it, so the percentage lies on top. The
 * model supplies both the share and its mark; a cell without a share gets no bar.
 */
#include "TDelegatUdzialu.h"

#include "TModelPrzegladu.h"

#include <QPainter>

void TDelegatUdzialu::paint(QPainter* p, const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const {
    const QVariant udzial = indeks.data(TModelPrzegladu::UdzialRole);
    if (udzial.isValid()) {
        const double u = udzial.toDouble();
        const QRect pole = opcje.rect.adjusted(3, 4, -3, -4);
        // The mark of the figure, decided as the percentage is shown.
        using TStan = TPozycjaPrzegladu::TStan;
        const auto stan = static_cast<TStan>(indeks.data(TModelPrzegladu::StanUdzialuRole).toInt());
        const QColor kolor = stan == TStan::Ponad    ? PasekPonad
                             : stan == TStan::Blisko ? PasekBlisko
                                                     : PasekPonizej;
        p->save();
        p->fillRect(pole, TloPaska);
        // The clamp keeps the bar inside its track: with a pole 100 wide, 0.45 gives 45 and 1.2
        // gives 100.
        p->fillRect(QRect(pole.left(), pole.top(), static_cast<int>(pole.width() * std::clamp(u, 0.0, 1.0)),
                          pole.height()),
                    kolor);
        p->restore();
    }
    QStyledItemDelegate::paint(p, opcje, indeks);
}
