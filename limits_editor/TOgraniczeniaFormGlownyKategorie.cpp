// The category list: filling, sorting, selection and its limit markers.
#include "TOgraniczeniaFormGlowny.h"

#include "FunkcjeWspolne.h"
#include "TEdytorKwoty.h"
#include "TKolekcjeDanych.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QToolButton>

#include <algorithm>

namespace {
// The same text as ZbudujEdytory gives lbl_Kategoria at the start; change both together, or the
// caption will differ after the first refill.
const QString BrakWyboru = QStringLiteral("(wybierz kategorię)");
}

// Returns an empty string when nothing is selected. A category with an empty description would
// look the same, so callers that need the difference test selectedItems().
QString TOgraniczeniaFormGlowny::WybranaKategoria() const {
    const QList<QListWidgetItem*> wybrane = lstbox_KatWydatkow->selectedItems();
    return wybrane.isEmpty() ? QString() : wybrane.first()->text();
}

// The year is checked first because WybranyRok() gives 0 without a selection. A stored record
// alone is not enough: 0 and 1200 count as a limit, 0 and 0 do not.
bool TOgraniczeniaFormGlowny::KategoriaMaOgraniczenie(const QString& opis) const {
    TKolekcjeDanych* kolekcje = Kolekcje();
    if (!kolekcje || !JestWybranyRok())
        return false;
    const TOgraniczenie* ograniczenie = kolekcje->PobierzOgraniczenieDlaKategoriiWydatku(opis, WybranyRok());
    return ograniczenie && (ograniczenie->MaxMiesiac() != 0 || ograniczenie->MaxRok() != 0);
}

// The markers are worked out anew on painting, so the items themselves need no change.
void TOgraniczeniaFormGlowny::OdswiezListe() {
    lstbox_KatWydatkow->viewport()->update();
}

void TOgraniczeniaFormGlowny::DodajPozycjeListy(const QString& tekst) {
    if (!fListaPosortowana) {
        lstbox_KatWydatkow->addItem(tekst);
        return;
    }
    // Sorted mode keeps the locale's case-insensitive order; equal texts keep
    // the order in which they came.
    int dol = 0, gora = lstbox_KatWydatkow->count();
    while (dol < gora) {
        const int srodek = (dol + gora) / 2;
        // Equality moves right, past the items already there. With "Auto", "Dom", "Zdrowie" and a
        // new "dom", "Dom" compares equal and dol becomes 2, then "Zdrowie" is greater and gora
        // stays 2: the text goes in after "Dom".
        if (PorownajTekstyBezWielkosciLiter(lstbox_KatWydatkow->item(srodek)->text(), tekst) <= 0)
            dol = srodek + 1;
        else
            gora = srodek;
    }
    lstbox_KatWydatkow->insertItem(dol, tekst);
}

void TOgraniczeniaFormGlowny::WypelnijListeKategorii(bool pokazujUkryte) {
    {
        // Clearing the list drops the selection. Blocking keeps lstbox_KatWydatkowClick from
        // running on a half-filled list, which is why the caption and the controls are reset by
        // hand.
        const QSignalBlocker blokada(lstbox_KatWydatkow);
        lstbox_KatWydatkow->setUpdatesEnabled(false);
        lstbox_KatWydatkow->clear();
        lbl_Kategoria->setText(BrakWyboru);
        if (TKolekcjeDanych* kolekcje = Kolekcje()) {
            for (const auto& kategoria : kolekcje->KategorieWydatki()) {
                // Records marked for deletion stay out even when hidden categories are shown; the
                // Usuniety() flag is what the check box governs.
                if (kategoria->Zmiany() == TTypModyfikacji::Usunieto)
                    continue;
                if (!kategoria->Usuniety() || pokazujUkryte)
                    DodajPozycjeListy(kategoria->Opis());
            }
        }
        lstbox_KatWydatkow->setUpdatesEnabled(true);
    }
    // A refilled list starts at its top, whatever was scrolled before.
    lstbox_KatWydatkow->scrollToTop();
    UstawDostepnoscKontrolek();
}

void TOgraniczeniaFormGlowny::UstawDostepnoscKontrolek() {
    const bool wybrano = !lstbox_KatWydatkow->selectedItems().isEmpty();
    spine_MaxMiesiac->setEnabled(wybrano);
    spine_MaxRok->setEnabled(wybrano);
    sbtn_UsunOgraniczenie->setEnabled(wybrano);
    pan_Grid->setVisible(wybrano);
}

void TOgraniczeniaFormGlowny::lstbox_KatWydatkowClick() {
    const QString opis = WybranaKategoria();
    const bool wybrano = !lstbox_KatWydatkow->selectedItems().isEmpty();
    lbl_Kategoria->setText(wybrano ? opis : BrakWyboru);

    // Zeroed first, so a category without a record for the year does not keep the previous one's
    // amounts.
    UstawEdytory(0, 0);
    pan_Warning->hide();
    UstawDostepnoscKontrolek();
    WypelnijSiatke();

    TKolekcjeDanych* kolekcje = Kolekcje();
    if (kolekcje && wybrano && JestWybranyRok())
        if (const TOgraniczenie* ograniczenie =
                kolekcje->PobierzOgraniczenieDlaKategoriiWydatku(opis, WybranyRok()))
            UstawEdytory(ograniczenie->MaxMiesiac(), ograniczenie->MaxRok());
    PokazOstrzezenie();
}

void TOgraniczeniaFormGlowny::cb_PokazujUkryteKategorieClick() {
    const bool pokazuj = cb_PokazujUkryteKategorie->isChecked();
    WypelnijListeKategorii(pokazuj);
    ZapiszBoolWRejestrze(TKluczGlownyRejestru::BiezacyUzytkownik, KluczRejestruPennaro,
                         QStringLiteral("Planer.PokazujUkryteKategorieWydatkow"), pokazuj);
}

void TOgraniczeniaFormGlowny::sbtn_SortujAZClick() {
    // Refilling with sorted mode off first restores the collection's order. The stable sort then
    // keeps that order among texts that differ only in case.
    fListaPosortowana = false;
    WypelnijListeKategorii(cb_PokazujUkryteKategorie->isChecked());
    // Switching sorted mode on reorders what is there; later refills insert in order.
    fListaPosortowana = true;
    QStringList teksty;
    for (int i = 0; i < lstbox_KatWydatkow->count(); ++i)
        teksty << lstbox_KatWydatkow->item(i)->text();
    std::stable_sort(teksty.begin(), teksty.end(), [](const QString& a, const QString& b) {
        return PorownajTekstyBezWielkosciLiter(a, b) < 0;
    });
    const QSignalBlocker blokada(lstbox_KatWydatkow);
    lstbox_KatWydatkow->clear();
    lstbox_KatWydatkow->addItems(teksty);
    lstbox_KatWydatkow->scrollToTop();
}

// No weights are compared here: the list takes the order in which KategorieWydatki() yields the
// categories, and later refills append in that order too.
void TOgraniczeniaFormGlowny::sbtn_SortujWagaClick() {
    fListaPosortowana = false;
    WypelnijListeKategorii(cb_PokazujUkryteKategorie->isChecked());
}
