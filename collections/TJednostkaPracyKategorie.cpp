#include "EBlad.h"
#include "FunkcjeWspolne.h"
#include "TJednostkaPracyNotowanie.h"
#include "TKolekcjeDanych.h"

#include <algorithm>

// The commands of a unit of work that add and change categories.

namespace {

// The name as typed, trimmed; an empty one is refused.
QString NazwaNiepusta(const QString& opis) {
    QString nazwa = opis.trimmed();
    if (nazwa.isEmpty())
        throw EBlad(QStringLiteral("Nazwa kategorii nie może być pusta."));
    return nazwa;
}

// The name a category is saved under, or a refusal: empty, or borne by
// another live category of the list (`pomin` is the one being renamed).
template <class T>
QString NazwaKategorii(const std::vector<std::unique_ptr<T>>& lista, const QString& opis, const T* pomin) {
    const QString nazwa = NazwaNiepusta(opis);
    for (const auto& k : lista)
        if (k && k.get() != pomin && k->Zmiany() != TTypModyfikacji::Usunieto &&
            TekstyRowneBezWielkosciLiter(k->Opis(), nazwa))
            throw EBlad(QStringLiteral("Kategoria „%1” już istnieje.").arg(nazwa));
    return nazwa;
}

} // namespace

template <class T>
T* TJednostkaPracy::DodajKategorie(TTabele tabela, std::vector<std::unique_ptr<T>>& lista,
                                   const QString& opis, uint32_t waga) {
    const QString nazwa = NazwaKategorii<T>(lista, opis, nullptr);
    T& kategoria =
        Dopisz(tabela, lista,
               std::make_unique<T>(-1, nazwa, false, TTypModyfikacji::Dodano, static_cast<int32_t>(waga)));
    fKolekcje.SetZmienionoINiezapisano(tabela, true);
    return &kategoria;
}

template <class T>
void TJednostkaPracy::ZmienKategorie(TTabele tabela, std::vector<std::unique_ptr<T>>& lista, int32_t id,
                                     const QString& opis, uint32_t waga, bool ukryta) {
    const auto it = std::find_if(lista.begin(), lista.end(), [id](const std::unique_ptr<T>& k) {
        return k && k->Id() == id && k->Zmiany() != TTypModyfikacji::Usunieto;
    });
    if (it == lista.end())
        throw EBlad(QStringLiteral("Takiej kategorii nie ma już w danych !!!"));
    T& kategoria = **it;
    const QString nazwa = NazwaKategorii<T>(lista, opis, &kategoria);
    if (nazwa == kategoria.Opis() && waga == kategoria.Waga() && ukryta == kategoria.Usuniety())
        return;
    Zanotuj(tabela, lista, kategoria, false);
    kategoria.SetOpis(nazwa);
    kategoria.SetWaga(waga);
    kategoria.SetUsuniety(ukryta);
    if (kategoria.Zmiany() != TTypModyfikacji::Dodano)
        kategoria.SetZmiany(TTypModyfikacji::Zmieniono);
    fKolekcje.SetZmienionoINiezapisano(tabela, true);
}

TKategoriaWydatki* TJednostkaPracy::DodajKategorieWydatkow(const QString& opis, uint32_t waga) {
    return DodajKategorie(TTabele::Kategorie_Wydatki, fKolekcje.KategorieWydatki(), opis, waga);
}

TKategoriaPrzychody* TJednostkaPracy::DodajKategoriePrzychodow(const QString& opis, uint32_t waga) {
    return DodajKategorie(TTabele::Kategorie_Przychody, fKolekcje.KategoriePrzychody(), opis, waga);
}

void TJednostkaPracy::ZmienKategorie(TTabele tabela, int32_t id, const QString& opis, uint32_t waga,
                                     bool ukryta) {
    if (tabela == TTabele::Kategorie_Wydatki)
        ZmienKategorie(tabela, fKolekcje.KategorieWydatki(), id, opis, waga, ukryta);
    else if (tabela == TTabele::Kategorie_Przychody)
        ZmienKategorie(tabela, fKolekcje.KategoriePrzychody(), id, opis, waga, ukryta);
    else
        throw EBlad(QStringLiteral("Tej tabeli nie zmienia się jako kategorii wydatków ani przychodów !!!"));
}

TKategoriaOszczednosci* TJednostkaPracy::DodajKategorieOszczednosci(const QString& opis, bool moznaZaplacic,
                                                                    bool dlug, uint32_t waga) {
    // Two savings categories may share a name, as the table's save always
    // let them: an account's category stays when its entry was deleted,
    // and the account's next import adds one of the same name.
    const QString nazwa = NazwaNiepusta(opis);
    return &Dopisz(TTabele::Kategorie_Oszczednosci, fKolekcje.KategorieOszczednosci(),
                   std::make_unique<TKategoriaOszczednosci>(-1, nazwa, false, moznaZaplacic, dlug,
                                                            TTypModyfikacji::Dodano,
                                                            static_cast<int32_t>(waga)));
}
