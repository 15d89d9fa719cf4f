/*
 * What is due is worked out afresh from the ledger on each call of PozycjeDoWykonania; no list is
 * kept between calls. The strip above the form and the window both start from that list, and the
 * rows accepted in the window go to Zaksieguj, which books them one by one through fOperacje.
 * Reading the list needs only fProjekt, while opening the window and booking need fOperacje as
 * well.
 */
#include "TPanelRejestru.h"

#include "OpisDoWykonania.h"

#include "FunkcjeWspolne.h"
#include "TFormularzWpisu.h"
#include "TOknoDoWykonania.h"
#include "TOperacjeRejestru.h"
#include "TProjektDB.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <exception>

// The strip of what is due: standing orders and plans whose date has come,
// told above the form and booked from the window F9 opens.

QString TPanelRejestru::DoWykonania() const {
    // isHidden tells whether the label itself was hidden, so the text is returned even while the
    // panel around it is not on screen.
    return fDoWykonania->isHidden() ? QString() : fDoWykonania->text();
}

void TPanelRejestru::OdswiezDoWykonania() {
    QStringList szczegoly;
    qsizetype zlecen = 0, planow = 0;
    for (const TPozycjaDoWykonania& p : PozycjeDoWykonania()) {
        // The conditional picks which of the two counters is incremented.
        ++(p.Plan ? planow : zlecen);
        szczegoly << QStringLiteral("%1 „%2” na %3: %4")
                         .arg(RodzajPozycji(p), p.Nazwa, FormatujDate(QStringLiteral("dd.MM.yyyy"), p.Termin),
                              FormatujKwote(p.Kwota, 2));
    }
    const bool jest = zlecen + planow > 0;
    fDoWykonania->setText(QStringLiteral("Do wykonania: ") + LiczbaPozycji(zlecen, planow));
    fDoWykonania->setToolTip(szczegoly.join(QLatin1Char('\n')));
    fDoWykonania->setVisible(jest);
    // The strip can be read without fOperacje, but the button leads to booking and stays hidden
    // then.
    fWykonaj->setVisible(jest && fOperacje);
}

std::vector<TPozycjaDoWykonania> TPanelRejestru::PozycjeDoWykonania() const {
    if (!fProjekt)
        return {};
    // An empty combo box gives an invalid QVariant, passed on as -1.
    const QVariant osoba = fFormularz->PoleOsoby()->currentData();
    const QVariant oszczednosc = fFormularz->PoleOszczednosci()->currentData();
    return TOperacjeRejestru::DoWykonania(*fProjekt->Kolekcje(), Now(), osoba.isValid() ? osoba.toInt() : -1,
                                          oszczednosc.isValid() ? oszczednosc.toInt() : -1);
}

void TPanelRejestru::PokazDoWykonania() {
    if (!fOperacje)
        return;
    try {
        std::vector<TPozycjaDoWykonania> pozycje = PozycjeDoWykonania();
        if (pozycje.empty())
            return;
        auto* okno = new TOknoDoWykonania(*fProjekt->Kolekcje(), std::move(pozycje), this);
        okno->setAttribute(Qt::WA_DeleteOnClose);
        // WA_DeleteOnClose defers the deletion to the event loop, so okno still exists when
        // accepted runs this lambda.
        connect(okno, &QDialog::accepted, this, [this, okno] { Zaksieguj(okno->Wybrane()); });
        // open returns at once; the booking comes later, outside this try, and Zaksieguj catches
        // its own exceptions.
        okno->open();
    } catch (const std::exception& e) {
        fFormularz->PokazBlad(QStringLiteral("Nie można pokazać, co jest do wykonania: ") +
                              QString::fromUtf8(e.what()));
    }
}

int TPanelRejestru::Zaksieguj(const std::vector<TPozycjaDoWykonania>& pozycje) {
    if (!fOperacje)
        return 0;
    try {
        qsizetype zlecen = 0, planow = 0;
        QString blad;
        for (const TPozycjaDoWykonania& p : pozycje) {
            const auto wynik = fOperacje->Zaksieguj(p);
            if (!wynik.Udany) {
                blad = QStringLiteral("Nie zaksięgowano: %1 „%2” z %3: %4")
                           .arg(RodzajPozycji(p), p.Nazwa, FormatujDate(QStringLiteral("dd.MM.yyyy"), p.Data),
                                wynik.Blad);
                break;
            }
            ++(p.Plan ? planow : zlecen);
        }
        // Rows booked before a refusal are already saved, so the views are refreshed even when
        // blad is set. With three rows and the second refused, one is counted, the third is not
        // tried and 1 is returned.
        if (zlecen + planow > 0)
            PoZapisie(false, -1, QStringLiteral("Zaksięgowano: %1.").arg(LiczbaPozycji(zlecen, planow)));
        if (!blad.isEmpty())
            fFormularz->PokazBlad(blad);
        return static_cast<int>(zlecen + planow);
    } catch (const std::exception& e) {
        fFormularz->PokazBlad(QStringLiteral("Nie zaksięgowano: ") + QString::fromUtf8(e.what()));
        return 0;
    }
}
