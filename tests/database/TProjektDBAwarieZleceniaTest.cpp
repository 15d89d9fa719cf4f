// A standing order executed and its three changed tables saved in one call:
// under every I/O fault point, and in a process killed at random moments,
// the history row, its expense and the moved savings balance reach the file
// together or not at all.
//
// Both tests need the save of several tables in one transaction and skip
// where TProjektDB does not offer it.

#include "ProjektAwarie.h"
#include "ProjektPrzerwany.h"

#include "FunkcjeWspolne.h"
#include "TKolekcjeDanych.h"

#include <QList>
#include <concepts>

namespace {

template <class TDb>
concept ZapisujeWieleTabel = requires(TDb& db, const QList<TTabele>& tabele) {
    { db.ZapiszZawartoscKolekcjiDoBazy(tabele) } -> std::same_as<QStringList>;
};

constexpr bool JestZapisWieluTabel = ZapisujeWieleTabel<TProjektDB>;
constexpr const char* BrakZapisuWieluTabel = "TProjektDB saves one table per call here; these tests need "
                                             "ZapiszZawartoscKolekcjiDoBazy(const QList<TTabele>&)";

const QList<TTabele> TabeleZlecenia{TTabele::HistoriaZlecenStalychWydatki, TTabele::Oszczednosci,
                                    TTabele::Wydatki};

template <class TDb> void ZapiszRazem(TDb& db, const QList<TTabele>& tabele) {
    if constexpr (ZapisujeWieleTabel<TDb>)
        db.ZapiszZawartoscKolekcjiDoBazy(tabele);
    else
        throw EBlad(QString::fromUtf8(BrakZapisuWieluTabel));
}

constexpr int32_t Konto = 1;
constexpr double SaldoPoczatkowe = 100000;
constexpr double KwotaZlecenia = 12.5;

// One payable account and one expense order paid from it.
constexpr const char* KsiegaZeZleceniem =
    "INSERT INTO KategorieWydatkow VALUES (1, 'Czynsz', 0, 10);"
    "INSERT INTO KategoriePrzychodow VALUES (1, 'Pensja', 0, 10);"
    "INSERT INTO KategorieOszczednosci VALUES (1, 'Konto', 0, 1, 0, 10);"
    "INSERT INTO Osoby VALUES (1, 'Jan', 'Kowalski', NULL, NULL, NULL, 0, 10);"
    "INSERT INTO Oszczednosci VALUES (1, 1, 100000, '2013-01-01 00:00', NULL, 1);"
    "INSERT INTO ZleceniaStale VALUES (1, 1, 1, 'Czynsz', 800, 2, 0, '2013-01-01 00:00', 1);"
    "INSERT INTO Wydatki VALUES (1, 1, 10, 1, '2013-05-01 10:00', 1, NULL, 0, NULL);";

void WykonajZlecenie(TProjektDB& db, const QString& komentarz) {
    const TZlecenieStale* zlecenie = db.Kolekcje()->ZleceniaStaleWydatki().front().get();
    db.WykonajZlecenieStale(zlecenie, 1, Konto, komentarz, KwotaZlecenia,
                            EncodeDateTime(2013, 6, 10, 9, 0, 0, 0), false);
}

// ---- Every fault point -------------------------------------------------------------

const TOperacja WykonanieZlecenia{
    "WykonanieZleceniaIZapisTabel",
    TPoczatek::PustaBaza,
    KsiegaZeZleceniem,
    [](TPrzebieg& p) {
        p.Db = std::make_unique<TProjektDB>(std::make_unique<TPlikiDB>(p.Sciezka));
        ASSERT_FALSE(p.Db->Kolekcje()->ZleceniaStaleWydatki().empty());
        WykonajZlecenie(*p.Db, QStringLiteral("czerwiec"));
    },
    [](TPrzebieg& p) { ZapiszRazem(*p.Db, TabeleZlecenia); },
    // The savings entry is dated at the execution, snapshots at the save.
    "Oszczednosci.Data,StanOszczednosci.Data",
    false,
    nullptr,
    false,
};

using AwarieZlecenia = ProjektAwarie;

TEST_F(AwarieZlecenia, EveryFaultPointLeavesTheStateBeforeOrAfterAndNamesTheCause) {
    if (!JestZapisWieluTabel)
        GTEST_SKIP() << BrakZapisuWieluTabel;
    Przemiataj(WykonanieZlecenia);
}

// ---- A killed process ------------------------------------------------------------------

// Executes the order and saves the three tables until it is killed; each
// execution carries a comment of its own that its expense repeats.
void WykonujZleceniaDoSkutku(const QString& sciezka, int sygnal) {
    TProjektDB db(std::make_unique<TPlikiDB>(sciezka));
    if (!ZglosGotowosc(sygnal))
        _exit(3);
    for (qsizetype i = qsizetype(db.Kolekcje()->HistoriaZlecenStalych().size()) + 1;; ++i) {
        WykonajZlecenie(db, QStringLiteral("wykonanie %1").arg(i));
        ZapiszRazem(db, TabeleZlecenia);
        for (TTabele tabela : TabeleZlecenia)
            db.OdswiezZawartoscKolekcji(tabela);
    }
}

class PrzerwaneZlecenia : public ProjektPrzerwany {};

TEST_F(PrzerwaneZlecenia, AKilledExecutionLeavesEachHistoryRowWithItsExpenseAndPayment) {
    if (!JestZapisWieluTabel)
        GTEST_SKIP() << BrakZapisuWieluTabel;
    UtworzPustaBaze();
    Wykonaj(QString::fromUtf8(KsiegaZeZleceniem));

    Zabijaj(WykonujZleceniaDoSkutku, 300000, [&] {
        EXPECT_EQ(Wartosc(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        EXPECT_EQ(
            Kolumna(QStringLiteral(
                "SELECT h.Komentarz FROM HistoriaZlecenStalych h WHERE NOT EXISTS (SELECT 1 FROM Wydatki w "
                "WHERE w.ZlecenieStale = 1 AND w.Komentarz = h.Komentarz AND w.Ile = h.Kwota)")),
            QStringList())
            << "history rows without their expense";
        EXPECT_EQ(
            Kolumna(QStringLiteral(
                "SELECT w.Komentarz FROM Wydatki w WHERE w.ZlecenieStale = 1 AND NOT EXISTS (SELECT 1 FROM "
                "HistoriaZlecenStalych h WHERE h.Komentarz = w.Komentarz)")),
            QStringList())
            << "expenses of standing orders without their history row";
        EXPECT_EQ(Wartosc(QStringLiteral("SELECT round((SELECT Ile FROM Oszczednosci WHERE Id = %1) - (%2 - "
                                         "(SELECT total(Kwota) FROM "
                                         "HistoriaZlecenStalych)), 2)")
                              .arg(Konto)
                              .arg(SaldoPoczatkowe)),
                  QStringLiteral("0.0"))
            << "the balance has not moved by exactly the executed amounts, "
            << Wartosc(QStringLiteral("SELECT count(*) FROM HistoriaZlecenStalych")).toStdString()
            << " executions";
    });
    std::cout << Wartosc(QStringLiteral("SELECT count(*) FROM HistoriaZlecenStalych")).toStdString()
              << " executions in the file\n";
}

} // namespace
