#pragma once

#include "TFiltrRejestru.h"

#include <QAbstractTableModel>
#include <QHash>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

class TKolekcjeDanych;
class TPrzychod;
class TWydatek;

// The expenses and incomes of the ledger, newest first, as the register's
// table shows them: the rows point at the loaded records (no string or
// widget per row), so a million rows filter in one pass over each list,
// and the two lists are merged only as far as the view shows them.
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

    // Rows are written over a million at a time: growing such a list leaves
    // its new places as they are instead of clearing them first.
    template <class T> struct TBezZerowania : std::allocator<T> {
        template <class U> struct rebind { using other = TBezZerowania<U>; };
        using std::allocator<T>::allocator;
        template <class U> void construct(U* miejsce) noexcept { ::new (static_cast<void*>(miejsce)) U; }
        template <class U, class... A> void construct(U* miejsce, A&&... a) {
            ::new (static_cast<void*>(miejsce)) U(std::forward<A>(a)...);
        }
    };
    template <class T> using TWiersze = std::vector<T, TBezZerowania<T>>;

private:
    // A record's address with its kind in the lowest bit (records are
    // aligned, so the bit is free): one word per row.
    using TWiersz = uintptr_t;
    static bool JestPrzychodem(TWiersz w) { return w & 1u; }

    void ZbudujSlowniki();
    // Filters both lists, sorting them first when one is out of order.
    void FiltrujPoKolei();
    // The rows of each list the filter lets through, newest first, and their
    // totals; false when a list is not newest first.
    bool Filtruj();
    // The rows of both lists merged as far as `ile` rows: a view asks for
    // the rows it shows, so the first screen costs a screen, and a jump to
    // the last row merges once.
    void ScalDo(size_t ile) const;
    TWiersz WierszWidoczny(int wiersz) const;

    TKolekcjeDanych* fKolekcje = nullptr;
    TWiersze<const TWydatek*> fWydatki;
    TWiersze<const TPrzychod*> fPrzychody;
    mutable std::vector<TWiersz> fScalone;
    mutable size_t fScaloneWydatki = 0, fScalonePrzychody = 0;
    TFiltrRejestru fFiltr;
    TSumy fSumy;
    QHash<int32_t, QString> fKategorieWydatkow, fKategoriePrzychodow, fKategorieOszczednosci, fOsoby;
};
