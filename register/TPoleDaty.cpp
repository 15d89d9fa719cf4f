/*
 * The text is the field's only state: Data parses it anew each time, and UstawDate writes it back
 * in full form. Keys and the calendar change the date through UstawDate, while ordinary typing
 * goes to QLineEdit and is put in full form when the focus leaves.
 */
#include "TPoleDaty.h"

#include "TDataWpisu.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QMenu>
#include <QWidgetAction>

TPoleDaty::TPoleDaty(QWidget* rodzic) : QLineEdit(rodzic) {
    setPlaceholderText(QStringLiteral("dd.mm.rrrr"));
    setToolTip(QStringLiteral("Data: „5” to piąty dzień tego miesiąca, „5.11” ostatni 5 listopada; "
                              "T lub D – dziś, + i - – dzień, PgUp i PgDn – miesiąc, F4 – kalendarz"));
}

// The function is returned by reference and shared by all the fields, so assigning another one
// changes the day for each of them.
std::function<QDate()>& TPoleDaty::Dzis() {
    static std::function<QDate()> dzis = [] { return QDate::currentDate(); };
    return dzis;
}

std::optional<QDate> TPoleDaty::Data() const {
    return TDataWpisu::Rozpoznaj(text(), Dzis()());
}

void TPoleDaty::UstawDate(const QDate& dzien) {
    setText(TDataWpisu::Tekst(dzien));
    // With everything selected, the next character typed replaces the date instead of being added
    // to it.
    selectAll();
}

void TPoleDaty::Przesun(int dni, int miesiace) {
    const QDate od = Data().value_or(Dzis()());
    // addMonths falls back to the month's last day: one month on from 31.01.2025 is 28.02.2025,
    // and one month back from there is 28.01.2025.
    UstawDate(od.addDays(dni).addMonths(miesiace));
}

void TPoleDaty::keyPressEvent(QKeyEvent* zdarzenie) {
    // The keypad flag is dropped so that + and - work from the numeric keypad too. Shift is let
    // through for + and capital letters; other combinations, such as Ctrl+D, go on to QLineEdit.
    const Qt::KeyboardModifiers mod = zdarzenie->modifiers() & ~Qt::KeypadModifier;
    if (mod == Qt::NoModifier || mod == Qt::ShiftModifier) {
        switch (zdarzenie->key()) {
        case Qt::Key_T:
        case Qt::Key_D:
            UstawDate(Dzis()());
            return;
        case Qt::Key_Plus:
        // On layouts where + is Shift with =, the key works without Shift as well.
        case Qt::Key_Equal:
            Przesun(1, 0);
            return;
        case Qt::Key_Minus:
            Przesun(-1, 0);
            return;
        case Qt::Key_PageUp:
            Przesun(0, 1);
            return;
        case Qt::Key_PageDown:
            Przesun(0, -1);
            return;
        case Qt::Key_F4:
            Kalendarz();
            return;
        default:
            break;
        }
    }
    if (mod == Qt::AltModifier && zdarzenie->key() == Qt::Key_Down) {
        Kalendarz();
        return;
    }
    QLineEdit::keyPressEvent(zdarzenie);
}

void TPoleDaty::focusOutEvent(QFocusEvent* zdarzenie) {
    // Text that is not recognised as a date stays as typed, for the user to correct.
    if (const auto wpisana = Data())
        setText(TDataWpisu::Tekst(*wpisana));
    QLineEdit::focusOutEvent(zdarzenie);
}

void TPoleDaty::Kalendarz() {
    // The menu lives on the stack and exec blocks until it closes, so the lambdas may hold it by
    // reference.
    QMenu menu(this);
    auto* kalendarz = new QCalendarWidget(&menu);
    kalendarz->setSelectedDate(Data().value_or(Dzis()()));
    kalendarz->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
    auto* akcja = new QWidgetAction(&menu);
    akcja->setDefaultWidget(kalendarz);
    menu.addAction(akcja);
    connect(kalendarz, &QCalendarWidget::activated, &menu, [this, &menu](const QDate& dzien) {
        UstawDate(dzien);
        menu.close();
    });
    connect(kalendarz, &QCalendarWidget::clicked, &menu, [this, &menu](const QDate& dzien) {
        UstawDate(dzien);
        menu.close();
    });
    // Focus goes to the calendar so that the arrow keys and Enter work in it at once.
    kalendarz->setFocus();
    menu.exec(mapToGlobal(QPoint(0, height())));
}
