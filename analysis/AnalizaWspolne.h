#pragma once

// Helpers shared by the statistics sources.

#include "FunkcjeWspolne.h"
#include "TGrupyMiesiecy.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace AnalizaWspolne {

// Tells whether a date's month key equals a given text, exactly or ignoring
// case. Each distinct month is compared once.
class TWyborMiesiaca {
public:
    TWyborMiesiaca(const QString& miesiac, bool bezWielkosciLiter)
        : fMiesiac(miesiac), fBezWielkosciLiter(bezWielkosciLiter), fPustyZgodny(Rowne(QString())) {}

    bool operator()(TDateTime data) {
        const int grupa = fGrupy.Grupa(data);
        if (grupa < 0)
            return fPustyZgodny;
        if (static_cast<size_t>(grupa) >= fZgodne.size())
            fZgodne.push_back(Rowne(fGrupy.Klucz(grupa)) ? 1 : 0);
        return fZgodne[static_cast<size_t>(grupa)] != 0;
    }

private:
    bool Rowne(const QString& klucz) const {
        return fBezWielkosciLiter ? TekstyRowneBezWielkosciLiter(klucz, fMiesiac) : klucz == fMiesiac;
    }

    QString fMiesiac;
    bool fBezWielkosciLiter;
    bool fPustyZgodny;
    TGrupyMiesiecy fGrupy;
    std::vector<uint8_t> fZgodne; // per group, filled as groups appear
};

// The month keys of a list walked in its order, each once ignoring case and
// without the empty key (as the container lists them, so oldest first for a
// list sorted oldest first), and the position of each date's key among them;
// -1 for a date without a key.
class TMiesiaceListy {
public:
    // Dates of one month come in runs: the last month's position answers
    // them without a call.
    [[gnu::always_inline]] int Pozycja(TDateTime data) {
        if (fGrupy.WOstatnimMiesiacu(data))
            return fOstatnia;
        return PozycjaPoza(data);
    }
    const QStringList& Miesiace() const { return fMiesiace; }
    // The same keys as the list walked the other way round would give them:
    // each at its last appearance in this walk, the latest first, spelt as
    // met there.
    QStringList MiesiaceOdKonca() const {
        QStringList wynik;
        std::vector<bool> podane(static_cast<size_t>(fMiesiace.size()), false);
        for (auto it = fPrzebiegi.rbegin(); it != fPrzebiegi.rend(); ++it) {
            const auto pozycja = static_cast<size_t>(fPozycje[static_cast<size_t>(*it)]);
            if (!podane[pozycja]) {
                podane[pozycja] = true;
                wynik.append(fGrupy.Klucz(*it));
            }
        }
        return wynik;
    }

private:
    int PozycjaPoza(TDateTime data) {
        const int grupa = fGrupy.Grupa(data);
        if (grupa < 0)
            return -1;
        if (static_cast<size_t>(grupa) >= fPozycje.size())
            fPozycje.push_back(DodajKlucz(fGrupy.Klucz(grupa)));
        if (fGrupaOstatnia != grupa) {
            fGrupaOstatnia = grupa;
            fPrzebiegi.push_back(grupa);
        }
        fOstatnia = fPozycje[static_cast<size_t>(grupa)];
        return fOstatnia;
    }

    // A group's key may equal an earlier one ignoring case; it then shares
    // that position.
    int DodajKlucz(const QString& klucz) {
        for (qsizetype i = 0; i < fMiesiace.size(); ++i)
            if (TekstyRowneBezWielkosciLiter(fMiesiace[i], klucz))
                return static_cast<int>(i);
        fMiesiace.append(klucz);
        return static_cast<int>(fMiesiace.size() - 1);
    }

    TGrupyMiesiecy fGrupy;
    std::vector<int> fPozycje; // per group, filled as groups appear
    int fOstatnia = -1;        // the position of the group met last
    QStringList fMiesiace;
    // The groups in the order their runs of dates begin; a list sorted by
    // date has one run per month, so this stays as short as the month list.
    std::vector<int> fPrzebiegi;
    int fGrupaOstatnia = -1;
};

// Ids each once, in the order they are offered.
class TUnikalneID {
public:
    void Dodaj(int32_t id) {
        if (!fWidziane.contains(id)) {
            fWidziane.insert(id);
            fLista.push_back(id);
        }
    }
    std::vector<int32_t> Wynik() && { return std::move(fLista); }

private:
    QSet<int32_t> fWidziane;
    std::vector<int32_t> fLista;
};

// Month key -> sum of the records that pass, in list order; an entry starts
// at its first amount (not at 0 plus it). Only months with such records.
template <class Lista, class FFiltr>
QHash<QString, double> SumyPoKluczachMiesiecy(const Lista& lista, FFiltr filtr) {
    TGrupyMiesiecy grupy;
    // Index 0 holds the records without a month key, index g + 1 group g.
    std::vector<double> sumy(1, 0.0);
    std::vector<uint8_t> jest(1, 0);
    for (const auto& r : lista) {
        if (!filtr(*r))
            continue;
        const size_t i = static_cast<size_t>(grupy.Grupa(r->Data()) + 1);
        if (i >= sumy.size()) {
            sumy.push_back(0);
            jest.push_back(0);
        }
        if (jest[i]) {
            sumy[i] += r->Ile();
        } else {
            sumy[i] = r->Ile();
            jest[i] = 1;
        }
    }
    QHash<QString, double> wynik;
    wynik.reserve(grupy.IloscGrup() + 1);
    if (jest[0])
        wynik.insert(QString(), sumy[0]);
    for (int g = 0; g < grupy.IloscGrup(); ++g)
        wynik.insert(grupy.Klucz(g), sumy[static_cast<size_t>(g) + 1]);
    return wynik;
}

} // namespace AnalizaWspolne
