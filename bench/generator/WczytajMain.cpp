// Times opening a ledger: pennaro_wczytaj PATH constructs the project
// (open, schema, upgrade checks, loading of every table); with --bare it
// only steps through the same loading queries reading every column, the
// floor any loader stands on. With --verify it loads the project and checks
// that the expenses and incomes are exactly the loading queries' rows,
// turned round. With --save-limits N it opens the project and
// times saving N new limits against inserting the same rows through one
// prepared statement (both sets stay in the file).

#include "EBlad.h"
#include "FunkcjeWspolne.h"
#include "TKolekcjeDanych.h"
#include "TPlikiDB.h"
#include "TProjektDB.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <cstdio>
#include <sqlite3.h>

namespace {

// Steps through the loading queries with plain SQLite calls and builds no records. The file is
// opened read-only, so this mode neither creates a ledger nor changes its schema. Returns 1 only
// when the file cannot be opened.
int Surowo(const QString& sciezka) {
    sqlite3* baza = nullptr;
    if (sqlite3_open_v2(sciezka.toUtf8().constData(), &baza, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(baza));
        return 1;
    }
    const TPlikiDB pliki(sciezka);
    long long wiersze = 0;
    double suma = 0;
    for (int t = 0; t < IloscTabel; ++t) {
        const auto tabela = static_cast<TTabele>(t);
        if (tabela == TTabele::HistoriaZlecenStalychPrzychody)
            continue; // the same table as the expense history
        const QByteArray sql = TProjektDB::ZapytanieTabeli(pliki, tabela).toUtf8();
        // A table without a loading query, or one whose query does not prepare against this file,
        // is skipped. A failed prepare leaves the statement null, so there is nothing to finalize.
        if (sql.isEmpty())
            continue;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(baza, sql.constData(), -1, &st, nullptr) != SQLITE_OK)
            continue;
        // The column count is fixed for the whole result, so it is asked for once per table and
        // not once per row.
        const int kolumny = sqlite3_column_count(st);
        while (sqlite3_step(st) == SQLITE_ROW) {
            ++wiersze;
            for (int k = 0; k < kolumny; ++k)
                switch (sqlite3_column_type(st, k)) {
                // Numbers add their value and texts their length in bytes; NULL and BLOB add
                // nothing. A row of 7, 12.5 and "abc" adds 7 + 12.5 + 3 = 22.5.
                case SQLITE_INTEGER:
                    suma += static_cast<double>(sqlite3_column_int64(st, k));
                    break;
                case SQLITE_FLOAT:
                    suma += sqlite3_column_double(st, k);
                    break;
                case SQLITE_TEXT:
                    suma += sqlite3_column_bytes(st, k);
                    break;
                default:
                    break;
                }
        }
        // Each statement is finalized before the next table, since sqlite3_close refuses to close
        // a connection that still has open statements.
        sqlite3_finalize(st);
    }
    sqlite3_close(baza);
    std::printf("%lld rows stepped (checksum %.2f)\n", wiersze, suma);
    return 0;
}

// The ids of the list against those of the table's loading query.
template <class T> long long Niezgodne(TProjektDB& projekt, TTabele tabela, const TListaRekordow<T>& lista) {
    std::vector<int64_t> zapytanie;
    for (TZapytanieSQLite z = projekt.Polaczenie().Zapytanie(projekt.ZapytanieTabeli(tabela)); !z.Koniec();
         z.Nastepny())
        zapytanie.push_back(z.Int64(QStringLiteral("Id")));
    // With different counts the positions cannot be paired, so -1 stands for that case and stays
    // distinct from any number of mismatches.
    if (zapytanie.size() != lista.size())
        return -1;
    long long niezgodne = 0;
    // The list is held in the reverse of the query's order. Query ids 9, 5, 2 match a list of 2,
    // 5, 9: for i = 0 the last element, 9, is compared with the first row. Each mismatch adds one.
    for (size_t i = 0; i < lista.size(); ++i)
        niezgodne += lista[lista.size() - 1 - i]->Id() != zapytanie[i];
    return niezgodne;
}

// Returns 0 only if both counts are exactly zero, so the -1 for a different number of rows fails
// too.
int Sprawdz(const QString& sciezka) {
    TProjektDB projekt(std::make_unique<TPlikiDB>(sciezka));
    const TKolekcjeDanych& k = *projekt.Kolekcje();
    const long long wydatki = Niezgodne(projekt, TTabele::Wydatki, k.Wydatki());
    const long long przychody = Niezgodne(projekt, TTabele::Przychody, k.Przychody());
    std::printf("%zu expenses, %zu incomes; out of the query's order: %lld expenses, %lld incomes (-1: other "
                "count)\n",
                k.Wydatki().size(), k.Przychody().size(), wydatki, przychody);
    return wydatki == 0 && przychody == 0 ? 0 : 1;
}

int ZapiszLimity(const QString& sciezka, int ile) {
    TProjektDB projekt(std::make_unique<TPlikiDB>(sciezka));
    TKolekcjeDanych& k = *projekt.Kolekcje();
    // The list in memory is emptied first, so the save that is timed has just the new limits in
    // its list.
    k.Ograniczenia().clear();
    // The category ids run from 1 to 120 and start again: i = 119 gives 120, i = 120 gives 1. The
    // year 3000 keeps these rows apart from the second set, which uses 3001.
    for (int i = 0; i < ile; ++i)
        k.Ograniczenia().push_back(std::make_unique<TOgraniczenie>(i % 120 + 1, 100 + i * 0.01, 1200, 3000,
                                                                   TTypModyfikacji::Dodano));
    // The clock starts after the records are built, so their allocation is not part of the save's
    // time.
    QElapsedTimer zegar;
    zegar.start();
    projekt.ZapiszZawartoscKolekcjiDoBazy(TTabele::Ograniczenia);
    const double zapis = zegar.elapsed() / 1000.0;

    TPolaczenieSQLite& baza = projekt.Polaczenie();
    zegar.restart();
    {
        // Preparing the statement falls inside the measured time, and so does its destruction,
        // because the block ends before the clock is read.
        TPolecenieSQLite wstaw =
            baza.Przygotuj(QStringLiteral("INSERT INTO Ograniczenia (IdKategoriiWydatku, MaxMiesiac, MaxRok, "
                                          "RokOgraniczenia, Data) VALUES (?1, ?2, ?3, ?4, ?5)"));
        // One transaction covers all the rows. Without it SQLite would commit every insert by
        // itself, and the time would mostly measure those commits.
        baza.RozpocznijTransakcje();
        const QString teraz = FormatDateTimeMinutes(Now());
        for (int i = 0; i < ile; ++i) {
            // SQLite takes no new bindings on a statement that was stepped and not reset, so the
            // reset opens each round. Parameters are numbered from 1.
            wstaw.Resetuj();
            wstaw.Powiaz(1, i % 120 + 1);
            wstaw.Powiaz(2, 100 + i * 0.01);
            wstaw.Powiaz(3, 1200.0);
            wstaw.Powiaz(4, 3001);
            wstaw.Powiaz(5, teraz);
            wstaw.WykonajDoKonca();
        }
        baza.Zatwierdz();
    }
    const double przygotowane = zegar.elapsed() / 1000.0;
    // A ratio above 1 means the project's save was slower: 0.600 s against 0.200 s gives 3.00.
    // Both times come from whole milliseconds, so a small N gives a coarse ratio.
    std::printf("save of %d limits: %.3f s, one prepared statement: %.3f s, ratio %.2f\n", ile, zapis,
                przygotowane, zapis / przygotowane);
    return 0;
}

} // namespace

// Takes the options out of the arguments, wherever they stand, and expects exactly one path to
// remain. The exit code is 0 on success and 1 for wrong usage, an EBlad or a failed check.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    // The ledger named on the command line is the one read, traced or not.
    TPlikiDB::UstawPlikWskazany(true);
    const QStringList argumenty = app.arguments().mid(1);
    const bool surowo = argumenty.contains(QStringLiteral("--bare"));
    const bool sprawdz = argumenty.contains(QStringLiteral("--verify"));
    QStringList sciezki = argumenty;
    sciezki.removeAll(QStringLiteral("--bare"));
    sciezki.removeAll(QStringLiteral("--verify"));
    int limity = 0;
    // The option is removed together with its number: "--save-limits 500 PATH" leaves just PATH
    // and sets limity to 500. Given last, without a number, it stays in the list and the test
    // below rejects it.
    if (const qsizetype i = sciezki.indexOf(QStringLiteral("--save-limits"));
        i >= 0 && i + 1 < sciezki.size()) {
        limity = sciezki[i + 1].toInt();
        sciezki.remove(i, 2);
    }
    // An option mistyped must not be taken for a ledger and created.
    if (sciezki.size() != 1 || sciezki.first().startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr, "usage: pennaro_wczytaj [--bare | --verify | --save-limits N] PATH\n");
        return 1;
    }
    // These two modes are tried before --bare, and --verify wins when both are given.
    if (limity > 0 || sprawdz) {
        try {
            return sprawdz ? Sprawdz(sciezki.first()) : ZapiszLimity(sciezki.first(), limity);
        } catch (const EBlad& blad) {
            std::fprintf(stderr, "%s\n", blad.Komunikat().toUtf8().constData());
            return 1;
        }
    }
    QElapsedTimer zegar;
    zegar.start();
    if (surowo) {
        const int wynik = Surowo(sciezki.first());
        std::printf("bare loop: %.3f s\n", zegar.elapsed() / 1000.0);
        return wynik;
    }
    try {
        TProjektDB projekt(std::make_unique<TPlikiDB>(sciezki.first()));
        // The time is taken as soon as the constructor returns, so neither the counting and
        // printing nor the project's destructor is included.
        const double sekundy = zegar.elapsed() / 1000.0;
        const TKolekcjeDanych& k = *projekt.Kolekcje();
        std::printf(
            "%zu expenses, %zu incomes, %zu limits, %zu expense categories loaded\nconstruction: %.3f s\n",
            k.Wydatki().size(), k.Przychody().size(), k.Ograniczenia().size(), k.KategorieWydatki().size(),
            sekundy);
    } catch (const EBlad& blad) {
        std::fprintf(stderr, "%s\n", blad.Komunikat().toUtf8().constData());
        return 1;
    }
    return 0;
}
