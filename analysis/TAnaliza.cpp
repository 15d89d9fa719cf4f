// The statistics object and its series per category.
//
// A category's monthly series is the sum of its records per month key of the
// whole list. Walking the list once per month would cost months x records;
// instead one walk of the list, sorted oldest first, finds the months in the
// order the container lists them and adds each record to its month's sum
// (TGrupyMiesiecy makes each month's key once). Every sum still receives its
// amounts in list order, starting from 0, so the results are the same to the
// last bit.

#include "TAnaliza.h"

#include "AnalizaWspolne.h"
#include "TSerieKategorii.h"

#include <algorithm>

using AnalizaWspolne::TMiesiaceListy;
using AnalizaWspolne::TUnikalneID;

namespace {

// The months of a whole list and the sums per (month, slot) of the records
// that have a slot.
struct TSumyWMiesiacach {
    QStringList miesiace;
    std::vector<double> sumy; // sumy[month position * slots + slot]
    size_t sloty = 0;

    double Suma(size_t pozycja, size_t slot) const { return sumy[pozycja * sloty + slot]; }
};

// `slot` gives a record's slot, or -1 for a record that is only looked at
// for its month.
template <class T, class FSlot>
TSumyWMiesiacach SumyWMiesiacach(const TListaRekordow<T>& lista, size_t iloscSlotow, FSlot slot) {
    TSumyWMiesiacach wynik;
    wynik.sloty = iloscSlotow;
    TMiesiaceListy miesiace;
    for (const auto& r : lista) {
        const int p = miesiace.Pozycja(r->Data());
        if (p < 0)
            continue;
        const size_t poczatek = static_cast<size_t>(p) * iloscSlotow;
        if (poczatek >= wynik.sumy.size())
            wynik.sumy.resize(poczatek + iloscSlotow, 0.0);
        const int s = slot(*r);
        if (s >= 0)
            wynik.sumy[poczatek + static_cast<size_t>(s)] += r->Ile();
    }
    wynik.miesiace = miesiace.Miesiace();
    return wynik;
}

// Sums per (slot, year) over years listed ascending, each once.
template <class T, class FSlot>
std::vector<double> SumyWLatach(const TListaRekordow<T>& lista, const std::vector<uint16_t>& lata,
                                size_t iloscSlotow, FSlot slot) {
    const size_t n = lata.size();
    std::vector<double> sumy(iloscSlotow * n, 0.0);
    if (n == 0)
        return sumy;
    for (const auto& r : lista) {
        const int s = slot(*r);
        if (s < 0)
            continue;
        const uint16_t rok = r->Rok();
        const auto it = std::lower_bound(lata.begin(), lata.end(), rok);
        if (it != lata.end() && *it == rok)
            sumy[static_cast<size_t>(s) * n + static_cast<size_t>(it - lata.begin())] += r->Ile();
    }
    return sumy;
}

// Slot of a category id among the ids given; -1 for others. Records of one
// category often come in runs, so the last answer is kept.
class TSlotyKategorii {
public:
    explicit TSlotyKategorii(const std::vector<int32_t>& ids) {
        for (size_t i = 0; i < ids.size(); ++i)
            fSloty.insert(ids[i], static_cast<int>(i));
    }
    int operator()(int32_t id) {
        if (id != fOstatnieId) {
            fOstatnieId = id;
            fOstatniSlot = fSloty.value(id, -1);
        }
        return fOstatniSlot;
    }

private:
    QHash<int32_t, int> fSloty;
    int32_t fOstatnieId = -1;
    int fOstatniSlot = -1;
};

TKwotyWMiesiacach SlownikMiesiecy(const TSumyWMiesiacach& sumy) {
    TKwotyWMiesiacach wynik;
    wynik.reserve(sumy.miesiace.size());
    for (qsizetype i = 0; i < sumy.miesiace.size(); ++i)
        wynik.insert(sumy.miesiace[i], sumy.Suma(static_cast<size_t>(i), 0));
    return wynik;
}

} // namespace

TAnaliza::TAnaliza(TKolekcjeDanych* kolekcje) : fKolekcje(kolekcje), fZegar(&Now) {}

TAnaliza::~TAnaliza() {
    fKolekcje = nullptr;
}

void TAnaliza::SetZegar(TZegar zegar) {
    fZegar = zegar ? std::move(zegar) : TZegar(&Now);
}

TDateTime TAnaliza::Teraz() const {
    return fZegar();
}

TKwotyWMiesiacach TAnaliza::PobierzWydatkiWMiesiacuDlaOkreslonejKategorii(int32_t idKategorii) {
    if (!fKolekcje)
        return TKwotyWMiesiacach();
    // The order PobierzNazwyMiesiecyZKolekcji leaves; the months come from the
    // same walk as the sums.
    // The sums of every category are kept while the list stays as it was. A
    // list the container knows is sorted as before, or exactly the other way
    // round, only needs reversing; otherwise the sums are added up in the
    // same pass that checks the list's order.
    const uint64_t przed = fKolekcje->StanWydatkow();
    if (przed != 0 && fSerieWydatkow && przed / 2 == fStanSeriiWydatkow / 2) {
        fStanSeriiWydatkow = fKolekcje->PosortujWydatkiPoDacieMalejaco([](const TWydatek&) {}, [] {});
    } else {
        auto serie = std::make_unique<TSerieKategorii>();
        fStanSeriiWydatkow = fKolekcje->PosortujWydatkiPoDacieMalejaco(
            [&serie](const TWydatek& w) { serie->Dodaj(w); },
            [&serie] { serie = std::make_unique<TSerieKategorii>(); });
        fSerieWydatkow = std::move(serie);
    }
    return fSerieWydatkow->Seria(idKategorii);
}

bool TAnaliza::MiesiaceWydatkowBezPrzegladania(QStringList& miesiace) const {
    const uint64_t stan = fKolekcje ? fKolekcje->StanWydatkow() : 0;
    // One known order and its exact reverse share all but the lowest bit.
    if (stan == 0 || !fSerieWydatkow || stan / 2 != fStanSeriiWydatkow / 2)
        return false;
    miesiace = stan == fStanSeriiWydatkow ? fSerieWydatkow->Miesiace() : fSerieWydatkow->MiesiaceOdKonca();
    return true;
}

TKwotyWMiesiacach TAnaliza::PobierzPrzychodyWMiesiacuDlaOkreslonejKategorii(int32_t idKategorii) {
    if (!fKolekcje)
        return TKwotyWMiesiacach();
    fKolekcje->PosortujPrzychodyPoDacieMalejaco();
    return SlownikMiesiecy(SumyWMiesiacach(fKolekcje->Przychody(), 1, [idKategorii](const TPrzychod& p) {
        return p.IdKategoriaPrzychody() == idKategorii ? 0 : -1;
    }));
}

TKwotyWLatach TAnaliza::PobierzWydatkiWRokuDlaOkreslonejKategorii(int32_t idKategorii) {
    TKwotyWLatach wynik;
    if (!fKolekcje)
        return wynik;
    const std::vector<uint16_t> lata = fKolekcje->PobierzLataZKolekcji(TTabele::Wydatki);
    const std::vector<double> sumy =
        SumyWLatach(fKolekcje->Wydatki(), lata, 1, [idKategorii](const TWydatek& w) {
            return w.IdKategoriaWydatki() == idKategorii ? 0 : -1;
        });
    for (size_t i = 0; i < lata.size(); ++i)
        wynik.insert(lata[i], sumy[i]);
    return wynik;
}

TListaRekordow<TWydatekNaMiesiacDlaIDKategorii> TAnaliza::GetWydatkiDlaKategoriiWMiesiacu() {
    TListaRekordow<TWydatekNaMiesiacDlaIDKategorii> wynik;
    if (!fKolekcje)
        return wynik;
    // The categories in the order of the list as it stands, before the month
    // listing sorts it.
    const std::vector<int32_t> ids = UzyteIDWydatkow();
    if (ids.empty())
        return wynik;
    fKolekcje->PosortujWydatkiPoDacieMalejaco();
    TSlotyKategorii sloty(ids);
    const TSumyWMiesiacach sumy =
        SumyWMiesiacach(fKolekcje->Wydatki(), ids.size(),
                        [&sloty](const TWydatek& w) { return sloty(w.IdKategoriaWydatki()); });
    const size_t m = static_cast<size_t>(sumy.miesiace.size());
    wynik.reserve(ids.size() * m);
    for (size_t s = 0; s < ids.size(); ++s)
        for (size_t p = 0; p < m; ++p)
            wynik.push_back(std::make_unique<TWydatekNaMiesiacDlaIDKategorii>(
                ids[s], sumy.miesiace[static_cast<qsizetype>(p)], sumy.Suma(p, s)));
    return wynik;
}

TListaRekordow<TWydatekNaMiesiacDlaIDKategorii>
TAnaliza::PobierzWydatkiDlaKategoriiWMiesiacuNaRok(uint16_t rok) {
    // The year does not narrow the list; see the header.
    (void)rok;
    return GetWydatkiDlaKategoriiWMiesiacu();
}

TListaRekordow<TWydatekNaRokDlaIDKategorii> TAnaliza::GetWydatkiDlaKategoriiWRoku() {
    TListaRekordow<TWydatekNaRokDlaIDKategorii> wynik;
    if (!fKolekcje)
        return wynik;
    const std::vector<int32_t> ids = UzyteIDWydatkow();
    if (ids.empty())
        return wynik;
    const std::vector<uint16_t> lata = fKolekcje->PobierzLataZKolekcji(TTabele::Wydatki);
    TSlotyKategorii sloty(ids);
    const std::vector<double> sumy =
        SumyWLatach(fKolekcje->Wydatki(), lata, ids.size(),
                    [&sloty](const TWydatek& w) { return sloty(w.IdKategoriaWydatki()); });
    const size_t n = lata.size();
    wynik.reserve(ids.size() * n);
    for (size_t s = 0; s < ids.size(); ++s)
        for (size_t r = 0; r < n; ++r)
            wynik.push_back(std::make_unique<TWydatekNaRokDlaIDKategorii>(ids[s], lata[r], sumy[s * n + r]));
    return wynik;
}

std::optional<TKwotyWMiesiacach> TAnaliza::PobierzWydatkiNaMiesiacWRoku(uint16_t rok) {
    if (!fKolekcje)
        return std::nullopt;
    fKolekcje->PosortujWydatkiPoDacieRosnaco();
    return AnalizaWspolne::SumyPoKluczachMiesiecy(fKolekcje->Wydatki(),
                                                  [rok](const TWydatek& w) { return w.Rok() == rok; });
}

std::vector<int32_t> TAnaliza::PobierzUzyteIDKategoriWydatkowZOgraniczeniamiWRoku(uint16_t rok) const {
    TUnikalneID ids;
    if (fKolekcje)
        for (const auto& o : fKolekcje->Ograniczenia())
            if (o->RokOgraniczenia() == rok && o->MaxRok() != 0)
                ids.Dodaj(o->IdKategoriiWydatku());
    return std::move(ids).Wynik();
}

std::vector<int32_t>
TAnaliza::PobierzUzyteIDKategoriWydatkowZOgraniczeniamiWMiesiacu(const QString& miesiac) const {
    TUnikalneID ids;
    if (fKolekcje)
        for (const auto& o : fKolekcje->Ograniczenia())
            if (miesiac.contains(QString::number(o->RokOgraniczenia())) && o->MaxMiesiac() != 0)
                ids.Dodaj(o->IdKategoriiWydatku());
    return std::move(ids).Wynik();
}
