#pragma once

#include "TCzytnikWyciagow.h"
#include "TImportWyciagu.h"
#include "TPozycjaImportu.h"

#include <QDialog>
#include <QString>
#include <vector>

class QLabel;
class QPushButton;
class QTableView;
class TModelImportu;
class TProjektDB;

// The preview of a bank statement: every operation with its date, amount,
// title, other party, the category and person the rules propose and its
// state (new, imported before, like an entry already in the ledger). The
// user unticks rows and changes categories, one row or every row of one
// other party, and makes a rule of a correction (Ctrl+R); "Importuj" writes
// every ticked row in one transaction, or nothing and says why.
class TOknoImportu : public QDialog {
    Q_OBJECT

public:
    TOknoImportu(TProjektDB& projekt, const QString& sciezka, TPlikWyciagu plik,
                 std::vector<TPozycjaImportu> pozycje, QWidget* rodzic = nullptr);
    ~TOknoImportu() override;

    // The whole import of a file the user chose: reading it (a file that
    // cannot be read is refused with its line and field named), the choice
    // of the savings entry of an account met for the first time, the
    // preview and the import. True when rows were written.
    static bool Importuj(QWidget* rodzic, TProjektDB& projekt, const QString& sciezka);

    TModelImportu* Model() const { return fModel; }
    QTableView* Tabela() const { return fTabela; }
    // "Importuj": false, with the reason in a box, when nothing was written.
    bool Zapisz();
    // The current row's other party (or, without one, its title) and
    // category become a rule, applied at once to the other rows of that party.
    bool UtworzRegule();
    // The current row's category for every row of its other party.
    void ZastosujDlaKontrahenta();
    QString Podsumowanie() const;

private:
    static QString TekstPodsumowania(const TImportWyciagu::TPodsumowanie& podsumowanie);
    void Odswiez();
    void Blad(const QString& tresc);

    TProjektDB& fProjekt;
    QString fSciezka;
    TPlikWyciagu fPlik;
    std::unique_ptr<TImportWyciagu> fImport;
    TModelImportu* fModel = nullptr;
    QTableView* fTabela = nullptr;
    QLabel* fPodsumowanie = nullptr;
    QLabel* fPodpowiedz = nullptr;
    QPushButton* fImportuj = nullptr;
};
