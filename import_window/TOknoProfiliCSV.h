#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;
class TProjektDB;

// The CSV layouts the user mapped, by name: one can be corrected (its
// columns, decimal mark, date format, encoding or name) or forgotten, so
// that its files are asked about again.
class TOknoProfiliCSV : public QDialog {
    Q_OBJECT

public:
    explicit TOknoProfiliCSV(TProjektDB& projekt, QWidget* rodzic = nullptr);

    QListWidget* Lista() const { return fLista; }
    // Opens the selected layout for correcting; true when a change was saved.
    bool ZmienWybrany();
    // Forgets the selected layout after a question; true when it was removed.
    bool UsunWybrany();

private:
    void Wypelnij();
    void Blad(const QString& tresc);

    TProjektDB& fProjekt;
    QListWidget* fLista = nullptr;
    QPushButton* fZmien = nullptr;
    QPushButton* fUsun = nullptr;
};
