#pragma once

#include "OdciskiOperacji.h"
#include "TOperacjaBankowa.h"

#include <QString>
#include <cstdint>

// One operation of a statement as the preview shows it and the import
// writes it: what the bank says, whether the ledger has it already, and
// the category, person and comment it will get.
struct TPozycjaImportu {
    enum class TStan {
        // Not in the ledger: ticked.
        Nowa,
        // Imported before from this or an overlapping statement: unticked.
        Zaimportowana,
        // Imported before, its row deleted since: unticked, imported again
        // only when the user ticks it.
        UsunietaPoImporcie,
        // Imported before from another format of the bank whose texts
        // differ, or like a row typed by hand (same amount, savings
        // category, date within 3 days): shown, unticked, never dropped
        // without the user.
        PodobnaDoZaimportowanej,
        PodobnaDoWpisanej,
        // The other account's side of a transfer another row of this file
        // books: shown, never imported itself.
        DrugaStronaPrzelewu,
    };

    TOperacjaBankowa Operacja;
    TOdciskOperacji Odcisk;
    // The savings entry of the statement's account: an expense takes from
    // it, an income adds to it.
    int32_t IdOszczednosci = -1;
    // The entry of another account of the household the operation went to
    // (or came from): the row is a transfer between the two, with no
    // category or person; -1 for an expense or income.
    int32_t IdOszczednosciDrugiej = -1;
    TStan Stan = TStan::Nowa;
    bool Zaznaczona = true;
    // An expense category for money out, an income category for money in.
    int32_t IdKategorii = -1;
    int32_t IdOsoby = -1;
    QString Komentarz;
    // No rule gave its category: it went to "Inne" and wants a look.
    bool DoPrzejrzenia = false;
    // The ledger row it resembles (PodobnaDoWpisanej), or the one it
    // became when imported before: an expense, an income or a transfer.
    int32_t IdPodobnego = -1;

    bool Przychod() const { return Operacja.Grosze > 0; }
    bool Przelew() const { return IdOszczednosciDrugiej != -1; }
    int64_t Kwota() const { return Operacja.Grosze < 0 ? -Operacja.Grosze : Operacja.Grosze; }
};
