#include "TPolecenieSQLite.h"

#include "ESQLiteBlad.h"
#include "KonwersjePolSQLite.h"

#include <sqlite3.h>

#include <cstring>
#include <type_traits>

void TPolecenieSQLite::TFinalizuj::operator()(sqlite3_stmt* polecenie) const noexcept {
    sqlite3_finalize(polecenie);
}

TPolecenieSQLite::TPolecenieSQLite(sqlite3* baza, const QString& sql) : fBaza(baza) {
    if (!fBaza)
        throw ESQLiteBlad(SQLITE_MISUSE, QStringLiteral("baza danych nie jest otwarta"), sql);
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* surowe = nullptr;
    const int kod =
        sqlite3_prepare_v2(fBaza, utf8.constData(), static_cast<int>(utf8.size()), &surowe, nullptr);
    fPolecenie.reset(surowe);
    if (kod != SQLITE_OK)
        throw ESQLiteBlad(kod, QString::fromUtf8(sqlite3_errmsg(fBaza)), sql);
    // Blank text or a lone comment prepares to nothing; there is nothing to run.
    if (!fPolecenie)
        throw ESQLiteBlad(SQLITE_MISUSE, QStringLiteral("puste polecenie SQL"), sql);
}

void TPolecenieSQLite::ZglosBlad(int kod) const {
    throw ESQLiteBlad(kod, QString::fromUtf8(sqlite3_errmsg(fBaza)), TekstPolecenia());
}

bool TPolecenieSQLite::Krok() {
    const int kod = sqlite3_step(fPolecenie.get());
    if (kod == SQLITE_ROW)
        return true;
    if (kod == SQLITE_DONE)
        return false;
    // The statement must be runnable again after a busy wait or a failed
    // constraint; reset clears the error state but keeps the message.
    const QString tekst = QString::fromUtf8(sqlite3_errmsg(fBaza));
    sqlite3_reset(fPolecenie.get());
    throw ESQLiteBlad(kod, tekst, TekstPolecenia());
}

void TPolecenieSQLite::WykonajDoKonca() {
    while (Krok()) {
    }
}

void TPolecenieSQLite::Resetuj() {
    // The result of reset repeats the last step's error, which Krok has reported already.
    sqlite3_reset(fPolecenie.get());
    fNazwyKolumn.clear();
    fNazwyKolumnUtf8.clear();
}

void TPolecenieSQLite::SprawdzPowiazanie(int kod) const {
    if (kod != SQLITE_OK)
        ZglosBlad(kod);
}

void TPolecenieSQLite::Powiaz(int nr, int64_t wartosc) {
    SprawdzPowiazanie(sqlite3_bind_int64(fPolecenie.get(), nr, wartosc));
}

void TPolecenieSQLite::Powiaz(int nr, double wartosc) {
    SprawdzPowiazanie(sqlite3_bind_double(fPolecenie.get(), nr, wartosc));
}

void TPolecenieSQLite::Powiaz(int nr, const QString& wartosc) {
    const QByteArray utf8 = wartosc.toUtf8();
    SprawdzPowiazanie(sqlite3_bind_text(fPolecenie.get(), nr, utf8.constData(), static_cast<int>(utf8.size()),
                                        SQLITE_TRANSIENT));
}

void TPolecenieSQLite::PowiazNull(int nr) {
    SprawdzPowiazanie(sqlite3_bind_null(fPolecenie.get(), nr));
}

void TPolecenieSQLite::WyczyscPowiazania() {
    sqlite3_clear_bindings(fPolecenie.get());
}

QString TPolecenieSQLite::TekstPolecenia() const {
    return QString::fromUtf8(sqlite3_sql(fPolecenie.get()));
}

int TPolecenieSQLite::IloscKolumn() const {
    return sqlite3_column_count(fPolecenie.get());
}

QString TPolecenieSQLite::NazwaKolumny(int kolumna) const {
    return QString::fromUtf8(sqlite3_column_name(fPolecenie.get(), kolumna));
}

QString TPolecenieSQLite::DeklarowanyTyp(int kolumna) const {
    return QString::fromUtf8(sqlite3_column_decltype(fPolecenie.get(), kolumna));
}

int TPolecenieSQLite::TypWartosci(int kolumna) const {
    return sqlite3_column_type(fPolecenie.get(), kolumna);
}

int TPolecenieSQLite::IndeksKolumny(QAnyStringView nazwa) const {
    const int ilosc = IloscKolumn();
    if (static_cast<int>(fNazwyKolumn.size()) != ilosc) {
        fNazwyKolumn.clear();
        fNazwyKolumnUtf8.clear();
        fNazwyKolumn.reserve(ilosc);
        fNazwyKolumnUtf8.reserve(ilosc);
        for (int i = 0; i < ilosc; ++i) {
            fNazwyKolumnUtf8.emplace_back(sqlite3_column_name(fPolecenie.get(), i));
            fNazwyKolumn.push_back(QString::fromUtf8(fNazwyKolumnUtf8.back()));
        }
    }
    // An exact match is the common case: a literal in the loader compared
    // byte for byte, with no conversion, on every row of a large table.
    const int dokladny = nazwa.visit([&](auto widok) {
        for (int i = 0; i < ilosc; ++i) {
            if constexpr (std::is_same_v<decltype(widok), QUtf8StringView>) {
                const QByteArray& kolumna = fNazwyKolumnUtf8[i];
                if (kolumna.size() == widok.size() &&
                    std::memcmp(kolumna.constData(), widok.data(), widok.size()) == 0)
                    return i;
            } else if (fNazwyKolumn[i] == widok) {
                return i;
            }
        }
        return -1;
    });
    if (dokladny >= 0)
        return dokladny;
    for (int i = 0; i < ilosc; ++i)
        if (QAnyStringView::compare(nazwa, fNazwyKolumn[i], Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int TPolecenieSQLite::WymaganyIndeksKolumny(QAnyStringView nazwa) const {
    const int indeks = IndeksKolumny(nazwa);
    if (indeks < 0)
        throw ESQLiteBlad(SQLITE_RANGE, QStringLiteral("wynik nie ma kolumny \"%1\"").arg(nazwa.toString()),
                          TekstPolecenia());
    return indeks;
}

bool TPolecenieSQLite::JestNull(int kolumna) const {
    return TypWartosci(kolumna) == SQLITE_NULL;
}

int32_t TPolecenieSQLite::Int(int kolumna) const {
    return sqlite3_column_int(fPolecenie.get(), kolumna);
}

int64_t TPolecenieSQLite::Int64(int kolumna) const {
    return sqlite3_column_int64(fPolecenie.get(), kolumna);
}

double TPolecenieSQLite::Double(int kolumna) const {
    return sqlite3_column_double(fPolecenie.get(), kolumna);
}

QString TPolecenieSQLite::Tekst(int kolumna) const {
    const auto* tekst = reinterpret_cast<const char*>(sqlite3_column_text(fPolecenie.get(), kolumna));
    if (!tekst)
        return {};
    return TekstZUtf8(tekst, sqlite3_column_bytes(fPolecenie.get(), kolumna));
}

TPoleSQLite TPolecenieSQLite::Pole(int kolumna) const {
    // One call into the statement per value: the value's own accessors skip
    // the connection's lock and error bookkeeping that every column accessor
    // repeats, a third of the cost of reading a large table. They are safe
    // here because a statement is never shared between threads.
    sqlite3_value* wartosc = sqlite3_column_value(fPolecenie.get(), kolumna);
    TPoleSQLite pole;
    switch (sqlite3_value_type(wartosc)) {
    case SQLITE_INTEGER:
        pole.Rodzaj = TPoleSQLite::TRodzaj::Calkowita;
        pole.Calkowita = sqlite3_value_int64(wartosc);
        break;
    case SQLITE_FLOAT:
        pole.Rodzaj = TPoleSQLite::TRodzaj::Rzeczywista;
        pole.Rzeczywista = sqlite3_value_double(wartosc);
        break;
    case SQLITE_TEXT: {
        // The pointer first, then the length: the order in which SQLite
        // keeps the two consistent.
        const auto* bajty = reinterpret_cast<const char*>(sqlite3_value_text(wartosc));
        pole.Rodzaj = TPoleSQLite::TRodzaj::Tekst;
        pole.Bajty = std::string_view(bajty ? bajty : "", static_cast<size_t>(sqlite3_value_bytes(wartosc)));
        break;
    }
    case SQLITE_BLOB: {
        const auto* bajty = static_cast<const char*>(sqlite3_value_blob(wartosc));
        pole.Rodzaj = TPoleSQLite::TRodzaj::Blob;
        pole.Bajty = std::string_view(bajty ? bajty : "", static_cast<size_t>(sqlite3_value_bytes(wartosc)));
        break;
    }
    default:
        break;
    }
    return pole;
}

bool TPolecenieSQLite::Bool(int kolumna) const {
    return LogicznaZPola(Pole(kolumna));
}

TDateTime TPolecenieSQLite::DataCzas(int kolumna) const {
    return DataZPola(Pole(kolumna));
}
