/*
 * Builds the open project in a fixed order, empty lists and statistics first and the connection
 * that fills them last, and empties the same state again on destruction.
 */
#include "TProjektDB.h"

#include "EBlad.h"
#include "FunkcjeWspolne.h"
#include "TAnaliza.h"
#include "TKolekcjeDanych.h"

#include <new>

TProjektDB::TProjektDB(std::unique_ptr<TPlikiDB> inDBFile)
    : TProjektDB(std::move(inDBFile), TTrybOtwarcia::Praca) {}

TProjektDB::TProjektDB(std::unique_ptr<TPlikiDB> inDBFile, TTrybOtwarcia tryb) {
    UstawFormatowanie();
    UtworzListyDomyslnychKategorii();
    fPokazujLokatyWOszczednosciach = false;
    fKolekcje = std::make_unique<TKolekcjeDanych>();
    // The statistics get a plain pointer to the lists, so the lists are created first; being
    // declared after them, fAnaliza is also destroyed before them.
    fAnaliza = std::make_unique<TAnaliza>(fKolekcje.get());
    ZresetujStan();
    fPlikiDB = std::move(inDBFile);
    try {
        PolaczZBazaDanych(tryb);
    } catch (const std::bad_alloc&) {
        // A ledger larger than the memory left: the user reads why, not
        // the library's name for it.
        throw EBlad(QStringLiteral("Nie udało się wczytać danych z bazy. ") +
                    ESQLiteBlad::OpisBrakuPamieci());
    }
}

TProjektDB::~TProjektDB() {
    ZresetujStan();
}

void TProjektDB::ZresetujStan() {
    fWyswietlanaTabela = TTabele::Pusta;
    if (fKolekcje)
        fKolekcje->Clear();
    fZapisKategoriWydatkow.clear();
    fZapisKategoriPrzychodow.clear();
    fZapisKategoriOszczednosci.clear();
    fZapisOsob.clear();
}
