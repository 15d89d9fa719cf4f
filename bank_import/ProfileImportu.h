#pragma once

#include "TProfilCSV.h"

#include <vector>

class TPolaczenieSQLite;

// The user's own CSV layouts, each saved under its name the first time a
// file of an unknown layout was mapped, and offered for every later file
// with that header.
namespace ProfileImportu {

// None in a ledger where no layout was ever mapped.
std::vector<TProfilCSV> Wczytaj(TPolaczenieSQLite& polaczenie);
// Saves the layout (replacing one of the same name) in a transaction of its
// own. Throws ESQLiteBlad.
void Zapisz(TPolaczenieSQLite& polaczenie, const TProfilCSV& profil);

} // namespace ProfileImportu
