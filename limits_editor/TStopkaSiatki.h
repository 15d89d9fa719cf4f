#pragma once

#include <QFrame>

class QLabel;

// The grid's footer (month count, total, average per month) held below the
// rows, so it stays in view however far the grid is scrolled. It lines up
// with the grid's first two columns where its texts fit, and moves the
// average, then the total, to a line of their own where they do not: a text
// is never cut off.
class TStopkaSiatki : public QFrame {
    Q_OBJECT

public:
    explicit TStopkaSiatki(QWidget* rodzic);

    void UstawTeksty(const QString& liczba, const QString& suma, const QString& srednia);
    // The widths of the grid's month and amount columns, to line up with.
    void UstawKolumny(int miesiac, int kwota);
    // How many lines the texts take now (1 to 3).
    int Linie() const { return fLinie; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int szerokosc) const override;

protected:
    void resizeEvent(QResizeEvent* zdarzenie) override;

private:
    void Rozmiesc();
    int IleLinii(int szerokosc) const;
    int Szerokosc(const QLabel* etykieta) const;
    int WysokoscLinii() const;

    QLabel* fLiczba;
    QLabel* fSuma;
    QLabel* fSrednia;
    int fKolumnaMiesiecy = 0;
    int fKolumnaKwot = 0;
    int fLinie = 0;
};
