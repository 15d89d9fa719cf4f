#pragma once

#include "TOperacjaBankowa.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class TPolaczenieSQLite;

// "Title contains / other party is / account is / amount between ->
// category, person, comment": a rule the user made, tried in order. Each
// condition left empty holds for every operation; a rule fills only what
// no earlier rule filled.
struct TRegulaImportu {
    int64_t Id = -1;
    QString TytulZawiera;
    QString Kontrahent;
    QString Rachunek;
    // The amount without its sign, in grosze.
    std::optional<int64_t> KwotaOd, KwotaDo;
    // For incomes or for expenses: the category is of that kind.
    bool Przychod = false;
    int32_t IdKategorii = -1;
    int32_t IdOsoby = -1;
    QString Komentarz;

    bool Pasuje(const TOperacjaBankowa& operacja) const;
};

namespace RegulyImportu {

// In their order; none in a ledger never imported into.
std::vector<TRegulaImportu> Wczytaj(TPolaczenieSQLite& polaczenie);
// Appends the rule after the others, in a transaction of its own, and gives
// it its id. Throws ESQLiteBlad.
void Dodaj(TPolaczenieSQLite& polaczenie, TRegulaImportu& regula);
// The rules as the user left them in their window, in this order: the
// file's rules become exactly these, in one transaction. Throws ESQLiteBlad.
void Zastap(TPolaczenieSQLite& polaczenie, const std::vector<TRegulaImportu>& reguly);

} // namespace RegulyImportu
