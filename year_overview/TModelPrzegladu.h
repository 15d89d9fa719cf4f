#pragma once

#include "TPrzegladRoku.h"

#include <QAbstractTableModel>
#include <QColor>

// The year overview as rows of a table: the categories with a limit, a
// separator, the others (unless hidden), and the totals.
class TModelPrzegladu : public QAbstractTableModel {
    Q_OBJECT

public:
    enum class TKolumna {
        Kategoria,
        LimitMiesieczny,
        LimitRoczny,
        Wydano,
        Udzial,
        BiezacyMiesiac,
        MiesiacePonad,
        Prognoza,
        Sugestia
    };
    static constexpr int IloscKolumn = 9;
    enum class TRodzajWiersza { ZOgraniczeniem, Oddzielenie, Pozostala, Razem };

    // The share of the plan as a number (1 = the whole plan), for the bar.
    static constexpr int UdzialRole = Qt::UserRole + 1;
    static constexpr int RodzajWierszaRole = Qt::UserRole + 2;
    static constexpr int IdKategoriiRole = Qt::UserRole + 3;
    // The share's mark (TPozycjaPrzegladu::TStan as int), so that the bar
    // takes the colour the figure beside it is marked with.
    static constexpr int StanUdzialuRole = Qt::UserRole + 4;
    // Text colours of the marks, dark enough to read at 4.5:1 on white, on
    // the totals' background and on the share's bars.
    static inline const QColor KolorPonad{200, 0, 0};
    static inline const QColor KolorBlisko{160, 90, 0};
    static inline const QColor TloRazem{244, 243, 238};

    explicit TModelPrzegladu(QObject* rodzic = nullptr);

    void Ustaw(TPrzegladRoku przeglad, bool pokazPozostale);
    const TPrzegladRoku& Przeglad() const { return fPrzeglad; }
    // The category of a row, or null for the separator.
    const TPozycjaPrzegladu* Pozycja(int wiersz) const;
    TRodzajWiersza Rodzaj(int wiersz) const;
    int WierszKategorii(int32_t idKategorii) const;

    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola) const override;
    QVariant headerData(int sekcja, Qt::Orientation orientacja, int rola) const override;
    Qt::ItemFlags flags(const QModelIndex& indeks) const override;

private:
    struct TWiersz {
        TRodzajWiersza rodzaj;
        const TPozycjaPrzegladu* pozycja;
    };
    QVariant Tekst(const TWiersz& w, TKolumna kolumna) const;
    QVariant Podpowiedz(const TWiersz& w, TKolumna kolumna) const;
    QVariant Kolor(const TWiersz& w, TKolumna kolumna) const;
    // The mark of one cell, which its colour shows and its text for a
    // screen reader says.
    TPozycjaPrzegladu::TStan StanKomorki(const TWiersz& w, TKolumna kolumna) const;

    TPrzegladRoku fPrzeglad;
    QVector<TPozycjaPrzegladu> fPodsumowania;
    QVector<TWiersz> fWiersze;
};
