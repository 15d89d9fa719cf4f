#pragma once

#include <QByteArray>
#include <QString>
#include <sqlite3.h>

// Opens a ledger only to read it (a check, a backup), so that it leaves the
// folder as it found it. A ledger in WAL mode without its -wal and -shm files
// is opened for writing, with every statement refused that would write:
// only the last connection that may write removes the files SQLite makes
// beside it, and a read-only one would leave them. A ledger holding an
// unfinished save (a journal left by a killed process or a power cut) is
// rolled back first when `wycofajNiedokonczonyZapis`, as the next opening
// would; otherwise, or when it cannot be, the code is
// SQLITE_READONLY_ROLLBACK. `baza` is the connection, also on failure (for
// its error text); the caller closes it.
int OtworzDoOdczytu(const QString& plik, bool wycofajNiedokonczonyZapis, sqlite3*& baza);

// The URI that opens the file with SQLite's "immutable": no lock and no
// file beside it. Only for a place nobody can write, where a WAL ledger
// whose log is gone cannot otherwise be read: SQLite could not make the
// index it keeps beside it.
QByteArray AdresNiezmiennegoPliku(const QString& plik);
// The file as an SQLite URI with the given query ("mode=ro"), for the
// parameters that only a URI can carry.
QByteArray AdresPliku(const QString& plik, const QByteArray& parametry);
// Whether the file is a WAL ledger with nothing in a log beside it.
bool WalBezDziennika(const QString& plik);

// Why a ledger with an unfinished save was not read.
QString KomunikatNiedokonczonegoZapisu();
