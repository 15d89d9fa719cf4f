// Savings balance snapshots: the statement the ledger chooses, and the
// clean-up of runs of equal balances.

#include "ProjektTestowy.h"

#include "FunkcjeWspolne.h"

#include <cmath>

namespace {

// Snapshots are read two ways, from the file through SQL and from the loaded collection, so a test
// can check that a clean-up reached both.
class StanyOszczednosci : public ProjektTestowy {
protected:
    void SetUp() override {
        ProjektTestowy::SetUp();
        UtworzPustaBaze();
    }

    // SQLite turns a REAL into text with a decimal point, so a balance of 250 reads as "250.0"
    // here.
    QStringList Stany() {
        return Kolumna(QStringLiteral("SELECT Id || '=' || Stan FROM StanOszczednosci ORDER BY Id"));
    }

    // The same pairs taken from memory, in the order of the collection. Qt formats the numbers
    // here, so 250 has no ".0" and the expected lists of the two overloads differ.
    static QStringList Stany(TProjektDB& db) {
        QStringList wynik;
        for (const auto& s : db.Kolekcje()->StanyOszczednosci())
            wynik << QStringLiteral("%1=%2").arg(s->Id()).arg(s->Stan());
        return wynik;
    }
};

// Rows 1 to 3 form one run, since 100.004 counts as equal to 100.00, and row 3 is its newest. Row
// 5 has the same balance but stays, because the 250 of row 4 breaks the run.
TEST_F(StanyOszczednosci, OfARunOfEqualBalancesOnlyTheNewestStays) {
    Wykonaj(QStringLiteral(
        "INSERT INTO StanOszczednosci VALUES (1, 100.00, '2013-01-01 10:00'), (2, 100.00, '2013-01-02 "
        "10:00'), "
        "(3, 100.004, '2013-01-03 10:00'), (4, 250, '2013-01-04 10:00'), (5, 100, '2013-01-05 10:00');"));
    auto db = Otworz();
    TSladPolecen slad(db->Polaczenie());

    db->AktualizujStanOszczednosci();

    // The new snapshot and the removal of repeated ones are one batch.
    EXPECT_TRUE(slad.Polecenia.join(QLatin1Char('\n'))
                    .contains(QStringLiteral(
                        "BEGIN IMMEDIATE TRANSACTION\nINSERT INTO StanOszczednosci (Stan) VALUES "
                        "(0);\nDELETE FROM \"StanOszczednosci\" WHERE \"Id\"=2;\n"
                        "DELETE FROM \"StanOszczednosci\" WHERE \"Id\"=1;\nCOMMIT")))
        << slad.Polecenia;
    // The new snapshot was not in the list yet, so it stays even next to its equal.
    EXPECT_EQ(Stany(), QStringList({"3=100.004", "4=250.0", "5=100.0", "6=0.0"}));
    EXPECT_EQ(Stany(*db), QStringList({"3=100.004", "4=250", "5=100", "6=0"}));

    // The first call adds 7 next to 6, both zero. The second adds 8 and now finds 6 and 7 in the
    // list as a run, so 6 goes while 7 and 8 stay.
    db->AktualizujStanOszczednosci();
    db->AktualizujStanOszczednosci();
    EXPECT_EQ(Stany(), QStringList({"3=100.004", "4=250.0", "5=100.0", "7=0.0", "8=0.0"}));
}

// The statement depends on which tables hold rows. SUM over no rows is NULL in SQL, and adding
// NULL gives NULL, so an empty table must stay out of the expression. The inactive deposit of 70
// does not count, which leaves 5000.
TEST_F(StanyOszczednosci, TheDatabaseSumsSavingsAndActiveDeposits) {
    struct TPrzypadek {
        const char* Dane;
        const char* Polecenie;
        const char* Stan;
    };
    const TPrzypadek przypadki[] = {
        {"", "INSERT INTO StanOszczednosci (Stan) VALUES (0);", "0.0"},
        {"INSERT INTO Oszczednosci VALUES (1, 1, 700.25, '2013-01-01 00:00', NULL, 1), (2, 1, 300, "
         "'2013-01-01 00:00', NULL, 2);",
         "INSERT INTO StanOszczednosci (Stan) VALUES ((SELECT SUM(Oszczednosci.Ile) FROM Oszczednosci));",
         "1000.25"},
        {"INSERT INTO Lokaty VALUES (1, 'A', 5000, '2013-01-01 00:00', 1, 2, -1, 1), (2, 'B', 70, "
         "'2013-01-01 00:00', 1, 2, -1, 0);",
         "INSERT INTO StanOszczednosci (Stan) VALUES ((SELECT SUM(Lokaty.Kwota) FROM Lokaty WHERE Aktywna = "
         "1));",
         "5000.0"},
        {"INSERT INTO Oszczednosci VALUES (1, 1, 10, '2013-01-01 00:00', NULL, 1);"
         "INSERT INTO Lokaty VALUES (1, 'A', 5000, '2013-01-01 00:00', 1, 2, -1, 1);",
         "INSERT INTO StanOszczednosci (Stan) VALUES (((SELECT SUM(Oszczednosci.Ile) FROM Oszczednosci) + "
         "(SELECT SUM(Lokaty.Kwota) FROM Lokaty WHERE Aktywna = 1)));",
         "5010.0"},
    };
    for (const TPrzypadek& przypadek : przypadki) {
        // A new empty file for each case leaves one snapshot in the table, so the queries below
        // need no condition.
        UtworzPustaBaze();
        Wykonaj(QStringLiteral("INSERT INTO KategorieOszczednosci VALUES (1, 'Konto', 0, 1, 0, 10);") +
                QString::fromUtf8(przypadek.Dane));
        auto db = Otworz();
        TSladPolecen slad(db->Polaczenie());
        db->AktualizujStanOszczednosci();
        EXPECT_EQ(slad.PierwszyPakiet(), QStringList{QString::fromUtf8(przypadek.Polecenie)});
        EXPECT_EQ(Wartosc(QStringLiteral("SELECT Stan FROM StanOszczednosci")),
                  QString::fromUtf8(przypadek.Stan));
        // The default of the column dates the snapshot, with seconds.
        TDateTime data = 0;
        EXPECT_TRUE(
            ParseDateTime(QStringView(Wartosc(QStringLiteral("SELECT Data FROM StanOszczednosci"))), data));
        EXPECT_LT(std::abs(data - Now()), OneMinute);
        ASSERT_EQ(db->Kolekcje()->StanyOszczednosci().size(), 1u);
    }
}

} // namespace
