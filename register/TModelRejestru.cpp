#include "TModelRejestru.h"

#include "FunkcjeWspolne.h"
#include "TKolekcjeDanych.h"

#include <QColor>
#include <unordered_map>

namespace {

template <class T> const T* Rekord(uintptr_t w) {
    return reinterpret_cast<const T*>(w & ~uintptr_t(1));
}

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
    fWszystkie.clear();
    ZbudujSlowniki();
    if (fKolekcje) {
        fKolekcje->PosortujWydatki();
        fKolekcje->PosortujPrzychody();
        const auto& wydatki = fKolekcje->Wydatki();
        const auto& przychody = fKolekcje->Przychody();
        fWszystkie.reserve(wydatki.size() + przychody.size());
        size_t i = 0, j = 0;
        const auto zywy = [](const auto& r) { return r && r->Zmiany() != TTypModyfikacji::Usunieto; };
        while (i < wydatki.size() || j < przychody.size()) {
            if (i < wydatki.size() && !zywy(wydatki[i])) {
                ++i;
                continue;
            }
            if (j < przychody.size() && !zywy(przychody[j])) {
                ++j;
                continue;
            }
            // Both lists run newest first; on one moment the expense comes first.
            const bool bierzWydatek =
                j == przychody.size() || (i < wydatki.size() && wydatki[i]->Data() >= przychody[j]->Data());
            if (bierzWydatek)
                fWszystkie.push_back(reinterpret_cast<TWiersz>(wydatki[i++].get()));
            else
                fWszystkie.push_back(reinterpret_cast<TWiersz>(przychody[j++].get()) | 1u);
        }
    }
    Filtruj();
    endResetModel();
}

void TModelRejestru::UstawFiltr(const TFiltrRejestru& filtr) {
    beginResetModel();
    fFiltr = filtr;
    Filtruj();
    endResetModel();
}

void TModelRejestru::Filtruj() {
    fWidoczne.clear();
    fSumy = {};
    const TFiltrRejestru& f = fFiltr;
    const bool wszystkie = f.Rodzaj == TFiltrRejestru::TRodzaj::Wszystkie;
    // Comments are shared texts: each distinct one is searched once.
    std::unordered_map<const QChar*, bool> trafienia;
    const auto pasujeTekst = [&](const QString& komentarz) {
        if (f.Tekst.isEmpty())
            return true;
        const auto [it, nowy] = trafienia.try_emplace(komentarz.constData(), false);
        if (nowy)
            it->second = komentarz.contains(f.Tekst, Qt::CaseInsensitive);
        return it->second;
    };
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
        return pasujeTekst(r.Komentarz());
    };
    for (const TWiersz w : fWszystkie) {
        if (JestPrzychodem(w)) {
            const TPrzychod& p = *Rekord<TPrzychod>(w);
            if (!pasuje(p, true, p.IdKategoriaPrzychody()))
                continue;
            fSumy.PrzychodyGrosze += WGroszach(p.Ile());
            ++fSumy.Przychodow;
        } else {
            const TWydatek& e = *Rekord<TWydatek>(w);
            if (!pasuje(e, false, e.IdKategoriaWydatki()))
                continue;
            fSumy.WydatkiGrosze += WGroszach(e.Ile());
            ++fSumy.Wydatkow;
        }
        fWidoczne.push_back(w);
    }
}

bool TModelRejestru::Przychod(int wiersz) const {
    return JestPrzychodem(fWidoczne.at(static_cast<size_t>(wiersz)));
}

const TWydatek* TModelRejestru::Wydatek(int wiersz) const {
    const TWiersz w = fWidoczne.at(static_cast<size_t>(wiersz));
    return JestPrzychodem(w) ? nullptr : Rekord<TWydatek>(w);
}

const TPrzychod* TModelRejestru::PrzychodRekord(int wiersz) const {
    const TWiersz w = fWidoczne.at(static_cast<size_t>(wiersz));
    return JestPrzychodem(w) ? Rekord<TPrzychod>(w) : nullptr;
}

int32_t TModelRejestru::Id(int wiersz) const {
    const TWiersz w = fWidoczne.at(static_cast<size_t>(wiersz));
    return JestPrzychodem(w) ? Rekord<TPrzychod>(w)->Id() : Rekord<TWydatek>(w)->Id();
}

int TModelRejestru::Wiersz(bool przychod, int32_t id) const {
    for (size_t i = 0; i < fWidoczne.size(); ++i) {
        const TWiersz w = fWidoczne[i];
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
    return rodzic.isValid() ? 0 : static_cast<int>(fWidoczne.size());
}

int TModelRejestru::columnCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : LiczbaKolumn;
}

QVariant TModelRejestru::data(const QModelIndex& indeks, int rola) const {
    if (!indeks.isValid() || indeks.row() >= rowCount())
        return {};
    const TWiersz w = fWidoczne[static_cast<size_t>(indeks.row())];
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
