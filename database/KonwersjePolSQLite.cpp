/*
 * Converts a raw SQLite field to the type the program wants, whatever type the file stored it as.
 * Each conversion switches on the stored kind, parses text strictly and throws EConvertError with
 * a Polish reason when the value does not fit. TekstWartosciPola supplies the value shown in those
 * reasons. NULL reads as zero for numbers and as empty text, but is an error for logical values
 * and dates.
 */
#include "KonwersjePolSQLite.h"

#include "EBlad.h"

#include <QStringDecoder>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <sqlite3.h>

namespace {

using TRodzaj = TPoleSQLite::TRodzaj;

// Strips spaces and tabs only; a line break stays and makes the number invalid.
std::string_view BezBialychZnakow(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// from_chars takes neither leading blanks nor a plus sign, so both are removed first. The whole
// text must be used up: "12,5" stops at the comma and fails, as does a number out of range.
template <class T> bool CalyTekstJestLiczba(std::string_view s, T& wynik) {
    s = BezBialychZnakow(s);
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    if (s.empty())
        return false;
    const auto [koniec, blad] = std::from_chars(s.data(), s.data() + s.size(), wynik);
    return blad == std::errc() && koniec == s.data() + s.size();
}

// Being noreturn, it lets the conversions end in a call to it without a return value.
[[noreturn]] void Blad(const QString& przyczyna) {
    throw EConvertError(przyczyna);
}

} // namespace

QString TekstWartosciPola(const TPoleSQLite& pole) {
    switch (pole.Rodzaj) {
    case TRodzaj::Null:
        return QString();
    case TRodzaj::Calkowita:
        return QString::number(pole.Calkowita);
    case TRodzaj::Rzeczywista: {
        // As SQLite writes a real when it is read as text.
        char bufor[40];
        // The exclamation mark keeps a decimal point in whole values, so 5 is written as 5.0.
        sqlite3_snprintf(sizeof bufor, bufor, "%!.15g", pole.Rzeczywista);
        return QString::fromLatin1(bufor);
    }
    case TRodzaj::Tekst:
        return TekstZUtf8(pole.Bajty.data(), static_cast<qsizetype>(pole.Bajty.size()));
    case TRodzaj::Blob:
        break;
    }
    return QStringLiteral("(wartość binarna)");
}

int64_t CalkowitaZPola(const TPoleSQLite& pole) {
    switch (pole.Rodzaj) {
    case TRodzaj::Null:
        return 0;
    case TRodzaj::Calkowita:
        return pole.Calkowita;
    case TRodzaj::Rzeczywista: {
        // Checked before the conversion, which is undefined for a value
        // beyond 64 bits.
        const double d = pole.Rzeczywista;
        // 12.0 passes and 12.5 is refused; nothing is rounded silently.
        if (!std::isfinite(d) || d != std::trunc(d))
            Blad(QStringLiteral("%1 nie jest liczbą całkowitą").arg(TekstWartosciPola(pole)));
        // The bounds differ because -2^63 fits in 64 bits, while 2^63 is one more than the largest
        // value.
        if (d < -0x1p63 || d >= 0x1p63)
            Blad(QStringLiteral("liczba %1 wykracza poza zakres liczb 32-bitowych")
                     .arg(TekstWartosciPola(pole)));
        return static_cast<int64_t>(d);
    }
    case TRodzaj::Tekst: {
        int64_t wartosc = 0;
        if (!CalyTekstJestLiczba(pole.Bajty, wartosc))
            Blad(QStringLiteral("'%1' nie jest liczbą całkowitą").arg(TekstWartosciPola(pole)));
        return wartosc;
    }
    case TRodzaj::Blob:
        break;
    }
    Blad(QStringLiteral("wartość binarna nie jest liczbą całkowitą"));
}

double RzeczywistaZPola(const TPoleSQLite& pole) {
    switch (pole.Rodzaj) {
    case TRodzaj::Null:
        return 0;
    case TRodzaj::Calkowita:
        return static_cast<double>(pole.Calkowita);
    case TRodzaj::Rzeczywista:
        // An infinite amount would go back into the save's statements as a
        // word SQLite does not know.
        if (!std::isfinite(pole.Rzeczywista))
            Blad(QStringLiteral("%1 nie jest liczbą skończoną").arg(TekstWartosciPola(pole)));
        return pole.Rzeczywista;
    case TRodzaj::Tekst: {
        double wartosc = 0;
        // from_chars also accepts words such as "inf" and "nan", so the result is checked as well.
        if (!CalyTekstJestLiczba(pole.Bajty, wartosc) || !std::isfinite(wartosc))
            Blad(QStringLiteral("'%1' nie jest liczbą").arg(TekstWartosciPola(pole)));
        return wartosc;
    }
    case TRodzaj::Blob:
        break;
    }
    Blad(QStringLiteral("wartość binarna nie jest liczbą"));
}

// Any number other than zero is true, also as text: "2" is true and "0.0" is false.
bool LogicznaZPola(const TPoleSQLite& pole) {
    switch (pole.Rodzaj) {
    case TRodzaj::Calkowita:
        return pole.Calkowita != 0;
    case TRodzaj::Rzeczywista:
        return pole.Rzeczywista != 0.0;
    case TRodzaj::Tekst: {
        double wartosc = 0;
        if (!CalyTekstJestLiczba(pole.Bajty, wartosc))
            Blad(QStringLiteral("'%1' nie jest wartością logiczną (liczbą)").arg(TekstWartosciPola(pole)));
        return wartosc != 0.0;
    }
    case TRodzaj::Null:
        Blad(QStringLiteral("brak wartości (NULL) w miejscu wartości logicznej"));
    case TRodzaj::Blob:
        break;
    }
    Blad(QStringLiteral("wartość binarna nie jest wartością logiczną"));
}

TDateTime DataZPola(const TPoleSQLite& pole) {
    if (pole.Rodzaj == TRodzaj::Null)
        Blad(QStringLiteral("brak wartości (NULL) w miejscu daty"));
    TDateTime wynik = 0;
    // Only text is parsed; a number is refused even if it could stand for a date.
    if (pole.Rodzaj != TRodzaj::Tekst || !ParseDateTime(pole.Bajty, wynik))
        Blad(QStringLiteral("'%1' nie jest poprawną datą i czasem").arg(TekstWartosciPola(pole)));
    return wynik;
}

// A blob is read here as UTF-8 text, where TekstWartosciPola would give a fixed placeholder.
QString TekstZPola(const TPoleSQLite& pole) {
    return pole.Rodzaj == TRodzaj::Blob
               ? TekstZUtf8(pole.Bajty.data(), static_cast<qsizetype>(pole.Bajty.size()))
               : TekstWartosciPola(pole);
}

QString TekstZUtf8(const char* bajty, qsizetype ile) {
    // The length test comes first so that memcmp does not read past a short text.
    if (ile < 3 || std::memcmp(bajty, "\xEF\xBB\xBF", 3) != 0)
        return QString::fromUtf8(bajty, ile);
    // fromUtf8 drops a leading byte order mark, so text that begins with one goes through a
    // decoder told to keep it as a character, and the stored text is not altered.
    QStringDecoder dekoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return dekoder.decode(QByteArrayView(bajty, ile));
}
