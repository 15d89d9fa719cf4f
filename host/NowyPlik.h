#pragma once

#include <QString>

// The file "Plik → Nowy…" proposes in `folder`: Pennaro.dat, or the first of
// "Pennaro (2).dat", "Pennaro (3).dat"… that no file holds yet.
QString PropozycjaNowegoPliku(const QString& folder);

// The name the user gave, with ".dat" added when it has no extension of its
// own (a final dot alone is none): a ledger is found again by its extension.
QString ZRozszerzeniemDanych(const QString& plik);
