/*
 * Checks the date and amount queries of TKolekcjeDanych on small lists built in memory: which
 * years and months a table holds, its latest date, its sums and extremes, and whether a record
 * counts as changed. Several of the date queries also sort the list they read, so tests compare
 * the order of ids left behind as well as the answer. The short tests pin edge cases with
 * hand-picked records. The last test fills one large ledger and compares the queries with plain
 * loops over the same records, shuffling the list before those whose sorting matters.
 */
#include "Rekordy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>

using namespace rekordy;

// A deleted record still counts here: record 3 is the only one from 2012, and 2012 is listed.
// Sorting covers the whole list by full date, so January 2011 (id 4) comes before June 2011 (id
// 1). People have no dates to list and give an empty answer.
TEST(Daty, YearsAscendingAndTheListLeftOldestFirst) {
    TKolekcjeDanych k;
    k.Wydatki().push_back(Wydatek(1, D(2011, 6, 1)));
    k.Wydatki().push_back(Wydatek(2, D(2013, 1, 1)));
    k.Wydatki().push_back(Wydatek(3, D(2012, 3, 1), 0, Z::Usunieto));
    k.Wydatki().push_back(Wydatek(4, D(2011, 1, 1)));
    EXPECT_EQ(k.PobierzLataZKolekcji(TTabele::Wydatki), (std::vector<uint16_t>{2011, 2012, 2013}));
    EXPECT_EQ(Id(k.Wydatki()), (std::vector<int32_t>{4, 1, 3, 2}));

    k.Plany().push_back(Plan(1, D(2020, 1, 1)));
    k.Plany().push_back(Plan(2, D(2019, 1, 1)));
    EXPECT_EQ(k.PobierzLataZKolekcji(TTabele::Plany), (std::vector<uint16_t>{2019, 2020}));
    EXPECT_EQ(Id(k.Plany()), (std::vector<int32_t>{2, 1}));
    EXPECT_TRUE(k.PobierzLataZKolekcji(TTabele::Osoby).empty());
}

// With a yearly maximum of 1200 but a monthly one of 0, 2014 is left out; setting the monthly one
// to 100 brings it in. Two limits then share 2014, which is listed once, after 2012.
TEST(Daty, LimitYearsNeedBothMaxima) {
    TKolekcjeDanych k;
    k.Ograniczenia().push_back(Ograniczenie(1, 2014, 0, 1200));
    EXPECT_TRUE(k.PobierzLataZKolekcji(TTabele::Ograniczenia).empty());
    k.Ograniczenia().front()->SetMaxMiesiac(100);
    k.Ograniczenia().push_back(Ograniczenie(2, 2012, 10, 10));
    k.Ograniczenia().push_back(Ograniczenie(3, 2014, 10, 10));
    EXPECT_EQ(k.PobierzLataZKolekcji(TTabele::Ograniczenia), (std::vector<uint16_t>{2012, 2014}));
}

TEST(Daty, MonthKeysOldestFirstWithinAYear) {
    TKolekcjeDanych k;
    k.Wydatki().push_back(Wydatek(1, D(2013, 3, 20)));
    k.Wydatki().push_back(Wydatek(2, D(2013, 1, 5)));
    k.Wydatki().push_back(Wydatek(3, D(2013, 3, 2)));
    k.Wydatki().push_back(Wydatek(4, D(2014, 2, 2)));
    // The year narrows the names but not the sorting: record 4 from 2014 is missing from the
    // answer, yet it takes its place at the end of the list. The two March records give one name.
    EXPECT_EQ(k.PobierzNazwyMiesiecyZKolekcji(TTabele::Wydatki, 2013),
              (QStringList{QStringLiteral("styczeń 2013"), QStringLiteral("marzec 2013")}));
    EXPECT_EQ(Id(k.Wydatki()), (std::vector<int32_t>{2, 3, 1, 4}));
    // Year 0 stands for every year, so the names run on across the turn of the year: March 2013,
    // then February 2014.
    EXPECT_EQ(k.PobierzNazwyMiesiecyZKolekcji(TTabele::Wydatki, 0),
              (QStringList{QStringLiteral("styczeń 2013"), QStringLiteral("marzec 2013"),
                           QStringLiteral("luty 2014")}));
    EXPECT_TRUE(k.PobierzNazwyMiesiecyZKolekcji(TTabele::Wydatki, 2012).isEmpty());
    EXPECT_TRUE(k.PobierzNazwyMiesiecyZKolekcji(TTabele::Ograniczenia, 0).isEmpty());

    k.Oszczednosci().push_back(Oszczednosc(1, 1, 0, 1, Z::BezZmian, D(2013, 5, 1)));
    EXPECT_EQ(k.PobierzNazwyMiesiecyZKolekcji(TTabele::Oszczednosci, 0),
              QStringList{QStringLiteral("maj 2013")});
}

TEST(Daty, CommonMonthListsOfTransactionsAndPlans) {
    TKolekcjeDanych k;
    k.Wydatki().push_back(Wydatek(1, D(2013, 4, 10)));
    k.Wydatki().push_back(Wydatek(2, D(2013, 4, 12)));
    k.Przychody().push_back(Przychod(1, D(2013, 2, 1)));
    // The names come oldest first although the lists themselves end up in the opposite order, so
    // the one cannot be read off the other.
    EXPECT_EQ(k.PobierzWspolnaListeMiesiecyPrzychodowIWydatkow(),
              (QStringList{QStringLiteral("luty 2013"), QStringLiteral("kwiecień 2013")}));
    // Both lists are left newest first.
    EXPECT_EQ(Id(k.Wydatki()), (std::vector<int32_t>{2, 1}));

    TKolekcjeDanych p;
    // The third argument decides the side a plan is listed with: 0 goes with expenses (May), 1
    // with incomes (June). Unlike in the list of years, deleted records do not count, so neither
    // July nor January appears.
    p.Plany().push_back(Plan(1, D(2013, 5, 3), 0));
    p.Plany().push_back(Plan(2, D(2013, 6, 3), 1));
    p.Plany().push_back(Plan(3, D(2013, 7, 3), 0, Z::Usunieto));
    p.Przychody().push_back(Przychod(1, D(2013, 1, 3), 0, Z::Usunieto));
    EXPECT_EQ(p.PobierzWspolnaListeDatDlaWydatkowIPlanow(), QStringList{QStringLiteral("maj 2013")});
    EXPECT_EQ(p.PobierzWspolnaListeDatDlaPrzychodowIPlanow(), QStringList{QStringLiteral("czerwiec 2013")});
    EXPECT_TRUE(TKolekcjeDanych().PobierzWspolnaListeDatDlaWydatkowIPlanow().isEmpty());
}

TEST(Daty, LatestExpenseOfAYear) {
    TKolekcjeDanych k;
    // Without any expense the answer is not an empty date but one second past midnight on 1
    // January of the year asked for.
    EXPECT_EQ(k.PobierzMaxDateWydatkowWRoku(2014), D(2014, 1, 1, 0, 0, 1));
    k.Wydatki().push_back(Wydatek(1, D(2013, 3, 1)));
    k.Wydatki().push_back(Wydatek(2, D(2013, 12, 31, 23, 59)));
    k.Wydatki().push_back(Wydatek(3, D(2014, 1, 1)));
    EXPECT_EQ(k.PobierzMaxDateWydatkowWRoku(2013), D(2013, 12, 31, 23, 59));
    EXPECT_EQ(Id(k.Wydatki()), (std::vector<int32_t>{3, 2, 1}));
}

// The largest amount never falls below 0, so {-5, -3} gives 0 and not -3. The smallest has no such
// limit from above: {5, 3} gives 3. An empty list gives 0 for both and for the sum.
TEST(Daty, SumsAndExtremes) {
    struct Przypadek {
        std::vector<double> kwoty;
        double najwieksza, najmniejsza, suma;
    } przypadki[] = {
        {{-5, -3}, 0, -5, -8},
        {{5, 3}, 5, 3, 8},
        {{}, 0, 0, 0},
    };
    for (const Przypadek& p : przypadki) {
        TKolekcjeDanych k;
        for (double kw : p.kwoty) {
            k.Przychody().push_back(Przychod(1, D(2013, 1, 1), kw));
            k.Oszczednosci().push_back(Oszczednosc(1, 1, kw));
        }
        for (TTabele t : {TTabele::Przychody, TTabele::Oszczednosci}) {
            EXPECT_EQ(k.PobierzNajwiekszaWartoscZKolekcji(t), p.najwieksza);
            EXPECT_EQ(k.PobierzNajmniejszaWartoscZKolekcji(t), p.najmniejsza);
            EXPECT_EQ(k.ObliczLacznaSumeWKolekcjiDanych(t), p.suma);
        }
        EXPECT_EQ(k.PobierzNajmniejszaWartoscZKolekcji(TTabele::Plany), 0);
    }
}

TEST(Daty, ExtremesInAYearAndAMonth) {
    TKolekcjeDanych k;
    k.Wydatki().push_back(Wydatek(1, D(2013, 3, 1), 40));
    // The last minute of March still belongs to March and the first of April does not, so March
    // gives 70 while the whole year gives 90. The 500 from 2012 must reach neither.
    k.Wydatki().push_back(Wydatek(2, D(2013, 3, 31, 23, 59), 70));
    k.Wydatki().push_back(Wydatek(3, D(2013, 4, 1), 90));
    k.Wydatki().push_back(Wydatek(4, D(2012, 3, 1), 500));
    EXPECT_EQ(k.PobierzNajwiekszaWartoscZKolekcjiWRoku(TTabele::Wydatki, 2013), 90);
    EXPECT_EQ(k.PobierzNajwiekszaWartoscZKolekcjiWMiesiacu(TTabele::Wydatki, QStringLiteral("marzec 2013")),
              70);
    // The month name must match exactly: a capital letter finds no records, and the answer is then
    // 0, as for a year without any.
    EXPECT_EQ(k.PobierzNajwiekszaWartoscZKolekcjiWMiesiacu(TTabele::Wydatki, QStringLiteral("Marzec 2013")),
              0);
    EXPECT_EQ(k.PobierzNajwiekszaWartoscZKolekcjiWRoku(TTabele::Wydatki, 2011), 0);
}

TEST(Daty, ChangedPositions) {
    TKolekcjeDanych k;
    k.Wydatki().push_back(Wydatek(1, D(2013, 1, 1), 0, Z::Dodano));
    k.Wydatki().push_back(Wydatek(2, D(2013, 1, 1), 0, Z::Usunieto));
    k.Ograniczenia().push_back(Ograniczenie(1, 2013, 1, 1, Z::Dodano));
    k.HistoriaZlecenStalych().push_back(Wykonanie(5, 1, D(2013, 1, 1)));
    k.HistoriaZlecenStalych().back()->SetZmiany(Z::Zmieniono);
    // Added and modified records count as changed. A deleted one (2) does not, and an id that is
    // not in the list (3, or -1 among the limits) gives false instead of failing.
    EXPECT_TRUE(k.SprawdzCzyPozycjaZKolekcjiZostalaZmieniona(1, TTabele::Wydatki));
    EXPECT_FALSE(k.SprawdzCzyPozycjaZKolekcjiZostalaZmieniona(2, TTabele::Wydatki));
    EXPECT_FALSE(k.SprawdzCzyPozycjaZKolekcjiZostalaZmieniona(3, TTabele::Wydatki));
    EXPECT_FALSE(k.SprawdzCzyPozycjaZKolekcjiZostalaZmieniona(-1, TTabele::Ograniczenia));
    // Both table names for standing order history look into the same list, so the one record with
    // id 5 answers for each.
    EXPECT_TRUE(k.SprawdzCzyPozycjaZKolekcjiZostalaZmieniona(5, TTabele::HistoriaZlecenStalychWydatki));
    EXPECT_TRUE(k.SprawdzCzyPozycjaZKolekcjiZostalaZmieniona(5, TTabele::HistoriaZlecenStalychPrzychody));

    // The deposits entry reports no change whatever it stores.
    auto lokaty = Oszczednosc(9, -1000, 0, 1, Z::Zmieniono);
    lokaty->SetOszczednoscZTabeliLokaty(true);
    k.Oszczednosci().push_back(std::move(lokaty));
    EXPECT_FALSE(k.SprawdzCzyPozycjaZKolekcjiZostalaZmieniona(9, TTabele::Oszczednosci));
}

// The month and year queries work on integer months and skip decoding dates
// well inside the last month seen; on a random ledger, with dates crowded at
// month boundaries, they must give what a walk over every record's own Rok and
// Miesiac gives.
TEST(Daty, MonthAndYearQueriesMatchAWalkOverEveryKey) {
    // The fixed seed makes a failing run repeatable with the same standard library.
    std::mt19937 los(3);
    std::uniform_int_distribution<int> dzien(0, 365 * 6);
    std::uniform_int_distribution<int> minuty(0, 24 * 60 - 1);
    std::uniform_int_distribution<int> kwota(0, 1000);
    // Offsets around a month's first midnight. Rounded to the millisecond, 0.4 before midnight
    // goes up into the new month, while 0.6 before it stays in the old one; the whole seconds lie
    // clearly on one side.
    const double przesuniecia[] = {
        0,         -0.6 * OneMillisecond, -0.4 * OneMillisecond, 0.4 * OneMillisecond, -OneSecond,
        OneSecond, -1.01 * OneSecond,     1.01 * OneSecond};
    TKolekcjeDanych k;
    int32_t id = 1;
    for (; id <= 4000; ++id)
        k.Wydatki().push_back(Wydatek(id, D(2009, 11, 1) + dzien(los) + minuty(los) * OneMinute, kwota(los)));
    // Thirty months from January 2010 to June 2012, with eight dates around the start of each: m =
    // 13 gives February 2011.
    for (int m = 0; m < 30; ++m)
        for (double p : przesuniecia)
            k.Wydatki().push_back(Wydatek(id++, D(2010 + m / 12, m % 12 + 1, 1) + p, kwota(los)));
    // Dates next to a month boundary that only they cross, where decoding
    // rounds to the millisecond: the second belongs to January 2031, the
    // fourth to February 2032. Dates before 30 December 1899 count their time
    // of day backwards.
    k.Wydatki().push_back(Wydatek(id++, D(2030, 12, 15), 1));
    k.Wydatki().push_back(Wydatek(id++, D(2031, 1, 1) - 0.4 * OneMillisecond, 1));
    k.Wydatki().push_back(Wydatek(id++, D(2032, 2, 15), 1));
    k.Wydatki().push_back(Wydatek(id++, D(2032, 3, 1) - 0.6 * OneMillisecond, 1));
    // Day -29 less 0.25 is -29.25, which reads as 1 December at 06:00, not as the evening of 30
    // November. Likewise -0.5 is noon on 30 December 1899.
    k.Wydatki().push_back(Wydatek(id++, D(1899, 12, 1) - 0.25, 1));
    k.Wydatki().push_back(Wydatek(id++, D(1899, 12, 30) - 0.5, 1));
    // Years at the edge of the calendar and a date that has no month key.
    k.Wydatki().push_back(Wydatek(id++, D(1, 1, 1), 1));
    k.Wydatki().push_back(Wydatek(id++, D(9999, 12, 31), 1));
    // The calendar's last day, 31 December 9999, is day 2958465, so 3e6 lies past it.
    k.Wydatki().push_back(Wydatek(id++, 3e6, 1));

    // The slow answer: sort, then collect each record's own month name once. It sorts the shared
    // list too, so a caller must note the order left by the fast query before calling it.
    const auto wzorzec = [&k](uint16_t rok) {
        k.PosortujWydatkiPoDacieMalejaco();
        QStringList wynik;
        for (const auto& w : k.Wydatki())
            if (rok == 0 || w->Rok() == rok)
                DodajUnikalnyTekstDoListy(w->Miesiac(), &wynik);
        return wynik;
    };
    for (uint16_t rok : {0, 2009, 2010, 2012, 2030, 2031, 1899, 9999, 1}) {
        // Without a fresh shuffle the list would still be sorted from the previous round, and a
        // query that failed to sort would pass.
        std::shuffle(k.Wydatki().begin(), k.Wydatki().end(), los);
        const QStringList szybko = k.PobierzNazwyMiesiecyZKolekcji(TTabele::Wydatki, rok);
        const std::vector<int32_t> kolejnosc = Id(k.Wydatki());
        EXPECT_EQ(szybko, wzorzec(rok)) << rok;
        EXPECT_EQ(kolejnosc, Id(k.Wydatki()));
    }

    std::vector<uint16_t> lata;
    for (const auto& w : k.Wydatki())
        if (std::find(lata.begin(), lata.end(), w->Rok()) == lata.end())
            lata.push_back(w->Rok());
    std::sort(lata.begin(), lata.end());
    std::shuffle(k.Wydatki().begin(), k.Wydatki().end(), los);
    EXPECT_EQ(k.PobierzLataZKolekcji(TTabele::Wydatki), lata);

    for (uint16_t rok : lata) {
        double najwieksza = 0;
        // Dates before 30 December 1899 are negative. Starting from 0 would beat both December
        // 1899 records, -29.25 and -0.5, where the right answer is -0.5.
        TDateTime ostatnia = -std::numeric_limits<double>::infinity();
        for (const auto& w : k.Wydatki())
            if (w->Rok() == rok) {
                najwieksza = std::max(najwieksza, w->Ile());
                ostatnia = std::max(ostatnia, w->Data());
            }
        EXPECT_EQ(k.PobierzNajwiekszaWartoscZKolekcjiWRoku(TTabele::Wydatki, rok), najwieksza) << rok;
        // The date past the calendar's end also puts its year into lata, whatever Rok gives for
        // it; the latest date is asked only for years a date can have.
        if (rok >= 1 && rok <= 9999) {
            EXPECT_EQ(k.PobierzMaxDateWydatkowWRoku(rok), ostatnia) << rok;
        }
    }
    // The common list of expense and income months, over dates sorted once.
    for (int i = 0; i < 200; ++i)
        k.Przychody().push_back(Przychod(i, D(2005, 1, 1) + dzien(los) * 3 + 0.5, 1));
    // Merging all the dates and sorting them once makes the first appearance of each month name
    // fall in calendar order, so the expected list needs no sorting of its own.
    std::vector<TDateTime> daty;
    for (const auto& w : k.Wydatki())
        daty.push_back(w->Data());
    for (const auto& p : k.Przychody())
        daty.push_back(p->Data());
    std::sort(daty.begin(), daty.end());
    QStringList wspolne;
    for (TDateTime d : daty)
        if (!wspolne.contains(PobierzNazweMiesiaca(d), Qt::CaseInsensitive))
            wspolne.append(PobierzNazweMiesiaca(d));
    EXPECT_EQ(k.PobierzWspolnaListeMiesiecyPrzychodowIWydatkow(), wspolne);

    // Each month of the ledger is checked against its records' own names, including the months
    // that only a rounded date reaches, such as January 2031.
    for (const QString& miesiac : k.PobierzNazwyMiesiecyZKolekcji(TTabele::Wydatki, 0)) {
        double najwieksza = 0;
        for (const auto& w : k.Wydatki())
            if (w->Miesiac() == miesiac)
                najwieksza = std::max(najwieksza, w->Ile());
        EXPECT_EQ(k.PobierzNajwiekszaWartoscZKolekcjiWMiesiacu(TTabele::Wydatki, miesiac), najwieksza)
            << miesiac;
    }
}
