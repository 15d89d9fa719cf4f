#include "TProjektDB.h"

#include "EBlad.h"
#include "FunkcjeWspolne.h"
#include "TAnaliza.h"
#include "TKolekcjeDanych.h"
#include "TSchematBazy.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <sqlite3.h>
#include <system_error>

namespace {

// Everything up to and including the last separator; empty for a bare name.
QString FolderPliku(const QString& sciezka) {
    const qsizetype ukosnik = std::max(sciezka.lastIndexOf(QLatin1Char('/')), sciezka.lastIndexOf(QLatin1Char('\\')));
    return sciezka.left(ukosnik + 1);
}

TTabela* TabelaWidoku(TKolekcjeDanych& kolekcje, TTabele tabela) {
    switch (tabela) {
    case TTabele::Wydatki: return &kolekcje.TabelaWydatki();
    case TTabele::Przychody: return &kolekcje.TabelaPrzychody();
    case TTabele::Oszczednosci: return &kolekcje.TabelaOszczednosci();
    case TTabele::Osoby: return &kolekcje.TabelaOsoby();
    case TTabele::Kategorie_Wydatki: return &kolekcje.TabelaKategorieWydatki();
    case TTabele::Kategorie_Przychody: return &kolekcje.TabelaKategoriePrzychody();
    case TTabele::Kategorie_Oszczednosci: return &kolekcje.TabelaKategorieOszczednosci();
    case TTabele::HistoriaPrzelewow: return &kolekcje.TabelaHistoriaPrzelewowOszczednosci();
    case TTabele::ZleceniaStaleWydatki: return &kolekcje.TabelaZleceniaStaleWydatki();
    case TTabele::ZleceniaStalePrzychody: return &kolekcje.TabelaZleceniaStalePrzychody();
    case TTabele::HistoriaZlecenStalychWydatki: return &kolekcje.TabelaHistoriaZlecenStalychWydatki();
    case TTabele::HistoriaZlecenStalychPrzychody: return &kolekcje.TabelaHistoriaZlecenStalychPrzychody();
    case TTabele::StanyOszczednosci: return &kolekcje.TabelaStanyOszczednosci();
    case TTabele::Plany: return &kolekcje.TabelaPlany();
    case TTabele::Ograniczenia: return &kolekcje.TabelaOgraniczenia();
    case TTabele::Lokaty: return &kolekcje.TabelaLokaty();
    case TTabele::HarmonogramyLokatBankowych: return &kolekcje.TabelaHarmonogramyLokatBankowych();
    case TTabele::Pusta:
    case TTabele::PrzychodyIRozchody: break;
    }
    return nullptr;
}

uint32_t Liczba32(const unsigned char* bajty) {
    return (uint32_t(bajty[0]) << 24) | (uint32_t(bajty[1]) << 16) | (uint32_t(bajty[2]) << 8) | uint32_t(bajty[3]);
}

bool PlikIstniejeINieJestPusty(const QString& sciezka) {
    const QFileInfo info(sciezka);
    return info.exists() && info.size() > 0;
}

}  // namespace

TProjektDB::TProjektDB(std::unique_ptr<TPlikiDB> inDBFile) {
    UstawFormatowanie();
    UtworzListyDomyslnychKategorii();
    fPokazujLokatyWOszczednosciach = false;
    fKolekcje = std::make_unique<TKolekcjeDanych>();
    fAnaliza = std::make_unique<TAnaliza>(fKolekcje.get());
    ZresetujStan();
    fPlikiDB = std::move(inDBFile);
    PolaczZBazaDanych();
}

TProjektDB::~TProjektDB() {
    ZresetujStan();
}

void TProjektDB::ZresetujStan() {
    fWyswietlanaTabela = TTabele::Pusta;
    if (fKolekcje)
        fKolekcje->Clear();
    fZapisKategoriWydatkow.clear();
    fZapisKategoriPrzychodow.clear();
    fZapisKategoriOszczednosci.clear();
    fZapisOsob.clear();
}

void TProjektDB::PolaczZBazaDanych() {
    if (!fPlikiDB)
        throw EBlad(QStringLiteral("Nie można nawiązać połączenia z bazą danych. Przekazano błędne dane wejściowe."));

    const QString plik = fPlikiDB->DataFile();
    const QString folder = FolderPliku(plik);
    if (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
        std::error_code blad;
        const bool utworzono = std::filesystem::create_directories(folder.toStdU16String(), blad);
        if (!utworzono || blad || !QFileInfo(folder).isDir()) {
            QString komunikat = QStringLiteral(
                "Nie można nawiązać połączenia z bazą danych. Nie znaleziono plików z danymi, próba ich "
                "utworzenia nie powiodła się. Nie można utworzyć folderu ") + folder +
                QStringLiteral(" w którym utworzona będzie baza danych !!!\rSprawdź czy masz do tego odpowiednie "
                               "uprawnienia lub czy zapis w podanej lokalizacji jest możliwy.");
            if (blad)
                komunikat += QLatin1Char('\r') + QString::fromLocal8Bit(blad.message());
            throw EBlad(komunikat);
        }
    }

    fReadOnlyMode = SprawdzCzyTylkoDoOdczytu(plik);
    if (fReadOnlyMode)
        throw EBlad(QStringLiteral(
            "Nie można utworzyć i pracować na bazie danych, lokalizacja w której znajdują się pliki z danymi jest "
            "tylko-do-odczytu, baza w tym przypadku nie może poprawnie funkcjonować. Przenieś program wraz ze "
            "wszystkimi plikami w inne miejsce."));

    // SQLite writes to whatever it is given; a file that is not a ledger must
    // be refused before the first statement can change a byte of it.
    SprawdzPlikDanych(plik);

    fDataBase.Otworz(plik);
    SprawdzZapisDoBazy();
    UtworzTabele();
    UtworzWidoki();
    WczytajDaneZTabelDoKolekcji(TTabele::Pusta);
}

void TProjektDB::SprawdzPlikDanych(const QString& plik) const {
    const QFileInfo info(plik);
    if (info.isDir())
        throw EBlad(QStringLiteral("Nie można otworzyć bazy danych. W miejscu pliku z danymi \"") + plik +
                    QStringLiteral("\" znajduje się folder."));
    if (!info.exists() || info.size() == 0)
        return;  // SQLite makes an empty file into a new database

    const QString niePlikBazy = QStringLiteral("Nie można otworzyć bazy danych. Plik \"") + plik +
                                QStringLiteral("\" nie jest plikiem bazy danych programu lub jego nagłówek jest "
                                               "uszkodzony. Plik nie został zmieniony.");
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return;  // unreadable: SQLite reports why when it opens the file
    const QByteArray naglowek = f.read(100);
    f.close();
    static constexpr char Sygnatura[] = "SQLite format 3";  // with its terminating zero
    if (naglowek.size() < 100 || std::memcmp(naglowek.constData(), Sygnatura, sizeof Sygnatura) != 0)
        throw EBlad(niePlikBazy);
    const auto* b = reinterpret_cast<const unsigned char*>(naglowek.constData());
    const uint32_t rozmiarZNaglowka = (uint32_t(b[16]) << 8) | b[17];
    const uint32_t rozmiarStrony = rozmiarZNaglowka == 1 ? 65536 : rozmiarZNaglowka;
    const bool potegaDwojki = rozmiarStrony >= 512 && rozmiarStrony <= 65536 &&
                              (rozmiarStrony & (rozmiarStrony - 1)) == 0;
    if (!potegaDwojki || b[18] < 1 || b[18] > 2 || b[19] < 1 || b[19] > 2)
        throw EBlad(niePlikBazy);

    // After a crash SQLite first restores the file from its journal; only
    // then do the header and the length agree again.
    if (PlikIstniejeINieJestPusty(plik + QStringLiteral("-journal")) || QFileInfo::exists(plik + QStringLiteral("-wal")))
        return;
    const uint32_t licznikZmian = Liczba32(b + 24);
    const uint32_t iloscStron = Liczba32(b + 28);
    const bool iloscStronWiarygodna = iloscStron != 0 && licznikZmian == Liczba32(b + 92);
    if (iloscStronWiarygodna && info.size() < qint64(iloscStron) * rozmiarStrony)
        throw EBlad(QStringLiteral("Nie można otworzyć bazy danych. Plik \"") + plik +
                    QStringLiteral("\" jest uszkodzony: jest krótszy, niż wynika z jego nagłówka (mógł zostać "
                                   "obcięty). Plik nie został zmieniony."));
}

void TProjektDB::SprawdzZapisDoBazy() {
    const std::optional<ESQLiteBlad> blad = WykonajPakiet(TSchematBazy::PoleceniaProbyZapisu());
    if (!blad)
        return;
    const QString plik = fPlikiDB->DataFile();
    if (blad->Kod() == SQLITE_NOTADB || blad->Kod() == SQLITE_CORRUPT)
        throw EBlad(QStringLiteral("Nie można otworzyć bazy danych. Plik \"") + plik +
                    QStringLiteral("\" nie jest plikiem bazy danych programu lub jest uszkodzony.\r") +
                    blad->Komunikat());
    fReadOnlyMode = true;
    throw EBlad(QStringLiteral(
                    "Nie można utworzyć i pracować na bazie danych, lokalizacja w której znajdują się pliki z danymi "
                    "jest tylko-do-odczytu lub sam plik z danymi może mieć atrybut tylko do odczytu, baza w tym "
                    "przypadku nie może poprawnie funkcjonować. Upewnij się również że żaden inny program nie "
                    "blokuje do niej dostępu tzn nie używa jej. Przenieś program wraz ze wszystkimi plikami w inne "
                    "miejsce lub sprawdź atrybuty pliku \"") +
                plik + QStringLiteral("\".\r") + blad->Komunikat());
}

void TProjektDB::UstawNaglowkiTabeli(TTabele tabela) {
    TTabela* widok = fKolekcje ? TabelaWidoku(*fKolekcje, tabela) : nullptr;
    if (!widok)
        return;
    widok->WyczyscNazwyKolumn();
    widok->TytulyKolumn().append(TSchematBazy::TytulyKolumn(tabela));
}

void TProjektDB::UtworzTabele() {
    for (const TSchematBazy::TKrokTworzenia& krok : TSchematBazy::KrokiTworzeniaTabel()) {
        WykonajPolecenie(krok.Polecenie);
        for (TTabele tabela : krok.TabeleZNaglowkami)
            UstawNaglowkiTabeli(tabela);
    }
    UaktualnijStrukturyTabel();
}

void TProjektDB::UaktualnijStrukturyTabel() {
    // A test query only has to prepare and take one step: the answer is
    // whether the column exists, not what the table holds.
    const auto zapytanieDziala = [this](const QString& zapytanie) {
        try {
            TPolecenieSQLite polecenie = fDataBase.Przygotuj(zapytanie);
            polecenie.Krok();
            return true;
        } catch (const EBlad&) {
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
        } catch (...) {
            // An old table that cannot be replaced stays as it is; loading
            // tells whether it can still be read.
        }
    }
}

void TProjektDB::UtworzWidoki() {
    for (const QString& polecenie : TSchematBazy::PoleceniaWidokow())
        WykonajPolecenie(polecenie);
}
