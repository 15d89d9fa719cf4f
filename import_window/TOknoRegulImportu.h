#pragma once

#include "TRegulaImportu.h"

#include <QDialog>
#include <QStringList>
#include <QVariant>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class TProjektDB;

// The import's rules as a list the user puts in order, corrects or thins
// out: what an operation says (title, other party, account, amount between)
// and what it then gets (category, person, comment). "Zapisz" makes the
// file's rules exactly the list, in one transaction; a rule that cannot be
// read is named and nothing is saved.
class TOknoRegulImportu : public QDialog {
    Q_OBJECT

public:
    explicit TOknoRegulImportu(TProjektDB& projekt, QWidget* rodzic = nullptr);

    enum TKolumna {
        TytulZawiera,
        Kontrahent,
        Rachunek,
        KwotaOd,
        KwotaDo,
        Rodzaj,
        Kategoria,
        Osoba,
        Komentarz,
        LiczbaKolumn
    };

    QTableWidget* Tabela() const { return fTabela; }
    // The selected rule one place earlier (-1) or later (+1).
    void Przesun(int oIle);
    void UsunWybrana();
    // Saves the list; false, with the reason shown, when a rule cannot be read.
    bool Zapisz();
    QString Blad() const;

private:
    // A row as the user left it, read or not.
    struct TWiersz {
        QStringList Teksty;
        bool Przychod = false;
        QVariant Kategoria, Osoba;
    };
    TWiersz Wiersz(int wiersz) const;
    void UstawWiersz(int wiersz, const TWiersz& stan);
    // An editor still open gives its text to its cell.
    void ZatwierdzEdycje();
    void Wypelnij();
    // The rules as the table shows them now; false when one cannot be read.
    bool Odczytaj(std::vector<TRegulaImportu>& reguly);
    void WypelnijKategorie(QComboBox* lista, bool przychod, int32_t wybrana) const;

    TProjektDB& fProjekt;
    std::vector<TRegulaImportu> fReguly;
    QTableWidget* fTabela = nullptr;
    QLabel* fBlad = nullptr;
    QPushButton* fZapisz = nullptr;
};
