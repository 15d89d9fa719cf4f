/*
 * Shows due items in a dialog, one ticked row each, and afterwards gives back those the user left
 * ticked. The constructor takes the items over and fills the table in their order, so row w and
 * fPozycje[w] are one pair for as long as the dialog lives. Wybrane goes through the same pairs
 * and lays the choices of a row's two boxes over a copy of its item. The dialog itself books
 * nothing: its buttons only accept or reject, and a caller checks that result before using
 * Wybrane.
 */
#include "TOknoDoWykonania.h"

#include "OpisDoWykonania.h"

#include "FunkcjeWspolne.h"
#include "ListyWyboru.h"
#include "TKolekcjeDanych.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Kolumn comes last, so its value, 6, is the number of columns; the header labels are given in the
// same order.
enum TKolumna { Zaksieguj, Co, Data, Kwota, Osoba, Oszczednosc, Kolumn };

// An id the list does not offer (an order's entry in a category that no
// longer allows paying) stays chosen rather than silently becoming another.
QComboBox* Wybor(QComboBox* pole, int32_t id, const QString& opisSpozaListy) {
    int i = pole->findData(id);
    // An id of -1 missing from the list adds nothing and leaves the box as it was. With id 7 and a
    // list of 3 and 5, the box becomes 7, 3, 5 with place 0 chosen.
    if (i < 0 && id != -1) {
        pole->insertItem(0, opisSpozaListy, id);
        i = 0;
    }
    if (i >= 0)
        pole->setCurrentIndex(i);
    return pole;
}

} // namespace

TOknoDoWykonania::TOknoDoWykonania(const TKolekcjeDanych& kolekcje, std::vector<TPozycjaDoWykonania> pozycje,
                                   QWidget* rodzic)
    : QDialog(rodzic), fPozycje(std::move(pozycje)) {
    setWindowTitle(QStringLiteral("Do wykonania"));
    setObjectName(QStringLiteral("OknoDoWykonania"));
    auto* opis =
        new QLabel(QStringLiteral("Zaznaczone pozycje zostaną zaksięgowane od najstarszej, każda od razu "
                                  "zapisana. Osobę i oszczędność można zmienić przed zaksięgowaniem."),
                   this);
    opis->setWordWrap(true);
    fTabela = new QTableWidget(static_cast<int>(fPozycje.size()), Kolumn, this);
    fTabela->setHorizontalHeaderLabels({QStringLiteral("Zaksięguj"), QStringLiteral("Co"),
                                        QStringLiteral("Data"), QStringLiteral("Kwota"),
                                        QStringLiteral("Osoba"), QStringLiteral("Oszczędność")});
    fTabela->verticalHeader()->hide();
    fTabela->setSelectionMode(QAbstractItemView::NoSelection);
    fTabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int w = 0; w < static_cast<int>(fPozycje.size()); ++w) {
        const TPozycjaDoWykonania& p = fPozycje[static_cast<size_t>(w)];
        auto* zaznacz = new QTableWidgetItem;
        // Neither selectable nor editable: the cell can only be ticked. Every row starts ticked,
        // so accepting at once returns all of them.
        zaznacz->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        zaznacz->setCheckState(Qt::Checked);
        fTabela->setItem(w, Zaksieguj, zaznacz);
        const QString rodzaj = RodzajPozycji(p);
        // The three texts go in with one arg call, so a "%1" inside a name is not taken for a
        // place to fill.
        fTabela->setItem(w, Co,
                         new QTableWidgetItem(
                             QStringLiteral("%1 „%2” (%3)")
                                 .arg(rodzaj, p.Nazwa,
                                      p.Przychod ? QStringLiteral("przychód") : QStringLiteral("wydatek"))));
        fTabela->setItem(w, Data, new QTableWidgetItem(FormatujDate(QStringLiteral("dd.MM.yyyy"), p.Data)));
        auto* kwota = new QTableWidgetItem(FormatujKwote(p.Kwota, 2));
        kwota->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        fTabela->setItem(w, Kwota, kwota);
        auto* osoba = new QComboBox(fTabela);
        WypelnijOsoby(*osoba, kolekcje);
        // The table owns the box from here, and Wybrane finds it again by row and column. Wybor
        // searches the list, so the list is filled first.
        fTabela->setCellWidget(w, Osoba,
                               Wybor(osoba, p.IdOsoby, QStringLiteral("(osoba nr %1)").arg(p.IdOsoby)));
        auto* oszczednosc = new QComboBox(fTabela);
        WypelnijOszczednosci(*oszczednosc, kolekcje, p.Przychod);
        // Two steps: from the savings entry to its category, then to that category's description.
        // Wybor shows it only when the list lacks the entry.
        const QString opisOszczednosci = kolekcje.PobierzOpisKategoriiPoID(
            kolekcje.PobierzIDKatOszczednosciDlaOszczednosci(p.IdOszczednosci),
            TTabele::Kategorie_Oszczednosci);
        fTabela->setCellWidget(w, Oszczednosc, Wybor(oszczednosc, p.IdOszczednosci, opisOszczednosci));
    }
    fTabela->resizeColumnsToContents();
    fTabela->horizontalHeader()->setSectionResizeMode(Co, QHeaderView::Stretch);

    auto* przyciski = new QDialogButtonBox(this);
    przyciski->addButton(QStringLiteral("Zaksięguj zaznaczone"), QDialogButtonBox::AcceptRole)
        ->setDefault(true);
    przyciski->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    connect(przyciski, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(opis);
    uklad->addWidget(fTabela, 1);
    uklad->addWidget(przyciski);
    resize(760, 320);
}

std::vector<TPozycjaDoWykonania> TOknoDoWykonania::Wybrane() const {
    std::vector<TPozycjaDoWykonania> wybrane;
    for (int w = 0; w < static_cast<int>(fPozycje.size()); ++w) {
        if (fTabela->item(w, Zaksieguj)->checkState() != Qt::Checked)
            continue;
        TPozycjaDoWykonania p = fPozycje[static_cast<size_t>(w)];
        // An empty box has no current data, and toInt would turn that into 0; the item then keeps
        // the id it came with.
        if (const auto* osoba = qobject_cast<QComboBox*>(fTabela->cellWidget(w, Osoba));
            osoba && osoba->count())
            p.IdOsoby = osoba->currentData().toInt();
        if (const auto* o = qobject_cast<QComboBox*>(fTabela->cellWidget(w, Oszczednosc)); o && o->count())
            p.IdOszczednosci = o->currentData().toInt();
        wybrane.push_back(p);
    }
    return wybrane;
}
