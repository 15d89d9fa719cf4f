#pragma once

#include <QString>

class TPolaczenieSQLite;

// What the import remembers, in tables of its own beside the ledger's:
// created by the first import that writes, so that a ledger never imported
// into opens without a write and a program that knows only the ledger's
// tables opens it as before.
namespace TabeleImportu {

// The history: one row per import, with its counts.
inline const QString Importy = QStringLiteral("ImportWyciagow");
// Every imported operation's fingerprint and the ledger row it became.
inline const QString Operacje = QStringLiteral("ImportOperacji");
// Every operation imported as a transfer between two accounts of the
// household, and the transfer it became: kept apart from the expenses and
// incomes, so that a program that knows only those never takes a transfer
// for one of them.
inline const QString Przelewy = QStringLiteral("ImportPrzelewy");
// The household's bank accounts and the savings entries they are.
inline const QString Rachunki = QStringLiteral("ImportRachunki");
// The user's rules: what an operation says, and the category it gets.
inline const QString Reguly = QStringLiteral("ImportReguly");
// The user's own CSV layouts, by name.
inline const QString Profile = QStringLiteral("ImportProfileCSV");

// Whether the file has the import's tables (a ledger never imported into
// has none).
bool Istnieja(TPolaczenieSQLite& polaczenie);
// Creates the tables that are missing, and the history's count of transfers
// where a ledger imported into before lacks it; run inside a transaction.
void Utworz(TPolaczenieSQLite& polaczenie);
// Whether the history counts transfers (a ledger last imported into by a
// version that knew none does not until its next import).
bool HistoriaLiczyPrzelewy(TPolaczenieSQLite& polaczenie);
// Empties them, as deleting all the ledger's data does.
void Wyczysc(TPolaczenieSQLite& polaczenie);

} // namespace TabeleImportu
