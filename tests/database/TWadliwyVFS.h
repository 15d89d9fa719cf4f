#pragma once

#include <array>
#include <cstdint>
#include <sqlite3.h>

// An SQLite VFS laid over the platform's default one that counts the writes,
// syncs, truncations and reads of every file SQLite opens (the database, its
// journal, temporary files) and can fail a chosen one of them as a full or
// failing disk would. While it lives it is the default VFS, so every
// connection opened without naming a VFS goes through it; connections must
// be closed before it ends.
//
// Counting alone tells how many fault points an operation has; armed, the
// n-th operation of one kind returns the chosen code instead of reaching the
// disk, and with a persistent fault every later one of that kind does too.
class TWadliwyVFS {
public:
    enum class TRodzaj { Zapis, Synchronizacja, Obciecie, Odczyt };
    static constexpr int IloscRodzajow = 4;

    TWadliwyVFS();
    ~TWadliwyVFS();
    TWadliwyVFS(const TWadliwyVFS&) = delete;
    TWadliwyVFS& operator=(const TWadliwyVFS&) = delete;

    // Zeroes the counters; the n-th operation of the kind from now on (n from
    // 1) fails with kod, and when trwala every later one of the kind as well.
    void Uzbroj(TRodzaj rodzaj, int64_t n, int kod, bool trwala);
    // Stops failing; the counters go on.
    void Rozbroj();
    // Counters and the count of failed operations back to 0.
    void ZerujLiczniki();
    // Syncs are still counted and may still fail, but do not reach the disk:
    // no machine crashes under a sweep, so durability is not at stake, and a
    // real flush per point would make a sweep of thousands of runs slow.
    void PomijajSynchronizacje(bool pomijaj) { fPomijajSynchronizacje = pomijaj; }

    int64_t Licznik(TRodzaj rodzaj) const { return fLiczniki[Indeks(rodzaj)]; }
    // Operations failed since the last arming.
    int64_t Wstrzykniete() const { return fWstrzykniete; }
    // Files deleted (a rollback journal's deletion is its commit) with the
    // folder synced after it, and without; ZerujLiczniki zeroes them too.
    int64_t UsunieteZSynchronizacjaFolderu() const { return fUsunieteZSynchronizacja; }
    int64_t UsunieteBezSynchronizacjiFolderu() const { return fUsunieteBezSynchronizacji; }

private:
    struct TPlik;

    static constexpr int Indeks(TRodzaj rodzaj) { return static_cast<int>(rodzaj); }
    // Counts the operation and says with which code it fails; SQLITE_OK lets it through.
    int Policz(TRodzaj rodzaj);
    static TWadliwyVFS& Z(sqlite3_vfs* vfs) { return *static_cast<TWadliwyVFS*>(vfs->pAppData); }
    // The default VFS's file under ours.
    static sqlite3_file* Pod(sqlite3_file* plik);

    static int Otworz(sqlite3_vfs* vfs, const char* nazwa, sqlite3_file* plik, int flagi, int* flagiWyjscia);
    static int Usun(sqlite3_vfs* vfs, const char* nazwa, int synchronizuj);
    static int Dostep(sqlite3_vfs* vfs, const char* nazwa, int flagi, int* wynik);
    static int PelnaSciezka(sqlite3_vfs* vfs, const char* nazwa, int rozmiar, char* wynik);
    static void* OtworzBiblioteke(sqlite3_vfs* vfs, const char* nazwa);
    static void BladBiblioteki(sqlite3_vfs* vfs, int rozmiar, char* wynik);
    static void (*SymbolBiblioteki(sqlite3_vfs* vfs, void* biblioteka, const char* symbol))(void);
    static void ZamknijBiblioteke(sqlite3_vfs* vfs, void* biblioteka);
    static int Losowosc(sqlite3_vfs* vfs, int rozmiar, char* wynik);
    static int Spij(sqlite3_vfs* vfs, int mikrosekundy);
    static int CzasBiezacy(sqlite3_vfs* vfs, double* czas);
    static int OstatniBlad(sqlite3_vfs* vfs, int rozmiar, char* wynik);
    static int CzasBiezacy64(sqlite3_vfs* vfs, sqlite3_int64* czas);

    static int Zamknij(sqlite3_file* plik);
    static int Czytaj(sqlite3_file* plik, void* bufor, int ile, sqlite3_int64 pozycja);
    static int Pisz(sqlite3_file* plik, const void* bufor, int ile, sqlite3_int64 pozycja);
    static int Obetnij(sqlite3_file* plik, sqlite3_int64 rozmiar);
    static int Synchronizuj(sqlite3_file* plik, int flagi);
    static int Rozmiar(sqlite3_file* plik, sqlite3_int64* rozmiar);
    static int Zablokuj(sqlite3_file* plik, int poziom);
    static int Odblokuj(sqlite3_file* plik, int poziom);
    static int SprawdzBlokade(sqlite3_file* plik, int* wynik);
    static int Sterowanie(sqlite3_file* plik, int polecenie, void* argument);
    static int RozmiarSektora(sqlite3_file* plik);
    static int Wlasciwosci(sqlite3_file* plik);

    static const sqlite3_io_methods Metody;

    sqlite3_vfs fVfs{};
    sqlite3_vfs* fPodstawowy = nullptr;
    std::array<int64_t, IloscRodzajow> fLiczniki{};
    bool fUzbrojony = false;
    TRodzaj fRodzaj = TRodzaj::Zapis;
    int64_t fN = 0;
    int fKod = SQLITE_OK;
    bool fTrwaly = false;
    int64_t fWstrzykniete = 0;
    bool fPomijajSynchronizacje = false;
    int64_t fUsunieteZSynchronizacja = 0;
    int64_t fUsunieteBezSynchronizacji = 0;
};
