#pragma once

#include "TPrzegladRoku.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The year overview written out: as CSV for spreadsheets (UTF-8 with a BOM,
// ";" between fields, a decimal comma, no currency symbol, a header row) and
// as a text table aligned for a terminal. Rows: the categories with a limit,
// the others, the totals (TPrzegladRoku::Podsumowania).
class TTekstPrzegladu {
public:
    // What a figure column holds, so that a spreadsheet can format it.
    enum class TRodzaj { Tekst, Kwota, Procent, Liczba };
    // One cell as a number: an amount, a share as a
    // fraction (1 = the whole plan), a count; none where the figure does not
    // exist. The first column, the description, has no value.
    struct TWartosc {
        TRodzaj Rodzaj = TRodzaj::Tekst;
        std::optional<double> Liczba;
    };

    static QStringList Naglowki();
    static QList<TRodzaj> Rodzaje();
    static QList<TWartosc> Wartosci(const TPozycjaPrzegladu& pozycja, bool razem = false);
    // The mark of each cell: the spending and the share against the plan,
    // this month, the projection, and the months over the monthly limit;
    // the totals mark only their share.
    static QList<TPozycjaPrzegladu::TStan> Stany(const TPozycjaPrzegladu& pozycja, bool razem = false);
    // Calls f(pozycja, razem) for every row written out, in order.
    static void DlaKazdegoWiersza(const TPrzegladRoku& przeglad, bool zPozostalymi,
                                  const std::function<void(const TPozycjaPrzegladu&, bool)>& f);
    // One row's cells: amounts with two decimals and a decimal comma, the
    // share in per cent with one, empty where the figure does not exist (the
    // totals have no months over and no suggestions).
    static QStringList Komorki(const TPozycjaPrzegladu& pozycja, bool razem = false);

    // Every category.
    static QByteArray Csv(const TPrzegladRoku& przeglad);
    // The categories with a limit, and the others only when asked, as the
    // window shows them.
    static QByteArray Csv(const TPrzegladRoku& przeglad, bool zPozostalymi);
    static QString Tabela(const TPrzegladRoku& przeglad);

private:
    static QString PoleCsv(const QString& tekst);
};
