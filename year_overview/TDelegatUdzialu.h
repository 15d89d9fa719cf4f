#pragma once

#include <QColor>
#include <QStyledItemDelegate>

// Draws the share of the plan as a bar behind its percentage: green below
// 90 %, amber from 90 %, red above the plan (the bar then fills the cell).
class TDelegatUdzialu : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The bars are pale enough for the marks' text colours to stay readable on them.
    static inline const QColor PasekPonad{252, 220, 220};
    static inline const QColor PasekBlisko{255, 236, 200};
    static inline const QColor PasekPonizej{200, 235, 200};
    static inline const QColor TloPaska{238, 238, 238};

    void paint(QPainter* p, const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override;
};
