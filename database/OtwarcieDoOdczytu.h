#pragma once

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

// Why a ledger with an unfinished save was not read.
QString KomunikatNiedokonczonegoZapisu();
