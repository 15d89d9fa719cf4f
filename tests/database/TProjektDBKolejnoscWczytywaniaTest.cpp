// The expenses and incomes are read in the table's own order and arranged in
// memory; the lists must still be exactly what the loading queries, with
// their ORDER BY "Data", return turned round: record for record, ties and
// odd date texts included, and when a row fails, the same rows kept and the
// same row named as the query's order would give.

#include "ProjektTestowy.h"

#include "FunkcjeWspolne.h"
#include "KonwersjePolSQLite.h"

#include <algorithm>
#include <set>

namespace {

// Loose declarations, as in files from elsewhere: no NOT NULL, so that any
// value can be stored. The opening adds every other table.
const char* const LuzneTabele =
    R"(CREATE TABLE "Wydatki" ("Id" INTEGER PRIMARY KEY, "IdKategoriaWydatki" INTEGER, "Ile" REAL, "IdKategoriaOszczednosci" INTEGER, "Data" DATETIME, "IdOsoba" INTEGER, "Komentarz" TEXT, "ZlecenieStale" BOOL, "Zalacznik" TEXT);
       CREATE TABLE "Przychody" ("Id" INTEGER PRIMARY KEY, "IdKategoriaPrzychody" INTEGER, "Ile" REAL, "IdKategoriaOszczednosci" INTEGER, "Data" DATETIME, "IdOsoba" INTEGER, "Komentarz" TEXT, "ZlecenieStale" BOOL);)";

struct TPrzypadek {
    const char* Nazwa;
    TTabele Tabela;
    // Rows as "(Id, Data, Ile, Komentarz)"; the other columns are filled in.
    const char* Wiersze;
    // Ids of the rows that do not load.
    std::set<int64_t> Zle;
};

// Sixty rows with dates that jump back and forth and repeat, inserted by a
// walk that is not the order of the ids.
const char* const Rozrzucone =
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60) "
    "SELECT (i * 37) % 61 AS column1, printf('2013-%02d-%02d %02d:%02d', (i * 7) % 3 + 1, (i * 13) % 5 + 1, "
    "(i * 5) % 3 + 8, (i * 11) % 2 * 30) AS column2, i AS column3, "
    "CASE WHEN i % 3 = 0 THEN NULL ELSE 'zakupy ' || (i % 4) END AS column4 FROM n";

const TPrzypadek Przypadki[] = {
    {"BrakWierszy", TTabele::Wydatki, nullptr, {}},
    {"JedenWiersz", TTabele::Wydatki, "VALUES (7, '2013-05-01 10:00', 1, NULL)", {}},
    {"RemisyJednejChwili",
     TTabele::Wydatki,
     "VALUES (5, '2013-05-01 10:00', 1, 'a'), (2, '2013-05-01 10:00', 2, 'b'), (9, '2013-05-01 10:00', 3, "
     "'a'), "
     "(1, '2013-05-01 09:00', 4, NULL), (3, '2013-05-01 10:00', 5, 'a')",
     {}},
    {"TaSamaChwilaZSekundamiIBez",
     TTabele::Wydatki,
     "VALUES (1, '2013-05-01 10:00:00', 1, NULL), (2, '2013-05-01 10:00', 2, NULL), (3, '2013-05-01 "
     "09:59:59', 3, NULL), "
     "(4, '2013-05-01 10:00:30', 4, NULL), (5, '2013-05-01 10:01', 5, NULL), (6, '2013-05-01 10:00', 6, "
     "NULL), "
     "(7, '2013-05-01 10:00:00.500', 7, NULL)",
     {}},
    {"DatyWInnejPostaci",
     TTabele::Wydatki,
     "VALUES (1, ' 2013-05-01 10:00', 1, NULL), (2, '2013-05-01T09:00', 2, NULL), (3, '2013-05-01', 3, "
     "NULL), "
     "(4, '2013-05-01 10:00 ', 4, NULL), (5, '2013-05-01 23:00', 5, NULL), (6, '2013-04-30', 6, NULL), "
     "(7, '2013-05-01 10:00', 7, NULL)",
     {}},
    {"WierszeJuzWKolejnosci",
     TTabele::Wydatki,
     "VALUES (1, '2013-05-01 10:00', 1, NULL), (2, '2013-05-01 10:00', 2, 'a'), (3, '2013-05-01 10:00:00', "
     "3, 'a'), "
     "(4, '2013-05-02 08:00', 4, NULL)",
     {}},
    {"JuzWKolejnosciZeZlymWierszem",
     TTabele::Wydatki,
     "VALUES (1, '2013-05-01 10:00', 1, NULL), (2, '2013-05-02 10:00', 'dużo', NULL), (3, '2013-05-03 "
     "10:00', 3, NULL)",
     {2}},
    {"WierszePozaKolejnoscia", TTabele::Wydatki, Rozrzucone, {}},
    {"PrzychodyPozaKolejnoscia", TTabele::Przychody, Rozrzucone, {}},
    {"ZlyWierszWSrodku",
     TTabele::Wydatki,
     "VALUES (1, '2013-05-03 10:00', 1, NULL), (2, '2013-05-01 10:00', 2, NULL), (3, '2013-05-02 10:00', "
     "'dużo', NULL), "
     "(4, '2013-05-02 09:00', 4, NULL), (5, '2013-05-04 10:00', 5, NULL), (6, 'wczoraj', 6, NULL)",
     {3, 6}},
    {"ZlaDataPustaNullLiczbaIBlob",
     TTabele::Wydatki,
     "VALUES (1, '2013-05-03 10:00', 1, NULL), (2, '', 2, NULL), (3, x'32303133', 3, NULL), (4, 20130501, 4, "
     "NULL), "
     "(5, NULL, 5, NULL), (6, 2013.5, 6, NULL)",
     {2, 3, 4, 5, 6}},
    {"ZlaDataLiczbaPrzedTekstami",
     TTabele::Wydatki,
     "VALUES (1, '2013-05-03 10:00', 1, NULL), (2, '2013-05-01 10:00', 2, NULL), (3, 20130502.5, 3, NULL), "
     "(4, x'00', 4, NULL)",
     {3, 4}},
    {"IdPonad32Bity",
     TTabele::Wydatki,
     "VALUES (1, '2013-05-03 10:00', 1, NULL), (5000000000, '2013-05-02 10:00', 2, NULL), (2, '2013-05-01 "
     "10:00', 3, NULL), "
     "(4294967296, '2013-05-02 10:00', 4, NULL)",
     {5000000000, 4294967296}},
};

void PrintTo(const TPrzypadek& przypadek, std::ostream* os) {
    *os << przypadek.Nazwa;
}

class KolejnoscWczytywania : public ProjektTestowy, public ::testing::WithParamInterface<TPrzypadek> {
protected:
    QString NazwaTabeli() const {
        return GetParam().Tabela == TTabele::Wydatki ? QStringLiteral("Wydatki")
                                                     : QStringLiteral("Przychody");
    }
    QString Wstaw() const {
        const TPrzypadek& p = GetParam();
        if (!p.Wiersze)
            return QString();
        const QString kategoria = p.Tabela == TTabele::Wydatki ? QStringLiteral("IdKategoriaWydatki")
                                                               : QStringLiteral("IdKategoriaPrzychody");
        return QStringLiteral(
                   "INSERT INTO \"%1\" (Id, Data, Ile, Komentarz, %2, IdKategoriaOszczednosci, IdOsoba, "
                   "ZlecenieStale) SELECT column1, column2, column3, column4, 1, 2, 3, column1 % 2 "
                   "FROM (%3);")
            .arg(NazwaTabeli(), kategoria, QString::fromUtf8(p.Wiersze));
    }
};

// The ids of the loaded list and the rows of the table's own query.
template <class T> std::vector<int64_t> Id(const TListaRekordow<T>& lista) {
    std::vector<int64_t> wynik;
    for (const auto& r : lista)
        wynik.push_back(r->Id());
    return wynik;
}

template <class T> void PorownajZZapytaniem(const TListaRekordow<T>& lista, TTabelaWynikowSQLite& zapytanie) {
    // The query's rows from the first: the list holds them from its end.
    zapytanie.Pierwszy();
    for (std::size_t i = lista.size(); i-- > 0; zapytanie.Nastepny()) {
        const T& r = *lista[i];
        SCOPED_TRACE(r.Id());
        EXPECT_EQ(r.Id(), zapytanie.Int64("Id"));
        EXPECT_EQ(r.Ile(), zapytanie.Double("Ile"));
        EXPECT_EQ(r.Data(), zapytanie.DataCzas("Data"));
        EXPECT_EQ(r.Komentarz(), zapytanie.Tekst("Komentarz"));
        EXPECT_EQ(r.IdKategoriaOszczednosci(), zapytanie.Int("IdKategoriaOszczednosci"));
        EXPECT_EQ(r.IdOsoba(), zapytanie.Int("IdOsoba"));
        EXPECT_EQ(r.ZlecenieStale(), zapytanie.Bool("ZlecenieStale"));
        EXPECT_EQ(r.Zmiany(), TTypModyfikacji::BezZmian);
    }
}

TEST_P(KolejnoscWczytywania, TheListIsTheOrderByQueryTurnedRoundRecordForRecord) {
    const TPrzypadek& przypadek = GetParam();
    Wykonaj(QString::fromUtf8(LuzneTabele));
    auto db = Otworz();
    Wykonaj(Wstaw());

    // What SQLite's sort gives, and the failing row it meets first.
    std::vector<int64_t> oczekiwane;
    int64_t pierwszyZly = -1;
    TTabelaWynikowSQLite zapytanie = db->PobierzDaneZTabeli(przypadek.Tabela);
    for (zapytanie.Pierwszy(); !zapytanie.Koniec() && pierwszyZly < 0; zapytanie.Nastepny()) {
        const int64_t id = zapytanie.Int64("Id");
        if (przypadek.Zle.count(id))
            pierwszyZly = id;
        else
            oczekiwane.push_back(id);
    }
    std::reverse(oczekiwane.begin(), oczekiwane.end());

    QString blad;
    try {
        db->OdswiezZawartoscKolekcji(przypadek.Tabela);
    } catch (const EBlad& e) {
        blad = e.Komunikat();
    }

    if (pierwszyZly < 0)
        EXPECT_EQ(blad, QString());
    else
        EXPECT_TRUE(blad.contains(QStringLiteral("w wierszu o Id %1 nie daje się odczytać").arg(pierwszyZly)))
            << blad;
    if (przypadek.Tabela == TTabele::Wydatki) {
        EXPECT_EQ(Id(db->Kolekcje()->Wydatki()), oczekiwane);
        PorownajZZapytaniem(db->Kolekcje()->Wydatki(), zapytanie);
    } else {
        EXPECT_EQ(Id(db->Kolekcje()->Przychody()), oczekiwane);
        PorownajZZapytaniem(db->Kolekcje()->Przychody(), zapytanie);
    }
}

INSTANTIATE_TEST_SUITE_P(Wczytywanie, KolejnoscWczytywania, ::testing::ValuesIn(Przypadki),
                         [](const auto& przypadek) { return std::string(przypadek.param.Nazwa); });

} // namespace
