/*
 * Turns the raw values of the query's current row into C++ types and makes a bad value fail with
 * its place named. A caller looks up column indexes once with Kolumna or Kolumny, then passes them
 * to the typed readers for each row. A checked reader fetches the stored value with Pole and runs
 * its conversion inside Sprawdzone; a failure there, or a range test after it, ends in Blad. The
 * query is held by reference and shared with the caller, so it must outlive the reader.
 */
#include "TCzytnikWierszySQLite.h"

#include "EBlad.h"
#include "KonwersjePolSQLite.h"
#include "TOpisTabeli.h"
#include "TSlownikTekstow.h"

#include <limits>

// Id is looked up directly, not through Kolumna, so a query without that column is accepted: the
// index is then negative and Blad speaks of "one of the rows".
TCzytnikWierszySQLite::TCzytnikWierszySQLite(TZapytanieSQLite& zapytanie, QString tabela)
    : fZapytanie(zapytanie), fTabela(std::move(tabela)), fKolumnaId(zapytanie.IndeksKolumny("Id")) {}

int TCzytnikWierszySQLite::Kolumna(const char* nazwa) const {
    const int indeks = fZapytanie.IndeksKolumny(QLatin1StringView(nazwa));
    if (indeks < 0)
        throw EBlad(QStringLiteral("Nie udało się wczytać danych z tabeli \"%1\": brak kolumny \"%2\".")
                        .arg(fTabela, QLatin1StringView(nazwa)));
    return indeks;
}

std::vector<int> TCzytnikWierszySQLite::Kolumny(const TOpisTabeli& opis) const {
    std::vector<int> indeksy;
    indeksy.reserve(static_cast<std::size_t>(opis.LiczbaKolumn()));
    for (int k = 0; k < opis.LiczbaKolumn(); ++k)
        indeksy.push_back(Kolumna(opis.NazwaKolumny(k).toUtf8().constData()));
    return indeksy;
}

// The conversion's own reason goes into the message that names the place.
template <class F> auto TCzytnikWierszySQLite::Sprawdzone(int k, const TPoleSQLite& pole, F konwersja) const {
    try {
        return konwersja(pole);
    } catch (const EConvertError& blad) {
        // Blad always throws, so no path leaves here without a value.
        Blad(k, blad.Komunikat());
    }
}

int32_t TCzytnikWierszySQLite::Int(int k) const {
    const int64_t wartosc = Sprawdzone(k, CalkowitaZPola);
    // The value is tested while still 64 bits wide: 2147483648 fails here, where the cast alone
    // would turn it into -2147483648.
    if (wartosc < std::numeric_limits<int32_t>::min() || wartosc > std::numeric_limits<int32_t>::max())
        Blad(k, QStringLiteral("liczba %1 wykracza poza zakres liczb 32-bitowych")
                    .arg(TekstWartosciPola(Pole(k))));
    return static_cast<int32_t>(wartosc);
}

int64_t TCzytnikWierszySQLite::WZakresie(int k, int64_t od, int64_t doWartosci) const {
    const int64_t wartosc = Sprawdzone(k, CalkowitaZPola);
    // Both ends are allowed: with 0 to 255, 255 passes and 256 fails.
    if (wartosc < od || wartosc > doWartosci)
        Blad(k, QStringLiteral("liczba %1 wykracza poza zakres od %2 do %3")
                    .arg(TekstWartosciPola(Pole(k)))
                    .arg(od)
                    .arg(doWartosci));
    return wartosc;
}

int32_t TCzytnikWierszySQLite::Waga(int k) const {
    const TPoleSQLite pole = Pole(k);
    // Only whole numbers from 2147483648 to 4294967295 are taken here: 4294967295 becomes -1 and
    // 2147483648 becomes -2147483648. The rest, negative or too large ones included, goes to Int
    // and its checks.
    if (pole.Rodzaj == TPoleSQLite::TRodzaj::Calkowita &&
        pole.Calkowita > std::numeric_limits<int32_t>::max() &&
        pole.Calkowita <= std::numeric_limits<uint32_t>::max())
        return static_cast<int32_t>(static_cast<uint32_t>(pole.Calkowita));
    return Int(k);
}

double TCzytnikWierszySQLite::Real(int k) const {
    return Sprawdzone(k, RzeczywistaZPola);
}

bool TCzytnikWierszySQLite::Bool(int k) const {
    return Sprawdzone(k, LogicznaZPola);
}

TDateTime TCzytnikWierszySQLite::Data(int k) const {
    return Sprawdzone(k, DataZPola);
}

// Here k serves only to name the column should the conversion fail.
TDateTime TCzytnikWierszySQLite::Data(int k, const TPoleSQLite& pole) const {
    return Sprawdzone(k, pole, DataZPola);
}

QString TCzytnikWierszySQLite::Tekst(int k) const {
    return TekstZPola(Pole(k));
}

TTekstWspolny TCzytnikWierszySQLite::Tekst(int k, TSlownikTekstow& slownik) const {
    const TPoleSQLite pole = Pole(k);
    // The dictionary is asked with the stored bytes. A value of another kind, NULL included, has
    // no stored text to share and is converted on its own.
    if (pole.Rodzaj == TPoleSQLite::TRodzaj::Tekst)
        return slownik.Tekst(pole.Bajty);
    return TekstZPola(pole);
}

// Reads the row the query stands on, so it must run before Nastepny. The Id is taken raw: read
// through Int, a broken Id would call Blad again.
void TCzytnikWierszySQLite::Blad(int k, const QString& przyczyna) const {
    const QString wiersz = fKolumnaId >= 0
                               ? QStringLiteral("wierszu o Id %1").arg(TekstWartosciPola(Pole(fKolumnaId)))
                               : QStringLiteral("jednym z wierszy");
    throw EConvertError(
        QStringLiteral("Nie udało się wczytać danych z tabeli \"%1\": wartość w kolumnie \"%2\" w %3 "
                       "nie daje się odczytać: %4.")
            .arg(fTabela, fZapytanie.NazwaKolumny(k), wiersz, przyczyna));
}
