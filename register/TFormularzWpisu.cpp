/*
 * Runs the entry form: fills its lists from the ledger, turns the typed fields into a checked
 * entry and keeps the limit line in step with the typing. UstawKolekcje has to supply the ledger
 * first; without it the lists are empty and Sprawdz gets no further than the category. Edytuj
 * loads a stored row and keeps a copy in fDotychczasowe until Wyczysc, and both Sprawdz and
 * OdswiezLinie consult that copy. Nothing is stored here: Enter emits ZapisWybrany, and Sprawdz
 * hands back the values.
 */
#include "TFormularzWpisu.h"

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

// Polish collation places a letter such as ą next to a, where comparing code units would put it
// after z.
QCollator PolskiePorzadek() {
    QCollator c{QLocale(QLocale::Polish, QLocale::Poland)};
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
}

} // namespace

TFormularzWpisu::TFormularzWpisu(QWidget* rodzic) : QWidget(rodzic) {
    setObjectName(QStringLiteral("FormularzWpisu"));
    Zbuduj();
}

void TFormularzWpisu::UstawKolekcje(TKolekcjeDanych* kolekcje, TLiniaLimitu* linia) {
    fKolekcje = kolekcje;
    fLinia = linia;
    // Entry ids remembered from the previous ledger mean nothing in the new one.
    fOstatniaOszczednosc.clear();
    fEdytowaneId = -1;
    Odswiez();
    Wyczysc();
}

void TFormularzWpisu::Odswiez() {
    WypelnijKategorie();
    WypelnijOsoby();
    WypelnijOszczednosci();
    WypelnijPodpowiedzi();
    OdswiezLinie();
}

bool TFormularzWpisu::Przychod() const {
    return fRodzaj->currentIndex() == 1;
}

void TFormularzWpisu::WypelnijKategorie() {
    // The typed text is put back at the end, because refilling an editable box replaces it with
    // the text of an item.
    const QString tekst = fKategoria->currentText();
    struct TPozycja {
        QString opis;
        int32_t id;
    };
    std::vector<TPozycja> pozycje;
    if (fKolekcje) {
        const auto dodaj = [&](const auto& lista) {
            for (const auto& k : lista)
                if (k && (!k->Usuniety() || fUkryte->isChecked()))
                    pozycje.push_back({k->Opis(), k->Id()});
        };
        if (Przychod())
            dodaj(fKolekcje->KategoriePrzychody());
        else
            dodaj(fKolekcje->KategorieWydatki());
    }
    const QCollator porzadek = PolskiePorzadek();
    // Stable, so names that compare equal keep the ledger's order.
    std::stable_sort(pozycje.begin(), pozycje.end(), [&](const TPozycja& a, const TPozycja& b) {
        return porzadek.compare(a.opis, b.opis) < 0;
    });
    // Without the blocker each step of the refill would redraw the limit line from a half-filled
    // box.
    const QSignalBlocker blokada(fKategoria);
    fKategoria->clear();
    for (const auto& p : pozycje)
        fKategoria->addItem(p.opis, p.id);
    // No row stays selected: the text alone counts, and IdKategorii finds the id from it.
    fKategoria->setCurrentIndex(-1);
    fKategoria->setEditText(tekst);
}

void TFormularzWpisu::WypelnijOsoby() {
    // The :: reaches the free function; the bare name would find this method instead.
    if (fKolekcje)
        ::WypelnijOsoby(*fOsoba, *fKolekcje);
    else
        fOsoba->clear();
}

void TFormularzWpisu::WypelnijOszczednosci() {
    if (fKolekcje)
        ::WypelnijOszczednosci(*fOszczednosc, *fKolekcje, Przychod());
    else
        fOszczednosc->clear();
}

void TFormularzWpisu::WypelnijPodpowiedzi() {
    fPodpowiedzi->Wypelnij(fKolekcje);
}

void TFormularzWpisu::WybierzOszczednosc(int32_t idKategoriiOszczednosci, int32_t idOszczednosci) {
    // Here -1 means that no particular entry was asked for.
    if (idOszczednosci == -1)
        idOszczednosci = OszczednoscDlaKategorii(idKategoriiOszczednosci);
    // An entry that is not in the list, such as one whose category does not allow paying, leaves
    // the present choice alone.
    const int i = fOszczednosc->findData(idOszczednosci);
    if (i >= 0)
        fOszczednosc->setCurrentIndex(i);
}

// The entry last used wins over the ledger's first. With entries 4 and 7 in a category and 7 in
// the last entry that passed Sprawdz, the result is 7; before any such entry it is 4, and -1 where
// the category holds none.
int32_t TFormularzWpisu::OszczednoscDlaKategorii(int32_t idKategoriiOszczednosci) const {
    if (const auto it = fOstatniaOszczednosc.constFind(idKategoriiOszczednosci);
        it != fOstatniaOszczednosc.cend())
        return *it;
    if (!fKolekcje)
        return -1;
    const auto wpisy = TOperacjeRejestru::OszczednosciKategorii(*fKolekcje, idKategoriiOszczednosci);
    return wpisy.empty() ? -1 : wpisy.front()->Id();
}

void TFormularzWpisu::SzybkieWypelnienie(const QString& komentarz) {
    const TPodpowiedziKomentarzy::TOstatni* it = fPodpowiedzi->Ostatni(komentarz);
    if (!it)
        return;
    const TTransakcjaRejestru& d = it->Dane;
    // The kind goes first: changing it refills the category and savings lists through the handler
    // set in Zbuduj, and the ids below must be looked up in the refilled lists.
    fRodzaj->setCurrentIndex(it->Przychod ? 1 : 0);
    const int k = fKategoria->findData(d.IdKategorii);
    // A category or person missing from its list leaves that field as it was.
    if (k >= 0)
        fKategoria->setEditText(fKategoria->itemText(k));
    const int o = fOsoba->findData(d.IdOsoby);
    if (o >= 0)
        fOsoba->setCurrentIndex(o);
    WybierzOszczednosc(d.IdKategoriiOszczednosci);
    // The earlier amount arrives selected, so typing replaces it and Enter accepts it.
    fKwota->setText(FormatujLiczbe(d.Ile, 2));
    fKwota->setFocus();
    fKwota->selectAll();
}

// Looks through the ledger's categories of the current kind rather than the rows of the box, so
// the result does not depend on the fUkryte switch. Surrounding spaces and letter case are
// ignored, and the first match wins.
std::optional<int32_t> TFormularzWpisu::IdKategorii() const {
    const QString tekst = fKategoria->currentText().trimmed();
    if (tekst.isEmpty() || !fKolekcje)
        return std::nullopt;
    // Typed in full, a hidden category is asked for.
    const auto szukaj = [&](const auto& lista) -> std::optional<int32_t> {
        for (const auto& k : lista)
            if (k && TekstyRowneBezWielkosciLiter(k->Opis(), tekst))
                return k->Id();
        return std::nullopt;
    };
    return Przychod() ? szukaj(fKolekcje->KategoriePrzychody()) : szukaj(fKolekcje->KategorieWydatki());
}

QString TFormularzWpisu::NazwaKategorii(int32_t id) const {
    // As the ledger writes it, whatever the case it was typed in.
    return fKolekcje ? fKolekcje->PobierzOpisKategoriiPoID(id, Przychod() ? TTabele::Kategorie_Przychody
                                                                          : TTabele::Kategorie_Wydatki)
                     : QString();
}

// The checks run in the order of the fields and stop at the first failure, so one message shows at
// a time. The savings choice is remembered only once every check has passed.
std::optional<TFormularzWpisu::TWpis> TFormularzWpisu::Sprawdz() {
    const auto blad = [this](QWidget* pole, const QString& tekst) -> std::optional<TWpis> {
        PokazBlad(tekst);
        pole->setFocus();
        // The date and the amount are line edits, so their text is selected for retyping; a combo
        // box only takes the focus.
        if (auto* linia = qobject_cast<QLineEdit*>(pole))
            linia->selectAll();
        return std::nullopt;
    };
    const auto wpisana = fData->Data();
    if (!wpisana)
        return blad(fData, QStringLiteral("Data: nie rozpoznano „%1”; wpisz np. 5, 5.11 albo 05.11.2026.")
                               .arg(fData->text()));
    const auto kategoria = IdKategorii();
    if (!kategoria)
        return blad(fKategoria, fKategoria->currentText().trimmed().isEmpty()
                                    ? QStringLiteral("Kategoria: wybierz kategorię.")
                                    : QStringLiteral("Kategoria: nie ma kategorii „%1”.")
                                          .arg(fKategoria->currentText().trimmed()));
    const TKwotaWpisu::TWynik kwota = TKwotaWpisu::Policz(fKwota->text());
    if (!kwota.Poprawna)
        return blad(fKwota, QStringLiteral("Kwota: ") + kwota.Blad + QLatin1Char('.'));
    // The fillers select a row whenever there is one, so a negative index means an empty list. The
    // same holds for the savings entry below.
    if (fOsoba->currentIndex() < 0)
        return blad(fOsoba, QStringLiteral("Osoba: w danych nie ma żadnej osoby."));
    if (fOszczednosc->currentIndex() < 0)
        return blad(
            fOszczednosc,
            Przychod()
                ? QStringLiteral("Oszczędność: w danych nie ma oszczędności, na którą można wpłacić.")
                : QStringLiteral("Oszczędność: w danych nie ma oszczędności, z której można zapłacić."));
    TWpis wpis;
    TTransakcjaRejestru& d = wpis.Dane;
    d.Przychod = Przychod();
    d.IdKategorii = *kategoria;
    d.Ile = kwota.Kwota;
    // The row's main data is the entry's id; its category sits under the second role, so both come
    // from the same row.
    d.IdKategoriiOszczednosci = fOszczednosc->currentData(RolaKategoriiOszczednosci()).toInt();
    // A row changed on its own day keeps its time of day.
    d.Data = fDotychczasowe && DateOf(fDotychczasowe->Data) ==
                                   EncodeDate(wpisana->year(), wpisana->month(), wpisana->day())
                 ? fDotychczasowe->Data
                 : EncodeDate(wpisana->year(), wpisana->month(), wpisana->day());
    d.IdOsoby = fOsoba->currentData().toInt();
    d.Komentarz = fKomentarz->text().trimmed();
    wpis.IdOszczednosci = fOszczednosc->currentData().toInt();
    // OszczednoscDlaKategorii reads this the next time the category comes up.
    fOstatniaOszczednosc.insert(d.IdKategoriiOszczednosci, wpis.IdOszczednosci);
    return wpis;
}

void TFormularzWpisu::Wyczysc() {
    fEdytowaneId = -1;
    fOszczednoscDotychczasowa = -1;
    // Dropped before the fields are emptied, because a change of text redraws the limit line,
    // which would still take the old row into account.
    fDotychczasowe.reset();
    fRodzaj->setEnabled(true);
    fEdycja->clear();
    fKomentarz->clear();
    fKategoria->setEditText(QString());
    fKwota->clear();
    fKomunikat->clear();
    // The fields signal only a real change, so a form that was already empty needs this call to
    // redraw the line.
    OdswiezLinie();
}

void TFormularzWpisu::Edytuj(bool przychod, int32_t id, const TTransakcjaRejestru& dane) {
    Wyczysc();
    // As in SzybkieWypelnienie, the kind comes before any lookup, so that the ids are searched in
    // the lists of the right kind.
    fRodzaj->setCurrentIndex(przychod ? 1 : 0);
    // An expense does not turn into an income: that is a deletion and an entry.
    fRodzaj->setEnabled(false);
    fEdytowanyPrzychod = przychod;
    fEdytowaneId = id;
    // Set before the fields below are filled, so the redraws they cause already pass the stored
    // row to the limit line.
    fDotychczasowe = dane;
    fOszczednoscDotychczasowa = OszczednoscDlaKategorii(dane.IdKategoriiOszczednosci);
    int r = 0, m = 0, d = 0;
    DecodeDate(dane.Data, r, m, d);
    fData->UstawDate(QDate(r, m, d));
    fKomentarz->setText(dane.Komentarz);
    // A category outside the list, such as a hidden one while fUkryte is off, leaves the field
    // empty, and Sprawdz then asks for a category.
    const int k = fKategoria->findData(dane.IdKategorii);
    fKategoria->setEditText(k >= 0 ? fKategoria->itemText(k) : QString());
    fKwota->setText(FormatujLiczbe(dane.Ile, 2));
    const int o = fOsoba->findData(dane.IdOsoby);
    if (o >= 0)
        fOsoba->setCurrentIndex(o);
    WybierzOszczednosc(dane.IdKategoriiOszczednosci, fOszczednoscDotychczasowa);
    fEdycja->setText(QStringLiteral("<b>Zmiana %1 z %2</b> (Esc – anuluj)")
                         .arg(przychod ? QStringLiteral("przychodu") : QStringLiteral("wydatku"),
                              TDataWpisu::Tekst(QDate(r, m, d))));
    OdswiezLinie();
    fKwota->setFocus();
    fKwota->selectAll();
}

void TFormularzWpisu::PokazBlad(const QString& tekst) {
    fKomunikat->setStyleSheet(QStringLiteral("color: #b00020; font-weight: bold;"));
    fKomunikat->setText(tekst);
}

void TFormularzWpisu::PokazInformacje(const QString& tekst) {
    // An empty style sheet removes the red left by an earlier error.
    fKomunikat->setStyleSheet(QString());
    fKomunikat->setText(tekst);
}

QString TFormularzWpisu::Komunikat() const {
    return fKomunikat->text();
}

QString TFormularzWpisu::LiniaLimitu() const {
    return fLiniaLimitu->text();
}

void TFormularzWpisu::UstawFokus() {
    fData->setFocus();
    fData->selectAll();
}

// Runs on changes of the text, so it resets first: grey line, no suggestion, button hidden. Each
// early return below then leaves nothing over from the previous state.
void TFormularzWpisu::OdswiezLinie() {
    fLiniaLimitu->setStyleSheet(QStringLiteral("color: palette(mid);"));
    fWybranaSugestia.reset();
    fSugestia->setVisible(false);
    if (!fLinia || Przychod()) {
        fLiniaLimitu->setText(Przychod() ? QStringLiteral("Przychód trafia na wybraną oszczędność.")
                                         : QString());
        return;
    }
    const auto kategoria = IdKategorii();
    const auto wpisana = fData->Data();
    const TKwotaWpisu::TWynik kwota = TKwotaWpisu::Policz(fKwota->text());
    // Half-typed input is normal here, so it brings a hint and not the error that Sprawdz would
    // show.
    if (!kategoria || !wpisana || !kwota.Poprawna) {
        fLiniaLimitu->setText(
            QStringLiteral("Po wybraniu kategorii i wpisaniu kwoty tu widać, ile zostało z limitu."));
        return;
    }
    std::optional<TLiniaLimitu::TWpis> dotychczasowy;
    // When an expense is being changed, the calculation gets its stored category, date and amount
    // beside the new ones.
    if (fDotychczasowe && !fEdytowanyPrzychod)
        dotychczasowy =
            TLiniaLimitu::TWpis{fDotychczasowe->IdKategorii, fDotychczasowe->Data, fDotychczasowe->Ile};
    const TLiniaLimitu::TWynik w = fLinia->Policz(
        {*kategoria, EncodeDate(wpisana->year(), wpisana->month(), wpisana->day()), kwota.Kwota},
        NazwaKategorii(*kategoria), dotychczasowy);
    fLiniaLimitu->setText(w.Tekst);
    // The button is offered only for a category without a limit and a suggestion above zero. Its
    // values are stored together with its caption, so a click applies exactly what the caption
    // says.
    if (!w.MaOgraniczenie && w.Sugestia && *w.Sugestia > 0) {
        fWybranaSugestia = TSugestia{*kategoria, static_cast<uint16_t>(wpisana->year()), *w.Sugestia};
        fSugestia->setText(QStringLiteral("Ustaw limit %1/mies. na %2")
                               .arg(FormatujKwote(*w.Sugestia, 2))
                               .arg(wpisana->year()));
        fSugestia->setToolTip(QStringLiteral("Zapisuje sugerowaną kwotę jako limit miesięczny kategorii "
                                             "w roku wpisu; rocznym planem staje się dwunastokrotność."));
        fSugestia->setVisible(true);
    }
    // The colour replaces the grey set at the start; any state other than Ponad and Blisko is
    // shown in green.
    switch (w.Stan) {
    case TLiniaLimitu::TStan::Ponad:
        fLiniaLimitu->setStyleSheet(QStringLiteral("background: #f6c4c4; color: #5c0000;"));
        break;
    case TLiniaLimitu::TStan::Blisko:
        fLiniaLimitu->setStyleSheet(QStringLiteral("background: #ffe08a; color: #4a3500;"));
        break;
    default:
        fLiniaLimitu->setStyleSheet(QStringLiteral("background: #e3f1e0; color: #1b3d1b;"));
    }
}

// Zbuduj installs this filter on the seven fields. Returning true consumes the key, so neither the
// field nor a surrounding dialog acts on it as well.
bool TFormularzWpisu::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (zdarzenie->type() == QEvent::KeyPress) {
        const auto* klawisz = static_cast<QKeyEvent*>(zdarzenie);
        // Enter and Esc belong to a list of completions open under the field.
        const QCompleter* lista = obiekt == fKomentarz   ? fPodpowiedzi
                                  : obiekt == fKategoria ? fKategoria->completer()
                                                         : nullptr;
        const bool podpowiedzi = lista && lista->popup() && lista->popup()->isVisible();
        // Key_Return is the main Enter key and Key_Enter the one on the keypad.
        if (!podpowiedzi && (klawisz->key() == Qt::Key_Return || klawisz->key() == Qt::Key_Enter)) {
            emit ZapisWybrany();
            return true;
        }
        if (!podpowiedzi && klawisz->key() == Qt::Key_Escape) {
            Wyczysc();
            // The date survives Wyczysc, so the next entry starts from the comment.
            fKomentarz->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(obiekt, zdarzenie);
}
