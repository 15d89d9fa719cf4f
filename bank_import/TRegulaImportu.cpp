/*
 * Decides whether a bank operation fits a user's rule and stores the rules in the ImportReguly
 * table. Wczytaj reads them back by Kolejnosc, then by Id. Dodaj and Zastap share one INSERT text
 * and PowiazRegule, so the column list, the placeholders and the parameter numbers must change
 * together. Both writers open a transaction and call TabeleImportu::Utworz before they touch the
 * table.
 */
#include "TRegulaImportu.h"

#include "OdciskiOperacji.h"
#include "TPolaczenieSQLite.h"
#include "TTransakcjaSQLite.h"
#include "TabeleImportu.h"

bool TRegulaImportu::Pasuje(const TOperacjaBankowa& operacja) const {
    // An amount of 0 counts as an expense here, as only amounts above 0 are incomes.
    if ((operacja.Grosze > 0) != Przychod) {
        return false;
    }
    if (!TytulZawiera.isEmpty() &&
        !OdciskiOperacji::Porownywany(operacja.Tytul).contains(OdciskiOperacji::Porownywany(TytulZawiera))) {
        return false;
    }
    // Unlike the title, which may merely contain the rule's text, the other party must equal it
    // whole once both went through Porownywany.
    if (!Kontrahent.isEmpty() &&
        OdciskiOperacji::Porownywany(operacja.Kontrahent) != OdciskiOperacji::Porownywany(Kontrahent)) {
        return false;
    }
    // The account is compared as it stands, so a difference in spacing alone is a mismatch.
    if (!Rachunek.isEmpty() && operacja.RachunekKontrahenta != Rachunek) {
        return false;
    }
    const int64_t kwota = operacja.Grosze < 0 ? -operacja.Grosze : operacja.Grosze;
    // Both bounds are inclusive and an unset one does not limit: with 1000 to 5000, an operation
    // of -5000 fits and one of -5001 does not.
    return (!KwotaOd || kwota >= *KwotaOd) && (!KwotaDo || kwota <= *KwotaDo);
}

namespace RegulyImportu {

std::vector<TRegulaImportu> Wczytaj(TPolaczenieSQLite& polaczenie) {
    std::vector<TRegulaImportu> reguly;
    if (!polaczenie.TabelaIstnieje(TabeleImportu::Reguly)) {
        return reguly;
    }
    TZapytanieSQLite z = polaczenie.Zapytanie(QStringLiteral(
        "SELECT \"Id\", \"TytulZawiera\", \"Kontrahent\", \"Rachunek\", \"KwotaOd\", \"KwotaDo\", "
        "\"Przychod\", \"IdKategorii\", \"IdOsoby\", \"Komentarz\" FROM \"ImportReguly\" "
        "ORDER BY \"Kolejnosc\", \"Id\";"));
    for (; !z.Koniec(); z.Nastepny()) {
        TRegulaImportu r;
        r.Id = z.Int64(0);
        r.TytulZawiera = z.Tekst(1);
        r.Kontrahent = z.Tekst(2);
        r.Rachunek = z.Tekst(3);
        // NULL means no bound, which is different from a bound of 0.
        if (!z.JestNull(4)) {
            r.KwotaOd = z.Int64(4);
        }
        if (!z.JestNull(5)) {
            r.KwotaDo = z.Int64(5);
        }
        r.Przychod = z.Int(6) != 0;
        r.IdKategorii = z.Int(7);
        r.IdOsoby = z.Int(8);
        r.Komentarz = z.Tekst(9);
        reguly.push_back(std::move(r));
    }
    return reguly;
}

namespace {

// Binds a rule's fields from the second parameter on; the first is its place.
void PowiazRegule(TPolecenieSQLite& p, const TRegulaImportu& regula) {
    p.Powiaz(2, regula.TytulZawiera);
    p.Powiaz(3, regula.Kontrahent);
    p.Powiaz(4, regula.Rachunek);
    regula.KwotaOd ? p.Powiaz(5, *regula.KwotaOd) : p.PowiazNull(5);
    regula.KwotaDo ? p.Powiaz(6, *regula.KwotaDo) : p.PowiazNull(6);
    p.Powiaz(7, regula.Przychod ? 1 : 0);
    p.Powiaz(8, regula.IdKategorii);
    p.Powiaz(9, regula.IdOsoby);
    p.Powiaz(10, regula.Komentarz);
}

const QString WstawRegule = QStringLiteral(
    "INSERT INTO \"ImportReguly\" (\"Kolejnosc\", \"TytulZawiera\", \"Kontrahent\", \"Rachunek\", "
    "\"KwotaOd\", \"KwotaDo\", \"Przychod\", \"IdKategorii\", \"IdOsoby\", \"Komentarz\") "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?);");

} // namespace

void Dodaj(TPolaczenieSQLite& polaczenie, TRegulaImportu& regula) {
    TTransakcjaSQLite transakcja(polaczenie);
    TabeleImportu::Utworz(polaczenie);
    // MAX over an empty table is NULL, so the first rule gets place 1; after places 1, 2 and 5 the
    // next is 6.
    TZapytanieSQLite ostatnia = polaczenie.Zapytanie(
        QStringLiteral("SELECT IFNULL(MAX(\"Kolejnosc\"), 0) + 1 FROM \"ImportReguly\";"));
    const int64_t kolejnosc = ostatnia.Int64(0);
    TPolecenieSQLite p = polaczenie.Przygotuj(WstawRegule);
    p.Powiaz(1, kolejnosc);
    PowiazRegule(p, regula);
    p.WykonajDoKonca();
    // Read straight after the insert, before another insert on this connection can change it.
    regula.Id = polaczenie.OstatnieId();
    transakcja.Zatwierdz();
}

void Zastap(TPolaczenieSQLite& polaczenie, const std::vector<TRegulaImportu>& reguly) {
    TTransakcjaSQLite transakcja(polaczenie);
    TabeleImportu::Utworz(polaczenie);
    // Every rule is inserted anew without its Id, so ids held from before this call no longer
    // identify the same rules.
    polaczenie.Wykonaj(QStringLiteral("DELETE FROM \"ImportReguly\";"));
    TPolecenieSQLite p = polaczenie.Przygotuj(WstawRegule);
    for (size_t i = 0; i < reguly.size(); ++i) {
        // SQLite refuses new bindings on a statement that has been stepped until it is reset.
        p.Resetuj();
        p.WyczyscPowiazania();
        p.Powiaz(1, int64_t(i + 1));
        PowiazRegule(p, reguly[i]);
        p.WykonajDoKonca();
    }
    transakcja.Zatwierdz();
}

} // namespace RegulyImportu
