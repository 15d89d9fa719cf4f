// A process killed while it saves: the file stays sound and holds each batch
// of the save whole or not at all. Set PENNARO_DLUGI_TEST=1 for a run of two
// minutes instead of ten seconds.

#include "ProjektTestowy.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <csignal>
#include <iostream>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int LimitowWPakiecie = 4000;

// Saves batches of new limits until it is killed; each batch carries its
// own year. Signals the parent once the project is open.
[[noreturn]] void ZapisujDoSkutku(const QString& sciezka, int sygnal) {
    try {
        TProjektDB db(std::make_unique<TPlikiDB>(sciezka));
        int rok = 1;
        for (TZapytanieSQLite z = db.Polaczenie().Zapytanie(
                 QStringLiteral("SELECT ifnull(max(RokOgraniczenia), 0) + 1 FROM Ograniczenia"));
             !z.Koniec(); z.Nastepny())
            rok = z.Int(0);
        const char gotowe = 'x';
        if (write(sygnal, &gotowe, 1) != 1)
            _exit(3);
        for (;; ++rok) {
            auto& lista = db.Kolekcje()->Ograniczenia();
            lista.clear();
            for (int i = 0; i < LimitowWPakiecie; ++i)
                lista.push_back(std::make_unique<TOgraniczenie>(i, 10.25, 123, static_cast<uint16_t>(rok),
                                                                TTypModyfikacji::Dodano));
            db.ZapiszZawartoscKolekcjiDoBazy(TTabele::Ograniczenia);
        }
    } catch (...) {
        _exit(2);
    }
}

class PrzerwanyZapis : public ProjektTestowy {};

TEST_F(PrzerwanyZapis, AKilledSaveLeavesASoundFileWithWholeBatchesOnly) {
    UtworzPustaBaze();
    const int sekundy = qEnvironmentVariableIntValue("PENNARO_DLUGI_TEST") ? 120 : 10;
    const unsigned ziarno = std::random_device{}();
    std::mt19937 los(ziarno);
    RecordProperty("ziarno", std::to_string(ziarno));

    int przebiegi = 0, zDziennikiem = 0;
    QElapsedTimer zegar;
    zegar.start();
    while (zegar.elapsed() < sekundy * 1000 || przebiegi < 3) {
        int lacze[2];
        ASSERT_EQ(pipe(lacze), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(lacze[0]);
            ZapisujDoSkutku(fSciezka, lacze[1]);
        }
        close(lacze[1]);
        char gotowe = 0;
        const bool otwarto = read(lacze[0], &gotowe, 1) == 1;
        close(lacze[0]);
        // A few batches' worth of time: the kill lands in statements, in
        // commits and between batches.
        usleep(std::uniform_int_distribution<useconds_t>(0, 300000)(los));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(otwarto) << "the child did not open the project, status " << status << ", seed "
                             << ziarno;
        ASSERT_TRUE(WIFSIGNALED(status))
            << "the child ended by itself, status " << status << ", seed " << ziarno;
        ++przebiegi;
        if (QFileInfo(fSciezka + QStringLiteral("-journal")).size() > 0)
            ++zDziennikiem;

        // The first connection rolls a hot journal back.
        EXPECT_EQ(Wartosc(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"))
            << "seed " << ziarno;
        const QStringList niepelne =
            Kolumna(QStringLiteral("SELECT RokOgraniczenia || ':' || count(*) FROM Ograniczenia GROUP BY "
                                   "RokOgraniczenia HAVING count(*) <> %1")
                        .arg(LimitowWPakiecie));
        ASSERT_TRUE(niepelne.isEmpty()) << niepelne << ", seed " << ziarno;
    }
    std::cout
        << przebiegi << " kills, " << zDziennikiem << " of them with a transaction under way, "
        << Wartosc(QStringLiteral("SELECT count(DISTINCT RokOgraniczenia) FROM Ograniczenia")).toStdString()
        << " whole batches in the file\n";
    // The project still opens and loads what was committed.
    auto db = Otworz();
    EXPECT_EQ(db->Kolekcje()->Ograniczenia().size() % LimitowWPakiecie, 0u);
}

} // namespace
