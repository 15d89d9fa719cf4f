// The grid of the selected category's expenses month by month, grouped by year.
#include "TOgraniczeniaFormGlowny.h"

#include "DlaKazdejDaty.h"
#include "FunkcjeWspolne.h"
#include "TAnaliza.h"
#include "TKolekcjeDanych.h"
#include "TModelSiatkiWydatkow.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QSet>
#include <QTableView>

#include <algorithm>
#include <numeric>

using TWiersz = TModelSiatkiWydatkow::TWiersz;
using TRodzaj = TModelSiatkiWydatkow::TRodzajWiersza;

namespace {

// The month keys of the expenses, newest first, each once. The list must be
// sorted newest first; a key is formed only where the month changes.
QStringList MiesiaceOdNajnowszego(const TListaRekordow<TWydatek>& wydatki) {
    QStringList miesiace;
    QSet<QString> znane;
    int poprzedni = -1;
    // A date well inside the month of the one before it needs no decoding;
    // the margin keeps dates that round to the millisecond across a month's
    // edge out of the shortcut. Only positive day counts run in one direction.
    double dolna = 1, gorna = 0;
    DlaKazdejDaty(wydatki, [&](const TWydatek& wydatek, TDateTime data) {
        if (data > dolna && data < gorna)
            return;
        int rok = 0, miesiac = 0, dzien = 0;
        const bool poprawna = IsValidDateTime(data);
        if (poprawna)
            DecodeDate(data, rok, miesiac, dzien);
        if (poprawna && data >= 1) {
            dolna = DayNumber(rok, miesiac, 1) + OneMillisecond;
            gorna = (miesiac == 12 ? DayNumber(rok + 1, 1, 1) : DayNumber(rok, miesiac + 1, 1)) - OneMillisecond;
        } else {
            dolna = 1;
            gorna = 0;
        }
        const int numer = poprawna ? rok * 12 + miesiac : -2;
        if (numer == poprzedni)
            return;
        poprzedni = numer;
        const QString klucz = wydatek.Miesiac();
        if (klucz.isEmpty())
            return;
        if (!znane.contains(klucz.toCaseFolded())) {
            znane.insert(klucz.toCaseFolded());
            miesiace.append(klucz);
        }
    });
    return miesiace;
}

QString Podsumowanie(double suma, double srednia, double maksimum) {
    return QStringLiteral("Suma na rok: %1\rŚrednia na miesiąc w roku: %2\rMaksymalna kwota w roku: %3")
        .arg(FormatujKwote(suma), FormatujKwote(srednia), FormatujKwote(maksimum));
}

}  // namespace

void TOgraniczeniaFormGlowny::WyczyscSiatke() {
    fModelSiatki->Wyczysc();
    grid_Glowny->clearSpans();
    for (int k = 0; k < TModelSiatkiWydatkow::IloscKolumn; ++k)
        grid_Glowny->setColumnHidden(k, false);
    grid_Glowny->horizontalHeader()->setStretchLastSection(false);
    grid_Glowny->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid_Glowny->horizontalHeader()->setSortIndicatorShown(true);
}

void TOgraniczeniaFormGlowny::WypelnijSiatke() {
    WyczyscSiatke();
    TKolekcjeDanych* kolekcje = Kolekcje();
    TAnaliza* analiza = Analiza();
    if (!kolekcje || !analiza || lstbox_KatWydatkow->selectedItems().isEmpty())
        return;

    const int32_t id = kolekcje->PobierzIDKategoriiPoOpisie(lbl_Kategoria->text(), TTabele::Kategorie_Wydatki);
    const TKwotyWMiesiacach seria = analiza->PobierzWydatkiWMiesiacuDlaOkreslonejKategorii(id);
    if (seria.isEmpty())
        return;

    double maksimum = 0, suma = 0;
    for (auto it = seria.cbegin(); it != seria.cend(); ++it) {
        if (it.value() > maksimum)
            maksimum = it.value();
        suma += it.value();
    }

    kolekcje->PosortujWydatki();
    const uint64_t stan = kolekcje->StanWydatkow();
    if (stan == 0 || stan != fStanMiesiecySiatki) {
        fMiesiaceSiatki = MiesiaceOdNajnowszego(kolekcje->Wydatki());
        fStanMiesiecySiatki = stan;
    }
    const QStringList& miesiace = fMiesiaceSiatki;
    const QString srednia = FormatujLiczbeOgolnie(suma / miesiace.size());

    // Month rows as prepared: newest first.
    QVector<TWiersz> miesieczne;
    QVector<double> kwoty;
    miesieczne.reserve(miesiace.size());
    for (const QString& miesiac : miesiace) {
        const auto znaleziona = seria.constFind(miesiac);
        const double kwota = znaleziona == seria.cend() ? 0.0 : znaleziona.value();
        TWiersz wiersz;
        wiersz.rodzaj = TRodzaj::Miesiac;
        wiersz.komorki = {miesiac, znaleziona == seria.cend() ? QStringLiteral("0") : FormatujLiczbeOgolnie(kwota),
                          kwota == maksimum ? QStringLiteral("MAX") : QString(), srednia,
                          QStringLiteral("Rok ") + miesiac.right(4)};
        miesieczne.append(wiersz);
        kwoty.append(kwota);
    }

    // Newest year first; within a year the months keep their prepared order.
    QVector<int> kolejnosc(miesieczne.size());
    std::iota(kolejnosc.begin(), kolejnosc.end(), 0);
    std::stable_sort(kolejnosc.begin(), kolejnosc.end(),
                     [&](int a, int b) { return miesieczne[a].komorki[4] > miesieczne[b].komorki[4]; });

    QVector<TWiersz> wiersze;
    QVector<int> naglowki, podsumowania;
    double razem = 0;
    for (qsizetype i = 0; i < kolejnosc.size();) {
        const QString rok = miesieczne[kolejnosc[i]].komorki[4];
        TWiersz naglowek;
        naglowek.rodzaj = TRodzaj::NaglowekRoku;
        naglowek.komorki[0] = rok;
        naglowek.komorki[1] = rok;
        naglowki.append(static_cast<int>(wiersze.size()));
        wiersze.append(naglowek);
        double sumaRoku = 0, maksimumRoku = 0;
        int ile = 0;
        for (; i < kolejnosc.size() && miesieczne[kolejnosc[i]].komorki[4] == rok; ++i) {
            const double kwota = kwoty[kolejnosc[i]];
            wiersze.append(miesieczne[kolejnosc[i]]);
            sumaRoku += kwota;
            razem += kwota;
            if (kwota > maksimumRoku)
                maksimumRoku = kwota;
            ++ile;
        }
        TWiersz podsumowanie;
        podsumowanie.rodzaj = TRodzaj::Podsumowanie;
        podsumowanie.komorki[0] = QStringLiteral("Podsumowanie");
        podsumowanie.komorki[1] = Podsumowanie(sumaRoku, ile ? sumaRoku / ile : 0.0, maksimumRoku);
        podsumowania.append(static_cast<int>(wiersze.size()));
        wiersze.append(podsumowanie);
    }
    TWiersz stopka;
    stopka.rodzaj = TRodzaj::Stopka;
    stopka.komorki[0] = QStringLiteral("L.p. ") + QString::number(miesieczne.size());
    stopka.komorki[1] = QStringLiteral("Suma: ") + FormatujKwote(razem);
    stopka.komorki[2] = QStringLiteral("Średnio na m-c: ") + FormatujKwote(suma / miesiace.size());
    wiersze.append(stopka);

    const QString opis = lbl_Kategoria->text();
    fModelSiatki->UstawWiersze(std::move(wiersze),
                               {QStringLiteral("<b>Miesiąc</b>"), QStringLiteral("<p align=\"right\"><b>Kwota</b></p>"),
                                QStringLiteral("<p align=\"left\"><b>") + opis + QStringLiteral("</b></p>"),
                                QString(), QStringLiteral("<b>Rok</b>")});

    for (int wiersz : naglowki)
        grid_Glowny->setSpan(wiersz, 0, 1, TModelSiatkiWydatkow::IloscKolumn);
    const int wysokoscPodsumowania = 3 * QFontMetrics(grid_Glowny->font()).boundingRect(QStringLiteral("Wy")).height() + 10;
    for (int wiersz : podsumowania) {
        grid_Glowny->setRowHeight(wiersz, wysokoscPodsumowania);
        // The three summary lines run on over the empty cell beside them.
        grid_Glowny->setSpan(wiersz, 1, 1, 2);
    }

    QHeaderView* naglowek = grid_Glowny->horizontalHeader();
    grid_Glowny->setColumnHidden(3, true);
    grid_Glowny->setColumnHidden(4, true);
    grid_Glowny->resizeColumnToContents(0);
    grid_Glowny->setColumnWidth(0, grid_Glowny->columnWidth(0) + 10);
    // Column 2, the last one shown, takes the rest of the grid's width.
    naglowek->setSectionResizeMode(QHeaderView::Fixed);
    naglowek->setSectionResizeMode(2, QHeaderView::Stretch);
    naglowek->setSortIndicatorShown(false);
    DopasujKolumnySiatki();
}

void TOgraniczeniaFormGlowny::DopasujKolumnySiatki() {
    if (fModelSiatki->rowCount() == 0)
        return;
    // Column 1 is 150 pixels wide where the grid has room; in a narrow window
    // it shrinks to its widest amount, so the amounts stay in view.
    const QFontMetrics miary(grid_Glowny->font());
    int szerokoscKwot = miary.horizontalAdvance(QStringLiteral("Kwota"));
    for (int wiersz = 0; wiersz < fModelSiatki->rowCount(); ++wiersz)
        if (fModelSiatki->Wiersze()[wiersz].rodzaj == TRodzaj::Miesiac)
            szerokoscKwot = std::max(szerokoscKwot,
                                     miary.horizontalAdvance(fModelSiatki->index(wiersz, 1).data().toString()));
    szerokoscKwot += 16;
    const int miejsce = pan_Grid->width() - grid_Glowny->columnWidth(0) - 40;
    grid_Glowny->setColumnWidth(1, std::clamp(miejsce, std::min(szerokoscKwot, 150), 150));
}
