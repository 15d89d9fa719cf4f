#include "TTransakcjaSQLite.h"

#include "TPolaczenieSQLite.h"

TTransakcjaSQLite::TTransakcjaSQLite(TPolaczenieSQLite& polaczenie) : fPolaczenie(polaczenie) {
    fPolaczenie.RozpocznijTransakcje();
}

TTransakcjaSQLite::~TTransakcjaSQLite() {
    // SQLite may have rolled back on its own after a failure; then there is
    // nothing left to end.
    if (fZakonczona || !fPolaczenie.WTransakcji())
        return;
    try {
        fPolaczenie.Wycofaj();
    } catch (...) {
        // A destructor must not throw; closing the connection rolls back anyway.
    }
}

void TTransakcjaSQLite::Zatwierdz() {
    fPolaczenie.Zatwierdz();
    fZakonczona = true;
}

void TTransakcjaSQLite::Wycofaj() {
    fZakonczona = true;
    if (fPolaczenie.WTransakcji())
        fPolaczenie.Wycofaj();
}
