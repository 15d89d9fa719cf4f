#include "TProjektDB.h"

#include "TKolekcjeDanych.h"
#include "TKopiaBazyDanych.h"

QString TProjektDB::UtworzKopieBazyDanych(const QString& folderKopiiBazyDanych) {
    // The copy goes through the open connection, so it sees what this object
    // has committed, and whether there is anything to copy is the loaded
    // collections' answer.
    TKopiaBazyDanych kopia(fPlikiDB ? fPlikiDB->DataFile() : QString(), fDataBase.Uchwyt());
    return kopia.Utworz(folderKopiiBazyDanych,
                        [this] { return fKolekcje && fKolekcje->GetKolekcjeZawierajaDane(); });
}
