#include "TProjektDBZapis.h"

#include "EBlad.h"
#include "TJednostkaPracy.h"
#include "TPrezenterKomunikatow.h"
#include "TTransakcjaSQLite.h"

#include <algorithm>
#include <new>

// A unit of work lands in the file as one transaction: the statements of the
// table saves, one per record the unit touched, in the order its commands
// first touched them, then the balance snapshot when money moved. A refused
// record, a database error or a lock held by another program leaves the file
// as it was and puts memory back.

namespace {

// Where a unit's statements came from: the entry whose record an INSERT
// writes, to hand it the new id.
struct TPolecenieWpisu {
    size_t Wpis;
    bool Wstawienie;
};

// A list of categories in the order the file gives it on loading (by
// weight, then by name as SQLite compares texts), so that a category added
// or renamed stands where it will stand after the next opening.
template <class T> void UporzadkujJakWPliku(TListaRekordow<T>& lista) {
    std::stable_sort(lista.begin(), lista.end(),
                     [](const std::unique_ptr<T>& a, const std::unique_ptr<T>& b) {
                         if (!a || !b)
                             return a && !b;
                         if (a->Waga() != b->Waga())
                             return a->Waga() < b->Waga();
                         return a->Opis().toUtf8() < b->Opis().toUtf8();
                     });
}

} // namespace

TProjektDB::TWynikZapisu TProjektDB::ZapiszJednostke(TJednostkaPracy& jednostka) {
    return ZapiszJednostke(jednostka, {});
}

TProjektDB::TWynikZapisu TProjektDB::ZapiszJednostke(TJednostkaPracy& jednostka,
                                                     const std::function<void()>& wTejSamejTransakcji) {
    TWynikZapisu wynik;
    const auto& wpisy = jednostka.Wpisy();
    if (wpisy.empty() && !wTejSamejTransakcji) {
        wynik.Udany = true;
        return wynik;
    }
    try {
        const TDateTime teraz = Now();
        QStringList polecenia;
        QStringList raport;
        TWymaganeZmiany wymaganeZmiany;
        std::vector<TPolecenieWpisu> zrodla;
        std::vector<bool> wPliku(wpisy.size(), false);
        bool zmianaStanu = false;
        for (size_t i = 0; i < wpisy.size(); ++i) {
            TWpisJednostki& wpis = *wpisy[i];
            TZapis zapis;
            zapis.Tabela = wpis.Tabela();
            zapis.Caption = fPlikiDB ? fPlikiDB->PobierzCaptionTabeli(zapis.Tabela) : QString();
            zapis.NazwaTabeli = fPlikiDB ? fPlikiDB->PobierzNazweTabeli(zapis.Tabela) : QString();
            zapis.Teraz = teraz;
            // A record that never reached the file and is deleted again
            // needs no statement.
            if (wpis.Zmiany() == TTypModyfikacji::Usunieto && wpis.Id() == -1)
                continue;
            // One that reads unchanged (the entry of the deposits always
            // does) is as the file holds it.
            if (wpis.Zmiany() == TTypModyfikacji::BezZmian) {
                wPliku[i] = true;
                continue;
            }
            switch (zapis.Tabela) {
            case TTabele::Wydatki:
                ZbudujPolecenieWydatku(zapis, *static_cast<const TWydatek*>(wpis.Rekord()));
                break;
            case TTabele::Przychody:
                ZbudujPoleceniePrzychodu(zapis, *static_cast<const TPrzychod*>(wpis.Rekord()));
                break;
            case TTabele::Oszczednosci:
                ZbudujPolecenieOszczednosci(zapis, *static_cast<const TOszczednosc*>(wpis.Rekord()));
                break;
            case TTabele::Ograniczenia:
                ZbudujPolecenieOgraniczenia(zapis, *static_cast<TOgraniczenie*>(wpis.Rekord()));
                break;
            case TTabele::HistoriaZlecenStalychWydatki:
            case TTabele::HistoriaZlecenStalychPrzychody:
                ZbudujPolecenieHistoriiZlecenia(zapis, *static_cast<const TZlecenieStale*>(wpis.Rekord()));
                break;
            case TTabele::Plany:
                ZbudujPoleceniePlanu(zapis, *static_cast<const TPlan*>(wpis.Rekord()));
                break;
            case TTabele::Kategorie_Wydatki:
            case TTabele::Kategorie_Przychody:
                ZbudujPolecenieKategorii(zapis, wpis.Rekord());
                break;
            default:
                throw EBlad(QStringLiteral("Zmiany tabeli \"") + zapis.Caption +
                            QStringLiteral("\" nie mogą być zapisane jako jedna całość !!!"));
            }
            raport += zapis.Raport;
            for (auto it = zapis.WymaganeZmiany.cbegin(); it != zapis.WymaganeZmiany.cend(); ++it)
                wymaganeZmiany.insert(polecenia.size() + it.key(), it.value());
            for (const QString& polecenie : zapis.Polecenia) {
                zrodla.push_back({i, polecenie.startsWith(QLatin1StringView("INSERT"))});
                polecenia.append(polecenie);
            }
            wPliku[i] = !zapis.Polecenia.isEmpty() && wpis.Zmiany() != TTypModyfikacji::Usunieto;
            zmianaStanu = zmianaStanu || zapis.ZmianaStanu;
        }
        if (!raport.isEmpty()) {
            jednostka.Wycofaj();
            wynik.Blad = raport.join(QLatin1Char('\n'));
            return wynik;
        }
        qsizetype indeksStanu = -1;
        std::vector<int32_t> usunieteStany;
        if (zmianaStanu) {
            indeksStanu = polecenia.size();
            usunieteStany = IdPowtorzonychStanow();
            polecenia += PoleceniaStanuOszczednosci();
        }
        int64_t idStanu = -1;
        if (fDataBase.WTransakcji()) {
            jednostka.Wycofaj();
            wynik.Blad = QStringLiteral("Zmiany nie zostały zapisane: trwa inny zapis do pliku z danymi !!!");
            return wynik;
        }
        std::vector<int64_t> noweId(wpisy.size(), -1);
        {
            TTransakcjaSQLite transakcja(fDataBase);
            WykonajPoleceniaPakietu(polecenia, wymaganeZmiany, [&](qsizetype k) {
                if (static_cast<size_t>(k) < zrodla.size() && zrodla[k].Wstawienie)
                    noweId[zrodla[k].Wpis] = fDataBase.OstatnieId();
                else if (k == indeksStanu)
                    idStanu = fDataBase.OstatnieId();
            });
            for (size_t i = 0; i < wpisy.size(); ++i)
                if (noweId[i] != -1)
                    wpisy[i]->UstawId(static_cast<int32_t>(noweId[i]));
            if (wTejSamejTransakcji)
                wTejSamejTransakcji();
            transakcja.Zatwierdz();
        }
        const std::vector<TTabele> tabele = jednostka.ZmienioneTabele();
        jednostka.Zatwierdz(wPliku);
        wynik.Udany = true;
        for (const TTabele tabela : tabele) {
            if (tabela == TTabele::Kategorie_Wydatki)
                UporzadkujJakWPliku(fKolekcje->KategorieWydatki());
            else if (tabela == TTabele::Kategorie_Przychody)
                UporzadkujJakWPliku(fKolekcje->KategoriePrzychody());
        }
        if (zmianaStanu)
            UaktualnijStanyOszczednosci(idStanu, usunieteStany);
    } catch (const ESQLiteBlad& blad) {
        jednostka.Wycofaj();
        wynik.Blad = blad.Komunikat();
    } catch (const EBlad& blad) {
        jednostka.Wycofaj();
        wynik.Blad = blad.Komunikat();
    } catch (const std::bad_alloc&) {
        jednostka.Wycofaj();
        wynik.Blad = ESQLiteBlad::OpisBrakuPamieci();
    } catch (const std::exception& blad) {
        // The caller's work in the transaction may fail in its own way.
        jednostka.Wycofaj();
        wynik.Blad = QString::fromUtf8(blad.what());
    }
    return wynik;
}
