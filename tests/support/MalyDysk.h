#pragma once

#include "WynikDziecka.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <functional>
#include <optional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

// What zadanie returns when run in a child process that sees a file system of
// its own, `rozmiar` large (tmpfs syntax: "64k", "2m"), mounted over folder.
// przygotuj, when given, runs first on the fresh file system, which is then
// made read-only, as a DVD or a write-protected stick is. Nothing leaves the
// child but the text; the mount vanishes with it. Empty when the system does
// not let a process mount (not root, no namespaces): callers skip the test
// then.
inline std::optional<QString> NaWlasnymDysku(const QString& folder, const char* rozmiar,
                                             const std::function<bool()>& przygotujDoOdczytu,
                                             const std::function<QString()>& zadanie) {
    static const QByteArray Pominieto = QByteArrayLiteral("\x01nie można zamontować");
    int lacze[2];
    if (pipe(lacze) != 0)
        return std::nullopt;
    const pid_t pid = fork();
    if (pid == 0) {
        close(lacze[0]);
        const QByteArray opcje = QByteArrayLiteral("size=") + rozmiar;
        const QByteArray punkt = QFile::encodeName(folder);
        QByteArray wynik;
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", punkt.constData(), "tmpfs", 0, opcje.constData()) != 0)
            wynik = Pominieto;
        else if (przygotujDoOdczytu && (!przygotujDoOdczytu() || mount(nullptr, punkt.constData(), nullptr,
                                                                       MS_REMOUNT | MS_RDONLY, nullptr) != 0))
            wynik = QByteArrayLiteral("nie przygotowano nośnika tylko do odczytu");
        else
            wynik = zadanie().toUtf8();
        const bool zapisano = write(lacze[1], wynik.constData(), wynik.size()) == wynik.size();
        _exit(zapisano ? 0 : 3);
    }
    close(lacze[1]);
    if (pid < 0) {
        close(lacze[0]);
        return std::nullopt;
    }
    int status = 0;
    const QByteArray wynik = WynikDziecka(lacze[0], pid, status);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || wynik == Pominieto)
        return std::nullopt;
    return QString::fromUtf8(wynik);
}

inline std::optional<QString> NaMalymDysku(const QString& folder, const char* rozmiar,
                                           const std::function<QString()>& zadanie) {
    return NaWlasnymDysku(folder, rozmiar, {}, zadanie);
}

// Fills the file system under folder to its last byte with one file.
inline bool ZapelnijDysk(const QString& plik) {
    QFile f(plik);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    const QByteArray blok(4096, 'x');
    while (f.write(blok) == blok.size() && f.flush()) {
    }
    return true;
}
