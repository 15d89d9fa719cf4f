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
// The layout saved as `dotychczasowa` becomes `profil`, under its name, in
// one transaction (a layout already under the new name is replaced).
void Zmien(TPolaczenieSQLite& polaczenie, const QString& dotychczasowa, const TProfilCSV& profil);
// Forgets the layout: its files are asked about again.
void Usun(TPolaczenieSQLite& polaczenie, const QString& nazwa);

} // namespace ProfileImportu
