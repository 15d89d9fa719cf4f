/*
 * Builds the form once, from the constructor, and afterwards only moves its cells about. Zbuduj
 * creates the widgets, puts each field with its label into a cell and connects the signals that
 * refill the lists and redraw the limit line; the other methods use these widgets without a null
 * check, so it has to run before them. Uloz places the cells in fSiatka, and resizeEvent calls it
 * when the width crosses the threshold. The order of fKomorki is shared knowledge: Uloz and
 * minimumSizeHint both count on eight cells in that order.
 */
#include "TFormularzWpisu.h"

// The form's fields and how they are laid out: in one row where the window
// is wide enough, in two where it is not.

#include "TPodpowiedziKomentarzy.h"

#include "FunkcjeWspolne.h"
#include "ListyWyboru.h"
#include "TDataWpisu.h"
#include "TKolekcjeDanych.h"
#include "TKwotaWpisu.h"
#include "TPoleDaty.h"

#include <QAbstractItemView>
#include <QCollator>
#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace {

// The buddy lets the letter marked with & in the label move the focus to the field; a label on its
// own takes none.
QLabel* Etykieta(const QString& tekst, QWidget* pole, QWidget* rodzic) {
    auto* etykieta = new QLabel(tekst, rodzic);
    etykieta->setBuddy(pole);
    return etykieta;
}

} // namespace

void TFormularzWpisu::Zbuduj() {
    fRodzaj = new QComboBox(this);
    fRodzaj->setObjectName(QStringLiteral("Rodzaj"));
    fRodzaj->addItems({QStringLiteral("Wydatek"), QStringLiteral("Przychód")});
    fData = new TPoleDaty(this);
    fData->setObjectName(QStringLiteral("Data"));
    fKomentarz = new QLineEdit(this);
    fKomentarz->setObjectName(QStringLiteral("Komentarz"));
    fKomentarz->setPlaceholderText(QStringLiteral("sklep, odbiorca, opis"));
    fPodpowiedzi = new TPodpowiedziKomentarzy(this);
    fKomentarz->setCompleter(fPodpowiedzi);
    fKategoria = new QComboBox(this);
    fKategoria->setObjectName(QStringLiteral("Kategoria"));
    // An editable list takes no name from the label before it.
    fKategoria->setAccessibleName(QStringLiteral("Kategoria"));
    fKategoria->setEditable(true);
    // Typed text must not become a row, since the rows stand for the ledger's categories and carry
    // their ids.
    fKategoria->setInsertPolicy(QComboBox::NoInsert);
    // The completer exists only once the box is editable, so these calls have to follow
    // setEditable.
    fKategoria->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    // A match may start anywhere, so a word from the middle of a name finds it too.
    fKategoria->completer()->setFilterMode(Qt::MatchContains);
    fKategoria->completer()->setCompletionMode(QCompleter::PopupCompletion);
    fUkryte = new QToolButton(this);
    fUkryte->setText(QStringLiteral("ukryte"));
    fUkryte->setCheckable(true);
    fUkryte->setToolTip(QStringLiteral("Pokaż też ukryte kategorie"));
    // A click on the switch leaves the cursor in the field being typed in.
    fUkryte->setFocusPolicy(Qt::NoFocus);
    fKwota = new QLineEdit(this);
    fKwota->setObjectName(QStringLiteral("Kwota"));
    fKwota->setPlaceholderText(QStringLiteral("0,00"));
    fKwota->setAlignment(Qt::AlignRight);
    fKwota->setToolTip(QStringLiteral("Kwota: przecinek lub kropka, można liczyć, np. 12,50+3*2"));
    fOsoba = new QComboBox(this);
    fOsoba->setObjectName(QStringLiteral("Osoba"));
    fOszczednosc = new QComboBox(this);
    fOszczednosc->setObjectName(QStringLiteral("Oszczednosc"));
    fOszczednosc->setToolTip(
        QStringLiteral("Oszczędność, z której płacisz albo na którą wpływają pieniądze"));
    fZapisz = new QPushButton(QStringLiteral("Zapisz"), this);
    fZapisz->setObjectName(QStringLiteral("Zapisz"));
    fZapisz->setToolTip(QStringLiteral("Zapisz wpis (Enter); Esc czyści formularz"));
    fEdycja = new QLabel(this);
    fEdycja->setObjectName(QStringLiteral("Edycja"));
    fKomunikat = new QLabel(this);
    fKomunikat->setObjectName(QStringLiteral("Komunikat"));
    fKomunikat->setWordWrap(true);
    fLiniaLimitu = new QLabel(this);
    fLiniaLimitu->setObjectName(QStringLiteral("LiniaLimitu"));
    fLiniaLimitu->setWordWrap(true);
    fLiniaLimitu->setTextInteractionFlags(Qt::TextSelectableByMouse);
    fLiniaLimitu->setMargin(3);
    fSugestia = new QPushButton(this);
    fSugestia->setObjectName(QStringLiteral("Sugestia"));
    fSugestia->setVisible(false);
    connect(fSugestia, &QPushButton::clicked, this, [this] {
        if (fWybranaSugestia)
            emit SugestiaWybrana(fWybranaSugestia->IdKategorii, fWybranaSugestia->Rok,
                                 fWybranaSugestia->Kwota);
    });

    // The category box and its switch share one cell, so the table below names the box as the
    // field and this wrapper as the content.
    auto* kategoria = new QWidget(this);
    auto* ukladKategorii = new QHBoxLayout(kategoria);
    ukladKategorii->setContentsMargins(0, 0, 0, 0);
    ukladKategorii->setSpacing(2);
    fKategoria->setParent(kategoria);
    fUkryte->setParent(kategoria);
    ukladKategorii->addWidget(fKategoria, 1);
    ukladKategorii->addWidget(fUkryte);
    // Label, field that gets the shortcut and the key filter, and widget that goes into the cell.
    // The marked letters z, D, n, K, w, O and s all differ, so no two fields compete for a
    // shortcut.
    const std::tuple<QString, QWidget*, QWidget*> pola[] = {
        {QStringLiteral("Rod&zaj"), fRodzaj, fRodzaj},
        {QStringLiteral("&Data"), fData, fData},
        {QStringLiteral("Kome&ntarz"), fKomentarz, fKomentarz},
        {QStringLiteral("&Kategoria"), fKategoria, kategoria},
        {QStringLiteral("K&wota"), fKwota, fKwota},
        {QStringLiteral("&Osoba"), fOsoba, fOsoba},
        {QStringLiteral("O&szczędność"), fOszczednosc, fOszczednosc}};
    // Each field under its label, in a cell of its own that Uloz places.
    for (const auto& [tekst, pole, zawartosc] : pola) {
        auto* komorka = new QWidget(this);
        auto* uklad = new QVBoxLayout(komorka);
        uklad->setContentsMargins(0, 0, 0, 0);
        uklad->setSpacing(2);
        uklad->addWidget(Etykieta(tekst, pole, komorka));
        zawartosc->setParent(komorka);
        uklad->addWidget(zawartosc);
        // The filter sits on the field and not on its wrapper, because eventFilter compares the
        // sender with fKomentarz and fKategoria.
        pole->installEventFilter(this);
        fKomorki.push_back(komorka);
    }
    auto* przycisk = new QWidget(this);
    auto* ukladPrzycisku = new QVBoxLayout(przycisk);
    ukladPrzycisku->setContentsMargins(0, 0, 0, 0);
    // The stretch pushes the button down to the level of the fields, which have labels above them.
    ukladPrzycisku->addStretch(1);
    fZapisz->setParent(przycisk);
    ukladPrzycisku->addWidget(fZapisz);
    // The button is the eighth cell, the last one that minimumSizeHint reads.
    fKomorki.push_back(przycisk);
    // Lists as wide as their longest item would push a small screen's
    // window wider than the screen: they shrink, their lists do not.
    for (QComboBox* lista : {fRodzaj, fKategoria, fOsoba, fOszczednosc}) {
        lista->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        lista->view()->setMinimumWidth(lista->view()->sizeHintForColumn(0));
    }
    fRodzaj->setMinimumContentsLength(8);
    fKategoria->setMinimumContentsLength(10);
    fOsoba->setMinimumContentsLength(12);
    fOszczednosc->setMinimumContentsLength(8);
    // Measured in the field's own font rather than fixed in pixels; the sample is one digit longer
    // than a full date.
    fData->setMinimumWidth(fData->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 12);
    fKwota->setMinimumWidth(fKwota->fontMetrics().horizontalAdvance(QStringLiteral("000 000,00")) + 12);

    fSiatka = new QGridLayout;
    fSiatka->setContentsMargins(0, 0, 0, 0);
    fSiatka->setHorizontalSpacing(6);
    fSiatka->setVerticalSpacing(4);
    auto* komunikaty = new QHBoxLayout;
    komunikaty->addWidget(fEdycja);
    komunikaty->addWidget(fKomunikat, 1);
    // Three rows under one another: the field grid, the edit note with the message, and the limit
    // line with its suggestion button.
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(2);
    uklad->addLayout(fSiatka);
    uklad->addLayout(komunikaty);
    auto* linia = new QHBoxLayout;
    linia->addWidget(fLiniaLimitu, 1);
    linia->addWidget(fSugestia, 0, Qt::AlignTop);
    uklad->addLayout(linia);
    // One row to begin with; the first resizeEvent changes it if the form is narrower than the
    // threshold.
    Uloz(false);
    // Each field is linked to the next, Rodzaj to Data, Data to Komentarz and so on to the button.
    // Uloz moves cells without touching this chain.
    QWidget* kolejnosc[] = {fRodzaj, fData, fKomentarz, fKategoria, fKwota, fOsoba, fOszczednosc, fZapisz};
    for (size_t i = 1; i < std::size(kolejnosc); ++i)
        setTabOrder(kolejnosc[i - 1], kolejnosc[i]);

    // The button emits the same signal as Enter, so both take one path.
    connect(fZapisz, &QPushButton::clicked, this, &TFormularzWpisu::ZapisWybrany);
    // The kind decides which categories and savings entries are listed, so both are refilled
    // before the line is redrawn. The handler runs inside setCurrentIndex, which is why Edytuj and
    // SzybkieWypelnienie can search the lists right after it.
    connect(fRodzaj, &QComboBox::currentIndexChanged, this, [this] {
        WypelnijKategorie();
        WypelnijOszczednosci();
        OdswiezLinie();
    });
    // The limit line needs no redraw here: the typed text is kept, and IdKategorii does not look
    // at the switch.
    connect(fUkryte, &QToolButton::toggled, this, [this] { WypelnijKategorie(); });
    connect(fKategoria, &QComboBox::currentTextChanged, this, [this] { OdswiezLinie(); });
    connect(fKwota, &QLineEdit::textChanged, this, [this] { OdswiezLinie(); });
    connect(fData, &QLineEdit::textChanged, this, [this] { OdswiezLinie(); });
    // QCompleter::activated has a text and a model index overload; qOverload picks the text.
    connect(fPodpowiedzi, qOverload<const QString&>(&QCompleter::activated), this,
            [this](const QString& tekst) { SzybkieWypelnienie(tekst); });
    fData->UstawDate(TPoleDaty::Dzis()());
    OdswiezLinie();
}

void TFormularzWpisu::Uloz(bool dwaWiersze) {
    fDwaWiersze = dwaWiersze;
    // removeWidget takes the cell out of the grid only; the widget and its parent remain, ready to
    // be added at a new place.
    for (QWidget* komorka : fKomorki)
        fSiatka->removeWidget(komorka);
    // Stretch belongs to the column and outlives the cells, so what the other layout set has to be
    // cleared.
    for (int k = 0; k < 8; ++k)
        fSiatka->setColumnStretch(k, 0);
    // One row on a wide window; on a narrow one the amount and what follows
    // it move to a second row, the tab order unchanged.
    const int wKolumnie = dwaWiersze ? 4 : static_cast<int>(fKomorki.size());
    // In two rows cell 5, the person, goes to row 5 / 4 = 1, column 5 % 4 = 1; in one row of eight
    // it goes to row 0, column 5.
    for (int i = 0; i < static_cast<int>(fKomorki.size()); ++i)
        fSiatka->addWidget(fKomorki[static_cast<size_t>(i)], i / wKolumnie, i % wKolumnie);
    // Room to spare goes to the comment and the category first, then to the
    // person and the savings entry alike, so that a full name shows whole.
    fSiatka->setColumnStretch(2, 3);
    fSiatka->setColumnStretch(3, 2);
    if (dwaWiersze) {
        // Here the person sits in column 1 under the date; the savings entry is in column 2 and
        // shares the comment's stretch.
        fSiatka->setColumnStretch(1, 1);
    } else {
        fSiatka->setColumnStretch(5, 1);
        fSiatka->setColumnStretch(6, 1);
    }
}

// Adds up the two-row layout whichever one is in use: three gaps and four columns, each as wide as
// the wider of cells k and k + 4. If those need 80 and 60 pixels, the column counts as 80.
QSize TFormularzWpisu::minimumSizeHint() const {
    // The form takes two rows before it would need more than this, so a
    // window is never held wider by its one-row layout.
    int szerokosc = 3 * fSiatka->horizontalSpacing();
    for (size_t k = 0; k < 4; ++k)
        szerokosc +=
            std::max(fKomorki[k]->minimumSizeHint().width(), fKomorki[k + 4]->minimumSizeHint().width());
    return {szerokosc, QWidget::minimumSizeHint().height()};
}

void TFormularzWpisu::resizeEvent(QResizeEvent* zdarzenie) {
    QWidget::resizeEvent(zdarzenie);
    // A width of 999 gives two rows, 1000 gives one.
    const bool dwa = width() < SzerokoscJednegoWiersza;
    // Comparing with the layout in use keeps the grid from being rebuilt at each step of a resize.
    if (dwa != fDwaWiersze)
        Uloz(dwa);
}
