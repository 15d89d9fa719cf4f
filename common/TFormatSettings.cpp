#include "TFormatSettings.h"

#include <QLocale>

TFormatSettings UstawieniaFormatowania;

namespace {

// The defaults start from the locale in force when they are first used, as the
// platform's own conventions do; UstawFormatowanie later overrides them.
TFormatSettings ZLokalizacji() {
    const QLocale locale;
    TFormatSettings s;
    s.DecimalSeparator = locale.decimalPoint().isEmpty() ? QLatin1Char('.') : locale.decimalPoint().at(0);
    s.ThousandSeparator =
        locale.groupSeparator().isEmpty() ? QLatin1Char(',') : locale.groupSeparator().at(0);
    s.CurrencyString = locale.currencySymbol(QLocale::CurrencySymbol);
    for (int m = 1; m <= 12; ++m) {
        s.LongMonthNames[m - 1] = locale.standaloneMonthName(m, QLocale::LongFormat);
        s.ShortMonthNames[m - 1] = locale.standaloneMonthName(m, QLocale::ShortFormat);
    }
    for (int d = 0; d < 7; ++d) {
        const int qtDay = d == 0 ? 7 : d; // Qt counts Monday as 1, the conventions Sunday as the first
        s.LongDayNames[d] = locale.standaloneDayName(qtDay, QLocale::LongFormat);
        s.ShortDayNames[d] = locale.standaloneDayName(qtDay, QLocale::ShortFormat);
    }
    return s;
}

} // namespace

TFormatSettings& DomyslneFormatowanie() {
    static TFormatSettings domyslne = ZLokalizacji();
    return domyslne;
}

TFormatSettings UtworzUstawieniaZLokalizacji() {
    return ZLokalizacji();
}
