#pragma once

#include "ProjektTestowy.h"

#include "WartosciSQL.h"

// A project opened over a file the test filled, and the statements its saves run.
class ZapisTestowy : public ProjektTestowy {
protected:
    // Fills an empty ledger with the test's rows, then opens it.
    void OtworzZWierszami(const QString& sql) {
        fK = nullptr;
        fDb.reset();
        UtworzPustaBaze();
        Wykonaj(sql);
        fDb = Otworz();
        fK = fDb->Kolekcje();
    }

    // The statements of the save's batch, with the time of saving in place
    // of <teraz> (the minute may turn during the call).
    QStringList ZapiszIPobierzPakiet(TTabele tabela, QStringList* raport = nullptr) {
        TSladPolecen slad(fDb->Polaczenie());
        const QString przed = SQLDataCzas(Now());
        const QStringList wynik = fDb->ZapiszZawartoscKolekcjiDoBazy(tabela);
        const QString po = SQLDataCzas(Now());
        if (raport)
            *raport = wynik;
        QStringList pakiet = slad.PierwszyPakiet();
        // The balance snapshot rides at the end of the save's own batch;
        // the tests of a table look at that table's statements.
        while (tabela != TTabele::StanyOszczednosci && !pakiet.isEmpty() &&
               (pakiet.last().startsWith(QStringLiteral("INSERT INTO StanOszczednosci")) ||
                pakiet.last().startsWith(QStringLiteral("DELETE FROM \"StanOszczednosci\""))))
            pakiet.removeLast();
        for (QString& polecenie : pakiet)
            polecenie.replace(przed, QStringLiteral("<teraz>")).replace(po, QStringLiteral("<teraz>"));
        fWszystkie = slad.Polecenia;
        return pakiet;
    }

    // The first record of a list with the id.
    template <class T> static T& Rekord(TListaRekordow<T>& lista, int32_t id) {
        for (const auto& r : lista)
            if (r && r->Id() == id)
                return *r;
        throw EBlad(QStringLiteral("brak rekordu ") + QString::number(id));
    }

    std::unique_ptr<TProjektDB> fDb;
    TKolekcjeDanych* fK = nullptr;
    QStringList fWszystkie;
};
