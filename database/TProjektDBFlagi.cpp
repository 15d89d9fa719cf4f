/*
 * Answers, from the change flags kept in fKolekcje, whether edits still wait to be saved and in
 * which tables. Nothing here sets or clears a flag. One table is asked about through FlagaZmian,
 * on which TabelaZapisana and the label list build, while the two group checks query the
 * collections directly. fKolekcje may be null, and each method settles that case itself.
 */
#include "TProjektDB.h"

#include "TKolekcjeDanych.h"

// The changed-and-not-saved flags of the lists and the questions the host
// asks about them.

// ---- Flags -------------------------------------------------------------------------

bool TProjektDB::FlagaZmian(TTabele tabela) const {
    return fKolekcje && fKolekcje->ZmienionoINiezapisano(tabela);
}

bool TProjektDB::TabelaZapisana(TTabele tabela) const {
    // This guard must come before the negation below: FlagaZmian gives false without collections,
    // which would turn into "saved". False from here therefore need not mean that unsaved edits
    // exist.
    if (!fKolekcje || tabela == TTabele::Pusta || tabela == TTabele::PrzychodyIRozchody ||
        tabela == TTabele::HarmonogramyLokatBankowych)
        return false;
    return !FlagaZmian(tabela);
}

bool TProjektDB::TabeleZKategoriamiZapisane() const {
    // Unlike TabelaZapisana, the group checks answer true without collections, as there is nothing
    // to save.
    if (!fKolekcje)
        return true;
    return !(fKolekcje->ZmienionoINiezapisanoKategorieWydatki() ||
             fKolekcje->ZmienionoINiezapisanoKategoriePrzychody() ||
             fKolekcje->ZmienionoINiezapisanoKategorieOszczednosci() ||
             fKolekcje->ZmienionoINiezapisanoOsoby());
}

bool TProjektDB::TabeleZapisane() const {
    if (!fKolekcje)
        return true;
    const TKolekcjeDanych& k = *fKolekcje;
    return TabeleZKategoriamiZapisane() &&
           !(k.ZmienionoINiezapisanoWydatki() || k.ZmienionoINiezapisanoPrzychody() ||
             k.ZmienionoINiezapisanoOszczednosci() || k.ZmienionoINiezapisanoHistoriePrzelewow() ||
             k.ZmienionoINiezapisanoZleceniaStaleWydatki() ||
             k.ZmienionoINiezapisanoZleceniaStalePrzychody() ||
             k.ZmienionoINiezapisanoHistorieZlecenStalych());
}

QString TProjektDB::EtykietyNiezapisanychTabel() const {
    const QString wszystkieZapisane = QStringLiteral("(wszystkie tabele zapisane)");
    // Captions come from fPlikiDB, so without it even set flags yield the all-saved text.
    if (!fKolekcje || !fPlikiDB)
        return wszystkieZapisane;
    // The two standing-order histories share one flag and are named together.
    static constexpr TTabele Kolejnosc[] = {
        TTabele::Wydatki,
        TTabele::Przychody,
        TTabele::Oszczednosci,
        TTabele::Kategorie_Wydatki,
        TTabele::Kategorie_Przychody,
        TTabele::Kategorie_Oszczednosci,
        TTabele::Osoby,
        TTabele::HistoriaPrzelewow,
        TTabele::StanyOszczednosci,
        TTabele::HistoriaZlecenStalychWydatki,
        TTabele::HistoriaZlecenStalychPrzychody,
        TTabele::ZleceniaStaleWydatki,
        TTabele::ZleceniaStalePrzychody,
        TTabele::Plany,
        TTabele::Ograniczenia,
        TTabele::Lokaty,
    };
    QStringList etykiety;
    // The array's order is the order of the names: with Osoby and Wydatki both changed, the
    // caption of Wydatki comes first.
    for (TTabele tabela : Kolejnosc)
        if (FlagaZmian(tabela))
            etykiety.append(fPlikiDB->PobierzCaptionTabeli(tabela));
    return etykiety.isEmpty() ? wszystkieZapisane : etykiety.join(QStringLiteral(", "));
}
