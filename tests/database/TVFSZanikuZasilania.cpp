/*
 * Simulates a power cut under SQLite by wrapping the default VFS and recording which file contents
 * and names would already be durable. The constructor makes the wrapper the default VFS and the
 * listener for backup steps made outside SQLite, and Rozpocznij starts a recording. From then on
 * each write, truncation, sync, deletion and reported backup step counts as one event. Names lead
 * to nodes, which hold a file's synced content, so a name and its content become durable
 * separately. At the chosen event Zetnij builds a folder of files as a disk might hold them after
 * the cut, while the real files carry on untouched. Changes are noted around the real call in a
 * fixed order: learn the old state, count the event, apply it, then cut.
 */
#include "TVFSZanikuZasilania.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>

// SQLite allocates szOsFile bytes and sees only an sqlite3_file, so Baza must stay the first
// member for the casts between the two to hold.
struct TVFSZanikuZasilania::TPlik {
    sqlite3_file Baza;
    TVFSZanikuZasilania* Vfs;
    // Points just behind this struct in the same allocation, so it is closed but never freed
    // separately.
    sqlite3_file* Prawdziwy;
    // The name the file was opened under; -1 for a temporary file, which a
    // cut simply ends.
    int Sciezka;
    // A new journal: the unix VFS syncs its folder after its first sync.
    bool SynchronizujFolder;
};

namespace {

// Sectors as SQLite assumes them on a disk that does not write them atomically.
constexpr size_t Sektor = 512;

// A file that cannot be opened gives nullopt and an empty one an empty string; Poznaj needs the
// difference to tell an absent name from an empty file.
std::optional<std::string> CzytajPlik(const std::string& sciezka) {
    std::ifstream plik(sciezka, std::ios::binary);
    if (!plik)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(plik), std::istreambuf_iterator<char>());
}

// SynchronizujFolder compares the result as text: "/d/x.db" gives "/d", so a folder must be
// reported in that same form, without a closing slash.
std::string FolderPliku(const std::string& sciezka) {
    const size_t ukosnik = sciezka.rfind('/');
    return ukosnik == std::string::npos ? std::string(".") : sciezka.substr(0, ukosnik);
}

std::string NazwaWFolderze(const std::string& sciezka) {
    const size_t ukosnik = sciezka.rfind('/');
    return ukosnik == std::string::npos ? sciezka : sciezka.substr(ukosnik + 1);
}

// Version 1: no shared memory, so the ledger's rollback journal is all there is.
constexpr int WersjaMetod = 1;

} // namespace

// The order is that of sqlite3_io_methods. The six null entries are the shared memory and memory
// mapping calls of later versions, which SQLite does not call for version 1.
const sqlite3_io_methods TVFSZanikuZasilania::Metody = {
    WersjaMetod,
    &TVFSZanikuZasilania::Zamknij,
    &TVFSZanikuZasilania::Czytaj,
    &TVFSZanikuZasilania::Pisz,
    &TVFSZanikuZasilania::Obetnij,
    &TVFSZanikuZasilania::Synchronizuj,
    &TVFSZanikuZasilania::Rozmiar,
    &TVFSZanikuZasilania::Zablokuj,
    &TVFSZanikuZasilania::Odblokuj,
    &TVFSZanikuZasilania::SprawdzBlokade,
    &TVFSZanikuZasilania::Sterowanie,
    &TVFSZanikuZasilania::RozmiarSektora,
    &TVFSZanikuZasilania::Wlasciwosci,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

TVFSZanikuZasilania::TVFSZanikuZasilania() {
    sqlite3_initialize();
    // The default VFS must be fetched before this one is registered, or the wrapper would find
    // itself and forward its calls in a circle.
    fPodstawowy = sqlite3_vfs_find(nullptr);
    fVfs.iVersion = 1;
    // Room for both handles: TPlik first, the wrapped VFS's own file right after it.
    fVfs.szOsFile = static_cast<int>(sizeof(TPlik)) + fPodstawowy->szOsFile;
    fVfs.mxPathname = fPodstawowy->mxPathname;
    fVfs.zName = "pennaro-zanik-zasilania";
    fVfs.pAppData = this;
    fVfs.xOpen = &TVFSZanikuZasilania::Otworz;
    fVfs.xDelete = &TVFSZanikuZasilania::Usun;
    fVfs.xAccess = &TVFSZanikuZasilania::Dostep;
    fVfs.xFullPathname = &TVFSZanikuZasilania::PelnaSciezka;
    fVfs.xRandomness = &TVFSZanikuZasilania::Losowosc;
    fVfs.xSleep = &TVFSZanikuZasilania::Spij;
    fVfs.xCurrentTime = &TVFSZanikuZasilania::CzasBiezacy;
    fVfs.xGetLastError = &TVFSZanikuZasilania::OstatniBlad;
    // The 1 makes this the default, so connections opened later without naming a VFS go through
    // it.
    sqlite3_vfs_register(&fVfs, 1);
    fPoprzedniSluchacz = TSluchaczPlikowKopii::Ustaw(this);
}

// Connections opened through this VFS must be closed first, since their file handles point back to
// this object.
TVFSZanikuZasilania::~TVFSZanikuZasilania() {
    TSluchaczPlikowKopii::Ustaw(fPoprzedniSluchacz);
    sqlite3_vfs_unregister(&fVfs);
    sqlite3_vfs_register(fPodstawowy, 1);
}

// A positive punkt cuts after that many events, 0 cuts at once, and a negative one never cuts but
// still counts the events. The same ziarno with the same events gives the same random choices.
void TVFSZanikuZasilania::Rozpocznij(int64_t punkt, uint64_t ziarno, const QString& folderObrazu) {
    fWezly.clear();
    // The entries stay because open files hold indices into fSciezki. Only their state is
    // forgotten, and Poznaj reads it afresh at the next touch.
    for (TSciezka& s : fSciezki)
        s.Znana = false;
    fNagrywa = true;
    fZetniete = false;
    fPunkt = punkt;
    fZdarzenia = 0;
    fLos.seed(ziarno);
    fFolderObrazu = folderObrazu;
    fOpis.clear();
    // This has to come last, as Zetnij uses the folder and the counter set above.
    if (fPunkt == 0)
        Zetnij();
}

void TVFSZanikuZasilania::Zakoncz() {
    // A recording that ends before its point still yields an image: with punkt 50 and only 12
    // events, the cut comes after event 12.
    if (fNagrywa && !fZetniete && fPunkt >= 0)
        Zetnij();
    fNagrywa = false;
}

// Entries are only ever appended, so an index once given out stays right for the life of the
// object.
int TVFSZanikuZasilania::IndeksSciezki(const char* nazwa) {
    const std::string sciezka(nazwa);
    const auto [it, nowa] = fIndeksy.emplace(sciezka, static_cast<int>(fSciezki.size()));
    if (nowa)
        fSciezki.push_back(TSciezka{sciezka, FolderPliku(sciezka), false, -1, -1});
    return it->second;
}

int TVFSZanikuZasilania::NowyWezel(std::string trwala) {
    fWezly.push_back(TWezel{std::move(trwala), {}});
    return static_cast<int>(fWezly.size()) - 1;
}

// Must run before the first change to a file, because whatever is on disk now is taken as durable,
// both name and content. An absent file gets -1 for both nodes.
void TVFSZanikuZasilania::Poznaj(int sciezka) {
    TSciezka& s = fSciezki[static_cast<size_t>(sciezka)];
    if (!fNagrywa || s.Znana)
        return;
    s.Znana = true;
    const std::optional<std::string> zawartosc = CzytajPlik(s.Nazwa);
    s.Trwaly = s.Biezacy = zawartosc ? NowyWezel(*zawartosc) : -1;
}

// Returns true for one event at most, the one numbered fPunkt. The caller then finishes the
// operation before calling Zetnij, so the image includes that event. Counting stops after the cut,
// which keeps the number in the description right.
bool TVFSZanikuZasilania::Zdarzenie() {
    if (!fNagrywa || fZetniete)
        return false;
    return ++fZdarzenia == fPunkt;
}

// Makes names durable, not contents: a name created, moved or deleted in this folder now stands
// for good, while unsynced writes in its file can still be lost.
void TVFSZanikuZasilania::SynchronizujFolder(const std::string& folder) {
    for (TSciezka& s : fSciezki)
        if (s.Znana && s.Folder == folder)
            s.Trwaly = s.Biezacy;
}

// Picks what one file may contain after the cut, between its synced content and its present one.
// Equal contents need no random draw and add nothing to opis.
std::string TVFSZanikuZasilania::PoZaniku(const std::string& trwala, const std::string& teraz,
                                          std::string& opis) {
    if (trwala == teraz)
        return teraz;
    switch (fLos() % 3) {
    case 0:
        opis += "all unsynced writes kept";
        return teraz;
    case 1:
        opis += "every unsynced write lost";
        return trwala;
    default:
        break;
    }
    // Each sector old or new; a file longer than what a side wrote holds
    // garbage there.
    const size_t rozmiar = fLos() % 2 ? teraz.size() : trwala.size();
    std::string wynik(rozmiar, '\0');
    int nowe = 0, stare = 0;
    // Say trwala has 1024 bytes, teraz 1300, and the size drawn is 1300: the sectors are 512, 512
    // and 276 bytes long. If the last one is drawn as old, it lies wholly past the end of trwala
    // and is filled with random bytes.
    for (size_t poczatek = 0; poczatek < rozmiar; poczatek += Sektor) {
        const size_t ile = std::min(Sektor, rozmiar - poczatek);
        const bool nowy = fLos() % 2;
        const std::string& zrodlo = nowy ? teraz : trwala;
        for (size_t i = 0; i < ile; ++i)
            wynik[poczatek + i] =
                poczatek + i < zrodlo.size() ? zrodlo[poczatek + i] : static_cast<char>(fLos() & 0xFF);
        ++(nowy ? nowe : stare);
    }
    opis += "sectors mixed (" + std::to_string(nowe) + " new, " + std::to_string(stare) + " old, size " +
            std::to_string(rozmiar) + " of " + std::to_string(trwala.size()) + "/" +
            std::to_string(teraz.size()) + ")";
    return wynik;
}

void TVFSZanikuZasilania::Zetnij() {
    // Set first, so that nothing after the cut is counted or recorded.
    fZetniete = true;
    QDir(fFolderObrazu).removeRecursively();
    QDir().mkpath(fFolderObrazu);
    std::string opis = "cut after event " + std::to_string(fZdarzenia) + ":";
    for (const TSciezka& s : fSciezki) {
        const std::string nazwa = NazwaWFolderze(s.Nazwa);
        const QString obraz = QDir(fFolderObrazu).filePath(QString::fromStdString(nazwa));
        // Untouched since recording started: as it stands.
        if (!s.Znana) {
            // A name with no file behind it copies nothing and is simply missing from the image.
            QFile::copy(QString::fromStdString(s.Nazwa), obraz);
            continue;
        }
        // A name the folder has not synced may name what it did before.
        int wezel = s.Biezacy;
        // A deleted journal whose folder was not synced has a node in Trwaly and -1 in Biezacy, so
        // about half the seeds bring it back.
        if (s.Trwaly != s.Biezacy && fLos() % 2)
            wezel = s.Trwaly;
        if (wezel < 0) {
            if (s.Trwaly != s.Biezacy)
                opis += " " + nazwa + " absent;";
            continue;
        }
        const TWezel& w = fWezly[static_cast<size_t>(wezel)];
        // Only the current node can be read from the file under this name. For a node the name has
        // left, Ostatnia takes the place of the file.
        const std::string teraz =
            wezel == s.Biezacy ? CzytajPlik(s.Nazwa).value_or(std::string()) : w.Ostatnia;
        opis += " " + nazwa + (wezel == s.Biezacy ? "" : " (as before its deletion)") + ": ";
        const std::string zawartosc = PoZaniku(w.Trwala, teraz, opis);
        opis += ";";
        std::ofstream plik(obraz.toStdString(), std::ios::binary | std::ios::trunc);
        plik.write(zawartosc.data(), static_cast<std::streamsize>(zawartosc.size()));
    }
    fOpis = QString::fromStdString(opis);
}

// ---- A backup's steps outside SQLite ----

int TVFSZanikuZasilania::NowaSciezka(const QString& sciezka) {
    const int i = IndeksSciezki(QFile::encodeName(sciezka).constData());
    TSciezka& s = fSciezki[static_cast<size_t>(i)];
    if (!s.Znana) {
        s.Znana = true;
        s.Trwaly = s.Biezacy = -1;
    }
    return i;
}

void TVFSZanikuZasilania::Utworzono(const QString& sciezka) {
    if (!fNagrywa || fZetniete)
        return;
    const int i = NowaSciezka(sciezka);
    const bool ciecie = Zdarzenie();
    // Only Biezacy is set. Until the folder is synced the name may be missing after a cut, and
    // until the file is synced its durable content is empty.
    fSciezki[static_cast<size_t>(i)].Biezacy = NowyWezel(std::string());
    if (ciecie)
        Zetnij();
}

// Makes the content durable but not the name, which needs ZsynchronizowanoFolder as well.
void TVFSZanikuZasilania::Zsynchronizowano(const QString& sciezka) {
    if (!fNagrywa || fZetniete)
        return;
    const int i = IndeksSciezki(QFile::encodeName(sciezka).constData());
    Poznaj(i);
    const bool ciecie = Zdarzenie();
    const TSciezka& s = fSciezki[static_cast<size_t>(i)];
    if (s.Biezacy >= 0)
        fWezly[static_cast<size_t>(s.Biezacy)].Trwala = CzytajPlik(s.Nazwa).value_or(std::string());
    if (ciecie)
        Zetnij();
}

void TVFSZanikuZasilania::Przeniesiono(const QString& z, const QString& na) {
    if (!fNagrywa || fZetniete)
        return;
    const int iz = IndeksSciezki(QFile::encodeName(z).constData());
    Poznaj(iz);
    // A rename that refuses to replace: the name was free.
    const int ina = NowaSciezka(na);
    const bool ciecie = Zdarzenie();
    // The node moves with its synced content. Trwaly of both names stays as it was until the
    // folder is synced, so a cut before that draws for each name on its own.
    fSciezki[static_cast<size_t>(ina)].Biezacy = fSciezki[static_cast<size_t>(iz)].Biezacy;
    fSciezki[static_cast<size_t>(iz)].Biezacy = -1;
    if (ciecie)
        Zetnij();
}

void TVFSZanikuZasilania::ZsynchronizowanoFolder(const QString& folder) {
    if (!fNagrywa || fZetniete)
        return;
    const bool ciecie = Zdarzenie();
    SynchronizujFolder(QFile::encodeName(folder).toStdString());
    if (ciecie)
        Zetnij();
}

void TVFSZanikuZasilania::Usunieto(const QString& sciezka) {
    if (!fNagrywa || fZetniete)
        return;
    const int i = IndeksSciezki(QFile::encodeName(sciezka).constData());
    // A name not met before in this recording counts as an event but has no node to update.
    const bool ciecie = Zdarzenie();
    TSciezka& s = fSciezki[static_cast<size_t>(i)];
    if (s.Znana && s.Biezacy >= 0) {
        TWezel& w = fWezly[static_cast<size_t>(s.Biezacy)];
        w.Ostatnia = w.Trwala; // what was not synced is gone with the name
        s.Biezacy = -1;
    }
    if (ciecie)
        Zetnij();
}

// ---- The VFS ----

int TVFSZanikuZasilania::Otworz(sqlite3_vfs* vfs, const char* nazwa, sqlite3_file* plik, int flagi,
                                int* flagiWyjscia) {
    TVFSZanikuZasilania& ja = Z(vfs);
    auto* p = reinterpret_cast<TPlik*>(plik);
    // Stays null until the real open succeeds, because SQLite calls xClose on any handle whose
    // pMethods is set.
    p->Baza.pMethods = nullptr;
    p->Vfs = &ja;
    p->Prawdziwy = reinterpret_cast<sqlite3_file*>(p + 1);
    p->Prawdziwy->pMethods = nullptr;
    p->Sciezka = nazwa ? ja.IndeksSciezki(nazwa) : -1;
    p->SynchronizujFolder =
        (flagi & SQLITE_OPEN_CREATE) &&
        (flagi & (SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_SUPER_JOURNAL | SQLITE_OPEN_WAL));
    // Has to precede xOpen, which may create the file; read afterwards, the new file would pass
    // for one that was durable all along.
    if (p->Sciezka >= 0)
        ja.Poznaj(p->Sciezka);
    const int kod = ja.fPodstawowy->xOpen(ja.fPodstawowy, nazwa, p->Prawdziwy, flagi, flagiWyjscia);
    if (kod != SQLITE_OK) {
        // A failed xOpen may still have set the methods, and then the file must be closed here,
        // since SQLite sees only the null in Baza.
        if (p->Prawdziwy->pMethods)
            p->Prawdziwy->pMethods->xClose(p->Prawdziwy);
        return kod;
    }
    // A file the opening created is a new one under the name, not yet in
    // the folder for good.
    if (p->Sciezka >= 0 && ja.fNagrywa) {
        TSciezka& s = ja.fSciezki[static_cast<size_t>(p->Sciezka)];
        if (s.Biezacy < 0)
            s.Biezacy = ja.NowyWezel(std::string());
    }
    p->Baza.pMethods = &Metody;
    return SQLITE_OK;
}

int TVFSZanikuZasilania::Usun(sqlite3_vfs* vfs, const char* nazwa, int synchronizuj) {
    TVFSZanikuZasilania& ja = Z(vfs);
    bool ciecie = false;
    int sciezka = -1;
    if (ja.fNagrywa && !ja.fZetniete) {
        sciezka = ja.IndeksSciezki(nazwa);
        ja.Poznaj(sciezka);
        ciecie = ja.Zdarzenie();
        TSciezka& s = ja.fSciezki[static_cast<size_t>(sciezka)];
        // The content must be saved before the real deletion, as the image may need it if the name
        // comes back.
        if (s.Biezacy >= 0)
            ja.fWezly[static_cast<size_t>(s.Biezacy)].Ostatnia = CzytajPlik(s.Nazwa).value_or(std::string());
    }
    // The folder's sync is recorded, not made.
    const int kod = ja.fPodstawowy->xDelete(ja.fPodstawowy, nazwa, 0);
    // The name changes only if the deletion worked, though the attempt has been counted as an
    // event either way.
    if (sciezka >= 0 && kod == SQLITE_OK) {
        TSciezka& s = ja.fSciezki[static_cast<size_t>(sciezka)];
        s.Biezacy = -1;
        if (synchronizuj)
            ja.SynchronizujFolder(s.Folder);
    }
    if (ciecie)
        ja.Zetnij();
    return kod;
}

int TVFSZanikuZasilania::Dostep(sqlite3_vfs* vfs, const char* nazwa, int flagi, int* wynik) {
    // The wrapped VFS must get its own pointer, not vfs, as it reads its own data through it. The
    // forwarding methods below do the same.
    sqlite3_vfs* p = Z(vfs).fPodstawowy;
    return p->xAccess(p, nazwa, flagi, wynik);
}

int TVFSZanikuZasilania::PelnaSciezka(sqlite3_vfs* vfs, const char* nazwa, int rozmiar, char* wynik) {
    sqlite3_vfs* p = Z(vfs).fPodstawowy;
    return p->xFullPathname(p, nazwa, rozmiar, wynik);
}

int TVFSZanikuZasilania::Losowosc(sqlite3_vfs* vfs, int rozmiar, char* wynik) {
    sqlite3_vfs* p = Z(vfs).fPodstawowy;
    return p->xRandomness(p, rozmiar, wynik);
}

int TVFSZanikuZasilania::Spij(sqlite3_vfs* vfs, int mikrosekundy) {
    sqlite3_vfs* p = Z(vfs).fPodstawowy;
    return p->xSleep(p, mikrosekundy);
}

int TVFSZanikuZasilania::CzasBiezacy(sqlite3_vfs* vfs, double* czas) {
    sqlite3_vfs* p = Z(vfs).fPodstawowy;
    return p->xCurrentTime(p, czas);
}

int TVFSZanikuZasilania::OstatniBlad(sqlite3_vfs* vfs, int rozmiar, char* wynik) {
    sqlite3_vfs* p = Z(vfs).fPodstawowy;
    // A VFS may leave this method null; 0 is returned then.
    return p->xGetLastError ? p->xGetLastError(p, rozmiar, wynik) : 0;
}

// ---- The files ----

sqlite3_file* TVFSZanikuZasilania::Pod(sqlite3_file* plik) {
    return reinterpret_cast<TPlik*>(plik)->Prawdziwy;
}

// Closing is no event and makes nothing durable: unsynced writes can still be lost in a later cut.
// SQLite owns the memory of both handles.
int TVFSZanikuZasilania::Zamknij(sqlite3_file* plik) {
    sqlite3_file* p = Pod(plik);
    return p->pMethods->xClose(p);
}

int TVFSZanikuZasilania::Czytaj(sqlite3_file* plik, void* bufor, int ile, sqlite3_int64 pozycja) {
    sqlite3_file* p = Pod(plik);
    return p->pMethods->xRead(p, bufor, ile, pozycja);
}

int TVFSZanikuZasilania::Pisz(sqlite3_file* plik, const void* bufor, int ile, sqlite3_int64 pozycja) {
    auto* p = reinterpret_cast<TPlik*>(plik);
    bool ciecie = false;
    if (p->Sciezka >= 0) {
        // Before the write, so that the first change to a file is not mistaken for synced content.
        // Temporary files have no index and are not counted.
        p->Vfs->Poznaj(p->Sciezka);
        ciecie = p->Vfs->Zdarzenie();
    }
    const int kod = p->Prawdziwy->pMethods->xWrite(p->Prawdziwy, bufor, ile, pozycja);
    if (ciecie)
        p->Vfs->Zetnij();
    return kod;
}

// A shorter size is no more durable than a write: until the next sync, the image may show the old
// length again.
int TVFSZanikuZasilania::Obetnij(sqlite3_file* plik, sqlite3_int64 rozmiar) {
    auto* p = reinterpret_cast<TPlik*>(plik);
    bool ciecie = false;
    if (p->Sciezka >= 0) {
        p->Vfs->Poznaj(p->Sciezka);
        ciecie = p->Vfs->Zdarzenie();
    }
    const int kod = p->Prawdziwy->pMethods->xTruncate(p->Prawdziwy, rozmiar);
    if (ciecie)
        p->Vfs->Zetnij();
    return kod;
}

// No real sync is made. The whole file is read back and kept as the durable content, which is all
// the simulation needs and is why the result is always SQLITE_OK.
int TVFSZanikuZasilania::Synchronizuj(sqlite3_file* plik, int) {
    auto* p = reinterpret_cast<TPlik*>(plik);
    TVFSZanikuZasilania& ja = *p->Vfs;
    if (p->Sciezka < 0 || !ja.fNagrywa || ja.fZetniete)
        return SQLITE_OK;
    ja.Poznaj(p->Sciezka);
    const bool ciecie = ja.Zdarzenie();
    TSciezka& s = ja.fSciezki[static_cast<size_t>(p->Sciezka)];
    if (s.Biezacy >= 0)
        ja.fWezly[static_cast<size_t>(s.Biezacy)].Trwala = CzytajPlik(s.Nazwa).value_or(std::string());
    // The flag is cleared at the first recorded sync, so later syncs of this journal no longer
    // make names durable. File and folder together count as one event.
    if (p->SynchronizujFolder) {
        p->SynchronizujFolder = false;
        ja.SynchronizujFolder(s.Folder);
    }
    if (ciecie)
        ja.Zetnij();
    return SQLITE_OK;
}

int TVFSZanikuZasilania::Rozmiar(sqlite3_file* plik, sqlite3_int64* rozmiar) {
    sqlite3_file* p = Pod(plik);
    return p->pMethods->xFileSize(p, rozmiar);
}

// Locks are the real ones, so connections still shut each other out as they would without the
// wrapper.
int TVFSZanikuZasilania::Zablokuj(sqlite3_file* plik, int poziom) {
    sqlite3_file* p = Pod(plik);
    return p->pMethods->xLock(p, poziom);
}

int TVFSZanikuZasilania::Odblokuj(sqlite3_file* plik, int poziom) {
    sqlite3_file* p = Pod(plik);
    return p->pMethods->xUnlock(p, poziom);
}

int TVFSZanikuZasilania::SprawdzBlokade(sqlite3_file* plik, int* wynik) {
    sqlite3_file* p = Pod(plik);
    return p->pMethods->xCheckReservedLock(p, wynik);
}

int TVFSZanikuZasilania::Sterowanie(sqlite3_file* plik, int polecenie, void* argument) {
    sqlite3_file* p = Pod(plik);
    return p->pMethods->xFileControl(p, polecenie, argument);
}

int TVFSZanikuZasilania::RozmiarSektora(sqlite3_file* plik) {
    sqlite3_file* p = Pod(plik);
    return p->pMethods->xSectorSize(p);
}

// SQLite chooses from these flags which precautions it may leave out, so they are passed on
// exactly as the real file reports them.
int TVFSZanikuZasilania::Wlasciwosci(sqlite3_file* plik) {
    sqlite3_file* p = Pod(plik);
    return p->pMethods->xDeviceCharacteristics(p);
}
