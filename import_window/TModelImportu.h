#pragma once

#include "TPozycjaImportu.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QString>
#include <vector>

class TKolekcjeDanych;

// The preview's rows: ticked or not, what the bank says, the category and
// person proposed, and whether the ledger has the operation already. The
// tick and the category are the user's to change.
class TModelImportu : public QAbstractTableModel {
    Q_OBJECT

public:
    enum TKolumna { Zaznaczenie, Data, Kwota, Tytul, Kontrahent, Kategoria, Osoba, Stan, LiczbaKolumn };

    TModelImportu(std::vector<TPozycjaImportu> pozycje, TKolekcjeDanych& kolekcje, QObject* rodzic = nullptr);

    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola = Qt::DisplayRole) const override;
    QVariant headerData(int sekcja, Qt::Orientation orientacja, int rola) const override;
    Qt::ItemFlags flags(const QModelIndex& indeks) const override;
    bool setData(const QModelIndex& indeks, const QVariant& wartosc, int rola) override;

    const std::vector<TPozycjaImportu>& Pozycje() const { return fPozycje; }
    const TPozycjaImportu& Pozycja(int wiersz) const { return fPozycje[size_t(wiersz)]; }
    // The visible categories of expenses or incomes, id and name, in the ledger's order.
    const std::vector<std::pair<int32_t, QString>>& Kategorie(bool przychod) const {
        return przychod ? fKategoriePrzychodow : fKategorieWydatkow;
    }
    QString NazwaKategorii(bool przychod, int32_t id) const;
    void UstawKategorie(int wiersz, int32_t idKategorii);
    // Every row of the same other party and kind gets the category; how many changed.
    int UstawKategorieKontrahenta(int wiersz);

    // Whether the user may tick the row.
    static bool MoznaZaznaczyc(const TPozycjaImportu& pozycja);
    static QString OpisStanu(const TPozycjaImportu& pozycja);

signals:
    // The ticks changed: the summary follows.
    void ZmienionoWybor();

private:
    std::vector<TPozycjaImportu> fPozycje;
    std::vector<std::pair<int32_t, QString>> fKategorieWydatkow, fKategoriePrzychodow;
    QHash<int32_t, QString> fOsoby;
    // Each savings entry's category, which names the other account of a transfer.
    QHash<int32_t, QString> fKonta;
};
