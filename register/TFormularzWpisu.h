#pragma once

#include "TLiniaLimitu.h"
#include "TOperacjeRejestru.h"

#include <QHash>
#include <QWidget>
#include <optional>
#include <vector>

class QComboBox;
class QGridLayout;
class QCompleter;
class QLabel;
class QLineEdit;
class QPushButton;
class TPodpowiedziKomentarzy;
class QToolButton;
class TKolekcjeDanych;
class TPoleDaty;

// The register's entry form, docked above the rows and driven by keyboard:
// Tab moves from field to field, Enter saves, Esc clears. The comment
// completes from earlier entries and fills the rest of the latest one with
// that text; the category completes over the visible categories; the
// amount takes arithmetic; the person and the savings entry stay as last
// used. Beside it, the limit line of an expense as it is typed. A bad field
// is named in a line under the form, never in a box.
class TFormularzWpisu : public QWidget {
    Q_OBJECT

public:
    struct TWpis {
        TTransakcjaRejestru Dane;
        int32_t IdOszczednosci = -1;
    };

    explicit TFormularzWpisu(QWidget* rodzic = nullptr);

    // The ledger and the limit line's figures, not owned; null empties.
    void UstawKolekcje(TKolekcjeDanych* kolekcje, TLiniaLimitu* linia);
    // After a save: categories, people, entries and completions again.
    void Odswiez();

    // The typed entry, or no value with the first bad field named and focused.
    std::optional<TWpis> Sprawdz();
    // Empties the typed fields (not the date, the person or the entry) and
    // leaves a change being made.
    void Wyczysc();
    // Fills the form with a stored row to change it.
    void Edytuj(bool przychod, int32_t id, const TTransakcjaRejestru& dane);
    bool Edycja() const { return fEdytowaneId != -1; }
    bool EdytowanyPrzychod() const { return fEdytowanyPrzychod; }
    int32_t EdytowaneId() const { return fEdytowaneId; }
    // The entry that paid the row being changed, as the form assumes it:
    // the one last used in its savings category, or its first.
    int32_t OszczednoscDotychczasowa() const { return fOszczednoscDotychczasowa; }
    // The savings entry the form would use for a savings category.
    int32_t OszczednoscDlaKategorii(int32_t idKategoriiOszczednosci) const;

    void PokazBlad(const QString& tekst);
    void PokazInformacje(const QString& tekst);
    QString Komunikat() const;
    QString LiniaLimitu() const;
    void UstawFokus();

    // For tests and the screenshots.
    TPoleDaty* PoleDaty() const { return fData; }
    QLineEdit* PoleKomentarza() const { return fKomentarz; }
    QComboBox* PoleKategorii() const { return fKategoria; }
    QLineEdit* PoleKwoty() const { return fKwota; }
    QComboBox* PoleOszczednosci() const { return fOszczednosc; }
    QComboBox* PoleRodzaju() const { return fRodzaj; }
    QComboBox* PoleOsoby() const { return fOsoba; }

    // Shown beside the limit line of a category without a limit.
    QPushButton* PrzyciskSugestii() const { return fSugestia; }

signals:
    void ZapisWybrany();
    // The user takes the median suggestion as the category's monthly limit
    // in the year of the entry.
    void SugestiaWybrana(int32_t idKategorii, uint16_t rok, double kwota);

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    void resizeEvent(QResizeEvent* zdarzenie) override;

public:
    QSize minimumSizeHint() const override;

private:
    // Below this width the fields take two rows.
    static constexpr int SzerokoscJednegoWiersza = 1000;

    void Zbuduj();
    void Uloz(bool dwaWiersze);
    bool Przychod() const;
    void WypelnijKategorie();
    void WypelnijOsoby();
    void WypelnijOszczednosci();
    void WypelnijPodpowiedzi();
    void SzybkieWypelnienie(const QString& komentarz);
    void WybierzOszczednosc(int32_t idKategoriiOszczednosci, int32_t idOszczednosci = -1);
    std::optional<int32_t> IdKategorii() const;
    QString NazwaKategorii(int32_t id) const;
    void OdswiezLinie();

    TKolekcjeDanych* fKolekcje = nullptr;
    TLiniaLimitu* fLinia = nullptr;
    QComboBox* fRodzaj = nullptr;
    TPoleDaty* fData = nullptr;
    QLineEdit* fKomentarz = nullptr;
    QComboBox* fKategoria = nullptr;
    QToolButton* fUkryte = nullptr;
    QLineEdit* fKwota = nullptr;
    QComboBox* fOsoba = nullptr;
    QComboBox* fOszczednosc = nullptr;
    QPushButton* fZapisz = nullptr;
    QLabel* fEdycja = nullptr;
    QLabel* fKomunikat = nullptr;
    QLabel* fLiniaLimitu = nullptr;
    QPushButton* fSugestia = nullptr;
    // What fSugestia applies.
    struct TSugestia {
        int32_t IdKategorii;
        uint16_t Rok;
        double Kwota;
    };
    std::optional<TSugestia> fWybranaSugestia;
    QGridLayout* fSiatka = nullptr;
    std::vector<QWidget*> fKomorki;
    bool fDwaWiersze = false;
    TPodpowiedziKomentarzy* fPodpowiedzi = nullptr;
    // Savings category -> the entry last used in it.
    QHash<int32_t, int32_t> fOstatniaOszczednosc;
    bool fEdytowanyPrzychod = false;
    int32_t fEdytowaneId = -1;
    int32_t fOszczednoscDotychczasowa = -1;
    std::optional<TTransakcjaRejestru> fDotychczasowe;
};
