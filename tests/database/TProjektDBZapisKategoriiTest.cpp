// Saving persons and the three kinds of categories: statement forms, the
// refusals of rows still in use or still needed, following new ids into the
// records that refer to them, and the small edits the host makes to them.

#include "ZapisTestowy.h"

#include <functional>
#include <vector>

namespace {

// The refusal of a category still in use; srodek says where it is used.
QString KategoriaWUzyciu(const QString& d, const QString& srodek, const QString& captionKategorii) {
    // Builds the expected line for the three category tests, which differ in srodek and in the
    // table caption. The name d appears twice. srodek has to end with its own full stop, because
    // the text after it starts a new sentence with a space.
    return QStringLiteral(" • Nie udało się usunąć \"") + d + QStringLiteral("\" - pozycja jest w użyciu, ") +
           srodek + QStringLiteral(" Możesz też wyłączyć widoczność tej pozycji w ") + captionKategorii +
           QStringLiteral(", wówczas dodając nową pozycję do tabeli nie będzie można wybrać \"") + d +
           QStringLiteral("\" z listy.");
}

// The inner quotes close the first table name and open the second. The outer pair comes from the
// text this is put into, giving "...wydatki"/"...przychody".
const QString Historie =
    QStringLiteral("Historia zleceń stałych - wydatki\"/\"Historia zleceń stałych - przychody");

// The seed gives each reason for keeping or deleting a row its own record, and the tests mark
// records in fK, save one table, and compare the exact SQL, the report and the reloaded
// collection. Changing a seeded row therefore shifts expected texts, ids and orders in several
// tests at once.
class ZapisKategorii : public ZapisTestowy {
protected:
    void SetUp() override {
        ZapisTestowy::SetUp();
        // Expense category 1 is held by an expense, 2 by a standing order, 3 by a plan, 4 by
        // nothing but a limit, and 5 by nothing. Income categories 1, 2 and 3 follow the same
        // pattern as the first three. Savings category 2 is held by an income and a transfer, 3 by
        // the transfer alone, 4 by nothing. The weights are all 10, so names decide the order
        // where a list is sorted by weight first.
        OtworzZWierszami(QStringLiteral(
            "INSERT INTO KategorieWydatkow VALUES (1, 'Jedzenie', 0, 10), (2, 'Paliwo', 0, 10), (3, "
            "'Czynsz', 0, 10), "
            "(4, 'Wolna', 0, 10), (5, 'Media', 0, 10);"
            "INSERT INTO KategoriePrzychodow VALUES (1, 'Pensja', 0, 10), (2, 'Premia', 0, 10), (3, "
            "'Odsetki', 0, 10);"
            "INSERT INTO KategorieOszczednosci VALUES (1, 'Konto', 0, 1, 0, 10), (2, 'Karta', 0, 1, 1, 10), "
            "(3, 'Lokata', 0, 0, 0, 10), (4, 'Stara', 0, 1, 0, 10);"
            "INSERT INTO Osoby VALUES (1, 'Jan', 'Kowalski', NULL, NULL, NULL, 0, 10), "
            "(2, 'Anna', 'Nowak', 'Ania', 'ul. A 1', '123', 0, 10), (3, 'Ewa', 'Wolna', NULL, NULL, NULL, 0, "
            "10), "
            "(4, 'Olga', 'Luźna', NULL, NULL, NULL, 0, 10);"
            "INSERT INTO Oszczednosci VALUES (1, 1, 1000, '2013-01-01 00:00', NULL, 1);"
            "INSERT INTO Wydatki VALUES (1, 1, 10, 1, '2013-05-01 10:00', 1, NULL, 0, NULL);"
            "INSERT INTO Przychody VALUES (1, 1, 2500, 2, '2013-05-10 08:00', 2, NULL, 0);"
            "INSERT INTO ZleceniaStale VALUES (1, 2, 1, 'Tankowanie', 300, 2, 0, '2013-01-01 00:00', 1), "
            "(2, 2, 1, 'Premia', 100, 2, 1, '2013-01-01 00:00', 1);"
            "INSERT INTO Plany VALUES (1, 'Remont', 2000, 3, 0, 0, 0, '2013-07-01 00:00', NULL), "
            "(2, 'Lokata', 50, 3, 0, 0, 1, '2013-07-01 00:00', NULL);"
            "INSERT INTO Ograniczenia VALUES (1, 4, 100, 0, 2013, '2013-01-01 00:00');"
            "INSERT INTO HistoriaPrzelewow VALUES (1, 50, 2, 3, '2013-02-01 00:00', NULL);"
            "INSERT INTO HistoriaZlecenStalych VALUES (1, 2, 1, 1, 300, 2, 0, '2013-02-01 00:00', NULL, "
            "3);"));
    }

    // Sets the marker that tells the save what to do with a record, leaving its data alone. Rekord
    // throws EBlad for an id that is not in the list, so a mistyped id fails the test instead of
    // passing silently.
    template <class T> void Oznacz(TListaRekordow<T>& lista, int32_t id, TTypModyfikacji zmiany) {
        Rekord(lista, id).SetZmiany(zmiany);
    }
};

TEST_F(ZapisKategorii, PersonsAreKeyedInQuotesAndPersonsInUseStay) {
    auto& osoby = fK->Osoby();
    // The apostrophe is there to be dropped: both the UPDATE below and the reloaded record hold
    // Jaś without it.
    Rekord(osoby, 1).SetPseudonim(QStringLiteral("Jaś'"));
    Oznacz(osoby, 1, TTypModyfikacji::Zmieniono);
    Oznacz(osoby, 2, TTypModyfikacji::Usunieto); // has an income
    Oznacz(osoby, 3, TTypModyfikacji::Usunieto); // has a standing-order execution
    Oznacz(osoby, 4, TTypModyfikacji::Usunieto); // unused
    // Appended last, so the backward walk meets her first and her INSERT opens the batch, ahead of
    // the deletion of person 4.
    osoby.push_back(std::make_unique<TOsoba>(-1, QStringLiteral("Maria"), QStringLiteral("Zielińska"),
                                             QString(), QString(), QString(), false, TTypModyfikacji::Dodano,
                                             10));

    QStringList raport;
    const QStringList pakiet = ZapiszIPobierzPakiet(TTabele::Osoby, &raport);

    // Walked from the last person: loaded by weight, then first name and surname.
    EXPECT_EQ(
        pakiet,
        QStringList({
            R"(INSERT INTO "Osoby" ("Imie", "Nazwisko", "Pseudonim", "Adres", "Telefon", "Waga", "Usuniety") VALUES('Maria', 'Zielińska', NULL, NULL, NULL, 10, 0);)",
            R"(DELETE FROM "Osoby" WHERE "Id"="4";)",
            R"(UPDATE "Osoby" SET "Imie"='Jan', "Nazwisko"='Kowalski', "Pseudonim"='Jaś', "Adres"=NULL, "Telefon"=NULL, "Usuniety"=0, "Waga"=10 WHERE "Id"="1";)",
        }));
    // The person's name appears twice and the table name once. Unlike the categories' text, this
    // one suggests renaming the person instead of hiding the row.
    const auto wUzyciu = [](const QString& osoba, const QString& tabela) {
        return QStringLiteral(" • Nie udało się usunąć \"") + osoba +
               QStringLiteral("\" - pozycja jest w użyciu, usuń najpierw wszystkie pozycje używające tej "
                              "osoby z tabeli \"") +
               tabela + QStringLiteral("\". Możesz też zmienić osobie \"") + osoba +
               QStringLiteral("\" imię lub nazwisko na zakładce \"Osoby\".");
    };
    // The list is Anna, Ewa, Jan, Olga, Maria. Walked backwards it gives Maria's INSERT, Olga's
    // DELETE, Jan's UPDATE, then the refusals of Ewa and Anna, in that order. A refusal does not
    // stop the walk or undo the other statements.
    EXPECT_EQ(raport, QStringList({QStringLiteral("Przebieg zapisu dokonanych zmian w tabeli Osoby"),
                                   wUzyciu(QStringLiteral("Ewa Wolna"), Historie),
                                   wUzyciu(QStringLiteral("Anna Nowak"), QStringLiteral("Przychody"))}));
    // Persons never move money.
    EXPECT_FALSE(fWszystkie.join(QLatin1Char('\n')).contains(QStringLiteral("StanOszczednosci")));

    // An expense that refers to the new person by the temporary id -1. It is added after the save
    // and marked as new, because records without changes are not renumbered.
    fK->Wydatki().push_back(std::make_unique<TWydatek>(-1, 1, 5, 1, EncodeDate(2013, 6, 1), -1, QString(),
                                                       TTypModyfikacji::Dodano, QString(), false));
    // The refresh brings Maria back under the id the file gave her, 5, since 1 to 4 were taken
    // when she was inserted. The next call carries that id into the records, turning the expense's
    // -1 into 5.
    fDb->OdswiezZawartoscKolekcji(TTabele::Osoby);
    fDb->PoZapisaniuKategoriiUaktualnijNumeryIDKategoriiWKolekcjach(TTabele::Osoby);
    const TOsoba& maria = Rekord(osoby, 5);
    EXPECT_EQ(maria.ImieINazwisko(), QStringLiteral("Maria Zielińska"));
    EXPECT_TRUE(maria.Pseudonim().isEmpty());
    EXPECT_EQ(Rekord(osoby, 1).Pseudonim(), QStringLiteral("Jaś"));
    // Olga's row is really gone. Anna and Ewa were refused, so their rows stay.
    EXPECT_THROW(Rekord(osoby, 4), EBlad);
    EXPECT_EQ(fK->Wydatki().back()->IdOsoba(), 5);
}

// An empty first name or surname ends the walk at that person, unlike a refused deletion, which is
// reported and passed over. What the walk has already met is still written; what it has not met is
// left out without a report line.
TEST_F(ZapisKategorii, AnUnnamedPersonStopsTheWalkOfPersons) {
    struct Przypadek {
        const char* opis;
        QString imieNowej, nazwiskoNowej; // the new person, last in the list
        int32_t bezImienia;               // a loaded person whose first name is cleared, or 0
        QStringList raport;
        QStringList pakiet;
    };
    const QString naglowek = QStringLiteral("Przebieg zapisu dokonanych zmian w tabeli Osoby");
    // In the first case Maria is met first and stops everything. In the second the walk from the
    // back inserts Maria, passes the unchanged Olga and stops at Jan, so Ewa and Anna are not
    // reached. The messages join first name and surname with a space, which is why "Maria " ends
    // with one and " Kowalski" begins with one.
    const std::vector<Przypadek> przypadki = {
        {"the last person, new, without a surname: nothing at all is written",
         QStringLiteral("Maria"),
         QString(),
         0,
         {naglowek,
          QStringLiteral(
              " • Nie udało się dodać osoby \"Maria \" do bazy - Imię i Nazwisko nie może być puste.")},
         {}},
        {"a changed person without a first name: the persons after it are written",
         QStringLiteral("Maria"),
         QStringLiteral("Zielińska"),
         1,
         {naglowek,
          QStringLiteral(
              " • Nie udało się zapisać osoby \" Kowalski\" - Imię i Nazwisko nie może być puste.")},
         {R"(INSERT INTO "Osoby" ("Imie", "Nazwisko", "Pseudonim", "Adres", "Telefon", "Waga", "Usuniety") VALUES('Maria', 'Zielińska', NULL, NULL, NULL, 10, 0);)"}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        SetUp();
        auto& osoby = fK->Osoby();
        // Anna sorts first and is therefore walked last. Her new number shows whether the walk
        // went on past the unnamed person.
        Rekord(osoby, 2).SetTelefon(QStringLiteral("999"));
        Oznacz(osoby, 2, TTypModyfikacji::Zmieniono); // first in the list, never reached
        if (p.bezImienia) {
            Rekord(osoby, p.bezImienia).SetImie(QString());
            Oznacz(osoby, p.bezImienia, TTypModyfikacji::Zmieniono);
        }
        // Has to be added last, because the expected results depend on the new person being the
        // first one met.
        osoby.push_back(std::make_unique<TOsoba>(-1, p.imieNowej, p.nazwiskoNowej, QString(), QString(),
                                                 QString(), false, TTypModyfikacji::Dodano, 10));
        QStringList raport;
        EXPECT_EQ(ZapiszIPobierzPakiet(TTabele::Osoby, &raport), p.pakiet);
        EXPECT_EQ(raport, p.raport);
        // The seeded number is still in the file in both cases: Anna's change was not written, and
        // the report does not mention it.
        EXPECT_EQ(Wartosc(QStringLiteral("SELECT Telefon FROM Osoby WHERE Id = 2")), QStringLiteral("123"));
    }
}

// The check covers the table as it would be after the save, so records marked for deletion do not
// count as visible. When it fails the whole save is dropped, including changes that would be fine
// on their own.
TEST_F(ZapisKategorii, ATableWithoutAVisibleRowIsNotWritten) {
    // Ends with the quote that opens the table name. widocznosc and obie start with the one that
    // closes it, so the name goes in between without quotes.
    const QString poczatek = QStringLiteral(" • Nie udało się w pełni zapisać tabeli \"");
    const QString widocznosc = QStringLiteral("\". Tabela musi posiadać co najmniej jeden rekord lub co "
                                              "najmniej jedna z pozycji znajdujących się w tej "
                                              "tabeli musi mieć włączoną Widoczność !");
    // Asks for one row that is both visible and payable. Only savings categories have this rule,
    // on top of the plain visibility one.
    const QString obie =
        QStringLiteral("\". Tabela musi posiadać co najmniej jeden rekord lub co najmniej jedna z pozycji "
                       "znajdujących się w tej "
                       "tabeli musi mieć włączoną zarówno Widoczność jak i Możliwość zapłaty !");
    struct Przypadek {
        const char* opis;
        TTabele tabela;
        // Takes the collections as an argument, so that a case edits what SetUp has loaded for
        // that pass.
        std::function<void(TKolekcjeDanych&)> przygotuj;
        QStringList raport;
    };
    // Alternates the two ways of losing a visible row, starting with hiding. Of the four persons
    // Anna and Jan are hidden, Ewa and Olga marked for deletion. Olga is unused and could be
    // deleted, yet her DELETE must not appear either.
    const auto ukryjLubUsun = [](auto& lista) {
        bool ukryj = true;
        for (const auto& r : lista) {
            if (ukryj)
                r->SetUsuniety(true);
            else
                r->SetZmiany(TTypModyfikacji::Usunieto);
            ukryj = !ukryj;
        }
    };
    const std::vector<Przypadek> przypadki = {
        {"persons all hidden or deleted",
         TTabele::Osoby,
         [&](TKolekcjeDanych& k) { ukryjLubUsun(k.Osoby()); },
         {QStringLiteral("Przebieg zapisu dokonanych zmian w tabeli Osoby"),
          poczatek + QStringLiteral(
                         "Osoby\". Tabela musi posiadać co najmniej jeden rekord i musi mieć on włączoną "
                         "widoczność !\rOznacza to, że w programie musi być zdefiniowana co najmniej jedna "
                         "osoba, która będzie miała włączoną widoczność czyli będzie mogła dodawać "
                         "wydatki/przychody i wykonywać zlecenia stałe. Można też zmienić osobie imię i/lub "
                         "nazwisko.")}},
        {"expense categories all hidden or deleted",
         TTabele::Kategorie_Wydatki,
         [&](TKolekcjeDanych& k) { ukryjLubUsun(k.KategorieWydatki()); },
         {QStringLiteral("Przebieg zapisu dokonanych zmian w tabeli Kategorie wydatków"),
          poczatek + QStringLiteral("Kategorie wydatków") + widocznosc}},
        {"income categories all hidden or deleted",
         TTabele::Kategorie_Przychody,
         [&](TKolekcjeDanych& k) { ukryjLubUsun(k.KategoriePrzychody()); },
         {QStringLiteral("Przebieg zapisu dokonanych zmian w tabeli Kategorie przychodów"),
          poczatek + QStringLiteral("Kategorie przychodów") + widocznosc}},
        {"no savings category both visible and payable",
         TTabele::Kategorie_Oszczednosci,
         [](TKolekcjeDanych& k) {
             // The rows stay visible, so the visibility line is not expected; the missing means of
             // payment has a message of its own.
             for (const auto& r : k.KategorieOszczednosci())
                 r->SetMoznaZaplacic(false);
         },
         {QStringLiteral("Przebieg zapisu dokonanych zmian w tabeli Kategorie oszczędności"),
          poczatek +
              QStringLiteral("Kategorie oszczędności\". W programie musi być co najmniej jedną oszczędność z "
                             "możliwością zapłaty. Inaczej nie będzie można dodawać wydatków do programu "
                             "ponieważ nie będzie z czego odejmować wpisanej kwoty !")}},
        {"the only visible savings category cannot pay; a payable one is marked for deletion",
         TTabele::Kategorie_Oszczednosci,
         [](TKolekcjeDanych& k) {
             // Leaves category 3 visible but not payable, 2 and 4 payable but hidden, and 1
             // visible and payable but marked for deletion. Each property is found somewhere, but
             // no remaining row has both, so just the line about both is expected.
             for (const auto& r : k.KategorieOszczednosci()) {
                 if (r->Id() == 1)
                     r->SetZmiany(TTypModyfikacji::Usunieto);
                 else if (r->Id() != 3)
                     r->SetUsuniety(true);
             }
         },
         {QStringLiteral("Przebieg zapisu dokonanych zmian w tabeli Kategorie oszczędności"),
          poczatek + QStringLiteral("Kategorie oszczędności") + obie}},
        {"every savings category marked for deletion",
         TTabele::Kategorie_Oszczednosci,
         [](TKolekcjeDanych& k) {
             // Two rules fail here and each adds its line, visibility first. The message of the
             // case without any payable category is not expected, because the records marked for
             // deletion still carry that property.
             for (const auto& r : k.KategorieOszczednosci())
                 r->SetZmiany(TTypModyfikacji::Usunieto);
         },
         {QStringLiteral("Przebieg zapisu dokonanych zmian w tabeli Kategorie oszczędności"),
          poczatek + QStringLiteral("Kategorie oszczędności") + widocznosc,
          poczatek + QStringLiteral("Kategorie oszczędności") + obie}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        SetUp();
        p.przygotuj(*fK);
        QStringList raport;
        const QStringList pakiet = ZapiszIPobierzPakiet(p.tabela, &raport);
        EXPECT_EQ(raport, p.raport);
        // The batch must be empty, not merely shorter. On failure the statements are printed one
        // per line.
        EXPECT_TRUE(pakiet.isEmpty()) << pakiet.join(QLatin1Char('\n')).toStdString();
    }
}

// Four deletions, one change and one new category are saved together, then the new id is followed
// into other collections. The list is Czynsz, Jedzenie, Media, Paliwo, Wolna, Nowa, and walking it
// forwards gives the UPDATE of 5, the DELETE of 4 and the INSERT.
TEST_F(ZapisKategorii, ExpenseCategoriesInUseStayAndNewOnesAreFollowedByTheirRecords) {
    auto& kategorie = fK->KategorieWydatki();
    for (int32_t id : {1, 2, 3, 4})
        Oznacz(kategorie, id, TTypModyfikacji::Usunieto);
    Rekord(kategorie, 5).SetWaga(3);
    Oznacz(kategorie, 5, TTypModyfikacji::Zmieniono);
    // The semicolon is dropped on the way to the file, as the INSERT and the reloaded name show.
    // The temporary id is -5 here, and the records added later have to use the same number to be
    // followed.
    kategorie.push_back(
        std::make_unique<TKategoriaWydatki>(-5, QStringLiteral("Nowa;"), false, TTypModyfikacji::Dodano, 10));
    // The expense of 'Jedzenie' is itself being deleted: still in use.
    Oznacz(fK->Wydatki(), 1, TTypModyfikacji::Usunieto);

    QStringList raport;
    const QStringList pakiet = ZapiszIPobierzPakiet(TTabele::Kategorie_Wydatki, &raport);

    // Walked from the first category: loaded by weight, then description.
    EXPECT_EQ(pakiet,
              QStringList({
                  R"(UPDATE "KategorieWydatkow" SET "Opis"='Media', "Usuniety"=0, "Waga"=3 WHERE "Id"=5;)",
                  R"(DELETE FROM "KategorieWydatkow" WHERE "Id"=4;)",
                  R"(INSERT INTO "KategorieWydatkow" ("Opis", "Usuniety", "Waga") VALUES('Nowa', 0, 10);)",
              }));
    const auto wUzyciu = [](const QString& d, const QString& srodek) {
        return KategoriaWUzyciu(d, srodek, QStringLiteral("Kategorie wydatków"));
    };
    // One refusal for each kind of use: Czynsz is held by a plan, Jedzenie by an expense, Paliwo
    // by a standing order. Wolna has only a limit, which does not hold it, so it is missing here
    // and deleted above.
    EXPECT_EQ(
        raport,
        QStringList(
            {QStringLiteral("Przebieg zapisu dokonanych zmian w tabeli Kategorie wydatków"),
             wUzyciu(QStringLiteral("Czynsz"),
                     QStringLiteral("usuń najpierw wszystkie pozycje o takiej "
                                    "nazwie kategori z listy planowanych wydatków.")),
             wUzyciu(QStringLiteral("Jedzenie"),
                     QStringLiteral("usuń najpierw wszystkie pozycje o takiej nazwie z tabeli \"Wydatki\".")),
             wUzyciu(QStringLiteral("Paliwo"), QStringLiteral("usuń najpierw wszystkie pozycje o takiej "
                                                              "nazwie kategori z listy zleceń stałych "
                                                              "wydatków."))}));

    // Records made while the category was new carry its temporary id.
    fK->Wydatki().push_back(std::make_unique<TWydatek>(-1, -5, 1, 1, EncodeDate(2013, 6, 1), 1, QString(),
                                                       TTypModyfikacji::Dodano, QString(), false));
    auto zlecenie = std::make_unique<TZlecenieStale>();
    zlecenie->SetIdKategorii(-5);
    zlecenie->SetZmiany(TTypModyfikacji::Dodano);
    fK->ZleceniaStaleWydatki().push_back(std::move(zlecenie));
    // The counterpart to the new expense: the same temporary category but no change marker, so it
    // must keep -5.
    fK->Wydatki().push_back(std::make_unique<TWydatek>(7, -5, 1, 1, EncodeDate(2013, 6, 1), 1, QString(),
                                                       TTypModyfikacji::BezZmian, QString(), false));
    // Refresh first, so that the collection holds Nowa under her stored id. The call after it
    // replaces -5 with 6 in the new expense and the new standing order.
    fDb->OdswiezZawartoscKolekcji(TTabele::Kategorie_Wydatki);
    fDb->PoZapisaniuKategoriiUaktualnijNumeryIDKategoriiWKolekcjach(TTabele::Kategorie_Wydatki);

    EXPECT_EQ(Rekord(kategorie, 6).Opis(), QStringLiteral("Nowa"));
    EXPECT_EQ(Rekord(kategorie, 5).Waga(), 3u);
    EXPECT_THROW(Rekord(kategorie, 4), EBlad);
    // Deleting the category does not take its limit along; the row stays in the file with the id
    // of a category that is gone.
    EXPECT_EQ(Wartosc(QStringLiteral("SELECT count(*) FROM Ograniczenia WHERE IdKategoriiWydatku = 4")),
              QStringLiteral("1"));
    const auto& wydatki = fK->Wydatki();
    // The last two expenses are the ones added above: the new one second from the end, the
    // unchanged one at the end.
    EXPECT_EQ(wydatki[wydatki.size() - 2]->IdKategoriaWydatki(), 6);
    EXPECT_EQ(wydatki.back()->IdKategoriaWydatki(), -5); // unchanged records are left alone
    EXPECT_EQ(fK->ZleceniaStaleWydatki().back()->IdKategorii(), 6);
    // Renumbering must leave the marker alone. The expense has no row yet, so the next save still
    // has to treat it as new.
    EXPECT_EQ(wydatki[wydatki.size() - 2]->Zmiany(), TTypModyfikacji::Dodano);
}

TEST_F(ZapisKategorii, IncomeCategoriesInUseStay) {
    auto& kategorie = fK->KategoriePrzychody();
    // Each loaded category is in use: 1 by an income, 2 by a standing order, 3 by a plan. None of
    // the deletions may reach the batch.
    for (int32_t id : {1, 2, 3})
        Oznacz(kategorie, id, TTypModyfikacji::Usunieto);
    // Also keeps the save going. With the three loaded categories marked for deletion, this is the
    // one visible row left, and without it the table would be refused before any category was
    // looked at.
    kategorie.push_back(std::make_unique<TKategoriaPrzychody>(-1, QStringLiteral("Zwrot"), false,
                                                              TTypModyfikacji::Dodano, 10));
    QStringList raport;
    EXPECT_EQ(
        ZapiszIPobierzPakiet(TTabele::Kategorie_Przychody, &raport),
        QStringList(
            {R"(INSERT INTO "KategoriePrzychodow" ("Opis", "Usuniety", "Waga") VALUES('Zwrot', 0, 10);)"}));
    const auto wUzyciu = [](const QString& d, const QString& srodek) {
        return KategoriaWUzyciu(d, srodek, QStringLiteral("Kategorie przychodów"));
    };
    EXPECT_EQ(
        raport,
        QStringList(
            {QStringLiteral("Przebieg zapisu dokonanych zmian w tabeli Kategorie przychodów"),
             wUzyciu(QStringLiteral("Odsetki"), QStringLiteral("usuń najpierw wszystkie pozycje o takiej "
                                                               "nazwie kategori z listy planowanych "
                                                               "przychodów.")),
             wUzyciu(
                 QStringLiteral("Pensja"),
                 QStringLiteral("usuń najpierw wszystkie pozycje o takiej nazwie z tabeli \"Przychody\".")),
             wUzyciu(QStringLiteral("Premia"), QStringLiteral("usuń najpierw wszystkie pozycje o takiej "
                                                              "nazwie kategori z listy zleceń stałych "
                                                              "przychodów."))}));
    fDb->OdswiezZawartoscKolekcji(TTabele::Kategorie_Przychody);
    EXPECT_EQ(Rekord(kategorie, 4).Opis(), QStringLiteral("Zwrot"));
    // Three refused deletions and the new row. The refresh replaces the list's contents, so the
    // record with the temporary id is not left beside the stored one.
    EXPECT_EQ(kategorie.size(), 4u);
}

// Expense and income categories are refused with one line each; a savings category gets one for
// each table that holds it. Karta is used by the income and by the transfer, Lokata by the
// transfer alone.
TEST_F(ZapisKategorii, SavingsCategoriesInUseByARecordAndATransferEarnTwoLines) {
    auto& kategorie = fK->KategorieOszczednosci();
    for (int32_t id : {2, 3, 4})
        Oznacz(kategorie, id, TTypModyfikacji::Usunieto);
    // The change shows up as "Dlug"=1 in the UPDATE. Konto stays visible and payable, so the table
    // passes the check that comes before the writing.
    Rekord(kategorie, 1).SetCharakterDlugu(true);
    Oznacz(kategorie, 1, TTypModyfikacji::Zmieniono);
    kategorie.push_back(std::make_unique<TKategoriaOszczednosci>(-1, QStringLiteral("Skarbonka"), false, true,
                                                                 false, TTypModyfikacji::Dodano, 10));

    QStringList raport;
    // The texts are compared literally, quotes included: the UPDATE is keyed by a bare number, the
    // DELETE by a quoted one. SQLite reads a double-quoted word that names no column as a string,
    // so the quoted form still finds the row.
    EXPECT_EQ(
        ZapiszIPobierzPakiet(TTabele::Kategorie_Oszczednosci, &raport),
        QStringList({
            R"(UPDATE "KategorieOszczednosci" SET "Opis"='Konto', "Usuniety"=0, "MoznaZaplacic"=1, "Dlug"=1, "Waga"=10 WHERE "Id"=1;)",
            R"(DELETE FROM "KategorieOszczednosci" WHERE "Id"="4";)",
            R"(INSERT INTO "KategorieOszczednosci" ("Opis", "Usuniety", "MoznaZaplacic", "Dlug", "Waga") VALUES('Skarbonka', 0, 1, 0, 10);)",
        }));
    const auto wUzyciu = [](const QString& d, const QString& tabela) {
        return KategoriaWUzyciu(
            d,
            QStringLiteral("usuń najpierw wszystkie pozycje o takiej nazwie z tabeli \"") + tabela +
                QStringLiteral("\"."),
            QStringLiteral("Kategorie oszczędności"));
    };
    const QString przelewy = QStringLiteral("Historia przelewów oszczędności");
    EXPECT_EQ(raport,
              QStringList({QStringLiteral("Przebieg zapisu dokonanych zmian w tabeli Kategorie oszczędności"),
                           wUzyciu(QStringLiteral("Karta"), QStringLiteral("Przychody")),
                           wUzyciu(QStringLiteral("Karta"), przelewy),
                           wUzyciu(QStringLiteral("Lokata"), przelewy)}));

    fDb->OdswiezZawartoscKolekcji(TTabele::Kategorie_Oszczednosci);
    EXPECT_TRUE(Rekord(kategorie, 1).CharakterDlugu());
    // The new category gets 5 although row 4 was deleted just before it was inserted: a freed id
    // is not handed out again. The check that id 4 is not found relies on this too.
    const TKategoriaOszczednosci& skarbonka = Rekord(kategorie, 5);
    EXPECT_EQ(skarbonka.Opis(), QStringLiteral("Skarbonka"));
    EXPECT_TRUE(skarbonka.MoznaZaplacic());
    EXPECT_FALSE(skarbonka.CharakterDlugu());
    EXPECT_THROW(Rekord(kategorie, 4), EBlad);
    // A refused deletion is gone after the refresh; the category is back as an ordinary record.
    EXPECT_EQ(Rekord(kategorie, 2).Opis(), QStringLiteral("Karta"));
}

// New records are told apart by their temporary ids until the file gives them real ones, so two
// with the same id cannot be followed. The save ends with an exception instead of a report.
TEST_F(ZapisKategorii, ADuplicateTemporaryIdEndsTheSaveBeforeAnythingRuns) {
    auto& kategorie = fK->KategorieWydatki();
    // A deletion that would succeed on its own. It must not run either, which shows that the
    // duplicate is found before the first statement.
    Oznacz(kategorie, 4, TTypModyfikacji::Usunieto);
    for (const char* opis : {"A", "B"})
        kategorie.push_back(std::make_unique<TKategoriaWydatki>(-2, QString::fromUtf8(opis), false,
                                                                TTypModyfikacji::Dodano, 10));
    TSladPolecen slad(fDb->Polaczenie());
    try {
        fDb->ZapiszZawartoscKolekcjiDoBazy(TTabele::Kategorie_Wydatki);
        // FAIL() leaves the test at once, so the check of the statements below is reached only
        // after the exception.
        FAIL() << "a duplicate temporary id was accepted";
    } catch (const EBlad& blad) {
        // Only the opening of the message is fixed here; the cause that follows it may be worded
        // freely.
        EXPECT_TRUE(blad.Komunikat().startsWith(QStringLiteral(
            "Nie udało się zapisać zawartości tabeli \"Kategorie wydatków\" !!!\rPRZYCZYNA BŁĘDU:\r")))
            << blad.Komunikat();
    }
    EXPECT_TRUE(slad.Polecenia.isEmpty());
}

// ---- The host's small edits ----------------------------------------------------------

TEST_F(ZapisKategorii, EditsSetOnePropertyAndMarkTheRecordChanged) {
    auto& wydatkowe = fK->KategorieWydatki();
    auto& oszczednosciowe = fK->KategorieOszczednosci();
    wydatkowe.push_back(
        std::make_unique<TKategoriaWydatki>(-1, QStringLiteral("Nowa"), false, TTypModyfikacji::Dodano, 10));

    fDb->ZmienOpisKategorii(1, TTabele::Kategorie_Wydatki, QStringLiteral("Żywność"));
    fDb->ZmienOpisKategorii(-1, TTabele::Kategorie_Wydatki, QStringLiteral("Świeża"));
    EXPECT_EQ(Rekord(wydatkowe, 1).Opis(), QStringLiteral("Żywność"));
    EXPECT_EQ(Rekord(wydatkowe, 1).Zmiany(), TTypModyfikacji::Zmieniono);
    EXPECT_EQ(Rekord(wydatkowe, -1).Opis(), QStringLiteral("Świeża"));
    EXPECT_EQ(Rekord(wydatkowe, -1).Zmiany(), TTypModyfikacji::Dodano);

    // The same value still marks a loaded record changed.
    fDb->ZmienWidocznoscKategorii(2, TTabele::Kategorie_Wydatki, false);
    EXPECT_EQ(Rekord(wydatkowe, 2).Zmiany(), TTypModyfikacji::Zmieniono);
    // The flag is passed on as it is: true sets Usuniety, which hides the person. For a standing
    // order the same argument sets Aktywne, so there false is the value that switches it off.
    fDb->ZmienWidocznoscKategorii(3, TTabele::Osoby, true);
    EXPECT_TRUE(Rekord(fK->Osoby(), 3).Usuniety());
    fDb->ZmienWidocznoscKategorii(1, TTabele::ZleceniaStaleWydatki, false);
    EXPECT_FALSE(Rekord(fK->ZleceniaStaleWydatki(), 1).Aktywne());
    EXPECT_EQ(Rekord(fK->ZleceniaStaleWydatki(), 1).Zmiany(), TTypModyfikacji::Zmieniono);

    // Category 3 starts neither payable nor a debt. Both edits go to the same record, and the
    // second must not undo the first.
    fDb->ZmienMozliwoscZaplatyKategorii(3, TTabele::Kategorie_Oszczednosci, true);
    fDb->ZmienCharakterDluguKategoriiOszczednosci(3, true);
    EXPECT_TRUE(Rekord(oszczednosciowe, 3).MoznaZaplacic());
    EXPECT_TRUE(Rekord(oszczednosciowe, 3).CharakterDlugu());

    // Tables an edit does not apply to, and ids no record has, change nothing.
    fDb->ZmienMozliwoscZaplatyKategorii(4, TTabele::Kategorie_Wydatki, false);
    fDb->ZmienWidocznoscKategorii(1, TTabele::HistoriaPrzelewow, true);
    fDb->ZmienWidocznoscKategorii(1, TTabele::Pusta, true);
    // An unknown id is ignored without an exception, unlike in the test helper Rekord, which
    // throws for it.
    fDb->ZmienOpisKategorii(99, TTabele::Kategorie_Przychody, QStringLiteral("x"));
    EXPECT_EQ(Rekord(wydatkowe, 4).Zmiany(), TTypModyfikacji::BezZmian);
    EXPECT_EQ(Rekord(fK->HistoriaPrzelewow(), 1).Zmiany(), TTypModyfikacji::BezZmian);
    // None of the income categories may have been taken for the missing 99.
    for (const auto& k : fK->KategoriePrzychody())
        EXPECT_EQ(k->Zmiany(), TTypModyfikacji::BezZmian);
    // This answer does not follow from the records' markers: expense categories 1 and 2 are marked
    // changed by now, and it is still false. Code that asks it does not learn of these edits.
    EXPECT_FALSE(fK->ZmienionoINiezapisanoKategorieWydatki());
}

} // namespace
