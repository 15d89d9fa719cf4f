#pragma once

#include <QDialog>

class QPushButton;
class QTableWidget;
class TProjektDB;

// The imports the ledger remembers, newest first: when, which file, how
// many expenses and incomes it added and how many rows it left out.
// "Cofnij import" removes an import's rows as they stand now, with their
// money, after a question that says how many of them were changed since.
class TOknoHistoriiImportow : public QDialog {
    Q_OBJECT

public:
    explicit TOknoHistoriiImportow(TProjektDB& projekt, QWidget* rodzic = nullptr);

    QTableWidget* Tabela() const { return fTabela; }
    // Undoes the selected import; false when nothing was undone.
    bool CofnijWybrany();
    // Whether an import was undone while the window was open.
    bool Zmieniono() const { return fZmieniono; }

private:
    // Kiedy, Plik, Wydatki, Przychody, Przelewy, Pominięte, then the state.
    static constexpr int KolumnaStanu = 6;

    void Wypelnij();

    TProjektDB& fProjekt;
    QTableWidget* fTabela = nullptr;
    QPushButton* fCofnij = nullptr;
    bool fZmieniono = false;
};
