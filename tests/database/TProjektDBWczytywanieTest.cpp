// Loading tables into the collections: column mapping and conversions, the
// order of rows, the changed flags, the deposits entry, the host's read
// operations, and rows that do not convert.

#include "ProjektTestowy.h"

#include "FunkcjeWspolne.h"

#include <QFileInfo>

namespace {

// Tests here start from an empty database with its tables in place. Rows put in before Otworz are
// read by the opening itself, while rows changed later reach the collections through an explicit
// load.
class Wczytywanie : public ProjektTestowy {
protected:
    void SetUp() override {
        ProjektTestowy::SetUp();
        UtworzPustaBaze();
    }
};

// Dates are compared as text down to the second, so a lost or invented seconds part shows in the
// failure message.
QString Czas(TDateTime data) {
    return FormatDateTimeSeconds(data);
}

// One row in nearly every table, with mostly different Ids and values, so that a column read into
// the wrong field shows up as a wrong value.
TEST_F(Wczytywanie, EveryColumnReachesItsFieldWithItsConversion) {
    // Most of these INSERT statements name no columns and so depend on the number and order of
    // columns in the tables. A change to a table has to be followed here.
    Wykonaj(QStringLiteral(
        "INSERT INTO KategorieWydatkow VALUES (7, 'Jedzenie', 1, 3);"
        "INSERT INTO KategoriePrzychodow VALUES (8, 'Pensja', 0, 4294967295);"
        "INSERT INTO KategorieOszczednosci VALUES (9, 'Karta', 0, 1, 1, 5);"
        "INSERT INTO Osoby VALUES (3, 'Jan', 'Kowalski', 'Janek', 'Długa 1', '123', 1, 2);"
        "INSERT INTO Wydatki VALUES (11, 7, 12.34, 9, '2013-05-07 14:30', 3, 'Chleb ''żytni''', 1, "
        "'paragon.pdf');"
        "INSERT INTO Przychody VALUES (12, 8, 2500, 9, '2013-05-10 08:00:15', 3, NULL, 0);"
        "INSERT INTO Oszczednosci VALUES (13, 9, -150.5, '2013-05-01 00:00', 'dług', 2);"
        "INSERT INTO HistoriaPrzelewow VALUES (14, 99.99, 9, 10, '2013-05-02 12:00', 'przelew');"
        "INSERT INTO StanOszczednosci VALUES (15, 1234.56, '2013-05-03 10:11:12');"
        "INSERT INTO ZleceniaStale VALUES (16, 7, 13, 'Czynsz', -1, 2, 0, '2013-01-01 09:00', 1);"
        "INSERT INTO ZleceniaStale VALUES (17, 8, 13, 'Pensja', 2500, 7, 1, '2013-01-02 09:00', 0);"
        "INSERT INTO HistoriaZlecenStalych VALUES (18, 7, 16, 13, 800, 2, 0, '2013-02-01 09:00', 'luty', 3);"
        "INSERT INTO Plany VALUES (19, 'Wakacje', 3000, 7, 1, 1, 0, '2013-07-01 00:00', 'morze');"
        "INSERT INTO Ograniczenia VALUES (20, 7, 500, 6000, 2013, '2013-05-04 18:00');"
        "INSERT INTO Lokaty VALUES (21, 'Lokata', 10000, '2013-03-01 15:45', 6, 2, 22, 1);"
        "INSERT INTO HarmonogramyLokat VALUES (22, 'Bank', 'Oferta', 3, 2, 1, 4.5, 1, 1000, 50000, 1, 0, "
        "'utrata odsetek', "
        "'brak', 1, '2013-01-15 12:00:30');"));

    auto db = Otworz();
    // The collections are reached through db, so this reference and the row references taken from
    // it below are used while db is still open.
    TKolekcjeDanych& k = *db->Kolekcje();

    // The size is asserted, not just expected, because the next line takes the first element and
    // would read past the end of an empty list.
    ASSERT_EQ(k.KategorieWydatki().size(), 1u);
    const TKategoriaWydatki& kw = *k.KategorieWydatki()[0];
    EXPECT_EQ(kw.Id(), 7);
    EXPECT_EQ(kw.Opis(), QStringLiteral("Jedzenie"));
    EXPECT_TRUE(kw.Usuniety());
    EXPECT_EQ(kw.Waga(), 3u);
    // Filling the fields during a load must not mark the row as modified.
    EXPECT_EQ(kw.Zmiany(), TTypModyfikacji::BezZmian);
    // A weight beyond the signed range comes back bit for bit.
    ASSERT_EQ(k.KategoriePrzychody().size(), 1u);
    EXPECT_EQ(k.KategoriePrzychody()[0]->Waga(), 4294967295u);
    EXPECT_FALSE(k.KategoriePrzychody()[0]->Usuniety());

    ASSERT_EQ(k.KategorieOszczednosci().size(), 1u);
    const TKategoriaOszczednosci& ko = *k.KategorieOszczednosci()[0];
    EXPECT_TRUE(ko.MoznaZaplacic());
    EXPECT_TRUE(ko.CharakterDlugu());
    EXPECT_EQ(ko.Waga(), 5u);
    // Loading a savings category also enters it in this map with a profit of zero. The fallback of
    // -1 tells an entry of 0.0 from a missing key.
    EXPECT_EQ(k.ZyskiZLokatDoDodaniaJakoPrzychod().value(9, -1), 0.0);

    ASSERT_EQ(k.Osoby().size(), 1u);
    const TOsoba& o = *k.Osoby()[0];
    EXPECT_EQ(QStringList({o.Imie(), o.Nazwisko(), o.Pseudonim(), o.Adres(), o.Telefon()}),
              QStringList({"Jan", "Kowalski", "Janek", "Długa 1", "123"}));
    EXPECT_TRUE(o.Usuniety());
    EXPECT_EQ(o.Waga(), 2u);

    ASSERT_EQ(k.Wydatki().size(), 1u);
    const TWydatek& w = *k.Wydatki()[0];
    EXPECT_EQ(w.Id(), 11);
    EXPECT_EQ(w.IdKategoriaWydatki(), 7);
    EXPECT_EQ(w.Ile(), 12.34);
    EXPECT_EQ(w.IdKategoriaOszczednosci(), 9);
    EXPECT_EQ(Czas(w.Data()), QStringLiteral("2013-05-07 14:30:00"));
    EXPECT_EQ(w.IdOsoba(), 3);
    EXPECT_EQ(w.Komentarz(), QStringLiteral("Chleb 'żytni'"));
    EXPECT_TRUE(w.ZlecenieStale());
    EXPECT_EQ(w.Zalacznik(), QStringLiteral("paragon.pdf"));

    ASSERT_EQ(k.Przychody().size(), 1u);
    const TPrzychod& p = *k.Przychody()[0];
    EXPECT_EQ(p.IdKategoriaPrzychody(), 8);
    EXPECT_EQ(p.Ile(), 2500.0);
    EXPECT_EQ(Czas(p.Data()), QStringLiteral("2013-05-10 08:00:15"));
    // The comment column of this row is NULL, and it arrives as an empty string, not as an error.
    EXPECT_TRUE(p.Komentarz().isEmpty());
    EXPECT_FALSE(p.ZlecenieStale());

    ASSERT_EQ(k.Oszczednosci().size(), 1u);
    const TOszczednosc& s = *k.Oszczednosci()[0];
    EXPECT_EQ(s.Id(), 13);
    EXPECT_EQ(s.Ile(), -150.5);
    EXPECT_EQ(s.TypOszczednosci(), 2);
    EXPECT_EQ(s.Komentarz(), QStringLiteral("dług"));
    // The weight is no column of the savings row. It comes from category 9, whose weight is 5, so
    // the categories have to be known when savings are loaded.
    EXPECT_EQ(s.WagaIdKatOszczednosci(), 5u);

    ASSERT_EQ(k.HistoriaPrzelewow().size(), 1u);
    const THistoriaPrzelewu& h = *k.HistoriaPrzelewow()[0];
    EXPECT_EQ(h.Ile(), 99.99);
    EXPECT_EQ(h.IdKategoriaOszczednosciFROM(), 9);
    // No category 10 exists in this data. The load keeps the reference as it stands and does not
    // reject the row.
    EXPECT_EQ(h.IdKategoriaOszczednosciTO(), 10);
    EXPECT_EQ(h.Komentarz(), QStringLiteral("przelew"));

    ASSERT_EQ(k.StanyOszczednosci().size(), 1u);
    EXPECT_EQ(k.StanyOszczednosci()[0]->Stan(), 1234.56);
    EXPECT_EQ(Czas(k.StanyOszczednosci()[0]->Data()), QStringLiteral("2013-05-03 10:11:12"));

    // One table feeds two lists. The type column decides: row 16 with 0 goes to the expenses and
    // row 17 with 1 to the incomes.
    ASSERT_EQ(k.ZleceniaStaleWydatki().size(), 1u);
    const TZlecenieStale& zw = *k.ZleceniaStaleWydatki()[0];
    EXPECT_EQ(zw.Id(), 16);
    EXPECT_EQ(zw.IdKategorii(), 7);
    EXPECT_EQ(zw.IdOszczednosci(), 13);
    EXPECT_EQ(zw.Nazwa(), QStringLiteral("Czynsz"));
    EXPECT_EQ(zw.Kwota(), -1.0);
    // The file stores frequencies as numbers: 2 is monthly here and 7 is started by hand below.
    // Renumbering the enumeration would change the meaning of existing files.
    EXPECT_EQ(zw.Czestotliwosc(), TCzestotliwosc::CoMiesiac);
    EXPECT_EQ(zw.TypZleceniaStalego(), 0);
    EXPECT_TRUE(zw.Aktywne());
    ASSERT_EQ(k.ZleceniaStalePrzychody().size(), 1u);
    EXPECT_EQ(k.ZleceniaStalePrzychody()[0]->Czestotliwosc(), TCzestotliwosc::UruchamianeRecznie);
    EXPECT_FALSE(k.ZleceniaStalePrzychody()[0]->Aktywne());

    ASSERT_EQ(k.HistoriaZlecenStalych().size(), 1u);
    const TZlecenieStale& hz = *k.HistoriaZlecenStalych()[0];
    EXPECT_EQ(hz.IdZleceniaStalego(), 16);
    EXPECT_EQ(hz.Kwota(), 800.0);
    EXPECT_EQ(hz.Komentarz(), QStringLiteral("luty"));
    EXPECT_EQ(hz.IdOsoba(), 3);

    ASSERT_EQ(k.Plany().size(), 1u);
    const TPlan& pl = *k.Plany()[0];
    EXPECT_EQ(pl.Nazwa(), QStringLiteral("Wakacje"));
    EXPECT_EQ(pl.Kwota(), 3000.0);
    EXPECT_EQ(pl.IdKategorii(), 7);
    EXPECT_TRUE(pl.Wykonany());
    EXPECT_TRUE(pl.DodanyDoKolekcji());
    EXPECT_EQ(pl.TypPlanu(), 0);
    EXPECT_EQ(pl.Komentarz(), QStringLiteral("morze"));

    ASSERT_EQ(k.Ograniczenia().size(), 1u);
    const TOgraniczenie& og = *k.Ograniczenia()[0];
    EXPECT_EQ(og.Id(), 20);
    EXPECT_EQ(og.IdKategoriiWydatku(), 7);
    EXPECT_EQ(og.MaxMiesiac(), 500.0);
    EXPECT_EQ(og.MaxRok(), 6000.0);
    EXPECT_EQ(og.RokOgraniczenia(), 2013);
    EXPECT_EQ(Czas(og.Data()), QStringLiteral("2013-05-04 18:00:00"));

    ASSERT_EQ(k.Lokaty().size(), 1u);
    const TLokata& l = *k.Lokaty()[0];
    EXPECT_EQ(l.Nazwa(), QStringLiteral("Lokata"));
    // The start keeps its day and loses its time.
    EXPECT_EQ(Czas(l.DataRozpoczecia()), QStringLiteral("2013-03-01 00:00:00"));
    EXPECT_EQ(l.OkresLokaty(), 6);
    // Units are stored as numbers too, and 2 means months both for a deposit and for the offer
    // checked below.
    EXPECT_EQ(l.JednostkaLokaty(), TJednostkaOkresu::Miesiace);
    EXPECT_EQ(l.IdHarmonogramLokaty(), 22);
    EXPECT_TRUE(l.Aktywna());

    ASSERT_EQ(k.HarmonogramyLokatBankowych().size(), 1u);
    const THarmonogramLokatyBankowej& hl = *k.HarmonogramyLokatBankowych()[0];
    EXPECT_EQ(hl.Bank(), QStringLiteral("Bank"));
    EXPECT_EQ(hl.NazwaHarmonogramu(), QStringLiteral("Oferta"));
    EXPECT_EQ(hl.OkresDepozytu(), 3u);
    EXPECT_EQ(hl.JednostkaDepozytu(), TJednostkaOkresu::Miesiace);
    EXPECT_TRUE(hl.OprocentowanieStaleWCalymOkresieLokaty());
    EXPECT_EQ(hl.OprocentowanieWSkaliRoku(), 4.5);
    EXPECT_EQ(hl.Kapitalizacja(), TKapitalizacja::Miesieczna);
    EXPECT_EQ(hl.KwotaMinimalna(), 1000.0);
    EXPECT_EQ(hl.KwotaMaksymalna(), 50000.0);
    EXPECT_TRUE(hl.WymaganeKontoOsobisteWTymBanku());
    EXPECT_FALSE(hl.MozliwoscWczesniejszegoZerwaniaLokaty());
    EXPECT_EQ(hl.WarunkiWczesniejszegoZerwaniaLokaty(), QStringLiteral("utrata odsetek"));
    EXPECT_EQ(hl.PozostaleInformacje(), QStringLiteral("brak"));
    EXPECT_TRUE(hl.HarmonogramDodanyPrzezUzytkownika());
    EXPECT_EQ(Czas(hl.DataDodaniaModyfikacji()), QStringLiteral("2013-01-15 12:00:30"));

    // The opening leaves the changed flags clear. With nothing unsaved the label function returns
    // this fixed text in brackets and not an empty string.
    EXPECT_TRUE(db->TabeleZapisane());
    EXPECT_EQ(db->EtykietyNiezapisanychTabel(), QStringLiteral("(wszystkie tabele zapisane)"));
}

// The Ids do not follow the dates. Expense 3, one second before midnight on 2 May, belongs between
// 1 (3 May) and 2 (1 May), so sorting by Id in either direction would fail.
TEST_F(Wczytywanie, ExpensesAndIncomesComeNewestFirst) {
    Wykonaj(QStringLiteral(
        "INSERT INTO Wydatki (Id, IdKategoriaWydatki, Ile, IdKategoriaOszczednosci, Data, IdOsoba) VALUES "
        "(1, 1, 1, 1, '2013-05-03 09:00', 1), (2, 1, 2, 1, '2013-05-01 10:00', 1), (3, 1, 3, 1, '2013-05-02 "
        "23:59:59', 1);"
        "INSERT INTO Przychody (Id, IdKategoriaPrzychody, Ile, IdKategoriaOszczednosci, Data, IdOsoba) "
        "VALUES "
        "(1, 1, 1, 1, '2012-01-01 00:00', 1), (2, 1, 2, 1, '2014-01-01 00:00', 1);"));
    auto db = Otworz();
    const auto& w = db->Kolekcje()->Wydatki();
    ASSERT_EQ(w.size(), 3u);
    EXPECT_EQ(w[0]->Id(), 1);
    EXPECT_EQ(w[1]->Id(), 3);
    EXPECT_EQ(w[2]->Id(), 2);
    const auto& p = db->Kolekcje()->Przychody();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0]->Id(), 2);
}

// A smaller weight comes first, and equal weights are settled by name. The rows are inserted in
// another order, so the order in the file cannot give the expected result.
TEST_F(Wczytywanie, CategoriesPersonsAndSavingsComeByWeightThenName) {
    Wykonaj(QStringLiteral(
        "INSERT INTO KategorieOszczednosci VALUES (1, 'Konto', 0, 1, 0, 10), (2, 'Portfel', 0, 1, 0, 5), "
        "(3, 'Akcje', 0, 0, 0, 10);"
        "INSERT INTO Oszczednosci VALUES (1, 1, 10, '2013-01-01 00:00', NULL, 1), (2, 3, 20, '2013-01-01 "
        "00:00', NULL, 1), "
        "(3, 2, 30, '2013-01-01 00:00', NULL, 1);"
        "INSERT INTO Osoby VALUES (1, 'Zenon', 'Nowak', NULL, NULL, NULL, 0, 1), (2, 'Adam', 'Zając', NULL, "
        "NULL, NULL, 0, 1), "
        "(3, 'Ewa', 'Kot', NULL, NULL, NULL, 0, 0);"));
    auto db = Otworz();
    TKolekcjeDanych& k = *db->Kolekcje();

    QStringList kategorie;
    for (const auto& r : k.KategorieOszczednosci())
        kategorie << r->Opis();
    // 'Portfel' leads with weight 5. 'Akcje' and 'Konto' share weight 10, so the alphabet decides
    // between them although 'Konto' has the lower Id.
    EXPECT_EQ(kategorie, QStringList({"Portfel", "Akcje", "Konto"}));
    // Savings follow their categories: 'Portfel' (5), then 'Akcje' and 'Konto' (10) by name.
    QList<int32_t> oszczednosci;
    for (const auto& r : k.Oszczednosci())
        oszczednosci << r->Id();
    // Row 3 belongs to category 2 ('Portfel'), row 2 to category 3 ('Akcje') and row 1 to category
    // 1 ('Konto').
    EXPECT_EQ(oszczednosci, QList<int32_t>({3, 2, 1}));
    EXPECT_EQ(k.Oszczednosci()[0]->WagaIdKatOszczednosci(), 5u);
    QStringList osoby;
    for (const auto& r : k.Osoby())
        osoby << r->Imie();
    // Ewa has weight 0. Adam Zając and Zenon Nowak both have 1, and the first name decides, since
    // by surname Nowak would come before Zając.
    EXPECT_EQ(osoby, QStringList({"Ewa", "Adam", "Zenon"}));
}

// Three load methods treat unsaved changes differently, and two of their names differ by one
// letter. WczytajDaneZTabeliDoKolekcji respects the flag of the table it is given,
// WczytajDaneZTabelDoKolekcji overrides it for the named table, and OdswiezZawartoscKolekcji
// overrides it as well.
TEST_F(Wczytywanie, AListWithUnsavedChangesIsOverwrittenOnlyWhenNamed) {
    Wykonaj(QStringLiteral(
        "INSERT INTO Wydatki (IdKategoriaWydatki, Ile, IdKategoriaOszczednosci, Data, IdOsoba) "
        "VALUES (1, 10, 1, '2013-05-01 10:00', 1);"
        "INSERT INTO Ograniczenia VALUES (1, 1, 100, 1200, 2013, '2013-01-01 00:00');"));
    auto db = Otworz();
    TKolekcjeDanych& k = *db->Kolekcje();
    k.Wydatki()[0]->SetIle(99);
    // The loads go by the flag of the list, so the test sets it together with the changed amount.
    k.SetZmienionoINiezapisanoWydatki(true);
    // This changes the file behind the open database. The limits have no unsaved changes, so the
    // next load may take the new value.
    Wykonaj(QStringLiteral("UPDATE Ograniczenia SET MaxMiesiac = 200;"));

    // Pusta names no table, so every flagged list is spared: the expense keeps its unsaved 99
    // while the limit moves from 100 to 200.
    db->WczytajDaneZTabelDoKolekcji(TTabele::Pusta);
    EXPECT_EQ(k.Wydatki()[0]->Ile(), 99.0);
    EXPECT_EQ(k.Ograniczenia()[0]->MaxMiesiac(), 200.0);
    db->WczytajDaneZTabeliDoKolekcji(TTabele::Wydatki);
    EXPECT_EQ(k.Wydatki()[0]->Ile(), 99.0);

    // Naming the table gives up the unsaved 99, brings back the 10 from the file and clears the
    // flag. Rows are fetched from the list again after each load, because a load may replace the
    // objects.
    db->WczytajDaneZTabelDoKolekcji(TTabele::Wydatki);
    EXPECT_EQ(k.Wydatki()[0]->Ile(), 10.0);
    EXPECT_FALSE(k.ZmienionoINiezapisanoWydatki());

    k.SetZmienionoINiezapisanoWydatki(true);
    k.Wydatki().clear();
    db->OdswiezZawartoscKolekcji(TTabele::Wydatki);
    EXPECT_EQ(k.Wydatki().size(), 1u);
    EXPECT_FALSE(k.ZmienionoINiezapisanoWydatki());

    // The two standing-order histories and the deposits with their offers share one flag each.
    k.SetZmienionoINiezapisanoLokaty(true);
    Wykonaj(QStringLiteral(
        "INSERT INTO Lokaty (Nazwa, Kwota, DataRozpoczecia) VALUES ('L', 1, '2013-01-01 00:00');"));
    // The flag set for the deposits also blocks a load asked for their offers, so the new deposit
    // stays unseen. Naming the offers in the overriding load reads the deposits too and clears the
    // shared flag.
    db->WczytajDaneZTabeliDoKolekcji(TTabele::HarmonogramyLokatBankowych);
    EXPECT_TRUE(k.Lokaty().empty());
    db->WczytajDaneZTabelDoKolekcji(TTabele::HarmonogramyLokatBankowych);
    EXPECT_EQ(k.Lokaty().size(), 1u);
    EXPECT_FALSE(k.ZmienionoINiezapisanoLokaty());
}

// These questions cover different sets of tables, so one may answer true while another reports
// something unsaved. Flags are set by hand, without touching a row.
TEST_F(Wczytywanie, SavedStateQuestionsFollowTheFlags) {
    auto db = Otworz();
    TKolekcjeDanych& k = *db->Kolekcje();
    // Right after the opening nothing is unsaved, yet these three values give false. Offers are
    // asked about through Lokaty, and the other two do not stand for a single table, so false
    // alone does not prove unsaved changes.
    EXPECT_FALSE(db->TabelaZapisana(TTabele::HarmonogramyLokatBankowych));
    EXPECT_FALSE(db->TabelaZapisana(TTabele::Pusta));
    EXPECT_FALSE(db->TabelaZapisana(TTabele::PrzychodyIRozchody));
    EXPECT_TRUE(db->TabelaZapisana(TTabele::Lokaty));

    k.SetZmienionoINiezapisanoOgraniczenia(true);
    // Unsaved limits leave this answer true. They show up when the table is asked about directly
    // and in the labels.
    EXPECT_TRUE(db->TabeleZapisane());
    EXPECT_FALSE(db->TabelaZapisana(TTabele::Ograniczenia));
    EXPECT_EQ(db->EtykietyNiezapisanychTabel(), QStringLiteral("Ograniczenia"));
    k.SetZmienionoINiezapisanoOgraniczenia(false);

    k.SetZmienionoINiezapisanoLokaty(true);
    EXPECT_FALSE(db->TabelaZapisana(TTabele::Lokaty));
    // Unsaved deposits do not affect the general answer either, although the direct question about
    // them gives false.
    EXPECT_TRUE(db->TabeleZapisane());
    k.SetZmienionoINiezapisanoLokaty(false);

    k.SetZmienionoINiezapisanoHistorieZlecenStalych(true);
    k.SetZmienionoINiezapisanoWydatki(true);
    // Two flags are set but three labels come back, because the one history flag stands for both
    // the expense and the income history. The question about categories stays true, as neither
    // flag concerns it.
    EXPECT_FALSE(db->TabeleZapisane());
    EXPECT_TRUE(db->TabeleZKategoriamiZapisane());
    EXPECT_EQ(
        db->EtykietyNiezapisanychTabel(),
        QStringLiteral("Wydatki, Historia zleceń stałych - wydatki, Historia zleceń stałych - przychody"));

    k.SetZmienionoINiezapisanoOsoby(true);
    // The expense and history flags are still set from above and did not matter there, so it is
    // the persons flag that turns this answer to false.
    EXPECT_FALSE(db->TabeleZKategoriamiZapisane());
}

// Of four deposits one counts. A (1000) is active and running, B is inactive, C is marked as
// deleted in memory, and D ran for one month from January 2000, so the entry shows 1000.
TEST_F(Wczytywanie, ActiveRunningDepositsShowAsOneExtraSavingsEntry) {
    // Starting today keeps the twelve-month deposits running whenever the test is run.
    const QString start = FormatDateTimeMinutes(Today());
    Wykonaj(
        QStringLiteral("INSERT INTO KategorieOszczednosci VALUES (1, 'Konto', 0, 1, 0, 10);"
                       "INSERT INTO Oszczednosci VALUES (1, 1, 10, '2013-01-01 00:00', NULL, 1);"
                       "INSERT INTO Lokaty VALUES (1, 'A', 1000, '%1', 12, 2, -1, 1), (2, 'B', 500, '%1', "
                       "12, 2, -1, 0), "
                       "(3, 'C', 200, '%1', 12, 2, -1, 1), (4, 'D', 300, '2000-01-01 00:00', 1, 2, -1, 1);")
            .arg(start));
    auto db = Otworz();
    TKolekcjeDanych& k = *db->Kolekcje();
    // The deposit is marked as deleted but stays in the list and in the file, so the total has to
    // look at the mark.
    for (const auto& l : k.Lokaty())
        if (l->Id() == 3)
            l->SetZmiany(TTypModyfikacji::Usunieto);

    // The second call with the same value must not add a second entry. Two rows are expected: the
    // real one and the extra one.
    db->SetPokazujLokatyWOszczednosciach(true);
    db->SetPokazujLokatyWOszczednosciach(true);
    ASSERT_EQ(k.Oszczednosci().size(), 2u);
    // This reference is not used after the refresh below, which may replace the entry it points
    // to.
    const TOszczednosc& lokaty = *k.Oszczednosci().back();
    EXPECT_TRUE(lokaty.OszczednoscZTabeliLokaty());
    EXPECT_EQ(lokaty.Ile(), 1000.0);
    // The entry stands for no row of the table, so its category and its Id are negative. Its
    // weight is the largest signed 32-bit number, and its place is at the end of the list.
    EXPECT_EQ(lokaty.IdKategoriaOszczednosci(), -1000);
    EXPECT_EQ(lokaty.Id(), -1);
    EXPECT_EQ(lokaty.WagaIdKatOszczednosci(), 2147483647u);
    EXPECT_EQ(lokaty.Zmiany(), TTypModyfikacji::BezZmian);
    EXPECT_TRUE(lokaty.Komentarz().startsWith(QStringLiteral("<a href=")));
    EXPECT_TRUE(lokaty.Komentarz().endsWith(QStringLiteral(">Ranking lokat bankowych</a>")));
    // Showing the entry is not a change to the savings, so the flag must stay clear.
    EXPECT_FALSE(k.ZmienionoINiezapisanoOszczednosci());

    // Reading the savings again keeps the entry, once.
    db->OdswiezZawartoscKolekcji(TTabele::Oszczednosci);
    EXPECT_EQ(k.Oszczednosci().size(), 2u);
    EXPECT_TRUE(k.Oszczednosci().back()->OszczednoscZTabeliLokaty());

    // Switching the display off takes out the extra entry and leaves the real savings row.
    db->SetPokazujLokatyWOszczednosciach(false);
    ASSERT_EQ(k.Oszczednosci().size(), 1u);
    EXPECT_FALSE(k.Oszczednosci()[0]->OszczednoscZTabeliLokaty());
}

// 'banan' is stored twice and comes back once, and the row with NULL adds no empty string. Capital
// letters do not separate the words, and 'Ćma' follows 'cebula'.
TEST_F(Wczytywanie, DistinctColumnValuesSkipNullsAndSortIgnoringCase) {
    Wykonaj(QStringLiteral(
        "INSERT INTO Wydatki (IdKategoriaWydatki, Ile, IdKategoriaOszczednosci, Data, IdOsoba, Komentarz) "
        "VALUES "
        "(1, 1, 1, '2013-01-01 00:00', 1, 'banan'), (1, 1, 1, '2013-01-01 00:00', 1, NULL), "
        "(1, 1, 1, '2013-01-01 00:00', 1, 'Ćma'), (1, 1, 1, '2013-01-01 00:00', 1, 'banan'), "
        "(1, 1, 1, '2013-01-01 00:00', 1, 'Arbuz'), (1, 1, 1, '2013-01-01 00:00', 1, 'cebula');"));
    auto db = Otworz();
    const std::optional<QStringList> komentarze =
        db->PobierzZawartoscKolumny(TTabele::Wydatki, QStringLiteral("Komentarz"));
    ASSERT_TRUE(komentarze.has_value());
    EXPECT_EQ(*komentarze, QStringList({"Arbuz", "banan", "cebula", "Ćma"}));
    // A column that does not exist, or a value that names no table, gives no list at all. Callers
    // can tell this from an empty list, which would mean a column without values.
    EXPECT_FALSE(db->PobierzZawartoscKolumny(TTabele::Wydatki, QStringLiteral("Brak")).has_value());
    EXPECT_FALSE(db->PobierzZawartoscKolumny(TTabele::Pusta, QStringLiteral("Komentarz")).has_value());
}

// A result table handed to the host keeps the order of the collections: C has weight 1, then A and
// B share weight 2 and follow by name.
TEST_F(Wczytywanie, WholeTablesForTheHostByTableOrByName) {
    Wykonaj(QStringLiteral(
        "INSERT INTO KategorieWydatkow VALUES (1, 'B', 0, 2), (2, 'A', 0, 2), (3, 'C', 0, 1);"));
    auto db = Otworz();
    TTabelaWynikowSQLite kategorie = db->PobierzDaneZTabeli(TTabele::Kategorie_Wydatki);
    QStringList opisy;
    for (kategorie.Pierwszy(); !kategorie.Koniec(); kategorie.Nastepny())
        opisy << kategorie.Tekst(QStringLiteral("Opis"));
    EXPECT_EQ(opisy, QStringList({"C", "A", "B"}));

    // The overload taking a name accepts views as well. A view without rows is a valid result with
    // a count of zero.
    TTabelaWynikowSQLite widok = db->PobierzDaneZTabeli(QStringLiteral("vWydatki"));
    EXPECT_EQ(widok.IloscWierszy(), 0);
    // Unlike the question about one column, which returns an empty optional, a wrong table here
    // raises EBlad in both overloads.
    EXPECT_THROW(db->PobierzDaneZTabeli(TTabele::Pusta), EBlad);
    EXPECT_THROW(db->PobierzDaneZTabeli(QStringLiteral("Brak")), EBlad);
}

// ---- Rows that do not convert ---------------------------------------------------------

struct TZlyWiersz {
    // This becomes the last part of the test name, so it must be unique and made of letters,
    // digits or underscores.
    const char* Nazwa;
    const char* Tworzenie; // a table of loose declarations holding the row, before the first opening
    const char* Tabela;
    const char* Kolumna;
    // The Id is kept as text because one case uses 5000000000, which does not fit in 32 bits.
    const char* Id;
};

// The columns carry no NOT NULL or CHECK, so SQLite accepts the bad rows. Text that is no number
// stays text even in an INTEGER or REAL column, and 2.5 stays a fraction. The good row 1 comes
// first, so a message that simply named the first row would fail.
const char* const LuzneWydatki =
    R"(CREATE TABLE "Wydatki" ("Id" INTEGER PRIMARY KEY, "IdKategoriaWydatki" INTEGER, "Ile" REAL, "IdKategoriaOszczednosci" INTEGER, "Data" DATETIME, "IdOsoba" INTEGER, "Komentarz" TEXT, "ZlecenieStale" BOOL, "Zalacznik" TEXT);
       INSERT INTO Wydatki VALUES (1, 1, 1, 1, '2013-01-01 00:00', 1, NULL, 0, NULL);)";

// The cases cover dates that are missing, unreadable or not in the calendar (30 February), flags
// that are NULL or text, text as an amount, and whole numbers with a fraction or outside
// -2147483648 to 2147483647. Each case holds one bad value, so the expected column is certain.
const TZlyWiersz ZleWiersze[] = {
    {"DataNieJestData", "INSERT INTO Wydatki VALUES (7, 1, 1, 1, 'wczoraj', 1, NULL, 0, NULL);", "Wydatki",
     "Data", "7"},
    {"DataNull", "INSERT INTO Wydatki VALUES (7, 1, 1, 1, NULL, 1, NULL, 0, NULL);", "Wydatki", "Data", "7"},
    {"DataNiemozliwa", "INSERT INTO Wydatki VALUES (7, 1, 1, 1, '2013-02-30 10:00', 1, NULL, 0, NULL);",
     "Wydatki", "Data", "7"},
    {"BoolNull", "INSERT INTO Wydatki VALUES (8, 1, 1, 1, '2013-01-01 00:00', 1, NULL, NULL, NULL);",
     "Wydatki", "ZlecenieStale", "8"},
    {"BoolTekst", "INSERT INTO Wydatki VALUES (8, 1, 1, 1, '2013-01-01 00:00', 1, NULL, 'tak', NULL);",
     "Wydatki", "ZlecenieStale", "8"},
    {"TekstWKwocie", "INSERT INTO Wydatki VALUES (9, 1, 'dużo', 1, '2013-01-01 00:00', 1, NULL, 0, NULL);",
     "Wydatki", "Ile", "9"},
    {"IdPonad32Bity",
     "INSERT INTO Wydatki VALUES (5000000000, 1, 1, 1, '2013-01-01 00:00', 1, NULL, 0, NULL);", "Wydatki",
     "Id", "5000000000"},
    {"OdwolaniePonad32Bity",
     "INSERT INTO Wydatki VALUES (10, 1, 1, 1, '2013-01-01 00:00', -3000000000, NULL, 0, NULL);", "Wydatki",
     "IdOsoba", "10"},
    {"UlamekWLiczbieCalkowitej",
     "INSERT INTO Wydatki VALUES (11, 2.5, 1, 1, '2013-01-01 00:00', 1, NULL, 0, NULL);", "Wydatki",
     "IdKategoriaWydatki", "11"},
    {"TekstWLiczbieCalkowitej",
     "INSERT INTO Wydatki VALUES (12, 'pierwsza', 1, 1, '2013-01-01 00:00', 1, NULL, 0, NULL);", "Wydatki",
     "IdKategoriaWydatki", "12"},
};

// This fixture creates no empty database first. The test makes the table itself, and CREATE TABLE
// would fail if one of that name were already there.
class ZlyWiersz : public ProjektTestowy, public ::testing::WithParamInterface<TZlyWiersz> {};

// The opening reads all tables, so one unreadable value is enough to stop it, and the message has
// to lead the user to the exact cell.
TEST_P(ZlyWiersz, TheLoadFailsNamingTableColumnAndRow) {
    const TZlyWiersz& przypadek = GetParam();
    Wykonaj(QString::fromUtf8(LuzneWydatki) + QString::fromUtf8(przypadek.Tworzenie));

    const QString komunikat = BladOtwarcia(fSciezka);

    // The comparison ends at the colon, since the reason that follows depends on the kind of bad
    // value.
    EXPECT_TRUE(komunikat.startsWith(
        QStringLiteral("Nie udało się wczytać danych z tabeli \"%1\": wartość w kolumnie "
                       "\"%2\" w wierszu o Id %3 nie daje się odczytać: ")
            .arg(QString::fromUtf8(przypadek.Tabela), QString::fromUtf8(przypadek.Kolumna),
                 QString::fromUtf8(przypadek.Id))))
        << komunikat;
}

// The first argument is a prefix and not the fixture of that name. A full test name reads
// Wczytywanie/ZlyWiersz.TheLoadFailsNamingTableColumnAndRow/DataNull, which is what a test filter
// has to match.
INSTANTIATE_TEST_SUITE_P(Wczytywanie, ZlyWiersz, ::testing::ValuesIn(ZleWiersze),
                         [](const auto& przypadek) { return std::string(przypadek.param.Nazwa); });

// The same fault is met twice: during the opening, which fails as a whole, and during a later
// refresh, which fails while the database stays open and usable.
TEST_F(Wczytywanie, ABadRowFoundOnReloadLeavesTheFileAsItWas) {
    Wykonaj(QStringLiteral(
        "INSERT INTO Wydatki (Id, IdKategoriaWydatki, Ile, IdKategoriaOszczednosci, Data, IdOsoba) VALUES "
        "(1, 1, 1, 1, '2013-01-01 00:00', 1), (2, 1, 2, 1, '2013-01-02 00:00', 1);"
        "INSERT INTO Ograniczenia VALUES (1, 1, 'sto', 0, 2013, '2013-01-01 00:00');"));
    EXPECT_EQ(BladOtwarcia(fSciezka),
              QStringLiteral(
                  "Nie udało się wczytać danych z tabeli \"Ograniczenia\": wartość w kolumnie \"MaxMiesiac\" "
                  "w wierszu o Id 1 nie daje się odczytać: 'sto' nie jest liczbą."));
    // The failed opening leaves the file free for other connections, so it can be mended with SQL
    // and then opened normally.
    Wykonaj(QStringLiteral("UPDATE Ograniczenia SET MaxMiesiac = 100;"));
    auto db = Otworz();
    // The column takes 'x' as text, and the open database learns of it when it next reads the
    // table. The bytes are saved after this change so that the comparison below covers the refresh
    // alone.
    Wykonaj(QStringLiteral("UPDATE Wydatki SET Ile = 'x' WHERE Id = 2;"));
    const QByteArray przed = Zawartosc(fSciezka);

    // The message is needed as well as the exception type, hence a try block. FAIL ends the test
    // if the refresh returns normally.
    try {
        db->OdswiezZawartoscKolekcji(TTabele::Wydatki);
        FAIL() << "the load succeeded";
    } catch (const EBlad& blad) {
        EXPECT_TRUE(blad.Komunikat().contains(QStringLiteral("\"Ile\" w wierszu o Id 2")))
            << blad.Komunikat();
    }
    EXPECT_EQ(Zawartosc(fSciezka), przed);
    // SQLite keeps a rollback journal beside the file during a write transaction, so a leftover
    // one would mean an unfinished write.
    EXPECT_FALSE(QFileInfo::exists(fSciezka + QStringLiteral("-journal")));
    // Other tables still load; the failing one waits for the file to be mended.
    EXPECT_NO_THROW(db->OdswiezZawartoscKolekcji(TTabele::Ograniczenia));
    // Once the value is mended, the same open database reads both rows again without being
    // reopened.
    Wykonaj(QStringLiteral("UPDATE Wydatki SET Ile = 2 WHERE Id = 2;"));
    db->OdswiezZawartoscKolekcji(TTabele::Wydatki);
    EXPECT_EQ(db->Kolekcje()->Wydatki().size(), 2u);
}

} // namespace
