/*
 * Recognises transfers between two linked accounts, matches them with what the file and the ledger
 * already hold, and records those an import books. Rozpoznaj comes first, as it sets the other
 * entry that Zrodlo, Cel and Porownaj work from. Porownaj then makes its passes: pairs within the
 * file, transfers in the ledger, and last the ledger's expenses and income; each looks only at
 * rows still new. Zapisz, Wczytaj and Importu write and read the ImportPrzelewy table.
 */
#include "PrzelewyImportu.h"

#include "FunkcjeWspolne.h"
#include "TKolekcjeDanych.h"
#include "TPolaczenieSQLite.h"
#include "TabeleImportu.h"

#include <QSet>
#include <cmath>

namespace PrzelewyImportu {

namespace {

// An account number as the banks' formats give it, spaces, dashes and the
// country's letters aside: the digits.
QString Cyfry(const QString& rachunek) {
    // Digits alone make 'PL12 3456' and '12-3456' compare equal.
    QString cyfry;
    for (const QChar znak : rachunek) {
        if (znak.isDigit()) {
            cyfry += znak;
        }
    }
    return cyfry;
}

// Fewer digits are no account number: a key of a file that names none.
constexpr qsizetype NajmniejCyfr = 10;

TDateTime Dzien(const QDate& data) {
    return EncodeDate(data.year(), data.month(), data.day());
}

} // namespace

TPamiec Wczytaj(TPolaczenieSQLite& polaczenie) {
    TPamiec pamiec;
    if (!polaczenie.TabelaIstnieje(TabeleImportu::Przelewy)) {
        return pamiec;
    }
    TZapytanieSQLite z = polaczenie.Zapytanie(
        QStringLiteral("SELECT \"Odcisk\", \"Klucz\", \"Teksty\", \"IdPrzelewu\", \"IdOszczednosciZ\", "
                       "\"IdOszczednosciNa\", \"Grosze\", \"ZWyciagu\" FROM \"ImportPrzelewy\";"));
    for (; !z.Koniec(); z.Nastepny()) {
        // The fields follow the struct, not the query: the texts are column 2 and the statement's
        // entry is column 7.
        const TZaimportowany przelew{z.Int(3), z.Int(4), z.Int(5), z.Int64(6), z.Tekst(2), z.Int(7)};
        // An insert replaces what is under the same key, so of two rows sharing one the row read
        // last is kept.
        pamiec.PoOdcisku.insert(z.Tekst(0), przelew);
        pamiec.PoKluczu.insert(z.Tekst(1), przelew);
        pamiec.PoId.insert(przelew.IdPrzelewu, przelew);
    }
    return pamiec;
}

void Rozpoznaj(std::vector<TPozycjaImportu>& pozycje, const std::map<QString, int32_t>& konta) {
    QHash<QString, int32_t> poCyfrach;
    for (const auto& [klucz, idOszczednosci] : konta) {
        const QString cyfry = Cyfry(klucz);
        if (cyfry.size() >= NajmniejCyfr && idOszczednosci != -1) {
            poCyfrach.insert(cyfry, idOszczednosci);
        }
    }
    if (poCyfrach.size() < 2) {
        return; // one account has no other to send money to
    }
    for (TPozycjaImportu& pozycja : pozycje) {
        // An other party without a number gives an empty string, which the map cannot hold because
        // of the minimum length, so the row stays an expense or income. So does a row whose other
        // party is its own account.
        const auto drugie = poCyfrach.constFind(Cyfry(pozycja.Operacja.RachunekKontrahenta));
        if (drugie != poCyfrach.cend() && *drugie != pozycja.IdOszczednosci) {
            pozycja.IdOszczednosciDrugiej = *drugie;
        }
    }
}

// The sign of the row decides the direction: money coming into entry 3 from entry 5 has source 5
// and target 3, and entry 5's own statement gives the same two.
int32_t Zrodlo(const TPozycjaImportu& pozycja) {
    return pozycja.Przychod() ? pozycja.IdOszczednosciDrugiej : pozycja.IdOszczednosci;
}

int32_t Cel(const TPozycjaImportu& pozycja) {
    return pozycja.Przychod() ? pozycja.IdOszczednosci : pozycja.IdOszczednosciDrugiej;
}

namespace {

bool Nowy(const TPozycjaImportu& pozycja) {
    return pozycja.Przelew() && pozycja.Stan == TPozycjaImportu::TStan::Nowa;
}

// Counts whole days, with the limit included: the 1st and the 4th are close, the 1st and the 5th
// are not.
bool Blisko(TDateTime a, TDateTime b) {
    return std::abs(DateOf(a) - DateOf(b)) <= 3.0;
}

// Both accounts' statements in one file: the later row is the earlier one's other side.
void PolaczWPliku(std::vector<TPozycjaImportu>& pozycje) {
    // Earlier rows still without a pair, by source, target and amount. Both sides of one transfer
    // give the same key, for example '5>3 10000', whichever account reports it.
    QHash<QString, std::vector<size_t>> wedlugKwoty;
    for (size_t i = 0; i < pozycje.size(); ++i) {
        const TPozycjaImportu& p = pozycje[i];
        if (!Nowy(p)) {
            continue;
        }
        const QString klucz = QStringLiteral("%1>%2 %3").arg(Zrodlo(p)).arg(Cel(p)).arg(p.Kwota());
        std::vector<size_t>& wczesniejsze = wedlugKwoty[klucz];
        const TDateTime data = Dzien(p.Operacja.DataKsiegowania);
        for (const size_t j : wczesniejsze) {
            // The other side has to come from the other account's statement: two equal transfers
            // on one account are two transfers, not two sides of one.
            const TPozycjaImportu& para = pozycje[j];
            if (para.Stan == TPozycjaImportu::TStan::Nowa && para.IdPodobnego == -1 &&
                para.IdOszczednosci != p.IdOszczednosci &&
                Blisko(Dzien(para.Operacja.DataKsiegowania), data)) {
                pozycje[i].Stan = TPozycjaImportu::TStan::DrugaStronaPrzelewu;
                // Taken: a third row of the same amount is no one's other side.
                pozycje[j].IdPodobnego = -2;
                break;
            }
        }
        // A row just paired is not offered to later ones; it already belongs to the earlier row.
        if (pozycje[i].Stan == TPozycjaImportu::TStan::Nowa) {
            wczesniejsze.push_back(i);
        }
    }
    // The -2 mark serves this pass only. It goes back to -1 before other steps read IdPodobnego as
    // the id of a ledger record.
    for (TPozycjaImportu& p : pozycje) {
        if (Nowy(p) && p.IdPodobnego == -2) {
            p.IdPodobnego = -1;
        }
    }
}

// The rows the other account's side is in the ledger as an expense or
// income of: they stop being transfers.
template <class T>
void DopelnijWpisy(std::vector<TPozycjaImportu>& pozycje, const TListaRekordow<T>& lista, bool przychod,
                   const QHash<int32_t, int32_t>& kategoria) {
    // The rows asking, by the other side's category and amount.
    QHash<QPair<int32_t, int64_t>, std::vector<size_t>> pytajace;
    for (size_t i = 0; i < pozycje.size(); ++i) {
        const TPozycjaImportu& p = pozycje[i];
        // Money into this account was money out of the other: an expense there.
        if (Nowy(p) && p.Przychod() != przychod) {
            pytajace[{kategoria.value(p.IdOszczednosciDrugiej, -1), p.Kwota()}].push_back(i);
        }
    }
    if (pytajace.isEmpty()) {
        return;
    }
    for (const auto& wpis : lista) {
        if (!wpis || wpis->Zmiany() == TTypModyfikacji::Usunieto) {
            continue;
        }
        // Amounts are compared as whole grosze, not as floating point, so the hash lookup can be
        // exact.
        const auto it = pytajace.find({wpis->IdKategoriaOszczednosci(), WGroszach(wpis->Ile())});
        if (it == pytajace.end()) {
            continue;
        }
        for (auto wiersz = it->begin(); wiersz != it->end(); ++wiersz) {
            TPozycjaImportu& p = pozycje[*wiersz];
            if (Blisko(wpis->Data(), Dzien(p.Operacja.DataKsiegowania))) {
                // Without the other entry the row is an ordinary income or expense. It also leaves
                // the list, so one ledger record completes one row; the break is needed because
                // erase invalidates the iterator.
                p.IdOszczednosciDrugiej = -1;
                it->erase(wiersz);
                break;
            }
        }
    }
}

} // namespace

void Porownaj(std::vector<TPozycjaImportu>& pozycje, const TPamiec& pamiec, const TKolekcjeDanych& kolekcje,
              TUzyte& uzyte) {
    // Goes first, so that the second side of a pair is no longer new and does not look for a
    // ledger transfer of its own.
    PolaczWPliku(pozycje);
    // The ledger's transfers name savings categories while rows name entries, so entries are
    // translated before comparing.
    QHash<int32_t, int32_t> kategoria;
    for (const auto& oszczednosc : kolekcje.Oszczednosci()) {
        if (oszczednosc) {
            kategoria.insert(oszczednosc->Id(), oszczednosc->IdKategoriaOszczednosci());
        }
    }
    for (TPozycjaImportu& pozycja : pozycje) {
        if (!Nowy(pozycja)) {
            continue;
        }
        const int32_t z = kategoria.value(Zrodlo(pozycja), -1), na = kategoria.value(Cel(pozycja), -1);
        const TDateTime data = Dzien(pozycja.Operacja.DataKsiegowania);
        for (const auto& przelew : kolekcje.HistoriaPrzelewow()) {
            if (!przelew || przelew->Zmiany() == TTypModyfikacji::Usunieto ||
                uzyte.contains({przelew->Id(), pozycja.IdOszczednosci}) ||
                przelew->IdKategoriaOszczednosciFROM() != z || przelew->IdKategoriaOszczednosciTO() != na ||
                WGroszach(przelew->Ile()) != pozycja.Kwota() || !Blisko(przelew->Data(), data)) {
                continue;
            }
            const auto zaimportowany = pamiec.PoId.constFind(przelew->Id());
            if (zaimportowany != pamiec.PoId.cend() && zaimportowany->ZWyciagu == pozycja.IdOszczednosci) {
                continue; // another operation of this same account: not this one's mirror
            }
            // The account is part of the mark: rows of both accounts may meet one transfer, but
            // two rows of the same account may not.
            uzyte.insert({przelew->Id(), pozycja.IdOszczednosci});
            pozycja.IdPodobnego = przelew->Id();
            pozycja.Stan = zaimportowany != pamiec.PoId.cend() ? TPozycjaImportu::TStan::Zaimportowana
                                                               : TPozycjaImportu::TStan::PodobnaDoWpisanej;
            break;
        }
    }
    // Goes last, since a row matched with a transfer above is no longer new and must stay one. The
    // flag is the kind of the list: expenses are searched for income rows, and income for expense
    // rows.
    DopelnijWpisy(pozycje, kolekcje.Wydatki(), false, kategoria);
    DopelnijWpisy(pozycje, kolekcje.Przychody(), true, kategoria);
}

void Zapisz(TPolaczenieSQLite& polaczenie, const TPozycjaImportu& pozycja, int64_t idImportu,
            int32_t idPrzelewu) {
    // A fingerprint is kept in one of the two tables at a time; TImportWyciagu::Importuj makes the
    // opposite delete when a transfer becomes an expense or income.
    TPolecenieSQLite inny =
        polaczenie.Przygotuj(QStringLiteral("DELETE FROM \"ImportOperacji\" WHERE \"Odcisk\" = ?;"));
    inny.Powiaz(1, pozycja.Odcisk.Odcisk);
    inny.WykonajDoKonca();
    TPolecenieSQLite p = polaczenie.Przygotuj(QStringLiteral(
        "INSERT OR REPLACE INTO \"ImportPrzelewy\" (\"Odcisk\", \"Klucz\", \"Teksty\", \"IdImportu\", "
        "\"IdPrzelewu\", \"IdOszczednosciZ\", \"IdOszczednosciNa\", \"Grosze\", \"ZWyciagu\") "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?);"));
    p.Powiaz(1, pozycja.Odcisk.Odcisk);
    p.Powiaz(2, pozycja.Odcisk.Klucz);
    p.Powiaz(3, pozycja.Odcisk.Teksty);
    p.Powiaz(4, idImportu);
    p.Powiaz(5, idPrzelewu);
    p.Powiaz(6, Zrodlo(pozycja));
    p.Powiaz(7, Cel(pozycja));
    p.Powiaz(8, pozycja.Kwota());
    // Read back as ZWyciagu, by which Porownaj keeps this account's other rows from passing for
    // the transfer's mirror.
    p.Powiaz(9, pozycja.IdOszczednosci);
    p.WykonajDoKonca();
}

std::vector<TZaimportowany> Importu(TPolaczenieSQLite& polaczenie, int64_t idImportu) {
    std::vector<TZaimportowany> przelewy;
    if (!polaczenie.TabelaIstnieje(TabeleImportu::Przelewy)) {
        return przelewy;
    }
    TPolecenieSQLite p = polaczenie.Przygotuj(
        QStringLiteral("SELECT \"IdPrzelewu\", \"IdOszczednosciZ\", \"IdOszczednosciNa\", \"Grosze\", "
                       "\"Teksty\" FROM \"ImportPrzelewy\" WHERE \"IdImportu\" = ?;"));
    p.Powiaz(1, idImportu);
    while (p.Krok()) {
        // The query does not ask for the entry whose statement booked the transfer, hence the -1
        // for ZWyciagu.
        przelewy.push_back({p.Int(0), p.Int(1), p.Int(2), p.Int64(3), p.Tekst(4), -1});
    }
    return przelewy;
}

} // namespace PrzelewyImportu
