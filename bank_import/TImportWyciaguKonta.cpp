#include "TImportWyciagu.h"

#include "EBlad.h"
#include "FunkcjeWspolne.h"
#include "KontaImportu.h"
#include "TJednostkaPracy.h"
#include "TKolekcjeDanych.h"

// What an import needs in the ledger before its rows: the savings entry of
// the statement's account, a person to book for, and the categories "Inne"
// of rows no rule knows.

namespace {

template <class T> bool Zywy(const T& rekord) {
    return rekord.Zmiany() != TTypModyfikacji::Usunieto;
}

// The live category "Inne" of the list, hidden ones too when asked.
template <class Lista>
auto SzukajInne(const Lista& lista, bool takzeUkryta) -> decltype(lista.front().get()) {
    for (const auto& kategoria : lista)
        if (kategoria && Zywy(*kategoria) && (takzeUkryta || !kategoria->Usuniety()) &&
            TekstyRowneBezWielkosciLiter(kategoria->Opis(), QStringLiteral("Inne")))
            return kategoria.get();
    return nullptr;
}

} // namespace

TImportWyciagu::TWynik TImportWyciagu::PowiazKonto(const QString& klucz, int32_t idOszczednosci) {
    TJednostkaPracy pusta(*fProjekt.Kolekcje());
    return fProjekt.ZapiszJednostke(
        pusta, [&] { KontaImportu::Powiaz(fProjekt.Polaczenie(), klucz, idOszczednosci); });
}

TImportWyciagu::TWynik TImportWyciagu::UtworzKonto(const QString& klucz, int64_t saldoPoczatkowe,
                                                   int32_t* idOszczednosci, int32_t dotychczasowa) {
    // The category, its entry and the account's link land together or not at all.
    TJednostkaPracy jednostka(*fProjekt.Kolekcje());
    TOszczednosc* oszczednosc = nullptr;
    try {
        const TKategoriaOszczednosci* kategoria =
            jednostka.DodajKategorieOszczednosci(KontaImportu::NazwaNowegoKonta(klucz), true, false);
        const TOszczednosc dane(-1, -1, double(saldoPoczatkowe) / 100.0, Now(), QString(), 1,
                                TTypModyfikacji::Dodano);
        oszczednosc = jednostka.DodajOszczednosc(dane, *kategoria);
    } catch (const EBlad& blad) {
        jednostka.Wycofaj();
        return TWynik{false, blad.Komunikat()};
    }
    const TWynik wynik = fProjekt.ZapiszJednostke(jednostka, [&] {
        // Decided inside the transaction: another import of the same
        // account may have linked it since this one looked.
        if (KontaImportu::PowiazanieWPliku(fProjekt.Polaczenie(), klucz) != dotychczasowa) {
            throw EBlad(
                QStringLiteral("Rachunek %1 został w międzyczasie powiązany z pozycją oszczędności (być może "
                               "przez inny program). Zaimportuj wyciąg ponownie.")
                    .arg(klucz));
        }
        KontaImportu::Powiaz(fProjekt.Polaczenie(), klucz, oszczednosc->Id());
    });
    if (wynik.Udany && idOszczednosci) {
        *idOszczednosci = oszczednosc->Id();
    }
    return wynik;
}

int32_t TImportWyciagu::DomyslnaOsoba() const {
    for (const auto& osoba : fProjekt.Kolekcje()->Osoby()) {
        if (osoba && Zywy(*osoba) && !osoba->Usuniety()) {
            return osoba->Id();
        }
    }
    return -1;
}

QString TImportWyciagu::BrakOsoby() {
    return QStringLiteral(
        "W danych nie ma żadnej widocznej osoby, której można przypisać wydatki i przychody. "
        "Dodaj osobę i zaimportuj wyciąg ponownie.");
}

int32_t TImportWyciagu::KategoriaInne(bool przychod) const {
    TKolekcjeDanych& kolekcje = *fProjekt.Kolekcje();
    const auto id = [](const auto* kategoria) { return kategoria ? kategoria->Id() : int32_t(-1); };
    return przychod ? id(SzukajInne(kolekcje.KategoriePrzychody(), false))
                    : id(SzukajInne(kolekcje.KategorieWydatki(), false));
}

TImportWyciagu::TWynik TImportWyciagu::UtworzKategorieInne(bool przychod) {
    if (KategoriaInne(przychod) >= 0) {
        return TWynik{true, {}};
    }
    TJednostkaPracy jednostka(*fProjekt.Kolekcje());
    try {
        // A hidden "Inne" is shown again rather than added twice.
        const auto pokaz = [&](const auto* ukryta, TTabele tabela) {
            if (ukryta)
                jednostka.ZmienKategorie(tabela, ukryta->Id(), ukryta->Opis(), ukryta->Waga(), false);
            return ukryta != nullptr;
        };
        TKolekcjeDanych& kolekcje = *fProjekt.Kolekcje();
        if (przychod &&
            !pokaz(SzukajInne(kolekcje.KategoriePrzychody(), true), TTabele::Kategorie_Przychody)) {
            jednostka.DodajKategoriePrzychodow(QStringLiteral("Inne"));
        } else if (!przychod &&
                   !pokaz(SzukajInne(kolekcje.KategorieWydatki(), true), TTabele::Kategorie_Wydatki)) {
            jednostka.DodajKategorieWydatkow(QStringLiteral("Inne"));
        }
    } catch (const EBlad& blad) {
        jednostka.Wycofaj();
        return TWynik{false, blad.Komunikat()};
    }
    return fProjekt.ZapiszJednostke(jednostka);
}
