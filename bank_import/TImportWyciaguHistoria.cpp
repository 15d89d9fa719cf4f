// The imports a ledger remembers, and undoing one of them.
#include "TImportWyciagu.h"

#include "FunkcjeWspolne.h"
#include "PrzelewyImportu.h"
#include "TJednostkaPracy.h"
#include "TKolekcjeDanych.h"
#include "TPolaczenieSQLite.h"
#include "TabeleImportu.h"

#include <QHash>

namespace {

// A row an import added, as the file remembers it.
struct TWierszImportu {
    // Grosze and IdKategorii are the values at the time of the import, not the current ones.
    // ZmienioneOdImportu compares the live row with them.
    bool Przychod = false;
    int32_t IdWpisu = -1;
    int32_t IdOszczednosci = -1;
    int64_t Grosze = 0;
    int32_t IdKategorii = -1;
};

// Empty for a ledger without the import tables, so callers need no check of their own:
// ZmienioneOdImportu then finds no changed expense or income, and Cofnij has none to remove.
std::vector<TWierszImportu> WierszeImportu(TPolaczenieSQLite& polaczenie, int64_t idImportu) {
    std::vector<TWierszImportu> wiersze;
    if (!TabeleImportu::Istnieja(polaczenie)) {
        return wiersze;
    }
    TPolecenieSQLite p = polaczenie.Przygotuj(
        QStringLiteral("SELECT \"Przychod\", \"IdWpisu\", \"IdOszczednosci\", \"Grosze\", \"IdKategorii\" "
                       "FROM \"ImportOperacji\" WHERE \"IdImportu\" = ?;"));
    p.Powiaz(1, idImportu);
    while (p.Krok()) {
        // Filled by position: the order of the selected columns must match the order of the fields
        // in TWierszImportu. Swapping two of them would still compile.
        wiersze.push_back({p.Int(0) != 0, p.Int(1), p.Int(2), p.Int64(3), p.Int(4)});
    }
    return wiersze;
}

// The live rows of the list by id, only those asked for.
template <class T>
QHash<int32_t, T*> Zywe(TListaRekordow<T>& lista, const std::vector<TWierszImportu>& wiersze, bool przychod) {
    // Expenses and incomes live in separate lists, so an id means something only together with
    // Przychod. Without that filter, income 7 of the import would also pick up an expense 7 that
    // it never added.
    QHash<int32_t, T*> wynik;
    QSet<int32_t> id;
    for (const TWierszImportu& wiersz : wiersze) {
        if (wiersz.Przychod == przychod) {
            id.insert(wiersz.IdWpisu);
        }
    }
    // Saves walking the whole list when the import has no rows of this kind.
    if (id.isEmpty()) {
        return wynik;
    }
    for (auto& rekord : lista) {
        // A deleted record can still sit in the list, marked Usunieto. It has to count as gone, or
        // undoing would remove it a second time.
        if (rekord && rekord->Zmiany() != TTypModyfikacji::Usunieto && id.contains(rekord->Id())) {
            // The list keeps ownership. The pointers hold only as long as their records stay in
            // it.
            wynik.insert(rekord->Id(), rekord.get());
        }
    }
    return wynik;
}

// The import's transfers still in the ledger, each with what the import
// remembers of it.
std::vector<std::pair<THistoriaPrzelewu*, PrzelewyImportu::TZaimportowany>>
ZywePrzelewy(TKolekcjeDanych& kolekcje, const std::vector<PrzelewyImportu::TZaimportowany>& zapisane) {
    std::vector<std::pair<THistoriaPrzelewu*, PrzelewyImportu::TZaimportowany>> wynik;
    if (zapisane.empty()) {
        return wynik;
    }
    // Indexed once by id, so that each remembered transfer is a lookup and not another walk
    // through the list.
    QHash<int32_t, THistoriaPrzelewu*> zywe;
    for (auto& przelew : kolekcje.HistoriaPrzelewow()) {
        if (przelew && przelew->Zmiany() != TTypModyfikacji::Usunieto) {
            zywe.insert(przelew->Id(), przelew.get());
        }
    }
    for (const auto& zapisany : zapisane) {
        // A missing id gives a null pointer, so a transfer deleted since the import is left out of
        // the result.
        if (THistoriaPrzelewu* przelew = zywe.value(zapisany.IdPrzelewu)) {
            // The remembered record is copied into the pair, so callers may pass a temporary
            // vector and go on using the result.
            wynik.emplace_back(przelew, zapisany);
        }
    }
    return wynik;
}

} // namespace

std::vector<TImportWyciagu::TImportZHistorii> TImportWyciagu::Historia() const {
    std::vector<TImportZHistorii> historia;
    TPolaczenieSQLite& polaczenie = fProjekt.Polaczenie();
    // Checked first because SQLite refuses to prepare a query on a table that does not exist.
    if (!polaczenie.TabelaIstnieje(TabeleImportu::Importy)) {
        return historia;
    }
    // A ledger last imported into by a version that knew no transfers has none to count.
    const QString przelewy = TabeleImportu::HistoriaLiczyPrzelewy(polaczenie)
                                 ? QStringLiteral("i.\"Przelewy\"")
                                 : QStringLiteral("0");
    TZapytanieSQLite z = polaczenie.Zapytanie(
        QStringLiteral(
            "SELECT i.\"Id\", i.\"Data\", i.\"Plik\", i.\"Wydatki\", i.\"Przychody\", "
            "i.\"Pominiete\", i.\"Cofniety\", %1 FROM \"ImportWyciagow\" i ORDER BY i.\"Id\" DESC;")
            .arg(przelewy));
    for (; !z.Koniec(); z.Nastepny()) {
        // A date that is not in ISO form gives an invalid QDateTime, and the import is still
        // listed. The last column is read by position, which is why the query puts a literal 0
        // there when the ledger has no such column.
        historia.push_back({z.Int64(0), QDateTime::fromString(z.Tekst(1), Qt::ISODate), z.Tekst(2), z.Int(3),
                            z.Int(4), z.Int(5), z.Int(6) != 0, z.Int(7)});
    }
    return historia;
}

int TImportWyciagu::ZmienioneOdImportu(int64_t idImportu) const {
    TKolekcjeDanych& kolekcje = *fProjekt.Kolekcje();
    const std::vector<TWierszImportu> wiersze = WierszeImportu(fProjekt.Polaczenie(), idImportu);
    const auto wydatki = Zywe(kolekcje.Wydatki(), wiersze, false);
    const auto przychody = Zywe(kolekcje.Przychody(), wiersze, true);
    int zmienione = 0;
    for (const TWierszImportu& wiersz : wiersze) {
        if (wiersz.Przychod) {
            if (const TPrzychod* p = przychody.value(wiersz.IdWpisu)) {
                // The comparison adds 0 or 1, so a row counts once however much of it changed:
                // imported as 1250 in category 3 and now 1300 in category 5, it adds 1, not 2.
                // Deleted rows are absent from the hash and add nothing.
                zmienione +=
                    WGroszach(p->Ile()) != wiersz.Grosze || p->IdKategoriaPrzychody() != wiersz.IdKategorii;
            }
        } else if (const TWydatek* w = wydatki.value(wiersz.IdWpisu)) {
            zmienione +=
                WGroszach(w->Ile()) != wiersz.Grosze || w->IdKategoriaWydatki() != wiersz.IdKategorii;
        }
    }
    const auto przelewy = ZywePrzelewy(kolekcje, PrzelewyImportu::Importu(fProjekt.Polaczenie(), idImportu));
    for (const auto& [przelew, zapisany] : przelewy) {
        // For a transfer only the amount is compared.
        zmienione += WGroszach(przelew->Ile()) != zapisany.Grosze;
    }
    return zmienione;
}

TImportWyciagu::TWynik TImportWyciagu::Cofnij(int64_t idImportu) {
    TKolekcjeDanych& kolekcje = *fProjekt.Kolekcje();
    // The entry the import paid from, unless the user moved the row to
    // another savings category since: then the first entry of that one.
    const auto PlacacaTeraz = [&](const TWierszImportu& wiersz, int32_t idKategoriiOszczednosci) {
        for (const auto& oszczednosc : kolekcje.Oszczednosci()) {
            if (oszczednosc && oszczednosc->Id() == wiersz.IdOszczednosci &&
                oszczednosc->Zmiany() != TTypModyfikacji::Usunieto &&
                oszczednosc->IdKategoriaOszczednosci() == idKategoriiOszczednosci) {
                return wiersz.IdOszczednosci;
            }
        }
        // The cast gives both returns the same type, which the lambda's deduced return type
        // requires.
        return int32_t(-1);
    };
    TPolaczenieSQLite& polaczenie = fProjekt.Polaczenie();
    const std::vector<TWierszImportu> wiersze = WierszeImportu(polaczenie, idImportu);
    const auto wydatki = Zywe(kolekcje.Wydatki(), wiersze, false);
    const auto przychody = Zywe(kolekcje.Przychody(), wiersze, true);
    TJednostkaPracy jednostka(kolekcje);
    try {
        for (const TWierszImportu& wiersz : wiersze) {
            if (wiersz.Przychod) {
                if (TPrzychod* p = przychody.value(wiersz.IdWpisu)) {
                    // The savings category is taken from the row as it stands now, since the user
                    // may have moved it. The remembered entry is used only if it still belongs to
                    // that category.
                    jednostka.UsunPrzychod(*p, PlacacaTeraz(wiersz, p->IdKategoriaOszczednosci()));
                }
            } else if (TWydatek* w = wydatki.value(wiersz.IdWpisu)) {
                jednostka.UsunWydatek(*w, PlacacaTeraz(wiersz, w->IdKategoriaOszczednosci()));
            }
        }
        for (const auto& [przelew, zapisany] :
             ZywePrzelewy(kolekcje, PrzelewyImportu::Importu(polaczenie, idImportu))) {
            jednostka.UsunPrzelew(*przelew, zapisany.IdOszczednosciZ, zapisany.IdOszczednosciNa);
        }
    } catch (...) {
        // Returning here skips ZapiszJednostke, so the import keeps its remembered rows and is not
        // marked as undone.
        if (auto odmowa = Odmowa(jednostka)) {
            return *odmowa;
        }
    }
    // The import's own tables are changed in the callback of the same save that removes the ledger
    // rows, so the two cannot drift apart. Utworz has to run before the loop, because the second
    // DELETE needs its table to exist.
    return fProjekt.ZapiszJednostke(jednostka, [&] {
        // A ledger imported into by a version that knew no transfers gains their table here.
        TabeleImportu::Utworz(polaczenie);
        // Each statement takes the import's id as its only parameter, so one binding serves them
        // all. The import's own row is kept and flagged, so Historia still lists it. With its
        // remembered operations gone, undoing it again finds no expense or income to remove.
        for (const QString& sql :
             {QStringLiteral("DELETE FROM \"ImportOperacji\" WHERE \"IdImportu\" = ?;"),
              QStringLiteral("DELETE FROM \"ImportPrzelewy\" WHERE \"IdImportu\" = ?;"),
              QStringLiteral("UPDATE \"ImportWyciagow\" SET \"Cofniety\" = 1 WHERE \"Id\" = ?;")}) {
            TPolecenieSQLite p = polaczenie.Przygotuj(sql);
            p.Powiaz(1, idImportu);
            p.WykonajDoKonca();
        }
    });
}

bool TImportWyciagu::WyczyscWszystkieDane() {
    // Both steps run inside one operation. Clearing the ledger alone would leave fingerprints and
    // history pointing at rows that no longer exist.
    return fProjekt.WykonajOperacje([&] {
        fProjekt.WyczyscWszystkieDane();
        TabeleImportu::Wyczysc(fProjekt.Polaczenie());
    });
}
