#pragma once

#include "TOknoKomunikatu.h"
#include "TPrezenterKomunikatow.h"

class QWidget;

// Shows the data layer's boxes as the given window's own while it lives, so
// an error of a batch run while the ledger opens reaches the user, not only
// stderr.
class TPrezenterOkien {
public:
    explicit TPrezenterOkien(QWidget* rodzic) {
        fPoprzedni = TPrezenterKomunikatow::Ustaw([rodzic](const QString& tytul, const QString& tekst,
                                                           TPrezenterKomunikatow::TIkona ikona) {
            const auto ikonaOkna =
                ikona == TPrezenterKomunikatow::TIkona::Blad          ? TOknoKomunikatu::TIkona::Blad
                : ikona == TPrezenterKomunikatow::TIkona::Ostrzezenie ? TOknoKomunikatu::TIkona::Ostrzezenie
                                                                      : TOknoKomunikatu::TIkona::Informacja;
            TOknoKomunikatu::Pokaz(rodzic, tytul, tekst, ikonaOkna, TOknoKomunikatu::TPrzyciski::OK);
        });
    }
    ~TPrezenterOkien() { TPrezenterKomunikatow::Ustaw(fPoprzedni); }
    TPrezenterOkien(const TPrezenterOkien&) = delete;
    TPrezenterOkien& operator=(const TPrezenterOkien&) = delete;

private:
    TPrezenterKomunikatow::TFunkcja fPoprzedni;
};
