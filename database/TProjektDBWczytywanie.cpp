/*
 * Builds the SELECT for each table and moves rows from the ledger into the in-memory collections.
 * The full load, the single load and the forced refresh all end in one dispatcher, which picks the
 * reader for the table and makes sure that an error about a damaged file names that file. What
 * separates the three is how they treat a table whose change flag is set: the two loads leave it
 * as it is in memory, except one the full load is told to reread, while the refresh reads it
 * regardless. The remaining methods hand query results straight to the caller and leave the
 * collections alone.
 */
#include "TProjektDB.h"

#include "EBlad.h"
#include "FunkcjeWspolne.h"
#include "TKolekcjeDanych.h"
#include "TZapytanieSQLite.h"

#include <algorithm>

// The loading queries, the reading of all tables or one, and the host's read
// operations. Each table's reader is in TProjektDBWczytywanieTabel.cpp, the
// expenses and incomes in TProjektDBWczytywanieWydatkow.cpp.

namespace {

const QString BrakKolekcji =
    QStringLiteral("Nie udało się wczytać danych z bazy, Kolekcje Danych nie są poprawnie zainicjalizowane.");

} // namespace

// ---- Queries ---------------------------------------------------------------------

QString TProjektDB::ZapytanieTabeli(const TPlikiDB& p, TTabele tabela) {
    const auto wszystko = [](const QString& nazwa, const char* kolejnosc) {
        return QStringLiteral("SELECT * FROM \"") + nazwa + QStringLiteral("\" ") +
               QLatin1StringView(kolejnosc);
    };
    switch (tabela) {
    case TTabele::Wydatki:
        return wszystko(p.TabNameWydatki(), "ORDER BY \"Data\";");
    case TTabele::Przychody:
        return wszystko(p.TabNamePrzychody(), "ORDER BY \"Data\";");
    case TTabele::Oszczednosci:
        // Savings are ordered by the weight of their category, hence the join. Being an inner
        // join, it leaves out a row whose IdKategoriaOszczednosci matches no category.
        return QStringLiteral("SELECT ") + p.TabNameOszczednosci() + QStringLiteral(".*, ") +
               p.TabNameKategorieOszczednosci() + QStringLiteral(".Waga FROM ") + p.TabNameOszczednosci() +
               QStringLiteral(" INNER JOIN ") + p.TabNameKategorieOszczednosci() + QStringLiteral(" ON ") +
               p.TabNameOszczednosci() + QStringLiteral(".IdKategoriaOszczednosci=") +
               p.TabNameKategorieOszczednosci() + QStringLiteral(".Id ORDER BY \"Waga\", \"Opis\";");
    case TTabele::Osoby:
        return wszystko(p.TabNameOsoby(), "ORDER BY \"Waga\", \"Imie\" || \"Nazwisko\";");
    case TTabele::Kategorie_Wydatki:
        return wszystko(p.TabNameKategorieWydatkow(), "ORDER BY \"Waga\", \"Opis\";");
    case TTabele::Kategorie_Przychody:
        return wszystko(p.TabNameKategoriePrzychodow(), "ORDER BY \"Waga\", \"Opis\";");
    case TTabele::Kategorie_Oszczednosci:
        return wszystko(p.TabNameKategorieOszczednosci(), "ORDER BY \"Waga\", \"Opis\";");
    case TTabele::HistoriaPrzelewow:
        return wszystko(p.TabNameHistoriaPrzelewowOszczednosci(), "ORDER BY \"Data\";");
    case TTabele::ZleceniaStaleWydatki:
        // Standing orders of both kinds share one table and are told apart by this column. SQLite
        // reads a double-quoted name that matches no column as text, so "0" here is a value.
        return wszystko(p.TabNameZleceniaStale(), "WHERE \"TypZleceniaStalego\"=\"0\" ORDER BY \"Id\";");
    case TTabele::ZleceniaStalePrzychody:
        return wszystko(p.TabNameZleceniaStale(), "WHERE \"TypZleceniaStalego\"=\"1\" ORDER BY \"Id\";");
    // Neither history has a filter of its own: both names give the same statement, and its result
    // holds the rows of both kinds.
    case TTabele::HistoriaZlecenStalychWydatki:
    case TTabele::HistoriaZlecenStalychPrzychody:
        return wszystko(p.TabNameHistoriaZlecenStalych(), "ORDER BY \"Data\";");
    case TTabele::StanyOszczednosci:
        // The order by date matters beyond display: IdPowtorzonychStanow walks the list from its
        // end to keep the newest snapshot of a run, and UaktualnijStanyOszczednosci finds the
        // insertion place by binary search.
        return wszystko(p.TabNameStanOszczednosci(), "ORDER BY \"Data\";");
    case TTabele::Plany:
        return wszystko(p.TabNamePlany(), "ORDER BY \"Data\";");
    case TTabele::Ograniczenia:
        return wszystko(p.TabNameOgraniczenia(), "ORDER BY \"Id\";");
    case TTabele::Lokaty:
        return wszystko(p.TabNameLokaty(), "ORDER BY \"Id\";");
    case TTabele::HarmonogramyLokatBankowych:
        return wszystko(p.TabNameHarmonogramyLokat(), "ORDER BY \"Id\";");
    case TTabele::Pusta:
    case TTabele::PrzychodyIRozchody:
        break;
    }
    return {};
}

TTabelaWynikowSQLite TProjektDB::PobierzDaneZTabeli(TTabele typTabeli) {
    return fDataBase.PobierzTabele(ZapytanieTabeli(typTabeli));
}

TTabelaWynikowSQLite TProjektDB::PobierzDaneZTabeli(const QString& nazwaTabeli) {
    return fDataBase.PobierzTabele(QStringLiteral("SELECT * FROM \"") + nazwaTabeli + QLatin1Char('"'));
}

// No value means an unknown table or column, or a failed read; an empty list means that the column
// exists but holds nothing except NULLs.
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
        for (TZapytanieSQLite z = fDataBase.Zapytanie(
                 QStringLiteral("SELECT DISTINCT ") + kolumna + QStringLiteral(" FROM \"") + nazwaTabeli +
                 QStringLiteral("\" WHERE ") + kolumna + QStringLiteral(" NOT NULL order by ") + kolumna +
                 QLatin1Char(';'));
             !z.Koniec(); z.Nastepny())
            wynik.append(z.Tekst(0));
        // The sort is stable, so texts that compare as equal keep the order of the query. If "Dom"
        // and "dom" count as equal, a query result of Dom, Zakupy, dom becomes Dom, dom, Zakupy.
        std::stable_sort(wynik.begin(), wynik.end(), [](const QString& a, const QString& b) {
            return PorownajTekstyBezWielkosciLiter(a, b) < 0;
        });
        return wynik;
    } catch (...) {
        // An exception of whatever kind ends here, so the caller learns that there is no list but
        // not why.
        return std::nullopt;
    }
}
// ---- Reading ------------------------------------------------------------------------

void TProjektDB::WczytajDaneZTabelDoKolekcji(TTabele kolekcja) {
    // The argument names the one table to reread even when its change flag is set. Pusta matches
    // no entry of the list below, so with it every flagged table stays untouched.
    if (!fKolekcje)
        return;
    // Two tables are reached through a partner: the income history through the expense history,
    // whose reader serves both, and the deposit schedules through Lokaty.
    static constexpr TTabele Kolejnosc[] = {
        TTabele::Kategorie_Oszczednosci,
        TTabele::Kategorie_Przychody,
        TTabele::Kategorie_Wydatki,
        TTabele::Wydatki,
        TTabele::Przychody,
        TTabele::Oszczednosci,
        TTabele::Osoby,
        TTabele::HistoriaPrzelewow,
        TTabele::StanyOszczednosci,
        TTabele::ZleceniaStaleWydatki,
        TTabele::ZleceniaStalePrzychody,
        TTabele::HistoriaZlecenStalychWydatki,
        TTabele::Plany,
        TTabele::Ograniczenia,
        TTabele::Lokaty,
    };
    // Maps such a partner back to its list entry. Asked for HarmonogramyLokatBankowych, it answers
    // true at Lokaty, so deposits and schedules are both reread.
    const auto nazwana = [kolekcja](TTabele tabela) {
        if (tabela == TTabele::HistoriaZlecenStalychWydatki)
            return kolekcja == TTabele::HistoriaZlecenStalychWydatki ||
                   kolekcja == TTabele::HistoriaZlecenStalychPrzychody;
        if (tabela == TTabele::Lokaty)
            return kolekcja == TTabele::Lokaty || kolekcja == TTabele::HarmonogramyLokatBankowych;
        return kolekcja == tabela;
    };
    for (TTabele tabela : Kolejnosc) {
        // For deposits only the flag of Lokaty is consulted; the schedules follow that decision,
        // whatever their own flag says.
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

// Returning normally does not prove that the table was read: with its flag set nothing happens.
// After AktualizujStanOszczednosci, for example, a flagged list would still lack the new snapshot.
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

// Checks neither the collections nor the change flag; callers do that first.
void TProjektDB::WczytajTabele(TTabele tabela) {
    try {
        switch (tabela) {
        case TTabele::Wydatki:
            WczytajWydatki();
            break;
        case TTabele::Przychody:
            WczytajPrzychody();
            break;
        case TTabele::Oszczednosci:
            WczytajOszczednosci();
            break;
        case TTabele::Osoby:
            WczytajOsoby();
            break;
        case TTabele::Kategorie_Wydatki:
            WczytajKategorieWydatkow();
            break;
        case TTabele::Kategorie_Przychody:
            WczytajKategoriePrzychodow();
            break;
        case TTabele::Kategorie_Oszczednosci:
            WczytajKategorieOszczednosci();
            break;
        case TTabele::HistoriaPrzelewow:
            WczytajHistoriePrzelewow();
            break;
        case TTabele::ZleceniaStaleWydatki:
        case TTabele::ZleceniaStalePrzychody:
            WczytajZleceniaStale(tabela);
            break;
        case TTabele::HistoriaZlecenStalychWydatki:
        case TTabele::HistoriaZlecenStalychPrzychody:
            WczytajHistorieZlecenStalych();
            break;
        case TTabele::StanyOszczednosci:
            WczytajStanyOszczednosci();
            break;
        case TTabele::Plany:
            WczytajPlany();
            break;
        case TTabele::Ograniczenia:
            WczytajOgraniczenia();
            break;
        case TTabele::Lokaty:
            WczytajLokaty();
            break;
        case TTabele::HarmonogramyLokatBankowych:
            WczytajHarmonogramyLokat();
            break;
        case TTabele::Pusta:
        case TTabele::PrzychodyIRozchody:
            break;
        }
    } catch (const ESQLiteBlad& blad) {
        // "Database disk image is malformed" alone does not say which file.
        if (!blad.PlikUszkodzony())
            throw;
        // Only damage is turned into an EBlad. Other SQLite errors travel on with their codes,
        // which WczytajBezZapisu and OtworzDoPodgladu need to recognise a read-only place or a
        // file that cannot be opened.
        throw EBlad(QStringLiteral("Nie udało się wczytać tabeli \"") + fPlikiDB->PobierzNazweTabeli(tabela) +
                    QStringLiteral("\": plik z danymi \"") + fPlikiDB->DataFile() +
                    QStringLiteral("\" jest uszkodzony.\r") + blad.Komunikat());
    }
}
