/*
 * Refills combo boxes from the collections: each filler remembers the selected id, clears the box,
 * adds the rows that qualify and restores the choice by id. Positions may shift between refills,
 * so the id in the item data is what identifies a row.
 */
#include "ListyWyboru.h"

#include "TKolekcjeDanych.h"
#include "TOperacjeRejestru.h"

#include <QComboBox>

namespace {

void ZachowajWybor(QComboBox& pole, const QVariant& wybrana) {
    // findData gives -1 when the id is gone; the first row is then taken, and an empty box stays
    // without a selection.
    const int i = pole.findData(wybrana);
    pole.setCurrentIndex(i >= 0 ? i : 0);
}

} // namespace

int RolaKategoriiOszczednosci() {
    return Qt::UserRole + 1;
}

void WypelnijOsoby(QComboBox& pole, const TKolekcjeDanych& kolekcje) {
    const QVariant wybrana = pole.currentData();
    pole.clear();
    for (const auto& o : kolekcje.Osoby())
        if (o && !o->Usuniety())
            pole.addItem(o->ImieINazwisko().trimmed(), o->Id());
    ZachowajWybor(pole, wybrana);
}

void WypelnijOszczednosci(QComboBox& pole, const TKolekcjeDanych& kolekcje, bool przychod) {
    const QVariant wybrana = pole.currentData();
    pole.clear();
    for (const auto& k : kolekcje.KategorieOszczednosci()) {
        if (!k || k->Usuniety() || (!przychod && !k->MoznaZaplacic()))
            continue;
        const auto wpisy = TOperacjeRejestru::OszczednosciKategorii(kolekcje, k->Id());
        for (size_t i = 0; i < wpisy.size(); ++i) {
            QString opis = k->Opis();
            if (wpisy.size() > 1)
                opis += QStringLiteral(" — ") + (wpisy[i]->Komentarz().trimmed().isEmpty()
                                                     ? QStringLiteral("nr %1").arg(i + 1)
                                                     : wpisy[i]->Komentarz().trimmed());
            pole.addItem(opis, wpisy[i]->Id());
            // The row was just appended, so its index is count() - 1.
            pole.setItemData(pole.count() - 1, k->Id(), RolaKategoriiOszczednosci());
        }
    }
    ZachowajWybor(pole, wybrana);
}
