#include "KonwersjePolSQLite.h"

#include "EBlad.h"

#include <QStringDecoder>
#include <cstring>

bool KonwertujPoleNaBool(const QString& tekst, bool jestNull) {
    if (!jestNull) {
        QString liczba = tekst.trimmed();
        liczba.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double wartosc = liczba.toDouble(&ok);
        if (ok)
            return wartosc != 0.0;
    }
    throw EConvertError(QStringLiteral("'%1' nie jest poprawną wartością liczbową").arg(tekst));
}

TDateTime KonwertujPoleNaDateCzas(const QString& tekst, bool jestNull) {
    TDateTime wynik = 0;
    if (!jestNull && ParseDateTime(QStringView(tekst), wynik))
        return wynik;
    throw EConvertError(QStringLiteral("'%1' nie jest poprawną datą i czasem").arg(tekst));
}

QString TekstZUtf8(const char* bajty, qsizetype ile) {
    if (ile < 3 || std::memcmp(bajty, "\xEF\xBB\xBF", 3) != 0)
        return QString::fromUtf8(bajty, ile);
    QStringDecoder dekoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return dekoder.decode(QByteArrayView(bajty, ile));
}
