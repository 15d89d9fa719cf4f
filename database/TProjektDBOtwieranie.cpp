#include "TProjektDB.h"

#include "EBlad.h"
#include "TKolekcjeDanych.h"
#include "TKopiaBazyDanych.h"
#include "TPrezenterKomunikatow.h"
#include "TSchematBazy.h"
#include "TTransakcjaSQLite.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <optional>
#include <sqlite3.h>

// Opening a project never leaves a file half-changed: everything the opening
// writes (missing tables, the upgrade of an older layout, the frequency rows)
// is one transaction that commits only when every table has loaded, and a
// file that needs nothing is not written at all.

namespace {

TTabela* TabelaWidoku(TKolekcjeDanych& kolekcje, TTabele tabela) {
    switch (tabela) {
    case TTabele::Wydatki:
        return &kolekcje.TabelaWydatki();
    case TTabele::Przychody:
        return &kolekcje.TabelaPrzychody();
    case TTabele::Oszczednosci:
        return &kolekcje.TabelaOszczednosci();
    case TTabele::Osoby:
        return &kolekcje.TabelaOsoby();
    case TTabele::Kategorie_Wydatki:
        return &kolekcje.TabelaKategorieWydatki();
    case TTabele::Kategorie_Przychody:
        return &kolekcje.TabelaKategoriePrzychody();
    case TTabele::Kategorie_Oszczednosci:
        return &kolekcje.TabelaKategorieOszczednosci();
    case TTabele::HistoriaPrzelewow:
        return &kolekcje.TabelaHistoriaPrzelewowOszczednosci();
    case TTabele::ZleceniaStaleWydatki:
        return &kolekcje.TabelaZleceniaStaleWydatki();
    case TTabele::ZleceniaStalePrzychody:
        return &kolekcje.TabelaZleceniaStalePrzychody();
    case TTabele::HistoriaZlecenStalychWydatki:
        return &kolekcje.TabelaHistoriaZlecenStalychWydatki();
    case TTabele::HistoriaZlecenStalychPrzychody:
        return &kolekcje.TabelaHistoriaZlecenStalychPrzychody();
    case TTabele::StanyOszczednosci:
        return &kolekcje.TabelaStanyOszczednosci();
    case TTabele::Plany:
        return &kolekcje.TabelaPlany();
    case TTabele::Ograniczenia:
        return &kolekcje.TabelaOgraniczenia();
    case TTabele::Lokaty:
        return &kolekcje.TabelaLokaty();
    case TTabele::HarmonogramyLokatBankowych:
        return &kolekcje.TabelaHarmonogramyLokatBankowych();
    case TTabele::Pusta:
    case TTabele::PrzychodyIRozchody:
        break;
    }
    return nullptr;
}

// Errors after which the transaction cannot go on: SQLite may have rolled
// it back already, and what follows would work on a file it cannot trust.
bool BladKrytyczny(const ESQLiteBlad& blad) {
    switch (blad.Kod()) {
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_NOMEM:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_READONLY:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_CANTOPEN:
        return true;
    default:
        return false;
    }
}

} // namespace

void TProjektDB::PolaczZBazaDanych() {
    PolaczZBazaDanych(TTrybOtwarcia::Praca);
}

void TProjektDB::PolaczZBazaDanych(TTrybOtwarcia tryb) {
    if (!fPlikiDB)
        throw EBlad(
            QStringLiteral("Nie można nawiązać połączenia z bazą danych. Przekazano błędne dane wejściowe."));

    const QString plik = fPlikiDB->DataFile();
    UtworzFolderDanych(plik);
    // SQLite writes to whatever it is given; a path that is not a ledger must
    // be refused before the first statement can change a byte of it.
    SprawdzRodzajPliku(plik);
    if (SprawdzMiejsceZapisu(plik, tryb)) {
        OtworzDoPodgladu(plik);
        return;
    }
    SprawdzPlikDanych(plik);

    const bool plikIstnial = QFileInfo::exists(plik);
    QString kopia;
    try {
        fDataBase.Otworz(plik);
        kopia = UporzadkujSchemat(plikIstnial);
    } catch (...) {
        fDataBase.Zamknij();
        // A file this opening made and could not finish is not left behind
        // as an empty ledger under the user's name.
        if (!plikIstnial)
            QFile::remove(plik);
        throw;
    }
    // Told once the file is no longer locked: a modal box must not keep
    // other programs waiting.
    if (!kopia.isEmpty())
        TPrezenterKomunikatow::Pokaz(
            QStringLiteral("INFORMACJA"),
            QStringLiteral(
                "Plik z danymi pochodził ze starszej wersji programu. Jego aktualizacja usunęła zapisane w "
                "starym układzie zlecenia stałe, ich historię lub lokaty, dlatego przed nią utworzono kopię "
                "całego pliku !!!\rKopia znajduje się w następującej lokalizacji:\r") +
                kopia,
            TPrezenterKomunikatow::TIkona::Informacja);
}

void TProjektDB::SprawdzCzyBazaProgramu(const QString& plik) {
    QStringList tabele;
    try {
        for (TZapytanieSQLite z = fDataBase.Zapytanie(QStringLiteral(
                 "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' "
                 "ESCAPE '\\'"));
             !z.Koniec(); z.Nastepny())
            tabele.append(z.Tekst(0));
    } catch (const ESQLiteBlad& blad) {
        if (blad.Kod() == SQLITE_NOTADB || blad.Kod() == SQLITE_CORRUPT)
            throw EBlad(QStringLiteral("Nie można otworzyć bazy danych. Plik \"") + plik +
                        QStringLiteral(
                            "\" nie jest plikiem bazy danych programu lub jest uszkodzony. Plik nie został "
                            "zmieniony.\r") +
                        blad.Komunikat());
        throw;
    }
    if (tabele.isEmpty())
        return; // an empty database becomes a new ledger
    const QStringList nasze = TSchematBazy::NazwyTabel();
    const bool zawieraNasza = std::any_of(tabele.cbegin(), tabele.cend(), [&](const QString& t) {
        return nasze.contains(t, Qt::CaseInsensitive);
    });
    if (!zawieraNasza)
        throw EBlad(
            QStringLiteral("Nie można otworzyć bazy danych. Plik \"") + plik +
            QStringLiteral("\" jest bazą danych innego programu: nie zawiera żadnej z tabel programu. Plik "
                           "nie został zmieniony."));
}

bool TProjektDB::AktualizacjaUsunieWiersze() {
    for (const TSchematBazy::TKrokAktualizacji& krok : TSchematBazy::KrokiAktualizacji()) {
        if (krok.Rodzaj != TSchematBazy::TRodzajAktualizacji::OdtworzTabele)
            continue;
        try {
            // The step drops the table when its test query runs; a row in
            // the answer is a row the drop would lose.
            TPolecenieSQLite zapytanie = fDataBase.Przygotuj(krok.ZapytanieTestowe);
            if (zapytanie.Krok())
                return true;
        } catch (const ESQLiteBlad& blad) {
            if (BladKrytyczny(blad))
                throw;
        }
    }
    return false;
}

QString TProjektDB::UtworzKopiePrzedAktualizacja(const QString& plik) {
    // Its own read-only connection sees the file as last committed, while
    // this one holds the write lock with nothing written yet.
    TKopiaBazyDanych kopia(plik);
    const QString wynik = kopia.Utworz(QString());
    if (!kopia.Udana())
        throw EBlad(
            QStringLiteral(
                "Nie można zaktualizować pliku z danymi ze starszej wersji programu: aktualizacja usuwa "
                "zapisane w starym układzie zlecenia stałe, ich historię lub lokaty, a nie udało się "
                "najpierw utworzyć kopii całego pliku. Plik nie został zmieniony.\r") +
            wynik);
    return kopia.SciezkaKopii();
}

QString TProjektDB::UporzadkujSchemat(bool plikIstnial) {
    // A trigger stored in the file must not fire on the opening's own
    // maintenance statements.
    sqlite3_db_config(fDataBase.Uchwyt(), SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    struct TWlaczWyzwalacze {
        sqlite3* baza;
        ~TWlaczWyzwalacze() { sqlite3_db_config(baza, SQLITE_DBCONFIG_ENABLE_TRIGGER, 1, nullptr); }
    } wlacz{fDataBase.Uchwyt()};

    std::optional<TTransakcjaSQLite> transakcja;
    try {
        transakcja.emplace(fDataBase);
        fDataBase.Wykonaj(TSchematBazy::PoleceniaProbyZapisu().join(QLatin1Char('\n')));
    } catch (const ESQLiteBlad& blad) {
        transakcja.reset();
        ZglosNieudanaProbeZapisu(blad);
    }
    if (plikIstnial)
        SprawdzCzyBazaProgramu(fPlikiDB->DataFile());
    const QString kopia =
        AktualizacjaUsunieWiersze() ? UtworzKopiePrzedAktualizacja(fPlikiDB->DataFile()) : QString();
    // The probe's table comes and goes; what is measured from here on is
    // whether the file needed anything.
    const int64_t zmianyPrzed = sqlite3_total_changes64(fDataBase.Uchwyt());
    const int schematPrzed = WersjaSchematu();

    UtworzTabele();
    UtworzWidoki();

    if (sqlite3_total_changes64(fDataBase.Uchwyt()) == zmianyPrzed && WersjaSchematu() == schematPrzed) {
        // A current ledger: nothing to keep, so nothing is written.
        transakcja->Wycofaj();
        WczytajDaneZTabelDoKolekcji(TTabele::Pusta);
        return kopia;
    }
    // The changes land only with a ledger that loads and whose pages are
    // sound: a bad row or a damaged (say, cut-off) file is left as it was,
    // old layout and all.
    WczytajDaneZTabelDoKolekcji(TTabele::Pusta);
    if (plikIstnial)
        SprawdzSpojnosc();
    transakcja->Zatwierdz();
    return kopia;
}

void TProjektDB::SprawdzSpojnosc() {
    QStringList bledy;
    for (TZapytanieSQLite z = fDataBase.Zapytanie(QStringLiteral("PRAGMA quick_check(5)")); !z.Koniec();
         z.Nastepny())
        bledy.append(z.Tekst(0));
    if (bledy == QStringList{QStringLiteral("ok")})
        return;
    throw EBlad(QStringLiteral("Nie można otworzyć bazy danych. Plik \"") + fPlikiDB->DataFile() +
                QStringLiteral("\" jest uszkodzony lub części jego stron nie daje się odczytać (błąd "
                               "wejścia-wyjścia nośnika), więc nie "
                               "może zostać zaktualizowany. Plik nie został zmieniony.\r") +
                bledy.join(QLatin1Char('\r')));
}

int TProjektDB::WersjaSchematu() {
    TZapytanieSQLite z = fDataBase.Zapytanie(QStringLiteral("PRAGMA schema_version"));
    return z.Koniec() ? 0 : z.Int(0);
}

void TProjektDB::ZglosNieudanaProbeZapisu(const ESQLiteBlad& blad) {
    TPrezenterKomunikatow::Pokaz(QStringLiteral("BŁĄD !!!"), blad.Komunikat(),
                                 TPrezenterKomunikatow::TIkona::Blad);
    const QString plik = fPlikiDB->DataFile();
    if (blad.Kod() == SQLITE_NOTADB || blad.Kod() == SQLITE_CORRUPT)
        throw EBlad(QStringLiteral("Nie można otworzyć bazy danych. Plik \"") + plik +
                    QStringLiteral("\" nie jest plikiem bazy danych programu lub jest uszkodzony.\r") +
                    blad.Komunikat());
    if (blad.Kod() == SQLITE_FULL || blad.Kod() == SQLITE_NOMEM || blad.Kod() == SQLITE_IOERR)
        throw EBlad(QStringLiteral("Nie można utworzyć i pracować na bazie danych \"") + plik +
                    QStringLiteral("\".\r") + blad.Komunikat());
    fReadOnlyMode = true;
    throw EBlad(
        QStringLiteral(
            "Nie można utworzyć i pracować na bazie danych, lokalizacja w której znajdują się pliki z danymi "
            "jest tylko-do-odczytu lub sam plik z danymi może mieć atrybut tylko do odczytu, baza w tym "
            "przypadku nie może poprawnie funkcjonować. Upewnij się również że żaden inny program nie "
            "blokuje do niej dostępu tzn nie używa jej. Przenieś program wraz ze wszystkimi plikami w inne "
            "miejsce lub sprawdź atrybuty pliku \"") +
        plik + QStringLiteral("\".\r") + blad.Komunikat());
}

void TProjektDB::WykonajKrokSchematu(const QString& polecenie) {
    try {
        fDataBase.Wykonaj(polecenie);
    } catch (const ESQLiteBlad& blad) {
        // A statement the file's own objects stand in the way of is shown
        // and skipped; one that leaves the transaction in doubt ends the
        // opening, which then writes nothing.
        if (BladKrytyczny(blad) || !fDataBase.WTransakcji())
            throw;
        TPrezenterKomunikatow::Pokaz(QStringLiteral("BŁĄD !!!"), blad.Komunikat(),
                                     TPrezenterKomunikatow::TIkona::Blad);
    }
}

void TProjektDB::UstawNaglowkiTabeli(TTabele tabela) {
    TTabela* widok = fKolekcje ? TabelaWidoku(*fKolekcje, tabela) : nullptr;
    if (!widok)
        return;
    widok->WyczyscNazwyKolumn();
    widok->TytulyKolumn().append(TSchematBazy::TytulyKolumn(tabela));
}

void TProjektDB::UtworzTabele() {
    const QStringList czestotliwosci = TSchematBazy::PoleceniaCzestotliwosci();
    for (const TSchematBazy::TKrokTworzenia& krok : TSchematBazy::KrokiTworzeniaTabel()) {
        if (czestotliwosci.contains(krok.Polecenie)) {
            if (krok.Polecenie == czestotliwosci.first())
                UzupelnijCzestotliwosci(czestotliwosci);
            continue;
        }
        WykonajKrokSchematu(krok.Polecenie);
        for (TTabele tabela : krok.TabeleZNaglowkami)
            UstawNaglowkiTabeli(tabela);
    }
    UaktualnijStrukturyTabel();
}

void TProjektDB::UzupelnijCzestotliwosci(const QStringList& polecenia) {
    // The rows are rewritten only when they differ from the program's: an
    // unchanged file stays unwritten.
    const QMap<int, QString> oczekiwane = TSchematBazy::WierszeCzestotliwosci();
    QMap<int, QString> zapisane;
    bool zgodne = true;
    try {
        for (TZapytanieSQLite z = fDataBase.Zapytanie(QStringLiteral(
                 "SELECT \"Id\", \"Opis\", typeof(\"Id\") = 'integer' AND typeof(\"Opis\") = 'text' FROM "
                 "\"Czestotliwosci\""));
             !z.Koniec(); z.Nastepny()) {
            zgodne = zgodne && z.Int(2) == 1;
            zapisane.insert(z.Int(0), z.Tekst(1));
        }
    } catch (const ESQLiteBlad& blad) {
        if (BladKrytyczny(blad))
            throw;
        zgodne = false;
    }
    if (zgodne && zapisane == oczekiwane)
        return;
    for (const QString& polecenie : polecenia)
        WykonajKrokSchematu(polecenie);
}

void TProjektDB::UaktualnijStrukturyTabel() {
    // A test query only has to prepare and take one step: the answer is
    // whether the column exists, not what the table holds.
    const auto zapytanieDziala = [this](const QString& zapytanie) {
        try {
            TPolecenieSQLite polecenie = fDataBase.Przygotuj(zapytanie);
            polecenie.Krok();
            return true;
        } catch (const ESQLiteBlad& blad) {
            if (BladKrytyczny(blad))
                throw;
            return false;
        }
    };
    for (const TSchematBazy::TKrokAktualizacji& krok : TSchematBazy::KrokiAktualizacji()) {
        if (krok.Rodzaj == TSchematBazy::TRodzajAktualizacji::DodajKolumne) {
            if (!zapytanieDziala(krok.ZapytanieTestowe))
                fDataBase.Wykonaj(krok.Polecenie);
            continue;
        }
        try {
            if (zapytanieDziala(krok.ZapytanieTestowe)) {
                fDataBase.Wykonaj(krok.Polecenie);
                UtworzTabele();
            }
        } catch (const ESQLiteBlad& blad) {
            // An old table that cannot be replaced stays as it is; loading
            // tells whether it can still be read. A fault of the file itself
            // ends the opening.
            if (BladKrytyczny(blad) || !fDataBase.WTransakcji())
                throw;
        }
    }
}

void TProjektDB::UtworzWidoki() {
    for (const QString& polecenie : TSchematBazy::PoleceniaWidokow())
        WykonajKrokSchematu(polecenie);
}
