// The ledger's writes under a power cut: after every write, truncation, sync
// and deletion of an operation the machine loses power, and the files are
// left as a disk could leave them (unsynced writes kept, lost or mixed by
// sector; creations and deletions whose folder was not synced undone). The
// ledger then opens sound, with the state before the operation or after
// it, and after it whenever the operation had already reported success.

#include "OperacjeZapisu.h"
#include "TKopiaBazyDanych.h"
#include "TVFSZanikuZasilania.h"

#include <QFileInfo>
#include <set>

namespace {

// Seeds per cut point: a few in the default run, many with PENNARO_DLUGI_TEST=1.
int Ziarna() {
    return qEnvironmentVariableIntValue("PENNARO_DLUGI_TEST") ? 12 : 2;
}

class ZanikZasilania : public ProjektAwarie, public ::testing::WithParamInterface<TOperacja> {
protected:
    void SetUp() override {
        ProjektAwarie::SetUp();
        // The cut is simulated above; the disk below need not flush.
        fVfs.PomijajSynchronizacje(true);
        fFolderObrazu = fFolder.filePath(QStringLiteral("po-zaniku"));
        fObraz = QDir(fFolderObrazu).filePath(QFileInfo(fSciezka).fileName());
    }

    struct TCiecie {
        bool Zgloszono = false;
        int64_t Zdarzenia = 0;
        QString Integralnosc;
        QStringList Stan;
        QString Opis;
        // The backups under their final names after the cut: what is wrong
        // with any, and how many there are.
        QString Kopie;
        int IloscKopii = 0;
    };

    // One run cut after `punkt` events; with punkt < 0 uncut, the state read
    // from the ledger itself.
    TCiecie Uruchom(const TOperacja& op, const QStringList& maska, int64_t punkt, uint64_t ziarno) {
        OdtworzPoczatek(op);
        TPrzebieg p{fSciezka, fFolderKopii, nullptr, nullptr, {}};
        op.Przygotuj(p);
        TCiecie c;
        {
            TPrzechwytKomunikatow przechwyt;
            fZanik.Rozpocznij(punkt, ziarno, fFolderObrazu);
            try {
                op.Wykonaj(p);
            } catch (const std::exception&) {
                c.Zgloszono = true;
            }
            fZanik.Zakoncz();
            c.Zdarzenia = fZanik.Zdarzenia();
            p.Rejestr.reset();
            p.Db.reset();
            for (const TPokazanyKomunikat& k : przechwyt.Komunikaty)
                c.Zgloszono = c.Zgloszono || k.Ikona != TPrezenterKomunikatow::TIkona::Informacja;
        }
        if (op.ZwrociloNiepowodzenie && op.ZwrociloNiepowodzenie(p))
            c.Zgloszono = true;
        c.Stan = Stan(punkt < 0 ? fSciezka : fObraz, maska, c.Integralnosc);
        c.Opis = fZanik.Opis();
        if (op.Kopia && punkt >= 0)
            SprawdzKopie(c);
        return c;
    }

    // A backup under its final name is whole: sound, and the ledger's state.
    void SprawdzKopie(TCiecie& c) {
        for (const QString& nazwa : QDir(fFolderObrazu).entryList(QDir::Files)) {
            if (!TKopiaBazyDanych::JestNazwaKopii(fSciezka, nazwa))
                continue;
            ++c.IloscKopii;
            QString integralnosc;
            const QStringList stan = Stan(QDir(fFolderObrazu).filePath(nazwa), {}, integralnosc);
            if (integralnosc != QStringLiteral("ok"))
                c.Kopie += nazwa + QStringLiteral(": ") + integralnosc + QStringLiteral("; ");
            else if (stan != c.Stan)
                c.Kopie += nazwa + QStringLiteral(": not the ledger; ");
        }
    }

    void Przemiataj(const TOperacja& op) {
        PrzygotujPoczatek(op);
        const QStringList maska =
            op.Maska ? QString::fromUtf8(op.Maska).split(QLatin1Char(','), Qt::SkipEmptyParts)
                     : QStringList();
        QString integralnoscPrzed;
        const QStringList przed = StanPrzed(op, maska, integralnoscPrzed);
        ASSERT_EQ(integralnoscPrzed, QStringLiteral("ok"));
        const TCiecie wzorcowe = Uruchom(op, maska, -1, 0);
        ASSERT_FALSE(wzorcowe.Zgloszono);
        ASSERT_EQ(wzorcowe.Integralnosc, QStringLiteral("ok"));
        ASSERT_GT(wzorcowe.Zdarzenia, 0);
        const QStringList& po = wzorcowe.Stan;

        std::map<std::string, TProblem> problemy;
        const auto zglos = [&](const char* rodzaj, int64_t n, const QString& opis) {
            TProblem& p = problemy[rodzaj];
            if (p.Ile++ == 0) {
                p.PierwszeN = n;
                p.Opis = opis;
            }
        };
        int ciecia = 0, wStaniePrzed = 0, wStaniePo = 0;
        for (int64_t n = 0; n <= wzorcowe.Zdarzenia; ++n) {
            for (int ziarno = 0; ziarno < Ziarna(); ++ziarno) {
                ++ciecia;
                const TCiecie c = Uruchom(op, maska, n, static_cast<uint64_t>(n) * 7919 + ziarno);
                wStaniePrzed += c.Stan == przed;
                wStaniePo += c.Stan == po;
                if (c.Integralnosc != QStringLiteral("ok"))
                    zglos("integrity_check fails", n, c.Integralnosc + QStringLiteral("; ") + c.Opis);
                else if (c.Stan != przed && c.Stan != po)
                    zglos("a state in between", n,
                          Roznica(c.Stan, przed, po) + QStringLiteral("; ") + c.Opis);
                else if (n == wzorcowe.Zdarzenia && !c.Zgloszono && c.Stan != po)
                    zglos("a change reported saved was lost", n, c.Opis);
                if (!c.Kopie.isEmpty())
                    zglos("a backup under its final name is not whole", n, c.Kopie + c.Opis);
                if (op.Kopia && n == wzorcowe.Zdarzenia && !c.Zgloszono && c.IloscKopii != 1)
                    zglos("a backup reported made is not there", n, c.Opis);
            }
        }
        std::cout << op.Nazwa << ": " << wzorcowe.Zdarzenia << " events, " << ciecia << " cuts (" << Ziarna()
                  << " seeds each), " << wStaniePrzed << " ended in the state before, " << wStaniePo
                  << " in the state after\n";
        RecordProperty("cuts", std::to_string(ciecia));
        for (const auto& [rodzaj, p] : problemy)
            ADD_FAILURE() << op.Nazwa << ": " << rodzaj << " at " << p.Ile << " of " << ciecia
                          << " cuts, the first after event " << p.PierwszeN << ": " << p.Opis.left(1000);
    }

    TVFSZanikuZasilania fZanik;
    QString fFolderObrazu;
    QString fObraz;
};

TEST_P(ZanikZasilania, EveryCutLeavesASoundLedgerBeforeOrAfterAndKeepsWhatWasReportedSaved) {
    Przemiataj(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Operacje, ZanikZasilania, ::testing::ValuesIn(Operacje),
                         [](const auto& przypadek) { return std::string(przypadek.param.Nazwa); });

// The instrument sees what it is there to see: a commit whose journal's
// deletion the folder never synced is undone by some cut right after it,
// and one with the folder synced never is.
class ZanikZasilaniaPolecenie : public ProjektTestowy {
protected:
    // Rows in the file after a cut made right after one INSERT committed
    // with the given synchronous setting.
    int WierszePoCieciu(const char* synchronizacja, uint64_t ziarno) {
        const QString obraz = fFolder.filePath(QStringLiteral("po-zaniku"));
        QFile::remove(fSciezka);
        Polecenie(fSciezka, "CREATE TABLE t (x); INSERT INTO t VALUES (1);");
        sqlite3* baza = nullptr;
        EXPECT_EQ(sqlite3_open(QFile::encodeName(fSciezka).constData(), &baza), SQLITE_OK);
        Polecenie(baza, (std::string("PRAGMA synchronous = ") + synchronizacja).c_str());
        fZanik.Rozpocznij(-1, 0, obraz);
        Polecenie(baza, "BEGIN IMMEDIATE; INSERT INTO t VALUES (2); COMMIT;");
        const int64_t zdarzenia = fZanik.Zdarzenia();
        fZanik.Zakoncz();
        sqlite3_close(baza);
        // Again, cut after the last event: the commit returned.
        QFile::remove(fSciezka);
        Polecenie(fSciezka, "CREATE TABLE t (x); INSERT INTO t VALUES (1);");
        EXPECT_EQ(sqlite3_open(QFile::encodeName(fSciezka).constData(), &baza), SQLITE_OK);
        Polecenie(baza, (std::string("PRAGMA synchronous = ") + synchronizacja).c_str());
        fZanik.Rozpocznij(zdarzenia, ziarno, obraz);
        Polecenie(baza, "BEGIN IMMEDIATE; INSERT INTO t VALUES (2); COMMIT;");
        fZanik.Zakoncz();
        sqlite3_close(baza);
        sqlite3* poZaniku = nullptr;
        EXPECT_EQ(
            sqlite3_open(QFile::encodeName(QDir(obraz).filePath(QStringLiteral("DataFile.dat"))).constData(),
                         &poZaniku),
            SQLITE_OK);
        sqlite3_stmt* z = nullptr;
        sqlite3_prepare_v2(poZaniku, "SELECT count(*) FROM t", -1, &z, nullptr);
        const int wiersze = sqlite3_step(z) == SQLITE_ROW ? sqlite3_column_int(z, 0) : -1;
        sqlite3_finalize(z);
        sqlite3_close(poZaniku);
        return wiersze;
    }

    static void Polecenie(const QString& sciezka, const char* sql) {
        sqlite3* baza = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(sciezka).constData(), &baza), SQLITE_OK);
        Polecenie(baza, sql);
        sqlite3_close(baza);
    }
    static void Polecenie(sqlite3* baza, const char* sql) {
        ASSERT_EQ(sqlite3_exec(baza, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(baza);
    }

    TWadliwyVFS fPod;
    TVFSZanikuZasilania fZanik;
};

TEST_F(ZanikZasilaniaPolecenie, OnlyACommitThatSyncsTheFolderSurvivesACutRightAfterIt) {
    fPod.PomijajSynchronizacje(true);
    std::set<int> przyFull, przyExtra;
    for (uint64_t ziarno = 0; ziarno < 16; ++ziarno) {
        przyFull.insert(WierszePoCieciu("FULL", ziarno));
        przyExtra.insert(WierszePoCieciu("EXTRA", ziarno));
    }
    EXPECT_EQ(przyFull, (std::set<int>{1, 2})); // some cuts bring the journal back
    EXPECT_EQ(przyExtra, std::set<int>{2});
}

} // namespace
