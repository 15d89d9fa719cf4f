// Loaded with LD_PRELOAD into a program under test: counts the fsync and
// fdatasync calls on files under one folder and writes the two counts to a
// file when the program ends. A tracer would do the same, but a traced
// process sees a debugger and the ledger then looks for its data elsewhere.
//
//   PENNARO_LICZNIK_FOLDER  the folder whose files (and the folder itself) count
//   PENNARO_LICZNIK_PLIK    where "fsync N\nfdatasync M\n" is written at exit

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include <unistd.h>

namespace {

std::atomic<int> fsyncs{0};
std::atomic<int> fdatasyncs{0};

bool Liczony(int fd) {
    const char* folder = std::getenv("PENNARO_LICZNIK_FOLDER");
    if (!folder || !*folder)
        return true;
    char sciezka[4096];
    const std::string lacze = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = readlink(lacze.c_str(), sciezka, sizeof sciezka - 1);
    if (n <= 0)
        return false;
    sciezka[n] = '\0';
    return std::strncmp(sciezka, folder, std::strlen(folder)) == 0;
}

template <class F> F Prawdziwa(const char* nazwa) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, nazwa));
}

struct TZapisKoncowy {
    ~TZapisKoncowy() {
        const char* plik = std::getenv("PENNARO_LICZNIK_PLIK");
        if (!plik)
            return;
        if (FILE* f = std::fopen(plik, "w")) {
            std::fprintf(f, "fsync %d\nfdatasync %d\n", fsyncs.load(), fdatasyncs.load());
            std::fclose(f);
        }
    }
} zapisKoncowy;

} // namespace

extern "C" int fsync(int fd) {
    static const auto prawdziwa = Prawdziwa<int (*)(int)>("fsync");
    if (Liczony(fd))
        ++fsyncs;
    return prawdziwa(fd);
}

extern "C" int fdatasync(int fd) {
    static const auto prawdziwa = Prawdziwa<int (*)(int)>("fdatasync");
    if (Liczony(fd))
        ++fdatasyncs;
    return prawdziwa(fd);
}
