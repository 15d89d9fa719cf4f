#pragma once

#include "TDateTime.h"
#include "TPrzegladRoku.h"
#include "TWykresKategorii.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class QRadioButton;
class QTableView;
class TModelPrzegladu;
class TProjektDB;

// The year overview of limits against spending: the year to look at, the
// table of categories, the chart of the selected one, the four suggested
// monthly limits to choose from, and export to CSV, a spreadsheet and PDF.
class TPanelPrzegladu : public QWidget {
    Q_OBJECT

public:
    explicit TPanelPrzegladu(QWidget* rodzic = nullptr);
    ~TPanelPrzegladu() override;

    // The ledger shown, not owned; null empties the panel.
    void UstawProjekt(TProjektDB* projekt);
    // Computes the overview again from the ledger, keeping the year and the
    // selected category.
    void Odswiez();
    int Rok() const;
    bool WybierzKategorie(int32_t idKategorii);
    const TModelPrzegladu* Model() const { return fModel; }

    // Each writes the whole file or keeps the old one; blad (when given)
    // gets the reason of a failure.
    bool ZapiszCsv(const QString& plik, QString* blad = nullptr);
    bool ZapiszXlsx(const QString& plik, QString* blad = nullptr);
    int ZapiszPdf(const QString& plik, QString* blad = nullptr);

    // The clock of "now"; tests stop it.
    static std::function<TDateTime()>& Zegar();
    // Asks where to save; tests answer instead of a file dialog.
    using TWyborPliku =
        std::function<QString(QWidget*, const QString& tytul, const QString& filtr, const QString& nazwa)>;
    static TWyborPliku& WyborPliku();

protected:
    void resizeEvent(QResizeEvent* zdarzenie) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void Zbuduj();
    // The suggestions' box as tall as its wrapped caption needs at its
    // width: a splitter would otherwise squeeze the caption into clipped lines.
    void DopasujWysokoscSugestii();
    // Each column as wide as its contents and its header; the table's spare
    // width goes to the category's names.
    void RozlozKolumny();
    void WypelnijLata();
    void PoWyborzeKategorii();
    void ZastosujSugestie();
    // Asks where, then writes; a failure is shown.
    void Eksportuj(const QString& tytul, const QString& filtr, const QString& rozszerzenie,
                   const std::function<bool(const QString&, QString*)>& zapis);
    int32_t WybranaKategoria() const;

    TProjektDB* fProjekt = nullptr;
    TModelPrzegladu* fModel = nullptr;
    QComboBox* fRok = nullptr;
    QCheckBox* fPozostale = nullptr;
    QCheckBox* fUkryte = nullptr;
    QTableView* fTabela = nullptr;
    TWykresKategorii* fWykres = nullptr;
    QGroupBox* fRamkaSugestii = nullptr;
    QLabel* fTytulSugestii = nullptr;
    QRadioButton* fSugestie[4] = {};
    QPushButton* fZastosuj = nullptr;
    QToolButton* fCsv = nullptr;
    QToolButton* fXlsx = nullptr;
    QToolButton* fPdf = nullptr;
};
