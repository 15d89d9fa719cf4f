#pragma once

#include <QByteArray>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// Everything a forked child wrote into the pipe until it ended, and how it
// ended; closes the parent's end of the pipe.
inline QByteArray WynikDziecka(int lacze, pid_t pid, int& status) {
    QByteArray wynik;
    char bufor[4096];
    ssize_t n = 0;
    while ((n = read(lacze, bufor, sizeof bufor)) > 0)
        wynik.append(bufor, n);
    close(lacze);
    status = 0;
    waitpid(pid, &status, 0);
    return wynik;
}
