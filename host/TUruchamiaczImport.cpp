// The launcher's import of a bank statement without a window.
#include "TUruchamiacz.h"

#include "FunkcjeWspolne.h"
#include "KontaImportu.h"
#include "KwotaWyciagu.h"
#include "ProfileImportu.h"
#include "TImportWyciagu.h"
#include "TPolaczenieSQLite.h"
#include "WyjscieKonsoli.h"

namespace {

// The console's amounts with an ordinary blank, which every terminal and script reads.
QString Kwota(int64_t grosze) {
    return KwotaWyciagu::Tekst(grosze).replace(QChar(0x00A0), u' ');
}

// The number of operations imported earlier is named even when it is zero; transfers and similar
// operations appear only when there are some. Amounts and counts go into one multi-argument call,
// which does not search the inserted texts for further place markers.
QString Podsumowanie(const TImportWyciagu::TPodsumowanie& p) {
    // Transfers between the household's accounts are named only when there are some.
    const QString przelewy =
        p.Przelewy > 0
            ? QStringLiteral(", %1 między rachunkami (%2)")
                  .arg(Liczebnik(p.Przelewy, "przelew", "przelewy", "przelewów"), Kwota(p.Przeniesiono))
            : QString();
    QString tekst =
        QStringLiteral("Zaimportowano: %1 (%2), %3 (%4)%5; pominięto %6 wcześniej")
            .arg(Liczebnik(p.Wydatki, "wydatek", "wydatki", "wydatków"), Kwota(p.Wydano),
                 Liczebnik(p.Przychody, "przychód", "przychody", "przychodów"), Kwota(p.Wplynelo), przelewy,
                 Liczebnik(p.Zaimportowane, "zaimportowaną", "zaimportowane", "zaimportowanych"));
    if (p.Podobne > 0) {
        tekst += QStringLiteral("; pominięto %1 do zapisanych wcześniej (sprawdź je w oknie importu)")
                     .arg(Liczebnik(p.Podobne, "podobną", "podobne", "podobnych"));
    }
    return tekst;
}

} // namespace

// The order matters: the file is read and a person found before the first write, then come the
// accounts, the fallback categories and finally the operations that need both. A trial takes the
// same path but skips each write.
bool TUruchamiacz::ImportujWyciag(TProjektDB& projekt) {
    const TPlikWyciagu plik = TCzytnikWyciagow::Wczytaj(
        fOpcje.Wyciag, ProfileImportu::Wczytaj(projekt.Polaczenie()), fOpcje.KodowanieWyciagu);
    for (const QString& niezgodnosc : plik.Niezgodnosci()) {
        Wypisz(QStringLiteral("Uwaga: ") + niezgodnosc);
    }
    if (plik.PominieteNiezaksiegowane > 0) {
        WypiszWynik(QStringLiteral("Operacje jeszcze niezaksięgowane przez bank, pominięte: %1")
                        .arg(plik.PominieteNiezaksiegowane));
    }
    TImportWyciagu import(projekt);
    // A negative id means there is no person to book the operations to. Stopping here leaves the
    // ledger without new accounts.
    if (import.DomyslnaOsoba() < 0) {
        Blad(QStringLiteral("Wyciąg nie został zaimportowany !!!\r") + TImportWyciagu::BrakOsoby());
        return false;
    }
    std::map<QString, int32_t> konta = KontaImportu::Powiazania(projekt.Polaczenie(), *projekt.Kolekcje());
    // Filled only in a trial, where it stands in for the accounts that a real import would have
    // created and put into konta.
    std::map<QString, int32_t> nowe;
    bool wydatki = false, przychody = false;
    for (const TWyciag& wyciag : plik.Wyciagi) {
        // Notes which kinds occur in the file; an amount of exactly zero counts as an expense.
        for (const TOperacjaBankowa& operacja : wyciag.Operacje) {
            (operacja.Grosze > 0 ? przychody : wydatki) = true;
        }
        const QString klucz = KontaImportu::Klucz(wyciag, plik.Format);
        // One file may hold several statements of the same account. The first one creates it, with
        // its own opening balance, and the later ones must not create it again.
        if (konta.count(klucz) || nowe.count(klucz)) {
            continue;
        }
        const int64_t saldo = wyciag.SaldoPoczatkowe.value_or(0);
        const QString nazwa = KontaImportu::NazwaNowegoKonta(klucz);
        // Stays -1 in a trial, so Przygotuj learns that the account would be new without getting
        // an id from the ledger.
        int32_t idOszczednosci = -1;
        if (!fOpcje.NaProbe) {
            if (const auto wynik = import.UtworzKonto(klucz, saldo, &idOszczednosci); !wynik.Udany) {
                Blad(wynik.Blad);
                return false;
            }
            konta[klucz] = idOszczednosci;
        } else {
            nowe[klucz] = idOszczednosci;
        }
        WypiszWynik(QStringLiteral("Rachunek %1: nowa kategoria oszczędności „%2” z saldem %3")
                        .arg(klucz, nazwa, Kwota(saldo)));
    }
    if (!fOpcje.NaProbe) {
        for (const bool przychod : {false, true}) {
            // A fallback category is created only for a kind that occurs and has none yet: a file
            // with nothing but expenses leaves the income categories untouched.
            if ((przychod ? przychody : wydatki) && import.KategoriaInne(przychod) < 0) {
                if (const auto wynik = import.UtworzKategorieInne(przychod); !wynik.Udany) {
                    Blad(wynik.Blad);
                    return false;
                }
            }
        }
    }
    // Runs after the accounts and categories are in place, since rows are matched against them;
    // for a trial, nowe supplies the missing accounts.
    const std::vector<TPozycjaImportu> pozycje = import.Przygotuj(plik, nowe);
    TImportWyciagu::TPodsumowanie podsumowanie = TImportWyciagu::Podsumuj(pozycje);
    if (!fOpcje.NaProbe) {
        if (const auto wynik = import.Importuj(fOpcje.Wyciag, plik.Format, pozycje, podsumowanie);
            !wynik.Udany) {
            Blad(QStringLiteral("Wyciąg nie został zaimportowany !!!\r") + wynik.Blad);
            return false;
        }
    }
    WypiszWynik(Podsumowanie(podsumowanie));
    if (fOpcje.NaProbe) {
        WypiszWynik(QStringLiteral("Próba: nic nie zostało zapisane."));
    }
    return true;
}
