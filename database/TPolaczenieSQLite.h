#pragma once

#include "TPolecenieSQLite.h"
#include "TTabelaWynikowSQLite.h"
#include "TZapytanieSQLite.h"

#include <QString>
#include <cstdint>
#include <memory>

struct sqlite3;

// One connection to an SQLite file. Every failure arrives as ESQLiteBlad with
// SQLite's text and the statement. Double-quoted words that name no column
// read as string literals and foreign keys are not enforced, as the ledger's
// statements expect. A write that meets another writer's lock waits up to the
// busy timeout and then fails with SQLITE_BUSY.
class TPolaczenieSQLite {
public:
    static constexpr int DomyslnyCzasOczekiwaniaMs = 3000;

    TPolaczenieSQLite() = default;
    // Opens the file, creating it when it does not exist. Throws ESQLiteBlad.
    explicit TPolaczenieSQLite(const QString& sciezka);
    ~TPolaczenieSQLite();
    TPolaczenieSQLite(TPolaczenieSQLite&&) noexcept = default;
    TPolaczenieSQLite& operator=(TPolaczenieSQLite&&) noexcept = default;
    TPolaczenieSQLite(const TPolaczenieSQLite&) = delete;
    TPolaczenieSQLite& operator=(const TPolaczenieSQLite&) = delete;

    // Closes whatever is open first. The path goes to SQLite as UTF-8.
    void Otworz(const QString& sciezka);
    // The same for a file that is only to be read: nothing is created and
    // every write transaction is refused with TylkoDoOdczytu's message.
    // niezmienny tells SQLite that nothing can change the file while it is
    // open, so that it needs no lock and no file beside it: true only of a
    // place nobody can write.
    void OtworzDoOdczytu(const QString& sciezka, bool niezmienny = false);
    bool TylkoDoOdczytu() const noexcept;
    // Why a connection opened only to read refuses to save.
    static QString KomunikatTylkoDoOdczytu();
    // Rolls back an open transaction. Statements still alive must not run
    // any more; SQLite lets the file go when the last of them is finalized.
    void Zamknij() noexcept;
    bool Otwarta() const noexcept { return fBaza != nullptr; }
    const QString& Sciezka() const noexcept { return fSciezka; }

    // Runs every statement of the text in turn, discarding rows. Text with no
    // statement in it does nothing.
    void Wykonaj(const QString& sql);
    // Prepares the first statement of the text; throws for text with none.
    TPolecenieSQLite Przygotuj(const QString& sql);
    // A forward walk over the rows, read as they come.
    TZapytanieSQLite Zapytanie(const QString& sql);
    // Every row in memory, walkable both ways.
    TTabelaWynikowSQLite PobierzTabele(const QString& sql);

    // "BEGIN IMMEDIATE TRANSACTION", "COMMIT" and "ROLLBACK"; TTransakcjaSQLite
    // pairs them. The write lock is taken at BEGIN, waiting the busy timeout.
    void RozpocznijTransakcje();
    void Zatwierdz();
    void Wycofaj();
    // True while a transaction is open, whoever opened it. SQLite ends some
    // failed transactions by itself, and this reflects that.
    bool WTransakcji() const noexcept;

    int64_t OstatnieId() const noexcept;
    int IloscZmian() const noexcept;
    bool TabelaIstnieje(const QString& nazwa);
    // True when ORDER BY on the column compares its texts byte by byte as
    // UTF-8: the file's encoding is UTF-8 and the column's collation BINARY.
    // False also when there is no such table column.
    bool KolumnaSortowanaPoBajtachUtf8(const QString& tabela, const QString& kolumna);
    // The table's largest rowid; 0 when it is empty or has no rowid.
    int64_t NajwiekszyRowid(const QString& tabela);
    // How long a statement waits for another connection's lock.
    void UstawCzasOczekiwania(int milisekundy);

    sqlite3* Uchwyt() const noexcept { return fBaza.get(); }

private:
    struct TZamknij {
        void operator()(sqlite3* baza) const noexcept;
    };

    sqlite3* WymaganaBaza(const QString& sql) const;
    void OtworzZFlagami(const QString& sciezka, const QByteArray& nazwa, int flagi);

    std::unique_ptr<sqlite3, TZamknij> fBaza;
    QString fSciezka;
};
