#include "TModelRejestru.h"

#include "FunkcjeWspolne.h"
#include "TKolekcjeDanych.h"

#include <QColor>
#include <algorithm>
#include <cmath>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <limits>
#include <stdexcept>

namespace {

template <class T> const T* Rekord(uintptr_t w) {
    return reinterpret_cast<const T*>(w & ~uintptr_t(1));
}

// An amount in whole grosze, rounded half to even as WGroszach does, without
// a call into the maths library per row: adding and taking away 1.5 * 2^52
// leaves the product rounded in the current (nearest) mode. Totals in
// integer grosze are exact whatever the number of rows, as the year
// overview's are.
inline int64_t Grosze(double kwota) {
    constexpr double Przesuniecie = 6755399441055744.0;
    const double grosze = kwota * 100.0;
    if (!(std::fabs(grosze) < 2251799813685248.0))
        return WGroszach(kwota);
    return static_cast<int64_t>((grosze + Przesuniecie) - Przesuniecie);
}

// Whether a comment holds the filter's text, case ignored. Comments are
// shared texts, so each distinct one is searched once and then found by its
// own address (the record holds it; nothing is read from the text itself)
// in a small open-addressing table.
class TPamiecTrafien {
public:
    explicit TPamiecTrafien(const QString& tekst) : fTekst(tekst), fKlucze(64, nullptr), fWyniki(64, false) {}

    // No comment holds no text. Records without one are looked up like any
    // other, under a key of their own: whether a record has a comment is as
    // unpredictable as whether it matches, and a branch on it would miss.
    bool Pasuje(const TTekstWspolny& komentarz) {
        const QString* klucz = komentarz.CzyPusty() ? &fBrak : &komentarz.Tekst();
        size_t i = Indeks(klucz);
        while (fKlucze[i] && fKlucze[i] != klucz)
            i = (i + 1) & (fKlucze.size() - 1);
        if (fKlucze[i])
            return fWyniki[i];
        const bool wynik =
            fTekst.isEmpty() || (klucz != &fBrak && klucz->contains(fTekst, Qt::CaseInsensitive));
        fKlucze[i] = klucz;
        fWyniki[i] = wynik;
        if (++fZajete * 2 > fKlucze.size())
            Powieksz();
        return wynik;
    }

private:
    size_t Indeks(const QString* klucz) const {
        // Fibonacci hashing of the address; the low bits of heap addresses repeat.
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(klucz) * 0x9E3779B97F4A7C15ull) >> 32) &
               (fKlucze.size() - 1);
    }
    void Powieksz() {
        std::vector<const QString*> klucze(fKlucze.size() * 2, nullptr);
        std::vector<char> wyniki(klucze.size(), false);
        klucze.swap(fKlucze);
        wyniki.swap(fWyniki);
        for (size_t k = 0; k < klucze.size(); ++k) {
            if (!klucze[k])
                continue;
            size_t i = Indeks(klucze[k]);
            while (fKlucze[i])
                i = (i + 1) & (fKlucze.size() - 1);
            fKlucze[i] = klucze[k];
            fWyniki[i] = wyniki[k];
        }
    }

    const QString& fTekst;
    const QString fBrak;
    std::vector<const QString*> fKlucze;
    std::vector<char> fWyniki;
    size_t fZajete = 0;
};

} // namespace

TModelRejestru::TModelRejestru(QObject* rodzic) : QAbstractTableModel(rodzic) {
    static_assert(alignof(TWydatek) >= 2 && alignof(TPrzychod) >= 2);
}

void TModelRejestru::UstawKolekcje(TKolekcjeDanych* kolekcje) {
    fKolekcje = kolekcje;
    Przebuduj();
}

void TModelRejestru::ZbudujSlowniki() {
    fKategorieWydatkow.clear();
    fKategoriePrzychodow.clear();
    fKategorieOszczednosci.clear();
    fOsoby.clear();
    if (!fKolekcje)
        return;
    for (const auto& k : fKolekcje->KategorieWydatki())
        fKategorieWydatkow.insert(k->Id(), k->Opis());
    for (const auto& k : fKolekcje->KategoriePrzychody())
        fKategoriePrzychodow.insert(k->Id(), k->Opis());
    for (const auto& k : fKolekcje->KategorieOszczednosci())
        fKategorieOszczednosci.insert(k->Id(), k->Opis());
    for (const auto& o : fKolekcje->Osoby())
        fOsoby.insert(o->Id(), o->ImieINazwisko());
}

void TModelRejestru::Przebuduj() {
    beginResetModel();
    ZbudujSlowniki();
    FiltrujPoKolei();
    endResetModel();
}

void TModelRejestru::UstawFiltr(const TFiltrRejestru& filtr) {
    beginResetModel();
    fFiltr = filtr;
    FiltrujPoKolei();
    endResetModel();
}

void TModelRejestru::FiltrujPoKolei() {
    // A loaded ledger is in this order already; a list that is not (an
    // entry dated in the past was appended) is sorted and filtered again.
    if (!Filtruj()) {
        fKolekcje->PosortujWydatki();
        fKolekcje->PosortujPrzychody();
        Filtruj();
    }
}

namespace {

int32_t IdKategorii(const TWydatek& w) {
    return w.IdKategoriaWydatki();
}
int32_t IdKategorii(const TPrzychod& p) {
    return p.IdKategoriaPrzychody();
}

// A row's address written past the caches: the rows are read back a
// screen at a time, long after the pass, and a store that first reads the
// line it writes would double the memory the pass moves.
template <class T> inline void Zapisz(const T** miejsce, const T* rekord) {
#ifdef __SSE2__
    _mm_stream_si64(reinterpret_cast<long long*>(miejsce), reinterpret_cast<long long>(rekord));
#else
    *miejsce = rekord;
#endif
}

// How many records ahead of the pass their memory is asked for.
constexpr size_t Naprzod = 64;

// The records of one list that the filter lets through, in the list's
// order, with their total in grosze; false when the list is not newest
// first, the higher id first on one moment. Whether a record is shown
// depends on its data, which no branch predicts: every record is written
// and only one shown is kept. Only the checks the filter uses are compiled
// into the pass (Pola: date, category, person; Tekst: the comment).
// Each pass on its own: inlined into one function, the passes would share
// its registers and keep their totals in memory.
template <bool Pola, bool Tekst, class T>
[[gnu::noinline]] bool FiltrujListe(const TListaRekordow<T>& lista, const TFiltrRejestru& f,
                                    TPamiecTrafien& trafienia, TModelRejestru::TWiersze<const T*>& wynik,
                                    int64_t& grosze, int& ile) {
    // Room for every record; the places are not cleared, each is written
    // before it is kept.
    wynik.resize(lista.size());
    const T** zapis = wynik.data();
    size_t k = 0;
    int64_t suma = 0;
    bool poKolei = true;
    double poprzedniaData = std::numeric_limits<double>::infinity();
    int64_t poprzednieId = std::numeric_limits<int64_t>::max();
    const double od = f.Od, dO = f.Do;
    const int32_t idKategorii = f.Rodzaj == TFiltrRejestru::TRodzaj::Wszystkie ? -1 : f.IdKategorii;
    const int32_t idOsoby = f.IdOsoby;
    const size_t n = lista.size();
    for (size_t i = 0; i < n; ++i) {
        // The records lie in the order they were loaded or added, not
        // newest first: the processor cannot guess the next one, so it is
        // asked for well ahead.
        if (i + Naprzod < n)
            __builtin_prefetch(lista[i + Naprzod].get());
        const T& r = *lista[i];
        const double data = r.Data();
        const int64_t id = r.Id();
        poKolei &= (data < poprzedniaData) | ((data == poprzedniaData) & (id < poprzednieId));
        poprzedniaData = data;
        poprzednieId = id;
        bool tak = r.Zmiany() != TTypModyfikacji::Usunieto;
        if constexpr (Pola) {
            tak &= (data >= od) & (data < dO);
            tak &= (idKategorii == -1) | (IdKategorii(r) == idKategorii);
            tak &= (idOsoby == -1) | (r.IdOsoba() == idOsoby);
        }
        if constexpr (Tekst)
            tak &= trafienia.Pasuje(r.KomentarzWspolny());
        Zapisz(zapis + k, &r);
        k += tak;
        // Counted only when shown, by a mask rather than a branch.
        suma += Grosze(r.Ile()) & -static_cast<int64_t>(tak);
    }
#ifdef __SSE2__
    // The rows written past the caches are in memory before anyone reads them.
    _mm_sfence();
#endif
    wynik.resize(k);
    grosze = suma;
    ile = static_cast<int>(k);
    return poKolei;
}

template <class T>
bool FiltrujListe(const TListaRekordow<T>& lista, const TFiltrRejestru& f, TPamiecTrafien& trafienia,
                  TModelRejestru::TWiersze<const T*>& wynik, int64_t& grosze, int& ile) {
    const bool pola = std::isfinite(f.Od) || std::isfinite(f.Do) || f.IdOsoby != -1 ||
                      (f.Rodzaj != TFiltrRejestru::TRodzaj::Wszystkie && f.IdKategorii != -1);
    const bool tekst = !f.Tekst.isEmpty();
    if (pola)
        return tekst ? FiltrujListe<true, true>(lista, f, trafienia, wynik, grosze, ile)
                     : FiltrujListe<true, false>(lista, f, trafienia, wynik, grosze, ile);
    return tekst ? FiltrujListe<false, true>(lista, f, trafienia, wynik, grosze, ile)
                 : FiltrujListe<false, false>(lista, f, trafienia, wynik, grosze, ile);
}

} // namespace

bool TModelRejestru::Filtruj() {
    fScalone.clear();
    fScaloneWydatki = fScalonePrzychody = 0;
    fSumy = {};
    fWydatki.clear();
    fPrzychody.clear();
    if (!fKolekcje)
        return true;
    TPamiecTrafien trafienia(fFiltr.Tekst);
    bool poKolei = true;
    // With a category chosen only its kind is shown.
    if (fFiltr.Rodzaj != TFiltrRejestru::TRodzaj::Przychody)
        poKolei &= FiltrujListe(fKolekcje->Wydatki(), fFiltr, trafienia, fWydatki, fSumy.WydatkiGrosze,
                                fSumy.Wydatkow);
    if (fFiltr.Rodzaj != TFiltrRejestru::TRodzaj::Wydatki)
        poKolei &= FiltrujListe(fKolekcje->Przychody(), fFiltr, trafienia, fPrzychody, fSumy.PrzychodyGrosze,
                                fSumy.Przychodow);
    return poKolei;
}

void TModelRejestru::ScalDo(size_t ile) const {
    ile = std::min(ile, fWydatki.size() + fPrzychody.size());
    if (fScalone.size() >= ile)
        return;
    // A view asks for a screen at a time; merging a little ahead spares a
    // call per row.
    ile = std::min(std::max(ile, fScalone.size() + 4096), fWydatki.size() + fPrzychody.size());
    fScalone.reserve(ile);
    size_t i = fScaloneWydatki, j = fScalonePrzychody;
    while (fScalone.size() < ile) {
        // On one moment the expense comes first.
        if (j == fPrzychody.size() || (i < fWydatki.size() && fWydatki[i]->Data() >= fPrzychody[j]->Data()))
            fScalone.push_back(reinterpret_cast<TWiersz>(fWydatki[i++]));
        else
            fScalone.push_back(reinterpret_cast<TWiersz>(fPrzychody[j++]) | 1u);
    }
    fScaloneWydatki = i;
    fScalonePrzychody = j;
}

TModelRejestru::TWiersz TModelRejestru::WierszWidoczny(int wiersz) const {
    if (wiersz < 0 || wiersz >= rowCount())
        throw std::out_of_range("register row");
    ScalDo(static_cast<size_t>(wiersz) + 1);
    return fScalone[static_cast<size_t>(wiersz)];
}

bool TModelRejestru::Przychod(int wiersz) const {
    return JestPrzychodem(WierszWidoczny(wiersz));
}

const TWydatek* TModelRejestru::Wydatek(int wiersz) const {
    const TWiersz w = WierszWidoczny(wiersz);
    return JestPrzychodem(w) ? nullptr : Rekord<TWydatek>(w);
}

const TPrzychod* TModelRejestru::PrzychodRekord(int wiersz) const {
    const TWiersz w = WierszWidoczny(wiersz);
    return JestPrzychodem(w) ? Rekord<TPrzychod>(w) : nullptr;
}

int32_t TModelRejestru::Id(int wiersz) const {
    const TWiersz w = WierszWidoczny(wiersz);
    return JestPrzychodem(w) ? Rekord<TPrzychod>(w)->Id() : Rekord<TWydatek>(w)->Id();
}

int TModelRejestru::Wiersz(bool przychod, int32_t id) const {
    // The merge puts an expense before every income not newer than it, and
    // an income after every expense not older: the row is the record's place
    // in its own list plus the rows of the other list merged before it, found
    // by halving instead of merging everything up to it.
    const auto miejsce = [id](const auto& lista) {
        const auto it =
            std::find_if(lista.begin(), lista.end(), [id](const auto* r) { return r->Id() == id; });
        return it == lista.end() ? -1 : static_cast<int>(it - lista.begin());
    };
    if (przychod) {
        const int k = miejsce(fPrzychody);
        if (k < 0)
            return -1;
        const TDateTime data = fPrzychody[static_cast<size_t>(k)]->Data();
        const auto przed = std::partition_point(fWydatki.begin(), fWydatki.end(),
                                                [data](const TWydatek* w) { return w->Data() >= data; });
        return k + static_cast<int>(przed - fWydatki.begin());
    }
    const int k = miejsce(fWydatki);
    if (k < 0)
        return -1;
    const TDateTime data = fWydatki[static_cast<size_t>(k)]->Data();
    const auto przed = std::partition_point(fPrzychody.begin(), fPrzychody.end(),
                                            [data](const TPrzychod* p) { return p->Data() > data; });
    return k + static_cast<int>(przed - fPrzychody.begin());
}

QString TModelRejestru::OpisKategorii(bool przychod, int32_t id) const {
    return (przychod ? fKategoriePrzychodow : fKategorieWydatkow).value(id);
}

QString TModelRejestru::OpisOsoby(int32_t id) const {
    return fOsoby.value(id);
}

QString TModelRejestru::OpisKategoriiOszczednosci(int32_t id) const {
    return fKategorieOszczednosci.value(id);
}

int TModelRejestru::rowCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : static_cast<int>(fWydatki.size() + fPrzychody.size());
}

int TModelRejestru::columnCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : LiczbaKolumn;
}

QVariant TModelRejestru::data(const QModelIndex& indeks, int rola) const {
    if (!indeks.isValid() || indeks.row() >= rowCount())
        return {};
    const TWiersz w = WierszWidoczny(indeks.row());
    const bool przychod = JestPrzychodem(w);
    if (rola == Qt::TextAlignmentRole)
        return indeks.column() == Kwota ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                        : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    if (rola == Qt::ForegroundRole && indeks.column() == Kwota)
        return przychod ? QVariant(QColor(0x1b, 0x6e, 0x20)) : QVariant();
    if (rola != Qt::DisplayRole && rola != Qt::AccessibleTextRole)
        return {};
    const auto pole = [&](const auto& r, int32_t idKategorii) -> QVariant {
        switch (indeks.column()) {
        case Data:
            return FormatujDate(QStringLiteral("dd.MM.yyyy"), r.Data());
        case Kategoria:
            return OpisKategorii(przychod, idKategorii);
        case Kwota:
            // Money out shows as such; the words of a screen reader say it too.
            return (przychod ? QStringLiteral("+") : QStringLiteral("−")) + FormatujKwote(r.Ile(), 2);
        case Komentarz:
            return r.Komentarz();
        case Osoba:
            return OpisOsoby(r.IdOsoba());
        case KategoriaOszczednosci:
            return OpisKategoriiOszczednosci(r.IdKategoriaOszczednosci());
        case ZlecenieStale:
            return r.ZlecenieStale() ? QStringLiteral("tak") : QString();
        default:
            return {};
        }
    };
    return przychod ? pole(*Rekord<TPrzychod>(w), Rekord<TPrzychod>(w)->IdKategoriaPrzychody())
                    : pole(*Rekord<TWydatek>(w), Rekord<TWydatek>(w)->IdKategoriaWydatki());
}

QVariant TModelRejestru::headerData(int sekcja, Qt::Orientation orientacja, int rola) const {
    if (orientacja != Qt::Horizontal || rola != Qt::DisplayRole)
        return QAbstractTableModel::headerData(sekcja, orientacja, rola);
    switch (sekcja) {
    case Data:
        return QStringLiteral("Data");
    case Kategoria:
        return QStringLiteral("Kategoria");
    case Kwota:
        return QStringLiteral("Kwota");
    case Komentarz:
        return QStringLiteral("Komentarz");
    case Osoba:
        return QStringLiteral("Osoba");
    case KategoriaOszczednosci:
        return QStringLiteral("Oszczędność");
    case ZlecenieStale:
        return QStringLiteral("Zlecenie stałe");
    default:
        return {};
    }
}
