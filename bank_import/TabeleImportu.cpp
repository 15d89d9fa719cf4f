/*
 * Creates, upgrades and empties the tables in which the import keeps its history, fingerprints,
 * transfers, accounts, rules and CSV layouts. Utworz can run before every write: it adds only what
 * is missing, then asks HistoriaLiczyPrzelewy whether an older history table still needs its extra
 * column. Wyczysc removes the rows but leaves the tables standing.
 */
#include "TabeleImportu.h"

#include "TPolaczenieSQLite.h"
#include "TZapytanieSQLite.h"

namespace TabeleImportu {

bool Istnieja(TPolaczenieSQLite& polaczenie) {
    // One table answers for the whole set, as Utworz creates them together.
    return polaczenie.TabelaIstnieje(Operacje);
}

void Utworz(TPolaczenieSQLite& polaczenie) {
    // IF NOT EXISTS leaves an existing table as it is, whatever its columns, so a column added to
    // a definition here also needs its own ALTER TABLE step below.
    polaczenie.Wykonaj(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS \"ImportWyciagow\" (\"Id\" INTEGER PRIMARY KEY, \"Data\" TEXT NOT NULL, "
        "\"Plik\" TEXT NOT NULL, \"Format\" TEXT NOT NULL, \"Wydatki\" INTEGER NOT NULL, "
        "\"Przychody\" INTEGER NOT NULL, \"Pominiete\" INTEGER NOT NULL, \"Cofniety\" INTEGER NOT NULL "
        "DEFAULT 0, \"Przelewy\" INTEGER NOT NULL DEFAULT 0);"
        "CREATE TABLE IF NOT EXISTS \"ImportOperacji\" (\"Odcisk\" TEXT PRIMARY KEY, \"Klucz\" TEXT NOT "
        "NULL, "
        "\"Teksty\" TEXT NOT NULL, \"IdImportu\" INTEGER NOT NULL, \"Przychod\" INTEGER NOT NULL, "
        "\"IdWpisu\" INTEGER NOT NULL, \"IdOszczednosci\" INTEGER NOT NULL, \"Grosze\" INTEGER NOT NULL, "
        "\"IdKategorii\" INTEGER NOT NULL);"
        "CREATE INDEX IF NOT EXISTS \"ImportOperacjiKlucz\" ON \"ImportOperacji\" (\"Klucz\");"
        "CREATE INDEX IF NOT EXISTS \"ImportOperacjiImport\" ON \"ImportOperacji\" (\"IdImportu\");"
        "CREATE TABLE IF NOT EXISTS \"ImportPrzelewy\" (\"Odcisk\" TEXT PRIMARY KEY, \"Klucz\" TEXT NOT "
        "NULL, \"Teksty\" TEXT NOT NULL, \"IdImportu\" INTEGER NOT NULL, \"IdPrzelewu\" INTEGER NOT NULL, "
        "\"IdOszczednosciZ\" INTEGER NOT NULL, \"IdOszczednosciNa\" INTEGER NOT NULL, \"Grosze\" INTEGER "
        "NOT NULL, \"ZWyciagu\" INTEGER NOT NULL);"
        "CREATE INDEX IF NOT EXISTS \"ImportPrzelewyImport\" ON \"ImportPrzelewy\" (\"IdImportu\");"
        "CREATE TABLE IF NOT EXISTS \"ImportRachunki\" (\"Rachunek\" TEXT PRIMARY KEY, "
        "\"IdOszczednosci\" INTEGER NOT NULL);"
        "CREATE TABLE IF NOT EXISTS \"ImportReguly\" (\"Id\" INTEGER PRIMARY KEY, \"Kolejnosc\" INTEGER NOT "
        "NULL, "
        "\"TytulZawiera\" TEXT NOT NULL, \"Kontrahent\" TEXT NOT NULL, \"Rachunek\" TEXT NOT NULL, "
        "\"KwotaOd\" INTEGER, \"KwotaDo\" INTEGER, \"Przychod\" INTEGER NOT NULL, \"IdKategorii\" INTEGER "
        "NOT NULL, "
        "\"IdOsoby\" INTEGER NOT NULL, \"Komentarz\" TEXT NOT NULL);"
        "CREATE TABLE IF NOT EXISTS \"ImportProfileCSV\" (\"Nazwa\" TEXT PRIMARY KEY, \"Opis\" TEXT NOT "
        "NULL);"));
    if (!HistoriaLiczyPrzelewy(polaczenie)) {
        // SQLite adds a NOT NULL column only with a default that is not NULL; imports already
        // recorded then read as 0 transfers.
        polaczenie.Wykonaj(QStringLiteral(
            "ALTER TABLE \"ImportWyciagow\" ADD COLUMN \"Przelewy\" INTEGER NOT NULL DEFAULT 0;"));
    }
}

bool HistoriaLiczyPrzelewy(TPolaczenieSQLite& polaczenie) {
    TZapytanieSQLite z = polaczenie.Zapytanie(
        QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('ImportWyciagow') WHERE name = 'Przelewy';"));
    return z.Int(0) > 0;
}

void Wyczysc(TPolaczenieSQLite& polaczenie) {
    // A table added to Utworz must be listed here too, or its rows outlive the clearing.
    for (const QString& tabela : {Importy, Operacje, Przelewy, Rachunki, Reguly, Profile}) {
        // A DELETE from a table that does not exist is an error, and a ledger may have none of
        // these.
        if (polaczenie.TabelaIstnieje(tabela)) {
            polaczenie.Wykonaj(QStringLiteral("DELETE FROM \"%1\";").arg(tabela));
        }
    }
}

} // namespace TabeleImportu
