#pragma once

#include <QStyledItemDelegate>

// Draws the share of the plan as a bar behind its percentage: green below
// 90 %, amber from 90 %, red above the plan (the bar then fills the cell).
class TDelegatUdzialu : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override;
};
