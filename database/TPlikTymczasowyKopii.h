#pragma once

#include <QString>
#include <functional>

// The file a backup is written into before it takes its final name: created
// exclusively next to its target under a name no other process can guess
// (never an existing file, never through a link), and locked for as long as
// it lives, so that a later backup into the same folder can tell one that a
// killed run left behind from one that another process is still writing.
class TPlikTymczasowyKopii {
public:
    // Creates the file for the target path cel. Bled() says why it failed.
    explicit TPlikTymczasowyKopii(const QString& cel);
    // Removes the file unless it has become the target.
    ~TPlikTymczasowyKopii();
    TPlikTymczasowyKopii(const TPlikTymczasowyKopii&) = delete;
    TPlikTymczasowyKopii& operator=(const TPlikTymczasowyKopii&) = delete;

    bool Utworzony() const { return fDeskryptor >= 0; }
    // The errno of the failed creation; 0 when it was created.
    int Blad() const { return fBlad; }
    const QString& Sciezka() const { return fSciezka; }

    // Once whoever wrote the file has closed it: gives it the permissions of
    // wzor, puts it on the disk, renames it over the target and puts the
    // folder entry on the disk too. 0, or the errno of the step that failed.
    int ZastapCel(const QString& wzor);
    // The same, except that no existing file is ever replaced: the file
    // takes the first free name of nazwa(1), nazwa(2), ... (the target,
    // then its numbered variants), each refused by the rename itself when
    // taken, never by a look beforehand. Cel() is then the name it took.
    int PrzeniesPodWolnaNazwe(const QString& wzor, const std::function<QString(int)>& nazwa);
    // The target: the name asked for, or the name the file took.
    const QString& Cel() const { return fCel; }

    // Whether a file name has the form of a temporary file of a backup.
    static bool MaNazwePlikuTymczasowego(const QString& nazwa);
    // Removes the temporary files of backups in the folder that no process
    // holds any more. How many it removed.
    static int UsunPozostawione(const QString& folder);
    // The same, only of the temporary files whose target name `wlasnyCel`
    // accepts: a folder may hold the leftovers of other ledgers' backups.
    static int UsunPozostawione(const QString& folder, const std::function<bool(const QString&)>& wlasnyCel);

private:
    void Zablokuj();
    // The permissions of wzor, then the contents on the disk. 0 or errno.
    int Utrwal(const QString& wzor);

    QString fCel;
    QString fSciezka;
    int fDeskryptor = -1;
    int fBlad = 0;
    bool fPrzeniesiony = false;
};
