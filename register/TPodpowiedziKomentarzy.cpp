/*
 * Wypelnij walks the expenses and incomes, keeps the newest entry for each comment text and gives
 * the completer's model the texts sorted by that entry's date. Ostatni then answers from the same
 * hash, so the list offered and the entries behind it come from one filling. Both stay as they
 * were until Wypelnij is called again.
 */
#include "TPodpowiedziKomentarzy.h"

#include "TKolekcjeDanych.h"

#include <QStringListModel>
#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

TPodpowiedziKomentarzy::TPodpowiedziKomentarzy(QObject* rodzic)
    : QCompleter(rodzic), fModel(new QStringListModel(this)) {
    setModel(fModel);
    setCaseSensitivity(Qt::CaseInsensitive);
    setFilterMode(Qt::MatchStartsWith);
}

// The match is exact, case included, although the completer ignores case. The pointer leads into
// the hash and holds only until the next Wypelnij.
const TPodpowiedziKomentarzy::TOstatni* TPodpowiedziKomentarzy::Ostatni(const QString& komentarz) const {
    const auto it = fOstatnie.constFind(komentarz);
    return it == fOstatnie.cend() ? nullptr : &*it;
}

void TPodpowiedziKomentarzy::Wypelnij(const TKolekcjeDanych* kolekcje) {
    fOstatnie.clear();
    if (!kolekcje) {
        fModel->setStringList({});
        return;
    }
    // Comments are shared texts: each distinct one is looked at once.
    struct TNajnowszy {
        TDateTime data;
        bool przychod;
        const void* rekord;
    };
    // The key is the address of the text's characters, not their content, which spares hashing
    // every comment. Equal texts held in two buffers get two entries here and are merged below.
    std::unordered_map<const QChar*, TNajnowszy> najnowsze;
    const auto zbierz = [&](const auto& lista, bool przychod) {
        for (const auto& r : lista) {
            if (!r || r->Zmiany() == TTypModyfikacji::Usunieto || r->Komentarz().trimmed().isEmpty())
                continue;
            auto [it, nowy] =
                najnowsze.try_emplace(r->Komentarz().constData(), TNajnowszy{r->Data(), przychod, r.get()});
            // On equal dates the entry met first stays, and expenses are gathered before incomes.
            if (!nowy && r->Data() > it->second.data)
                it->second = {r->Data(), przychod, r.get()};
        }
    };
    zbierz(kolekcje->Wydatki(), false);
    zbierz(kolekcje->Przychody(), true);
    std::vector<std::pair<TDateTime, QString>> kolejnosc;
    for (const auto& [tekst, n] : najnowsze) {
        // The flag says which type the untyped pointer was taken from; the cast is right only
        // while the two are stored together.
        const TTransakcjaRejestru dane =
            n.przychod ? TTransakcjaRejestru::Z(*static_cast<const TPrzychod*>(n.rekord))
                       : TTransakcjaRejestru::Z(*static_cast<const TWydatek*>(n.rekord));
        // Here the content is the key: one text in two buffers, dated 3 May and 7 May, leaves the
        // single entry of 7 May.
        auto it = fOstatnie.find(dane.Komentarz);
        if (it == fOstatnie.end() || it->Dane.Data < dane.Data)
            fOstatnie.insert(dane.Komentarz, {n.przychod, dane});
    }
    for (auto it = fOstatnie.cbegin(); it != fOstatnie.cend(); ++it)
        kolejnosc.emplace_back(it->Dane.Data, it.key());
    // The most recent first: what is typed again is usually what was typed last.
    std::sort(kolejnosc.begin(), kolejnosc.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    QStringList lista;
    lista.reserve(static_cast<qsizetype>(kolejnosc.size()));
    for (const auto& [kiedy, tekst] : kolejnosc)
        lista << tekst;
    fModel->setStringList(lista);
}
