#include "TProjektDB.h"

#include "EBlad.h"
#include "FunkcjeWspolne.h"
#include "TAnaliza.h"
#include "TKolekcjeDanych.h"

#include <QDateTime>
#include <QFile>
#include <cerrno>
#include <new>

TProjektDB::TProjektDB(std::unique_ptr<TPlikiDB> inDBFile) {
    UstawFormatowanie();
    UtworzListyDomyslnychKategorii();
    fPokazujLokatyWOszczednosciach = false;
    fKolekcje = std::make_unique<TKolekcjeDanych>();
    fAnaliza = std::make_unique<TAnaliza>(fKolekcje.get());
    ZresetujStan();
    fPlikiDB = std::move(inDBFile);
    try {
        PolaczZBazaDanych();
    } catch (const std::bad_alloc&) {
        // A ledger larger than the memory left: the user reads why, not
        // the library's name for it.
        throw EBlad(QStringLiteral("Nie udało się wczytać danych z bazy. ") + ESQLiteBlad::OpisBrakuPamieci());
    }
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

bool TProjektDB::SprawdzCzyTylkoDoOdczytu(const QString& sciezka) {
    try {
        const QString czas = QDateTime::currentDateTime().toString(QStringLiteral("yyyy.MM.dd.hh.mm"));
        QFile plik(sciezka + QStringLiteral("test") + czas + QStringLiteral(".txt"));
        if (!plik.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return true;
        const bool zapisano = plik.write("DANE\n") == 5 && plik.flush();
        plik.close();
        const bool zamknieto = plik.error() == QFileDevice::NoError;
        plik.remove();  // a file that stays behind does not make the place read-only
        return !(zapisano && zamknieto);
    } catch (...) {
        return true;
    }
}


int TProjektDB::TestZapisu(const QString& sciezka) {
    const QString czas = QDateTime::currentDateTime().toString(QStringLiteral("yyyy.MM.dd.hh.mm"));
    QFile plik(sciezka + QStringLiteral("test") + czas + QStringLiteral(".txt"));
    errno = 0;
    if (!plik.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return errno != 0 ? errno : EACCES;
    const bool zapisano = plik.write("DANE\n") == 5 && plik.flush();
    const int blad = zapisano ? 0 : (errno != 0 ? errno : EIO);
    plik.close();
    plik.remove();
    return blad;
}
