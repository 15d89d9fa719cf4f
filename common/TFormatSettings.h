#pragma once

#include <QChar>
#include <QString>
#include <array>
#include <cstdint>

// Number, date and currency conventions. The process-wide defaults are used by
// every formatting and parsing function that is not given explicit settings.
struct TFormatSettings {
    uint8_t CurrencyFormat = 3; // 0 symbol+amount, 1 amount+symbol, 2 symbol amount, 3 amount symbol
    uint8_t NegCurrFormat = 8;  // 0..15 as in the Windows conventions
    QChar ThousandSeparator = QLatin1Char(' ');
    QChar DecimalSeparator = QLatin1Char(',');
    uint8_t CurrencyDecimals = 2;
    QChar DateSeparator = QLatin1Char('-');
    QChar TimeSeparator = QLatin1Char(':');
    QChar ListSeparator = QLatin1Char(';');
    QString CurrencyString;
    QString ShortDateFormat = QStringLiteral("yyyy-MM-dd");
    QString LongDateFormat = QStringLiteral("d MMMM yyyy");
    QString TimeAMString;
    QString TimePMString;
    QString ShortTimeFormat = QStringLiteral("hh:mm");
    QString LongTimeFormat = QStringLiteral("hh:mm:ss");
    std::array<QString, 12> ShortMonthNames;
    std::array<QString, 12> LongMonthNames;
    std::array<QString, 7> ShortDayNames; // [0] is Sunday
    std::array<QString, 7> LongDayNames;
    uint16_t TwoDigitYearCenturyWindow = 0;
};

// The module's conventions record, filled by UstawFormatowanie.
extern TFormatSettings UstawieniaFormatowania;

// The process-wide defaults.
TFormatSettings& DomyslneFormatowanie();

// The conventions of the current default locale, without overrides.
TFormatSettings UtworzUstawieniaZLokalizacji();
