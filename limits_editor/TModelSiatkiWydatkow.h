#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QString>
#include <QVector>

#include <array>

// The rows of the monthly expense grid as they are shown: a year header row
// (one cell across the row), the year's month rows, the year's summary row,
// and one footer row below all years. Cell texts are kept as the grid holds
// them (amounts in the general number format, lines joined by carriage
// returns) and formatted for display here.
class TModelSiatkiWydatkow : public QAbstractTableModel {
    Q_OBJECT

public:
    enum class TRodzajWiersza { NaglowekRoku, Miesiac, Podsumowanie, Stopka };

    struct TWiersz {
        TRodzajWiersza rodzaj = TRodzajWiersza::Miesiac;
        std::array<QString, 5> komorki;
    };

    // The cell text as the grid holds it, before display formatting.
    static constexpr int TekstKomorkiRole = Qt::UserRole + 1;
    static constexpr int RodzajWierszaRole = Qt::UserRole + 2;
    static constexpr int IloscKolumn = 5;
    static inline const QColor KolorNaglowkaGrupy{255, 255, 128};

    explicit TModelSiatkiWydatkow(QObject* rodzic = nullptr);

    void UstawWiersze(QVector<TWiersz> wiersze, std::array<QString, 5> naglowki);
    void Wyczysc();
    const QVector<TWiersz>& Wiersze() const { return fWiersze; }
    const std::array<QString, 5>& Naglowki() const { return fNaglowki; }

    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola) const override;
    QVariant headerData(int sekcja, Qt::Orientation orientacja, int rola) const override;
    Qt::ItemFlags flags(const QModelIndex& indeks) const override;

    // The header cells' small HTML subset reduced to plain text.
    static QString BezZnacznikow(const QString& html);

private:
    QString TekstWyswietlany(const TWiersz& wiersz, int kolumna) const;
    Qt::Alignment Wyrownanie(const TWiersz& wiersz, int kolumna) const;

    QVector<TWiersz> fWiersze;
    std::array<QString, 5> fNaglowki;
};
