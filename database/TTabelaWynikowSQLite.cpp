/*
 * Drains a statement into one flat vector of variants, then serves the cells through a row cursor.
 * The constructor picks each variant's type from SQLite's storage class; typed reads fetch the
 * cell through Wartosc, which checks the position, and branch on that type. Bool and DataCzas
 * rebuild a field from the cell and leave its conversion to shared functions. Once constructed,
 * the table no longer needs the statement.
 */
#include "TTabelaWynikowSQLite.h"

#include "EBlad.h"
#include "KonwersjePolSQLite.h"
#include "TPolecenieSQLite.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>

namespace {

// The text SQLite itself gives for a real ("12.0", "0.1", "1.0e+20").
QString TekstLiczbyRzeczywistej(double wartosc) {
    char bufor[64];
    // SQLite's own printf: the "!" flag keeps a digit after the decimal point, and the locale has
    // no say in the mark.
    sqlite3_snprintf(sizeof bufor, bufor, "%!.15g", wartosc);
    return QString::fromLatin1(bufor);
}

// A real as a whole number the way SQLite makes one: beyond the 64-bit
// range it stops at the nearest end, where a plain cast is undefined.
int64_t CalkowitaZRzeczywistej(double wartosc) {
    if (std::isnan(wartosc))
        return 0;
    if (wartosc <= -0x1p63)
        return std::numeric_limits<int64_t>::min();
    // 2^63 is one more than the largest int64_t, so equality has to stop here as well.
    if (wartosc >= 0x1p63)
        return std::numeric_limits<int64_t>::max();
    // Drops the fraction toward zero: -2.7 gives -2.
    return static_cast<int64_t>(wartosc);
}

} // namespace

TTabelaWynikowSQLite::TTabelaWynikowSQLite(TPolecenieSQLite& polecenie) {
    const int iloscKolumn = polecenie.IloscKolumn();
    for (int i = 0; i < iloscKolumn; ++i) {
        fNazwyKolumn.append(polecenie.NazwaKolumny(i));
        fDeklarowaneTypy.append(polecenie.DeklarowanyTyp(i));
    }
    sqlite3_stmt* uchwyt = polecenie.Uchwyt();
    while (polecenie.Krok()) {
        for (int i = 0; i < iloscKolumn; ++i) {
            // The type is asked for before the value, because a read that converts the column can
            // make the reported type meaningless.
            switch (sqlite3_column_type(uchwyt, i)) {
            case SQLITE_INTEGER:
                fKomorki.emplace_back(static_cast<qlonglong>(sqlite3_column_int64(uchwyt, i)));
                break;
            case SQLITE_FLOAT:
                fKomorki.emplace_back(sqlite3_column_double(uchwyt, i));
                break;
            case SQLITE_TEXT:
                fKomorki.emplace_back(polecenie.Tekst(i));
                break;
            case SQLITE_BLOB: {
                const auto* dane = static_cast<const char*>(sqlite3_column_blob(uchwyt, i));
                // Copied, because SQLite's pointer is good only until the next step.
                fKomorki.emplace_back(QByteArray(dane, sqlite3_column_bytes(uchwyt, i)));
                break;
            }
            default:
                // NULL still takes a cell, an empty variant; skipping it would shift all later
                // cells in the flat vector.
                fKomorki.emplace_back();
                break;
            }
        }
        ++fIloscWierszy;
    }
}

int TTabelaWynikowSQLite::IndeksKolumny(QAnyStringView nazwa) const {
    // When two columns share a name, the first one wins.
    for (int i = 0; i < fNazwyKolumn.size(); ++i)
        if (QAnyStringView::compare(nazwa, fNazwyKolumn[i], Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int TTabelaWynikowSQLite::WymaganyIndeksKolumny(QAnyStringView nazwa) const {
    const int indeks = IndeksKolumny(nazwa);
    if (indeks < 0)
        throw EBlad(QStringLiteral("Wynik zapytania nie ma kolumny \"%1\"").arg(nazwa.toString()));
    return indeks;
}

void TTabelaWynikowSQLite::Nastepny() noexcept {
    // Stops one past the last row, so a single Poprzedni returns to that row however often this
    // was called.
    if (fWiersz < fIloscWierszy)
        ++fWiersz;
}

void TTabelaWynikowSQLite::Poprzedni() noexcept {
    // Stops at -1, from where Nastepny leads to row 0.
    if (fWiersz >= 0)
        --fWiersz;
}

const QVariant& TTabelaWynikowSQLite::Wartosc(int kolumna) const {
    if (fWiersz < 0 || fWiersz >= fIloscWierszy)
        throw EOutOfRange(QStringLiteral("Brak bieżącego wiersza w wyniku zapytania"));
    if (kolumna < 0 || kolumna >= IloscKolumn())
        throw EOutOfRange(QStringLiteral("Numer kolumny poza zakresem (%1)").arg(kolumna));
    // Row times width plus column: with 3 columns, row 2 and column 1 give cell 7.
    return fKomorki[static_cast<size_t>(fWiersz) * fNazwyKolumn.size() + kolumna];
}

QString TTabelaWynikowSQLite::Tekst(int kolumna) const {
    const QVariant& wartosc = Wartosc(kolumna);
    switch (wartosc.typeId()) {
    case QMetaType::Double:
        return TekstLiczbyRzeczywistej(wartosc.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray bajty = wartosc.toByteArray();
        // A blob is read as UTF-8 bytes, not shown as hex.
        return TekstZUtf8(bajty.constData(), bajty.size());
    }
    default:
        return wartosc.toString(); // the empty text for NULL
    }
}

int64_t TTabelaWynikowSQLite::Int64(int kolumna) const {
    const QVariant& wartosc = Wartosc(kolumna);
    switch (wartosc.typeId()) {
    case QMetaType::LongLong:
        return wartosc.toLongLong();
    case QMetaType::Double:
        return CalkowitaZRzeczywistej(wartosc.toDouble());
    case QMetaType::QString: {
        // As SQLite reads a text as a number: what does not convert is 0.
        bool ok = false;
        const QString tekst = wartosc.toString().trimmed();
        // Whole numbers are tried first, since a detour through double would lose digits beyond
        // 2^53. "12.7" fails here and becomes 12 below.
        const qlonglong calkowita = tekst.toLongLong(&ok);
        if (ok)
            return calkowita;
        const double rzeczywista = tekst.toDouble(&ok);
        // "1e30" stops at the largest int64_t, while "inf" gives 0.
        return ok && std::isfinite(rzeczywista) ? CalkowitaZRzeczywistej(rzeczywista) : 0;
    }
    default:
        // NULL and blobs end here.
        return 0;
    }
}

double TTabelaWynikowSQLite::Double(int kolumna) const {
    const QVariant& wartosc = Wartosc(kolumna);
    switch (wartosc.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Double:
        return wartosc.toDouble();
    case QMetaType::QString: {
        bool ok = false;
        const double rzeczywista = wartosc.toString().trimmed().toDouble(&ok);
        return ok ? rzeczywista : 0.0;
    }
    default:
        return 0.0;
    }
}

// The cell as the statement gave it, for the checked conversions; the bytes
// of a text live in utf8 for as long as the caller keeps it.
TPoleSQLite TTabelaWynikowSQLite::Pole(int kolumna, QByteArray& utf8) const {
    const QVariant& wartosc = Wartosc(kolumna);
    TPoleSQLite pole;
    switch (wartosc.typeId()) {
    case QMetaType::LongLong:
        pole.Rodzaj = TPoleSQLite::TRodzaj::Calkowita;
        pole.Calkowita = wartosc.toLongLong();
        break;
    case QMetaType::Double:
        pole.Rodzaj = TPoleSQLite::TRodzaj::Rzeczywista;
        pole.Rzeczywista = wartosc.toDouble();
        break;
    case QMetaType::QString:
    case QMetaType::QByteArray:
        pole.Rodzaj =
            wartosc.typeId() == QMetaType::QString ? TPoleSQLite::TRodzaj::Tekst : TPoleSQLite::TRodzaj::Blob;
        // Filled before the view is taken, because the view points into this buffer; changing utf8
        // afterwards would leave pole.Bajty dangling.
        utf8 = wartosc.typeId() == QMetaType::QString ? wartosc.toString().toUtf8() : wartosc.toByteArray();
        pole.Bajty = std::string_view(utf8.constData(), static_cast<size_t>(utf8.size()));
        break;
    // NULL leaves the field as it was constructed.
    default:
        break;
    }
    return pole;
}

bool TTabelaWynikowSQLite::Bool(int kolumna) const {
    // Must outlive the conversion, as the field's bytes point into it.
    QByteArray utf8;
    return LogicznaZPola(Pole(kolumna, utf8));
}

TDateTime TTabelaWynikowSQLite::DataCzas(int kolumna) const {
    QByteArray utf8;
    return DataZPola(Pole(kolumna, utf8));
}
