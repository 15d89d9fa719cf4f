#pragma once

#include <QColor>
#include <QPixmap>
#include <QStyledItemDelegate>

#include <functional>

// Draws one entry of the category list: the selection in amber, the text at
// 30 px from the left, and the limit marker for categories with a limit.
class TDelegatKategorii : public QStyledItemDelegate {
    Q_OBJECT

public:
    using TMaOgraniczenie = std::function<bool(const QString& opisKategorii)>;

    TDelegatKategorii(TMaOgraniczenie maOgraniczenie, QObject* rodzic);

    void paint(QPainter* painter, const QStyleOptionViewItem& opcje,
               const QModelIndex& indeks) const override;
    QSize sizeHint(const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override;

    static constexpr int WysokoscPozycji = 20;
    // The dotted frame of the entry the keyboard is on while none is chosen.
    static inline const QColor KolorFokusu{120, 80, 0};

private:
    TMaOgraniczenie fMaOgraniczenie;
    QPixmap fZnacznik;
};
