#include "TOknoKategorii.h"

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
#include <limits>

namespace {

// The records of one kind, read alike: both kinds have the same fields.
template <class T> struct TRodzaj { static TListaRekordow<T>& Lista(TKolekcjeDanych& k); };
template <> TListaRekordow<TKategoriaWydatki>& TRodzaj<TKategoriaWydatki>::Lista(TKolekcjeDanych& k) {
    return k.KategorieWydatki();
}
template <> TListaRekordow<TKategoriaPrzychody>& TRodzaj<TKategoriaPrzychody>::Lista(TKolekcjeDanych& k) {
    return k.KategoriePrzychody();
}

template <class T> T* Znajdz(TKolekcjeDanych& k, int32_t id) {
    for (auto& c : TRodzaj<T>::Lista(k))
        if (c && c->Id() == id)
            return c.get();
    return nullptr;
}

// Calls f with the list of the kind the table holds.
template <class F> void DlaRodzaju(TTabele tabela, F&& f) {
    if (tabela == TTabele::Kategorie_Przychody)
        f(static_cast<TKategoriaPrzychody*>(nullptr));
    else
        f(static_cast<TKategoriaWydatki*>(nullptr));
}

} // namespace

TOknoKategorii::TPytanie& TOknoKategorii::Pytanie() {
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
            const QString opis = Pytanie()(this, QStringLiteral("Zmień nazwę kategorii"),
                                           w->data(Qt::UserRole + 1).toString());
            if (!opis.isNull())
                ZmienNazwe(opis);
        }
    });
    connect(fWidocznosc, &QPushButton::clicked, this, [this] { PrzelaczWidocznosc(); });
    connect(fWaga, &QSpinBox::editingFinished, this, [this] { UstawWage(fWaga->value()); });
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
    Wypelnij();
}

TTabele TOknoKategorii::Tabela() const {
    return static_cast<TTabele>(fRodzaj->currentData().toInt());
}

void TOknoKategorii::PokazRodzaj(TTabele tabela) {
    fRodzaj->setCurrentIndex(std::max(0, fRodzaj->findData(int(tabela))));
}

QString TOknoKategorii::Blad() const {
    return fBlad->text();
}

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
    if (!fLista->currentItem() && fLista->count() > 0)
        fLista->setCurrentRow(0);
    emit fLista->currentRowChanged(fLista->currentRow());
}

bool TOknoKategorii::NazwaWolna(const QString& opis, int32_t pominId) {
    bool wolna = true;
    DlaRodzaju(Tabela(), [&]<class T>(T*) {
        for (const auto& c : TRodzaj<T>::Lista(*fProjekt.Kolekcje()))
            if (c && c->Id() != pominId && c->Zmiany() != TTypModyfikacji::Usunieto &&
                c->Opis().compare(opis, Qt::CaseInsensitive) == 0)
                wolna = false;
    });
    if (!wolna)
        fBlad->setText(QStringLiteral("Kategoria „%1” już istnieje.").arg(opis));
    return wolna;
}

bool TOknoKategorii::Zapisz(TTabele tabela) {
    TKolekcjeDanych& k = *fProjekt.Kolekcje();
    if (tabela == TTabele::Kategorie_Przychody)
        k.SetZmienionoINiezapisanoKategoriePrzychody(true);
    else
        k.SetZmienionoINiezapisanoKategorieWydatki(true);
    const QStringList raport = fProjekt.ZapiszZawartoscKolekcjiDoBazy(tabela);
    const bool udany = fProjekt.OstatniZapisUdany() && raport.isEmpty();
    // Memory as the file has it either way: saved rows with their ids, or
    // the refused change gone.
    fProjekt.OdswiezZawartoscKolekcji(tabela);
    if (udany) {
        fZmieniono = true;
        fBlad->clear();
    } else {
        fBlad->setText(raport.isEmpty() ? QStringLiteral("Zmiana nie została zapisana.")
                                        : raport.join(QLatin1Char('\n')).trimmed());
    }
    return udany;
}

void TOknoKategorii::Dodaj(const QString& opis) {
    const QString nazwa = opis.trimmed();
    if (nazwa.isEmpty()) {
        fBlad->setText(QStringLiteral("Nazwa kategorii nie może być pusta."));
        return;
    }
    if (!NazwaWolna(nazwa, std::numeric_limits<int32_t>::min()))
        return;
    const TTabele tabela = Tabela();
    DlaRodzaju(tabela, [&]<class T>(T*) {
        auto& lista = TRodzaj<T>::Lista(*fProjekt.Kolekcje());
        // A temporary id no row has: the save hands the row its own.
        int32_t tymczasowe = -1;
        for (const auto& c : lista)
            if (c)
                tymczasowe = std::min(tymczasowe, c->Id() - 1);
        lista.push_back(std::make_unique<T>(tymczasowe, nazwa, false, TTypModyfikacji::Dodano, 10));
    });
    if (Zapisz(tabela)) {
        int32_t nowe = 0;
        DlaRodzaju(tabela, [&]<class T>(T*) {
            for (const auto& c : TRodzaj<T>::Lista(*fProjekt.Kolekcje()))
                if (c && c->Opis() == nazwa)
                    nowe = c->Id();
        });
        Wypelnij(nowe);
    } else {
        Wypelnij();
    }
}

void TOknoKategorii::ZmienNazwe(const QString& opis) {
    const int32_t id = Wybrany();
    const QString nazwa = opis.trimmed();
    if (nazwa.isEmpty()) {
        fBlad->setText(QStringLiteral("Nazwa kategorii nie może być pusta."));
        return;
    }
    if (!NazwaWolna(nazwa, id))
        return;
    fProjekt.ZmienOpisKategorii(id, Tabela(), nazwa);
    Zapisz(Tabela());
    Wypelnij(id);
}

void TOknoKategorii::PrzelaczWidocznosc() {
    const int32_t id = Wybrany();
    bool ukryta = false;
    DlaRodzaju(Tabela(), [&]<class T>(T*) {
        if (const T* c = Znajdz<T>(*fProjekt.Kolekcje(), id))
            ukryta = c->Usuniety();
    });
    // The flag stored is "hidden".
    fProjekt.ZmienWidocznoscKategorii(id, Tabela(), !ukryta);
    Zapisz(Tabela());
    Wypelnij(id);
}

void TOknoKategorii::UstawWage(int waga) {
    const int32_t id = Wybrany();
    bool zmiana = false;
    DlaRodzaju(Tabela(), [&]<class T>(T*) {
        if (T* c = Znajdz<T>(*fProjekt.Kolekcje(), id); c && c->Waga() != uint32_t(waga)) {
            c->SetWaga(uint32_t(waga));
            if (c->Zmiany() == TTypModyfikacji::BezZmian)
                c->SetZmiany(TTypModyfikacji::Zmieniono);
            zmiana = true;
        }
    });
    if (!zmiana)
        return;
    Zapisz(Tabela());
    Wypelnij(id);
}
