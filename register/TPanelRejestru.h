#pragma once

#include "TPozycjaDoWykonania.h"

#include <QWidget>

#include <memory>
#include <vector>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TFormularzWpisu;
class TLiniaLimitu;
class TModelRejestru;
class TOperacjeRejestru;
class TProjektDB;

// The register of expenses and incomes: filters, the entry form, the rows
// newest first and the totals of the rows shown. Every entry, change,
// deletion and undo is saved at once as one transaction; the rows, the
// limit line and (through Zmieniono) the other views follow it without
// reading the file again.
class TPanelRejestru : public QWidget {
    Q_OBJECT

public:
    explicit TPanelRejestru(QWidget* rodzic = nullptr);
    ~TPanelRejestru() override;

    // The ledger shown, not owned; null empties the panel.
    void UstawProjekt(TProjektDB* projekt);
    // The ledger changed elsewhere (the limits window, a reload): rows and
    // lists again. The undo history of the ledger stays.
    void Odswiez();

    // Saves the form's entry or change; false, with the reason beside the
    // form, when it was not saved.
    bool Zapisz();
    void EdytujWybrany();
    // The limit line's median suggestion becomes the category's monthly
    // limit in the year, saved at once; the typed entry stays.
    bool UstawSugerowanyLimit(int32_t idKategorii, uint16_t rok, double kwota);
    // Asks, then deletes the selected row.
    bool UsunWybrany();
    bool Cofnij();
    // What is due now, oldest first, the person and the savings entry of
    // the form standing in where the ledger names none.
    std::vector<TPozycjaDoWykonania> PozycjeDoWykonania() const;
    // Opens the list of what is due (F9); the ticked rows are booked when
    // the user confirms it.
    void PokazDoWykonania();
    // Books each in turn, each saved at once; stops at the first that cannot
    // be booked and says why. Returns how many were booked.
    int Zaksieguj(const std::vector<TPozycjaDoWykonania>& pozycje);

    TModelRejestru* Model() const { return fModel; }
    TFormularzWpisu* Formularz() const { return fFormularz; }
    QTableView* Tabela() const { return fTabela; }
    QString Sumy() const;
    // "Do wykonania: 3 zlecenia stałe, 1 płatność planowana"; empty when
    // nothing is due.
    QString DoWykonania() const;
    void UstawOkres(int okres);
    void UstawTekstFiltru(const QString& tekst);

signals:
    // The ledger's contents changed and are saved.
    void Zmieniono();

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void Zbuduj();
    void WypelnijFiltry();
    void ZastosujFiltr();
    void PoZapisie(bool przychod, int32_t id, const QString& informacja);
    void OdswiezSumy();
    void OdswiezCofnij();
    void OdswiezDoWykonania();

    TProjektDB* fProjekt = nullptr;
    std::unique_ptr<TOperacjeRejestru> fOperacje;
    std::unique_ptr<TLiniaLimitu> fLinia;
    TModelRejestru* fModel = nullptr;
    TFormularzWpisu* fFormularz = nullptr;
    QTableView* fTabela = nullptr;
    QComboBox* fOkres = nullptr;
    QDateEdit* fOd = nullptr;
    QDateEdit* fDo = nullptr;
    QComboBox* fKategoria = nullptr;
    QComboBox* fOsoba = nullptr;
    QLineEdit* fTekst = nullptr;
    QLabel* fSumy = nullptr;
    QLabel* fDoWykonania = nullptr;
    QPushButton* fWykonaj = nullptr;
    QPushButton* fCofnij = nullptr;
};
