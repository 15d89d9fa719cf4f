/*
 * Shows one year's limits against spending and lets the user apply a suggested monthly limit or
 * export the overview. A change of year or of a check box leads to Odswiez, which computes the
 * overview from the ledger and gives it to the model; PoWyborzeKategorii then fills the chart and
 * the suggestions from the current row. The exports write the overview the model holds, not a
 * fresh one. Applying a suggestion changes the ledger through TSugestiaLimitu and then refreshes
 * everything. The category is remembered by its id across refreshes, since its row may move.
 */
#include "TPanelPrzegladu.h"

#include "FunkcjeWspolne.h"
#include "TArkuszPrzegladu.h"
#include "TDelegatUdzialu.h"
#include "TDrukPrzegladu.h"
#include "TModelPrzegladu.h"
#include "TOknoKomunikatu.h"
#include "TProjektDB.h"
#include "TSugestiaLimitu.h"
#include "TTekstPrzegladu.h"
#include "TZapisPliku.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using TKolumna = TModelPrzegladu::TKolumna;

// The order is shared with the switch in Sugestia and with the radio buttons: index 3 is the
// median in all three.
constexpr const char* NazwySugestii[] = {"Średnia 3 m-cy", "Średnia 6 m-cy", "Średnia 12 m-cy",
                                         "Mediana 12 m-cy"};

// Empty when the category has no such figure; the caller then shows a dash or does nothing.
std::optional<double> Sugestia(const TPozycjaPrzegladu& p, int i) {
    switch (i) {
    case 0:
        return p.Srednia3;
    case 1:
        return p.Srednia6;
    case 2:
        return p.Srednia12;
    default:
        return p.Mediana12;
    }
}

} // namespace

// Returned by reference, so assigning to it replaces the clock for all panels at once, until it is
// assigned again.
std::function<TDateTime()>& TPanelPrzegladu::Zegar() {
    static std::function<TDateTime()> zegar = [] { return Now(); };
    return zegar;
}

TPanelPrzegladu::TWyborPliku& TPanelPrzegladu::WyborPliku() {
    static TWyborPliku wybor = [](QWidget* rodzic, const QString& tytul, const QString& filtr,
                                  const QString& nazwa) {
        // The dialog takes the suggested name before the filter, the reverse of this function's
        // own order. It returns an empty string when the user cancels.
        return QFileDialog::getSaveFileName(rodzic, tytul, nazwa, filtr);
    };
    return wybor;
}

TPanelPrzegladu::TPanelPrzegladu(QWidget* rodzic) : QWidget(rodzic) {
    setObjectName(QStringLiteral("pan_Przeglad"));
    Zbuduj();
}

TPanelPrzegladu::~TPanelPrzegladu() = default;

// Runs once, from the constructor. The signals that lead to Odswiez are connected near the end, so
// setting the initial check marks does not start a refresh while widgets are still missing.
void TPanelPrzegladu::Zbuduj() {
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(8, 8, 8, 8);

    auto* gora = new QHBoxLayout;
    auto* etykietaRoku = new QLabel(QStringLiteral("R&ok:"), this);
    fRok = new QComboBox(this);
    fRok->setObjectName(QStringLiteral("cbb_Rok"));
    fRok->setMinimumWidth(90);
    etykietaRoku->setBuddy(fRok);
    fPozostale = new QCheckBox(QStringLiteral("Pokaż pozostałe kategorie z wydatkami"), this);
    fPozostale->setObjectName(QStringLiteral("cb_Pozostale"));
    fPozostale->setChecked(true);
    fUkryte = new QCheckBox(QStringLiteral("Pokazuj ukryte"), this);
    fUkryte->setObjectName(QStringLiteral("cb_Ukryte"));
    // Small buttons beside one label: three formats in the room two took.
    auto* etykietaEksportu = new QLabel(QStringLiteral("Zapisz jako:"), this);
    // The buttons' texts are mere format names, so each also gets a full accessible name for a
    // screen reader.
    const auto przycisk = [this](const QString& tekst, const char* nazwa, const QString& podpowiedz,
                                 const QString& dostepna) {
        auto* p = new QToolButton(this);
        p->setText(tekst);
        p->setObjectName(QLatin1String(nazwa));
        p->setToolTip(podpowiedz);
        p->setAccessibleName(dostepna);
        return p;
    };
    fCsv = przycisk(QStringLiteral("&CSV…"), "btn_Csv",
                    QStringLiteral("Zapisuje przegląd jako tekst CSV (średniki, przecinek dziesiętny)"),
                    QStringLiteral("Eksportuj do CSV"));
    fXlsx = przycisk(
        QStringLiteral("&XLSX…"), "btn_Xlsx",
        QStringLiteral("Zapisuje przegląd jako arkusz kalkulacyjny z kwotami i procentami jako liczbami"),
        QStringLiteral("Eksportuj do arkusza XLSX"));
    fPdf = przycisk(QStringLiteral("PD&F…"), "btn_Pdf",
                    QStringLiteral("Zapisuje przegląd do druku: tabelę i wykres każdej kategorii z limitem"),
                    QStringLiteral("Drukuj do PDF"));
    gora->addWidget(etykietaRoku);
    gora->addWidget(fRok);
    gora->addSpacing(6);
    gora->addWidget(fPozostale);
    gora->addWidget(fUkryte);
    gora->addStretch(1);
    gora->addWidget(etykietaEksportu);
    gora->addWidget(fCsv);
    gora->addWidget(fXlsx);
    gora->addWidget(fPdf);
    uklad->addLayout(gora);

    fModel = new TModelPrzegladu(this);
    fTabela = new QTableView(this);
    fTabela->setObjectName(QStringLiteral("tbl_Przeglad"));
    fTabela->setAccessibleName(QStringLiteral("Przegląd roku: limity i wydatki kategorii"));
    fTabela->setModel(fModel);
    // The view does not take ownership of a delegate; the table as its parent is what deletes it.
    fTabela->setItemDelegateForColumn(static_cast<int>(TKolumna::Udzial), new TDelegatUdzialu(fTabela));
    fTabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    fTabela->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table for the next control instead of walking through its cells.
    fTabela->setTabKeyNavigation(false);
    fTabela->setWordWrap(false);
    fTabela->verticalHeader()->hide();
    fTabela->verticalHeader()->setDefaultSectionSize(fTabela->fontMetrics().height() + 8);
    // Every column as wide as its contents, the category's too (a stretched
    // one would give the names up first in a small window); room to spare
    // goes to the category's column (RozlozKolumny), a lack of it to a
    // scroll bar.
    fTabela->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    fTabela->horizontalHeader()->setStretchLastSection(false);
    // The viewport is watched rather than the table, because its width also changes when a
    // vertical scroll bar comes or goes.
    fTabela->viewport()->installEventFilter(this);
    // Connected after setModel, so the view has handled the reset itself by the time the columns
    // are measured.
    connect(fModel, &QAbstractItemModel::modelReset, this, [this] { RozlozKolumny(); });
    fTabela->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);

    auto* dol = new QWidget(this);
    auto* ukladDolu = new QHBoxLayout(dol);
    ukladDolu->setContentsMargins(0, 0, 0, 0);
    fWykres = new TWykresKategorii(dol);
    auto* ramka = new QGroupBox(QStringLiteral("Sugerowany limit miesięczny"), dol);
    fRamkaSugestii = ramka;
    ramka->setObjectName(QStringLiteral("grp_Sugestie"));
    auto* ukladSugestii = new QVBoxLayout(ramka);
    fTytulSugestii = new QLabel(ramka);
    fTytulSugestii->setWordWrap(true);
    ukladSugestii->addWidget(fTytulSugestii);
    for (int i = 0; i < 4; ++i) {
        fSugestie[i] = new QRadioButton(ramka);
        fSugestie[i]->setObjectName(QStringLiteral("rb_Sugestia%1").arg(i));
        ukladSugestii->addWidget(fSugestie[i]);
    }
    // Radio buttons with the same parent exclude one another, so this makes the median the
    // starting choice.
    fSugestie[3]->setChecked(true);
    fZastosuj = new QPushButton(QStringLiteral("&Zastosuj sugestię"), ramka);
    fZastosuj->setObjectName(QStringLiteral("btn_ZastosujSugestie"));
    fZastosuj->setToolTip(
        QStringLiteral("Ustawia wybraną kwotę jako limit miesięczny kategorii w wybranym roku"));
    ukladSugestii->addWidget(fZastosuj);
    ukladSugestii->addStretch(1);
    ramka->setMinimumWidth(230);
    ukladDolu->addWidget(fWykres, 1);
    ukladDolu->addWidget(ramka);

    auto* podzial = new QSplitter(Qt::Vertical, this);
    podzial->addWidget(fTabela);
    podzial->addWidget(dol);
    podzial->setStretchFactor(0, 3);
    podzial->setStretchFactor(1, 2);
    podzial->setChildrenCollapsible(false);
    uklad->addWidget(podzial, 1);

    connect(fRok, &QComboBox::currentIndexChanged, this, [this] { Odswiez(); });
    connect(fPozostale, &QCheckBox::toggled, this, [this] { Odswiez(); });
    connect(fUkryte, &QCheckBox::toggled, this, [this] { Odswiez(); });
    // The selection model exists only since setModel above. Setting another model on the table
    // would replace it and lose this connection.
    connect(fTabela->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { PoWyborzeKategorii(); });
    connect(fZastosuj, &QPushButton::clicked, this, [this] { ZastosujSugestie(); });
    connect(fCsv, &QToolButton::clicked, this, [this] {
        Eksportuj(QStringLiteral("Eksportuj przegląd do CSV"), QStringLiteral("Pliki CSV (*.csv)"),
                  QStringLiteral("csv"),
                  [this](const QString& plik, QString* blad) { return ZapiszCsv(plik, blad); });
    });
    connect(fXlsx, &QToolButton::clicked, this, [this] {
        Eksportuj(QStringLiteral("Eksportuj przegląd do arkusza"), QStringLiteral("Arkusze XLSX (*.xlsx)"),
                  QStringLiteral("xlsx"),
                  [this](const QString& plik, QString* blad) { return ZapiszXlsx(plik, blad); });
    });
    // ZapiszPdf returns a number instead of a flag; a result above zero counts as success.
    connect(fPdf, &QToolButton::clicked, this, [this] {
        Eksportuj(QStringLiteral("Drukuj przegląd do PDF"), QStringLiteral("Pliki PDF (*.pdf)"),
                  QStringLiteral("pdf"),
                  [this](const QString& plik, QString* blad) { return ZapiszPdf(plik, blad) > 0; });
    });
    // Puts the captions and buttons into their state for no selection, before any ledger is set.
    PoWyborzeKategorii();
}

// The years come first, because Odswiez takes the year to compute from the list. The ledger must
// outlive its use here or be replaced with null.
void TPanelPrzegladu::UstawProjekt(TProjektDB* projekt) {
    fProjekt = projekt;
    WypelnijLata();
    Odswiez();
}

void TPanelPrzegladu::WypelnijLata() {
    // Clearing and filling the list changes its current index, and each change would run Odswiez
    // on a half-filled list. The caller refreshes once afterwards.
    const QSignalBlocker blokada(fRok);
    const int poprzedni = Rok();
    fRok->clear();
    if (!fProjekt)
        return;
    const TDateTime teraz = Zegar()();
    for (uint16_t rok : TPrzegladRoku::Lata(*fProjekt->Kolekcje(), teraz))
        fRok->addItem(QString::number(rok), rok);
    // The year shown before is kept if the new list has it, otherwise the clock's year is taken.
    // With 2021 chosen, a list of 2023 to 2025 and a clock in 2025, the choice becomes 2025. If
    // that is missing too, findData gives -1 and no year is selected.
    const int wybor = fRok->findData(poprzedni > 0 ? poprzedni : YearOf(teraz));
    fRok->setCurrentIndex(wybor >= 0 ? wybor : fRok->findData(YearOf(teraz)));
}

// Returns 0 when no year is selected, which Odswiez treats like having no ledger.
int TPanelPrzegladu::Rok() const {
    return fRok->currentIndex() >= 0 ? fRok->currentData().toInt() : 0;
}

// The id is read from column 0 of the current row, whichever cell is current. No row, the
// separator and a totals row all give -1.
int32_t TPanelPrzegladu::WybranaKategoria() const {
    const QModelIndex biezacy = fTabela->currentIndex();
    return biezacy.isValid() ? fModel->index(biezacy.row(), 0).data(TModelPrzegladu::IdKategoriiRole).toInt()
                             : -1;
}

// Returns false and leaves the selection alone when the category has no row in the table.
bool TPanelPrzegladu::WybierzKategorie(int32_t idKategorii) {
    const int wiersz = fModel->WierszKategorii(idKategorii);
    if (wiersz < 0)
        return false;
    fTabela->setCurrentIndex(fModel->index(wiersz, 0));
    return true;
}

void TPanelPrzegladu::Odswiez() {
    // Must be read before the model is filled again: the reset clears the current row.
    const int32_t wybrana = WybranaKategoria();
    if (!fProjekt || Rok() <= 0) {
        fModel->Ustaw(TPrzegladRoku(), false);
        PoWyborzeKategorii();
        return;
    }
    TPrzegladRoku::TUstawienia ustawienia;
    ustawienia.Rok = static_cast<uint16_t>(Rok());
    ustawienia.Teraz = Zegar()();
    ustawienia.PokazujUkryte = fUkryte->isChecked();
    fModel->Ustaw(TPrzegladRoku::Policz(*fProjekt->Kolekcje(), ustawienia), fPozostale->isChecked());
    // If the category is gone, the first row is selected instead. More than one row is required
    // because a single one could be a total, and a separator has no position.
    if (!WybierzKategorie(wybrana) && fModel->rowCount() > 1 && fModel->Pozycja(0))
        fTabela->setCurrentIndex(fModel->index(0, 0));
    // Called directly because a reset clears the selection without a signal; if no row is then
    // selected, the chart would otherwise keep the old category.
    PoWyborzeKategorii();
}

// A totals row has figures but no category id, so it counts as no selection here. The pointer
// leads into the model's data and is used only within this call.
void TPanelPrzegladu::PoWyborzeKategorii() {
    const QModelIndex biezacy = fTabela->currentIndex();
    const TPozycjaPrzegladu* p =
        biezacy.isValid() && WybranaKategoria() >= 0 ? fModel->Pozycja(biezacy.row()) : nullptr;
    fWykres->Ustaw(p ? TWykresKategorii::DaneKategorii(*p, fModel->Przeglad().Rok())
                     : TWykresKategorii::TDane{});
    bool jakakolwiek = false;
    for (int i = 0; i < 4; ++i) {
        const std::optional<double> s = p ? Sugestia(*p, i) : std::nullopt;
        fSugestie[i]->setText(QString::fromUtf8(NazwySugestii[i]) + QStringLiteral(": ") +
                              (s ? FormatujKwote(*s, 2) : QStringLiteral("—")));
        // A suggestion without an amount stays visible with a dash but can't be picked.
        fSugestie[i]->setEnabled(s.has_value());
        jakakolwiek = jakakolwiek || s.has_value();
    }
    fTytulSugestii->setText(
        !p ? QStringLiteral("Wybierz kategorię w tabeli.")
        : p->MiesiaceHistorii == 0
            ? QStringLiteral("%1: brak pełnych miesięcy historii.").arg(p->Opis)
            : QStringLiteral("%1, z %2 pełnych miesięcy (%3):")
                  .arg(p->Opis)
                  .arg(p->MiesiaceHistorii)
                  .arg(TPrzegladRoku::OkresHistorii(*p, static_cast<uint16_t>(Rok()), Zegar()())));
    // A ledger opened only to be read shows the suggestions but takes none.
    fZastosuj->setEnabled(jakakolwiek && fProjekt && !fProjekt->ReadOnlyMode());
    // The new caption may wrap into a different number of lines, so the height is set after the
    // text.
    DopasujWysokoscSugestii();
}

void TPanelPrzegladu::DopasujWysokoscSugestii() {
    if (QLayout* uklad = fRamkaSugestii->layout())
        fRamkaSugestii->setMinimumHeight(uklad->totalHeightForWidth(fRamkaSugestii->width()));
}

void TPanelPrzegladu::RozlozKolumny() {
    QHeaderView* naglowek = fTabela->horizontalHeader();
    // Shrinking to the contents first keeps spare width from an earlier call out of the sum. It
    // also discards widths the user dragged, at every reset and resize.
    naglowek->resizeSections(QHeaderView::ResizeToContents);
    int suma = 0;
    for (int k = 0; k < naglowek->count(); ++k)
        suma += naglowek->sectionSize(k);
    // Columns of 700 in a viewport of 1000 give the category 300 more; at 1200 the spare is
    // negative and the widths stay as measured.
    const int zapas = fTabela->viewport()->width() - suma;
    const int kategoria = static_cast<int>(TKolumna::Kategoria);
    if (zapas > 0)
        naglowek->resizeSection(kategoria, naglowek->sectionSize(kategoria) + zapas);
}

bool TPanelPrzegladu::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (obiekt == fTabela->viewport() && zdarzenie->type() == QEvent::Resize)
        RozlozKolumny();
    // The event is passed on, so the viewport still handles its own resize.
    return QWidget::eventFilter(obiekt, zdarzenie);
}

void TPanelPrzegladu::resizeEvent(QResizeEvent* zdarzenie) {
    QWidget::resizeEvent(zdarzenie);
    // A different width wraps the caption differently and so changes the height it needs.
    DopasujWysokoscSugestii();
}

void TPanelPrzegladu::ZastosujSugestie() {
    const QModelIndex biezacy = fTabela->currentIndex();
    const TPozycjaPrzegladu* p = biezacy.isValid() ? fModel->Pozycja(biezacy.row()) : nullptr;
    // A totals row passes the pointer check, so the category id is checked as well.
    if (!fProjekt || fProjekt->ReadOnlyMode() || !p || WybranaKategoria() < 0)
        return;
    int wybor = 3;
    for (int i = 0; i < 4; ++i)
        if (fSugestie[i]->isChecked())
            wybor = i;
    const std::optional<double> kwota = Sugestia(*p, wybor);
    // The button is enabled when at least one of the four suggestions has an amount, so the
    // checked one may still have none.
    if (!kwota)
        return;
    // The id is needed after Odswiez, which refills the model and leaves p dangling, so the values
    // are copied out first.
    const int32_t id = p->IdKategorii;
    const QString opis = p->Opis;
    // The year comes from the overview shown, the one p belongs to.
    const uint16_t rok = fModel->Przeglad().Rok();
    const bool pochodny = TSugestiaLimitu::RocznyPochodny(p->LimitMiesieczny, p->LimitRoczny);
    QString pytanie = QStringLiteral("Ustawić limit miesięczny kategorii \"%1\" na rok %2 na %3 (%4)?")
                          .arg(opis)
                          .arg(rok)
                          .arg(FormatujKwote(*kwota, 2), QString::fromUtf8(NazwySugestii[wybor]).toLower());
    // The monthly amount is rounded before it is multiplied, as in Zastosuj, so the question names
    // twelve times the limit that will be stored: 500 a month gives 6000.
    if (pochodny)
        pytanie += QStringLiteral("\rLimit roczny zostanie ustawiony na %1.")
                       .arg(FormatujKwote(Zaokraglij(12 * Zaokraglij(*kwota, -2), -2), 2));
    if (TOknoKomunikatu::Pokaz(this, QStringLiteral("Zastosuj sugestię"), pytanie,
                               TOknoKomunikatu::TIkona::Informacja,
                               TOknoKomunikatu::TPrzyciski::TakNie) != TOknoKomunikatu::TOdpowiedz::Tak)
        return;
    QString blad;
    if (!TSugestiaLimitu::Zastosuj(*fProjekt, id, rok, *kwota, blad))
        TOknoKomunikatu::Pokaz(this, QStringLiteral("BŁĄD !!!"),
                               QStringLiteral("Ograniczenie NIE zostało zapisane !!!\rPRZYCZYNA BŁĘDU:\r") +
                                   blad,
                               TOknoKomunikatu::TIkona::Blad, TOknoKomunikatu::TPrzyciski::OK);
    // Runs after a failure too, since Zastosuj reads the limits back from the file in both cases.
    Odswiez();
    // A first limit may move the category to the group above the separator, so it is looked up by
    // id, not by row.
    WybierzKategorie(id);
}

// The check box decides about the other categories as it does for the table, so the file matches
// what is shown.
bool TPanelPrzegladu::ZapiszCsv(const QString& plik, QString* blad) {
    QString przyczyna;
    if (TZapisPliku::Zapisz(plik, TTekstPrzegladu::Csv(fModel->Przeglad(), fPozostale->isChecked()),
                            przyczyna))
        return true;
    if (blad)
        *blad = przyczyna;
    return false;
}

bool TPanelPrzegladu::ZapiszXlsx(const QString& plik, QString* blad) {
    return TArkuszPrzegladu::Zapisz(plik, fModel->Przeglad(), fPozostale->isChecked(), blad);
}

int TPanelPrzegladu::ZapiszPdf(const QString& plik, QString* blad) {
    return TDrukPrzegladu::Zapisz(plik, fModel->Przeglad(), fPozostale->isChecked(), blad);
}

// For 2024 and csv the suggested name is przeglad-2024.csv.
void TPanelPrzegladu::Eksportuj(const QString& tytul, const QString& filtr, const QString& rozszerzenie,
                                const std::function<bool(const QString&, QString*)>& zapis) {
    const QString plik =
        WyborPliku()(this, tytul, filtr, QStringLiteral("przeglad-%1.%2").arg(Rok()).arg(rozszerzenie));
    QString blad;
    // An empty path means that the user cancelled: nothing is written and no message appears.
    if (plik.isEmpty() || zapis(plik, &blad))
        return;
    TOknoKomunikatu::Pokaz(
        this, QStringLiteral("BŁĄD !!!"),
        QStringLiteral("Nie udało się zapisać pliku %1 !!!\rPlik ten to: ").arg(rozszerzenie.toUpper()) +
            plik + QStringLiteral("\rPRZYCZYNA BŁĘDU:\r") + blad +
            QStringLiteral("\rPoprzednia zawartość pliku pozostała bez zmian."),
        TOknoKomunikatu::TIkona::Blad, TOknoKomunikatu::TPrzyciski::OK);
}
