/*
 * Stands between SQLite and the default VFS: it becomes the default itself, keeps the former one
 * in fPodstawowy and hands calls on to it. Otworz lays a TPlik over the memory SQLite gives for a
 * file and installs Metody, after which the static file functions find their VFS and the file
 * beneath through that header. Reads, writes, truncations and syncs first ask Policz, which counts
 * them and may return an error code in place of the real call. Counters and arming belong to the
 * VFS, not to a file, so operations on a database and on its journal share one numbering.
 */
#include "TWadliwyVFS.h"

// SQLite sees this header; the default VFS's own file object follows it in
// the same allocation.
struct TWadliwyVFS::TPlik {
    // Must stay the first member: SQLite holds a pointer to this base, and the functions below
    // cast that same pointer to TPlik.
    sqlite3_file Baza;
    TWadliwyVFS* Vfs;
    sqlite3_file* Prawdziwy;
};

namespace {

// Version 1 offers neither shared memory nor memory-mapped pages, so SQLite
// stays with the rollback journal and reads every page through xRead, where
// it is counted.
constexpr int WersjaMetod = 1;

} // namespace

// The entries are matched by position, so their order must follow sqlite3_io_methods. The six
// nulls are the shared-memory and memory-mapping methods, which SQLite does not call at version 1.
const sqlite3_io_methods TWadliwyVFS::Metody = {
    WersjaMetod,
    &TWadliwyVFS::Zamknij,
    &TWadliwyVFS::Czytaj,
    &TWadliwyVFS::Pisz,
    &TWadliwyVFS::Obetnij,
    &TWadliwyVFS::Synchronizuj,
    &TWadliwyVFS::Rozmiar,
    &TWadliwyVFS::Zablokuj,
    &TWadliwyVFS::Odblokuj,
    &TWadliwyVFS::SprawdzBlokade,
    &TWadliwyVFS::Sterowanie,
    &TWadliwyVFS::RozmiarSektora,
    &TWadliwyVFS::Wlasciwosci,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

TWadliwyVFS::TWadliwyVFS() {
    sqlite3_initialize();
    // Looked up before the registration below; afterwards the same lookup would find this object,
    // and every call passed on would come back here.
    fPodstawowy = sqlite3_vfs_find(nullptr);
    // Version 2 of the structure is the one that adds xCurrentTimeInt64, set below.
    fVfs.iVersion = 2;
    // SQLite allocates this many bytes per file, so both objects must fit. With 8-byte pointers
    // the header takes 24 bytes; over a default file object of 120 bytes the sum is 144.
    fVfs.szOsFile = static_cast<int>(sizeof(TPlik)) + fPodstawowy->szOsFile;
    fVfs.mxPathname = fPodstawowy->mxPathname;
    fVfs.zName = "pennaro-wadliwy";
    // The callbacks are static; Z gets back to this object through this pointer.
    fVfs.pAppData = this;
    fVfs.xOpen = &TWadliwyVFS::Otworz;
    fVfs.xDelete = &TWadliwyVFS::Usun;
    fVfs.xAccess = &TWadliwyVFS::Dostep;
    fVfs.xFullPathname = &TWadliwyVFS::PelnaSciezka;
    fVfs.xDlOpen = &TWadliwyVFS::OtworzBiblioteke;
    fVfs.xDlError = &TWadliwyVFS::BladBiblioteki;
    fVfs.xDlSym = &TWadliwyVFS::SymbolBiblioteki;
    fVfs.xDlClose = &TWadliwyVFS::ZamknijBiblioteke;
    fVfs.xRandomness = &TWadliwyVFS::Losowosc;
    fVfs.xSleep = &TWadliwyVFS::Spij;
    fVfs.xCurrentTime = &TWadliwyVFS::CzasBiezacy;
    fVfs.xGetLastError = &TWadliwyVFS::OstatniBlad;
    fVfs.xCurrentTimeInt64 = &TWadliwyVFS::CzasBiezacy64;
    sqlite3_vfs_register(&fVfs, 1);
}

TWadliwyVFS::~TWadliwyVFS() {
    // After the removal SQLite may choose another default by itself, so the former one is named
    // explicitly. Registering a VFS that is already registered is allowed.
    sqlite3_vfs_unregister(&fVfs);
    sqlite3_vfs_register(fPodstawowy, 1);
}

void TWadliwyVFS::Uzbroj(TRodzaj rodzaj, int64_t n, int kod, bool trwala) {
    // Clears the counts first, so that n is measured from this call and not from earlier
    // operations.
    ZerujLiczniki();
    fUzbrojony = true;
    fRodzaj = rodzaj;
    fN = n;
    fKod = kod;
    fTrwaly = trwala;
}

void TWadliwyVFS::Rozbroj() {
    fUzbrojony = false;
}

void TWadliwyVFS::ZerujLiczniki() {
    // The arming is left alone: with a fault armed at n = 3, zeroing the counters makes the third
    // operation from here the failing one.
    fLiczniki.fill(0);
    fWstrzykniete = 0;
    fUsunieteZSynchronizacja = fUsunieteBezSynchronizacji = 0;
}

int TWadliwyVFS::Policz(TRodzaj rodzaj) {
    // Counted before the comparison, so numbers begin at 1, and other kinds are counted even while
    // one is armed. Armed for writes with n = 3, writes 1 and 2 pass and 3 fails; write 4 passes
    // again, or fails too when fTrwaly is set.
    const int64_t numer = ++fLiczniki[Indeks(rodzaj)];
    if (!fUzbrojony || rodzaj != fRodzaj)
        return SQLITE_OK;
    if (numer == fN || (fTrwaly && numer > fN)) {
        ++fWstrzykniete;
        return fKod;
    }
    return SQLITE_OK;
}

// ---- The VFS: everything but opening goes straight to the default one ----

int TWadliwyVFS::Otworz(sqlite3_vfs* vfs, const char* nazwa, sqlite3_file* plik, int flagi,
                        int* flagiWyjscia) {
    TWadliwyVFS& ja = Z(vfs);
    auto* p = reinterpret_cast<TPlik*>(plik);
    p->Baza.pMethods = nullptr;
    p->Vfs = &ja;
    // The address just past the header, where the room added through szOsFile begins.
    p->Prawdziwy = reinterpret_cast<sqlite3_file*>(p + 1);
    // Cleared before the open, so that after a failure a non-null value means the default VFS set
    // it and expects a close.
    p->Prawdziwy->pMethods = nullptr;
    const int kod = ja.fPodstawowy->xOpen(ja.fPodstawowy, nazwa, p->Prawdziwy, flagi, flagiWyjscia);
    if (kod != SQLITE_OK) {
        // SQLite will not close a file whose methods we leave unset; the
        // default VFS may still expect its own close.
        if (p->Prawdziwy->pMethods)
            p->Prawdziwy->pMethods->xClose(p->Prawdziwy);
        return kod;
    }
    // Set only after success: methods that are not null oblige SQLite to call xClose later.
    p->Baza.pMethods = &Metody;
    return SQLITE_OK;
}

int TWadliwyVFS::Usun(sqlite3_vfs* vfs, const char* nazwa, int synchronizuj) {
    // The conditional yields the counter itself, not a copy, so the increment lands in the chosen
    // field. The request is counted whatever the default VFS then returns.
    ++(synchronizuj ? Z(vfs).fUsunieteZSynchronizacja : Z(vfs).fUsunieteBezSynchronizacji);
    sqlite3_vfs* p = Z(vfs).fPodstawowy;
    return p->xDelete(p, nazwa, synchronizuj);
}

int TWadliwyVFS::Dostep(sqlite3_vfs* vfs, const char* nazwa, int flagi, int* wynik) {
    sqlite3_vfs* p = Z(vfs).fPodstawowy;
    return p->xAccess(p, nazwa, flagi, wynik);
}

int TWadliwyVFS::PelnaSciezka(sqlite3_vfs* vfs, const char* nazwa, int rozmiar, char* wynik) {
    sqlite3_vfs* p = Z(vfs).fPodstawowy;
    return p->xFullPathname(p, nazwa, rozmiar, wynik);
}

void* TWadliwyVFS::OtworzBiblioteke(sqlite3_vfs* vfs, const char* nazwa) {
    sqlite3_vfs* p = Z(vfs).fPodstawowy;
    return p->xDlOpen(p, nazwa);
}

void TWadliwyVFS::BladBiblioteki(sqlite3_vfs* vfs, int rozmiar, char* wynik) {
    sqlite3_vfs* p = Z(vfs).fPodstawowy;
    p->xDlError(p, rozmiar, wynik);
}

void (*TWadliwyVFS::SymbolBiblioteki(sqlite3_vfs* vfs, void* biblioteka, const char* symbol))(void) {
    sqlite3_vfs* p = Z(vfs).fPodstawowy;
    return p->xDlSym(p, biblioteka, symbol);
}

void TWadliwyVFS::ZamknijBiblioteke(sqlite3_vfs* vfs, void* biblioteka) {
    sqlite3_vfs* p = Z(vfs).fPodstawowy;
    p->xDlClose(p, biblioteka);
}

int TWadliwyVFS::Losowosc(sqlite3_vfs* vfs, int rozmiar, char* wynik) {
    sqlite3_vfs* p = Z(vfs).fPodstawowy;
    return p->xRandomness(p, rozmiar, wynik);
}

int TWadliwyVFS::Spij(sqlite3_vfs* vfs, int mikrosekundy) {
    sqlite3_vfs* p = Z(vfs).fPodstawowy;
    return p->xSleep(p, mikrosekundy);
}

int TWadliwyVFS::CzasBiezacy(sqlite3_vfs* vfs, double* czas) {
    sqlite3_vfs* p = Z(vfs).fPodstawowy;
    return p->xCurrentTime(p, czas);
}

int TWadliwyVFS::OstatniBlad(sqlite3_vfs* vfs, int rozmiar, char* wynik) {
    sqlite3_vfs* p = Z(vfs).fPodstawowy;
    return p->xGetLastError ? p->xGetLastError(p, rozmiar, wynik) : 0;
}

int TWadliwyVFS::CzasBiezacy64(sqlite3_vfs* vfs, sqlite3_int64* czas) {
    sqlite3_vfs* p = Z(vfs).fPodstawowy;
    // The version is tested first because a version 1 structure need not contain the field at all.
    if (p->iVersion >= 2 && p->xCurrentTimeInt64)
        return p->xCurrentTimeInt64(p, czas);
    // Otherwise the time in days is turned into milliseconds, 86400000 to a day: half a day
    // becomes 43200000.
    double dni = 0;
    const int kod = p->xCurrentTime(p, &dni);
    *czas = static_cast<sqlite3_int64>(dni * 86400000.0);
    return kod;
}

// ---- The files: the four counted operations may fail, the rest pass ----

sqlite3_file* TWadliwyVFS::Pod(sqlite3_file* plik) {
    return reinterpret_cast<TPlik*>(plik)->Prawdziwy;
}

int TWadliwyVFS::Zamknij(sqlite3_file* plik) {
    sqlite3_file* p = Pod(plik);
    // Closes only the file beneath; the memory of both objects belongs to SQLite, so nothing is
    // freed here.
    return p->pMethods->xClose(p);
}

int TWadliwyVFS::Czytaj(sqlite3_file* plik, void* bufor, int ile, sqlite3_int64 pozycja) {
    auto* p = reinterpret_cast<TPlik*>(plik);
    if (const int kod = p->Vfs->Policz(TRodzaj::Odczyt); kod != SQLITE_OK)
        return kod;
    return p->Prawdziwy->pMethods->xRead(p->Prawdziwy, bufor, ile, pozycja);
}

int TWadliwyVFS::Pisz(sqlite3_file* plik, const void* bufor, int ile, sqlite3_int64 pozycja) {
    auto* p = reinterpret_cast<TPlik*>(plik);
    // An injected failure returns before the real write, so no part of the buffer reaches the
    // file.
    if (const int kod = p->Vfs->Policz(TRodzaj::Zapis); kod != SQLITE_OK)
        return kod;
    return p->Prawdziwy->pMethods->xWrite(p->Prawdziwy, bufor, ile, pozycja);
}

int TWadliwyVFS::Obetnij(sqlite3_file* plik, sqlite3_int64 rozmiar) {
    auto* p = reinterpret_cast<TPlik*>(plik);
    if (const int kod = p->Vfs->Policz(TRodzaj::Obciecie); kod != SQLITE_OK)
        return kod;
    return p->Prawdziwy->pMethods->xTruncate(p->Prawdziwy, rozmiar);
}

int TWadliwyVFS::Synchronizuj(sqlite3_file* plik, int flagi) {
    auto* p = reinterpret_cast<TPlik*>(plik);
    // Asked before the skip below, so fault points keep the same numbers whether or not syncs are
    // skipped.
    if (const int kod = p->Vfs->Policz(TRodzaj::Synchronizacja); kod != SQLITE_OK)
        return kod;
    if (p->Vfs->fPomijajSynchronizacje)
        return SQLITE_OK;
    return p->Prawdziwy->pMethods->xSync(p->Prawdziwy, flagi);
}

int TWadliwyVFS::Rozmiar(sqlite3_file* plik, sqlite3_int64* rozmiar) {
    sqlite3_file* p = Pod(plik);
    return p->pMethods->xFileSize(p, rozmiar);
}

int TWadliwyVFS::Zablokuj(sqlite3_file* plik, int poziom) {
    sqlite3_file* p = Pod(plik);
    return p->pMethods->xLock(p, poziom);
}

int TWadliwyVFS::Odblokuj(sqlite3_file* plik, int poziom) {
    sqlite3_file* p = Pod(plik);
    return p->pMethods->xUnlock(p, poziom);
}

int TWadliwyVFS::SprawdzBlokade(sqlite3_file* plik, int* wynik) {
    sqlite3_file* p = Pod(plik);
    return p->pMethods->xCheckReservedLock(p, wynik);
}

int TWadliwyVFS::Sterowanie(sqlite3_file* plik, int polecenie, void* argument) {
    sqlite3_file* p = Pod(plik);
    return p->pMethods->xFileControl(p, polecenie, argument);
}

int TWadliwyVFS::RozmiarSektora(sqlite3_file* plik) {
    sqlite3_file* p = Pod(plik);
    return p->pMethods->xSectorSize(p);
}

int TWadliwyVFS::Wlasciwosci(sqlite3_file* plik) {
    sqlite3_file* p = Pod(plik);
    // SQLite adapts its journalling and syncing to this answer; passing it through unchanged keeps
    // the sequence of operations that of the default VFS.
    return p->pMethods->xDeviceCharacteristics(p);
}
