#pragma once

#include "TTabele.h"

#include <QDialog>

#include <cstdint>
#include <functional>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class TJednostkaPracy;
class TProjektDB;

// "Kategorie…": the expense and income categories of the ledger, to add,
// rename, hide or show, and weigh (the order the lists show them in). Each
// change is a command saved at once as a unit of work, with the table's
// rules (the last visible category cannot be hidden); a refused change is
// said beside the list and memory stays as the file has it.
class TOknoKategorii : public QDialog {
    Q_OBJECT

public:
    TOknoKategorii(TProjektDB& projekt, QWidget* rodzic = nullptr);

    // Whether anything was saved: the views over the ledger follow it.
    bool Zmieniono() const { return fZmieniono; }

    // The user's answers to "a name" questions; tests answer instead.
    using TPytanie = std::function<QString(QWidget*, const QString& tytul, const QString& poczatek)>;
    static TPytanie& Pytanie();

    void Dodaj(const QString& opis);
    void ZmienNazwe(const QString& opis);
    void PrzelaczWidocznosc();
    void UstawWage(int waga);
    // The kind shown: Kategorie_Wydatki or Kategorie_Przychody.
    void PokazRodzaj(TTabele tabela);
    QListWidget* Lista() const { return fLista; }
    QString Blad() const;

private:
    void Wypelnij(int32_t wybrany = 0);
    int32_t Wybrany() const;
    TTabele Tabela() const;
    // Runs the command and saves its unit; false (memory as the file has
    // it, the reason beside the list) when it was refused.
    bool Wykonaj(const std::function<void(TJednostkaPracy&)>& polecenie);
    // The selected category with the fields `zmiana` gives it.
    void Zmien(const std::function<void(QString& opis, uint32_t& waga, bool& ukryta)>& zmiana);

    TProjektDB& fProjekt;
    QComboBox* fRodzaj = nullptr;
    QListWidget* fLista = nullptr;
    QPushButton* fWidocznosc = nullptr;
    QSpinBox* fWaga = nullptr;
    QLabel* fBlad = nullptr;
    bool fZmieniono = false;
};
