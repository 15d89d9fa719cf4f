/*
 * Shows an amount as formatted text with an optional symbol and filters typing as it happens. The
 * spin box calls validate on edits, valueFromText to read the text, textFromValue to write it, and
 * fixup when editing ends on text that is not acceptable. Symbol is worked out from fWzorzec at
 * each call, so validate strips the same symbol that textFromValue appends.
 */
#include "TEdytorKwoty.h"

#include "FunkcjeWspolne.h"

#include <QLineEdit>
#include <QWheelEvent>

TEdytorKwoty::TEdytorKwoty(QWidget* rodzic) : QDoubleSpinBox(rodzic) {
    setDecimals(2);
    setGroupSeparatorShown(true);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setAccelerated(true);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    // A spin box takes the focus from the wheel by default.
    setFocusPolicy(Qt::StrongFocus);
}

void TEdytorKwoty::wheelEvent(QWheelEvent* zdarzenie) {
    // An ignored wheel event goes on to the parent widget, which can then scroll.
    if (!hasFocus()) {
        zdarzenie->ignore();
        return;
    }
    QDoubleSpinBox::wheelEvent(zdarzenie);
}

// The value stays the same here, so the text is written straight into the line edit.
void TEdytorKwoty::UstawWzorzecWyswietlania(const QString& wzorzec) {
    fWzorzec = wzorzec;
    // Redraw the current value with the new symbol.
    lineEdit()->setText(textFromValue(value()));
}

QString TEdytorKwoty::Symbol() const {
    // "0.00 #.## zł" gives "zł"; a pattern with no space, or one ending in a space, gives no
    // symbol.
    const qsizetype spacja = fWzorzec.lastIndexOf(QLatin1Char(' '));
    return spacja < 0 ? QString() : fWzorzec.mid(spacja + 1);
}

QString TEdytorKwoty::textFromValue(double wartosc) const {
    const QString liczba = FormatujLiczbeZSeparatorami(wartosc, decimals());
    const QString symbol = Symbol();
    return symbol.isEmpty() ? liczba : liczba + QLatin1Char(' ') + symbol;
}

double TEdytorKwoty::valueFromText(const QString& tekst) const {
    return KonwertujTekstNaKwote(tekst);
}

// Where the decimal separator is a comma, "1 234,50 zł" counts as 7: six digits and the comma.
int TEdytorKwoty::WpisaneZnaki(const QString& tekst) const {
    const QChar separator = DomyslneFormatowanie().DecimalSeparator;
    int ile = 0;
    for (QChar c : tekst)
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == separator || c == QLatin1Char('.') ||
            c == QLatin1Char('-'))
            ++ile;
    return ile;
}

QValidator::State TEdytorKwoty::validate(QString& tekst, int& /*pozycja*/) const {
    if (WpisaneZnaki(tekst) > fMaksymalnaDlugosc)
        return QValidator::Invalid;
    QString bezSymbolu = tekst;
    const QString symbol = Symbol();
    // The loop below rejects letters, so the symbol has to go first.
    if (!symbol.isEmpty())
        bezSymbolu.remove(symbol);
    const QChar separator = DomyslneFormatowanie().DecimalSeparator;
    // With two decimals allowed, "1,5.2" fails for its two separators and "1,234" for its three
    // digits after one.
    int separatory = 0, poPrzecinku = 0;
    for (QChar c : bezSymbolu) {
        if (c == separator || c == QLatin1Char('.'))
            ++separatory;
        else if (!(c.isDigit() || c.isSpace() || c == QChar(0x00A0)))
            return QValidator::Invalid;
        else if (separatory > 0 && c.isDigit())
            ++poPrzecinku;
    }
    // A third decimal would be rounded away unseen when the editor loses
    // the focus, after the other limit was derived from it.
    if (separatory > 1 || poPrzecinku > decimals())
        return QValidator::Invalid;
    const double wartosc = KonwertujTekstNaKwote(bezSymbolu);
    // Intermediate lets the user go on editing; fixup brings the amount down to the maximum if it
    // is left so.
    if (wartosc > maximum())
        return QValidator::Intermediate;
    return QValidator::Acceptable;
}

void TEdytorKwoty::fixup(QString& tekst) const {
    const double wartosc = std::clamp(KonwertujTekstNaKwote(tekst), minimum(), maximum());
    tekst = textFromValue(wartosc);
}
