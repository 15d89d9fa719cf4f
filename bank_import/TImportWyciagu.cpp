/*
 * Turns a parsed statement file into ledger records in two steps: Przygotuj builds a preview and
 * Importuj writes the rows ticked in it. The preview links statements to savings entries,
 * fingerprints their operations, recognises transfers, compares the rows with earlier imports and
 * hand-typed records, then applies rules and defaults. Importuj first adds the records in memory
 * as one unit of work, then saves them along with the import's history and fingerprints. Stan
 * carries the decision from one step to the next, and DoZapisu is the shared test of what gets
 * written.
 */
#include "TImportWyciagu.h"

#include "EBlad.h"
#include "FunkcjeWspolne.h"
#include "KontaImportu.h"
#include "KwotaWyciagu.h"
#include "PrzelewyImportu.h"
#include "TJednostkaPracy.h"
#include "TKolekcjeDanych.h"
#include "TPolaczenieSQLite.h"
#include "TabeleImportu.h"

#include <QHash>
#include <QSet>
#include <cmath>
#include <functional>

namespace {

// What the file remembers of an operation imported before.
struct TZaimportowana {
    // Compared only when a row is met by Klucz, to tell the same operation from a merely similar
    // one.
    QString Teksty;
    bool Przychod = false;
    int32_t IdWpisu = -1;
};

// PoOdcisku finds the exact operation; PoKluczu finds one of the same account, day, amount and
// number, whatever its texts say.
struct TPamiecImportow {
    QHash<QString, TZaimportowana> PoOdcisku;
    QHash<QString, TZaimportowana> PoKluczu;
    // Ids of ledger records that imports made, in two sets because an id counts only within its
    // own list. WpisaneRecznie uses them to leave those records out.
    QSet<int32_t> Wydatki, Przychody;
};

TPamiecImportow Zaimportowane(TPolaczenieSQLite& polaczenie) {
    TPamiecImportow pamiec;
    // Without the tables nothing was imported yet: the memory stays empty and no row is taken for
    // a known one.
    if (!TabeleImportu::Istnieja(polaczenie)) {
        return pamiec;
    }
    TZapytanieSQLite z = polaczenie.Zapytanie(QStringLiteral(
        "SELECT \"Odcisk\", \"Klucz\", \"Teksty\", \"Przychod\", \"IdWpisu\" FROM \"ImportOperacji\";"));
    for (; !z.Koniec(); z.Nastepny()) {
        const TZaimportowana operacja{z.Tekst(2), z.Int(3) != 0, z.Int(4)};
        pamiec.PoOdcisku.insert(z.Tekst(0), operacja);
        pamiec.PoKluczu.insert(z.Tekst(1), operacja);
        (operacja.Przychod ? pamiec.Przychody : pamiec.Wydatki).insert(operacja.IdWpisu);
    }
    return pamiec;
}

template <class T> bool Zywy(const T& rekord) {
    return rekord.Zmiany() != TTypModyfikacji::Usunieto;
}

// The live rows of the list whose ids are asked for.
template <class T> QHash<int32_t, T*> ZywePoId(TListaRekordow<T>& lista, const QSet<int32_t>& id) {
    QHash<int32_t, T*> wynik;
    if (id.isEmpty()) {
        return wynik;
    }
    for (auto& rekord : lista) {
        if (rekord && Zywy(*rekord) && id.contains(rekord->Id())) {
            // The pointer is borrowed from the list, so the map is valid only while the list keeps
            // the record.
            wynik.insert(rekord->Id(), rekord.get());
        }
    }
    return wynik;
}

// A row typed by hand that an operation may be: same amount and savings
// category, at most three days apart.
struct TWpisanyRecznie {
    int32_t Id;
    int32_t IdKategoriiOszczednosci;
    TDateTime Data;
};

// The live rows not imported whose amount one of the operations has, dated
// within the days the operations span (three more on each side).
template <class T>
QHash<int64_t, std::vector<TWpisanyRecznie>>
WpisaneRecznie(const TListaRekordow<T>& lista, const QSet<int64_t>& kwoty, TDateTime od, TDateTime do_,
               const QSet<int32_t>& zaimportowane) {
    QHash<int64_t, std::vector<TWpisanyRecznie>> wynik;
    if (kwoty.isEmpty()) {
        return wynik;
    }
    for (const auto& rekord : lista) {
        if (!rekord || !Zywy(*rekord)) {
            continue;
        }
        // The time of day is cut off so that the range here and the three-day test in Przygotuj
        // count whole days.
        const TDateTime data = DateOf(rekord->Data());
        if (data < od - 3.0 || data > do_ + 3.0) {
            continue;
        }
        const int64_t grosze = WGroszach(rekord->Ile());
        // Grouped by amount, so that each operation looks through a few candidates and not the
        // whole list. Imported records are skipped, as fingerprints already account for them.
        if (kwoty.contains(grosze) && !zaimportowane.contains(rekord->Id())) {
            wynik[grosze].push_back({rekord->Id(), rekord->IdKategoriaOszczednosci(), data});
        }
    }
    return wynik;
}

// The booking date serves both as the date written to the ledger and as the one compared, so a
// record is later found under the date it was given.
TDateTime DataOperacji(const TOperacjaBankowa& operacja) {
    const QDate data = operacja.DataKsiegowania;
    return EncodeDate(data.year(), data.month(), data.day());
}

QString DomyslnyKomentarz(const TOperacjaBankowa& operacja) {
    // The other party goes before the title unless it is empty or the title already contains it:
    // 'Sklep' with 'Zakupy' gives 'Sklep – Zakupy', while 'Sklep' with 'Sklep 12' gives 'Sklep
    // 12'.
    const QString tekst = operacja.Kontrahent.isEmpty() || operacja.Tytul.contains(operacja.Kontrahent)
                              ? operacja.Tytul
                              : operacja.Kontrahent + QStringLiteral(" – ") + operacja.Tytul;
    return UsunNiedozwoloneZnaki(tekst.trimmed());
}

// An expense or an income of the row, all but its category.
template <class T> T Wpis(const TPozycjaImportu& pozycja, int32_t idKategoriiOszczednosci) {
    T dane;
    // Operations count in grosze and the ledger in złoty: 1234 becomes 12.34.
    dane.SetIle(double(pozycja.Kwota()) / 100.0);
    dane.SetIdKategoriaOszczednosci(idKategoriiOszczednosci);
    dane.SetData(DataOperacji(pozycja.Operacja));
    dane.SetIdOsoba(pozycja.IdOsoby);
    // Cleaned again although Przygotuj did so, because the caller may have changed the comment in
    // between.
    dane.SetKomentarz(UsunNiedozwoloneZnaki(pozycja.Komentarz));
    return dane;
}

// Names a row in an error message by date, amount and at most 60 characters of the title.
QString OpisOperacji(const TPozycjaImportu& pozycja) {
    return QStringLiteral("%1, %2, „%3”")
        .arg(pozycja.Operacja.DataKsiegowania.toString(QStringLiteral("dd.MM.yyyy")),
             KwotaWyciagu::Tekst(pozycja.Operacja.Grosze), pozycja.Operacja.Tytul.left(60));
}

} // namespace

TImportWyciagu::TImportWyciagu(TProjektDB& projekt) : fProjekt(projekt) {}

std::optional<TImportWyciagu::TWynik> TImportWyciagu::Odmowa(TJednostkaPracy& jednostka) {
    // Called from a catch block: memory goes back as before the first
    // command; a command's own refusal becomes the result, anything else
    // goes on to the caller.
    jednostka.Wycofaj();
    // The bare throw raises the exception being handled once more so that its type can be tested;
    // with none in progress it would end the program. On a normal return the optional holds a
    // refusal.
    try {
        throw;
    } catch (const EBlad& blad) {
        return TWynik{false, blad.Komunikat()};
    }
}

// In the other states the tick alone decides, so a suspected duplicate, or a row deleted since its
// import, is written once it is ticked.
bool TImportWyciagu::DoZapisu(const TPozycjaImportu& pozycja) {
    // A row imported before, its ledger row still there, is never written
    // again, nor the other side of a transfer another row of the file books.
    return pozycja.Zaznaczona && pozycja.Stan != TPozycjaImportu::TStan::Zaimportowana &&
           pozycja.Stan != TPozycjaImportu::TStan::DrugaStronaPrzelewu;
}

std::vector<TPozycjaImportu> TImportWyciagu::Przygotuj(const TPlikWyciagu& plik,
                                                       const std::map<QString, int32_t>& dodatkowe) {
    TKolekcjeDanych& kolekcje = *fProjekt.Kolekcje();
    TPolaczenieSQLite& polaczenie = fProjekt.Polaczenie();
    std::map<QString, int32_t> konta = KontaImportu::Powiazania(polaczenie, kolekcje);
    konta.insert(dodatkowe.begin(), dodatkowe.end());
    const std::vector<TRegulaImportu> reguly = RegulyImportu::Wczytaj(polaczenie);
    const TPamiecImportow pamiec = Zaimportowane(polaczenie);

    std::vector<TPozycjaImportu> pozycje;
    pozycje.reserve(plik.LiczbaOperacji());
    // Declared outside the loop on purpose: with fresh counters for each statement, identical
    // operations in two statements of one account would get the same fingerprint.
    TLicznikiOdciskow liczniki;
    for (const TWyciag& wyciag : plik.Wyciagi) {
        const QString klucz = KontaImportu::Klucz(wyciag, plik.Format);
        const auto konto = konta.find(klucz);
        // No preview is built while a statement lacks an entry, since the entry's id is part of
        // each fingerprint below.
        if (konto == konta.end()) {
            throw EBlad(
                QStringLiteral("Rachunek %1 nie jest powiązany z żadną pozycją oszczędności.").arg(klucz));
        }
        const std::vector<TOdciskOperacji> odciski = OdciskiOperacji::Policz(wyciag, konto->second, liczniki);
        for (size_t i = 0; i < wyciag.Operacje.size(); ++i) {
            TPozycjaImportu pozycja;
            pozycja.Operacja = wyciag.Operacje[i];
            pozycja.Odcisk = odciski[i];
            pozycja.IdOszczednosci = konto->second;
            pozycje.push_back(std::move(pozycja));
        }
    }

    // Has to run before the lookup below, which clears the other entry again on rows known as
    // expenses or income.
    PrzelewyImportu::Rozpoznaj(pozycje, konta);
    const PrzelewyImportu::TPamiec przelewy = PrzelewyImportu::Wczytaj(polaczenie);

    // What the ledger has already: imported rows by fingerprint, then rows
    // typed by hand by amount. A row keeps what it was imported as: an
    // expense stays one after its other party's account was linked.
    QSet<int32_t> wydatkiZImportu, przychodyZImportu;
    QSet<int64_t> kwotyWydatkow, kwotyPrzychodow;
    // Restores a row as the transfer it was imported as. The other entry is whichever of the two
    // is not the row's own: a transfer from 3 to 5 met by a row of entry 5 gives 3.
    const auto JakoPrzelew = [](TPozycjaImportu& pozycja, const PrzelewyImportu::TZaimportowany& przelew) {
        pozycja.IdPodobnego = przelew.IdPrzelewu;
        pozycja.IdOszczednosciDrugiej = przelew.IdOszczednosciZ == pozycja.IdOszczednosci
                                            ? przelew.IdOszczednosciNa
                                            : przelew.IdOszczednosciZ;
    };
    // Goes from the strongest evidence to the weakest and stops at the first hit: the full
    // fingerprint among operations, then among transfers, then the looser key in the same order.
    // Only rows that match nothing add their amount to the search for hand-typed records.
    for (TPozycjaImportu& pozycja : pozycje) {
        if (const auto it = pamiec.PoOdcisku.constFind(pozycja.Odcisk.Odcisk);
            it != pamiec.PoOdcisku.cend()) {
            pozycja.Stan = TPozycjaImportu::TStan::Zaimportowana;
            pozycja.IdPodobnego = it->IdWpisu;
            pozycja.IdOszczednosciDrugiej = -1;
            (it->Przychod ? przychodyZImportu : wydatkiZImportu).insert(it->IdWpisu);
        } else if (const auto p = przelewy.PoOdcisku.constFind(pozycja.Odcisk.Odcisk);
                   p != przelewy.PoOdcisku.cend()) {
            pozycja.Stan = TPozycjaImportu::TStan::Zaimportowana;
            JakoPrzelew(pozycja, *p);
        } else if (const auto k = pamiec.PoKluczu.constFind(pozycja.Odcisk.Klucz);
                   k != pamiec.PoKluczu.cend()) {
            // Equal texts under the same key mean the same operation. With different texts it is
            // only similar, since the number within the day may have fallen on another payment of
            // that amount.
            pozycja.Stan = k->Teksty == pozycja.Odcisk.Teksty
                               ? TPozycjaImportu::TStan::Zaimportowana
                               : TPozycjaImportu::TStan::PodobnaDoZaimportowanej;
            pozycja.IdPodobnego = k->IdWpisu;
            pozycja.IdOszczednosciDrugiej = -1;
            (k->Przychod ? przychodyZImportu : wydatkiZImportu).insert(k->IdWpisu);
        } else if (const auto pk = przelewy.PoKluczu.constFind(pozycja.Odcisk.Klucz);
                   pk != przelewy.PoKluczu.cend()) {
            pozycja.Stan = pk->Teksty == pozycja.Odcisk.Teksty
                               ? TPozycjaImportu::TStan::Zaimportowana
                               : TPozycjaImportu::TStan::PodobnaDoZaimportowanej;
            JakoPrzelew(pozycja, *pk);
        } else {
            // A transfer row too: it may turn out to be an expense or income.
            (pozycja.Przychod() ? kwotyPrzychodow : kwotyWydatkow).insert(pozycja.Kwota());
        }
    }
    // The transfers the ledger has, and those this preview's rows are
    // already, so that the other account's side of one meets it once.
    QSet<int32_t> zywePrzelewy;
    PrzelewyImportu::TUzyte uzytePrzelewy;
    for (const auto& przelew : kolekcje.HistoriaPrzelewow()) {
        if (przelew && Zywy(*przelew)) {
            zywePrzelewy.insert(przelew->Id());
        }
    }
    for (const TPozycjaImportu& pozycja : pozycje) {
        // A transfer deleted since its import is not marked as used; its row becomes
        // UsunietaPoImporcie further down.
        if (pozycja.Przelew() && pozycja.Stan != TPozycjaImportu::TStan::Nowa &&
            zywePrzelewy.contains(pozycja.IdPodobnego)) {
            uzytePrzelewy.insert({pozycja.IdPodobnego, pozycja.IdOszczednosci});
        }
    }
    // Needs the used transfers gathered above, and must come before the loop that fills in
    // categories, because it can turn a transfer row into an expense or income.
    PrzelewyImportu::Porownaj(pozycje, przelewy, kolekcje, uzytePrzelewy);
    const auto zyweWydatki = ZywePoId(kolekcje.Wydatki(), wydatkiZImportu);
    const auto zywePrzychody = ZywePoId(kolekcje.Przychody(), przychodyZImportu);
    TDateTime od = 0, do_ = 0;
    for (const TPozycjaImportu& pozycja : pozycje) {
        const TDateTime data = DataOperacji(pozycja.Operacja);
        // 0 means no date yet. Without this test the minimum would stay 0 and the range would
        // reach back over the whole ledger.
        od = od == 0 ? data : std::min(od, data);
        do_ = std::max(do_, data);
    }
    const auto reczneWydatki = WpisaneRecznie(kolekcje.Wydatki(), kwotyWydatkow, od, do_, pamiec.Wydatki);
    const auto recznePrzychody =
        WpisaneRecznie(kolekcje.Przychody(), kwotyPrzychodow, od, do_, pamiec.Przychody);
    // Ledger records name a savings category and operations an entry, so the entry is translated
    // before the two are compared.
    QHash<int32_t, int32_t> kategoriaOszczednosci;
    for (const auto& oszczednosc : kolekcje.Oszczednosci()) {
        if (oszczednosc) {
            kategoriaOszczednosci.insert(oszczednosc->Id(), oszczednosc->IdKategoriaOszczednosci());
        }
    }
    const int32_t osoba = DomyslnaOsoba();
    const int32_t inneWydatki = KategoriaInne(false), innePrzychody = KategoriaInne(true);

    for (TPozycjaImportu& pozycja : pozycje) {
        if (pozycja.Przelew()) {
            // A transfer has no category or person, and no rule gives it one.
            pozycja.Komentarz = DomyslnyKomentarz(pozycja.Operacja);
            // Stan is corrected before the tick is set, so a transfer whose ledger record is gone
            // starts unticked but can still be ticked and booked again.
            if (pozycja.Stan == TPozycjaImportu::TStan::Zaimportowana &&
                !zywePrzelewy.contains(pozycja.IdPodobnego)) {
                pozycja.Stan = TPozycjaImportu::TStan::UsunietaPoImporcie;
            }
            pozycja.Zaznaczona = pozycja.Stan == TPozycjaImportu::TStan::Nowa;
            continue;
        }
        const bool przychod = pozycja.Przychod();
        // The id is looked up only among records of the row's own kind, because the same number in
        // the other list would be another record.
        const bool zyje = przychod ? zywePrzychody.contains(pozycja.IdPodobnego)
                                   : zyweWydatki.contains(pozycja.IdPodobnego);
        if (pozycja.Stan == TPozycjaImportu::TStan::Zaimportowana && !zyje) {
            pozycja.Stan = TPozycjaImportu::TStan::UsunietaPoImporcie;
        } else if (pozycja.Stan == TPozycjaImportu::TStan::Nowa) {
            const auto& reczne = przychod ? recznePrzychody : reczneWydatki;
            const int32_t kategoria = kategoriaOszczednosci.value(pozycja.IdOszczednosci, -1);
            const TDateTime data = DataOperacji(pozycja.Operacja);
            // A lasting empty list to refer to when no record has this amount, so that the
            // candidates need not be copied.
            static const std::vector<TWpisanyRecznie> brak;
            const auto it = reczne.constFind(pozycja.Kwota());
            const std::vector<TWpisanyRecznie>& kandydaci = it == reczne.cend() ? brak : *it;
            // The first candidate that fits is taken and stays available, so two operations of 50
            // zł can both point at the same typed record.
            for (const TWpisanyRecznie& wpis : kandydaci) {
                if (wpis.IdKategoriiOszczednosci == kategoria && std::abs(wpis.Data - data) <= 3.0) {
                    pozycja.Stan = TPozycjaImportu::TStan::PodobnaDoWpisanej;
                    pozycja.IdPodobnego = wpis.Id;
                    break;
                }
            }
        }
        // Only new rows start ticked; suspected duplicates wait for the user's decision.
        pozycja.Zaznaczona = pozycja.Stan == TPozycjaImportu::TStan::Nowa;
        // Each field comes from the first matching rule that sets it, so the order of the rules is
        // their priority. If the first sets only a category and the second a category and a
        // person, the row gets the first one's category and the second one's person.
        for (const TRegulaImportu& regula : reguly) {
            if (!regula.Pasuje(pozycja.Operacja)) {
                continue;
            }
            if (pozycja.IdKategorii < 0) {
                pozycja.IdKategorii = regula.IdKategorii;
            }
            if (pozycja.IdOsoby < 0) {
                pozycja.IdOsoby = regula.IdOsoby;
            }
            if (pozycja.Komentarz.isEmpty()) {
                pozycja.Komentarz = UsunNiedozwoloneZnaki(regula.Komentarz);
            }
        }
        // No matching rule set a category, so the row takes the fallback for its kind and is
        // flagged for the user to look at.
        if (pozycja.IdKategorii < 0) {
            pozycja.IdKategorii = przychod ? innePrzychody : inneWydatki;
            pozycja.DoPrzejrzenia = true;
        }
        if (pozycja.IdOsoby < 0) {
            pozycja.IdOsoby = osoba;
        }
        // Filled in after the rules, so that a rule's comment wins over the bank's text.
        if (pozycja.Komentarz.isEmpty()) {
            pozycja.Komentarz = DomyslnyKomentarz(pozycja.Operacja);
        }
    }
    return pozycje;
}

TImportWyciagu::TPodsumowanie TImportWyciagu::Podsumuj(const std::vector<TPozycjaImportu>& pozycje) {
    TPodsumowanie podsumowanie;
    for (const TPozycjaImportu& pozycja : pozycje) {
        if (DoZapisu(pozycja)) {
            // Asked first, because a transfer row has a sign too and would otherwise be counted as
            // income or expense.
            if (pozycja.Przelew()) {
                ++podsumowanie.Przelewy;
                podsumowanie.Przeniesiono += pozycja.Kwota();
            } else if (pozycja.Przychod()) {
                ++podsumowanie.Przychody;
                podsumowanie.Wplynelo += pozycja.Kwota();
            } else {
                ++podsumowanie.Wydatki;
                podsumowanie.Wydano += pozycja.Kwota();
            }
            continue;
        }
        // Only rows that will not be written get this far, so a ticked duplicate is counted above
        // and not as Podobne.
        switch (pozycja.Stan) {
        case TPozycjaImportu::TStan::Zaimportowana:
        case TPozycjaImportu::TStan::UsunietaPoImporcie:
            ++podsumowanie.Zaimportowane;
            break;
        case TPozycjaImportu::TStan::PodobnaDoZaimportowanej:
        case TPozycjaImportu::TStan::PodobnaDoWpisanej:
            ++podsumowanie.Podobne;
            break;
        case TPozycjaImportu::TStan::DrugaStronaPrzelewu:
            break; // counted as the transfer its other side books
        case TPozycjaImportu::TStan::Nowa:
            // A new row gets here only when it is unticked.
            ++podsumowanie.Odznaczone;
            break;
        }
    }
    return podsumowanie;
}

TImportWyciagu::TWynik TImportWyciagu::Importuj(const QString& sciezka, const QString& format,
                                                const std::vector<TPozycjaImportu>& pozycje,
                                                TPodsumowanie& podsumowanie) {
    TKolekcjeDanych& kolekcje = *fProjekt.Kolekcje();
    QHash<int32_t, int32_t> kategoriaOszczednosci;
    for (const auto& oszczednosc : kolekcje.Oszczednosci()) {
        // Deleted entries are left out, unlike in Przygotuj, so that a row leading to one is
        // refused below.
        if (oszczednosc && Zywy(*oszczednosc)) {
            kategoriaOszczednosci.insert(oszczednosc->Id(), oszczednosc->IdKategoriaOszczednosci());
        }
    }
    podsumowanie = Podsumuj(pozycje);
    // One unit for the whole import: when some row is refused, Odmowa takes back the records added
    // for the rows before it.
    TJednostkaPracy jednostka(kolekcje);
    // Each ticked row and the id of the record it became, known once the
    // file gave it one.
    std::vector<const TPozycjaImportu*> zapisane;
    std::vector<std::function<int32_t()>> noweId;
    try {
        for (const TPozycjaImportu& pozycja : pozycje) {
            if (!DoZapisu(pozycja)) {
                continue;
            }
            // Transfers leave the loop early, as the checks for a category and a person below do
            // not apply to them.
            if (pozycja.Przelew()) {
                const int32_t z = PrzelewyImportu::Zrodlo(pozycja), na = PrzelewyImportu::Cel(pozycja);
                if (!kategoriaOszczednosci.contains(z) || !kategoriaOszczednosci.contains(na)) {
                    throw EBlad(
                        QStringLiteral("Pozycji oszczędności powiązanej z rachunkiem przelewu %1 nie ma "
                                       "już w danych.")
                            .arg(OpisOperacji(pozycja)));
                }
                const THistoriaPrzelewu* przelew =
                    jednostka.DodajPrzelew(z, na, double(pozycja.Kwota()) / 100.0,
                                           DataOperacji(pozycja.Operacja), pozycja.Komentarz);
                // Keeps the pointer and not the id, which may still change at saving; the record
                // must therefore stay at its address until the callback below has run.
                noweId.push_back([przelew] { return przelew->Id(); });
                // Filled in step with noweId: index i has to mean the same row in both lists.
                zapisane.push_back(&pozycja);
                continue;
            }
            if (pozycja.IdKategorii < 0) {
                throw EBlad(QStringLiteral("Operacja %1 nie ma kategorii; wybierz ją przed importem.")
                                .arg(OpisOperacji(pozycja)));
            }
            if (pozycja.IdOsoby < 0) {
                throw EBlad(QStringLiteral("Operacja %1 nie jest przypisana żadnej osobie; w danych musi być "
                                           "co najmniej jedna widoczna osoba.")
                                .arg(OpisOperacji(pozycja)));
            }
            if (!kategoriaOszczednosci.contains(pozycja.IdOszczednosci)) {
                throw EBlad(
                    QStringLiteral("Pozycji oszczędności powiązanej z rachunkiem operacji %1 nie ma już "
                                   "w danych.")
                        .arg(OpisOperacji(pozycja)));
            }
            const int32_t idKategoriiOszczednosci = kategoriaOszczednosci.value(pozycja.IdOszczednosci);
            if (pozycja.Przychod()) {
                TPrzychod dane = Wpis<TPrzychod>(pozycja, idKategoriiOszczednosci);
                dane.SetIdKategoriaPrzychody(pozycja.IdKategorii);
                const TPrzychod* przychod = jednostka.DodajPrzychod(dane, pozycja.IdOszczednosci);
                noweId.push_back([przychod] { return przychod->Id(); });
            } else {
                TWydatek dane = Wpis<TWydatek>(pozycja, idKategoriiOszczednosci);
                dane.SetIdKategoriaWydatki(pozycja.IdKategorii);
                const TWydatek* wydatek = jednostka.DodajWydatek(dane, pozycja.IdOszczednosci);
                noweId.push_back([wydatek] { return wydatek->Id(); });
            }
            zapisane.push_back(&pozycja);
        }
    } catch (...) {
        // Odmowa returns a refusal or throws, so the code below runs only when all ticked rows
        // were added.
        if (auto odmowa = Odmowa(jednostka)) {
            return *odmowa;
        }
    }
    // Nothing ticked counts as success, but leaves no entry in the import history.
    if (zapisane.empty()) {
        return TWynik{true, {}};
    }
    TPolaczenieSQLite& polaczenie = fProjekt.Polaczenie();
    // The callback needs the new records' ids, so it relies on ZapiszJednostke to save the records
    // before calling it.
    return fProjekt.ZapiszJednostke(jednostka, [&] {
        TabeleImportu::Utworz(polaczenie);
        TPolecenieSQLite historia = polaczenie.Przygotuj(QStringLiteral(
            "INSERT INTO \"ImportWyciagow\" (\"Data\", \"Plik\", \"Format\", \"Wydatki\", \"Przychody\", "
            "\"Pominiete\", \"Przelewy\") VALUES (?, ?, ?, ?, ?, ?, ?);"));
        historia.Powiaz(1, QDateTime::currentDateTime().toString(Qt::ISODate));
        historia.Powiaz(2, sciezka);
        historia.Powiaz(3, format);
        historia.Powiaz(4, podsumowanie.Wydatki);
        historia.Powiaz(5, podsumowanie.Przychody);
        // The skipped rows in the history are these three counts; the other side of a transfer
        // booked from the same file is in none of them.
        historia.Powiaz(6, podsumowanie.Zaimportowane + podsumowanie.Podobne + podsumowanie.Odznaczone);
        historia.Powiaz(7, podsumowanie.Przelewy);
        historia.WykonajDoKonca();
        // Has to be read right after the history insert, before the inserts below change the
        // connection's last id.
        podsumowanie.IdImportu = polaczenie.OstatnieId();
        // The numbered parameter ?1 stands in both halves, so one binding serves the search of
        // both tables.
        TPolecenieSQLite byla = polaczenie.Przygotuj(
            QStringLiteral("SELECT 1 FROM \"ImportOperacji\" WHERE \"Odcisk\" = ?1 UNION ALL "
                           "SELECT 1 FROM \"ImportPrzelewy\" WHERE \"Odcisk\" = ?1;"));
        TPolecenieSQLite przelewu =
            polaczenie.Przygotuj(QStringLiteral("DELETE FROM \"ImportPrzelewy\" WHERE \"Odcisk\" = ?;"));
        TPolecenieSQLite odcisk = polaczenie.Przygotuj(QStringLiteral(
            "INSERT OR REPLACE INTO \"ImportOperacji\" (\"Odcisk\", \"Klucz\", \"Teksty\", \"IdImportu\", "
            "\"Przychod\", \"IdWpisu\", \"IdOszczednosci\", \"Grosze\", \"IdKategorii\") "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?);"));
        for (size_t i = 0; i < zapisane.size(); ++i) {
            const TPozycjaImportu& pozycja = *zapisane[i];
            // Decided here, inside the transaction: another program may have
            // imported the operation since the preview.
            if (pozycja.Stan != TPozycjaImportu::TStan::Zaimportowana &&
                pozycja.Stan != TPozycjaImportu::TStan::UsunietaPoImporcie) {
                // The prepared statement is used for one row after another, and SQLite accepts new
                // bindings only after a reset. Rows known as imported skip this check, since their
                // fingerprint is expected to be there.
                byla.Resetuj();
                byla.WyczyscPowiazania();
                byla.Powiaz(1, pozycja.Odcisk.Odcisk);
                if (byla.Krok()) {
                    throw EBlad(
                        QStringLiteral("Operacja %1 została w międzyczasie zaimportowana (być może przez "
                                       "inny program). Nic nie zostało zapisane; otwórz wyciąg ponownie.")
                            .arg(OpisOperacji(pozycja)));
                }
            }
            if (pozycja.Przelew()) {
                // Zapisz itself deletes the fingerprint from ImportOperacji, so no separate delete
                // is needed for a transfer.
                PrzelewyImportu::Zapisz(polaczenie, pozycja, podsumowanie.IdImportu, noweId[i]());
                continue;
            }
            // The same operation imported before as a transfer is an expense
            // or income now; a new one was in neither table, as asked above.
            if (pozycja.Stan != TPozycjaImportu::TStan::Nowa) {
                przelewu.Resetuj();
                przelewu.WyczyscPowiazania();
                przelewu.Powiaz(1, pozycja.Odcisk.Odcisk);
                przelewu.WykonajDoKonca();
            }
            odcisk.Resetuj();
            odcisk.WyczyscPowiazania();
            odcisk.Powiaz(1, pozycja.Odcisk.Odcisk);
            odcisk.Powiaz(2, pozycja.Odcisk.Klucz);
            odcisk.Powiaz(3, pozycja.Odcisk.Teksty);
            odcisk.Powiaz(4, podsumowanie.IdImportu);
            odcisk.Powiaz(5, pozycja.Przychod() ? 1 : 0);
            // Called only now, when the saved record has its id.
            odcisk.Powiaz(6, noweId[i]());
            odcisk.Powiaz(7, pozycja.IdOszczednosci);
            odcisk.Powiaz(8, pozycja.Kwota());
            odcisk.Powiaz(9, pozycja.IdKategorii);
            odcisk.WykonajDoKonca();
        }
    });
}
