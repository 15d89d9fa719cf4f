#pragma once

#include "TOperacjaBankowa.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// One statement of a file: the household's account, its balances where the
// format gives them, and its booked operations in the file's order.
struct TWyciag {
    QString Rachunek;
    QString Waluta;
    std::optional<int64_t> SaldoPoczatkowe;
    std::optional<int64_t> SaldoKoncowe;
    std::vector<TOperacjaBankowa> Operacje;
    // Where it starts in the file: a line number.
    int64_t Wiersz = 0;

    int64_t SumaOperacji() const;
    // The opening balance with the operations against the closing balance,
    // in words, or empty when they agree or a balance is missing. A mismatch
    // does not refuse the file: the user decides.
    QString NiezgodnoscSald() const;
};
