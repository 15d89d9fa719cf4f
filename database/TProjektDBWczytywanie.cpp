#include "TProjektDB.h"

#include "EBlad.h"
#include "FunkcjeWspolne.h"
#include "KonwersjePolSQLite.h"
#include "TKolekcjeDanych.h"
#include "TZapytanieSQLite.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <sqlite3.h>
#include <string_view>

// Loading streams each query's rows straight into records: no row is copied
// ahead, columns are looked up once per query, and dates are parsed from
// SQLite's own bytes. A value that does not convert stops the load with a
// message naming the table, the column and the row.

namespace {

const QString BrakKolekcji =
    QStringLiteral("Nie udało się wczytać danych z bazy, Kolekcje Danych nie są poprawnie zainicjalizowane.");

std::string_view Bajty(sqlite3_stmt* st, int k) {
    const auto* tekst = reinterpret_cast<const char*>(sqlite3_column_text(st, k));
    return tekst ? std::string_view(tekst, static_cast<size_t>(sqlite3_column_bytes(st, k))) : std::string_view();
}

std::string_view BezBialychZnakow(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

template <class T>
bool CalyTekstJestLiczba(std::string_view s, T& wynik) {
    s = BezBialychZnakow(s);
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    if (s.empty())
        return false;
    const auto [koniec, blad] = std::from_chars(s.data(), s.data() + s.size(), wynik);
    return blad == std::errc() && koniec == s.data() + s.size();
}

// One row of a loading query at a time, read with the conversions of the
// column's declared type.
class TCzytnikWierszy {
public:
    TCzytnikWierszy(TZapytanieSQLite& zapytanie, QString tabela)
        : fZapytanie(zapytanie), fSt(zapytanie.Polecenie().Uchwyt()), fTabela(std::move(tabela)) {
        fKolumnaId = zapytanie.IndeksKolumny("Id");
    }

    // The index of a column; a missing column fails the load.
    int Kolumna(const char* nazwa) const {
        const int indeks = fZapytanie.IndeksKolumny(QLatin1StringView(nazwa));
        if (indeks < 0)
            throw EBlad(QStringLiteral("Nie udało się wczytać danych z tabeli \"%1\": brak kolumny \"%2\".")
                            .arg(fTabela, QLatin1StringView(nazwa)));
        return indeks;
    }

    bool Koniec() const { return fZapytanie.Koniec(); }
    void Nastepny() { fZapytanie.Nastepny(); }

    // INTEGER: NULL reads as 0; anything that is not a whole number within
    // 32 bits fails.
    int32_t Int(int k) const {
        const int64_t wartosc = Calkowita(k);
        if (wartosc < std::numeric_limits<int32_t>::min() || wartosc > std::numeric_limits<int32_t>::max())
            Blad(k, QStringLiteral("liczba %1 wykracza poza zakres liczb 32-bitowych").arg(TekstWartosci(k)));
        return static_cast<int32_t>(wartosc);
    }

    // An INTEGER column whose field is narrower than 32 bits or unsigned: a
    // value the field cannot hold fails rather than wrap round.
    int64_t WZakresie(int k, int64_t od, int64_t doWartosci) const {
        const int64_t wartosc = Calkowita(k);
        if (wartosc < od || wartosc > doWartosci)
            Blad(k, QStringLiteral("liczba %1 wykracza poza zakres od %2 do %3")
                        .arg(TekstWartosci(k))
                        .arg(od)
                        .arg(doWartosci));
        return wartosc;
    }

    // A weight: the save writes it unsigned, so the whole unsigned 32-bit
    // range reads back, bit for bit, as the signed number the records take.
    int32_t Waga(int k) const {
        if (sqlite3_column_type(fSt, k) == SQLITE_INTEGER) {
            const int64_t wartosc = sqlite3_column_int64(fSt, k);
            if (wartosc > std::numeric_limits<int32_t>::max() && wartosc <= std::numeric_limits<uint32_t>::max())
                return static_cast<int32_t>(static_cast<uint32_t>(wartosc));
        }
        return Int(k);
    }

    // REAL: NULL reads as 0; a text that is not a number fails.
    double Real(int k) const {
        switch (sqlite3_column_type(fSt, k)) {
        case SQLITE_NULL:
            return 0;
        case SQLITE_INTEGER:
            return sqlite3_column_double(fSt, k);
        case SQLITE_FLOAT: {
            // An infinite amount would go back into the save's statements as
            // a word SQLite does not know.
            const double wartosc = sqlite3_column_double(fSt, k);
            if (!std::isfinite(wartosc))
                Blad(k, QStringLiteral("%1 nie jest liczbą skończoną").arg(TekstWartosci(k)));
            return wartosc;
        }
        case SQLITE_TEXT: {
            double wartosc = 0;
            if (!CalyTekstJestLiczba(Bajty(fSt, k), wartosc) || !std::isfinite(wartosc))
                Blad(k, QStringLiteral("'%1' nie jest liczbą").arg(TekstWartosci(k)));
            return wartosc;
        }
        default:
            Blad(k, QStringLiteral("wartość binarna nie jest liczbą"));
        }
    }

    // BOOL: the stored value as a number, zero false and anything else true.
    bool Bool(int k) const {
        switch (sqlite3_column_type(fSt, k)) {
        case SQLITE_INTEGER:
            return sqlite3_column_int64(fSt, k) != 0;
        case SQLITE_FLOAT:
            return sqlite3_column_double(fSt, k) != 0.0;
        case SQLITE_TEXT: {
            double wartosc = 0;
            if (!CalyTekstJestLiczba(Bajty(fSt, k), wartosc))
                Blad(k, QStringLiteral("'%1' nie jest wartością logiczną (liczbą)").arg(TekstWartosci(k)));
            return wartosc != 0.0;
        }
        case SQLITE_NULL:
            Blad(k, QStringLiteral("brak wartości (NULL) w miejscu wartości logicznej"));
        default:
            Blad(k, QStringLiteral("wartość binarna nie jest wartością logiczną"));
        }
    }

    // DATETIME: 'yyyy-MM-dd hh:mm' or with seconds.
    TDateTime Data(int k) const {
        const int typ = sqlite3_column_type(fSt, k);
        if (typ == SQLITE_NULL)
            Blad(k, QStringLiteral("brak wartości (NULL) w miejscu daty"));
        TDateTime wynik = 0;
        if (typ != SQLITE_TEXT || !ParseDateTime(Bajty(fSt, k), wynik))
            Blad(k, QStringLiteral("'%1' nie jest poprawną datą i czasem").arg(TekstWartosci(k)));
        return wynik;
    }

    // TEXT and VARCHAR: NULL reads as the empty text.
    QString Tekst(int k) const {
        const std::string_view bajty = Bajty(fSt, k);
        return bajty.data() ? TekstZUtf8(bajty.data(), static_cast<qsizetype>(bajty.size())) : QString();
    }

private:
    // Any whole number of 64 bits; NULL reads as 0.
    int64_t Calkowita(int k) const {
        switch (sqlite3_column_type(fSt, k)) {
        case SQLITE_NULL:
            return 0;
        case SQLITE_INTEGER:
            return sqlite3_column_int64(fSt, k);
        case SQLITE_FLOAT: {
            // Checked before the conversion, which is undefined for a value
            // beyond 64 bits.
            const double d = sqlite3_column_double(fSt, k);
            if (!std::isfinite(d) || d != std::trunc(d))
                Blad(k, QStringLiteral("%1 nie jest liczbą całkowitą").arg(TekstWartosci(k)));
            if (d < -0x1p63 || d >= 0x1p63)
                Blad(k, QStringLiteral("liczba %1 wykracza poza zakres liczb 32-bitowych")
                            .arg(TekstWartosci(k)));
            return static_cast<int64_t>(d);
        }
        case SQLITE_TEXT: {
            int64_t wartosc = 0;
            if (!CalyTekstJestLiczba(Bajty(fSt, k), wartosc))
                Blad(k, QStringLiteral("'%1' nie jest liczbą całkowitą").arg(TekstWartosci(k)));
            return wartosc;
        }
        default:
            Blad(k, QStringLiteral("wartość binarna nie jest liczbą całkowitą"));
        }
    }

    QString TekstWartosci(int k) const {
        if (sqlite3_column_type(fSt, k) == SQLITE_BLOB)
            return QStringLiteral("(wartość binarna)");
        return Tekst(k);
    }

    [[noreturn]] void Blad(int k, const QString& przyczyna) const {
        const QString wiersz = fKolumnaId >= 0 ? QStringLiteral("wierszu o Id %1").arg(TekstWartosci(fKolumnaId))
                                               : QStringLiteral("jednym z wierszy");
        throw EConvertError(QStringLiteral("Nie udało się wczytać danych z tabeli \"%1\": wartość w kolumnie \"%2\" w %3 "
                                           "nie daje się odczytać: %4.")
                                .arg(fTabela, fZapytanie.NazwaKolumny(k), wiersz, przyczyna));
    }

    TZapytanieSQLite& fZapytanie;
    sqlite3_stmt* fSt;
    QString fTabela;
    int fKolumnaId = -1;
};

}  // namespace

// ---- Queries ---------------------------------------------------------------------

QString TProjektDB::ZapytanieTabeli(const TPlikiDB& p, TTabele tabela) {
    const auto wszystko = [](const QString& nazwa, const char* kolejnosc) {
        return QStringLiteral("SELECT * FROM \"") + nazwa + QStringLiteral("\" ") + QLatin1StringView(kolejnosc);
    };
    switch (tabela) {
    case TTabele::Wydatki: return wszystko(p.TabNameWydatki(), "ORDER BY \"Data\";");
    case TTabele::Przychody: return wszystko(p.TabNamePrzychody(), "ORDER BY \"Data\";");
    case TTabele::Oszczednosci:
        return QStringLiteral("SELECT ") + p.TabNameOszczednosci() + QStringLiteral(".*, ") + p.TabNameKategorieOszczednosci() +
               QStringLiteral(".Waga FROM ") + p.TabNameOszczednosci() + QStringLiteral(" INNER JOIN ") +
               p.TabNameKategorieOszczednosci() + QStringLiteral(" ON ") + p.TabNameOszczednosci() +
               QStringLiteral(".IdKategoriaOszczednosci=") + p.TabNameKategorieOszczednosci() +
               QStringLiteral(".Id ORDER BY \"Waga\", \"Opis\";");
    case TTabele::Osoby: return wszystko(p.TabNameOsoby(), "ORDER BY \"Waga\", \"Imie\" || \"Nazwisko\";");
    case TTabele::Kategorie_Wydatki: return wszystko(p.TabNameKategorieWydatkow(), "ORDER BY \"Waga\", \"Opis\";");
    case TTabele::Kategorie_Przychody: return wszystko(p.TabNameKategoriePrzychodow(), "ORDER BY \"Waga\", \"Opis\";");
    case TTabele::Kategorie_Oszczednosci:
        return wszystko(p.TabNameKategorieOszczednosci(), "ORDER BY \"Waga\", \"Opis\";");
    case TTabele::HistoriaPrzelewow: return wszystko(p.TabNameHistoriaPrzelewowOszczednosci(), "ORDER BY \"Data\";");
    case TTabele::ZleceniaStaleWydatki:
        return wszystko(p.TabNameZleceniaStale(), "WHERE \"TypZleceniaStalego\"=\"0\" ORDER BY \"Id\";");
    case TTabele::ZleceniaStalePrzychody:
        return wszystko(p.TabNameZleceniaStale(), "WHERE \"TypZleceniaStalego\"=\"1\" ORDER BY \"Id\";");
    case TTabele::HistoriaZlecenStalychWydatki:
    case TTabele::HistoriaZlecenStalychPrzychody:
        return wszystko(p.TabNameHistoriaZlecenStalych(), "ORDER BY \"Data\";");
    case TTabele::StanyOszczednosci: return wszystko(p.TabNameStanOszczednosci(), "ORDER BY \"Data\";");
    case TTabele::Plany: return wszystko(p.TabNamePlany(), "ORDER BY \"Data\";");
    case TTabele::Ograniczenia: return wszystko(p.TabNameOgraniczenia(), "ORDER BY \"Id\";");
    case TTabele::Lokaty: return wszystko(p.TabNameLokaty(), "ORDER BY \"Id\";");
    case TTabele::HarmonogramyLokatBankowych: return wszystko(p.TabNameHarmonogramyLokat(), "ORDER BY \"Id\";");
    case TTabele::Pusta:
    case TTabele::PrzychodyIRozchody: break;
    }
    return {};
}

TTabelaWynikowSQLite TProjektDB::PobierzDaneZTabeli(TTabele typTabeli) {
    return fDataBase.PobierzTabele(ZapytanieTabeli(typTabeli));
}

TTabelaWynikowSQLite TProjektDB::PobierzDaneZTabeli(const QString& nazwaTabeli) {
    return fDataBase.PobierzTabele(QStringLiteral("SELECT * FROM \"") + nazwaTabeli + QLatin1Char('"'));
}

std::optional<QStringList> TProjektDB::PobierzZawartoscKolumny(TTabele tabela, const QString& nazwaKolumny) {
    try {
        const QString nazwaTabeli = fPlikiDB ? fPlikiDB->PobierzNazweTabeli(tabela) : QString();
        if (nazwaTabeli.isEmpty())
            return std::nullopt;
        // A double-quoted name that matches no column would read as a text
        // literal, so the column is looked up first.
        TPolecenieSQLite istnieje = fDataBase.Przygotuj(
            QStringLiteral("SELECT 1 FROM pragma_table_info(?1) WHERE name = ?2 COLLATE NOCASE"));
        istnieje.Powiaz(1, nazwaTabeli);
        istnieje.Powiaz(2, nazwaKolumny);
        if (!istnieje.Krok())
            return std::nullopt;
        const QString kolumna = QLatin1Char('"') + nazwaKolumny + QLatin1Char('"');
        QStringList wynik;
        for (TZapytanieSQLite z = fDataBase.Zapytanie(QStringLiteral("SELECT DISTINCT ") + kolumna +
                                                      QStringLiteral(" FROM \"") + nazwaTabeli +
                                                      QStringLiteral("\" WHERE ") + kolumna +
                                                      QStringLiteral(" NOT NULL order by ") + kolumna +
                                                      QLatin1Char(';'));
             !z.Koniec(); z.Nastepny())
            wynik.append(z.Tekst(0));
        std::stable_sort(wynik.begin(), wynik.end(), [](const QString& a, const QString& b) {
            return PorownajTekstyBezWielkosciLiter(a, b) < 0;
        });
        return wynik;
    } catch (...) {
        return std::nullopt;
    }
}

// ---- Flags -------------------------------------------------------------------------

bool TProjektDB::FlagaZmian(TTabele tabela) const {
    const TKolekcjeDanych& k = *fKolekcje;
    switch (tabela) {
    case TTabele::Wydatki: return k.ZmienionoINiezapisanoWydatki();
    case TTabele::Przychody: return k.ZmienionoINiezapisanoPrzychody();
    case TTabele::Oszczednosci: return k.ZmienionoINiezapisanoOszczednosci();
    case TTabele::Osoby: return k.ZmienionoINiezapisanoOsoby();
    case TTabele::Kategorie_Wydatki: return k.ZmienionoINiezapisanoKategorieWydatki();
    case TTabele::Kategorie_Przychody: return k.ZmienionoINiezapisanoKategoriePrzychody();
    case TTabele::Kategorie_Oszczednosci: return k.ZmienionoINiezapisanoKategorieOszczednosci();
    case TTabele::HistoriaPrzelewow: return k.ZmienionoINiezapisanoHistoriePrzelewow();
    case TTabele::ZleceniaStaleWydatki: return k.ZmienionoINiezapisanoZleceniaStaleWydatki();
    case TTabele::ZleceniaStalePrzychody: return k.ZmienionoINiezapisanoZleceniaStalePrzychody();
    case TTabele::HistoriaZlecenStalychWydatki:
    case TTabele::HistoriaZlecenStalychPrzychody: return k.ZmienionoINiezapisanoHistorieZlecenStalych();
    case TTabele::StanyOszczednosci: return k.ZmienionoINiezapisanoStanyOszczednosci();
    case TTabele::Plany: return k.ZmienionoINiezapisanoPlany();
    case TTabele::Ograniczenia: return k.ZmienionoINiezapisanoOgraniczenia();
    case TTabele::Lokaty:
    case TTabele::HarmonogramyLokatBankowych: return k.ZmienionoINiezapisanoLokaty();
    case TTabele::Pusta:
    case TTabele::PrzychodyIRozchody: break;
    }
    return false;
}

bool TProjektDB::TabelaZapisana(TTabele tabela) const {
    if (!fKolekcje || tabela == TTabele::Pusta || tabela == TTabele::PrzychodyIRozchody ||
        tabela == TTabele::HarmonogramyLokatBankowych)
        return false;
    return !FlagaZmian(tabela);
}

bool TProjektDB::TabeleZKategoriamiZapisane() const {
    if (!fKolekcje)
        return true;
    return !(fKolekcje->ZmienionoINiezapisanoKategorieWydatki() || fKolekcje->ZmienionoINiezapisanoKategoriePrzychody() ||
             fKolekcje->ZmienionoINiezapisanoKategorieOszczednosci() || fKolekcje->ZmienionoINiezapisanoOsoby());
}

bool TProjektDB::TabeleZapisane() const {
    if (!fKolekcje)
        return true;
    const TKolekcjeDanych& k = *fKolekcje;
    return TabeleZKategoriamiZapisane() &&
           !(k.ZmienionoINiezapisanoWydatki() || k.ZmienionoINiezapisanoPrzychody() ||
             k.ZmienionoINiezapisanoOszczednosci() || k.ZmienionoINiezapisanoHistoriePrzelewow() ||
             k.ZmienionoINiezapisanoZleceniaStaleWydatki() || k.ZmienionoINiezapisanoZleceniaStalePrzychody() ||
             k.ZmienionoINiezapisanoHistorieZlecenStalych());
}

QString TProjektDB::EtykietyNiezapisanychTabel() const {
    const QString wszystkieZapisane = QStringLiteral("(wszystkie tabele zapisane)");
    if (!fKolekcje || !fPlikiDB)
        return wszystkieZapisane;
    // The two standing-order histories share one flag and are named together.
    static constexpr TTabele Kolejnosc[] = {
        TTabele::Wydatki, TTabele::Przychody, TTabele::Oszczednosci, TTabele::Kategorie_Wydatki,
        TTabele::Kategorie_Przychody, TTabele::Kategorie_Oszczednosci, TTabele::Osoby, TTabele::HistoriaPrzelewow,
        TTabele::StanyOszczednosci, TTabele::HistoriaZlecenStalychWydatki, TTabele::HistoriaZlecenStalychPrzychody,
        TTabele::ZleceniaStaleWydatki, TTabele::ZleceniaStalePrzychody, TTabele::Plany, TTabele::Ograniczenia,
        TTabele::Lokaty,
    };
    QStringList etykiety;
    for (TTabele tabela : Kolejnosc)
        if (FlagaZmian(tabela))
            etykiety.append(fPlikiDB->PobierzCaptionTabeli(tabela));
    return etykiety.isEmpty() ? wszystkieZapisane : etykiety.join(QStringLiteral(", "));
}

// ---- Reading ------------------------------------------------------------------------

void TProjektDB::WczytajDaneZTabelDoKolekcji(TTabele kolekcja) {
    if (!fKolekcje)
        return;
    static constexpr TTabele Kolejnosc[] = {
        TTabele::Kategorie_Oszczednosci, TTabele::Kategorie_Przychody, TTabele::Kategorie_Wydatki,
        TTabele::Wydatki, TTabele::Przychody, TTabele::Oszczednosci, TTabele::Osoby, TTabele::HistoriaPrzelewow,
        TTabele::StanyOszczednosci, TTabele::ZleceniaStaleWydatki, TTabele::ZleceniaStalePrzychody,
        TTabele::HistoriaZlecenStalychWydatki, TTabele::Plany, TTabele::Ograniczenia, TTabele::Lokaty,
    };
    const auto nazwana = [kolekcja](TTabele tabela) {
        if (tabela == TTabele::HistoriaZlecenStalychWydatki)
            return kolekcja == TTabele::HistoriaZlecenStalychWydatki || kolekcja == TTabele::HistoriaZlecenStalychPrzychody;
        if (tabela == TTabele::Lokaty)
            return kolekcja == TTabele::Lokaty || kolekcja == TTabele::HarmonogramyLokatBankowych;
        return kolekcja == tabela;
    };
    for (TTabele tabela : Kolejnosc) {
        if (FlagaZmian(tabela) && !nazwana(tabela))
            continue;
        if (tabela == TTabele::Lokaty) {
            WczytajTabele(TTabele::Lokaty);
            WczytajTabele(TTabele::HarmonogramyLokatBankowych);
        } else {
            WczytajTabele(tabela);
        }
    }
}

void TProjektDB::WczytajDaneZTabeliDoKolekcji(TTabele kolekcja) {
    if (!fKolekcje)
        throw EBlad(BrakKolekcji);
    if (!FlagaZmian(kolekcja))
        WczytajTabele(kolekcja);
}

void TProjektDB::OdswiezZawartoscKolekcji(TTabele kolekcja) {
    if (!fKolekcje)
        throw EBlad(BrakKolekcji);
    WczytajTabele(kolekcja);
}

void TProjektDB::WczytajTabele(TTabele tabela) {
    try {
        switch (tabela) {
        case TTabele::Wydatki: WczytajWydatki(); break;
        case TTabele::Przychody: WczytajPrzychody(); break;
        case TTabele::Oszczednosci: WczytajOszczednosci(); break;
        case TTabele::Osoby: WczytajOsoby(); break;
        case TTabele::Kategorie_Wydatki: WczytajKategorieWydatkow(); break;
        case TTabele::Kategorie_Przychody: WczytajKategoriePrzychodow(); break;
        case TTabele::Kategorie_Oszczednosci: WczytajKategorieOszczednosci(); break;
        case TTabele::HistoriaPrzelewow: WczytajHistoriePrzelewow(); break;
        case TTabele::ZleceniaStaleWydatki:
        case TTabele::ZleceniaStalePrzychody: WczytajZleceniaStale(tabela); break;
        case TTabele::HistoriaZlecenStalychWydatki:
        case TTabele::HistoriaZlecenStalychPrzychody: WczytajHistorieZlecenStalych(); break;
        case TTabele::StanyOszczednosci: WczytajStanyOszczednosci(); break;
        case TTabele::Plany: WczytajPlany(); break;
        case TTabele::Ograniczenia: WczytajOgraniczenia(); break;
        case TTabele::Lokaty: WczytajLokaty(); break;
        case TTabele::HarmonogramyLokatBankowych: WczytajHarmonogramyLokat(); break;
        case TTabele::Pusta:
        case TTabele::PrzychodyIRozchody: break;
        }
    } catch (const ESQLiteBlad& blad) {
        // "Database disk image is malformed" alone does not say which file.
        if (blad.Kod() != SQLITE_CORRUPT && blad.Kod() != SQLITE_NOTADB && blad.Kod() != SQLITE_IOERR)
            throw;
        throw EBlad(QStringLiteral("Nie udało się wczytać tabeli \"") + fPlikiDB->PobierzNazweTabeli(tabela) +
                    QStringLiteral("\": plik z danymi \"") + fPlikiDB->DataFile() +
                    QStringLiteral("\" jest uszkodzony.\r") + blad.Komunikat());
    }
}

void TProjektDB::WczytajWydatki() {
    TZapytanieSQLite z = fDataBase.Zapytanie(ZapytanieTabeli(TTabele::Wydatki));
    auto& lista = fKolekcje->Wydatki();
    lista.clear();
    TCzytnikWierszy w(z, fPlikiDB->TabNameWydatki());
    const int kId = w.Kolumna("Id"), kKategoria = w.Kolumna("IdKategoriaWydatki"), kIle = w.Kolumna("Ile"),
              kOszczednosc = w.Kolumna("IdKategoriaOszczednosci"), kData = w.Kolumna("Data"),
              kOsoba = w.Kolumna("IdOsoba"), kKomentarz = w.Kolumna("Komentarz"),
              kZlecenie = w.Kolumna("ZlecenieStale"), kZalacznik = w.Kolumna("Zalacznik");
    // Read oldest first and turned round: the list holds the newest first.
    struct TOdwroc {
        TListaRekordow<TWydatek>& l;
        ~TOdwroc() { std::reverse(l.begin(), l.end()); }
    } odwroc{lista};
    for (; !w.Koniec(); w.Nastepny())
        lista.push_back(std::make_unique<TWydatek>(w.Int(kId), w.Int(kKategoria), w.Real(kIle), w.Int(kOszczednosc),
                                                   w.Data(kData), w.Int(kOsoba), w.Tekst(kKomentarz),
                                                   TTypModyfikacji::BezZmian, w.Tekst(kZalacznik), w.Bool(kZlecenie)));
    fKolekcje->SetZmienionoINiezapisanoWydatki(false);
}

void TProjektDB::WczytajPrzychody() {
    TZapytanieSQLite z = fDataBase.Zapytanie(ZapytanieTabeli(TTabele::Przychody));
    auto& lista = fKolekcje->Przychody();
    lista.clear();
    TCzytnikWierszy w(z, fPlikiDB->TabNamePrzychody());
    const int kId = w.Kolumna("Id"), kKategoria = w.Kolumna("IdKategoriaPrzychody"), kIle = w.Kolumna("Ile"),
              kOszczednosc = w.Kolumna("IdKategoriaOszczednosci"), kData = w.Kolumna("Data"),
              kOsoba = w.Kolumna("IdOsoba"), kKomentarz = w.Kolumna("Komentarz"),
              kZlecenie = w.Kolumna("ZlecenieStale");
    struct TOdwroc {
        TListaRekordow<TPrzychod>& l;
        ~TOdwroc() { std::reverse(l.begin(), l.end()); }
    } odwroc{lista};
    for (; !w.Koniec(); w.Nastepny())
        lista.push_back(std::make_unique<TPrzychod>(w.Int(kId), w.Int(kKategoria), w.Real(kIle), w.Int(kOszczednosc),
                                                    w.Data(kData), w.Int(kOsoba), w.Tekst(kKomentarz),
                                                    TTypModyfikacji::BezZmian, w.Bool(kZlecenie)));
    fKolekcje->SetZmienionoINiezapisanoPrzychody(false);
}

void TProjektDB::WczytajOszczednosci() {
    TZapytanieSQLite z = fDataBase.Zapytanie(ZapytanieTabeli(TTabele::Oszczednosci));
    auto& lista = fKolekcje->Oszczednosci();
    lista.clear();
    TCzytnikWierszy w(z, fPlikiDB->TabNameOszczednosci());
    const int kId = w.Kolumna("Id"), kKategoria = w.Kolumna("IdKategoriaOszczednosci"), kIle = w.Kolumna("Ile"),
              kData = w.Kolumna("Data"), kKomentarz = w.Kolumna("Komentarz"), kTyp = w.Kolumna("TypOszczednosci");
    for (; !w.Koniec(); w.Nastepny()) {
        const int32_t kategoria = w.Int(kKategoria);
        auto oszczednosc = std::make_unique<TOszczednosc>(w.Int(kId), kategoria, w.Real(kIle), w.Data(kData),
                                                          w.Tekst(kKomentarz),
                                                          static_cast<uint8_t>(w.WZakresie(kTyp, 0, UINT8_MAX)),
                                                          TTypModyfikacji::BezZmian);
        oszczednosc->SetWagaIdKatOszczednosci(
            fKolekcje->PobierzWageKategoriiPoID(kategoria, TTabele::Kategorie_Oszczednosci));
        lista.push_back(std::move(oszczednosc));
    }
    SetPokazujLokatyWOszczednosciach(fPokazujLokatyWOszczednosciach);
    fKolekcje->SetZmienionoINiezapisanoOszczednosci(false);
}

void TProjektDB::WczytajOsoby() {
    TZapytanieSQLite z = fDataBase.Zapytanie(ZapytanieTabeli(TTabele::Osoby));
    auto& lista = fKolekcje->Osoby();
    lista.clear();
    TCzytnikWierszy w(z, fPlikiDB->TabNameOsoby());
    const int kId = w.Kolumna("Id"), kImie = w.Kolumna("Imie"), kNazwisko = w.Kolumna("Nazwisko"),
              kPseudonim = w.Kolumna("Pseudonim"), kAdres = w.Kolumna("Adres"), kTelefon = w.Kolumna("Telefon"),
              kWaga = w.Kolumna("Waga"), kUsuniety = w.Kolumna("Usuniety");
    for (; !w.Koniec(); w.Nastepny())
        lista.push_back(std::make_unique<TOsoba>(w.Int(kId), w.Tekst(kImie), w.Tekst(kNazwisko), w.Tekst(kPseudonim),
                                                 w.Tekst(kAdres), w.Tekst(kTelefon), w.Bool(kUsuniety),
                                                 TTypModyfikacji::BezZmian, w.Waga(kWaga)));
    fKolekcje->SetZmienionoINiezapisanoOsoby(false);
}

void TProjektDB::WczytajKategorieWydatkow() {
    TZapytanieSQLite z = fDataBase.Zapytanie(ZapytanieTabeli(TTabele::Kategorie_Wydatki));
    auto& lista = fKolekcje->KategorieWydatki();
    lista.clear();
    TCzytnikWierszy w(z, fPlikiDB->TabNameKategorieWydatkow());
    const int kId = w.Kolumna("Id"), kOpis = w.Kolumna("Opis"), kUsuniety = w.Kolumna("Usuniety"),
              kWaga = w.Kolumna("Waga");
    for (; !w.Koniec(); w.Nastepny())
        lista.push_back(std::make_unique<TKategoriaWydatki>(w.Int(kId), w.Tekst(kOpis), w.Bool(kUsuniety),
                                                            TTypModyfikacji::BezZmian, w.Waga(kWaga)));
    fKolekcje->SetZmienionoINiezapisanoKategorieWydatki(false);
}

void TProjektDB::WczytajKategoriePrzychodow() {
    TZapytanieSQLite z = fDataBase.Zapytanie(ZapytanieTabeli(TTabele::Kategorie_Przychody));
    auto& lista = fKolekcje->KategoriePrzychody();
    lista.clear();
    TCzytnikWierszy w(z, fPlikiDB->TabNameKategoriePrzychodow());
    const int kId = w.Kolumna("Id"), kOpis = w.Kolumna("Opis"), kUsuniety = w.Kolumna("Usuniety"),
              kWaga = w.Kolumna("Waga");
    for (; !w.Koniec(); w.Nastepny())
        lista.push_back(std::make_unique<TKategoriaPrzychody>(w.Int(kId), w.Tekst(kOpis), w.Bool(kUsuniety),
                                                              TTypModyfikacji::BezZmian, w.Waga(kWaga)));
    fKolekcje->SetZmienionoINiezapisanoKategoriePrzychody(false);
}

void TProjektDB::WczytajKategorieOszczednosci() {
    TZapytanieSQLite z = fDataBase.Zapytanie(ZapytanieTabeli(TTabele::Kategorie_Oszczednosci));
    auto& lista = fKolekcje->KategorieOszczednosci();
    lista.clear();
    TCzytnikWierszy w(z, fPlikiDB->TabNameKategorieOszczednosci());
    const int kId = w.Kolumna("Id"), kOpis = w.Kolumna("Opis"), kUsuniety = w.Kolumna("Usuniety"),
              kMoznaZaplacic = w.Kolumna("MoznaZaplacic"), kDlug = w.Kolumna("Dlug"), kWaga = w.Kolumna("Waga");
    auto& zyski = fKolekcje->ZyskiZLokatDoDodaniaJakoPrzychod();
    for (; !w.Koniec(); w.Nastepny()) {
        auto kategoria = std::make_unique<TKategoriaOszczednosci>(w.Int(kId), w.Tekst(kOpis), w.Bool(kUsuniety),
                                                                  w.Bool(kMoznaZaplacic), w.Bool(kDlug),
                                                                  TTypModyfikacji::BezZmian, w.Waga(kWaga));
        if (!zyski.contains(kategoria->Id()))
            zyski.insert(kategoria->Id(), 0.0);
        lista.push_back(std::move(kategoria));
    }
    fKolekcje->SetZmienionoINiezapisanoKategorieOszczednosci(false);
}

void TProjektDB::WczytajHistoriePrzelewow() {
    TZapytanieSQLite z = fDataBase.Zapytanie(ZapytanieTabeli(TTabele::HistoriaPrzelewow));
    auto& lista = fKolekcje->HistoriaPrzelewow();
    lista.clear();
    TCzytnikWierszy w(z, fPlikiDB->TabNameHistoriaPrzelewowOszczednosci());
    const int kId = w.Kolumna("Id"), kIle = w.Kolumna("Ile"), kZ = w.Kolumna("IdKategoriaOszczednosciFrom"),
              kNa = w.Kolumna("IdKategoriaOszczednosciTo"), kData = w.Kolumna("Data"),
              kKomentarz = w.Kolumna("Komentarz");
    for (; !w.Koniec(); w.Nastepny())
        lista.push_back(std::make_unique<THistoriaPrzelewu>(w.Int(kId), w.Real(kIle), w.Int(kZ), w.Int(kNa),
                                                            w.Data(kData), w.Tekst(kKomentarz),
                                                            TTypModyfikacji::BezZmian));
    fKolekcje->SetZmienionoINiezapisanoHistoriePrzelewow(false);
}

void TProjektDB::WczytajStanyOszczednosci() {
    TZapytanieSQLite z = fDataBase.Zapytanie(ZapytanieTabeli(TTabele::StanyOszczednosci));
    auto& lista = fKolekcje->StanyOszczednosci();
    lista.clear();
    TCzytnikWierszy w(z, fPlikiDB->TabNameStanOszczednosci());
    const int kId = w.Kolumna("Id"), kStan = w.Kolumna("Stan"), kData = w.Kolumna("Data");
    for (; !w.Koniec(); w.Nastepny())
        lista.push_back(std::make_unique<TStanOszczednosci>(w.Int(kId), w.Real(kStan), w.Data(kData),
                                                            TTypModyfikacji::BezZmian));
    fKolekcje->SetZmienionoINiezapisanoStanyOszczednosci(false);
}

void TProjektDB::WczytajZleceniaStale(TTabele tabela) {
    const bool wydatki = tabela == TTabele::ZleceniaStaleWydatki;
    TZapytanieSQLite z = fDataBase.Zapytanie(ZapytanieTabeli(tabela));
    auto& lista = wydatki ? fKolekcje->ZleceniaStaleWydatki() : fKolekcje->ZleceniaStalePrzychody();
    lista.clear();
    TCzytnikWierszy w(z, fPlikiDB->TabNameZleceniaStale());
    const int kId = w.Kolumna("Id"), kKategoria = w.Kolumna("IdKategorii"), kOszczednosc = w.Kolumna("IdOszczednosci"),
              kNazwa = w.Kolumna("Nazwa"), kKwota = w.Kolumna("Kwota"), kCzestotliwosc = w.Kolumna("Czestotliwosc"),
              kTyp = w.Kolumna("TypZleceniaStalego"), kData = w.Kolumna("Data"), kAktywne = w.Kolumna("Aktywne");
    for (; !w.Koniec(); w.Nastepny()) {
        auto zlecenie = std::make_unique<TZlecenieStale>();
        zlecenie->SetId(w.Int(kId));
        zlecenie->SetIdKategorii(w.Int(kKategoria));
        zlecenie->SetIdOszczednosci(w.Int(kOszczednosc));
        zlecenie->SetNazwa(w.Tekst(kNazwa));
        zlecenie->SetKwota(w.Real(kKwota));
        zlecenie->SetCzestotliwosc(static_cast<TCzestotliwosc>(w.WZakresie(kCzestotliwosc, INT8_MIN, INT8_MAX)));
        zlecenie->SetTypZleceniaStalego(static_cast<int8_t>(w.WZakresie(kTyp, INT8_MIN, INT8_MAX)));
        zlecenie->SetData(w.Data(kData));
        zlecenie->SetAktywne(w.Bool(kAktywne));
        lista.push_back(std::move(zlecenie));
    }
    if (wydatki)
        fKolekcje->SetZmienionoINiezapisanoZleceniaStaleWydatki(false);
    else
        fKolekcje->SetZmienionoINiezapisanoZleceniaStalePrzychody(false);
}

void TProjektDB::WczytajHistorieZlecenStalych() {
    TZapytanieSQLite z = fDataBase.Zapytanie(ZapytanieTabeli(TTabele::HistoriaZlecenStalychWydatki));
    auto& lista = fKolekcje->HistoriaZlecenStalych();
    lista.clear();
    TCzytnikWierszy w(z, fPlikiDB->TabNameHistoriaZlecenStalych());
    const int kId = w.Kolumna("Id"), kKategoria = w.Kolumna("IdKategorii"),
              kZlecenie = w.Kolumna("IdZleceniaStalego"), kOszczednosc = w.Kolumna("IdOszczednosci"),
              kKwota = w.Kolumna("Kwota"), kCzestotliwosc = w.Kolumna("Czestotliwosc"),
              kTyp = w.Kolumna("TypZleceniaStalego"), kData = w.Kolumna("Data"), kKomentarz = w.Kolumna("Komentarz"),
              kOsoba = w.Kolumna("IdOsoba");
    for (; !w.Koniec(); w.Nastepny()) {
        auto wykonanie = std::make_unique<TZlecenieStale>();
        wykonanie->SetId(w.Int(kId));
        wykonanie->SetIdKategorii(w.Int(kKategoria));
        wykonanie->SetIdZleceniaStalego(w.Int(kZlecenie));
        wykonanie->SetIdOszczednosci(w.Int(kOszczednosc));
        wykonanie->SetKwota(w.Real(kKwota));
        wykonanie->SetCzestotliwosc(static_cast<TCzestotliwosc>(w.WZakresie(kCzestotliwosc, INT8_MIN, INT8_MAX)));
        wykonanie->SetTypZleceniaStalego(static_cast<int8_t>(w.WZakresie(kTyp, INT8_MIN, INT8_MAX)));
        wykonanie->SetData(w.Data(kData));
        wykonanie->SetKomentarz(w.Tekst(kKomentarz));
        wykonanie->SetIdOsoba(w.Int(kOsoba));
        lista.push_back(std::move(wykonanie));
    }
    fKolekcje->SetZmienionoINiezapisanoHistorieZlecenStalych(false);
}

void TProjektDB::WczytajPlany() {
    TZapytanieSQLite z = fDataBase.Zapytanie(ZapytanieTabeli(TTabele::Plany));
    auto& lista = fKolekcje->Plany();
    lista.clear();
    TCzytnikWierszy w(z, fPlikiDB->TabNamePlany());
    const int kId = w.Kolumna("Id"), kNazwa = w.Kolumna("Nazwa"), kKwota = w.Kolumna("Kwota"),
              kKategoria = w.Kolumna("IdKategorii"), kWykonany = w.Kolumna("Wykonany"),
              kDodany = w.Kolumna("DodanyDoKolekcji"), kTyp = w.Kolumna("TypPlanu"), kData = w.Kolumna("Data"),
              kKomentarz = w.Kolumna("Komentarz");
    for (; !w.Koniec(); w.Nastepny()) {
        auto plan = std::make_unique<TPlan>(w.Int(kId), w.Tekst(kNazwa), w.Int(kKategoria), w.Real(kKwota),
                                            w.Data(kData), w.Tekst(kKomentarz), TTypModyfikacji::BezZmian,
                                            static_cast<int8_t>(w.WZakresie(kTyp, INT8_MIN, INT8_MAX)));
        plan->SetWykonany(w.Bool(kWykonany));
        plan->SetDodanyDoKolekcji(w.Bool(kDodany));
        lista.push_back(std::move(plan));
    }
    fKolekcje->SetZmienionoINiezapisanoPlany(false);
}

void TProjektDB::WczytajOgraniczenia() {
    TZapytanieSQLite z = fDataBase.Zapytanie(ZapytanieTabeli(TTabele::Ograniczenia));
    auto& lista = fKolekcje->Ograniczenia();
    lista.clear();
    TCzytnikWierszy w(z, fPlikiDB->TabNameOgraniczenia());
    const int kId = w.Kolumna("Id"), kKategoria = w.Kolumna("IdKategoriiWydatku"), kMiesiac = w.Kolumna("MaxMiesiac"),
              kRok = w.Kolumna("MaxRok"), kData = w.Kolumna("Data"), kRokOgraniczenia = w.Kolumna("RokOgraniczenia");
    for (; !w.Koniec(); w.Nastepny()) {
        auto ograniczenie = std::make_unique<TOgraniczenie>(w.Int(kKategoria), w.Real(kMiesiac), w.Real(kRok),
                                                            static_cast<uint16_t>(
                                                                w.WZakresie(kRokOgraniczenia, 0, UINT16_MAX)),
                                                            TTypModyfikacji::BezZmian);
        ograniczenie->SetId(w.Int(kId));
        ograniczenie->SetData(w.Data(kData));
        lista.push_back(std::move(ograniczenie));
    }
    fKolekcje->SetZmienionoINiezapisanoOgraniczenia(false);
}

void TProjektDB::WczytajLokaty() {
    TZapytanieSQLite z = fDataBase.Zapytanie(ZapytanieTabeli(TTabele::Lokaty));
    auto& lista = fKolekcje->Lokaty();
    lista.clear();
    TCzytnikWierszy w(z, fPlikiDB->TabNameLokaty());
    const int kId = w.Kolumna("Id"), kNazwa = w.Kolumna("Nazwa"), kKwota = w.Kolumna("Kwota"),
              kStart = w.Kolumna("DataRozpoczecia"), kOkres = w.Kolumna("OkresLokaty"),
              kJednostka = w.Kolumna("JednostkaLokaty"), kHarmonogram = w.Kolumna("IdHarmonogramLokaty"),
              kAktywna = w.Kolumna("Aktywna");
    for (; !w.Koniec(); w.Nastepny())
        lista.push_back(std::make_unique<TLokata>(
            w.Int(kId), w.Tekst(kNazwa), w.Real(kKwota), DateOf(w.Data(kStart)),
            static_cast<uint16_t>(w.WZakresie(kOkres, 0, UINT16_MAX)),
            static_cast<TJednostkaOkresu>(w.WZakresie(kJednostka, INT8_MIN, INT8_MAX)), w.Int(kHarmonogram),
            w.Bool(kAktywna), TTypModyfikacji::BezZmian));
    fKolekcje->SetZmienionoINiezapisanoLokaty(false);
}

void TProjektDB::WczytajHarmonogramyLokat() {
    TZapytanieSQLite z = fDataBase.Zapytanie(ZapytanieTabeli(TTabele::HarmonogramyLokatBankowych));
    auto& lista = fKolekcje->HarmonogramyLokatBankowych();
    lista.clear();
    TCzytnikWierszy w(z, fPlikiDB->TabNameHarmonogramyLokat());
    const int kId = w.Kolumna("Id"), kNazwa = w.Kolumna("Nazwa"), kBank = w.Kolumna("Bank"),
              kOkres = w.Kolumna("OkresDepozytu"), kStale = w.Kolumna("OprocentowanieStaleWCalymOkresieLokaty"),
              kKonto = w.Kolumna("WymaganeKontoOsobisteWTymBanku"),
              kZerwanie = w.Kolumna("MozliwoscWczesniejszegoZerwaniaLokaty"),
              kWarunki = w.Kolumna("WarunkiWczesniejszegoZerwaniaLokaty"),
              kInformacje = w.Kolumna("PozostaleInformacje"), kData = w.Kolumna("DataDodania"),
              kJednostka = w.Kolumna("JednostkaDepozytu"), kKapitalizacja = w.Kolumna("Kapitalizacja"),
              kOprocentowanie = w.Kolumna("OprocentowanieWSkaliRoku"), kMin = w.Kolumna("KwotaMinimalna"),
              kMax = w.Kolumna("KwotaMaksymalna"), kUzytkownika = w.Kolumna("HarmonogramDodanyPrzezUzytkownika");
    for (; !w.Koniec(); w.Nastepny()) {
        auto h = std::make_unique<THarmonogramLokatyBankowej>();
        h->SetId(w.Int(kId));
        h->SetNazwaHarmonogramu(w.Tekst(kNazwa));
        h->SetBank(w.Tekst(kBank));
        h->SetOkresDepozytu(static_cast<uint32_t>(w.WZakresie(kOkres, 0, UINT32_MAX)));
        h->SetOprocentowanieStaleWCalymOkresieLokaty(w.Bool(kStale));
        h->SetWymaganeKontoOsobisteWTymBanku(w.Bool(kKonto));
        h->SetMozliwoscWczesniejszegoZerwaniaLokaty(w.Bool(kZerwanie));
        h->SetWarunkiWczesniejszegoZerwaniaLokaty(w.Tekst(kWarunki));
        h->SetPozostaleInformacje(w.Tekst(kInformacje));
        h->SetDataDodaniaModyfikacji(w.Data(kData));
        h->SetJednostkaDepozytu(static_cast<TJednostkaOkresu>(w.WZakresie(kJednostka, INT8_MIN, INT8_MAX)));
        h->SetKapitalizacja(static_cast<TKapitalizacja>(w.WZakresie(kKapitalizacja, INT8_MIN, INT8_MAX)));
        h->SetOprocentowanieWSkaliRoku(w.Real(kOprocentowanie));
        h->SetKwotaMinimalna(w.Real(kMin));
        h->SetKwotaMaksymalna(w.Real(kMax));
        h->SetHarmonogramDodanyPrzezUzytkownika(w.Bool(kUzytkownika));
        h->SetZmiany(TTypModyfikacji::BezZmian);
        lista.push_back(std::move(h));
    }
    fKolekcje->SetZmienionoINiezapisanoLokaty(false);
}

// ---- Deposits shown as savings -----------------------------------------------------

void TProjektDB::SetPokazujLokatyWOszczednosciach(bool wartosc) {
    fPokazujLokatyWOszczednosciach = wartosc;
    if (!fKolekcje) {
        fPokazujLokatyWOszczednosciach = false;
        return;
    }
    auto& oszczednosci = fKolekcje->Oszczednosci();
    const auto wpis = std::find_if(oszczednosci.begin(), oszczednosci.end(),
                                   [](const auto& o) { return o && o->OszczednoscZTabeliLokaty(); });
    if (wpis != oszczednosci.end())
        oszczednosci.erase(wpis);
    if (!fPokazujLokatyWOszczednosciach)
        return;

    double suma = 0;
    for (const auto& lokata : fKolekcje->Lokaty())
        if (lokata && lokata->Aktywna() && !lokata->Zakonczona() && lokata->Zmiany() != TTypModyfikacji::Usunieto)
            suma += lokata->Kwota();
    auto lokaty = std::make_unique<TOszczednosc>();
    lokaty->SetIdKategoriaOszczednosci(-1000);
    lokaty->SetIle(suma);
    lokaty->SetData(Now());
    lokaty->SetWagaIdKatOszczednosci(2147483647);
    lokaty->SetOszczednoscZTabeliLokaty(true);
    lokaty->SetKomentarz(
        QStringLiteral("<a href=\"https://www.bankier.pl/smart/ranking-lokat\">Ranking lokat bankowych</a>"));
    oszczednosci.push_back(std::move(lokaty));
}
