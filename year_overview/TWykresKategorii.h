#pragma once

#include "TPrzegladRoku.h"

#include <QString>
#include <QWidget>

#include <array>

class QPainter;

// One category's year as a chart: the twelve monthly sums as bars, the
// monthly limit as a line across them, and the year before as faint bars
// behind, so a month can be read against the limit and against itself a
// year ago.
class TWykresKategorii : public QWidget {
    Q_OBJECT

public:
    struct TDane {
        QString tytul;
        std::array<double, 12> miesiace{};
        std::array<double, 12> poprzedniRok{};
        double limitMiesieczny = 0;
    };

    explicit TWykresKategorii(QWidget* rodzic = nullptr);

    // A category's months of the year and of the year before, and its
    // monthly limit, titled with the category, the year and the legend.
    static TDane DaneKategorii(const TPozycjaPrzegladu& pozycja, uint16_t rok);

    // Also gives the chart its text alternative (Opis) for screen readers.
    void Ustaw(const TDane& dane);
    // The chart in words: each month's spending, the limit and the months
    // over it; empty when there is no chart.
    static QString Opis(const TDane& dane);
    const TDane& Dane() const { return fDane; }
    // Draws the chart into any painter: the widget and the PDF share it.
    static void Rysuj(QPainter& p, const QRect& obszar, const TDane& dane, const QFont& czcionka);

    QSize sizeHint() const override { return {420, 220}; }
    QSize minimumSizeHint() const override { return {240, 140}; }

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;

private:
    TDane fDane;
};
