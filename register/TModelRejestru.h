#pragma once

#include "TFiltrRejestru.h"

#include <QAbstractTableModel>
#include <QHash>
#include <cstdint>
#include <vector>

class TKolekcjeDanych;
class TPrzychod;
class TWydatek;

// The expenses and incomes of the ledger, newest first, as the register's
// table shows them: the rows point at the loaded records (no string or
// widget per row), so a million rows fill and filter in one pass each.
// Records a save removes from their lists leave pointers behind: the panel
// calls Przebuduj after every save and every reload.
class TModelRejestru : public QAbstractTableModel {
    Q_OBJECT

public:
    enum TKolumna {
        Data,
        Kategoria,
        Kwota,
        Komentarz,
        Osoba,
        KategoriaOszczednosci,
        ZlecenieStale,
        LiczbaKolumn
    };

    struct TSumy {
        int64_t WydatkiGrosze = 0;
        int64_t PrzychodyGrosze = 0;
        int Wydatkow = 0;
        int Przychodow = 0;
    };

    explicit TModelRejestru(QObject* rodzic = nullptr);

    // The ledger shown, not owned; null empties the model. Sorts the ledger's
    // lists newest first (a list already so costs no sorting).
    void UstawKolekcje(TKolekcjeDanych* kolekcje);
    void Przebuduj();
    void UstawFiltr(const TFiltrRejestru& filtr);
    const TFiltrRejestru& Filtr() const { return fFiltr; }
    // Of the rows shown.
    const TSumy& Sumy() const { return fSumy; }

    bool Przychod(int wiersz) const;
    const TWydatek* Wydatek(int wiersz) const;
    const TPrzychod* PrzychodRekord(int wiersz) const;
    int32_t Id(int wiersz) const;
    // -1 when the row is not shown.
    int Wiersz(bool przychod, int32_t id) const;

    QString OpisKategorii(bool przychod, int32_t id) const;
    QString OpisOsoby(int32_t id) const;
    QString OpisKategoriiOszczednosci(int32_t id) const;

    int rowCount(const QModelIndex& rodzic = QModelIndex()) const override;
    int columnCount(const QModelIndex& rodzic = QModelIndex()) const override;
    QVariant data(const QModelIndex& indeks, int rola = Qt::DisplayRole) const override;
    QVariant headerData(int sekcja, Qt::Orientation orientacja, int rola = Qt::DisplayRole) const override;

private:
    // A record's address with its kind in the lowest bit (records are
    // aligned, so the bit is free): one word per row.
    using TWiersz = uintptr_t;
    static bool JestPrzychodem(TWiersz w) { return w & 1u; }

    void ZbudujSlowniki();
    // Merges both lists into the rows; false when a list is out of order.
    bool Scal();
    void Filtruj();
    bool BezFiltra() const;
    // The rows shown: every row without a filter, so no copy is made.
    const std::vector<TWiersz>& Widoczne() const;

    TKolekcjeDanych* fKolekcje = nullptr;
    std::vector<TWiersz> fWszystkie;
    std::vector<TWiersz> fWidoczne;
    TFiltrRejestru fFiltr;
    TSumy fSumy, fSumyWszystkich;
    QHash<int32_t, QString> fKategorieWydatkow, fKategoriePrzychodow, fKategorieOszczednosci, fOsoby;
};
