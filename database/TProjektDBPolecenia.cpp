#include "TProjektDB.h"

#include "TPrezenterKomunikatow.h"
#include "TTransakcjaSQLite.h"

#include <utility>

bool TProjektDB::WykonajPoleceniaWTransakcji(QStringList polecenia) {
    // The caller's own transaction would swallow this batch's commit and
    // rollback, so the batch does not run inside it.
    if (fDataBase.WTransakcji())
        return false;
    return !WykonajPakiet(std::move(polecenia)).has_value();
}

bool TProjektDB::WykonajPolecenie(const QString& polecenie) {
    return WykonajPoleceniaWTransakcji(QStringList{polecenie});
}

void TProjektDB::WykonajWpisanePoleceniaSQL(QStringList listaPolecen) {
    WykonajPoleceniaWTransakcji(std::move(listaPolecen));
}

std::optional<ESQLiteBlad> TProjektDB::WykonajPakiet(QStringList polecenia) {
    TTransakcjaSQLite transakcja(fDataBase);
    try {
        for (const QString& polecenie : std::as_const(polecenia))
            fDataBase.Wykonaj(polecenie);
        transakcja.Zatwierdz();
        return std::nullopt;
    } catch (const ESQLiteBlad& blad) {
        // Roll back before the box: a modal box must not keep the file locked.
        try {
            transakcja.Wycofaj();
        } catch (const ESQLiteBlad&) {
            // The connection rolls back itself when it closes; nothing of the
            // batch is committed either way.
        }
        TPrezenterKomunikatow::Pokaz(QStringLiteral("BŁĄD !!!"), blad.Komunikat(), TPrezenterKomunikatow::TIkona::Blad);
        return blad;
    }
}
