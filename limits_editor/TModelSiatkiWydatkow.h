#pragma once

#include "TWierszSiatki.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QString>
#include <QVector>

// The rows of the monthly expense grid (TWierszeSiatki) for a view: a year
// header row (one cell across the row), the year's month rows, the year's
// summary row, and the footer row below all years. The texts the grid holds
// (amounts in the general number format, lines joined by carriage returns)
// and the texts shown (money) are both made from the row's values.
class TModelSiatkiWydatkow : public QAbstractTableModel {
    Q_OBJECT

public:
    using TWiersz = TWierszSiatki;
    using TRodzajWiersza = TRodzajWierszaSiatki;

    // The cell text as the grid holds it, before display formatting.
    static constexpr int TekstKomorkiRole = Qt::UserRole + 1;
    static constexpr int RodzajWierszaRole = Qt::UserRole + 2;
    // The amount of an amount cell as a number.
    static constexpr int KwotaRole = Qt::UserRole + 3;
    static constexpr int IloscKolumn = IloscKolumnSiatki;
    static inline const QColor KolorNaglowkaGrupy{255, 255, 128};

    explicit TModelSiatkiWydatkow(QObject* rodzic = nullptr);

    void UstawWiersze(QVector<TWierszSiatki> wiersze, const QString& opisKategorii);
    void Wyczysc();
    const QVector<TWierszSiatki>& Wiersze() const { return fWiersze; }
    // The row index of the footer, or -1 when the grid is empty.
    int WierszStopki() const;

    // The texts of a row as the grid holds them, and as they are shown.
    static QString TekstKomorki(const TWierszSiatki& wiersz, TKolumnaSiatki kolumna);
    static QString TekstWyswietlany(const TWierszSiatki& wiersz, TKolumnaSiatki kolumna);
    static QString TekstPodsumowania(const TWierszSiatki& wiersz);

    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola) const override;
    QVariant headerData(int sekcja, Qt::Orientation orientacja, int rola) const override;
    Qt::ItemFlags flags(const QModelIndex& indeks) const override;

    // The header cells' small HTML subset reduced to plain text.
    static QString BezZnacznikow(const QString& html);

private:
    QString Naglowek(TKolumnaSiatki kolumna) const;
    static Qt::Alignment Wyrownanie(const TWierszSiatki& wiersz, TKolumnaSiatki kolumna);
    static QVariant Kwota(const TWierszSiatki& wiersz, TKolumnaSiatki kolumna);

    QVector<TWierszSiatki> fWiersze;
    QString fOpisKategorii;
};
