#pragma once

#include <QStyledItemDelegate>

// The category of a preview row chosen from a list of the visible
// categories of its kind, typed ahead.
class TEdytorKategorii : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* rodzic, const QStyleOptionViewItem& opcje,
                          const QModelIndex& indeks) const override;
    void setEditorData(QWidget* edytor, const QModelIndex& indeks) const override;
    void setModelData(QWidget* edytor, QAbstractItemModel* model, const QModelIndex& indeks) const override;
};
