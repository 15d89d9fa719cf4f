#include "TWierszeSiatki.h"

#include "DlaKazdejDaty.h"
#include "TAnaliza.h"
#include "TKolekcjeDanych.h"

#include <QSet>

#include <algorithm>
#include <numeric>

namespace {

using TRodzaj = TRodzajWierszaSiatki;

// The month keys of the expenses, newest first, each once. The list must be
// sorted newest first; a key is formed only where the month changes.
QStringList MiesiaceListy(const TListaRekordow<TWydatek>& wydatki) {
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
            gorna =
                (miesiac == 12 ? DayNumber(rok + 1, 1, 1) : DayNumber(rok, miesiac + 1, 1)) - OneMillisecond;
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

// The rows of one year group: header, months in the order given, summary.
void DodajRok(QVector<TWierszSiatki>& wiersze, const QVector<TWierszSiatki>& miesiaceRoku) {
    TWierszSiatki naglowek;
    naglowek.rodzaj = TRodzaj::NaglowekRoku;
    naglowek.rok = miesiaceRoku.front().rok;
    wiersze.append(naglowek);
    TWierszSiatki podsumowanie;
    podsumowanie.rodzaj = TRodzaj::Podsumowanie;
    podsumowanie.rok = naglowek.rok;
    for (const TWierszSiatki& miesiac : miesiaceRoku) {
        wiersze.append(miesiac);
        podsumowanie.suma += miesiac.kwota;
        if (miesiac.kwota > podsumowanie.maksimum)
            podsumowanie.maksimum = miesiac.kwota;
        ++podsumowanie.miesiace;
    }
    podsumowanie.srednia = podsumowanie.suma / podsumowanie.miesiace;
    wiersze.append(podsumowanie);
}

} // namespace

const QStringList& TWierszeSiatki::MiesiaceOdNajnowszego(TKolekcjeDanych& kolekcje, const TAnaliza& analiza) {
    kolekcje.PosortujWydatki();
    const uint64_t stan = kolekcje.StanWydatkow();
    if (stan == 0 || stan != fStanMiesiecy) {
        if (!analiza.MiesiaceWydatkowBezPrzegladania(fMiesiace))
            fMiesiace = MiesiaceListy(kolekcje.Wydatki());
        fStanMiesiecy = stan;
    }
    return fMiesiace;
}

QVector<TWierszSiatki> TWierszeSiatki::Zbuduj(TKolekcjeDanych& kolekcje, TAnaliza& analiza,
                                              const QString& opisKategorii) {
    const int32_t id = kolekcje.PobierzIDKategoriiPoOpisie(opisKategorii, TTabele::Kategorie_Wydatki);
    const TKwotyWMiesiacach seria = analiza.PobierzWydatkiWMiesiacuDlaOkreslonejKategorii(id);
    if (seria.isEmpty())
        return {};

    double maksimum = 0, suma = 0;
    for (auto it = seria.cbegin(); it != seria.cend(); ++it) {
        if (it.value() > maksimum)
            maksimum = it.value();
        suma += it.value();
    }

    const QStringList& miesiace = MiesiaceOdNajnowszego(kolekcje, analiza);
    const double srednia = suma / miesiace.size();
    QVector<TWierszSiatki> miesieczne;
    miesieczne.reserve(miesiace.size());
    for (const QString& miesiac : miesiace) {
        TWierszSiatki wiersz;
        wiersz.miesiac = miesiac;
        wiersz.rok = QStringLiteral("Rok ") + miesiac.right(4);
        wiersz.kwota = seria.value(miesiac, 0.0);
        wiersz.max = wiersz.kwota == maksimum;
        wiersz.srednia = srednia;
        miesieczne.append(wiersz);
    }

    // Newest year first (the year texts compared as texts); within a year
    // the months keep their order, newest first.
    std::stable_sort(miesieczne.begin(), miesieczne.end(),
                     [](const TWierszSiatki& a, const TWierszSiatki& b) { return a.rok > b.rok; });
    QVector<TWierszSiatki> wiersze;
    wiersze.reserve(miesieczne.size() + miesieczne.size() / 6 + 3);
    TWierszSiatki stopka;
    stopka.rodzaj = TRodzaj::Stopka;
    for (qsizetype i = 0; i < miesieczne.size();) {
        qsizetype koniec = i;
        while (koniec < miesieczne.size() && miesieczne[koniec].rok == miesieczne[i].rok) {
            stopka.suma += miesieczne[koniec].kwota;
            ++koniec;
        }
        DodajRok(wiersze, miesieczne.mid(i, koniec - i));
        i = koniec;
    }
    stopka.miesiace = static_cast<int>(miesieczne.size());
    stopka.srednia = srednia;
    wiersze.append(stopka);
    return wiersze;
}
