#pragma once

#include <QDoubleSpinBox>

// An amount editor: two decimals, thousands separators and the currency
// symbol in the display, a value between 0 and a largest amount, and a limit
// on the number of characters the user types (digits, the decimal mark and a
// minus sign; separators and the symbol do not count). No more decimals can
// be typed than the display shows.
class TEdytorKwoty : public QDoubleSpinBox {
    Q_OBJECT

public:
    explicit TEdytorKwoty(QWidget* rodzic = nullptr);

    void UstawMaksymalnaDlugosc(int znaki) { fMaksymalnaDlugosc = znaki; }
    int MaksymalnaDlugosc() const { return fMaksymalnaDlugosc; }
    // The display pattern, e.g. "0.00 #.## zł": its last word is the symbol shown.
    void UstawWzorzecWyswietlania(const QString& wzorzec);
    const QString& WzorzecWyswietlania() const { return fWzorzec; }

    QString textFromValue(double wartosc) const override;
    double valueFromText(const QString& tekst) const override;
    QValidator::State validate(QString& tekst, int& pozycja) const override;
    void fixup(QString& tekst) const override;

protected:
    // The wheel changes the amount only while the editor has the focus; over
    // an editor the user is merely scrolling past, it scrolls the page.
    void wheelEvent(QWheelEvent* zdarzenie) override;

private:
    QString Symbol() const;
    int WpisaneZnaki(const QString& tekst) const;

    int fMaksymalnaDlugosc = 15;
    QString fWzorzec;
};
