/*
 * Joins filters, entry form, table and totals in one widget and passes the user's actions on to
 * the ledger. A changed filter ends in ZastosujFiltr, which reads the widgets into a new filter,
 * hands it to the model and rewrites the totals. Saving, deleting and undoing go through fOperacje
 * and, once they succeed, through PoZapisie, which rebuilds the model before its rows are used
 * again. UstawProjekt decides what is possible: without a project, or with a read-only one,
 * fOperacje is null and those actions return at once.
 */
#include "TPanelRejestru.h"

#include "FunkcjeWspolne.h"
#include "TDataWpisu.h"
#include "TFormularzWpisu.h"
#include "TKolekcjeDanych.h"
#include "TLiniaLimitu.h"
#include "TModelRejestru.h"
#include "TOknoKomunikatu.h"
#include "TOperacjeRejestru.h"
#include "TPoleDaty.h"
#include "TProjektDB.h"
#include "TSugestiaLimitu.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

#include <exception>

namespace {

// The values are the places of the items in fOkres and are compared with its current index, so
// both must keep one order. UstawOkres takes the same numbers.
enum TOkres { TenMiesiac, PoprzedniMiesiac, TenRok, Wszystko, Zakres };

TDateTime Dzien(const QDate& d) {
    return EncodeDate(d.year(), d.month(), d.day());
}

// Totals stay whole grosze until they are shown: 12345 becomes 123.45 here.
QString Kwota(int64_t grosze) {
    return FormatujKwote(static_cast<double>(grosze) / 100, 2);
}

} // namespace

// The model must exist before Zbuduj, which attaches it to the table and already filters it once.
// As a child of the panel it is deleted with it.
TPanelRejestru::TPanelRejestru(QWidget* rodzic) : QWidget(rodzic) {
    setObjectName(QStringLiteral("PanelRejestru"));
    fModel = new TModelRejestru(this);
    Zbuduj();
}

// Defined where TOperacjeRejestru and TLiniaLimitu are complete types, which the owning pointers
// need in order to delete them.
TPanelRejestru::~TPanelRejestru() = default;

// Widgets are created and filled first and signals connected near the end, so filling them does
// not start the filter while later widgets are still missing.
void TPanelRejestru::Zbuduj() {
    fOkres = new QComboBox(this);
    fOkres->setObjectName(QStringLiteral("Okres"));
    fOkres->addItems({QStringLiteral("Ten miesiąc"), QStringLiteral("Poprzedni miesiąc"),
                      QStringLiteral("Ten rok"), QStringLiteral("Wszystko"), QStringLiteral("Zakres dat")});
    fOd = new QDateEdit(this);
    fDo = new QDateEdit(this);
    for (QDateEdit* d : {fOd, fDo}) {
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        d->setCalendarPopup(true);
        d->setDate(TPoleDaty::Dzis()());
        d->setVisible(false);
    }
    fKategoria = new QComboBox(this);
    fKategoria->setObjectName(QStringLiteral("FiltrKategorii"));

    fOsoba = new QComboBox(this);
    fOsoba->setObjectName(QStringLiteral("FiltrOsoby"));
    for (QComboBox* lista : {fOkres, fKategoria, fOsoba}) {
        // The width follows ten characters, not the longest item, so a long category name cannot
        // widen the whole filter row.
        lista->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        lista->setMinimumContentsLength(10);
    }
    fTekst = new QLineEdit(this);
    fTekst->setObjectName(QStringLiteral("FiltrTekstu"));
    fTekst->setAccessibleName(QStringLiteral("Szukaj w komentarzu"));
    fTekst->setPlaceholderText(QStringLiteral("Szukaj w komentarzu"));
    fTekst->setClearButtonEnabled(true);

    auto* filtry = new QHBoxLayout;
    // The letter after the ampersand becomes an Alt shortcut that moves the focus to the buddy,
    // fOkres.
    auto* etykietaOkresu = new QLabel(QStringLiteral("Pok&aż:"), this);
    etykietaOkresu->setBuddy(fOkres);
    filtry->addWidget(etykietaOkresu);
    filtry->addWidget(fOkres);
    filtry->addWidget(fOd);
    filtry->addWidget(fDo);
    filtry->addWidget(fKategoria, 1);
    filtry->addWidget(fOsoba, 1);
    filtry->addWidget(fTekst, 2);

    fDoWykonania = new QLabel(this);
    fDoWykonania->setObjectName(QStringLiteral("DoWykonania"));
    fDoWykonania->setStyleSheet(QStringLiteral("font-weight: bold;"));
    fDoWykonania->setVisible(false);
    fWykonaj = new QPushButton(QStringLiteral("Zaksięguj… (F9)"), this);
    fWykonaj->setObjectName(QStringLiteral("WykonajZlecenia"));
    fWykonaj->setVisible(false);
    fFormularz = new TFormularzWpisu(this);
    fTabela = new QTableView(this);
    fTabela->setObjectName(QStringLiteral("TabelaRejestru"));
    fTabela->setAccessibleName(QStringLiteral("Wydatki i przychody"));
    fTabela->setModel(fModel);
    fTabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    fTabela->setSelectionMode(QAbstractItemView::SingleSelection);
    fTabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fTabela->setAlternatingRowColors(true);
    fTabela->verticalHeader()->setVisible(false);
    // A million rows: fixed heights, no measuring of contents.
    fTabela->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fTabela->verticalHeader()->setDefaultSectionSize(fTabela->fontMetrics().height() + 6);
    fTabela->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    fTabela->horizontalHeader()->setStretchLastSection(false);
    const QFontMetrics fm = fTabela->fontMetrics();
    // One width per column, in the order of TModelRejestru's columns: a sample text measured in
    // the table's own font, plus a margin. The loop below runs to LiczbaKolumn, so a new column
    // needs an entry here too.
    const int szerokosci[] = {fm.horizontalAdvance(QStringLiteral("00.00.00000")) + 12,
                              fm.horizontalAdvance(QStringLiteral("Artykuły spożywcze")) + 16,
                              fm.horizontalAdvance(QStringLiteral("−00 000,00 zł")) + 16,
                              fm.horizontalAdvance(QStringLiteral("Komentarz do wydatku")) + 16,
                              fm.horizontalAdvance(QStringLiteral("Anna Kowalska")) + 16,
                              fm.horizontalAdvance(QStringLiteral("Karta kredytowa")) + 16,
                              fm.horizontalAdvance(QStringLiteral("Zlecenie stałe")) + 16};
    for (int i = 0; i < TModelRejestru::LiczbaKolumn; ++i)
        fTabela->setColumnWidth(i, szerokosci[i]);
    // The comment column takes the space the others leave, so the width just set for it does not
    // hold.
    fTabela->horizontalHeader()->setSectionResizeMode(TModelRejestru::Komentarz, QHeaderView::Stretch);
    // The panel sees the table's key presses before the table does; eventFilter picks out those
    // for editing and deleting.
    fTabela->installEventFilter(this);

    fSumy = new QLabel(this);
    fSumy->setObjectName(QStringLiteral("Sumy"));
    fSumy->setTextInteractionFlags(Qt::TextSelectableByMouse);
    fCofnij = new QPushButton(QStringLiteral("&Cofnij"), this);
    fCofnij->setObjectName(QStringLiteral("Cofnij"));
    auto* dol = new QHBoxLayout;
    dol->addWidget(fSumy, 1);
    dol->addWidget(fCofnij);

    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(filtry);
    auto* doWykonania = new QHBoxLayout;
    doWykonania->addWidget(fDoWykonania, 1);
    doWykonania->addWidget(fWykonaj);
    uklad->addLayout(doWykonania);
    uklad->addWidget(fFormularz);
    uklad->addWidget(fTabela, 1);
    uklad->addLayout(dol);

    auto* cofnij = new QShortcut(QKeySequence::Undo, this);
    // The shortcut works only while the focus is on the panel or on a widget inside it; F9 below
    // is set up the same way.
    cofnij->setContext(Qt::WidgetWithChildrenShortcut);
    connect(cofnij, &QShortcut::activated, this, [this] { Cofnij(); });
    connect(fCofnij, &QPushButton::clicked, this, [this] { Cofnij(); });
    auto* wykonaj = new QShortcut(QKeySequence(Qt::Key_F9), this);
    wykonaj->setContext(Qt::WidgetWithChildrenShortcut);
    connect(wykonaj, &QShortcut::activated, this, [this] { PokazDoWykonania(); });
    connect(fWykonaj, &QPushButton::clicked, this, [this] { PokazDoWykonania(); });
    connect(fFormularz, &TFormularzWpisu::ZapisWybrany, this, [this] { Zapisz(); });
    connect(fFormularz, &TFormularzWpisu::SugestiaWybrana, this, &TPanelRejestru::UstawSugerowanyLimit);
    connect(fTabela, &QTableView::doubleClicked, this, [this] { EdytujWybrany(); });
    // The two dates are read only for Zakres, so they are shown only then. The filter runs on
    // every change of period, whichever one is chosen.
    connect(fOkres, &QComboBox::currentIndexChanged, this, [this](int okres) {
        fOd->setVisible(okres == Zakres);
        fDo->setVisible(okres == Zakres);
        ZastosujFiltr();
    });
    for (QDateEdit* d : {fOd, fDo})
        connect(d, &QDateEdit::dateChanged, this, [this] { ZastosujFiltr(); });
    connect(fKategoria, &QComboBox::currentIndexChanged, this, [this] { ZastosujFiltr(); });
    connect(fOsoba, &QComboBox::currentIndexChanged, this, [this] { ZastosujFiltr(); });
    connect(fTekst, &QLineEdit::textChanged, this, [this] { ZastosujFiltr(); });
    // Filling the list chose place 0; moving to Wszystko is therefore a change and, with the
    // signal connected by now, runs ZastosujFiltr for the first time. The totals label has to
    // exist by this point.
    fOkres->setCurrentIndex(Wszystko);
    OdswiezCofnij();
}

// The project is kept as a plain pointer and not owned, so it must outlive its use here or be
// replaced by another call. Null is allowed and empties the panel.
void TPanelRejestru::UstawProjekt(TProjektDB* projekt) {
    fProjekt = projekt;
    // A ledger opened only to be read is looked at, not written: no entry
    // form, no booking, nothing that would end in a refused save.
    fOperacje = projekt && !projekt->ReadOnlyMode() ? std::make_unique<TOperacjeRejestru>(*projekt) : nullptr;
    // Without any project the form stays visible, though Zapisz then returns false at once.
    fFormularz->setVisible(!projekt || fOperacje);
    // Replacing fLinia destroys the previous one. The form gets only a bare pointer to it, so the
    // new one is handed over straight after.
    fLinia = projekt ? std::make_unique<TLiniaLimitu>(*projekt->Kolekcje(), Now()) : nullptr;
    fFormularz->UstawKolekcje(projekt ? projekt->Kolekcje() : nullptr, fLinia.get());
    Odswiez();
}

// Brings everything in line with the ledger as it is now. The model gets its collections before
// WypelnijFiltry, which ends by filtering those rows with the refilled lists.
void TPanelRejestru::Odswiez() {
    if (fLinia)
        fLinia->Odswiez(Now());
    fModel->UstawKolekcje(fProjekt ? fProjekt->Kolekcje() : nullptr);
    fFormularz->Odswiez();
    WypelnijFiltry();
    OdswiezSumy();
    OdswiezCofnij();
    OdswiezDoWykonania();
}

void TPanelRejestru::WypelnijFiltry() {
    // The choice is remembered by its data, not its place: categories added or removed in the
    // meantime shift the places.
    const QVariant kategoria = fKategoria->currentData();
    const QVariant osoba = fOsoba->currentData();
    // Clearing and refilling would send a change of index and filter the ledger by half-filled
    // lists. With the signals held back it is filtered once, at the end.
    const QSignalBlocker b1(fKategoria), b2(fOsoba);
    fKategoria->clear();
    fOsoba->clear();
    // This item carries no data, which ZastosujFiltr reads as an empty text and so as no limit on
    // the category. "All persons" carries -1 for the same purpose.
    fKategoria->addItem(QStringLiteral("Wszystkie kategorie"));
    fOsoba->addItem(QStringLiteral("Wszystkie osoby"), -1);
    // Categories and persons marked deleted are not offered as filters, yet the model still has
    // their names for the entries that use them.
    if (TKolekcjeDanych* k = fProjekt ? fProjekt->Kolekcje() : nullptr) {
        // "W" or "P" and the id: expense and income categories have ids of their own.
        for (const auto& c : k->KategorieWydatki())
            if (c && !c->Usuniety())
                fKategoria->addItem(QStringLiteral("Wydatki: ") + c->Opis(),
                                    QStringLiteral("W%1").arg(c->Id()));
        for (const auto& c : k->KategoriePrzychody())
            if (c && !c->Usuniety())
                fKategoria->addItem(QStringLiteral("Przychody: ") + c->Opis(),
                                    QStringLiteral("P%1").arg(c->Id()));
        for (const auto& o : k->Osoby())
            if (o && !o->Usuniety())
                fOsoba->addItem(o->ImieINazwisko().trimmed(), o->Id());
    }
    // A choice no longer on the list gives -1, which becomes 0, the "all" item. If "W7" was chosen
    // and category 7 has been deleted, the register goes back to all categories.
    fKategoria->setCurrentIndex(std::max(0, fKategoria->findData(kategoria)));
    fOsoba->setCurrentIndex(std::max(0, fOsoba->findData(osoba)));
    ZastosujFiltr();
}

// Starts from a new filter each time, so whatever no widget sets keeps its default and nothing of
// the previous filter remains. The lower bound belongs to the period and the upper one does not:
// Do is the first day after it.
void TPanelRejestru::ZastosujFiltr() {
    TFiltrRejestru f;
    const QDate dzis = TPoleDaty::Dzis()();
    const QDate poczatekMiesiaca(dzis.year(), dzis.month(), 1);
    switch (fOkres->currentIndex()) {
    // On 15 March this month runs from 1 March up to, but without, 1 April, and the previous one
    // from 1 February to 1 March. addMonths crosses the year: in January the previous month starts
    // on 1 December.
    case TenMiesiac:
        f.Od = Dzien(poczatekMiesiaca);
        f.Do = Dzien(poczatekMiesiaca.addMonths(1));
        break;
    case PoprzedniMiesiac:
        f.Od = Dzien(poczatekMiesiaca.addMonths(-1));
        f.Do = Dzien(poczatekMiesiaca);
        break;
    case TenRok:
        f.Od = Dzien(QDate(dzis.year(), 1, 1));
        f.Do = Dzien(QDate(dzis.year() + 1, 1, 1));
        break;
    case Zakres:
        f.Od = Dzien(fOd->date());
        // One day is added so that the last day counts whole, whatever the time of its entries: a
        // range ending on 31 March gets 1 April as its bound. A start later than the end shows
        // nothing.
        f.Do = Dzien(fDo->date().addDays(1));
        break;
    // Wszystko leaves both date bounds as a new filter has them.
    default:
        break;
    }
    // The letter gives the kind and the rest the id: "P12" means incomes of category 12. Choosing
    // a category thus also hides the other kind.
    const QString kategoria = fKategoria->currentData().toString();
    if (!kategoria.isEmpty()) {
        f.Rodzaj = kategoria.startsWith(QLatin1Char('P')) ? TFiltrRejestru::TRodzaj::Przychody
                                                          : TFiltrRejestru::TRodzaj::Wydatki;
        f.IdKategorii = kategoria.mid(1).toInt();
    }
    // The list is still empty when Zbuduj runs the filter for the first time; toInt would then
    // give 0, a real id to the filter, instead of -1 for everybody.
    f.IdOsoby = fOsoba->currentData().isValid() ? fOsoba->currentData().toInt() : -1;
    // A text of spaces alone becomes empty and filters nothing.
    f.Tekst = fTekst->text().trimmed();
    fModel->UstawFiltr(f);
    OdswiezSumy();
}

// Works through the box's own signal, so choosing the period already set does not filter again.
void TPanelRejestru::UstawOkres(int okres) {
    fOkres->setCurrentIndex(okres);
}

void TPanelRejestru::UstawTekstFiltru(const QString& tekst) {
    fTekst->setText(tekst);
}

QString TPanelRejestru::Sumy() const {
    return fSumy->text();
}

// The model counted these totals in its last filtering, so this has to follow each change of
// filter or rebuild. The difference is taken in grosze before formatting: 500000 less 320050 gives
// 179950, shown as 1799.50; it is negative when expenses are higher.
void TPanelRejestru::OdswiezSumy() {
    const TModelRejestru::TSumy& s = fModel->Sumy();
    fSumy->setText(QStringLiteral("Pokazane: wydatki %1 (%2), przychody %3 (%4), różnica %5")
                       .arg(Kwota(s.WydatkiGrosze))
                       .arg(s.Wydatkow)
                       .arg(Kwota(s.PrzychodyGrosze))
                       .arg(s.Przychodow)
                       .arg(Kwota(s.PrzychodyGrosze - s.WydatkiGrosze)));
}

// Has to run after everything that may change what can be undone, as the button does not follow
// fOperacje by itself.
void TPanelRejestru::OdswiezCofnij() {
    const bool mozna = fOperacje && fOperacje->MoznaCofnac();
    fCofnij->setEnabled(mozna);
    fCofnij->setToolTip(mozna ? fOperacje->OpisCofniecia() + QStringLiteral(" (Ctrl+Z)") : QString());
}

// The common end of every successful save, deletion and undo. It uses fLinia unchecked: callers
// get here only with fOperacje set, which means there is a project and so a limit line. An id of
// -1 means no row is to be selected.
void TPanelRejestru::PoZapisie(bool przychod, int32_t id, const QString& informacja) {
    fLinia->Odswiez(Now());
    fModel->Przebuduj();
    OdswiezSumy();
    OdswiezCofnij();
    OdswiezDoWykonania();
    fFormularz->Odswiez();
    fFormularz->PokazInformacje(informacja);
    // Looked up only after the rebuild, in the new rows. An entry the current filter hides gives
    // -1 too; it is saved all the same, but there is no row to select.
    const int wiersz = id == -1 ? -1 : fModel->Wiersz(przychod, id);
    if (wiersz >= 0) {
        fTabela->selectRow(wiersz);
        fTabela->scrollTo(fModel->index(wiersz, 0));
    }
    // Sent last, so whoever listens finds the panel already up to date.
    emit Zmieniono();
}

// Writes a monthly limit, not an entry, so it goes to TSugestiaLimitu with the project rather than
// through fOperacje. A refusal and an exception both end as an error in the form and false.
bool TPanelRejestru::UstawSugerowanyLimit(int32_t idKategorii, uint16_t rok, double kwota) {
    if (!fProjekt)
        return false;
    try {
        QString blad;
        if (!TSugestiaLimitu::Zastosuj(*fProjekt, idKategorii, rok, kwota, blad)) {
            fFormularz->PokazBlad(blad);
            return false;
        }
        // The typed expense stays in the form; its line now meets the limit.
        fLinia->Odswiez(Now());
        // The table is left alone: its rows come from expenses and incomes, which a limit does not
        // change.
        fFormularz->Odswiez();
        fFormularz->PokazInformacje(
            QStringLiteral("Zapisano limit miesięczny %1 na %2.").arg(FormatujKwote(kwota, 2)).arg(rok));
        emit Zmieniono();
        return true;
    } catch (const std::exception& e) {
        fFormularz->PokazBlad(QStringLiteral("Limit nie został zapisany: ") + QString::fromUtf8(e.what()));
        return false;
    }
}

bool TPanelRejestru::Zapisz() {
    if (!fOperacje)
        return false;
    try {
        // With nothing returned by the form's check there is nothing to write, and the entry stays
        // as typed.
        const auto wpis = fFormularz->Sprawdz();
        if (!wpis)
            return false;
        const bool zmiana = fFormularz->Edycja();
        // For a change this is the id of the entry being edited. For a new entry Dodaj is given
        // its address, and PoZapisie then selects the row by it.
        int32_t id = fFormularz->EdytowaneId();
        // A change also passes the savings entry used so far, next to the newly chosen one; a new
        // entry has only the chosen one.
        const TOperacjeRejestru::TWynik wynik =
            zmiana ? fOperacje->Zmien(fFormularz->EdytowanyPrzychod(), id, wpis->Dane, wpis->IdOszczednosci,
                                      fFormularz->OszczednoscDotychczasowa())
                   : fOperacje->Dodaj(wpis->Dane, wpis->IdOszczednosci, &id);
        if (!wynik.Udany) {
            // What was typed stays, for another try.
            fFormularz->PokazBlad(QStringLiteral("Nie zapisano: ") + wynik.Blad);
            return false;
        }
        const QString co = wpis->Dane.Przychod ? QStringLiteral("przychód") : QStringLiteral("wydatek");
        const QString informacja = QStringLiteral("%1 %2 %3 z %4.")
                                       .arg(zmiana ? QStringLiteral("Zmieniono") : QStringLiteral("Zapisano"),
                                            co, FormatujKwote(wpis->Dane.Ile, 2),
                                            FormatujDate(QStringLiteral("dd.MM.yyyy"), wpis->Dane.Data));
        // The entry, its id and the message are in local variables by now, so clearing the form
        // loses nothing that the next steps need.
        fFormularz->Wyczysc();
        PoZapisie(wpis->Dane.Przychod, id, informacja);
        fFormularz->UstawFokus();
        return true;
    } catch (const std::exception& e) {
        // Exceptions stop here and become a message, since Qt does not support throwing out of a
        // slot.
        fFormularz->PokazBlad(QStringLiteral("Nie zapisano: ") + QString::fromUtf8(e.what()));
        return false;
    }
}

void TPanelRejestru::EdytujWybrany() {
    const QModelIndex indeks = fTabela->currentIndex();
    if (!fOperacje || !indeks.isValid())
        return;
    // Expenses and incomes are numbered separately, so an id identifies an entry only together
    // with its kind. The form is filled from what fOperacje finds, not from the texts in the
    // table.
    const bool przychod = fModel->Przychod(indeks.row());
    const int32_t id = fModel->Id(indeks.row());
    TTransakcjaRejestru dane;
    if (fOperacje->Znajdz(przychod, id, dane))
        fFormularz->Edytuj(przychod, id, dane);
}

// True only when the entry was deleted. No selected row, an entry not found, a refusal by the user
// and a failed save all give false.
bool TPanelRejestru::UsunWybrany() {
    const QModelIndex indeks = fTabela->currentIndex();
    if (!fOperacje || !indeks.isValid())
        return false;
    try {
        const bool przychod = fModel->Przychod(indeks.row());
        const int32_t id = fModel->Id(indeks.row());
        TTransakcjaRejestru dane;
        if (!fOperacje->Znajdz(przychod, id, dane))
            return false;
        const QString pytanie =
            QStringLiteral("Usunąć %1 z %2 na %3 („%4”)?")
                .arg(przychod ? QStringLiteral("przychód") : QStringLiteral("wydatek"),
                     FormatujDate(QStringLiteral("dd.MM.yyyy"), dane.Data), FormatujKwote(dane.Ile, 2),
                     fModel->OpisKategorii(przychod, dane.IdKategorii));
        // Any answer other than Tak leaves the ledger as it was.
        if (TOknoKomunikatu::Pokaz(this, QStringLiteral("Usuń wpis"), pytanie,
                                   TOknoKomunikatu::TIkona::Ostrzezenie,
                                   TOknoKomunikatu::TPrzyciski::TakNie) != TOknoKomunikatu::TOdpowiedz::Tak)
            return false;
        // The entry knows its savings category, while Usun takes a savings entry; the form
        // translates one into the other.
        const auto wynik =
            fOperacje->Usun(przychod, id, fFormularz->OszczednoscDlaKategorii(dane.IdKategoriiOszczednosci));
        if (!wynik.Udany) {
            fFormularz->PokazBlad(QStringLiteral("Nie usunięto: ") + wynik.Blad);
            return false;
        }
        // If the deleted entry was open in the form, the form is cleared, or the next save would
        // try to change an entry that is gone. The kind is compared too: expense 5 and income 5
        // are different entries.
        if (fFormularz->Edycja() && fFormularz->EdytowaneId() == id &&
            fFormularz->EdytowanyPrzychod() == przychod)
            fFormularz->Wyczysc();
        // PoZapisie resets the model and an index does not survive that, so the row number is
        // taken first.
        const int wiersz = indeks.row();
        PoZapisie(przychod, -1,
                  QStringLiteral("Usunięto %1 na %2 (Ctrl+Z przywraca).")
                      .arg(przychod ? QStringLiteral("przychód") : QStringLiteral("wydatek"),
                           FormatujKwote(dane.Ile, 2)));
        // The next entry has moved up into the same place. After deleting the last of ten rows,
        // row 9, nine are left and min(9, 8) selects row 8. An empty table has nothing to select.
        if (fModel->rowCount() > 0)
            fTabela->selectRow(std::min(wiersz, fModel->rowCount() - 1));
        return true;
    } catch (const std::exception& e) {
        fFormularz->PokazBlad(QStringLiteral("Nie usunięto: ") + QString::fromUtf8(e.what()));
        return false;
    }
}

bool TPanelRejestru::Cofnij() {
    if (!fOperacje || !fOperacje->MoznaCofnac())
        return false;
    try {
        // Read before undoing, while it still describes this step; afterwards it would no longer
        // be the one next in line.
        const QString opis = fOperacje->OpisCofniecia();
        const auto wynik = fOperacje->Cofnij();
        if (!wynik.Udany) {
            fFormularz->PokazBlad(QStringLiteral("Nie cofnięto: ") + wynik.Blad);
            return false;
        }
        // An edit in progress is dropped, as the undo may have changed or removed the very entry
        // it holds.
        fFormularz->Wyczysc();
        // "Cofnij usunięcie wydatku" done reads "Cofnięto usunięcie wydatku".
        PoZapisie(false, -1, QStringLiteral("Cofnięto%1.").arg(opis.mid(opis.indexOf(QLatin1Char(' ')))));
        return true;
    } catch (const std::exception& e) {
        fFormularz->PokazBlad(QStringLiteral("Nie cofnięto: ") + QString::fromUtf8(e.what()));
        return false;
    }
}

bool TPanelRejestru::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (obiekt == fTabela && zdarzenie->type() == QEvent::KeyPress) {
        const auto* klawisz = static_cast<QKeyEvent*>(zdarzenie);
        // A key pressed with a modifier is left to the table.
        if (klawisz->modifiers() == Qt::NoModifier) {
            switch (klawisz->key()) {
            case Qt::Key_F2:
            case Qt::Key_Return:
            case Qt::Key_Enter:
                EdytujWybrany();
                // The key counts as handled even when nothing was opened, so the table does not
                // act on it as well.
                return true;
            case Qt::Key_Delete:
                UsunWybrany();
                return true;
            default:
                break;
            }
        }
    }
    return QWidget::eventFilter(obiekt, zdarzenie);
}
