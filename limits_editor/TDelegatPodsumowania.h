#pragma once

#include <QStringList>
#include <QStyledItemDelegate>

class QFontMetrics;
class QTableView;

// Draws a year's summary row, which spans the whole grid: "Podsumowanie" in
// the month column and the three summary lines beside it when they fit
// there; otherwise "Podsumowanie" above the lines, and a line still too
// wide broken after its colon, so no figure is ever cut off.
class TDelegatPodsumowania : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit TDelegatPodsumowania(QTableView* siatka);

    struct TUklad {
        // Lines drawn from the left of the row; the first is the title when
        // obok is false.
        QStringList linie;
        // The lines start right of the month column, the title beside them.
        bool obok = false;
        int lewo = 0; // where the lines start, from the row's left edge
    };
    static constexpr int Margines = 4;

    // How the summary of a row of this width is laid out.
    TUklad Uklad(const QModelIndex& indeks, int szerokoscWiersza) const;
    // The height the row needs at that width.
    int Wysokosc(const QModelIndex& indeks, int szerokoscWiersza) const;

    void paint(QPainter* p, const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override;

private:
    static QStringList Zawin(const QStringList& linie, const QFontMetrics& miary, int szerokosc);
    bool JestPodsumowaniem(const QModelIndex& indeks) const;

    QTableView* fSiatka;
};
