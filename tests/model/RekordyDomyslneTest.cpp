// Defaults after construction and Clear, the argument order of the
// constructors, and the rule that setters never touch the modification state.

#include "FunkcjeWspolne.h"
#include "THarmonogramLokatyBankowej.h"
#include "THistoriaPrzelewu.h"
#include "TKategoriaOszczednosci.h"
#include "TKategoriaPrzychody.h"
#include "TKategoriaWydatki.h"
#include "TLokata.h"
#include "TOgraniczenie.h"
#include "TOsoba.h"
#include "TOszczednosc.h"
#include "TPlan.h"
#include "TPrzychod.h"
#include "TStanOszczednosci.h"
#include "TWydatek.h"
#include "TZlecenieStale.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// The largest signed 32-bit value, kept unsigned because the weights are compared as unsigned. It
// sits just below the middle of the uint32_t range, so a weight that wraps from a negative number
// comes out larger than this default.
constexpr uint32_t DomyslnaWaga = 2147483647;

// Runs the construction and checks that the record's date lies within it.
template <typename F> void OczekujDatyUtworzenia(F utworz) {
    // The two clock readings bracket the call, so the date can be checked without a fixed clock.
    // The record has to be built inside utworz(); one built earlier could carry a date before the
    // first reading.
    const TDateTime przed = Now();
    const TDateTime data = utworz();
    const TDateTime po = Now();
    // Both bounds are inclusive because the clock may not advance between two readings, in which
    // case all three values are equal.
    EXPECT_GE(data, przed);
    EXPECT_LE(data, po);
}

} // namespace

TEST(RekordyDomyslne, TransakcjeMajaIdMinusJedenKwote0IDateUtworzenia) {
    const TWydatek w;
    EXPECT_EQ(w.Id(), -1);
    EXPECT_EQ(w.IdKategoriaWydatki(), -1);
    EXPECT_EQ(w.IdKategoriaOszczednosci(), -1);
    EXPECT_EQ(w.IdOsoba(), -1);
    EXPECT_EQ(w.Ile(), 0);
    EXPECT_TRUE(w.Komentarz().isEmpty());
    EXPECT_TRUE(w.Zalacznik().isEmpty());
    EXPECT_FALSE(w.ZlecenieStale());
    // Construction alone must not count as a modification, so a fresh record reports BezZmian
    // until SetZmiany or a constructor argument says otherwise.
    EXPECT_EQ(w.Zmiany(), TTypModyfikacji::BezZmian);

    const TPrzychod p;
    EXPECT_EQ(p.Id(), -1);
    EXPECT_EQ(p.IdKategoriaPrzychody(), -1);
    EXPECT_EQ(p.IdKategoriaOszczednosci(), -1);
    EXPECT_EQ(p.IdOsoba(), -1);
    EXPECT_EQ(p.Ile(), 0);
    EXPECT_FALSE(p.ZlecenieStale());
    EXPECT_EQ(p.Zmiany(), TTypModyfikacji::BezZmian);

    const TOszczednosc o;
    EXPECT_EQ(o.Id(), -1);
    EXPECT_EQ(o.IdKategoriaOszczednosci(), -1);
    EXPECT_EQ(o.Ile(), 0);
    EXPECT_EQ(o.TypOszczednosci(), 1);
    EXPECT_EQ(o.WagaIdKatOszczednosci(), 0u);
    // This flag also decides what GetZmiany() returns: while it is set, the getter reports
    // BezZmian whatever state is stored. With the flag false, the next check reads the record's
    // own state.
    EXPECT_FALSE(o.OszczednoscZTabeliLokaty());
    EXPECT_EQ(o.GetZmiany(), TTypModyfikacji::BezZmian);

    // A new temporary is built here instead of reusing the records above, which were created
    // before the helper takes its first reading. The lambda's deduced return type is a plain
    // value, so the date is copied out before the temporary is destroyed.
    OczekujDatyUtworzenia([] { return TWydatek().Data(); });
    OczekujDatyUtworzenia([] { return TPrzychod().Data(); });
    OczekujDatyUtworzenia([] { return TOszczednosc().Data(); });
}

TEST(RekordyDomyslne, KategorieIOsobaSaUkryteZNajwiekszaWaga) {
    const TKategoriaWydatki kw;
    EXPECT_EQ(kw.Id(), -1);
    EXPECT_TRUE(kw.Opis().isEmpty());
    // A default category starts as removed. Code that builds one field by field has to call
    // SetUsuniety(false) itself, or the record stays marked as removed.
    EXPECT_TRUE(kw.Usuniety());
    EXPECT_EQ(kw.Waga(), DomyslnaWaga);
    EXPECT_EQ(kw.Zmiany(), TTypModyfikacji::BezZmian);

    const TKategoriaPrzychody kp;
    EXPECT_EQ(kp.Id(), -1);
    EXPECT_TRUE(kp.Usuniety());
    EXPECT_EQ(kp.Waga(), DomyslnaWaga);

    const TKategoriaOszczednosci ko;
    EXPECT_EQ(ko.Id(), -1);
    EXPECT_TRUE(ko.Usuniety());
    // The two flags specific to this category type start as false, unlike Usuniety, which starts
    // as true. A blanket "all flags false" default would therefore break the check above.
    EXPECT_FALSE(ko.MoznaZaplacic());
    EXPECT_FALSE(ko.CharakterDlugu());
    EXPECT_EQ(ko.Waga(), DomyslnaWaga);
    EXPECT_EQ(ko.Zmiany(), TTypModyfikacji::BezZmian);

    const TOsoba os;
    EXPECT_EQ(os.Id(), -1);
    EXPECT_TRUE(os.Usuniety());
    EXPECT_EQ(os.Waga(), DomyslnaWaga);
    EXPECT_EQ(os.Zmiany(), TTypModyfikacji::BezZmian);
}

TEST(RekordyDomyslne, OgraniczenieNaBiezacyRokBezMaksimow) {
    // The expected year comes from the clock and not from a literal, so the test holds in whatever
    // year it runs.
    const int rok = YearOf(Now());
    const TOgraniczenie g;
    EXPECT_EQ(g.RokOgraniczenia(), rok);
    EXPECT_EQ(g.Id(), -1);
    // The category id is unset at -1 while both limits are 0, so 0 here is the default for amounts
    // and -1 the default for ids.
    EXPECT_EQ(g.IdKategoriiWydatku(), -1);
    EXPECT_EQ(g.MaxMiesiac(), 0);
    EXPECT_EQ(g.MaxRok(), 0);
    EXPECT_EQ(g.Zmiany(), TTypModyfikacji::BezZmian);
    OczekujDatyUtworzenia([] { return TOgraniczenie().Data(); });
}

TEST(RekordyDomyslne, ZlecenieStaleIPlan) {
    const TZlecenieStale z;
    EXPECT_EQ(z.Id(), -1);
    EXPECT_EQ(z.Czestotliwosc(), TCzestotliwosc::Nigdy);
    EXPECT_EQ(z.CzestotliwoscString(), QStringLiteral("Nigdy"));
    // The frequency drives three getters that have to agree: the enum value, its text and its
    // length in days. Nigdy maps to the text "Nigdy" and to 0 days.
    EXPECT_EQ(z.CzestotliwoscIloscDni(), 0);
    EXPECT_EQ(z.TypZleceniaStalego(), -1);
    // The type -1 has no name, so its text is empty and not an error message. TPlan below follows
    // the same convention for its own type.
    EXPECT_TRUE(z.TypZleceniaStalegoStr().isEmpty());
    EXPECT_FALSE(z.KwotaMozeUlecZmianie());
    EXPECT_FALSE(z.Aktywne());
    EXPECT_EQ(z.Kwota(), 0);
    // These four linked ids start at 0, while the record's own Id() starts at -1. Code that tests
    // for an unset link must not compare it with -1 here. They are also the four fields that
    // Clear() leaves alone.
    EXPECT_EQ(z.IdKategorii(), 0);
    EXPECT_EQ(z.IdZleceniaStalego(), 0);
    EXPECT_EQ(z.IdOszczednosci(), 0);
    EXPECT_EQ(z.IdOsoba(), 0);

    const TPlan p;
    EXPECT_EQ(p.Id(), -1);
    EXPECT_EQ(p.IdKategorii(), -1);
    EXPECT_EQ(p.TypPlanu(), -1);
    EXPECT_TRUE(p.TypPlanuStr().isEmpty());
    EXPECT_FALSE(p.Wykonany());
    EXPECT_FALSE(p.DodanyDoKolekcji());
    OczekujDatyUtworzenia([] { return TPlan().Data(); });
}

TEST(RekordyDomyslne, LokataIOferta) {
    const TLokata l;
    EXPECT_EQ(l.Id(), -1);
    EXPECT_EQ(l.Kwota(), 0);
    EXPECT_EQ(l.OkresLokaty(), 0);
    EXPECT_EQ(l.JednostkaLokaty(), TJednostkaOkresu::Brak);
    // The link to a schedule uses -1 for "none", in contrast to the zero links of TZlecenieStale
    // above.
    EXPECT_EQ(l.IdHarmonogramLokaty(), -1);
    EXPECT_FALSE(l.Aktywna());
    OczekujDatyUtworzenia([] { return TLokata().DataRozpoczecia(); });

    const THarmonogramLokatyBankowej h;
    EXPECT_EQ(h.Id(), -1);
    EXPECT_EQ(h.OkresDepozytu(), 0u);
    EXPECT_EQ(h.JednostkaDepozytu(), TJednostkaOkresu::Brak);
    EXPECT_EQ(h.Kapitalizacja(), TKapitalizacja::Brak);
    // Brak still has a printable name, so the text is a placeholder and not an empty string. The
    // matching day count is 0, which a caller must rule out before dividing by it.
    EXPECT_EQ(h.KapitalizacjaNazwa(), QStringLiteral("(brak danych)"));
    EXPECT_EQ(h.KapitalizacjaCoIleDni(), 0u);
    EXPECT_EQ(h.IloscOkresowKapitalizacji(), 0);
    OczekujDatyUtworzenia([] { return THarmonogramLokatyBankowej().DataDodaniaModyfikacji(); });
}

TEST(RekordyClear, NieZerujeUdokumentowanychPol) {
    // The starting values differ from the defaults (type 2 against 1, id 5 against -1), so the
    // checks after Clear() can tell a reset field from an untouched one.
    TOszczednosc o(5, 6, 7.5, EncodeDate(2013, 5, 17), QStringLiteral("x"), 2, TTypModyfikacji::Zmieniono);
    o.SetWagaIdKatOszczednosci(12);
    o.SetOszczednoscZTabeliLokaty(true);
    o.Clear();
    // Clear() is not the same as constructing anew: a new record has 0 here, but this one keeps
    // 12. Code that reuses a cleared record has to assign the weight again.
    EXPECT_EQ(o.WagaIdKatOszczednosci(), 12u);
    EXPECT_FALSE(o.OszczednoscZTabeliLokaty());
    EXPECT_EQ(o.TypOszczednosci(), 1);
    EXPECT_EQ(o.Id(), -1);

    // The links get the values 1 to 4 and the other fields real content, so the test shows both
    // halves of the rule: Clear() keeps the four links and resets id, name and frequency.
    TZlecenieStale z;
    z.SetIdKategorii(1);
    z.SetIdZleceniaStalego(2);
    z.SetIdOszczednosci(3);
    z.SetIdOsoba(4);
    z.SetId(9);
    z.SetNazwa(QStringLiteral("Czynsz"));
    z.SetCzestotliwosc(TCzestotliwosc::CoMiesiac);
    z.Clear();
    EXPECT_EQ(z.IdKategorii(), 1);
    EXPECT_EQ(z.IdZleceniaStalego(), 2);
    EXPECT_EQ(z.IdOszczednosci(), 3);
    EXPECT_EQ(z.IdOsoba(), 4);
    EXPECT_EQ(z.Id(), -1);
    EXPECT_TRUE(z.Nazwa().isEmpty());
    EXPECT_EQ(z.Czestotliwosc(), TCzestotliwosc::Nigdy);

    THarmonogramLokatyBankowej h;
    // The count is set before the capitalisation and is still 3 at the end. Neither the later
    // SetKapitalizacja() nor Clear() recalculates it, so whoever changes the capitalisation has to
    // maintain the count separately.
    h.SetIloscOkresowKapitalizacji(3);
    h.SetBank(QStringLiteral("PKO"));
    h.SetKapitalizacja(TKapitalizacja::Miesieczna);
    h.Clear();
    EXPECT_EQ(h.IloscOkresowKapitalizacji(), 3);
    EXPECT_TRUE(h.Bank().isEmpty());
    EXPECT_EQ(h.Kapitalizacja(), TKapitalizacja::Brak);
}

TEST(RekordyClear, OsobaOdzyskujeDomyslne) {
    // Each argument checked below is different from its default: the texts are filled, the removed
    // flag is false, the state is Zmieniono and the weight is 4. Clear() has to turn the flag back
    // to true and the weight back to DomyslnaWaga.
    TOsoba os(3, QStringLiteral("Jan"), QStringLiteral("Nowak"), QStringLiteral("Janek"),
              QStringLiteral("Polna 1"), QStringLiteral("123"), false, TTypModyfikacji::Zmieniono, 4);
    os.Clear();
    EXPECT_TRUE(os.Imie().isEmpty());
    EXPECT_TRUE(os.Nazwisko().isEmpty());
    EXPECT_TRUE(os.Pseudonim().isEmpty());
    EXPECT_TRUE(os.Adres().isEmpty());
    EXPECT_TRUE(os.Telefon().isEmpty());
    EXPECT_TRUE(os.Usuniety());
    EXPECT_EQ(os.Waga(), DomyslnaWaga);
    EXPECT_EQ(os.Zmiany(), TTypModyfikacji::BezZmian);
}

// Every constructor takes its arguments in the documented order; distinct
// values show a swapped pair.
TEST(RekordyKonstruktory, ArgumentyTrafiajaDoSwoichPol) {
    // The time of day is deliberately not midnight, so a constructor that kept just the date part
    // would fail the Data() comparisons.
    const TDateTime data = EncodeDateTime(2013, 5, 17, 14, 3, 0, 0);

    // The amount 3.5 stands between the integer ids, where an implicit conversion could hide a
    // misplaced argument. It has an exact binary form, so EXPECT_EQ needs no tolerance. "kom" and
    // "zal" tell the comment and the attachment apart.
    const TWydatek w(1, 2, 3.5, 4, data, 5, QStringLiteral("kom"), TTypModyfikacji::Dodano,
                     QStringLiteral("zal"), true);
    EXPECT_EQ(w.Id(), 1);
    EXPECT_EQ(w.IdKategoriaWydatki(), 2);
    EXPECT_EQ(w.Ile(), 3.5);
    EXPECT_EQ(w.IdKategoriaOszczednosci(), 4);
    EXPECT_EQ(w.Data(), data);
    EXPECT_EQ(w.IdOsoba(), 5);
    EXPECT_EQ(w.Komentarz(), QStringLiteral("kom"));
    EXPECT_EQ(w.Zmiany(), TTypModyfikacji::Dodano);
    EXPECT_EQ(w.Zalacznik(), QStringLiteral("zal"));
    EXPECT_TRUE(w.ZlecenieStale());

    // The order matches TWydatek up to the modification state. There is no attachment argument, so
    // the standing order flag follows directly.
    const TPrzychod p(1, 2, 3.5, 4, data, 5, QStringLiteral("kom"), TTypModyfikacji::Dodano, true);
    EXPECT_EQ(p.Id(), 1);
    EXPECT_EQ(p.IdKategoriaPrzychody(), 2);
    EXPECT_EQ(p.Ile(), 3.5);
    EXPECT_EQ(p.IdKategoriaOszczednosci(), 4);
    EXPECT_EQ(p.Data(), data);
    EXPECT_EQ(p.IdOsoba(), 5);
    EXPECT_EQ(p.Komentarz(), QStringLiteral("kom"));
    EXPECT_EQ(p.Zmiany(), TTypModyfikacji::Dodano);
    EXPECT_TRUE(p.ZlecenieStale());

    const TOszczednosc o(1, 2, 3.5, data, QStringLiteral("kom"), 2, TTypModyfikacji::Dodano);
    EXPECT_EQ(o.Id(), 1);
    EXPECT_EQ(o.IdKategoriaOszczednosci(), 2);
    EXPECT_EQ(o.Ile(), 3.5);
    EXPECT_EQ(o.Data(), data);
    EXPECT_EQ(o.Komentarz(), QStringLiteral("kom"));
    EXPECT_EQ(o.TypOszczednosci(), 2);
    EXPECT_EQ(o.GetZmiany(), TTypModyfikacji::Dodano);
    // The constructor has no argument for this flag. It stays false, which is why GetZmiany()
    // above can return the Dodano that was passed in.
    EXPECT_FALSE(o.OszczednoscZTabeliLokaty());

    // The three adjacent bools are Usuniety, MoznaZaplacic and CharakterDlugu. The compiler
    // accepts them in any order, so the single true in the middle shows a shift by one place.
    const TKategoriaOszczednosci ko(1, QStringLiteral("Konto"), false, true, false, TTypModyfikacji::Dodano,
                                    7);
    EXPECT_EQ(ko.Id(), 1);
    EXPECT_EQ(ko.Opis(), QStringLiteral("Konto"));
    EXPECT_FALSE(ko.Usuniety());
    EXPECT_TRUE(ko.MoznaZaplacic());
    EXPECT_FALSE(ko.CharakterDlugu());
    EXPECT_EQ(ko.Zmiany(), TTypModyfikacji::Dodano);
    EXPECT_EQ(ko.Waga(), 7u);

    // Five strings in a row have the same type, so a swap would compile without complaint.
    // Different texts are what make it visible here.
    const TOsoba os(1, QStringLiteral("Jan"), QStringLiteral("Nowak"), QStringLiteral("Janek"),
                    QStringLiteral("Polna 1"), QStringLiteral("123"), false, TTypModyfikacji::Dodano, 7);
    EXPECT_EQ(os.Imie(), QStringLiteral("Jan"));
    EXPECT_EQ(os.Nazwisko(), QStringLiteral("Nowak"));
    EXPECT_EQ(os.Pseudonim(), QStringLiteral("Janek"));
    EXPECT_EQ(os.Adres(), QStringLiteral("Polna 1"));
    EXPECT_EQ(os.Telefon(), QStringLiteral("123"));
    EXPECT_FALSE(os.Usuniety());
    EXPECT_EQ(os.Waga(), 7u);

    // The FROM category comes before the TO category. Both are ids, and exchanging them would
    // reverse the direction of the transfer.
    const THistoriaPrzelewu h(1, 2.5, 3, 4, data, QStringLiteral("kom"), TTypModyfikacji::Dodano);
    EXPECT_EQ(h.Id(), 1);
    EXPECT_EQ(h.Ile(), 2.5);
    EXPECT_EQ(h.IdKategoriaOszczednosciFROM(), 3);
    EXPECT_EQ(h.IdKategoriaOszczednosciTO(), 4);
    EXPECT_EQ(h.Data(), data);
    EXPECT_EQ(h.Komentarz(), QStringLiteral("kom"));

    const TStanOszczednosci s(1, 2.5, data, TTypModyfikacji::Usunieto);
    EXPECT_EQ(s.Id(), 1);
    EXPECT_EQ(s.Stan(), 2.5);
    EXPECT_EQ(s.Data(), data);
    EXPECT_EQ(s.Zmiany(), TTypModyfikacji::Usunieto);

    // The plan type comes last, after the modification state. Type 1 gives the text "Przychody",
    // while the default -1 gives an empty one. Wykonany() has no argument and stays false.
    const TPlan pl(1, QStringLiteral("Wakacje"), 2, 3.5, data, QStringLiteral("kom"), TTypModyfikacji::Dodano,
                   1);
    EXPECT_EQ(pl.Id(), 1);
    EXPECT_EQ(pl.Nazwa(), QStringLiteral("Wakacje"));
    EXPECT_EQ(pl.IdKategorii(), 2);
    EXPECT_EQ(pl.Kwota(), 3.5);
    EXPECT_EQ(pl.Data(), data);
    EXPECT_EQ(pl.Komentarz(), QStringLiteral("kom"));
    EXPECT_EQ(pl.Zmiany(), TTypModyfikacji::Dodano);
    EXPECT_EQ(pl.TypPlanu(), 1);
    EXPECT_EQ(pl.TypPlanuStr(), QStringLiteral("Przychody"));
    EXPECT_FALSE(pl.Wykonany());

    // The period is a number followed by its unit, so 3 and Miesiace together mean three months.
    // The 4 after them is the schedule id and not part of the period.
    const TLokata l(1, QStringLiteral("Lokata"), 1000, data, 3, TJednostkaOkresu::Miesiace, 4, true,
                    TTypModyfikacji::Dodano);
    EXPECT_EQ(l.Id(), 1);
    EXPECT_EQ(l.Nazwa(), QStringLiteral("Lokata"));
    EXPECT_EQ(l.Kwota(), 1000);
    EXPECT_EQ(l.DataRozpoczecia(), data);
    EXPECT_EQ(l.OkresLokaty(), 3);
    EXPECT_EQ(l.JednostkaLokaty(), TJednostkaOkresu::Miesiace);
    EXPECT_EQ(l.IdHarmonogramLokaty(), 4);
    EXPECT_TRUE(l.Aktywna());
    EXPECT_EQ(l.Zmiany(), TTypModyfikacji::Dodano);
}

TEST(RekordyKonstruktory, UjemnaWagaStajeSieDuzaWaga) {
    // A negative weight is neither rejected nor clamped. It converts to unsigned modulo 2^32, so
    // -1 becomes 4294967296 - 1 = 4294967295 and -2 becomes 4294967294. Both are larger than
    // DomyslnaWaga.
    EXPECT_EQ(TKategoriaWydatki(1, QStringLiteral("a"), false, TTypModyfikacji::BezZmian, -1).Waga(),
              4294967295u);
    EXPECT_EQ(TKategoriaPrzychody(1, QStringLiteral("a"), false, TTypModyfikacji::BezZmian, -2).Waga(),
              4294967294u);
}

TEST(RekordyKonstruktory, OgraniczenieZArgumentamiNieUstawiaId) {
    const TDateTime przed = Now();
    // The first argument is the category and not the record's id, unlike in the constructors
    // above. For this record the 7 lands in IdKategoriiWydatku(), and Id() stays -1 until SetId()
    // is called.
    const TOgraniczenie a(7, 100, 1200, 2013, TTypModyfikacji::Dodano);
    const TOgraniczenie b(8, 50, 0, 2014, TTypModyfikacji::Dodano);
    EXPECT_EQ(a.Id(), -1);
    EXPECT_EQ(b.Id(), -1);
    EXPECT_EQ(a.IdKategoriiWydatku(), 7);
    EXPECT_EQ(a.MaxMiesiac(), 100);
    EXPECT_EQ(a.MaxRok(), 1200);
    EXPECT_EQ(a.RokOgraniczenia(), 2013);
    EXPECT_EQ(a.Zmiany(), TTypModyfikacji::Dodano);
    // The date is not an argument either; the constructor takes the current time. The reading in
    // przed therefore has to come before both records are built.
    EXPECT_GE(a.Data(), przed);
}

TEST(RekordyOsoba, ImieINazwiskoZJednaSpacja) {
    // The nickname, address and phone are empty, so the exact comparison also shows that these
    // fields add no text or stray spaces to the full name.
    const TOsoba os(1, QStringLiteral("Jan"), QStringLiteral("Nowak"), QString(), QString(), QString(), false,
                    TTypModyfikacji::BezZmian, 1);
    EXPECT_EQ(os.ImieINazwisko(), QStringLiteral("Jan Nowak"));
}

// Each case starts a record in the given state, assigns every property a new
// value, checks the values landed, and reports the state afterwards.
struct PrzypadekSetterow {
    // Used as the suffix of the generated test name, so it has to be unique in the table and
    // consist of letters, digits or underscores, as GoogleTest requires.
    const char* klasa;
    // Takes the starting state and returns the state read back after the setters have run. The
    // type-erased wrapper lets record classes with differently named getters share one table.
    // Failed value checks inside are not fatal, so the function still returns a state.
    std::function<TTypModyfikacji(TTypModyfikacji)> ustawWszystko;
};

// Holds no data of its own; a test gets its record class through GetParam().
class SetteryNieRuszajaZmian : public ::testing::TestWithParam<PrzypadekSetterow> {};

// Lies far from the current time that a new record gets, so a setter that did nothing would be
// noticed. At namespace scope, the lambdas below can use it without a capture.
const TDateTime InnaData = EncodeDateTime(2001, 2, 3, 4, 5, 6, 0);
const QString InnyTekst = QStringLiteral("inny");

// A new record class joins the test with one more row. The assigned values should differ from the
// defaults and from one another, or a setter that does nothing or writes to the wrong field goes
// unnoticed.
const PrzypadekSetterow PrzypadkiSetterow[] = {
    {"TWydatek",
     [](TTypModyfikacji stan) {
         TWydatek r;
         // The state is set before the other setters run. Set last, it would overwrite any change
         // made by them and the test could not fail.
         r.SetZmiany(stan);
         r.SetId(11);
         r.SetIdKategoriaWydatki(12);
         r.SetIle(13);
         r.SetIdKategoriaOszczednosci(14);
         r.SetData(InnaData);
         r.SetIdOsoba(15);
         r.SetKomentarz(InnyTekst);
         r.SetZlecenieStale(true);
         // The doubled text differs from the comment, so a mix-up of the two string fields shows.
         r.SetZalacznik(InnyTekst + InnyTekst);
         EXPECT_EQ(r.Id(), 11);
         EXPECT_EQ(r.IdKategoriaWydatki(), 12);
         EXPECT_EQ(r.Ile(), 13);
         EXPECT_EQ(r.IdKategoriaOszczednosci(), 14);
         EXPECT_EQ(r.Data(), InnaData);
         EXPECT_EQ(r.IdOsoba(), 15);
         EXPECT_EQ(r.Komentarz(), InnyTekst);
         EXPECT_TRUE(r.ZlecenieStale());
         EXPECT_EQ(r.Zalacznik(), InnyTekst + InnyTekst);
         return r.Zmiany();
     }},
    {"TPrzychod",
     [](TTypModyfikacji stan) {
         TPrzychod r;
         r.SetZmiany(stan);
         r.SetId(11);
         r.SetIdKategoriaPrzychody(12);
         r.SetIle(13);
         r.SetIdKategoriaOszczednosci(14);
         r.SetData(InnaData);
         r.SetIdOsoba(15);
         r.SetKomentarz(InnyTekst);
         r.SetZlecenieStale(true);
         EXPECT_EQ(r.Id(), 11);
         EXPECT_EQ(r.IdKategoriaPrzychody(), 12);
         EXPECT_EQ(r.Ile(), 13);
         EXPECT_EQ(r.IdKategoriaOszczednosci(), 14);
         EXPECT_EQ(r.Data(), InnaData);
         EXPECT_EQ(r.IdOsoba(), 15);
         EXPECT_EQ(r.Komentarz(), InnyTekst);
         EXPECT_TRUE(r.ZlecenieStale());
         return r.Zmiany();
     }},
    {"TOszczednosc",
     [](TTypModyfikacji stan) {
         TOszczednosc r;
         r.SetZmiany(stan);
         r.SetId(11);
         r.SetIdKategoriaOszczednosci(12);
         r.SetIle(13);
         r.SetData(InnaData);
         r.SetKomentarz(InnyTekst);
         r.SetWagaIdKatOszczednosci(14);
         r.SetTypOszczednosci(2);
         EXPECT_EQ(r.Id(), 11);
         EXPECT_EQ(r.IdKategoriaOszczednosci(), 12);
         EXPECT_EQ(r.Ile(), 13);
         EXPECT_EQ(r.Data(), InnaData);
         EXPECT_EQ(r.Komentarz(), InnyTekst);
         EXPECT_EQ(r.WagaIdKatOszczednosci(), 14u);
         EXPECT_EQ(r.TypOszczednosci(), 2);
         // SetOszczednoscZTabeliLokaty(true) is left out of this row on purpose of the check: it
         // would make GetZmiany() return BezZmian and hide the stored state.
         return r.GetZmiany();
     }},
    {"TKategoriaWydatki",
     [](TTypModyfikacji stan) {
         TKategoriaWydatki r;
         r.SetZmiany(stan);
         r.SetId(11);
         r.SetOpis(InnyTekst);
         // Removed is the default for this class, so false is the value that proves the setter
         // works.
         r.SetUsuniety(false);
         r.SetWaga(12);
         EXPECT_EQ(r.Id(), 11);
         EXPECT_EQ(r.Opis(), InnyTekst);
         EXPECT_FALSE(r.Usuniety());
         EXPECT_EQ(r.Waga(), 12u);
         return r.Zmiany();
     }},
    {"TKategoriaPrzychody",
     [](TTypModyfikacji stan) {
         TKategoriaPrzychody r;
         r.SetZmiany(stan);
         r.SetId(11);
         r.SetOpis(InnyTekst);
         r.SetUsuniety(false);
         r.SetWaga(12);
         EXPECT_EQ(r.Id(), 11);
         EXPECT_EQ(r.Opis(), InnyTekst);
         EXPECT_FALSE(r.Usuniety());
         EXPECT_EQ(r.Waga(), 12u);
         return r.Zmiany();
     }},
    {"TKategoriaOszczednosci",
     [](TTypModyfikacji stan) {
         TKategoriaOszczednosci r;
         r.SetZmiany(stan);
         r.SetId(11);
         r.SetOpis(InnyTekst);
         r.SetUsuniety(false);
         r.SetMoznaZaplacic(true);
         r.SetCharakterDlugu(true);
         r.SetWaga(12);
         EXPECT_EQ(r.Id(), 11);
         EXPECT_EQ(r.Opis(), InnyTekst);
         EXPECT_FALSE(r.Usuniety());
         EXPECT_TRUE(r.MoznaZaplacic());
         EXPECT_TRUE(r.CharakterDlugu());
         EXPECT_EQ(r.Waga(), 12u);
         return r.Zmiany();
     }},
    {"TOsoba",
     [](TTypModyfikacji stan) {
         TOsoba r;
         r.SetZmiany(stan);
         r.SetId(11);
         r.SetImie(QStringLiteral("a"));
         r.SetNazwisko(QStringLiteral("b"));
         r.SetPseudonim(QStringLiteral("c"));
         r.SetAdres(QStringLiteral("d"));
         r.SetTelefon(QStringLiteral("e"));
         r.SetWaga(12);
         r.SetUsuniety(false);
         EXPECT_EQ(r.Id(), 11);
         EXPECT_EQ(r.Imie(), QStringLiteral("a"));
         EXPECT_EQ(r.Nazwisko(), QStringLiteral("b"));
         EXPECT_EQ(r.Pseudonim(), QStringLiteral("c"));
         EXPECT_EQ(r.Adres(), QStringLiteral("d"));
         EXPECT_EQ(r.Telefon(), QStringLiteral("e"));
         EXPECT_EQ(r.Waga(), 12u);
         EXPECT_FALSE(r.Usuniety());
         return r.Zmiany();
     }},
    {"TOgraniczenie",
     [](TTypModyfikacji stan) {
         TOgraniczenie r;
         r.SetZmiany(stan);
         r.SetId(11);
         r.SetIdKategoriiWydatku(12);
         r.SetMaxMiesiac(13);
         r.SetMaxRok(14);
         r.SetData(InnaData);
         // The default is the current year, so a fixed past year shows that the assignment took
         // effect.
         r.SetRokOgraniczenia(2001);
         EXPECT_EQ(r.Id(), 11);
         EXPECT_EQ(r.IdKategoriiWydatku(), 12);
         EXPECT_EQ(r.MaxMiesiac(), 13);
         EXPECT_EQ(r.MaxRok(), 14);
         EXPECT_EQ(r.Data(), InnaData);
         EXPECT_EQ(r.RokOgraniczenia(), 2001);
         return r.Zmiany();
     }},
    {"TStanOszczednosci",
     [](TTypModyfikacji stan) {
         // The state goes in through the constructor here. The other arguments are throwaway
         // values, with 3 converting to a date, and the setters below replace them.
         TStanOszczednosci r(1, 2, 3, stan);
         r.SetId(11);
         r.SetStan(12);
         r.SetData(InnaData);
         EXPECT_EQ(r.Id(), 11);
         EXPECT_EQ(r.Stan(), 12);
         EXPECT_EQ(r.Data(), InnaData);
         return r.Zmiany();
     }},
    {"THistoriaPrzelewu",
     [](TTypModyfikacji stan) {
         THistoriaPrzelewu r(1, 2, 3, 4, 5, QString(), stan);
         r.SetId(11);
         r.SetIle(12);
         r.SetIdKategoriaOszczednosciFROM(13);
         r.SetIdKategoriaOszczednosciTO(14);
         r.SetData(InnaData);
         r.SetKomentarz(InnyTekst);
         EXPECT_EQ(r.Id(), 11);
         EXPECT_EQ(r.Ile(), 12);
         EXPECT_EQ(r.IdKategoriaOszczednosciFROM(), 13);
         EXPECT_EQ(r.IdKategoriaOszczednosciTO(), 14);
         EXPECT_EQ(r.Data(), InnaData);
         EXPECT_EQ(r.Komentarz(), InnyTekst);
         return r.Zmiany();
     }},
    {"TZlecenieStale",
     [](TTypModyfikacji stan) {
         TZlecenieStale r;
         r.SetZmiany(stan);
         r.SetId(11);
         r.SetIdKategorii(12);
         r.SetIdZleceniaStalego(13);
         r.SetIdOszczednosci(14);
         r.SetIdOsoba(15);
         r.SetNazwa(InnyTekst);
         r.SetKwota(16);
         r.SetCzestotliwosc(TCzestotliwosc::CoRok);
         r.SetTypZleceniaStalego(1);
         r.SetData(InnaData);
         r.SetAktywne(true);
         r.SetKomentarz(InnyTekst + InnyTekst);
         EXPECT_EQ(r.Id(), 11);
         EXPECT_EQ(r.IdKategorii(), 12);
         EXPECT_EQ(r.IdZleceniaStalego(), 13);
         EXPECT_EQ(r.IdOszczednosci(), 14);
         EXPECT_EQ(r.IdOsoba(), 15);
         EXPECT_EQ(r.Nazwa(), InnyTekst);
         EXPECT_EQ(r.Kwota(), 16);
         EXPECT_EQ(r.Czestotliwosc(), TCzestotliwosc::CoRok);
         EXPECT_EQ(r.TypZleceniaStalego(), 1);
         EXPECT_EQ(r.Data(), InnaData);
         EXPECT_TRUE(r.Aktywne());
         EXPECT_EQ(r.Komentarz(), InnyTekst + InnyTekst);
         return r.Zmiany();
     }},
    {"TPlan",
     [](TTypModyfikacji stan) {
         TPlan r;
         r.SetZmiany(stan);
         r.SetId(11);
         r.SetNazwa(InnyTekst);
         r.SetKwota(12);
         r.SetIdKategorii(13);
         r.SetWykonany(true);
         r.SetDodanyDoKolekcji(true);
         // Zero is a real change here because an unset plan type is -1.
         r.SetTypPlanu(0);
         r.SetData(InnaData);
         r.SetKomentarz(InnyTekst + InnyTekst);
         EXPECT_EQ(r.Id(), 11);
         EXPECT_EQ(r.Nazwa(), InnyTekst);
         EXPECT_EQ(r.Kwota(), 12);
         EXPECT_EQ(r.IdKategorii(), 13);
         EXPECT_TRUE(r.Wykonany());
         EXPECT_TRUE(r.DodanyDoKolekcji());
         EXPECT_EQ(r.TypPlanu(), 0);
         EXPECT_EQ(r.Data(), InnaData);
         EXPECT_EQ(r.Komentarz(), InnyTekst + InnyTekst);
         return r.Zmiany();
     }},
    {"TLokata",
     [](TTypModyfikacji stan) {
         TLokata r;
         r.SetZmiany(stan);
         r.SetId(11);
         r.SetNazwa(InnyTekst);
         r.SetKwota(12);
         r.SetDataRozpoczecia(InnaData);
         r.SetOkresLokaty(13);
         r.SetJednostkaLokaty(TJednostkaOkresu::Lata);
         r.SetIdHarmonogramLokaty(14);
         r.SetAktywna(true);
         EXPECT_EQ(r.Id(), 11);
         EXPECT_EQ(r.Nazwa(), InnyTekst);
         EXPECT_EQ(r.Kwota(), 12);
         EXPECT_EQ(r.DataRozpoczecia(), InnaData);
         EXPECT_EQ(r.OkresLokaty(), 13);
         EXPECT_EQ(r.JednostkaLokaty(), TJednostkaOkresu::Lata);
         EXPECT_EQ(r.IdHarmonogramLokaty(), 14);
         EXPECT_TRUE(r.Aktywna());
         return r.Zmiany();
     }},
    {"THarmonogramLokatyBankowej",
     [](TTypModyfikacji stan) {
         THarmonogramLokatyBankowej r;
         r.SetZmiany(stan);
         r.SetId(11);
         r.SetNazwaHarmonogramu(InnyTekst);
         r.SetBank(QStringLiteral("b"));
         // The numbers run on from 11 to 15 across id, period, rate and the two amount limits, so
         // exchanging the minimum and maximum, for example, would fail.
         r.SetOkresDepozytu(12);
         r.SetJednostkaDepozytu(TJednostkaOkresu::Dni);
         r.SetOprocentowanieStaleWCalymOkresieLokaty(true);
         r.SetOprocentowanieWSkaliRoku(13);
         r.SetKapitalizacja(TKapitalizacja::Roczna);
         r.SetKwotaMinimalna(14);
         r.SetKwotaMaksymalna(15);
         r.SetWymaganeKontoOsobisteWTymBanku(true);
         r.SetMozliwoscWczesniejszegoZerwaniaLokaty(true);
         r.SetWarunkiWczesniejszegoZerwaniaLokaty(QStringLiteral("w"));
         r.SetHarmonogramDodanyPrzezUzytkownika(true);
         r.SetPozostaleInformacje(QStringLiteral("p"));
         r.SetDataDodaniaModyfikacji(InnaData);
         EXPECT_EQ(r.Id(), 11);
         EXPECT_EQ(r.NazwaHarmonogramu(), InnyTekst);
         EXPECT_EQ(r.Bank(), QStringLiteral("b"));
         EXPECT_EQ(r.OkresDepozytu(), 12u);
         EXPECT_EQ(r.JednostkaDepozytu(), TJednostkaOkresu::Dni);
         EXPECT_TRUE(r.OprocentowanieStaleWCalymOkresieLokaty());
         EXPECT_EQ(r.OprocentowanieWSkaliRoku(), 13);
         EXPECT_EQ(r.Kapitalizacja(), TKapitalizacja::Roczna);
         EXPECT_EQ(r.KwotaMinimalna(), 14);
         EXPECT_EQ(r.KwotaMaksymalna(), 15);
         EXPECT_TRUE(r.WymaganeKontoOsobisteWTymBanku());
         EXPECT_TRUE(r.MozliwoscWczesniejszegoZerwaniaLokaty());
         EXPECT_EQ(r.WarunkiWczesniejszegoZerwaniaLokaty(), QStringLiteral("w"));
         EXPECT_TRUE(r.HarmonogramDodanyPrzezUzytkownika());
         EXPECT_EQ(r.PozostaleInformacje(), QStringLiteral("p"));
         EXPECT_EQ(r.DataDodaniaModyfikacji(), InnaData);
         return r.Zmiany();
     }},
};

TEST_P(SetteryNieRuszajaZmian, StanPozostajeTakiJakUstawiono) {
    // Zmieniono is not a starting state because it could not reveal a setter that marks its record
    // as changed. From the three states listed, such a setter gives a different result.
    for (const TTypModyfikacji stan :
         {TTypModyfikacji::BezZmian, TTypModyfikacji::Dodano, TTypModyfikacji::Usunieto}) {
        // The loop runs inside one test, so the trace adds the numeric state to failure messages,
        // including those raised within the lambda.
        SCOPED_TRACE(static_cast<int>(stan));
        EXPECT_EQ(GetParam().ustawWszystko(stan), stan);
    }
}

INSTANTIATE_TEST_SUITE_P(Rekordy, SetteryNieRuszajaZmian, ::testing::ValuesIn(PrzypadkiSetterow),
                         [](const ::testing::TestParamInfo<PrzypadekSetterow>& przypadek) {
                             // Replaces the default numeric suffix, so a failing case is reported
                             // by its class name, for example with the ending /TWydatek.
                             return std::string(przypadek.param.klasa);
                         });
