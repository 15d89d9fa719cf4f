/*
 * Edits the category cell of an import row with a drop-down list: the list is filled for the row's
 * kind, set to the current category id, and its choice is written back through the model's
 * setData.
 */
#include "TEdytorKategorii.h"

#include "TModelImportu.h"

#include <QComboBox>

QWidget* TEdytorKategorii::createEditor(QWidget* rodzic, const QStyleOptionViewItem&,
                                        const QModelIndex& indeks) const {
    const auto* model = qobject_cast<const TModelImportu*>(indeks.model());
    auto* lista = new QComboBox(rodzic);
    lista->setEditable(false);
    if (model) {
        for (const auto& [id, nazwa] : model->Kategorie(model->Pozycja(indeks.row()).Przychod())) {
            lista->addItem(nazwa, id);
        }
    }
    return lista;
}

void TEdytorKategorii::setEditorData(QWidget* edytor, const QModelIndex& indeks) const {
    auto* lista = static_cast<QComboBox*>(edytor);
    // A category missing from the list gives -1, which leaves the list without a selection.
    lista->setCurrentIndex(lista->findData(indeks.data(Qt::EditRole)));
}

void TEdytorKategorii::setModelData(QWidget* edytor, QAbstractItemModel* model,
                                    const QModelIndex& indeks) const {
    const auto* lista = static_cast<QComboBox*>(edytor);
    // With nothing selected the row keeps its category.
    if (lista->currentIndex() >= 0) {
        model->setData(indeks, lista->currentData(), Qt::EditRole);
    }
}
