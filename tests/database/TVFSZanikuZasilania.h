#pragma once

#include "TSluchaczPlikowKopii.h"

#include <QString>
#include <cstdint>
#include <map>
#include <random>
#include <sqlite3.h>
#include <string>
#include <vector>

// An SQLite VFS laid over the default one that simulates a power cut, as
// SQLite's own crash tests do. Every operation reaches the disk as usual;
// while recording, the VFS keeps for every file what a power cut could not
// take away: its content as of its last sync and whether its name is in the
// folder for good. After the N-th write, truncation, sync or deletion it
// writes the files as a machine that lost power at that moment could find
// them into a folder of its own, and the program goes on unaware.
//
// What a cut may do, within what SQLite relies on from a POSIX file system
// with the unix VFS (powersafe overwrite, no atomic sectors):
// - of the writes and truncations since a file's last sync it keeps all,
//   none, or any mix of its 512-byte sectors, at the old or the new size;
//   room the file gained and the cut did not fill holds garbage;
// - a file created or deleted is so for good only once its folder was
//   synced: SQLite syncs the folder after a new journal's first sync, and
//   after a deletion when asked to (synchronous = EXTRA). A creation or a
//   deletion not yet synced may be undone.
// Syncs are recorded, not sent to the disk: the machine does not really
// lose power, and thousands of runs would wait on real flushes.
// A backup's own steps outside SQLite (its temporary file made and synced,
// renamed, its folder synced) are events of the same disk.
class TVFSZanikuZasilania : private TSluchaczPlikowKopii {
public:
    TVFSZanikuZasilania();
    ~TVFSZanikuZasilania();
    TVFSZanikuZasilania(const TVFSZanikuZasilania&) = delete;
    TVFSZanikuZasilania& operator=(const TVFSZanikuZasilania&) = delete;

    // Starts recording, every file as it now stands taken as synced. The cut
    // comes after the `punkt`-th event from now (0: before the first; less
    // than 0: none, which counts the events); the files it leaves are
    // written, under their own names, into `folderObrazu`.
    void Rozpocznij(int64_t punkt, uint64_t ziarno, const QString& folderObrazu);
    // Stops recording; a cut not reached by now is made now, after every event.
    void Zakoncz();

    int64_t Zdarzenia() const { return fZdarzenia; }
    // What the cut did, for a failure's report.
    const QString& Opis() const { return fOpis; }

private:
    void Utworzono(const QString& sciezka) override;
    void Zsynchronizowano(const QString& sciezka) override;
    void Przeniesiono(const QString& z, const QString& na) override;
    void ZsynchronizowanoFolder(const QString& folder) override;
    void Usunieto(const QString& sciezka) override;
    // The name, known from now on as one that did not exist before.
    int NowaSciezka(const QString& sciezka);

    struct TPlik;
    // A file as the disk holds it apart from its name: what a sync made
    // lasting, and what it held when its name was deleted.
    struct TWezel {
        std::string Trwala;
        std::string Ostatnia;
    };
    // A name in a folder: the file it names for good (what the folder held
    // at its last sync) and the one it names now; -1 for none.
    struct TSciezka {
        std::string Nazwa;
        std::string Folder;
        bool Znana = false;
        int Trwaly = -1;
        int Biezacy = -1;
    };

    static TVFSZanikuZasilania& Z(sqlite3_vfs* vfs) {
        return *static_cast<TVFSZanikuZasilania*>(vfs->pAppData);
    }
    static sqlite3_file* Pod(sqlite3_file* plik);

    int IndeksSciezki(const char* nazwa);
    // Before the first event on a name since recording started: what the
    // disk holds under it counts as synced.
    void Poznaj(int sciezka);
    int NowyWezel(std::string trwala);
    // Counts an event and says whether the cut comes right after it.
    bool Zdarzenie();
    // The folder synced: every name in it is for good what it is now.
    void SynchronizujFolder(const std::string& folder);
    void Zetnij();
    // A file after the cut: of its unsynced sectors all, none or some, at
    // the old or the new size.
    std::string PoZaniku(const std::string& trwala, const std::string& teraz, std::string& opis);

    static int Otworz(sqlite3_vfs* vfs, const char* nazwa, sqlite3_file* plik, int flagi, int* flagiWyjscia);
    static int Usun(sqlite3_vfs* vfs, const char* nazwa, int synchronizuj);
    static int Dostep(sqlite3_vfs* vfs, const char* nazwa, int flagi, int* wynik);
    static int PelnaSciezka(sqlite3_vfs* vfs, const char* nazwa, int rozmiar, char* wynik);
    static int Losowosc(sqlite3_vfs* vfs, int rozmiar, char* wynik);
    static int Spij(sqlite3_vfs* vfs, int mikrosekundy);
    static int CzasBiezacy(sqlite3_vfs* vfs, double* czas);
    static int OstatniBlad(sqlite3_vfs* vfs, int rozmiar, char* wynik);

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
    std::vector<TSciezka> fSciezki;
    std::map<std::string, int> fIndeksy;
    std::vector<TWezel> fWezly;
    bool fNagrywa = false;
    bool fZetniete = false;
    int64_t fPunkt = -1;
    int64_t fZdarzenia = 0;
    std::mt19937_64 fLos;
    QString fFolderObrazu;
    QString fOpis;
    TSluchaczPlikowKopii* fPoprzedniSluchacz = nullptr;
};
