/*
 * Edits the import rules in a table with one row per rule, where text cells and three combo boxes
 * hold what the user enters. The rules are read once into fReguly, shown by Wypelnij, and turned
 * back into rules by Odczytaj when Zapisz is called. Row i of the table must match fReguly[i]
 * throughout, so moving or removing a row changes both. Until Zapisz succeeds the changes live in
 * the dialog alone, and cancelling drops them.
 */
#include "TOknoRegulImportu.h"

#include "KwotaWyciagu.h"
#include "TKolekcjeDanych.h"
#include "TPolaczenieSQLite.h"
#include "TProjektDB.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

namespace {

// An amount as the user edits it: "1234,56", nothing for no bound.
QString TekstKwoty(const std::optional<int64_t>& grosze) {
    if (!grosze) {
        return {};
    }
    // The remainder is padded to two digits: 123456 gives "1234,56" and 5 gives "0,05".
    return QStringLiteral("%1,%2").arg(*grosze / 100).arg(*grosze % 100, 2, 10, QLatin1Char('0'));
}

// A bound typed with a decimal comma or point; no text is no bound.
bool CzytajKwote(const QString& tekst, std::optional<int64_t>& grosze) {
    const QString t = tekst.trimmed();
    // The bound is cleared first, so both empty text and a failed read leave it unset; the return
    // value tells the two apart. A typed 0 is a real bound, unlike an empty cell, and a negative
    // amount is refused.
    grosze.reset();
    if (t.isEmpty()) {
        return true;
    }
    int64_t wartosc = 0;
    if ((!KwotaWyciagu::Czytaj(t, u',', wartosc) && !KwotaWyciagu::Czytaj(t, u'.', wartosc)) || wartosc < 0) {
        return false;
    }
    grosze = wartosc;
    return true;
}

// A cell without an item reads as empty text, and surrounding spaces are dropped.
QString Tekst(const QTableWidget* tabela, int wiersz, int kolumna) {
    const QTableWidgetItem* komorka = tabela->item(wiersz, kolumna);
    return komorka ? komorka->text().trimmed() : QString();
}

// Gives null for a cell without a combo box. Callers use the result directly, so they depend on
// Wypelnij having put one in the Rodzaj, Kategoria and Osoba columns of each row.
QComboBox* Lista(const QTableWidget* tabela, int wiersz, int kolumna) {
    return qobject_cast<QComboBox*>(tabela->cellWidget(wiersz, kolumna));
}

} // namespace

TOknoRegulImportu::TOknoRegulImportu(TProjektDB& projekt, QWidget* rodzic)
    : QDialog(rodzic), fProjekt(projekt) {
    setWindowTitle(QStringLiteral("Reguły importu"));
    auto* uklad = new QVBoxLayout(this);
    auto* opis = new QLabel(
        QStringLiteral("Reguły są sprawdzane od pierwszej: każda uzupełnia tylko to, czego nie ustaliła "
                       "wcześniejsza. Puste warunki pasują do każdej operacji."),
        this);
    opis->setWordWrap(true);
    uklad->addWidget(opis);
    fTabela = new QTableWidget(0, LiczbaKolumn, this);
    fTabela->setAccessibleName(QStringLiteral("Reguły importu"));
    fTabela->setHorizontalHeaderLabels(
        {QStringLiteral("Tytuł zawiera"), QStringLiteral("Kontrahent"), QStringLiteral("Rachunek"),
         QStringLiteral("Kwota od"), QStringLiteral("Kwota do"), QStringLiteral("Dla"),
         QStringLiteral("Kategoria"), QStringLiteral("Osoba"), QStringLiteral("Komentarz")});
    fTabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    fTabela->setSelectionMode(QAbstractItemView::SingleSelection);
    fTabela->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    fTabela->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    fTabela->horizontalHeader()->setStretchLastSection(true);
    uklad->addWidget(fTabela);
    fBlad = new QLabel(this);
    fBlad->setWordWrap(true);
    fBlad->setStyleSheet(QStringLiteral("color: #B00020;"));
    uklad->addWidget(fBlad);

    auto* przyciski = new QDialogButtonBox(this);
    auto* wGore = przyciski->addButton(QStringLiteral("W &górę"), QDialogButtonBox::ActionRole);
    auto* wDol = przyciski->addButton(QStringLiteral("W &dół"), QDialogButtonBox::ActionRole);
    auto* usun = przyciski->addButton(QStringLiteral("&Usuń"), QDialogButtonBox::ActionRole);
    fZapisz = przyciski->addButton(QStringLiteral("&Zapisz"), QDialogButtonBox::AcceptRole);
    przyciski->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    wGore->setToolTip(QStringLiteral("Ctrl+W górę"));
    wDol->setToolTip(QStringLiteral("Ctrl+W dół"));
    usun->setToolTip(QStringLiteral("Ctrl+Delete"));
    uklad->addWidget(przyciski);
    connect(wGore, &QPushButton::clicked, this, [this] { Przesun(-1); });
    connect(wDol, &QPushButton::clicked, this, [this] { Przesun(1); });
    connect(usun, &QPushButton::clicked, this, [this] { UsunWybrana(); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Up), this), &QShortcut::activated, this,
            [this] { Przesun(-1); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Down), this), &QShortcut::activated, this,
            [this] { Przesun(1); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete), this), &QShortcut::activated, this,
            [this] { UsunWybrana(); });
    // The accept role leads to Zapisz instead of accept(), so the dialog stays open with its
    // message when a rule cannot be read or saved.
    connect(przyciski, &QDialogButtonBox::accepted, this, [this] { Zapisz(); });
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);

    try {
        fReguly = RegulyImportu::Wczytaj(fProjekt.Polaczenie());
    } catch (const std::exception& e) {
        // An empty list saved now would delete every rule of the file.
        fBlad->setText(QStringLiteral("Nie udało się odczytać reguł: ") + QString::fromUtf8(e.what()));
        fZapisz->setEnabled(false);
    }
    // After a failed read this shows an empty table; it does not touch fBlad, so the reason stays
    // visible.
    Wypelnij();
    resize(980, 420);
}

// Fills the list with income or expense categories and selects wybrana. An id that is not found,
// such as -1, leaves nothing selected, and Odczytaj then asks for a category.
void TOknoRegulImportu::WypelnijKategorie(QComboBox* lista, bool przychod, int32_t wybrana) const {
    const TKolekcjeDanych& k = *fProjekt.Kolekcje();
    lista->clear();
    const auto dodaj = [&](const auto& kategorie) {
        for (const auto& kategoria : kategorie) {
            // A hidden category a rule still names stays offered for that rule.
            if (kategoria && kategoria->Zmiany() != TTypModyfikacji::Usunieto &&
                (!kategoria->Usuniety() || kategoria->Id() == wybrana)) {
                lista->addItem(kategoria->Opis(), kategoria->Id());
            }
        }
    };
    przychod ? dodaj(k.KategoriePrzychody()) : dodaj(k.KategorieWydatki());
    const int indeks = lista->findData(wybrana);
    // Adding items to an empty combo box selects the first one by itself, so -1 has to be set
    // explicitly. Otherwise a rule whose category is missing would silently get the first
    // category.
    lista->setCurrentIndex(indeks >= 0 ? indeks : -1);
}

void TOknoRegulImportu::Wypelnij() {
    const TKolekcjeDanych& k = *fProjekt.Kolekcje();
    fTabela->setRowCount(int(fReguly.size()));
    for (int i = 0; i < int(fReguly.size()); ++i) {
        const TRegulaImportu& r = fReguly[size_t(i)];
        const QString teksty[] = {r.TytulZawiera, r.Kontrahent, r.Rachunek, TekstKwoty(r.KwotaOd),
                                  TekstKwoty(r.KwotaDo)};
        // The column number doubles as the index into teksty, so the array must follow the order
        // of TKolumna from TytulZawiera (0) to KwotaDo (4).
        for (int kolumna = TytulZawiera; kolumna <= KwotaDo; ++kolumna) {
            fTabela->setItem(i, kolumna, new QTableWidgetItem(teksty[kolumna]));
        }
        fTabela->setItem(i, Komentarz, new QTableWidgetItem(r.Komentarz));
        auto* rodzaj = new QComboBox(fTabela);
        rodzaj->addItem(QStringLiteral("wydatków"), false);
        rodzaj->addItem(QStringLiteral("przychodów"), true);
        rodzaj->setCurrentIndex(r.Przychod ? 1 : 0);
        auto* kategoria = new QComboBox(fTabela);
        WypelnijKategorie(kategoria, r.Przychod, r.IdKategorii);
        // Connected after the first fill, so showing a rule does not clear its category. A later
        // change of kind swaps the whole list and passes -1, which makes the user choose again.
        connect(rodzaj, &QComboBox::currentIndexChanged, kategoria, [this, rodzaj, kategoria] {
            WypelnijKategorie(kategoria, rodzaj->currentData().toBool(), -1);
        });
        auto* osoba = new QComboBox(fTabela);
        osoba->addItem(QStringLiteral("(pierwsza widoczna)"), -1);
        for (const auto& o : k.Osoby()) {
            if (o && o->Zmiany() != TTypModyfikacji::Usunieto && (!o->Usuniety() || o->Id() == r.IdOsoby)) {
                osoba->addItem((o->Imie() + u' ' + o->Nazwisko()).trimmed(), o->Id());
            }
        }
        // findData gives -1 for a person who is not offered, and max turns that into entry 0, the
        // first visible person, whose stored id is -1.
        osoba->setCurrentIndex(std::max(0, osoba->findData(r.IdOsoby)));
        fTabela->setCellWidget(i, Rodzaj, rodzaj);
        fTabela->setCellWidget(i, Kategoria, kategoria);
        fTabela->setCellWidget(i, Osoba, osoba);
    }
    fTabela->resizeColumnsToContents();
}

// Stops at the first rule it cannot read and names it by its number counted from 1. The caller's
// vector may then be partly updated, so Zapisz passes a local one and fReguly stays as it was.
bool TOknoRegulImportu::Odczytaj(std::vector<TRegulaImportu>& reguly) {
    // Starting from the held rules keeps whatever a rule contains beyond the table's columns. It
    // also requires fReguly to have an entry for each row.
    reguly = fReguly;
    for (int i = 0; i < fTabela->rowCount(); ++i) {
        TRegulaImportu& r = reguly[size_t(i)];
        const QString numer = QString::number(i + 1);
        r.TytulZawiera = Tekst(fTabela, i, TytulZawiera);
        r.Kontrahent = Tekst(fTabela, i, Kontrahent);
        r.Rachunek = Tekst(fTabela, i, Rachunek);
        r.Komentarz = Tekst(fTabela, i, Komentarz);
        for (const auto& [kolumna, kwota] :
             {std::pair{KwotaOd, &r.KwotaOd}, std::pair{KwotaDo, &r.KwotaDo}}) {
            if (!CzytajKwote(Tekst(fTabela, i, kolumna), *kwota)) {
                fBlad->setText(QStringLiteral("Reguła %1: nie można odczytać kwoty „%2”.")
                                   .arg(numer, Tekst(fTabela, i, kolumna)));
                return false;
            }
        }
        // Checked only when both bounds are given; equal bounds pass, so 50,00 to 50,00 is
        // accepted.
        if (r.KwotaOd && r.KwotaDo && *r.KwotaOd > *r.KwotaDo) {
            fBlad->setText(QStringLiteral("Reguła %1: kwota „od” jest większa niż kwota „do”.").arg(numer));
            return false;
        }
        r.Przychod = Lista(fTabela, i, Rodzaj)->currentData().toBool();
        const QVariant kategoria = Lista(fTabela, i, Kategoria)->currentData();
        // With nothing selected currentData() is an invalid QVariant, which toInt() would turn
        // into 0 as if it were an id.
        if (!kategoria.isValid()) {
            fBlad->setText(QStringLiteral("Reguła %1: wybierz kategorię.").arg(numer));
            return false;
        }
        r.IdKategorii = kategoria.toInt();
        r.IdOsoby = Lista(fTabela, i, Osoba)->currentData().toInt();
    }
    fBlad->clear();
    return true;
}

namespace {

// The columns of a rule that the user types.
constexpr int KolumnyTekstow[] = {TOknoRegulImportu::TytulZawiera, TOknoRegulImportu::Kontrahent,
                                  TOknoRegulImportu::Rachunek,     TOknoRegulImportu::KwotaOd,
                                  TOknoRegulImportu::KwotaDo,      TOknoRegulImportu::Komentarz};

} // namespace

void TOknoRegulImportu::ZatwierdzEdycje() {
    // Taking the focus from an open cell editor makes the view commit its text. Shortcuts do not
    // move the focus themselves, so without this the text being typed would be missed.
    fTabela->setFocus();
}

// Copies the row's raw state without parsing it, so an unreadable amount or an unselected category
// can be moved too. Teksty follows the order of KolumnyTekstow, which UstawWiersz uses to put the
// texts back.
TOknoRegulImportu::TWiersz TOknoRegulImportu::Wiersz(int wiersz) const {
    TWiersz stan;
    for (const int kolumna : KolumnyTekstow) {
        const QTableWidgetItem* komorka = fTabela->item(wiersz, kolumna);
        stan.Teksty << (komorka ? komorka->text() : QString());
    }
    stan.Przychod = Lista(fTabela, wiersz, Rodzaj)->currentData().toBool();
    stan.Kategoria = Lista(fTabela, wiersz, Kategoria)->currentData();
    stan.Osoba = Lista(fTabela, wiersz, Osoba)->currentData();
    return stan;
}

void TOknoRegulImportu::UstawWiersz(int wiersz, const TWiersz& stan) {
    for (size_t i = 0; i < std::size(KolumnyTekstow); ++i) {
        fTabela->item(wiersz, KolumnyTekstow[i])->setText(stan.Teksty.value(qsizetype(i)));
    }
    QComboBox* rodzaj = Lista(fTabela, wiersz, Rodzaj);
    // Keeps the change of kind from first refilling the categories through the connection made in
    // Wypelnij; the call below fills them once, with the right selection.
    const QSignalBlocker cisza(rodzaj);
    rodzaj->setCurrentIndex(stan.Przychod ? 1 : 0);
    WypelnijKategorie(Lista(fTabela, wiersz, Kategoria), stan.Przychod,
                      stan.Kategoria.isValid() ? stan.Kategoria.toInt() : -1);
    QComboBox* osoba = Lista(fTabela, wiersz, Osoba);
    osoba->setCurrentIndex(std::max(0, osoba->findData(stan.Osoba)));
}

void TOknoRegulImportu::Przesun(int oIle) {
    ZatwierdzEdycje();
    const int wiersz = fTabela->currentRow(), cel = wiersz + oIle;
    // The row is checked apart from the target: with no current row (-1), moving down would give
    // target 0, which looks valid.
    if (wiersz < 0 || cel < 0 || cel >= fTabela->rowCount()) {
        return;
    }
    // The rows change places as the user left them, read or not.
    const TWiersz a = Wiersz(wiersz), b = Wiersz(cel);
    UstawWiersz(wiersz, b);
    UstawWiersz(cel, a);
    // Keeps fReguly in the table's order, because Odczytaj pairs them by index.
    std::swap(fReguly[size_t(wiersz)], fReguly[size_t(cel)]);
    // The selection follows the moved rule, so repeating the shortcut carries the same rule
    // further.
    fTabela->setCurrentCell(cel, std::max(0, fTabela->currentColumn()));
}

void TOknoRegulImportu::UsunWybrana() {
    ZatwierdzEdycje();
    const int wiersz = fTabela->currentRow();
    if (wiersz < 0) {
        return;
    }
    // A rule that cannot be read (its category gone) can still go.
    fTabela->removeRow(wiersz);
    fReguly.erase(fReguly.begin() + wiersz);
    if (fTabela->rowCount() > 0) {
        // Selects the rule that took the removed one's place, or the new last one: removing row 2
        // of three leaves two rows, and min(2, 1) selects row 1.
        fTabela->setCurrentCell(std::min(wiersz, fTabela->rowCount() - 1), 0);
    }
}

bool TOknoRegulImportu::Zapisz() {
    ZatwierdzEdycje();
    // The button is disabled when the rules could not be read. Zapisz can also be called directly,
    // so the state is checked here as well.
    if (!fZapisz->isEnabled()) {
        return false;
    }
    std::vector<TRegulaImportu> reguly;
    if (!Odczytaj(reguly)) {
        return false;
    }
    try {
        RegulyImportu::Zastap(fProjekt.Polaczenie(), reguly);
    } catch (const std::exception& e) {
        fBlad->setText(QStringLiteral("Reguły nie zostały zapisane !!! ") + QString::fromUtf8(e.what()));
        return false;
    }
    fReguly = std::move(reguly);
    accept();
    return true;
}

QString TOknoRegulImportu::Blad() const {
    return fBlad->text();
}
