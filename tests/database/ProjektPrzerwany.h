#pragma once

#include "ProjektTestowy.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <csignal>
#include <functional>
#include <iostream>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

// Tells the parent, from the child, that the project is open; false when
// the pipe is gone.
inline bool ZglosGotowosc(int sygnal) {
    const char gotowe = 'x';
    return write(sygnal, &gotowe, 1) == 1;
}

// A process killed at random moments while it repeats one operation on the
// ledger; after every kill the file is checked as the next opening finds it.
class ProjektPrzerwany : public ProjektTestowy {
protected:
    // Runs in the child: opens the project at the path, writes one byte to
    // the descriptor once it is open, then repeats its work until killed.
    using TDziecko = std::function<void(const QString& sciezka, int sygnal)>;

    // Five seconds in the default run; two minutes with PENNARO_DLUGI_TEST=1.
    static int Sekundy() { return qEnvironmentVariableIntValue("PENNARO_DLUGI_TEST") ? 120 : 5; }

    // Kills the child after up to doMikrosekund of its work, checks the file
    // with sprawdz, and starts again, for Sekundy() and at least three times;
    // stops at the first failure. Returns the number of kills.
    int Zabijaj(const TDziecko& dziecko, useconds_t doMikrosekund, const std::function<void()>& sprawdz) {
        const unsigned ziarno = std::random_device{}();
        std::mt19937 los(ziarno);
        RecordProperty("ziarno", std::to_string(ziarno));
        SCOPED_TRACE("seed " + std::to_string(ziarno));

        int przebiegi = 0, zDziennikiem = 0;
        QElapsedTimer zegar;
        zegar.start();
        while (zegar.elapsed() < Sekundy() * 1000 || przebiegi < 3) {
            int lacze[2];
            if (pipe(lacze) != 0) {
                ADD_FAILURE() << "pipe";
                break;
            }
            const pid_t pid = fork();
            if (pid < 0) {
                ADD_FAILURE() << "fork";
                break;
            }
            if (pid == 0) {
                close(lacze[0]);
                try {
                    dziecko(fSciezka, lacze[1]);
                } catch (...) {
                    _exit(2);
                }
                _exit(4);
            }
            close(lacze[1]);
            char gotowe = 0;
            const bool otwarto = read(lacze[0], &gotowe, 1) == 1;
            close(lacze[0]);
            usleep(std::uniform_int_distribution<useconds_t>(0, doMikrosekund)(los));
            kill(pid, SIGKILL);
            int status = 0;
            waitpid(pid, &status, 0);
            if (!otwarto || !WIFSIGNALED(status)) {
                ADD_FAILURE() << "the child " << (otwarto ? "ended by itself" : "did not open the project")
                              << ", status " << status;
                break;
            }
            ++przebiegi;
            if (QFileInfo(fSciezka + QStringLiteral("-journal")).size() > 0)
                ++zDziennikiem;
            sprawdz();
            if (HasFailure())
                break;
        }
        std::cout << przebiegi << " kills, " << zDziennikiem << " of them with a transaction under way\n";
        RecordProperty("zabicia", std::to_string(przebiegi));
        return przebiegi;
    }
};
