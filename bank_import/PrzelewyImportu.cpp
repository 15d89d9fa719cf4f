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
                       "\"IdOszczednosciNa\", \"Grosze\" FROM \"ImportPrzelewy\";"));
    for (; !z.Koniec(); z.Nastepny()) {
        const TZaimportowany przelew{z.Int(3), z.Int(4), z.Int(5), z.Int64(6), z.Tekst(2)};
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
        const auto drugie = poCyfrach.constFind(Cyfry(pozycja.Operacja.RachunekKontrahenta));
        if (drugie != poCyfrach.cend() && *drugie != pozycja.IdOszczednosci) {
            pozycja.IdOszczednosciDrugiej = *drugie;
        }
    }
}

int32_t Zrodlo(const TPozycjaImportu& pozycja) {
    return pozycja.Przychod() ? pozycja.IdOszczednosciDrugiej : pozycja.IdOszczednosci;
}

int32_t Cel(const TPozycjaImportu& pozycja) {
    return pozycja.Przychod() ? pozycja.IdOszczednosci : pozycja.IdOszczednosciDrugiej;
}

void Porownaj(std::vector<TPozycjaImportu>& pozycje, const TPamiec& pamiec, const TKolekcjeDanych& kolekcje,
              QSet<int32_t>& uzyte) {
    QHash<int32_t, int32_t> kategoria;
    for (const auto& oszczednosc : kolekcje.Oszczednosci()) {
        if (oszczednosc) {
            kategoria.insert(oszczednosc->Id(), oszczednosc->IdKategoriaOszczednosci());
        }
    }
    for (TPozycjaImportu& pozycja : pozycje) {
        if (!pozycja.Przelew() || pozycja.Stan != TPozycjaImportu::TStan::Nowa) {
            continue;
        }
        const int32_t z = kategoria.value(Zrodlo(pozycja), -1), na = kategoria.value(Cel(pozycja), -1);
        const TDateTime data = Dzien(pozycja.Operacja.DataKsiegowania);
        for (const auto& przelew : kolekcje.HistoriaPrzelewow()) {
            if (!przelew || przelew->Zmiany() == TTypModyfikacji::Usunieto || uzyte.contains(przelew->Id()) ||
                przelew->IdKategoriaOszczednosciFROM() != z || przelew->IdKategoriaOszczednosciTO() != na ||
                WGroszach(przelew->Ile()) != pozycja.Kwota() ||
                std::abs(DateOf(przelew->Data()) - data) > 3.0) {
                continue;
            }
            uzyte.insert(przelew->Id());
            pozycja.IdPodobnego = przelew->Id();
            pozycja.Stan = pamiec.PoId.contains(przelew->Id()) ? TPozycjaImportu::TStan::Zaimportowana
                                                               : TPozycjaImportu::TStan::PodobnaDoWpisanej;
            break;
        }
    }
}

void Zapisz(TPolaczenieSQLite& polaczenie, const TPozycjaImportu& pozycja, int64_t idImportu,
            int32_t idPrzelewu) {
    TPolecenieSQLite inny =
        polaczenie.Przygotuj(QStringLiteral("DELETE FROM \"ImportOperacji\" WHERE \"Odcisk\" = ?;"));
    inny.Powiaz(1, pozycja.Odcisk.Odcisk);
    inny.WykonajDoKonca();
    TPolecenieSQLite p = polaczenie.Przygotuj(QStringLiteral(
        "INSERT OR REPLACE INTO \"ImportPrzelewy\" (\"Odcisk\", \"Klucz\", \"Teksty\", \"IdImportu\", "
        "\"IdPrzelewu\", \"IdOszczednosciZ\", \"IdOszczednosciNa\", \"Grosze\") "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?);"));
    p.Powiaz(1, pozycja.Odcisk.Odcisk);
    p.Powiaz(2, pozycja.Odcisk.Klucz);
    p.Powiaz(3, pozycja.Odcisk.Teksty);
    p.Powiaz(4, idImportu);
    p.Powiaz(5, idPrzelewu);
    p.Powiaz(6, Zrodlo(pozycja));
    p.Powiaz(7, Cel(pozycja));
    p.Powiaz(8, pozycja.Kwota());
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
        przelewy.push_back({p.Int(0), p.Int(1), p.Int(2), p.Int64(3), p.Tekst(4)});
    }
    return przelewy;
}

} // namespace PrzelewyImportu
