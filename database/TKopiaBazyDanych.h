#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>

struct sqlite3;

// A dated backup of a ledger's data file, made without loading the ledger:
// through the ledger's open connection when there is one, otherwise through
// a read-only connection of its own. A damaged file is refused, and a copy
// appears under its final name only whole and on the disk.
class TKopiaBazyDanych {
public:
    // Whether the ledger holds any data worth a backup.
    using TZawieraDane = std::function<bool()>;

    // polaczenie: the ledger's own connection, which must not be in the
    // middle of a write; null opens the file read-only.
    explicit TKopiaBazyDanych(QString plikDanych, sqlite3* polaczenie = nullptr);
    ~TKopiaBazyDanych();
    TKopiaBazyDanych(const TKopiaBazyDanych&) = delete;
    TKopiaBazyDanych& operator=(const TKopiaBazyDanych&) = delete;

    // Copies the data file into the folder (the data folder when blank) as
    // "<name> yyyy.mm.dd hh.nn.<ext>", never over an existing file (an
    // earlier backup of the same minute, another ledger of the same name):
    // then as "<name> yyyy.mm.dd hh.nn (2).<ext>" and so on. Returns the
    // Polish outcome, which names the file written. Without
    // zawieraDane the file's own tables are asked. Never throws.
    QString Utworz(const QString& folderKopii, const TZawieraDane& zawieraDane = {});

    bool Udana() const { return fUdana; }
    // The copy's path after a backup that succeeded.
    const QString& SciezkaKopii() const { return fSciezkaKopii; }

    // Ends in exactly one separator, whichever of the two the caller used.
    static QString FolderZUkosnikiem(const QString& folder);
    // "DataFile 2013.05.07 14.30.dat" for DataFile.dat at 14:30 on 7 May 2013.
    static QString NazwaKopii(const QString& plikDanych, const QDateTime& czas);
    // The same with " (numer)" before the extension from 2 on: the name of
    // a backup made when an earlier one already holds the plain name.
    static QString NazwaKopii(const QString& plikDanych, const QDateTime& czas, int numer);
    // Whether a file name is one NazwaKopii gives `plikDanych` at some minute.
    static bool JestNazwaKopii(const QString& plikDanych, const QString& nazwa);

private:
    // The connection to copy through: the ledger's, or one of its own that
    // is opened read-only on the first call. Null, with kod, when that fails.
    sqlite3* Zrodlo(int& kod);

    QString fPlikDanych;
    sqlite3* fPolaczenie;
    struct TZamknij {
        void operator()(sqlite3* baza) const noexcept;
    };
    std::unique_ptr<sqlite3, TZamknij> fWlasne;
    bool fUdana = false;
    QString fSciezkaKopii;
};
