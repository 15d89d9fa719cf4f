#include "TProjektDB.h"

#include "EBlad.h"
#include "OtwarcieDoOdczytu.h"

#include <QFileInfo>
#include <sqlite3.h>

// A ledger on a DVD, on a full disk or in a folder the user may not write
// is still worth looking at: it is read through a connection that cannot
// write, so neither a journal nor a test file nor a changed byte is left
// behind, and every save says why it cannot land.

namespace {

QString WymagaAktualizacji(const QString& plik) {
    return QStringLiteral("Nie można otworzyć pliku z danymi do odczytu: plik pochodzi ze starszej wersji "
                          "programu lub brakuje w nim części tabel, a ich uzupełnienie wymaga zapisu, "
                          "którego w miejscu, w którym znajduje się plik \"") +
           plik +
           QStringLiteral("\", nie można wykonać. Skopiuj plik w miejsce, w którym można zapisywać, i "
                          "otwórz go tam. Plik nie został zmieniony.");
}

} // namespace

void TProjektDB::OtworzDoPodgladu(const QString& plik) {
    SprawdzPlikDanych(plik);
    fReadOnlyMode = true;
    try {
        try {
            fDataBase.OtworzDoOdczytu(plik);
            WczytajBezZapisu(plik);
        } catch (const ESQLiteBlad& blad) {
            // A WAL ledger needs an index beside it that nobody can make
            // here; with its log empty the file alone holds everything.
            if (blad.Kod() != SQLITE_CANTOPEN || !WalBezDziennika(plik))
                throw;
            ZresetujStan();
            fDataBase.OtworzDoOdczytu(plik, true);
            WczytajBezZapisu(plik);
        }
    } catch (...) {
        fDataBase.Zamknij();
        throw;
    }
}

void TProjektDB::WczytajBezZapisu(const QString& plik) {
    try {
        // One read transaction: every table comes from the same moment of
        // the file, also while another program saves into it.
        fDataBase.Wykonaj(QStringLiteral("BEGIN DEFERRED TRANSACTION"));
        SprawdzCzyBazaProgramu(plik);
        // The schema statements write nothing on a current ledger; one that
        // would have to be brought up to date fails at its first write.
        if (AktualizacjaUsunieWiersze())
            throw EBlad(WymagaAktualizacji(plik));
        UtworzTabele();
        UtworzWidoki();
        WczytajDaneZTabelDoKolekcji(TTabele::Pusta);
        fDataBase.Wycofaj();
    } catch (const ESQLiteBlad& blad) {
        if (blad.KodRozszerzony() == SQLITE_READONLY_ROLLBACK)
            throw EBlad(
                QStringLiteral("Plik bazy danych zawiera niedokończony zapis (program zapisujący go został "
                               "przerwany), którego nie można wycofać, ponieważ w miejscu, w którym znajduje "
                               "się plik, nie można zapisywać. Skopiuj plik \"") +
                plik + QStringLiteral("\" razem z plikiem \"") + QFileInfo(plik).fileName() +
                QStringLiteral("-journal\" w miejsce, w którym można zapisywać, i otwórz go tam. Plik nie "
                               "został zmieniony."));
        if (blad.Kod() == SQLITE_READONLY)
            throw EBlad(WymagaAktualizacji(plik));
        throw;
    }
}
