#include "TProjektDB.h"

#include "EBlad.h"
#include "FunkcjeWspolne.h"
#include "TKolekcjeDanych.h"

#include <memory>

// One occurrence of a standing order is booked in memory only: the history,
// the savings entry and the expense or income lists are marked changed and
// reach the file together, through one save of the changed tables. An
// occurrence that cannot move its money leaves memory as it found it, so no
// history row claims an execution that did not happen.
void TProjektDB::WykonajZlecenieStale(const TZlecenieStale* zlecenie, int32_t idOsoba, int32_t idOszczednosci,
                                      const QString& komentarz, double kwotaZlecenia, TDateTime dataWykonania,
                                      bool ignoruj) {
    if (!zlecenie || !fKolekcje)
        return;
    TKolekcjeDanych& kolekcje = *fKolekcje;
    const double kwota = ignoruj ? 0.0 : kwotaZlecenia;

    QString opis = UsunNiedozwoloneZnaki(komentarz);
    if (JestPustyTekst(opis))
        opis = UsunNiedozwoloneZnaki(zlecenie->Nazwa());

    auto historia = std::make_unique<TZlecenieStale>();
    historia->SetId(-1);
    historia->SetIdKategorii(zlecenie->IdKategorii());
    historia->SetIdOszczednosci(idOszczednosci);
    historia->SetIdZleceniaStalego(zlecenie->Id());
    historia->SetIdOsoba(idOsoba);
    historia->SetNazwa(zlecenie->Nazwa());
    historia->SetKwota(kwota);
    historia->SetCzestotliwosc(zlecenie->Czestotliwosc());
    historia->SetTypZleceniaStalego(zlecenie->TypZleceniaStalego());
    historia->SetData(dataWykonania);
    historia->SetKomentarz(opis);
    historia->SetZmiany(TTypModyfikacji::Dodano);
    const int32_t idKategorii = historia->IdKategorii();
    auto& listaHistorii = kolekcje.HistoriaZlecenStalych();
    const bool historiaZmieniona = kolekcje.ZmienionoINiezapisanoHistorieZlecenStalych();
    listaHistorii.push_back(std::move(historia));
    kolekcje.SetZmienionoINiezapisanoHistorieZlecenStalych(true);
    // The savings arithmetic changes nothing when it fails, so taking the
    // history row back restores everything.
    struct TCofnijHistorie {
        TKolekcjeDanych& kolekcje;
        bool historiaZmieniona;
        bool wykonano = false;
        ~TCofnijHistorie() {
            if (wykonano)
                return;
            kolekcje.HistoriaZlecenStalych().pop_back();
            kolekcje.SetZmienionoINiezapisanoHistorieZlecenStalych(historiaZmieniona);
        }
    } cofnij{kolekcje, historiaZmieniona};

    switch (zlecenie->TypZleceniaStalego()) {
    case 0: {
        if (!kolekcje.OdejmijZOszczednosciWartosc(kwota, idOszczednosci, false))
            throw EBlad(
                QStringLiteral("Nie udało się wykonać zlecenia stałego. Nie udało się odjąć podanej sumy od "
                               "wybranego rodzaju oszczędności."));
        if (kwota > 0) {
            auto wydatek = std::make_unique<TWydatek>(
                -1, idKategorii, kwota, kolekcje.PobierzIDKatOszczednosciDlaOszczednosci(idOszczednosci),
                dataWykonania, idOsoba, opis, TTypModyfikacji::Dodano, QString(), true);
            // The list holds the newest entries first.
            kolekcje.Wydatki().insert(kolekcje.Wydatki().begin(), std::move(wydatek));
            kolekcje.SetZmienionoINiezapisanoWydatki(true);
        }
        break;
    }
    case 1: {
        if (!kolekcje.DodajDoOszczednosciWartosc(kwota, idOszczednosci, false))
            throw EBlad(
                QStringLiteral("Nie udało się wykonać zlecenia stałego. Nie udało się dodać podanej sumy od "
                               "wybranego rodzaju oszczędności."));
        if (kwota > 0) {
            auto przychod = std::make_unique<TPrzychod>(
                -1, idKategorii, kwota, kolekcje.PobierzIDKatOszczednosciDlaOszczednosci(idOszczednosci),
                dataWykonania, idOsoba, opis, TTypModyfikacji::Dodano, true);
            kolekcje.Przychody().insert(kolekcje.Przychody().begin(), std::move(przychod));
            kolekcje.SetZmienionoINiezapisanoPrzychody(true);
        }
        break;
    }
    default:
        break;
    }
    cofnij.wykonano = true;
}
