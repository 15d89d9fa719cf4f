#pragma once

#include "TDateTime.h"
#include "TPrzegladRoku.h"

#include <QString>
#include <cstdint>
#include <map>
#include <optional>

class TKolekcjeDanych;

// Where an expense category stands against its limits in the month and the
// year of an expense being typed, before and after it: the figures of the
// year overview (one computation for both), kept per year between saves so
// that a keystroke never walks the expenses. A save of the register calls
// Odswiez.
class TLiniaLimitu {
public:
    using TStan = TPozycjaPrzegladu::TStan;

    // An expense as the line counts it.
    struct TWpis {
        int32_t IdKategorii = -1;
        TDateTime Data = 0;
        double Kwota = 0;
    };

    struct TWynik {
        QString Tekst;
        // The worse of the month's and the year's marks after the expense.
        TStan Stan = TStan::Brak;
        bool MaOgraniczenie = false;
        double MiesiacPrzed = 0, MiesiacPo = 0, LimitMiesieczny = 0;
        double RokPrzed = 0, RokPo = 0, Plan = 0;
        // The overview's median suggestion, for a category without a limit.
        std::optional<double> Sugestia;
    };

    TLiniaLimitu(const TKolekcjeDanych& kolekcje, TDateTime teraz);

    // `dotychczasowy` is the row being changed as it is stored: it is
    // counted out before the new one is counted in, so that it counts once.
    TWynik Policz(const TWpis& wpis, const QString& opisKategorii,
                  const std::optional<TWpis>& dotychczasowy = std::nullopt);

    // After a save: the figures of every year held are computed again.
    void Odswiez(TDateTime teraz);

private:
    const TPrzegladRoku& Przeglad(uint16_t rok);

    const TKolekcjeDanych& fKolekcje;
    TDateTime fTeraz;
    std::map<uint16_t, TPrzegladRoku> fPrzeglady;
};
