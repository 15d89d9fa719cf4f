// The ledger's writes under I/O faults: each write, sync, truncation and read
// of an operation fails in turn, once or for good as on a full disk. After
// each run the file is sound and holds the state before the operation or the
// state after it, and a failure the operation reports names its cause.

#include "OperacjeZapisu.h"

namespace {

class Awarie : public ProjektAwarie, public ::testing::WithParamInterface<TOperacja> {};

TEST_P(Awarie, EveryFaultPointLeavesTheStateBeforeOrAfterAndNamesTheCause) {
    Przemiataj(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Operacje, Awarie, ::testing::ValuesIn(Operacje),
                         [](const auto& przypadek) { return std::string(przypadek.param.Nazwa); });

// The instrument itself: counting changes nothing, and an armed fault reaches
// the connection with its code.
class WadliwyVFS : public ProjektTestowy {
protected:
    TWadliwyVFS fVfs;
};

TEST_F(WadliwyVFS, CountsEveryKindOfOperationAndLetsThemThroughUnarmed) {
    fVfs.ZerujLiczniki();
    {
        TPolaczenieSQLite baza(fSciezka);
        baza.Wykonaj(QStringLiteral("CREATE TABLE t (x); INSERT INTO t VALUES (1), (2);"));
    }
    EXPECT_GT(fVfs.Licznik(TWadliwyVFS::TRodzaj::Zapis), 0);
    EXPECT_GT(fVfs.Licznik(TWadliwyVFS::TRodzaj::Synchronizacja), 0);
    EXPECT_GT(fVfs.Licznik(TWadliwyVFS::TRodzaj::Odczyt), 0);
    EXPECT_EQ(fVfs.Wstrzykniete(), 0);
    EXPECT_EQ(Wartosc(QStringLiteral("SELECT group_concat(x) FROM t")), QStringLiteral("1,2"));
}

// A commit of the rollback journal is the journal's deletion; only with the
// folder synced after it does a power cut not bring the journal back and
// undo a save reported done.
TEST_F(WadliwyVFS, EveryCommitSyncsTheFolderThatNoLongerHoldsItsJournal) {
    {
        TPolaczenieSQLite baza(fSciezka);
        baza.Wykonaj(QStringLiteral("CREATE TABLE t (x);"));
        fVfs.ZerujLiczniki();
        baza.Wykonaj(QStringLiteral("INSERT INTO t VALUES (1);"));
        baza.Wykonaj(QStringLiteral("BEGIN IMMEDIATE; INSERT INTO t VALUES (2); COMMIT;"));
    }
    EXPECT_EQ(fVfs.UsunieteZSynchronizacjaFolderu(), 2);
    EXPECT_EQ(fVfs.UsunieteBezSynchronizacjiFolderu(), 0);
}

struct TPrzypadekVFS {
    TWadliwyVFS::TRodzaj Rodzaj;
    int Kod;
    bool Trwala;
};

TEST_F(WadliwyVFS, AnArmedFaultFailsTheCommitWithItsCodeAndTheFileKeepsItsRows) {
    Wykonaj(QStringLiteral("CREATE TABLE t (x); INSERT INTO t VALUES (1);"));
    const TPrzypadekVFS przypadki[] = {
        {TWadliwyVFS::TRodzaj::Zapis, SQLITE_FULL, true},
        {TWadliwyVFS::TRodzaj::Zapis, SQLITE_IOERR_WRITE, false},
        {TWadliwyVFS::TRodzaj::Synchronizacja, SQLITE_IOERR_FSYNC, false},
        {TWadliwyVFS::TRodzaj::Odczyt, SQLITE_IOERR_READ, false},
    };
    for (const TPrzypadekVFS& p : przypadki) {
        SCOPED_TRACE(p.Kod);
        int kod = SQLITE_OK;
        {
            TPolaczenieSQLite baza(fSciezka);
            fVfs.Uzbroj(p.Rodzaj, 1, p.Kod, p.Trwala);
            try {
                baza.Wykonaj(QStringLiteral("BEGIN; INSERT INTO t VALUES (2); COMMIT;"));
            } catch (const ESQLiteBlad& blad) {
                kod = blad.KodRozszerzony();
            }
            fVfs.Rozbroj();
        }
        EXPECT_EQ(kod, p.Kod);
        EXPECT_GE(fVfs.Wstrzykniete(), 1);
        EXPECT_EQ(Wartosc(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        EXPECT_EQ(Wartosc(QStringLiteral("SELECT group_concat(x) FROM t")), QStringLiteral("1"));
    }
}

TEST_F(WadliwyVFS, APersistentFaultFailsEveryLaterOperationOfItsKind) {
    Wykonaj(QStringLiteral("CREATE TABLE t (x);"));
    TPolaczenieSQLite baza(fSciezka);
    fVfs.Uzbroj(TWadliwyVFS::TRodzaj::Zapis, 2, SQLITE_FULL, true);
    for (int i = 0; i < 3; ++i)
        EXPECT_THROW(baza.Wykonaj(QStringLiteral("INSERT INTO t VALUES (1);")), ESQLiteBlad);
    EXPECT_GE(fVfs.Wstrzykniete(), 3);
    fVfs.Rozbroj();
    EXPECT_NO_THROW(baza.Wykonaj(QStringLiteral("INSERT INTO t VALUES (1);")));
}

} // namespace
