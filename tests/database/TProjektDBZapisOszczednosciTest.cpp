// Saving savings entries, transfers, balance snapshots, standing orders and
// their history, plans, deposits and deposit offers: the statements, the
// refusals, which saves take a balance snapshot, and save-and-reload round trips.

#include "ZapisTestowy.h"

#include "FunkcjeWspolne.h"

namespace {

// Joins the statements into one text and looks for an insert into the snapshot table. An empty
// list gives false. The searched name has no quotes, so a quoted statement such as DELETE FROM
// "StanOszczednosci" does not count as taking a snapshot.
bool BylaMigawka(const QStringList& polecenia) {
    return polecenia.join(QLatin1Char('\n')).contains(QStringLiteral("INSERT INTO StanOszczednosci"));
}

// Fixture whose seeded rows are tied together on purpose: entries 1 and 3 are used by both an
// order and its history, entry 5 by history alone, entry 2 by an order and a transfer, and entry 4
// by nothing. The delete tests rest on these links, so changing a seed row can change which
// refusal is expected.
class ZapisOszczednosci : public ZapisTestowy {
protected:
    // The rows use fixed ids, so the first insert into a table continues after its highest seeded
    // id: the tests look for entry 6, order 4, history row 4 and plan, deposit or offer 2.
    void SetUp() override {
        // The base fixture is set up first, before the database with the seed rows is opened.
        ZapisTestowy::SetUp();
        // One category per savings entry, weighted so the entries load in id order.
        OtworzZWierszami(QStringLiteral(
            "INSERT INTO KategorieWydatkow VALUES (1, 'Jedzenie', 0, 10);"
            "INSERT INTO KategoriePrzychodow VALUES (1, 'Pensja', 0, 10);"
            "INSERT INTO KategorieOszczednosci VALUES (1, 'Konto', 0, 1, 0, 10), (2, 'Karta', 0, 1, 1, 20), "
            "(3, 'Gotówka', 0, 1, 0, 30), (4, 'Skarbonka', 0, 1, 0, 40), (5, 'Portfel', 0, 1, 0, 50);"
            "INSERT INTO Osoby VALUES (1, 'Jan', 'Kowalski', NULL, NULL, NULL, 0, 10);"
            "INSERT INTO Oszczednosci VALUES (1, 1, 1000, '2013-01-01 00:00', NULL, 1), "
            "(2, 2, -200, '2013-01-01 00:00', NULL, 1), (3, 3, 50, '2013-01-02 00:00', 'w domu', 1), "
            "(4, 4, 10, '2013-01-03 00:00', NULL, 1), (5, 5, 5, '2013-01-04 00:00', NULL, 1);"
            "INSERT INTO ZleceniaStale VALUES (1, 1, 1, 'Czynsz', 800, 2, 0, '2013-01-01 00:00', 1), "
            "(2, 1, 3, 'Pensja', 3000, 2, 1, '2013-01-01 00:00', 1), (3, 1, 2, 'Rata', 100, 2, 0, "
            "'2013-01-01 00:00', 1);"
            "INSERT INTO HistoriaZlecenStalych VALUES (1, 1, 1, 1, 800, 2, 0, '2013-02-01 00:00', NULL, 1), "
            "(2, 1, 2, 3, 3000, 2, 1, '2013-02-10 00:00', 'luty', 1), (3, 1, 2, 5, 3000, 2, 1, '2013-03-10 "
            "00:00', NULL, 1);"
            "INSERT INTO HistoriaPrzelewow VALUES (1, 50, 1, 2, '2013-02-01 00:00', NULL);"
            "INSERT INTO StanOszczednosci VALUES (1, 850, '2013-01-01 00:00'), (2, 900, '2013-02-01 00:00');"
            "INSERT INTO Plany VALUES (1, 'Remont', 2000, 1, 0, 0, 0, '2013-07-01 00:00', NULL);"
            "INSERT INTO HarmonogramyLokat VALUES (1, 'Bank A', 'Lokata 3M', 3, 2, 1, 4.5, 1, 1000, 50000, "
            "0, 1, "
            "'bez odsetek', NULL, 0, '2013-01-01 00:00');"
            "INSERT INTO Lokaty VALUES (1, 'Lokata wakacyjna', 5000, '2013-03-01 00:00', 3, 2, 1, 1);"));
    }

    // Saves the table and reads it back from the file.
    QStringList ZapiszIWczytaj(TTabele tabela) {
        // Saving must come before the refresh, because the refresh loads the collection from the
        // file and the pending changes would otherwise be lost. The report is returned for callers
        // that want to check it.
        const QStringList raport = fDb->ZapiszZawartoscKolekcjiDoBazy(tabela);
        fDb->OdswiezZawartoscKolekcji(tabela);
        return raport;
    }
};

// Tail shared by the refusals for records that point at an unsaved category. It begins with a full
// stop and ends without one, because callers append either '.' or the extra words about the
// savings table.
const QString Tymczasowe = QStringLiteral(". Tabela ta korzysta z kategorii, które nie są zapisane w bazie "
                                          "lecz dodane do danych tymczasowych. Zapisz "
                                          "najpierw wszystkie zmodyfikowane kategorie");

// Covers one save that mixes accepted and refused changes: a refused record is left out and
// reported, while the others are still written. Pending transfers are written by the same call
// although the selector names the entries.
TEST_F(ZapisOszczednosci, EntriesInUseStayAndTransfersTravelWithTheEntries) {
    auto& oszczednosci = fK->Oszczednosci();
    // Of these four deletions just entry 4 can succeed, since no order, history row or transfer
    // refers to it.
    for (int32_t id : {1, 3, 4, 5})
        Rekord(oszczednosci, id).SetZmiany(TTypModyfikacji::Usunieto);
    TOszczednosc& karta = Rekord(oszczednosci, 2);
    karta.SetIle(-250);
    karta.SetKomentarz(QStringLiteral("spłata"));
    karta.SetZmiany(TTypModyfikacji::Zmieniono);
    // The category exists in memory alone, under the temporary id -3. An entry pointing at it
    // cannot be written, because the file has no such category id yet.
    fK->KategorieOszczednosci().push_back(std::make_unique<TKategoriaOszczednosci>(
        -3, QStringLiteral("Nowa"), false, true, false, TTypModyfikacji::Dodano, 10));
    // This entry is refused because of category -3. The next one has the same temporary id -1 but
    // uses the stored category 1, so it is inserted.
    oszczednosci.push_back(std::make_unique<TOszczednosc>(-1, -3, 1, EncodeDate(2013, 6, 1), QString(), 1,
                                                          TTypModyfikacji::Dodano));
    oszczednosci.push_back(std::make_unique<TOszczednosc>(-1, 1, 12.5, EncodeDate(2013, 6, 1), QString(), 2,
                                                          TTypModyfikacji::Dodano));
    // No separate save is made for the transfers; their statements must appear at the end of the
    // entries' package.
    auto& przelewy = fK->HistoriaPrzelewow();
    Rekord(przelewy, 1).SetIle(75);
    Rekord(przelewy, 1).SetZmiany(TTypModyfikacji::Zmieniono);
    przelewy.push_back(std::make_unique<THistoriaPrzelewu>(
        -1, 20, 2, 1, EncodeDate(2013, 6, 2), QStringLiteral("spłata karty"), TTypModyfikacji::Dodano));

    QStringList raport;
    const QStringList pakiet = ZapiszIPobierzPakiet(TTabele::Oszczednosci, &raport);

    // Entry statements follow the collection from its end to its start: the new entry, then 4,
    // then 2. The transfers follow in forward order, the update of 1 before the insert. The
    // comparison is exact, so both a changed order and changed spacing fail the test.
    EXPECT_EQ(
        pakiet,
        QStringList({
            R"(INSERT INTO "Oszczednosci" ("IdKategoriaOszczednosci", "Ile", "Data", "Komentarz", "TypOszczednosci" ) VALUES(1,12.5,'2013-06-01 00:00',NULL,2);)",
            R"(DELETE FROM "Oszczednosci" WHERE "Id"=4;)",
            R"(UPDATE "Oszczednosci" SET "IdKategoriaOszczednosci"=2,"Ile"=-250,"Data"='2013-01-01 00:00',"TypOszczednosci"=1,"Komentarz"='spłata' WHERE "Id"=2;)",
            R"(UPDATE "HistoriaPrzelewow" SET "Ile"=75,"IdKategoriaOszczednosciFrom"=1,"IdKategoriaOszczednosciTo"=2,"Data"='2013-02-01 00:00',"Komentarz"=NULL WHERE "Id"=1;)",
            R"(INSERT INTO "HistoriaPrzelewow" ("Ile", "IdKategoriaOszczednosciFrom", "IdKategoriaOszczednosciTo", "Data", "Komentarz" ) VALUES(20,2,1,'2013-06-02 00:00','spłata karty');)",
        }));
    // Builds the refusal for an entry in use from d, the name of its category, and t, the list
    // that holds it back. When two lists are named, t carries the inner quotes itself, and the
    // quotes added here close the outer pair.
    const auto wUzyciu = [](const QString& d, const QString& t) {
        return QStringLiteral(" • Nie udało się usunąć oszczędności \"") + d +
               QStringLiteral("\" - pozycja jest w użyciu, usuń najpierw wszystkie pozycje o takiej kategori "
                              "oszczędnośąci z listy \"") +
               t + QStringLiteral("\".");
    };
    // The first line is a heading, and the refusals follow in the same backward order as the
    // statements: the entry with category -3, then 5, 3 and 1. Entry 5 is used by an income
    // history row alone, yet the message names both history lists.
    EXPECT_EQ(raport,
              QStringList(
                  {QStringLiteral("Przebieg zapisu dokonanych zmian w tabeli Oszczędności"),
                   QStringLiteral(" • Nie udało się w pełni zapisać tabeli Oszczednosci") + Tymczasowe + '.',
                   wUzyciu(QStringLiteral("Portfel"),
                           QStringLiteral(
                               "Historia zleceń stałych - wydatki\"/\"Historia zleceń stałych - przychody")),
                   // Used by an income order and by its history: the order is named.
                   wUzyciu(QStringLiteral("Gotówka"), QStringLiteral("Zlecenia stałe - przychody")),
                   wUzyciu(QStringLiteral("Konto"), QStringLiteral("Zlecenia stałe - wydatki"))}));
    // The snapshot insert is looked for in fWszystkie because the package compared above does not
    // contain it.
    EXPECT_TRUE(BylaMigawka(fWszystkie));

    // Both collections are refreshed so that the checks below read what reached the file and not
    // the objects edited above. Records are fetched again by id afterwards.
    fDb->OdswiezZawartoscKolekcji(TTabele::Oszczednosci);
    fDb->OdswiezZawartoscKolekcji(TTabele::HistoriaPrzelewow);
    // Ids 1 to 5 were seeded, so the one accepted insert becomes 6. The refused entry used up no
    // id.
    const TOszczednosc& nowa = Rekord(oszczednosci, 6);
    EXPECT_EQ(nowa.IdKategoriaOszczednosci(), 1);
    EXPECT_EQ(nowa.Ile(), 12.5);
    EXPECT_EQ(nowa.TypOszczednosci(), 2);
    EXPECT_EQ(Rekord(oszczednosci, 2).Komentarz(), QStringLiteral("spłata"));
    // Rekord throws EBlad when no record has the id, which is how the tests prove a deletion.
    EXPECT_THROW(Rekord(oszczednosci, 4), EBlad);
    EXPECT_EQ(Rekord(przelewy, 1).Ile(), 75.0);
    const THistoriaPrzelewu& nowy = Rekord(przelewy, 2);
    EXPECT_EQ(nowy.Ile(), 20.0);
    EXPECT_EQ(nowy.IdKategoriaOszczednosciFROM(), 2);
    EXPECT_EQ(nowy.IdKategoriaOszczednosciTO(), 1);
    EXPECT_EQ(nowy.Komentarz(), QStringLiteral("spłata karty"));
}

// When no category allows payment, the whole save is refused at once, unlike the record-by-record
// refusals for categories or entries in use.
TEST_F(ZapisOszczednosci, WithoutAnEntryThatCanPayNothingIsWritten) {
    for (const auto& k : fK->KategorieOszczednosci())
        k->SetMoznaZaplacic(false);
    // One changed entry and one new transfer are left pending, so an empty package shows that the
    // save was blocked and not that there was nothing to do.
    Rekord(fK->Oszczednosci(), 1).SetZmiany(TTypModyfikacji::Zmieniono);
    fK->HistoriaPrzelewow().push_back(std::make_unique<THistoriaPrzelewu>(
        -1, 20, 2, 1, EncodeDate(2013, 6, 2), QString(), TTypModyfikacji::Dodano));
    QStringList raport;
    EXPECT_TRUE(ZapiszIPobierzPakiet(TTabele::Oszczednosci, &raport).isEmpty());
    EXPECT_EQ(
        raport,
        QStringList({QStringLiteral("Przebieg zapisu dokonanych zmian w tabeli Oszczędności"),
                     QStringLiteral(" • Nie udało się w pełni zapisać tabeli \"Oszczędności\". Tabela musi "
                                    "posiadać co najmniej jedną oszczędność z możliwością zapłaty. Inaczej "
                                    "nie będzie można dodawać wydatków do programu ponieważ nie będzie z "
                                    "czego odejmować wpisanej kwoty !")}));
    // The full statement list is empty too, so the refusal also prevents a balance snapshot.
    EXPECT_TRUE(fWszystkie.isEmpty());
}

// The selector decides whether a new transfer brings a snapshot. Saved along with unchanged
// entries it brings none; saved through its own selector it does.
TEST_F(ZapisOszczednosci, ANewTransferTakesASnapshotOnlyWhenSavedByItself) {
    fK->HistoriaPrzelewow().push_back(std::make_unique<THistoriaPrzelewu>(
        -1, 20, 2, 1, EncodeDate(2013, 6, 2), QString(), TTypModyfikacji::Dodano));
    ZapiszIPobierzPakiet(TTabele::Oszczednosci);
    EXPECT_FALSE(BylaMigawka(fWszystkie));
    ZapiszIPobierzPakiet(TTabele::HistoriaPrzelewow);
    EXPECT_TRUE(BylaMigawka(fWszystkie));
}

// An entry derived from the deposits table must not produce statements for the savings table, even
// when it is marked for deletion.
TEST_F(ZapisOszczednosci, TheDepositsEntryIsNeverWritten) {
    // Switching this on is what makes the derived entry appear in the collection; the seed holds
    // one deposit for it to be based on.
    fDb->SetPokazujLokatyWOszczednosciach(true);
    for (const auto& o : fK->Oszczednosci())
        if (o->OszczednoscZTabeliLokaty())
            o->SetZmiany(TTypModyfikacji::Usunieto);
    // Without this check the test could pass for the wrong reason: if the derived entry were
    // absent, the loop would mark nothing and the package would be empty anyway.
    ASSERT_TRUE(std::any_of(fK->Oszczednosci().begin(), fK->Oszczednosci().end(),
                            [](const auto& o) { return o->OszczednoscZTabeliLokaty(); }));
    EXPECT_TRUE(ZapiszIPobierzPakiet(TTabele::Oszczednosci).isEmpty());
}

// Mixes an order that has already run, an edited order and three new ones, of which just one
// refers to a stored category and a stored entry.
TEST_F(ZapisOszczednosci, StandingOrdersNeedSavedAccountsAndCategoriesAndStayOnceRun) {
    auto& zlecenia = fK->ZleceniaStaleWydatki();
    Rekord(zlecenia, 1).SetZmiany(TTypModyfikacji::Usunieto); // has run
    TZlecenieStale& rata = Rekord(zlecenia, 3);
    // Nigdy is stored as -1, which the expected UPDATE shows and the reload below turns back into
    // the same value.
    rata.SetCzestotliwosc(TCzestotliwosc::Nigdy);
    // The table's statements have no comment column, so this text must be absent from the expected
    // UPDATE.
    rata.SetKomentarz(QStringLiteral("nie jest zapisywany"));
    rata.SetZmiany(TTypModyfikacji::Zmieniono);
    // Entry -7 uses a stored category but is itself unsaved, so an order that draws on it has to
    // be refused.
    fK->Oszczednosci().push_back(std::make_unique<TOszczednosc>(-7, 1, 0, EncodeDate(2013, 6, 1), QString(),
                                                                1, TTypModyfikacji::Dodano));
    fK->KategorieWydatki().push_back(
        std::make_unique<TKategoriaWydatki>(-3, QStringLiteral("Nowa"), false, TTypModyfikacji::Dodano, 10));
    // Adds a valid new expense order apart from the two ids passed in, so a refusal can be traced
    // to those ids alone.
    const auto nowe = [&](int32_t idKategorii, int32_t idOszczednosci, const char* nazwa) {
        auto z = std::make_unique<TZlecenieStale>();
        z->SetIdKategorii(idKategorii);
        z->SetIdOszczednosci(idOszczednosci);
        z->SetNazwa(QString::fromUtf8(nazwa));
        z->SetKwota(59.99);
        z->SetCzestotliwosc(TCzestotliwosc::CoMiesiac);
        z->SetTypZleceniaStalego(0);
        z->SetData(EncodeDate(2013, 6, 1));
        z->SetAktywne(true);
        z->SetZmiany(TTypModyfikacji::Dodano);
        zlecenia.push_back(std::move(z));
    };
    // The first order lacks a stored entry, the second a stored category, and the third has both
    // and is the one that gets inserted.
    nowe(1, -7, "Nowe konto");
    nowe(-3, 2, "Nowa kategoria");
    nowe(1, 2, "Internet");

    QStringList raport;
    const QStringList pakiet = ZapiszIPobierzPakiet(TTabele::ZleceniaStaleWydatki, &raport);

    // The package runs from the end of the collection: Internet is inserted before Rata is
    // updated, and the three refused records leave no statement.
    EXPECT_EQ(
        pakiet,
        QStringList({
            R"(INSERT INTO "ZleceniaStale" ("IdKategorii", "IdOszczednosci", "Nazwa", "Kwota", "Czestotliwosc", "TypZleceniaStalego", "Data", "Aktywne" ) VALUES(1,2,'Internet',59.99,2,0,'2013-06-01 00:00',1);)",
            R"(UPDATE "ZleceniaStale" SET "IdKategorii"=1,"IdOszczednosci"=2,"Nazwa"='Rata',"Kwota"=100,"Czestotliwosc"=-1,"TypZleceniaStalego"=0,"Data"='2013-01-01 00:00',"Aktywne"=1 WHERE "Id"=3;)",
        }));
    // Both refusals for unsaved references start with this text and differ in their ending alone.
    const QString poczatek =
        QStringLiteral(" • Nie udało się w pełni zapisać tabeli \"Zlecenia stałe - wydatki\"");
    const QString historia = QStringLiteral("Historia zleceń stałych - wydatki");
    // The refusals also run backwards, so the missing category (-3) comes before the missing entry
    // (-7), which adds the words about the savings table. The order that has run comes last, with
    // advice to deactivate it instead.
    EXPECT_EQ(raport,
              QStringList(
                  {QStringLiteral("Przebieg zapisu dokonanych zmian w tabeli Zlecenia stałe - wydatki"),
                   poczatek + Tymczasowe + '.',
                   poczatek + Tymczasowe + QStringLiteral(" i/lub tabelę oszczędności."),
                   QStringLiteral(" • Nie udało się usunąć \"Czynsz\" - zlecenie stałe jest w użyciu, usuń "
                                  "najpierw wszystkie pozycje o takiej nazwie z tabeli \"") +
                       historia +
                       QStringLiteral("\". Możesz też wyłączyć aktywność tego zlecenia stałego w tabeli \"") +
                       historia +
                       QStringLiteral("\", wówczas zlecenie stałe \"Czynsz\" będzie wyłączone, stanie się "
                                      "nieaktywne.")}));
    // Saving orders takes a balance snapshot, while the history save in the next test does not.
    EXPECT_TRUE(BylaMigawka(fWszystkie));

    fDb->OdswiezZawartoscKolekcji(TTabele::ZleceniaStaleWydatki);
    // Czynsz, whose deletion was refused, plus Rata and Internet make three.
    ASSERT_EQ(zlecenia.size(), 3u);
    EXPECT_EQ(Rekord(zlecenia, 3).Czestotliwosc(), TCzestotliwosc::Nigdy);
    // The new order gets id 4, not 3 or less, because the income order with id 2 shares the table
    // and its numbering.
    const TZlecenieStale& internet = Rekord(zlecenia, 4);
    EXPECT_EQ(internet.Nazwa(), QStringLiteral("Internet"));
    EXPECT_EQ(internet.Kwota(), 59.99);
    EXPECT_EQ(internet.IdOszczednosci(), 2);
    EXPECT_EQ(internet.Czestotliwosc(), TCzestotliwosc::CoMiesiac);
    EXPECT_TRUE(internet.Aktywne());
    // Income orders live in the same table and are untouched.
    EXPECT_EQ(Wartosc(QStringLiteral("SELECT Nazwa FROM ZleceniaStale WHERE TypZleceniaStalego = 1")),
              QStringLiteral("Pensja"));
}

// The expense selector must save income rows as well, and the income selector must load expense
// rows as well. The test saves with one and reloads with the other to show both.
TEST_F(ZapisOszczednosci, EitherHistorySelectorWritesTheWholeHistory) {
    auto& historia = fK->HistoriaZlecenStalych();
    Rekord(historia, 1).SetKomentarz(QStringLiteral("styczeń"));
    Rekord(historia, 1).SetZmiany(TTypModyfikacji::Zmieniono);
    // Row 3 is an income row, so its deletion through the expense selector is part of the proof.
    // Unlike orders, history rows can be deleted without a refusal.
    Rekord(historia, 3).SetZmiany(TTypModyfikacji::Usunieto);
    auto nowy = std::make_unique<TZlecenieStale>();
    nowy->SetIdKategorii(1);
    nowy->SetIdZleceniaStalego(2);
    nowy->SetIdOszczednosci(3);
    nowy->SetIdOsoba(1);
    nowy->SetKwota(3100);
    nowy->SetCzestotliwosc(TCzestotliwosc::CoMiesiac);
    nowy->SetTypZleceniaStalego(1);
    // The time of day is set on purpose: history rows keep hours and minutes, whereas deposits are
    // cut back to midnight.
    nowy->SetData(EncodeDateTime(2013, 4, 10, 9, 30, 0, 0));
    nowy->SetZmiany(TTypModyfikacji::Dodano);
    historia.push_back(std::move(nowy));

    // The rows come out from last to first: the new income row, the deletion of 3, then the update
    // of expense row 1. Row 2 is unmarked and produces nothing.
    EXPECT_EQ(
        ZapiszIPobierzPakiet(TTabele::HistoriaZlecenStalychWydatki),
        QStringList({
            R"(INSERT INTO "HistoriaZlecenStalych" ("IdKategorii", "IdZleceniaStalego", "IdOszczednosci", "Kwota", "Czestotliwosc", "TypZleceniaStalego", "Data", "Komentarz", "IdOsoba") VALUES(1,2,3,3100,2,1,'2013-04-10 09:30',NULL,1);)",
            R"(DELETE FROM "HistoriaZlecenStalych" WHERE "Id"=3;)",
            R"(UPDATE "HistoriaZlecenStalych" SET "IdKategorii"=1,"IdZleceniaStalego"=1,"IdOszczednosci"=1,"Kwota"=800,"Czestotliwosc"=2,"TypZleceniaStalego"=0,"Data"='2013-02-01 00:00',"Komentarz"='styczeń',"IdOsoba"=1 WHERE "Id"=1;)",
        }));
    EXPECT_FALSE(BylaMigawka(fWszystkie));

    fDb->OdswiezZawartoscKolekcji(TTabele::HistoriaZlecenStalychPrzychody);
    // The insert ran before the deletion, while id 3 was still taken, so the new row is 4.
    const TZlecenieStale& wczytany = Rekord(historia, 4);
    EXPECT_EQ(wczytany.IdZleceniaStalego(), 2);
    EXPECT_EQ(wczytany.Kwota(), 3100.0);
    EXPECT_EQ(wczytany.TypZleceniaStalego(), 1);
    EXPECT_EQ(FormatDateTimeMinutes(wczytany.Data()), QStringLiteral("2013-04-10 09:30"));
    EXPECT_EQ(Rekord(historia, 1).Komentarz(), QStringLiteral("styczeń"));
    EXPECT_THROW(Rekord(historia, 3), EBlad);
}

// A snapshot marked as changed is skipped without a statement, so of the two marked rows just the
// deleted one reaches the package.
TEST_F(ZapisOszczednosci, SnapshotsCanOnlyBeDeleted) {
    Rekord(fK->StanyOszczednosci(), 1).SetZmiany(TTypModyfikacji::Usunieto);
    Rekord(fK->StanyOszczednosci(), 2).SetZmiany(TTypModyfikacji::Zmieniono);
    EXPECT_EQ(ZapiszIPobierzPakiet(TTabele::StanyOszczednosci),
              QStringList({R"(DELETE FROM "StanOszczednosci" WHERE "Id"=1;)"}));
}

// Takes one plan through insert, update and delete, reloading after each step. The INSERT has
// blanks around the two flags ("3,0, 0, 1,") while the UPDATE has none, and the literal comparison
// holds both forms in place.
TEST_F(ZapisOszczednosci, PlansRoundTripWithTheirOwnSpacing) {
    auto& plany = fK->Plany();
    // The category (3) precedes the amount (250) in the constructor, but the statement lists the
    // amount first, so the expected values read 250,3.
    plany.push_back(std::make_unique<TPlan>(-1, QStringLiteral("name"), 3, 250,
                                            EncodeDateTime(2013, 5, 17, 14, 3, 0, 0), QString(),
                                            TTypModyfikacji::Dodano, 1));
    EXPECT_EQ(
        ZapiszIPobierzPakiet(TTabele::Plany),
        QStringList(
            {R"(INSERT INTO "Plany" ("Nazwa", "Kwota", "IdKategorii", "Wykonany", "DodanyDoKolekcji", "TypPlanu", "Data", "Komentarz" ) VALUES('name',250,3,0, 0, 1,'2013-05-17 14:03',NULL);)"}));
    EXPECT_FALSE(BylaMigawka(fWszystkie));
    fDb->OdswiezZawartoscKolekcji(TTabele::Plany);
    // This reference is valid until the next refresh, so the later checks fetch plan 2 again and
    // do not reuse it.
    TPlan& plan = Rekord(plany, 2);
    EXPECT_EQ(plan.Nazwa(), QStringLiteral("name"));
    EXPECT_EQ(plan.Kwota(), 250.0);
    EXPECT_EQ(plan.TypPlanu(), 1);

    // Both flags start as 0 in the INSERT; setting them here shows that an UPDATE writes them as 1
    // and that they load back as true.
    plan.SetWykonany(true);
    plan.SetDodanyDoKolekcji(true);
    plan.SetKomentarz(QStringLiteral("zrobione"));
    plan.SetZmiany(TTypModyfikacji::Zmieniono);
    EXPECT_EQ(
        ZapiszIPobierzPakiet(TTabele::Plany),
        QStringList(
            {R"(UPDATE "Plany" SET "Nazwa"='name',"Kwota"=250,"IdKategorii"=3,"Wykonany"=1,"DodanyDoKolekcji"=1,"TypPlanu"=1,"Data"='2013-05-17 14:03',"Komentarz"='zrobione' WHERE "Id"=2;)"}));
    fDb->OdswiezZawartoscKolekcji(TTabele::Plany);
    EXPECT_TRUE(Rekord(plany, 2).Wykonany());
    EXPECT_TRUE(Rekord(plany, 2).DodanyDoKolekcji());
    EXPECT_EQ(Rekord(plany, 2).Komentarz(), QStringLiteral("zrobione"));

    Rekord(plany, 2).SetZmiany(TTypModyfikacji::Usunieto);
    ZapiszIWczytaj(TTabele::Plany);
    // The seeded plan is the one left, so the deletion removed the new row and nothing else.
    EXPECT_EQ(plany.size(), 1u);
}

// Follows a deposit through insert, update and delete. On the way to the file the start loses its
// time, 14:03 becoming 00:00, and the amount is rounded to two decimals, 1234.567 becoming
// 1234.57.
TEST_F(ZapisOszczednosci, DepositsStartAtMidnightAndRoundTrip) {
    auto& lokaty = fK->Lokaty();
    lokaty.push_back(std::make_unique<TLokata>(-1, QStringLiteral("Nowa"), 1234.567,
                                               EncodeDateTime(2013, 5, 17, 14, 3, 0, 0), 6,
                                               TJednostkaOkresu::Miesiace, 1, true, TTypModyfikacji::Dodano));
    EXPECT_EQ(
        ZapiszIPobierzPakiet(TTabele::Lokaty),
        QStringList(
            {R"(INSERT INTO "Lokaty" ("Nazwa", "Kwota", "DataRozpoczecia", "OkresLokaty", "JednostkaLokaty", "IdHarmonogramLokaty", "Aktywna") VALUES('Nowa',1234.57,'2013-05-17 00:00',6,2,1,1);)"}));
    fDb->OdswiezZawartoscKolekcji(TTabele::Lokaty);
    TLokata& nowa = Rekord(lokaty, 2);
    // The reloaded object holds the rounded amount, so precision beyond two decimals is lost once
    // a deposit has been saved and refreshed.
    EXPECT_EQ(nowa.Kwota(), 1234.57);
    EXPECT_EQ(nowa.DataRozpoczecia(), EncodeDate(2013, 5, 17));
    EXPECT_EQ(nowa.OkresLokaty(), 6);
    EXPECT_EQ(nowa.JednostkaLokaty(), TJednostkaOkresu::Miesiace);

    nowa.SetAktywna(false);
    // Brak is written as -1 and not as NULL, in the same way as Nigdy for the frequency of an
    // order.
    nowa.SetJednostkaLokaty(TJednostkaOkresu::Brak);
    nowa.SetZmiany(TTypModyfikacji::Zmieniono);
    EXPECT_EQ(
        ZapiszIPobierzPakiet(TTabele::Lokaty),
        QStringList(
            {R"(UPDATE "Lokaty" SET "Nazwa"='Nowa',"Kwota"=1234.57,"DataRozpoczecia"='2013-05-17 00:00',"OkresLokaty"=6,"JednostkaLokaty"=-1,"IdHarmonogramLokaty"=1,"Aktywna"=0 WHERE "Id"=2;)"}));
    fDb->OdswiezZawartoscKolekcji(TTabele::Lokaty);
    EXPECT_FALSE(Rekord(lokaty, 2).Aktywna());

    Rekord(lokaty, 2).SetZmiany(TTypModyfikacji::Usunieto);
    ZapiszIWczytaj(TTabele::Lokaty);
    EXPECT_EQ(lokaty.size(), 1u);
}

// Offers turn blank texts into NULL on both insert and update. Both statements also set
// DataDodania to the current time, so editing an offer moves that date as well.
TEST_F(ZapisOszczednosci, OffersWriteBlankTextsAsNullAndTheTimeOfSaving) {
    auto& oferty = fK->HarmonogramyLokatBankowych();
    auto oferta = std::make_unique<THarmonogramLokatyBankowej>();
    oferta->SetBank(QStringLiteral("Bank B"));
    oferta->SetNazwaHarmonogramu(QStringLiteral("Roczna"));
    oferta->SetOkresDepozytu(12);
    oferta->SetJednostkaDepozytu(TJednostkaOkresu::Miesiace);
    oferta->SetOprocentowanieStaleWCalymOkresieLokaty(true);
    // The rate is rounded to two decimals when written, so 3.456 is expected as 3.46 in the
    // statement and after the reload.
    oferta->SetOprocentowanieWSkaliRoku(3.456);
    oferta->SetKapitalizacja(TKapitalizacja::PoOkresieUmowy);
    oferta->SetKwotaMinimalna(500);
    oferta->SetKwotaMaksymalna(100000);
    // Blanks and a tab count as empty text, so the column must receive NULL and not the spaces.
    oferta->SetWarunkiWczesniejszegoZerwaniaLokaty(QStringLiteral("  \t "));
    oferta->SetPozostaleInformacje(QStringLiteral("tylko online"));
    oferta->SetHarmonogramDodanyPrzezUzytkownika(true);
    oferta->SetZmiany(TTypModyfikacji::Dodano);
    oferty.push_back(std::move(oferta));

    // The time of saving differs from run to run, so the expected text has the marker <teraz> in
    // its place. The two flags that were not set above are written as 0.
    EXPECT_EQ(
        ZapiszIPobierzPakiet(TTabele::HarmonogramyLokatBankowych),
        QStringList(
            {R"(INSERT INTO "HarmonogramyLokat" ("Bank", "Nazwa", "OkresDepozytu", "JednostkaDepozytu", "OprocentowanieStaleWCalymOkresieLokaty", "OprocentowanieWSkaliRoku", "Kapitalizacja", "KwotaMinimalna", "KwotaMaksymalna", "WymaganeKontoOsobisteWTymBanku", "MozliwoscWczesniejszegoZerwaniaLokaty", "WarunkiWczesniejszegoZerwaniaLokaty", "PozostaleInformacje", "HarmonogramDodanyPrzezUzytkownika", "DataDodania" ) VALUES('Bank B','Roczna',12,2,1,3.46,4,500,100000,0,0,NULL,'tylko online',1,<teraz>);)"}));
    fDb->OdswiezZawartoscKolekcji(TTabele::HarmonogramyLokatBankowych);
    THarmonogramLokatyBankowej& wczytana = Rekord(oferty, 2);
    EXPECT_EQ(wczytana.Bank(), QStringLiteral("Bank B"));
    EXPECT_EQ(wczytana.OprocentowanieWSkaliRoku(), 3.46);
    EXPECT_EQ(wczytana.Kapitalizacja(), TKapitalizacja::PoOkresieUmowy);
    // A NULL text loads as an empty string, so the blanks entered above do not come back.
    EXPECT_TRUE(wczytana.WarunkiWczesniejszegoZerwaniaLokaty().isEmpty());
    EXPECT_EQ(wczytana.PozostaleInformacje(), QStringLiteral("tylko online"));

    // Zero is a value of its own for the maximum amount and is written as 0, while the empty text
    // set next becomes NULL.
    wczytana.SetKwotaMaksymalna(0);
    wczytana.SetPozostaleInformacje(QString());
    wczytana.SetZmiany(TTypModyfikacji::Zmieniono);
    EXPECT_EQ(
        ZapiszIPobierzPakiet(TTabele::HarmonogramyLokatBankowych),
        QStringList(
            {R"(UPDATE "HarmonogramyLokat" SET "Bank"='Bank B',"Nazwa"='Roczna',"OkresDepozytu"=12,"JednostkaDepozytu"=2,"OprocentowanieStaleWCalymOkresieLokaty"=1,"OprocentowanieWSkaliRoku"=3.46,"Kapitalizacja"=4,"KwotaMinimalna"=500,"KwotaMaksymalna"=0,"WymaganeKontoOsobisteWTymBanku"=0,"MozliwoscWczesniejszegoZerwaniaLokaty"=0,"WarunkiWczesniejszegoZerwaniaLokaty"=NULL,"PozostaleInformacje"=NULL,"HarmonogramDodanyPrzezUzytkownika"=1,"DataDodania"=<teraz> WHERE "Id"=2;)"}));
    fDb->OdswiezZawartoscKolekcji(TTabele::HarmonogramyLokatBankowych);
    EXPECT_EQ(Rekord(oferty, 2).KwotaMaksymalna(), 0.0);
    EXPECT_TRUE(Rekord(oferty, 2).PozostaleInformacje().isEmpty());

    Rekord(oferty, 2).SetZmiany(TTypModyfikacji::Usunieto);
    ZapiszIWczytaj(TTabele::HarmonogramyLokatBankowych);
    EXPECT_EQ(oferty.size(), 1u);
}

} // namespace
