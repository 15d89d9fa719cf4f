#pragma once

#include "TProfilCSV.h"

#include <QDialog>
#include <QStringList>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;

// A CSV whose header no layout knows: the user says which column holds the
// date, the amount (or the debits and the credits), the title, the other
// party and its account, how the amounts and dates are written and the
// file's encoding. The answer is a layout, saved under its name and offered
// for every later file with that header.
class TOknoMapowaniaCSV : public QDialog {
    Q_OBJECT

public:
    TOknoMapowaniaCSV(const QString& plik, const QStringList& naglowek, QChar separator,
                      QWidget* rodzic = nullptr);

    // The layout as the controls give it; empty, with the reason in
    // Blad(), when it cannot read a file.
    std::optional<TProfilCSV> Profil() const;
    // Shows a saved layout for correcting: its name, columns and settings.
    void UstawProfil(const TProfilCSV& profil);
    QString Blad() const;

    QLineEdit* PoleNazwy() const { return fNazwa; }
    QComboBox* Kolumna(const QString& pole) const;
    QComboBox* PoleFormatuDaty() const { return fFormatDaty; }

private:
    QComboBox* DodajKolumne(const QString& etykieta, const QString& pole, bool zBrakiem,
                            const QStringList& wzorce);
    void Sprawdz();

    QStringList fNaglowek;
    QChar fSeparator;
    QLabel* fOpis = nullptr;
    QLineEdit* fNazwa = nullptr;
    QComboBox* fZnakDziesietny = nullptr;
    QComboBox* fFormatDaty = nullptr;
    QComboBox* fKodowanie = nullptr;
    QLabel* fBlad = nullptr;
    QList<std::pair<QString, QComboBox*>> fKolumny;
};
