#pragma once

#include "ESQLiteBlad.h"
#include "TDateTime.h"
#include "TPlikiDB.h"
#include "TPolaczenieSQLite.h"
#include "TTabelaWynikowSQLite.h"
#include "TTabele.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TAnaliza;
class TKolekcjeDanych;
class TJednostkaPracy;
class TKategoriaWydatki;
class TOgraniczenie;
class TPrzychod;
class TWydatek;
class TKategoriaPrzychody;
class TKategoriaOszczednosci;
class TOszczednosc;
class TOsoba;
class TZapytanieSQLite;
class TZlecenieStale;
class TPlan;

// The open project: the SQLite connection to the data file, every ledger
// table in memory and the statistics over them. Construction opens or creates
// the file, brings its schema up to date and loads every table; nothing the
// user edits reaches the file until one table is saved.
//
// Every write runs through the batch executor: one transaction per batch, and
// a batch that fails leaves nothing of itself in the file.
class TProjektDB {
public:
    // Takes ownership of the catalogue at once, also when construction fails.
    // Throws EBlad carrying the Polish message of what went wrong.
    explicit TProjektDB(std::unique_ptr<TPlikiDB> inDBFile);
    // How the ledger is to be used. For work, a place or a file that cannot
    // be written is refused. For viewing, a ledger that exists and needs
    // nothing written to be read (on a read-only medium, in a folder the user
    // may not write, on a full disk) is opened read-only instead:
    // ReadOnlyMode() is then true and every save is refused with the reason,
    // the file untouched. A ledger that would have to be changed to be read
    // (an older layout, an unfinished save to roll back) is refused either way.
    enum class TTrybOtwarcia { Praca, PodgladGdyZapisNiemozliwy };
    TProjektDB(std::unique_ptr<TPlikiDB> inDBFile, TTrybOtwarcia tryb);
    ~TProjektDB();
    TProjektDB(const TProjektDB&) = delete;
    TProjektDB& operator=(const TProjektDB&) = delete;

    // ---- Owned parts ------------------------------------------------------------

    TKolekcjeDanych* Kolekcje() { return fKolekcje.get(); }
    const TKolekcjeDanych* Kolekcje() const { return fKolekcje.get(); }
    TAnaliza* Analiza() { return fAnaliza.get(); }
    TPlikiDB* PlikiDB() { return fPlikiDB.get(); }
    const TPlikiDB* PlikiDB() const { return fPlikiDB.get(); }
    // The open connection, for readers and bulk writers that need more than
    // the batch executor (the ledger generator, tests).
    TPolaczenieSQLite& Polaczenie() { return fDataBase; }

    bool ReadOnlyMode() const { return fReadOnlyMode; }
    TTabele WyswietlanaTabela() const { return fWyswietlanaTabela; }
    void SetWyswietlanaTabela(TTabele tabela) { fWyswietlanaTabela = tabela; }

    // ---- Batch executor ---------------------------------------------------------

    // Runs the statements in list order in one transaction. When the write
    // lock cannot be had or a statement or the commit fails, the transaction
    // is rolled back, the error is shown in a "BŁĄD !!!" box and the result
    // is false. Nothing runs, and the result is false, while the caller holds
    // a transaction of its own; inside WykonajOperacje the batch joins the
    // operation's transaction.
    bool WykonajPoleceniaWTransakcji(QStringList polecenia);
    // A batch of one statement.
    bool WykonajPolecenie(const QString& polecenie);
    // The caller's own statements, one per item, as one batch.
    void WykonajWpisanePoleceniaSQL(QStringList listaPolecen);
    // One user operation that runs several batches: every batch it runs
    // lands in one transaction, or none does. A database error rolls all of
    // it back, is shown in a "BŁĄD !!!" box and makes the result false; any
    // other error rolls back and is rethrown. Inside another operation it
    // joins that one's transaction; false without running while any other
    // transaction is open.
    bool WykonajOperacje(const std::function<void()>& praca);

    // True when a test file cannot be created, written and closed at
    // sciezka + "test<time><random part>.txt". Never throws.
    static bool SprawdzCzyTylkoDoOdczytu(const QString& sciezka);
    // 0 when the place is writable, otherwise the errno of the step that failed.
    static int TestZapisu(const QString& sciezka);

    // ---- Loading ----------------------------------------------------------------

    // Reads every table whose changed flag is clear, plus the one named by
    // kolekcja whatever its flag. Throws EBlad naming the table, the column and
    // the row of a value that does not convert.
    void WczytajDaneZTabelDoKolekcji(TTabele kolekcja);
    // Reads the one table named, unless it holds unsaved changes.
    void WczytajDaneZTabeliDoKolekcji(TTabele kolekcja);
    // Reads the one table named, discarding unsaved changes.
    void OdswiezZawartoscKolekcji(TTabele kolekcja);

    // The rows of the table's loading query, or of "SELECT * FROM" a table or
    // view by name. Throws ESQLiteBlad.
    TTabelaWynikowSQLite PobierzDaneZTabeli(TTabele typTabeli);
    TTabelaWynikowSQLite PobierzDaneZTabeli(const QString& nazwaTabeli);
    // Distinct non-NULL values of one column, sorted ignoring case; nothing
    // when the table or column does not exist. Never throws.
    std::optional<QStringList> PobierzZawartoscKolumny(TTabele tabela, const QString& nazwaKolumny);

    // The loading query of a table; empty for Pusta and PrzychodyIRozchody.
    QString ZapytanieTabeli(TTabele tabela) const { return ZapytanieTabeli(*fPlikiDB, tabela); }
    static QString ZapytanieTabeli(const TPlikiDB& pliki, TTabele tabela);

    bool TabelaZapisana(TTabele tabela) const;
    bool TabeleZKategoriamiZapisane() const;
    bool TabeleZapisane() const;
    // Captions of the tables with unsaved changes, or "(wszystkie tabele zapisane)".
    QString EtykietyNiezapisanychTabel() const;

    // Adds (or removes) one read-only savings entry that stands for the
    // active bank deposits.
    bool PokazujLokatyWOszczednosciach() const { return fPokazujLokatyWOszczednosciach; }
    void SetPokazujLokatyWOszczednosciach(bool wartosc);

    // ---- Saving -----------------------------------------------------------------

    // Writes the changed, added and deleted records of one table in one batch
    // and returns the report of records it refused. Records keep their states
    // and the changed flag stays set: the caller reloads or empties the table.
    // Throws EBlad when the statements cannot be built.
    QStringList ZapiszZawartoscKolekcjiDoBazy(TTabele tabela);
    // Several tables changed by one user action, in one transaction: all of
    // their statements land or none does. A record any table refuses stops
    // the whole save (the report says which); the report, the id bookkeeping
    // of new categories and persons and the balance snapshot are as for one
    // table.
    QStringList ZapiszZawartoscKolekcjiDoBazy(const QList<TTabele>& tabele);
    // Whether the last save wrote everything it meant to: false when a
    // database error rolled its batch back or a rule stopped it before it ran.
    bool OstatniZapisUdany() const { return fOstatniZapisUdany; }

    // What became of a unit of work's save.
    struct TWynikZapisu {
        bool Udany = false;
        // Why not, in Polish: the report of refused records or the
        // database's error.
        QString Blad;
    };
    // Saves every record the unit's commands touched as one transaction, with
    // the statements the table saves write, and the balance snapshot when
    // money moved; each new row's id goes into its record, so nothing is
    // read back. Saved: the unit settles its records. Not saved (a record
    // refused, a database error, the file locked by another program): the
    // file is untouched and memory is put back as before the unit's first
    // command, so the user can try again. Never throws. A saved unit may
    // still carry a Blad when the balance snapshots could not be read back.
    TWynikZapisu ZapiszJednostke(TJednostkaPracy& jednostka);
    // The same, with the caller's own work in the same transaction after the
    // unit's statements, the new ids already in their records: what it
    // writes lands with the unit or not at all, and what it throws (EBlad,
    // ESQLiteBlad) fails the whole save as a refused record does. It runs
    // also for an empty unit.
    TWynikZapisu ZapiszJednostke(TJednostkaPracy& jednostka,
                                 const std::function<void()>& wTejSamejTransakcji);

    // After a category or person table has been saved and reloaded: points
    // the changed records that still carry a temporary id of a new row at the
    // id the row received in the file.
    void PoZapisaniuKategoriiUaktualnijNumeryIDKategoriiWKolekcjach(TTabele tabela);

    // ---- Category maintenance -------------------------------------------------------
    // Each finds the record by id, sets one property and marks the record
    // changed (a new record stays new). Nothing is written until the table is
    // saved; unknown ids and tables are ignored.

    void ZmienOpisKategorii(int32_t id, TTabele tabela, const QString& nowyOpis);
    void ZmienMozliwoscZaplatyKategorii(int32_t id, TTabele tabela, bool nowaMozliwoscZaplaty);
    void ZmienCharakterDluguKategoriiOszczednosci(int32_t idKategorii, bool charakterDlugu);
    // Usuniety of a person or category; Aktywne of a standing order.
    void ZmienWidocznoscKategorii(int32_t id, TTabele tabela, bool nowaWidocznosc);

    // ---- Standing orders --------------------------------------------------------------

    // Books one occurrence in memory: a history row, the savings entry moved,
    // and an expense or income at the front of its list. Throws EBlad when
    // the savings entry does not exist (the history row is already added).
    void WykonajZlecenieStale(const TZlecenieStale* zlecenie, int32_t idOsoba, int32_t idOszczednosci,
                              const QString& komentarz, double kwotaZlecenia, TDateTime dataWykonania,
                              bool ignoruj);

    // ---- Default categories and sample data ---------------------------------------------

    struct TDomyslnaKategoriaOszczednosci {
        QString Opis;
        bool MoznaZaplacic;
        bool Dlug;
    };
    const QStringList& DomyslneKategorieWydatkow() const { return fDomyslneKategorieWydatkow; }
    const QStringList& DomyslneKategoriePrzychodow() const { return fDomyslneKategoriePrzychodow; }
    const std::vector<TDomyslnaKategoriaOszczednosci>& DomyslneKategorieOszczednosci() const {
        return fDomyslneKategorieOszczednosci;
    }

    // Writes the default categories of one kind, or of all three for Pusta.
    // The collections are not reloaded.
    void UtworzDomyslneKategorie(TTabele kolekcja);
    void DodajDoBazyOsobyTestowe();
    // Defaults, sample persons and random expenses, incomes and savings;
    // reloads the collections.
    void WpiszDaneTestowe();

    // The same two, into a ledger only while its file holds no category of
    // any kind, decided inside the write transaction: another program that
    // wrote categories after this one loaded the ledger is seen, and nothing
    // is written twice.
    enum class TDaneStartowe { Zapisano, SaKategorie, Blad };
    TDaneStartowe UtworzDomyslneKategorieWPustej();
    TDaneStartowe WpiszDaneTestoweDoPustej();
    // Deletes every ledger row, restarts the ids and empties the collections.
    void WyczyscWszystkieDane();

    // ---- Backup -----------------------------------------------------------------------

    // Copies the data file into the folder (the data folder when blank) as
    // "<name> yyyy.mm.dd hh.nn.<ext>" and returns the Polish outcome. Never
    // throws.
    QString UtworzKopieBazyDanych(const QString& folderKopiiBazyDanych);

    // ---- Balance snapshots --------------------------------------------------------

    // Stores the current total of savings (and active deposits) as computed
    // by the database, merges runs of equal balances and reloads the snapshots.
    void AktualizujStanOszczednosci();

private:
    // ---- Opening ----
    void ZresetujStan();
    void PolaczZBazaDanych();
    void PolaczZBazaDanych(TTrybOtwarcia tryb);
    // True when the place cannot be written and the ledger may be viewed
    // instead; throws when it cannot be written and may not.
    bool SprawdzMiejsceZapisu(const QString& plik, TTrybOtwarcia tryb);
    // Opens and loads an existing ledger without writing anything.
    void OtworzDoPodgladu(const QString& plik);
    void WczytajBezZapisu(const QString& plik);
    void UtworzFolderDanych(const QString& plik);
    void SprawdzRodzajPliku(const QString& plik) const;
    void SprawdzMiejsceZapisu(const QString& plik);
    void SprawdzPlikDanych(const QString& plik) const;
    void SprawdzCzyBazaProgramu(const QString& plik);
    // Whether an upgrade step would drop a table that holds rows.
    bool AktualizacjaUsunieWiersze();
    // The path of the copy made beside the file; throws when none can be made.
    QString UtworzKopiePrzedAktualizacja(const QString& plik);
    // The write probe, tables, upgrade, views and loading, in one
    // transaction; the path of the copy made before an upgrade, if any.
    QString UporzadkujSchemat(bool plikIstnial);
    int WersjaSchematu();
    // Throws when SQLite's quick check finds the file damaged.
    void SprawdzSpojnosc();
    [[noreturn]] void ZglosNieudanaProbeZapisu(const ESQLiteBlad& blad);
    void WykonajKrokSchematu(const QString& polecenie);
    void UzupelnijCzestotliwosci(const QStringList& polecenia);
    void UtworzTabele();
    void UaktualnijStrukturyTabel();
    void UtworzWidoki();
    void UstawNaglowkiTabeli(TTabele tabela);

    // Statement positions in a batch that must change a row, with the
    // message that says what it means when one does not.
    using TWymaganeZmiany = QHash<qsizetype, QString>;
    // The caller's own transaction would swallow a batch's commit and
    // rollback; one of this object's operations takes the batch in.
    bool PakietMozeRuszyc() const { return !fDataBase.WTransakcji() || fOperacjaWToku; }
    // Runs the batch; returns the error that stopped it, after showing it.
    // Inside an operation the error is thrown to the operation instead.
    std::optional<ESQLiteBlad> WykonajPakiet(QStringList polecenia,
                                             const TWymaganeZmiany& wymaganeZmiany = {});
    // poWykonaniu, when given, hears the position of every statement run.
    void WykonajPoleceniaPakietu(const QStringList& polecenia, const TWymaganeZmiany& wymaganeZmiany,
                                 const std::function<void(qsizetype)>& poWykonaniu = {});
    // The statements [od, doKonca) of the batch; positions count from its start.
    void WykonajPoleceniaPakietu(const QStringList& polecenia, qsizetype od, qsizetype doKonca,
                                 const TWymaganeZmiany& wymaganeZmiany,
                                 const std::function<void(qsizetype)>& poWykonaniu);

    // ---- Loading ----
    void WczytajTabele(TTabele tabela);
    void WczytajWydatki();
    void WczytajPrzychody();
    void WczytajOszczednosci();
    void WczytajOsoby();
    void WczytajKategorieWydatkow();
    void WczytajKategoriePrzychodow();
    void WczytajKategorieOszczednosci();
    void WczytajHistoriePrzelewow();
    void WczytajStanyOszczednosci();
    void WczytajZleceniaStale(TTabele tabela);
    void WczytajHistorieZlecenStalych();
    void WczytajPlany();
    void WczytajOgraniczenia();
    void WczytajLokaty();
    void WczytajHarmonogramyLokat();
    // Whether a list holds unsaved changes; false for tables without one.
    bool FlagaZmian(TTabele tabela) const;

    // ---- Saving ----
    struct TZapis;
    // Builds one table's statements; false when its rules end the save.
    bool ZbudujPolecenia(TZapis& zapis);
    void ZbudujPoleceniaOgraniczen(TZapis& zapis);
    void ZbudujPoleceniaWydatkow(TZapis& zapis);
    void ZbudujPoleceniaPrzychodow(TZapis& zapis);
    // One record's statement by its state, or its report line when a rule
    // refuses it; the table saves and the unit of work share them. A limit
    // with both maxima 0 is marked Usunieto, or skipped when new.
    void ZbudujPolecenieOgraniczenia(TZapis& zapis, TOgraniczenie& ograniczenie);
    void ZbudujPolecenieWydatku(TZapis& zapis, const TWydatek& wydatek);
    void ZbudujPoleceniePrzychodu(TZapis& zapis, const TPrzychod& przychod);
    void ZbudujPolecenieOszczednosci(TZapis& zapis, const TOszczednosc& oszczednosc);
    void ZbudujPoleceniaOsob(TZapis& zapis);
    void ZbudujPoleceniaKategoriiWydatkow(TZapis& zapis);
    void ZbudujPoleceniaKategoriiPrzychodow(TZapis& zapis);
    // One category of expenses or incomes of a unit of work (zapis.Tabela says which).
    void ZbudujPolecenieKategorii(TZapis& zapis, const void* kategoria);
    // False when the table's checks end the call before anything runs.
    bool ZbudujPoleceniaKategoriiOszczednosci(TZapis& zapis);
    bool SprawdzKategorieOszczednosci(TZapis& zapis);
    static void PolecenieKategoriiOszczednosci(TZapis& zapis, const TKategoriaOszczednosci& k);
    bool ZbudujPoleceniaOszczednosci(TZapis& zapis);
    void ZbudujPoleceniaPrzelewow(TZapis& zapis, bool zmieniajaStan);
    void ZbudujPoleceniaStanowOszczednosci(TZapis& zapis);
    void ZbudujPoleceniaZlecenStalych(TZapis& zapis);
    void ZbudujPoleceniaHistoriiZlecenStalych(TZapis& zapis);
    void ZbudujPolecenieHistoriiZlecenia(TZapis& zapis, const TZlecenieStale& historia);
    void ZbudujPoleceniePlanu(TZapis& zapis, const TPlan& plan);
    void ZbudujPoleceniaPlanow(TZapis& zapis);
    void ZbudujPoleceniaLokat(TZapis& zapis);
    void ZbudujPoleceniaHarmonogramowLokat(TZapis& zapis);

    TKategoriaWydatki* ZnajdzKategorieWydatkowPoID(int32_t id) const;
    TKategoriaPrzychody* ZnajdzKategoriePrzychodowPoID(int32_t id) const;
    TKategoriaOszczednosci* ZnajdzKategorieOszczednosciPoID(int32_t id) const;
    TOszczednosc* ZnajdzOszczednoscPoID(int32_t id) const;
    TOsoba* ZnajdzOsobePoID(int32_t id) const;

    // ---- Snapshots ----
    // The snapshot's INSERT followed by the DELETEs of repeated balances.
    QStringList PoleceniaStanuOszczednosci();
    QStringList PoleceniaUsunieciaPowtorzonychStanow();
    // The ids those DELETEs remove.
    std::vector<int32_t> IdPowtorzonychStanow() const;
    // After a saved snapshot: the list in memory as a reload would leave it,
    // without reading every snapshot again (they grow with every save).
    void UaktualnijStanyOszczednosci(int64_t idNowego, const std::vector<int32_t>& usuniete);

    // ---- Defaults ----
    void UtworzListyDomyslnychKategorii();
    // The random expenses, incomes and savings over the categories and
    // persons in the lists.
    void WpiszLosoweDaneTestowe();

    bool fReadOnlyMode = false;
    // A WykonajOperacje is running: batches join its transaction.
    bool fOperacjaWToku = false;
    bool fOstatniZapisUdany = true;
    std::unique_ptr<TPlikiDB> fPlikiDB;
    TTabele fWyswietlanaTabela = TTabele::Pusta;
    std::unique_ptr<TKolekcjeDanych> fKolekcje;
    std::unique_ptr<TAnaliza> fAnaliza;
    bool fPokazujLokatyWOszczednosciach = false;
    TPolaczenieSQLite fDataBase;
    // Temporary ids of new categories and persons, kept while their tables
    // are saved.
    QMap<int32_t, QString> fZapisKategoriWydatkow;
    QMap<int32_t, QString> fZapisKategoriPrzychodow;
    QMap<int32_t, QString> fZapisKategoriOszczednosci;
    QMap<int32_t, QString> fZapisOsob;
    QStringList fDomyslneKategorieWydatkow;
    QStringList fDomyslneKategoriePrzychodow;
    std::vector<TDomyslnaKategoriaOszczednosci> fDomyslneKategorieOszczednosci;
};
