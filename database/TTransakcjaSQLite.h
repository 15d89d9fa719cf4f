#pragma once

class TPolaczenieSQLite;

// A transaction for one unit of work: begun by the constructor, ended by
// Zatwierdz, rolled back by the destructor otherwise, so that an exception
// leaves nothing of the work in the file and the connection ready for the next.
class TTransakcjaSQLite {
public:
    // "BEGIN IMMEDIATE TRANSACTION"; throws ESQLiteBlad, also when one is open already.
    explicit TTransakcjaSQLite(TPolaczenieSQLite& polaczenie);
    ~TTransakcjaSQLite();
    TTransakcjaSQLite(const TTransakcjaSQLite&) = delete;
    TTransakcjaSQLite& operator=(const TTransakcjaSQLite&) = delete;

    // "COMMIT". When it fails the transaction stays open and the destructor
    // rolls it back.
    void Zatwierdz();
    // "ROLLBACK" now rather than at the end of the scope.
    void Wycofaj();
    bool Zakonczona() const noexcept { return fZakonczona; }

private:
    TPolaczenieSQLite& fPolaczenie;
    bool fZakonczona = false;
};
