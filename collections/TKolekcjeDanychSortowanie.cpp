// Sort orders of the container's lists.

#include "SortowanieRekordow.h"
#include "TKolekcjeDanych.h"

#include <cmath>

using SortowanieRekordow::Kierunek;

namespace {

// Generic key readers: they fit each record type that has Id() and Data(), so one PoDacie template
// serves lists of different kinds.
const auto IdRekordu = [](const auto& r) { return r.Id(); };
const auto DataRekordu = [](const auto& r) { return r.Data(); };

// The plain form keeps no memory of the order, so each call hands the list to the sort again.
template <class T> void PoDacie(TListaRekordow<T>& lista, Kierunek kierunekDaty, Kierunek kierunekId) {
    SortowanieRekordow::PoDacie(lista, DataRekordu, IdRekordu, kierunekDaty, kierunekId);
}

// The same for a list whose kind counts its changes: a list known to be in
// this order, or exactly in the opposite one, is not read again.
template <class T>
void PoDacie(TListaRekordow<T>& lista, Kierunek kierunekDaty, Kierunek kierunekId, TZnanaKolejnosc& znana) {
    // The TZnanaKolejnosc passed in must be the one kept for this very list, since it describes
    // that list's order. The two callbacks are empty because nothing further is done here.
    znana.Sortuj(
        lista, kierunekDaty, kierunekId, [](const T&) {}, [] {});
}

// The sort key of PoKwocie: the amount and id are read from a record together, so the comparison
// needs no access to the record.
struct KwotaIId {
    double kwota;
    int32_t id;
};

// Amounts largest first (or smallest first), ids ascending.
template <class T, class FKwota> void PoKwocie(TListaRekordow<T>& lista, FKwota kwota, Kierunek kierunek) {
    SortowanieRekordow::PoKluczu(
        lista,
        [&kwota](const T& r) {
            return KwotaIId{kwota(r), r.Id()};
        },
        [kierunek](const KwotaIId& a, const KwotaIId& b) {
            // The amounts are tested both ways, and only when neither is smaller do the ids
            // decide. With Malejaco, amounts 50, 50 and 80 with ids 7, 3 and 9 give ids 9, 3, 7.
            // Ids ascend in both directions.
            if (SortowanieRekordow::MniejszaLiczba(a.kwota, b.kwota))
                return kierunek == Kierunek::Rosnaco;
            if (SortowanieRekordow::MniejszaLiczba(b.kwota, a.kwota))
                return kierunek == Kierunek::Malejaco;
            return a.id < b.id;
        });
}

struct LiczbaIId {
    // 64 bits hold signed and unsigned 32-bit values alike, so widening such a key cannot change
    // its sign or order.
    int64_t liczba;
    int32_t id;
};

// An integer key in the given direction, then ids in the given direction.
template <class T, class FLiczba>
void PoLiczbie(TListaRekordow<T>& lista, FLiczba liczba, Kierunek kierunek, Kierunek kierunekId) {
    SortowanieRekordow::PoKluczu(
        lista,
        [&liczba](const T& r) {
            return LiczbaIId{static_cast<int64_t>(liczba(r)), r.Id()};
        },
        [kierunek, kierunekId](const LiczbaIId& a, const LiczbaIId& b) {
            // A negative result means that a goes first in the wanted direction, so the direction
            // is already applied and must not be applied again.
            const int c = SortowanieRekordow::PorownajWKierunku(a.liczba, b.liczba, kierunek);
            if (c != 0)
                return c < 0;
            return SortowanieRekordow::PorownajWKierunku(a.id, b.id, kierunekId) < 0;
        });
}

// Weight lowest first, then a text ignoring case; records equal in both keep
// their relative order. Weights are compared as signed numbers.
template <class T, class FTekst> void PoWadzeITekscie(TListaRekordow<T>& lista, FTekst tekst) {
    // The key is the record's address, so texts are read in place and not copied into keys. The
    // records must stay alive and unchanged until the sort ends.
    SortowanieRekordow::PoKluczu(
        lista, [](const T& r) { return &r; },
        [&tekst](const T* a, const T* b) {
            const int32_t wa = static_cast<int32_t>(a->Waga());
            const int32_t wb = static_cast<int32_t>(b->Waga());
            // Compared with < rather than by subtraction, which could overflow for weights far
            // apart.
            if (wa != wb)
                return wa < wb;
            return PorownajTekstyBezWielkosciLiter(tekst(*a), tekst(*b)) < 0;
        });
}

// The explicit return type keeps the reference; plain auto would copy the text at each comparison.
// It needs Opis() to return a reference that outlives the call.
const auto OpisRekordu = [](const auto& r) -> const QString& { return r.Opis(); };

} // namespace

// Malejaco for date and id puts the latest expense first.
void TKolekcjeDanych::PosortujWydatki() {
    PoDacie(fWydatki, Kierunek::Malejaco, Kierunek::Malejaco, fKolejnoscWydatkow);
}
// Reads the same fKolejnoscWydatkow that the date sorts of fWydatki use, together with the
// class-wide TWydatek::Pokolenie(). The list is not sorted here.
uint64_t TKolekcjeDanych::StanWydatkow() const {
    return fKolejnoscWydatkow.Stan(fWydatki, TWydatek::Pokolenie());
}

void TKolekcjeDanych::PosortujPrzychody() {
    PoDacie(fPrzychody, Kierunek::Malejaco, Kierunek::Malejaco, fKolejnoscPrzychodow);
}
// Asks for Malejaco, the same order as PosortujWydatki, so calling one after the other need not
// read the list again.
void TKolekcjeDanych::PosortujWydatkiPoDacieRosnaco() {
    PoDacie(fWydatki, Kierunek::Malejaco, Kierunek::Malejaco, fKolejnoscWydatkow);
}
void TKolekcjeDanych::PosortujPrzychodyPoDacieRosnaco() {
    PoDacie(fPrzychody, Kierunek::Malejaco, Kierunek::Malejaco, fKolejnoscPrzychodow);
}
// Date and id both turn round, which makes this the exact reverse of PosortujWydatki. Turning only
// one of them would lose the shortcut for a list known in the opposite order.
void TKolekcjeDanych::PosortujWydatkiPoDacieMalejaco() {
    PoDacie(fWydatki, Kierunek::Rosnaco, Kierunek::Rosnaco, fKolejnoscWydatkow);
}
void TKolekcjeDanych::PosortujPrzychodyPoDacieMalejaco() {
    PoDacie(fPrzychody, Kierunek::Rosnaco, Kierunek::Rosnaco, fKolejnoscPrzychodow);
}
// Uses the form without a TZnanaKolejnosc, so each call sorts again.
void TKolekcjeDanych::PosortujOszczednosciPoDacieMalejaco() {
    PoDacie(fOszczednosci, Kierunek::Rosnaco, Kierunek::Rosnaco);
}
void TKolekcjeDanych::PosortujPlanyPoDacieRosnaco() {
    PoDacie(fPlany, Kierunek::Malejaco, Kierunek::Malejaco);
}
void TKolekcjeDanych::PosortujPlanyPoDacieMalejaco() {
    PoDacie(fPlany, Kierunek::Rosnaco, Kierunek::Rosnaco);
}
// Passes Rosnaco, oldest first, unlike PosortujWydatkiPoDacieRosnaco and
// PosortujPlanyPoDacieRosnaco, which pass Malejaco. Check the direction passed before relying on
// either end of a list.
void TKolekcjeDanych::PosortujHistoriePrzelewowPoDacieRosnaco() {
    PoDacie(fHistoriaPrzelewowOszczednosci, Kierunek::Rosnaco, Kierunek::Rosnaco);
}
void TKolekcjeDanych::PosortujHistoriePrzelewowPoDacieMalejaco() {
    PoDacie(fHistoriaPrzelewowOszczednosci, Kierunek::Malejaco, Kierunek::Malejaco);
}
void TKolekcjeDanych::PosortujStanyOszczednosciPoDacieRosnaco() {
    PoDacie(fStanyOszczednosci, Kierunek::Rosnaco, Kierunek::Rosnaco);
}

// Here the ids run against the dates: of two orders with equal dates, ids 5 and 3, the one with id
// 3 comes first.
void TKolekcjeDanych::PosortujZleceniaStalePoDacieDodaniaMalejaco() {
    PoDacie(fZleceniaStaleWydatki, Kierunek::Malejaco, Kierunek::Rosnaco);
    PoDacie(fZleceniaStalePrzychody, Kierunek::Malejaco, Kierunek::Rosnaco);
}

// Reorders fWydatki itself, so a reader that needs date order must ask for it again afterwards.
void TKolekcjeDanych::PosortujWydatkiPoKwocieMalejaco() {
    PoKwocie(
        fWydatki, [](const TWydatek& r) { return r.Ile(); }, Kierunek::Malejaco);
}
void TKolekcjeDanych::PosortujPrzychodyPoKwocieMalejaco() {
    PoKwocie(
        fPrzychody, [](const TPrzychod& r) { return r.Ile(); }, Kierunek::Malejaco);
}
void TKolekcjeDanych::PosortujOszczednosciPoKwocieMalejaco() {
    PoKwocie(
        fOszczednosci, [](const TOszczednosc& r) { return r.Ile(); }, Kierunek::Malejaco);
}

// Puts expenses of one category next to each other, the highest category id first and record ids
// ascending within it.
void TKolekcjeDanych::PosortujWydatkiPoKategoriiWydatkowMalejaco() {
    PoLiczbie(
        fWydatki, [](const TWydatek& r) { return r.IdKategoriaWydatki(); }, Kierunek::Malejaco,
        Kierunek::Rosnaco);
}
void TKolekcjeDanych::PosortujPrzychodyPoKategoriiPrzychodowMalejaco() {
    PoLiczbie(
        fPrzychody, [](const TPrzychod& r) { return r.IdKategoriaPrzychody(); }, Kierunek::Malejaco,
        Kierunek::Rosnaco);
}

// Within one weight the higher id comes first: weights 1, 1, 2 with ids 4, 9, 2 give ids 9, 4, 2.
void TKolekcjeDanych::PosortujOszczednosci() {
    // The weight of the entry's savings category, as a signed number.
    PoLiczbie(
        fOszczednosci, [](const TOszczednosc& r) { return static_cast<int32_t>(r.WagaIdKatOszczednosci()); },
        Kierunek::Rosnaco, Kierunek::Malejaco);
}

void TKolekcjeDanych::PosortujKategorieWydatkow() {
    PoWadzeITekscie(fKategorieWydatki, OpisRekordu);
}
void TKolekcjeDanych::PosortujKategoriePrzychodow() {
    PoWadzeITekscie(fKategoriePrzychody, OpisRekordu);
}
void TKolekcjeDanych::PosortujKategorieOszczednosci() {
    PoWadzeITekscie(fKategorieOszczednosci, OpisRekordu);
}
void TKolekcjeDanych::PosortujOsoby() {
    // This lambda returns by value, so the name is produced for each comparison, unlike the
    // reference from OpisRekordu.
    PoWadzeITekscie(fOsoby, [](const TOsoba& o) { return o.ImieINazwisko(); });
}

void TKolekcjeDanych::PosortujLokatyPoNazwie() {
    SortowanieRekordow::PoKluczu(
        fLokaty, [](const TLokata& l) { return &l; },
        [](const TLokata* a, const TLokata* b) {
            const int c = PorownajTeksty(a->Nazwa(), b->Nazwa());
            // Equal names fall back to ascending id, so the result does not depend on the order
            // before the call.
            return c != 0 ? c < 0 : a->Id() < b->Id();
        });
}

void TKolekcjeDanych::PosortujLokatyPoKwocie() {
    PoKwocie(
        fLokaty, [](const TLokata& l) { return l.Kwota(); }, Kierunek::Rosnaco);
}

void TKolekcjeDanych::PosortujLokatyPoDacieRozpoczecia() {
    // Called by its full name because the local PoDacie reads Data(), while the key here is the
    // start date.
    SortowanieRekordow::PoDacie(
        fLokaty, [](const TLokata& l) { return l.DataRozpoczecia(); }, IdRekordu, Kierunek::Rosnaco,
        Kierunek::Rosnaco);
}

void TKolekcjeDanych::PosortujLokatyPoCzasieTrwania() {
    PoLiczbie(
        fLokaty, [](const TLokata& l) { return l.OkresLokatyWDniach(); }, Kierunek::Rosnaco,
        Kierunek::Rosnaco);
}

void TKolekcjeDanych::PosortujLokatyPoDacieZakonczenia() {
    SortowanieRekordow::PoDacie(
        fLokaty, [](const TLokata& l) { return l.SzacowanaDataZakonczenia(); }, IdRekordu, Kierunek::Rosnaco,
        Kierunek::Rosnaco);
}

namespace {

// Rates count as equal when they differ by at most half a hundredth of a
// percent point (the difference of the rates times 100, rounded half to even).
bool RowneOprocentowanie(double a, double b) {
    // Two NaN rates count as equal and a NaN never equals a number. Without this test the rounded
    // difference would be NaN, and two NaN rates would not share a chain.
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    // For 5.000 and 5.004 the difference is -0.4, which rounds to zero: equal. For 5.000 and 5.008
    // it is -0.8, which rounds to -1: not equal.
    return std::nearbyint(a * 100 - b * 100) == 0;
}

// Tests the fields that the sort in PosortujHarmonogramy places before the rate, so a chain cannot
// run on into another bank, name or term. A field added to one must be added to the other.
bool TenSamDepozyt(const THarmonogramLokatyBankowej& a, const THarmonogramLokatyBankowej& b) {
    return PorownajTeksty(a.Bank(), b.Bank()) == 0 &&
           PorownajTeksty(a.NazwaHarmonogramu(), b.NazwaHarmonogramu()) == 0 &&
           a.OkresLokatyIloscDni() == b.OkresLokatyIloscDni();
}

} // namespace

void TKolekcjeDanych::PosortujHarmonogramy() {
    // The rate rule is not transitive (5.000, 5.004 and 5.008 give two equal
    // pairs but an unequal one), so, like dates, rates form chains: after
    // ordering by the exact rate, neighbours that count as equal share a
    // place and are ordered by id.
    auto& lista = fHarmonogramyLokatBankowych;
    SortowanieRekordow::PoKluczu(
        lista, [](const THarmonogramLokatyBankowej& h) { return &h; },
        [](const THarmonogramLokatyBankowej* a, const THarmonogramLokatyBankowej* b) {
            int c = PorownajTeksty(a->Bank(), b->Bank());
            if (c == 0)
                c = PorownajTeksty(a->NazwaHarmonogramu(), b->NazwaHarmonogramu());
            if (c != 0)
                return c < 0;
            if (a->OkresLokatyIloscDni() != b->OkresLokatyIloscDni())
                return a->OkresLokatyIloscDni() < b->OkresLokatyIloscDni();
            // The exact rate is used here because a sort needs a consistent order, which the
            // tolerant rule in RowneOprocentowanie cannot give.
            return SortowanieRekordow::MniejszaLiczba(a->OprocentowanieWSkaliRoku(),
                                                      b->OprocentowanieWSkaliRoku());
        });
    const size_t n = lista.size();
    for (size_t poczatek = 0; poczatek < n;) {
        size_t koniec = poczatek + 1;
        // Each record is compared with its direct neighbour, not with the start of the chain, so
        // 5.000, 5.004 and 5.008 form one chain although its ends differ. The bound is tested
        // first to keep the index inside the list.
        while (koniec < n && TenSamDepozyt(*lista[koniec - 1], *lista[koniec]) &&
               RowneOprocentowanie(lista[koniec - 1]->OprocentowanieWSkaliRoku(),
                                   lista[koniec]->OprocentowanieWSkaliRoku()))
            ++koniec;
        // Within a chain the id replaces the rate as the order: rates 5.000, 5.004, 5.008 with ids
        // 9, 4, 6 end as ids 4, 6, 9. A single record needs no sort.
        if (koniec - poczatek > 1)
            std::stable_sort(lista.begin() + static_cast<std::ptrdiff_t>(poczatek),
                             lista.begin() + static_cast<std::ptrdiff_t>(koniec),
                             [](const auto& a, const auto& b) { return a->Id() < b->Id(); });
        // The end of one chain starts the next. It is at least one past the old start, so the loop
        // moves on and ends.
        poczatek = koniec;
    }
}
