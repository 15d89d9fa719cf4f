/*
 * Lets the user add, rename, hide and weigh the expense and income categories of a ledger. The
 * kind box carries the table as item data; Tabela reads it and DlaRodzaju turns it into a record
 * type, so one set of templates serves both kinds. Every edit goes through Wykonaj, which saves it
 * at once as one unit of work, and Wypelnij then rebuilds the list from the collections. Errors
 * stay in the dialog as text, and fZmieniono records that something was saved.
 */
#include "TOknoKategorii.h"

#include "EBlad.h"
#include "TJednostkaPracy.h"
#include "TKategoriaPrzychody.h"
#include "TKategoriaWydatki.h"
#include "TKolekcjeDanych.h"
#include "TProjektDB.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

namespace {

// The records of one kind, read alike: both kinds have the same fields.
template <class T> struct TRodzaj { static TListaRekordow<T>& Lista(TKolekcjeDanych& k); };
template <> TListaRekordow<TKategoriaWydatki>& TRodzaj<TKategoriaWydatki>::Lista(TKolekcjeDanych& k) {
    return k.KategorieWydatki();
}
template <> TListaRekordow<TKategoriaPrzychody>& TRodzaj<TKategoriaPrzychody>::Lista(TKolekcjeDanych& k) {
    return k.KategoriePrzychody();
}

// Returns null when no record has the id, so callers must check. The collection keeps ownership of
// the record, and its empty slots are skipped.
template <class T> T* Znajdz(TKolekcjeDanych& k, int32_t id) {
    for (auto& c : TRodzaj<T>::Lista(k))
        if (c && c->Id() == id)
            return c.get();
    return nullptr;
}

// Calls f with the list of the kind the table holds.
template <class F> void DlaRodzaju(TTabele tabela, F&& f) {
    // The pointer is null and carries only its type, from which the templated lambdas deduce T; it
    // must not be dereferenced. Any table other than the income one counts as expenses.
    if (tabela == TTabele::Kategorie_Przychody)
        f(static_cast<TKategoriaPrzychody*>(nullptr));
    else
        f(static_cast<TKategoriaWydatki*>(nullptr));
}

} // namespace

TOknoKategorii::TPytanie& TOknoKategorii::Pytanie() {
    // Cancelling makes getText return a null string, which is what the callers test before they
    // act. A replacement has to keep to that.
    static TPytanie pytanie = [](QWidget* rodzic, const QString& tytul, const QString& poczatek) {
        return QInputDialog::getText(rodzic, tytul, QStringLiteral("Nazwa kategorii:"), QLineEdit::Normal,
                                     poczatek);
    };
    return pytanie;
}

TOknoKategorii::TOknoKategorii(TProjektDB& projekt, QWidget* rodzic) : QDialog(rodzic), fProjekt(projekt) {
    setObjectName(QStringLiteral("OknoKategorii"));
    setWindowTitle(QStringLiteral("Kategorie"));
    fRodzaj = new QComboBox(this);
    fRodzaj->setObjectName(QStringLiteral("cbb_Rodzaj"));
    fRodzaj->addItem(QStringLiteral("Kategorie wydatków"), int(TTabele::Kategorie_Wydatki));
    fRodzaj->addItem(QStringLiteral("Kategorie przychodów"), int(TTabele::Kategorie_Przychody));
    fRodzaj->setAccessibleName(QStringLiteral("Rodzaj kategorii"));
    fLista = new QListWidget(this);
    fLista->setObjectName(QStringLiteral("lst_Kategorie"));
    fLista->setAccessibleName(QStringLiteral("Kategorie"));
    auto* dodaj = new QPushButton(QStringLiteral("&Dodaj…"), this);
    auto* nazwa = new QPushButton(QStringLiteral("Zmień &nazwę…"), this);
    fWidocznosc = new QPushButton(QStringLiteral("&Ukryj"), this);
    fWidocznosc->setObjectName(QStringLiteral("btn_Widocznosc"));
    fWaga = new QSpinBox(this);
    fWaga->setObjectName(QStringLiteral("spin_Waga"));
    fWaga->setRange(0, 1000000);
    fWaga->setToolTip(QStringLiteral("Kategorie o mniejszej wadze są na listach wyżej"));
    auto* etykietaWagi = new QLabel(QStringLiteral("&Waga:"), this);
    etykietaWagi->setBuddy(fWaga);
    fBlad = new QLabel(this);
    fBlad->setObjectName(QStringLiteral("Blad"));
    fBlad->setWordWrap(true);
    fBlad->setStyleSheet(QStringLiteral("color: #b00000;"));
    auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Close, this);

    auto* uklad = new QGridLayout(this);
    uklad->addWidget(fRodzaj, 0, 0, 1, 2);
    uklad->addWidget(fLista, 1, 0, 5, 1);
    uklad->addWidget(dodaj, 1, 1);
    uklad->addWidget(nazwa, 2, 1);
    uklad->addWidget(fWidocznosc, 3, 1);
    auto* waga = new QHBoxLayout;
    waga->addWidget(etykietaWagi);
    waga->addWidget(fWaga, 1);
    uklad->addLayout(waga, 4, 1);
    uklad->setRowStretch(5, 1);
    uklad->addWidget(fBlad, 6, 0, 1, 2);
    uklad->addWidget(przyciski, 7, 0, 1, 2);

    connect(fRodzaj, &QComboBox::currentIndexChanged, this, [this] { Wypelnij(); });
    connect(fLista, &QListWidget::currentRowChanged, this, [this] {
        DlaRodzaju(Tabela(), [this]<class T>(T*) {
            const T* c = Znajdz<T>(*fProjekt.Kolekcje(), Wybrany());
            const QSignalBlocker b(fWaga);
            // The limit is applied while the value is still unsigned: a weight of 4000000000 shows
            // as 1000000, where a direct cast to int could turn negative. Without a selection the
            // box shows 0.
            fWaga->setValue(c ? int(std::min<uint32_t>(c->Waga(), uint32_t(fWaga->maximum()))) : 0);
            fWidocznosc->setText(c && c->Usuniety() ? QStringLiteral("Pok&aż") : QStringLiteral("&Ukryj"));
        });
    });
    connect(dodaj, &QPushButton::clicked, this, [this] {
        const QString opis = Pytanie()(this, QStringLiteral("Nowa kategoria"), QString());
        if (!opis.isNull())
            Dodaj(opis);
    });
    connect(nazwa, &QPushButton::clicked, this, [this] {
        if (QListWidgetItem* w = fLista->currentItem()) {
            // The question starts from the name kept in the item's data, since the visible text
            // may end in " (ukryta)".
            const QString opis = Pytanie()(this, QStringLiteral("Zmień nazwę kategorii"),
                                           w->data(Qt::UserRole + 1).toString());
            if (!opis.isNull())
                ZmienNazwe(opis);
        }
    });
    connect(fWidocznosc, &QPushButton::clicked, this, [this] { PrzelaczWidocznosc(); });
    // Sent on Enter or when the box loses focus, so typing 120 saves once and not also for 1 and
    // 12.
    connect(fWaga, &QSpinBox::editingFinished, this, [this] { UstawWage(fWaga->value()); });
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
    Wypelnij();
}

TTabele TOknoKategorii::Tabela() const {
    return static_cast<TTabele>(fRodzaj->currentData().toInt());
}

void TOknoKategorii::PokazRodzaj(TTabele tabela) {
    // findData returns -1 for a table the box does not list; the first entry, expenses, is chosen
    // then.
    fRodzaj->setCurrentIndex(std::max(0, fRodzaj->findData(int(tabela))));
}

QString TOknoKategorii::Blad() const {
    return fBlad->text();
}

// Returns 0 when no row is current.
int32_t TOknoKategorii::Wybrany() const {
    const QListWidgetItem* w = fLista->currentItem();
    return w ? w->data(Qt::UserRole).toInt() : 0;
}

void TOknoKategorii::Wypelnij(int32_t wybrany) {
    const QSignalBlocker blokada(fLista);
    fLista->clear();
    DlaRodzaju(Tabela(), [&]<class T>(T*) {
        std::vector<const T*> kategorie;
        for (const auto& c : TRodzaj<T>::Lista(*fProjekt.Kolekcje()))
            if (c && c->Zmiany() != TTypModyfikacji::Usunieto)
                kategorie.push_back(c.get());
        // Lower weights come first, equal weights go by name in the user's locale, and full ties
        // keep the collection's order. Dom (5), Opał (1) and Auto (5) become Opał, Auto, Dom.
        std::stable_sort(kategorie.begin(), kategorie.end(), [](const T* a, const T* b) {
            return a->Waga() != b->Waga() ? a->Waga() < b->Waga()
                                          : QString::localeAwareCompare(a->Opis(), b->Opis()) < 0;
        });
        for (const T* c : kategorie) {
            auto* w = new QListWidgetItem(c->Usuniety() ? c->Opis() + QStringLiteral(" (ukryta)") : c->Opis(),
                                          fLista);
            w->setData(Qt::UserRole, c->Id());
            w->setData(Qt::UserRole + 1, c->Opis());
            if (c->Usuniety())
                w->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
            if (c->Id() == wybrany)
                fLista->setCurrentItem(w);
        }
    });
    // Falls back to the first row when the wanted id is not in the list, as with 0.
    if (!fLista->currentItem() && fLista->count() > 0)
        fLista->setCurrentRow(0);
    emit fLista->currentRowChanged(fLista->currentRow());
}

bool TOknoKategorii::Wykonaj(const std::function<void(TJednostkaPracy&)>& polecenie) {
    TJednostkaPracy jednostka(*fProjekt.Kolekcje());
    try {
        polecenie(jednostka);
    } catch (const EBlad& blad) {
        // The command may have changed part of the unit before it threw, so the unit is rolled
        // back before the message is shown.
        jednostka.Wycofaj();
        fBlad->setText(blad.Komunikat());
        return false;
    }
    // A command that changed nothing, for example because the record was not found, counts as
    // success without a save, and fZmieniono stays as it was.
    if (jednostka.Pusta())
        return true;
    const TProjektDB::TWynikZapisu wynik = fProjekt.ZapiszJednostke(jednostka);
    if (wynik.Udany) {
        fZmieniono = true;
        fBlad->clear();
    } else {
        fBlad->setText(wynik.Blad.isEmpty() ? QStringLiteral("Zmiana nie została zapisana.")
                                            : wynik.Blad.trimmed());
    }
    return wynik.Udany;
}

void TOknoKategorii::Zmien(const std::function<void(QString& opis, uint32_t& waga, bool& ukryta)>& zmiana) {
    // Id and table are read before the save, so the same record can be selected again after the
    // list is rebuilt, even if its new name or weight moves it.
    const int32_t id = Wybrany();
    const TTabele tabela = Tabela();
    Wykonaj([&](TJednostkaPracy& jednostka) {
        DlaRodzaju(tabela, [&]<class T>(T*) {
            const T* c = Znajdz<T>(*fProjekt.Kolekcje(), id);
            if (!c)
                return;
            // ZmienKategorie takes all three values together. They are filled from the record
            // first, so a caller alters only its own and the other two are written back unchanged.
            QString opis = c->Opis();
            uint32_t waga = c->Waga();
            bool ukryta = c->Usuniety();
            zmiana(opis, waga, ukryta);
            jednostka.ZmienKategorie(tabela, id, opis, waga, ukryta);
        });
    });
    Wypelnij(id);
}

void TOknoKategorii::Dodaj(const QString& opis) {
    const TTabele tabela = Tabela();
    // The save hands the new record its id.
    std::function<int32_t()> idNowej;
    // The lambda only remembers how to read the id, because it is not final until Wykonaj has
    // saved. It is called after the unit of work is gone and so relies on the record outliving it;
    // after a failure 0 is passed instead.
    const bool dodana = Wykonaj([&](TJednostkaPracy& jednostka) {
        if (tabela == TTabele::Kategorie_Przychody) {
            const TKategoriaPrzychody* k = jednostka.DodajKategoriePrzychodow(opis);
            idNowej = [k] { return k->Id(); };
        } else {
            const TKategoriaWydatki* k = jednostka.DodajKategorieWydatkow(opis);
            idNowej = [k] { return k->Id(); };
        }
    });
    Wypelnij(dodana && idNowej ? idNowej() : 0);
}

void TOknoKategorii::ZmienNazwe(const QString& opis) {
    Zmien([&](QString& nazwa, uint32_t&, bool&) { nazwa = opis; });
}

void TOknoKategorii::PrzelaczWidocznosc() {
    // Flips the state stored in the record, whatever the button's label says.
    Zmien([](QString&, uint32_t&, bool& ukryta) { ukryta = !ukryta; });
}

void TOknoKategorii::UstawWage(int waga) {
    Zmien([&](QString&, uint32_t& dotychczasowa, bool&) { dotychczasowa = uint32_t(waga); });
}
