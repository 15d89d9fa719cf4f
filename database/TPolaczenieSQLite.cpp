#include "TPolaczenieSQLite.h"

#include "ESQLiteBlad.h"
#include "OtwarcieDoOdczytu.h"

#include <cstring>
#include <sqlite3.h>

namespace {

void TrwaleZatwierdzanie(sqlite3* baza) noexcept {
    // A save the user saw succeed must survive a power cut. With the rollback
    // journal the commit is the journal's deletion, and only EXTRA syncs the
    // folder after it; FULL would let a cut soon after bring the journal back
    // and the next opening roll the save back. In WAL mode EXTRA is FULL.
    // Setting it reads the schema, which another program's exclusive lock
    // may forbid at the opening: then the next write transaction sets it.
    sqlite3_exec(baza, "PRAGMA synchronous = EXTRA", nullptr, nullptr, nullptr);
}

} // namespace

void TPolaczenieSQLite::TZamknij::operator()(sqlite3* baza) const noexcept {
    // close_v2 waits for statements that are still alive instead of failing.
    sqlite3_close_v2(baza);
}

TPolaczenieSQLite::TPolaczenieSQLite(const QString& sciezka) {
    Otworz(sciezka);
}

TPolaczenieSQLite::~TPolaczenieSQLite() {
    Zamknij();
}

void TPolaczenieSQLite::Otworz(const QString& sciezka) {
    OtworzZFlagami(sciezka, sciezka.toUtf8(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

void TPolaczenieSQLite::OtworzDoOdczytu(const QString& sciezka, bool niezmienny) {
    // The URI's mode marks the connection as one meant only to read, which a
    // connection SQLite opened read-only for a file it may not write is not:
    // that one still meets the write test and its message.
    const QByteArray adres = AdresPliku(sciezka, niezmienny ? QByteArrayLiteral("immutable=1&mode=ro")
                                                            : QByteArrayLiteral("mode=ro"));
    OtworzZFlagami(sciezka, adres, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

bool TPolaczenieSQLite::TylkoDoOdczytu() const noexcept {
    if (!fBaza)
        return false;
    const char* tryb = sqlite3_uri_parameter(sqlite3_db_filename(fBaza.get(), "main"), "mode");
    return tryb && std::strcmp(tryb, "ro") == 0;
}

QString TPolaczenieSQLite::KomunikatTylkoDoOdczytu() {
    return QStringLiteral(
        "Plik z danymi jest otwarty tylko do odczytu, ponieważ w miejscu, w którym się znajduje, nie można "
        "zapisywać; zmiana nie została zapisana.\rAby zapisywać zmiany, skopiuj plik w miejsce, w którym "
        "można zapisywać (albo zwolnij miejsce na dysku), i otwórz go ponownie.");
}

void TPolaczenieSQLite::OtworzZFlagami(const QString& sciezka, const QByteArray& nazwa, int flagi) {
    // Memory statistics put a global lock on every allocation SQLite makes,
    // and parsing a statement makes many; nothing here reads them. This has
    // to happen before SQLite starts up and is harmless after.
    static const bool bezStatystykPamieci = [] {
        return sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    }();
    Q_UNUSED(bezStatystykPamieci);
    Zamknij();
    sqlite3* surowa = nullptr;
    // Every call comes from the one user-interface thread, so SQLite's own
    // per-call locking is pure cost on the loading path.
    const int kod = sqlite3_open_v2(nazwa.constData(), &surowa, flagi | SQLITE_OPEN_NOMUTEX, nullptr);
    std::unique_ptr<sqlite3, TZamknij> baza(surowa);
    if (kod != SQLITE_OK) {
        const QString tekst =
            baza ? QString::fromUtf8(sqlite3_errmsg(baza.get())) : QString::fromUtf8(sqlite3_errstr(kod));
        throw ESQLiteBlad(kod, tekst + QStringLiteral(": ") + sciezka, QString());
    }
    sqlite3_extended_result_codes(baza.get(), 1);
    sqlite3_busy_timeout(baza.get(), DomyslnyCzasOczekiwaniaMs);
#ifdef SQLITE_DBCONFIG_DQS_DML
    // SQLite's default, stated so that a library built without it still reads
    // the ledger's double-quoted literals.
    sqlite3_db_config(baza.get(), SQLITE_DBCONFIG_DQS_DML, 1, nullptr);
    sqlite3_db_config(baza.get(), SQLITE_DBCONFIG_DQS_DDL, 1, nullptr);
#endif
    fBaza = std::move(baza);
    fSciezka = sciezka;
    // Rows may reference deleted or unsaved rows (-1 for "none"); a library
    // built with enforcement on would refuse them.
    Wykonaj(QStringLiteral("PRAGMA foreign_keys = OFF;"));
    TrwaleZatwierdzanie(fBaza.get());
}

void TPolaczenieSQLite::Zamknij() noexcept {
    if (!fBaza)
        return;
    if (WTransakcji())
        sqlite3_exec(fBaza.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    fBaza.reset();
    fSciezka.clear();
}

sqlite3* TPolaczenieSQLite::WymaganaBaza(const QString& sql) const {
    if (!fBaza)
        throw ESQLiteBlad(SQLITE_MISUSE, QStringLiteral("baza danych nie jest otwarta"), sql);
    return fBaza.get();
}

void TPolaczenieSQLite::Wykonaj(const QString& sql) {
    sqlite3* baza = WymaganaBaza(sql);
    const QByteArray utf8 = sql.toUtf8();
    const char* poczatek = utf8.constData();
    const char* const koniec = poczatek + utf8.size();
    while (poczatek < koniec) {
        sqlite3_stmt* surowe = nullptr;
        const char* reszta = nullptr;
        int kod = sqlite3_prepare_v2(baza, poczatek, static_cast<int>(koniec - poczatek), &surowe, &reszta);
        TPolecenieSQLite::TUchwyt polecenie(surowe);
        if (kod != SQLITE_OK)
            throw ESQLiteBlad(kod, QString::fromUtf8(sqlite3_errmsg(baza)),
                              QString::fromUtf8(poczatek, koniec - poczatek).trimmed());
        if (!polecenie)
            break; // only blanks or comments were left
        while ((kod = sqlite3_step(polecenie.get())) == SQLITE_ROW) {
        }
        if (kod != SQLITE_DONE)
            throw ESQLiteBlad(kod, QString::fromUtf8(sqlite3_errmsg(baza)),
                              QString::fromUtf8(sqlite3_sql(polecenie.get())).trimmed());
        poczatek = reszta;
    }
}

TPolecenieSQLite TPolaczenieSQLite::Przygotuj(const QString& sql) {
    return TPolecenieSQLite(WymaganaBaza(sql), sql);
}

TZapytanieSQLite TPolaczenieSQLite::Zapytanie(const QString& sql) {
    return TZapytanieSQLite(Przygotuj(sql));
}

TTabelaWynikowSQLite TPolaczenieSQLite::PobierzTabele(const QString& sql) {
    TPolecenieSQLite polecenie = Przygotuj(sql);
    return TTabelaWynikowSQLite(polecenie);
}

void TPolaczenieSQLite::RozpocznijTransakcje() {
    // A deferred BEGIN takes a read lock first and must upgrade it at the
    // first write; SQLite cannot wait for that upgrade, so a second writer
    // failed at once. IMMEDIATE takes the write lock up front, where the busy
    // timeout applies.
    if (TylkoDoOdczytu())
        throw ESQLiteBlad(ESQLiteBlad::TGotowyKomunikat{}, SQLITE_READONLY, KomunikatTylkoDoOdczytu(),
                          QStringLiteral("BEGIN IMMEDIATE TRANSACTION"));
    TrwaleZatwierdzanie(WymaganaBaza(QStringLiteral("BEGIN IMMEDIATE TRANSACTION")));
    Wykonaj(QStringLiteral("BEGIN IMMEDIATE TRANSACTION"));
}

void TPolaczenieSQLite::Zatwierdz() {
    Wykonaj(QStringLiteral("COMMIT"));
}

void TPolaczenieSQLite::Wycofaj() {
    Wykonaj(QStringLiteral("ROLLBACK"));
}

bool TPolaczenieSQLite::WTransakcji() const noexcept {
    return fBaza && sqlite3_get_autocommit(fBaza.get()) == 0;
}

int64_t TPolaczenieSQLite::OstatnieId() const noexcept {
    return fBaza ? sqlite3_last_insert_rowid(fBaza.get()) : 0;
}

int TPolaczenieSQLite::IloscZmian() const noexcept {
    return fBaza ? sqlite3_changes(fBaza.get()) : 0;
}

bool TPolaczenieSQLite::TabelaIstnieje(const QString& nazwa) {
    TPolecenieSQLite polecenie = Przygotuj(
        QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE"));
    polecenie.Powiaz(1, nazwa);
    return polecenie.Krok();
}

bool TPolaczenieSQLite::KolumnaSortowanaPoBajtachUtf8(const QString& tabela, const QString& kolumna) {
    TPolecenieSQLite kodowanie = Przygotuj(QStringLiteral("PRAGMA encoding"));
    if (!kodowanie.Krok() || kodowanie.Tekst(0) != QLatin1StringView("UTF-8"))
        return false;
    const char* kolacja = nullptr;
    if (sqlite3_table_column_metadata(WymaganaBaza(QString()), "main", tabela.toUtf8().constData(),
                                      kolumna.toUtf8().constData(), nullptr, &kolacja, nullptr, nullptr,
                                      nullptr) != SQLITE_OK)
        return false;
    return kolacja && sqlite3_stricmp(kolacja, "BINARY") == 0;
}

int64_t TPolaczenieSQLite::NajwiekszyRowid(const QString& tabela) {
    try {
        TPolecenieSQLite polecenie =
            Przygotuj(QStringLiteral("SELECT max(rowid) FROM \"") + tabela + QStringLiteral("\""));
        return polecenie.Krok() ? polecenie.Int64(0) : 0;
    } catch (const ESQLiteBlad& blad) {
        // A table declared WITHOUT ROWID has no such column; any other
        // failure (a damaged file, a read error) is the caller's to see.
        if (blad.Kod() != SQLITE_ERROR)
            throw;
        return 0;
    }
}

void TPolaczenieSQLite::UstawCzasOczekiwania(int milisekundy) {
    sqlite3_busy_timeout(WymaganaBaza(QString()), milisekundy);
}
