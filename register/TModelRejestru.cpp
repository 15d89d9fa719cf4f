#include "TModelRejestru.h"

#include "FunkcjeWspolne.h"
#include "TKolekcjeDanych.h"

#include <QColor>
#include <cmath>

namespace {

template <class T> const T* Rekord(uintptr_t w) {
    return reinterpret_cast<const T*>(w & ~uintptr_t(1));
}

// A sum of a million amounts without the drift of plain addition
// (Neumaier's compensation), rounded to grosze once at the end: cheaper than
// rounding every amount and as exact for amounts in grosze.
class TSumator {
public:
    void Dodaj(double x) {
        const double t = fSuma + x;
        fKorekta += std::fabs(fSuma) >= std::fabs(x) ? (fSuma - t) + x : (x - t) + fSuma;
        fSuma = t;
    }
    double Suma() const { return fSuma + fKorekta; }

private:
    double fSuma = 0, fKorekta = 0;
};

// Whether a comment holds the filter's text, case ignored. Comments are
// shared texts, so each distinct one is searched once and then found by
// its address in a small open-addressing table.
class TPamiecTrafien {
public:
    explicit TPamiecTrafien(const QString& tekst) : fTekst(tekst), fKlucze(64, nullptr), fWyniki(64, false) {}

    bool Pasuje(const QString& komentarz) {
        if (fTekst.isEmpty())
            return true;
        // Copies of one text share their characters.
        const QChar* klucz = komentarz.constData();
        size_t i = Indeks(klucz);
        while (fKlucze[i] && fKlucze[i] != klucz)
            i = (i + 1) & (fKlucze.size() - 1);
        if (fKlucze[i])
            return fWyniki[i];
        const bool wynik = komentarz.contains(fTekst, Qt::CaseInsensitive);
        fKlucze[i] = klucz;
        fWyniki[i] = wynik;
        if (++fZajete * 2 > fKlucze.size())
            Powieksz();
        return wynik;
    }

private:
    size_t Indeks(const QChar* klucz) const {
        // Fibonacci hashing of the address; the low bits of heap addresses repeat.
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(klucz) * 0x9E3779B97F4A7C15ull) >> 32) &
               (fKlucze.size() - 1);
    }
    void Powieksz() {
        std::vector<const QChar*> klucze(fKlucze.size() * 2, nullptr);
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
    std::vector<const QChar*> fKlucze;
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
    // A loaded ledger is in this order already; a list that is not (an
    // entry dated in the past was appended) is sorted and merged again.
    if (!Scal()) {
        fKolekcje->PosortujWydatki();
        fKolekcje->PosortujPrzychody();
        Scal();
    }
    Filtruj();
    endResetModel();
}

bool TModelRejestru::Scal() {
    fWszystkie.clear();
    TSumator wydatki, przychody;
    int wydatkow = 0, przychodow = 0;
    fSumyWszystkich = {};
    if (!fKolekcje)
        return true;
    const auto& w = fKolekcje->Wydatki();
    const auto& p = fKolekcje->Przychody();
    fWszystkie.reserve(w.size() + p.size());
    size_t i = 0, j = 0;
    // Newest first, the higher id first on one moment, as the ledger sorts.
    const auto poprzedni = [](const auto& a, const auto& b) {
        return a.Data() > b.Data() || (a.Data() == b.Data() && a.Id() > b.Id());
    };
    // Both lists run newest first; on one moment the expense comes first.
    // The totals of the whole register come in the same pass.
    while (i < w.size() || j < p.size()) {
        if (j == p.size() || (i < w.size() && w[i]->Data() >= p[j]->Data())) {
            const TWydatek& e = *w[i++];
            if (i < w.size() && !poprzedni(e, *w[i]))
                return false;
            if (e.Zmiany() == TTypModyfikacji::Usunieto)
                continue;
            fWszystkie.push_back(reinterpret_cast<TWiersz>(&e));
            wydatki.Dodaj(e.Ile());
            ++wydatkow;
        } else {
            const TPrzychod& r = *p[j++];
            if (j < p.size() && !poprzedni(r, *p[j]))
                return false;
            if (r.Zmiany() == TTypModyfikacji::Usunieto)
                continue;
            fWszystkie.push_back(reinterpret_cast<TWiersz>(&r) | 1u);
            przychody.Dodaj(r.Ile());
            ++przychodow;
        }
    }
    fSumyWszystkich = {WGroszach(wydatki.Suma()), WGroszach(przychody.Suma()), wydatkow, przychodow};
    return true;
}

void TModelRejestru::UstawFiltr(const TFiltrRejestru& filtr) {
    beginResetModel();
    fFiltr = filtr;
    Filtruj();
    endResetModel();
}

bool TModelRejestru::BezFiltra() const {
    return !std::isfinite(fFiltr.Od) && !std::isfinite(fFiltr.Do) &&
           fFiltr.Rodzaj == TFiltrRejestru::TRodzaj::Wszystkie && fFiltr.IdOsoby == -1 &&
           fFiltr.Tekst.isEmpty();
}

const std::vector<TModelRejestru::TWiersz>& TModelRejestru::Widoczne() const {
    return BezFiltra() ? fWszystkie : fWidoczne;
}

void TModelRejestru::Filtruj() {
    fWidoczne.clear();
    if (BezFiltra()) {
        // Every row is shown: no copy of the list.
        fSumy = fSumyWszystkich;
        return;
    }
    const TFiltrRejestru& f = fFiltr;
    const bool wszystkie = f.Rodzaj == TFiltrRejestru::TRodzaj::Wszystkie;
    TPamiecTrafien trafienia(f.Tekst);
    TSumator wydatki, przychody;
    int wydatkow = 0, przychodow = 0;
    const auto pasuje = [&](const auto& r, bool przychod, int32_t idKategorii) {
        if (r.Data() < f.Od || r.Data() >= f.Do)
            return false;
        if (!wszystkie) {
            if (przychod != (f.Rodzaj == TFiltrRejestru::TRodzaj::Przychody))
                return false;
            if (f.IdKategorii != -1 && idKategorii != f.IdKategorii)
                return false;
        }
        if (f.IdOsoby != -1 && r.IdOsoba() != f.IdOsoby)
            return false;
        return trafienia.Pasuje(r.Komentarz());
    };
    for (const TWiersz w : fWszystkie) {
        if (JestPrzychodem(w)) {
            const TPrzychod& p = *Rekord<TPrzychod>(w);
            if (!pasuje(p, true, p.IdKategoriaPrzychody()))
                continue;
            przychody.Dodaj(p.Ile());
            ++przychodow;
        } else {
            const TWydatek& e = *Rekord<TWydatek>(w);
            if (!pasuje(e, false, e.IdKategoriaWydatki()))
                continue;
            wydatki.Dodaj(e.Ile());
            ++wydatkow;
        }
        fWidoczne.push_back(w);
    }
    fSumy = {WGroszach(wydatki.Suma()), WGroszach(przychody.Suma()), wydatkow, przychodow};
}

bool TModelRejestru::Przychod(int wiersz) const {
    return JestPrzychodem(Widoczne().at(static_cast<size_t>(wiersz)));
}

const TWydatek* TModelRejestru::Wydatek(int wiersz) const {
    const TWiersz w = Widoczne().at(static_cast<size_t>(wiersz));
    return JestPrzychodem(w) ? nullptr : Rekord<TWydatek>(w);
}

const TPrzychod* TModelRejestru::PrzychodRekord(int wiersz) const {
    const TWiersz w = Widoczne().at(static_cast<size_t>(wiersz));
    return JestPrzychodem(w) ? Rekord<TPrzychod>(w) : nullptr;
}

int32_t TModelRejestru::Id(int wiersz) const {
    const TWiersz w = Widoczne().at(static_cast<size_t>(wiersz));
    return JestPrzychodem(w) ? Rekord<TPrzychod>(w)->Id() : Rekord<TWydatek>(w)->Id();
}

int TModelRejestru::Wiersz(bool przychod, int32_t id) const {
    const auto& widoczne = Widoczne();
    for (size_t i = 0; i < widoczne.size(); ++i) {
        const TWiersz w = widoczne[i];
        if (JestPrzychodem(w) == przychod &&
            (przychod ? Rekord<TPrzychod>(w)->Id() : Rekord<TWydatek>(w)->Id()) == id)
            return static_cast<int>(i);
    }
    return -1;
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
    return rodzic.isValid() ? 0 : static_cast<int>(Widoczne().size());
}

int TModelRejestru::columnCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : LiczbaKolumn;
}

QVariant TModelRejestru::data(const QModelIndex& indeks, int rola) const {
    if (!indeks.isValid() || indeks.row() >= rowCount())
        return {};
    const TWiersz w = Widoczne()[static_cast<size_t>(indeks.row())];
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
