#include "TProjektDBZapis.h"

#include "EBlad.h"
#include "TJednostkaPracy.h"
#include "TPrezenterKomunikatow.h"
#include "TTransakcjaSQLite.h"

#include <algorithm>
#include <new>
#include <unordered_map>

// A unit of work lands in the file as one transaction: the statements of the
// table saves, one per record the unit touched, in the order its commands
// first touched them, then the balance snapshot when money moved. A refused
// record, a database error or a lock held by another program leaves the file
// as it was and puts memory back.

namespace {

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
        // The statements of one entry, as the table saves write them.
        const auto zbuduj = [&](TWpisJednostki& wpis) {
            TZapis zapis;
            zapis.Tabela = wpis.Tabela();
            zapis.Caption = fPlikiDB ? fPlikiDB->PobierzCaptionTabeli(zapis.Tabela) : QString();
            zapis.NazwaTabeli = fPlikiDB ? fPlikiDB->PobierzNazweTabeli(zapis.Tabela) : QString();
            zapis.Teraz = teraz;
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
            case TTabele::HistoriaPrzelewow:
                ZapisTabel::WedlugStanu(zapis, OpisHistoriiPrzelewow(),
                                        *static_cast<const THistoriaPrzelewu*>(wpis.Rekord()));
                break;
            case TTabele::Kategorie_Wydatki:
            case TTabele::Kategorie_Przychody:
            case TTabele::Kategorie_Oszczednosci:
                ZbudujPolecenieKategorii(zapis, wpis.Rekord());
                break;
            default:
                throw EBlad(QStringLiteral("Zmiany tabeli \"") + zapis.Caption +
                            QStringLiteral("\" nie mogą być zapisane jako jedna całość !!!"));
            }
            return zapis;
        };
        // A record that refers to another new record of the unit is made once
        // the file has given that one its id, inside the transaction.
        std::vector<std::vector<const TJednostkaPracy::TPrzekazanieId*>> przekazania(wpisy.size());
        std::vector<bool> odlozony(wpisy.size(), false);
        if (!jednostka.PrzekazaniaId().empty()) {
            std::unordered_map<const void*, size_t> indeksy;
            for (size_t i = 0; i < wpisy.size(); ++i)
                indeksy.emplace(wpisy[i]->Rekord(), i);
            for (const auto& przekazanie : jednostka.PrzekazaniaId()) {
                const auto zrodlo = indeksy.find(przekazanie.Zrodlo);
                const auto cel = indeksy.find(przekazanie.Cel);
                if (zrodlo == indeksy.end() || cel == indeksy.end() || cel->second <= zrodlo->second)
                    throw EBlad(QStringLiteral("Zmiany nie mogą być zapisane jako jedna całość: rekord "
                                               "odwołuje się do nowego rekordu zapisywanego po nim !!!"));
                przekazania[zrodlo->second].push_back(&przekazanie);
                odlozony[cel->second] = true;
            }
        }
        QStringList polecenia;
        TWymaganeZmiany wymaganeZmiany;
        // The entry of each statement, and the first statement of each entry.
        std::vector<size_t> zrodla;
        std::vector<qsizetype> poczatki(wpisy.size() + 1, 0);
        QStringList raport;
        std::vector<bool> wPliku(wpisy.size(), false);
        bool zmianaStanu = false;
        const auto przyjmij = [&](size_t i, const TZapis& zapis) {
            wPliku[i] = !zapis.Polecenia.isEmpty() && wpisy[i]->Zmiany() != TTypModyfikacji::Usunieto;
            zmianaStanu = zmianaStanu || zapis.ZmianaStanu;
        };
        for (size_t i = 0; i < wpisy.size(); ++i) {
            TWpisJednostki& wpis = *wpisy[i];
            poczatki[i] = polecenia.size();
            // A record that never reached the file and is deleted again
            // needs no statement.
            if (odlozony[i] || (wpis.Zmiany() == TTypModyfikacji::Usunieto && wpis.Id() == -1))
                continue;
            // One that reads unchanged (the entry of the deposits always
            // does) is as the file holds it.
            if (wpis.Zmiany() == TTypModyfikacji::BezZmian) {
                wPliku[i] = true;
                continue;
            }
            const TZapis zapis = zbuduj(wpis);
            raport += zapis.Raport;
            for (auto it = zapis.WymaganeZmiany.cbegin(); it != zapis.WymaganeZmiany.cend(); ++it)
                wymaganeZmiany.insert(polecenia.size() + it.key(), it.value());
            polecenia += zapis.Polecenia;
            zrodla.resize(size_t(polecenia.size()), i);
            przyjmij(i, zapis);
        }
        poczatki[wpisy.size()] = polecenia.size();
        if (!raport.isEmpty()) {
            jednostka.Wycofaj();
            wynik.Blad = raport.join(QLatin1Char('\n'));
            return wynik;
        }
        if (fDataBase.WTransakcji()) {
            jednostka.Wycofaj();
            wynik.Blad = QStringLiteral("Zmiany nie zostały zapisane: trwa inny zapis do pliku z danymi !!!");
            return wynik;
        }
        int64_t idStanu = -1;
        std::vector<int32_t> usunieteStany;
        {
            TTransakcjaSQLite transakcja(fDataBase);
            // An INSERT's record has its id at once: a record made after it
            // may refer to it. A failed unit takes new records out of their
            // lists again, ids and all.
            const auto wstawiono = [&](size_t i) {
                const auto id = static_cast<int32_t>(fDataBase.OstatnieId());
                wpisy[i]->UstawId(id);
                for (const auto* przekazanie : przekazania[i])
                    przekazanie->Ustaw(id);
            };
            const auto poWykonaniu = [&](qsizetype k) {
                if (polecenia[k].startsWith(QLatin1StringView("INSERT")))
                    wstawiono(zrodla[size_t(k)]);
            };
            // The entries run in their order; one waiting for an id is made
            // when its turn comes, the others run in stretches between.
            size_t od = 0;
            for (size_t i = 0; i <= wpisy.size(); ++i) {
                if (i < wpisy.size() && !odlozony[i])
                    continue;
                WykonajPoleceniaPakietu(polecenia, poczatki[od], poczatki[i], wymaganeZmiany, poWykonaniu);
                od = i + 1;
                if (i == wpisy.size())
                    break;
                const TZapis zapis = zbuduj(*wpisy[i]);
                if (!zapis.Raport.isEmpty())
                    throw EBlad(zapis.Raport.join(QLatin1Char('\n')));
                przyjmij(i, zapis);
                WykonajPoleceniaPakietu(zapis.Polecenia, zapis.WymaganeZmiany, [&](qsizetype k) {
                    if (zapis.Polecenia[k].startsWith(QLatin1StringView("INSERT")))
                        wstawiono(i);
                });
            }
            if (zmianaStanu) {
                usunieteStany = IdPowtorzonychStanow();
                WykonajPoleceniaPakietu(PoleceniaStanuOszczednosci(), {}, [&](qsizetype k) {
                    if (k == 0)
                        idStanu = fDataBase.OstatnieId();
                });
            }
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
            else if (tabela == TTabele::Kategorie_Oszczednosci)
                UporzadkujJakWPliku(fKolekcje->KategorieOszczednosci());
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
