// The grid of the selected category's expenses month by month, grouped by year.
#include "TOgraniczeniaFormGlowny.h"

#include "TAnaliza.h"
#include "TDelegatPodsumowania.h"
#include "TKolekcjeDanych.h"
#include "TModelSiatkiWydatkow.h"
#include "TStopkaSiatki.h"
#include "TWierszeSiatki.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>

using TRodzaj = TRodzajWierszaSiatki;
using TKolumna = TKolumnaSiatki;

namespace {
constexpr int Kolumna(TKolumna kolumna) {
    return static_cast<int>(kolumna);
}
} // namespace

void TOgraniczeniaFormGlowny::WyczyscSiatke() {
    fModelSiatki->Wyczysc();
    grid_Glowny->clearSpans();
    for (int k = 0; k < IloscKolumnSiatki; ++k)
        grid_Glowny->setColumnHidden(k, false);
    grid_Glowny->horizontalHeader()->setStretchLastSection(false);
    grid_Glowny->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid_Glowny->horizontalHeader()->setSortIndicatorShown(true);
    grid_Stopka->UstawTeksty({}, {}, {});
}

void TOgraniczeniaFormGlowny::WypelnijSiatke() {
    WyczyscSiatke();
    TKolekcjeDanych* kolekcje = Kolekcje();
    TAnaliza* analiza = Analiza();
    if (!kolekcje || !analiza || lstbox_KatWydatkow->selectedItems().isEmpty())
        return;

    const QString opis = lbl_Kategoria->text();
    fModelSiatki->UstawWiersze(fWierszeSiatki->Zbuduj(*kolekcje, *analiza, opis), opis);
    const int stopka = fModelSiatki->WierszStopki();
    if (stopka < 0)
        return;

    const QVector<TWierszSiatki>& wiersze = fModelSiatki->Wiersze();
    for (int wiersz = 0; wiersz < wiersze.size(); ++wiersz)
        if (wiersze[wiersz].rodzaj == TRodzaj::NaglowekRoku ||
            wiersze[wiersz].rodzaj == TRodzaj::Podsumowanie)
            grid_Glowny->setSpan(wiersz, 0, 1, IloscKolumnSiatki);
    // The footer is shown below the grid, where scrolling does not take it away.
    grid_Glowny->setRowHidden(stopka, true);
    auto tekst = [&](TKolumna kolumna) {
        return fModelSiatki->index(stopka, Kolumna(kolumna)).data().toString();
    };
    grid_Stopka->UstawTeksty(tekst(TKolumna::Miesiac), tekst(TKolumna::Kwota), tekst(TKolumna::Max));

    QHeaderView* naglowek = grid_Glowny->horizontalHeader();
    grid_Glowny->setColumnHidden(Kolumna(TKolumna::Srednia), true);
    grid_Glowny->setColumnHidden(Kolumna(TKolumna::Rok), true);
    grid_Glowny->resizeColumnToContents(Kolumna(TKolumna::Miesiac));
    grid_Glowny->setColumnWidth(0, grid_Glowny->columnWidth(0) + 10);
    // Column 2, the last one shown, takes the rest of the grid's width.
    naglowek->setSectionResizeMode(QHeaderView::Fixed);
    naglowek->setSectionResizeMode(Kolumna(TKolumna::Max), QHeaderView::Stretch);
    naglowek->setSortIndicatorShown(false);
    DopasujKolumnySiatki();
    // Every category's grid opens at its newest year.
    grid_Glowny->scrollToTop();
    grid_Glowny->horizontalScrollBar()->setValue(0);
}

void TOgraniczeniaFormGlowny::DopasujKolumnySiatki() {
    if (fModelSiatki->rowCount() == 0)
        return;
    // Column 1 is 150 pixels wide where the grid has room; in a narrow window
    // it shrinks to its widest amount, so the amounts stay in view.
    const QFontMetrics miary(grid_Glowny->font());
    const QVector<TWierszSiatki>& wiersze = fModelSiatki->Wiersze();
    int szerokoscKwot = miary.horizontalAdvance(QStringLiteral("Kwota"));
    int szerokoscMax = miary.horizontalAdvance(QStringLiteral("MAX"));
    for (int wiersz = 0; wiersz < wiersze.size(); ++wiersz)
        if (wiersze[wiersz].rodzaj == TRodzaj::Miesiac)
            szerokoscKwot = std::max(
                szerokoscKwot, miary.horizontalAdvance(
                                   fModelSiatki->index(wiersz, Kolumna(TKolumna::Kwota)).data().toString()));
    szerokoscKwot += 16;
    const int widok = grid_Glowny->viewport()->width();
    const int miejsce = widok - grid_Glowny->columnWidth(0) - szerokoscMax - 16;
    grid_Glowny->setColumnWidth(Kolumna(TKolumna::Kwota),
                                std::clamp(miejsce, std::min(szerokoscKwot, 150), 150));

    // Summary rows are as tall as their lines at this width.
    for (int wiersz = 0; wiersz < wiersze.size(); ++wiersz)
        if (wiersze[wiersz].rodzaj == TRodzaj::Podsumowanie)
            grid_Glowny->setRowHeight(wiersz,
                                      fDelegatPodsumowan->Wysokosc(fModelSiatki->index(wiersz, 0), widok));
    grid_Stopka->UstawKolumny(grid_Glowny->columnWidth(0), grid_Glowny->columnWidth(1));
}
