// A process killed while the register enters expenses and incomes and undoes
// them: the file stays sound and holds each operation whole, the row with
// the money it moved, or none of it. PENNARO_DLUGI_TEST=1 runs two minutes.

#include "ProjektPrzerwany.h"

#include "TOperacjeRejestru.h"

namespace {

constexpr double SaldoPoczatkowe = 1000000;

const char* const Ksiega = "INSERT INTO KategorieWydatkow VALUES (1, 'Jedzenie', 0, 10);"
                           "INSERT INTO KategoriePrzychodow VALUES (1, 'Pensja', 0, 10);"
                           "INSERT INTO KategorieOszczednosci VALUES (1, 'Konto', 0, 1, 0, 10);"
                           "INSERT INTO Osoby VALUES (1, 'Jan', 'Kowalski', NULL, NULL, NULL, 0, 10);"
                           "INSERT INTO Oszczednosci VALUES (1, 1, 1000000, '2026-01-01 00:00', NULL, 1);";

// Enters an expense and an income, changes the expense, undoes the change
// and the income, deletes the expense, undoes the deletion: every money
// path of the register, over and over until killed.
void WpisujDoSkutku(const QString& sciezka, int sygnal) {
    TProjektDB db(std::make_unique<TPlikiDB>(sciezka));
    if (!ZglosGotowosc(sygnal))
        _exit(3);
    TOperacjeRejestru operacje(db);
    const auto wpis = [](bool przychod, double ile) {
        return TTransakcjaRejestru{przychod, 1, ile, 1, EncodeDate(2026, 12, 13), 1, QStringLiteral("k")};
    };
    const auto udany = [](const TOperacjeRejestru::TWynik& w) {
        if (!w.Udany)
            _exit(5);
    };
    for (int i = 1;; ++i) {
        int32_t id = -1;
        udany(operacje.Dodaj(wpis(false, 12.34 + i % 100), 1, &id));
        udany(operacje.Dodaj(wpis(true, 100.01), 1));
        udany(operacje.Zmien(false, id, wpis(false, 7.77), 1, 1));
        udany(operacje.Cofnij());
        udany(operacje.Cofnij());
        udany(operacje.Usun(false, id, 1));
        udany(operacje.Cofnij());
    }
}

class PrzerwanyRejestr : public ProjektPrzerwany {};

TEST_F(PrzerwanyRejestr, AKilledEntryOrUndoLeavesEachRowWithItsMoney) {
    UtworzPustaBaze();
    Wykonaj(QString::fromUtf8(Ksiega));
    Zabijaj(WpisujDoSkutku, 200000, [&] {
        EXPECT_EQ(Wartosc(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        // The account holds exactly what the rows in the file say.
        EXPECT_EQ(Wartosc(QStringLiteral("SELECT round((SELECT Ile FROM Oszczednosci WHERE Id = 1) - (%1 - "
                                         "(SELECT total(Ile) FROM Wydatki) + (SELECT total(Ile) FROM "
                                         "Przychody)), 2)")
                              .arg(SaldoPoczatkowe, 0, 'f', 2)),
                  QStringLiteral("0.0"))
            << Wartosc(QStringLiteral("SELECT count(*) FROM Wydatki")).toStdString() << " expenses, "
            << Wartosc(QStringLiteral("SELECT count(*) FROM Przychody")).toStdString() << " incomes";
        // The last snapshot, when there is one, is the balance as saved.
        EXPECT_EQ(
            Wartosc(QStringLiteral("SELECT count(*) FROM StanOszczednosci WHERE Id = (SELECT max(Id) "
                                   "FROM StanOszczednosci) AND round(Stan - (SELECT Ile FROM Oszczednosci "
                                   "WHERE Id = 1), 2) <> 0")),
            QStringLiteral("0"));
    });
    std::cout << Wartosc(QStringLiteral("SELECT count(*) FROM Wydatki")).toStdString() << " expenses and "
              << Wartosc(QStringLiteral("SELECT count(*) FROM Przychody")).toStdString()
              << " incomes in the file\n";
}

} // namespace
