#pragma once

#include "TPozycjaDoWykonania.h"

#include <QDialog>

#include <vector>

class QTableWidget;
class TKolekcjeDanych;

// What is due, one row each, oldest first: the user unticks what is not to
// be booked now and may change the person and the savings entry of each
// before booking.
class TOknoDoWykonania : public QDialog {
    Q_OBJECT

public:
    TOknoDoWykonania(const TKolekcjeDanych& kolekcje, std::vector<TPozycjaDoWykonania> pozycje,
                     QWidget* rodzic = nullptr);

    // The ticked rows with the person and the entry chosen, in the order shown.
    std::vector<TPozycjaDoWykonania> Wybrane() const;
    QTableWidget* Tabela() const { return fTabela; }

private:
    std::vector<TPozycjaDoWykonania> fPozycje;
    QTableWidget* fTabela = nullptr;
};
