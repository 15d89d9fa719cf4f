/*
 * Empties the title list and derives the last column's index from its size.
 */
#include "TTabela.h"

void TTabela::Clear() {
    fTytulyKolumn.clear();
}

void TTabela::WyczyscNazwyKolumn() {
    fTytulyKolumn.clear();
}

int TTabela::IleKolumn() const {
    return static_cast<int>(fTytulyKolumn.size()) - 1;
}
