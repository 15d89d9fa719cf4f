// A data file of any bytes: opening it gives a loaded ledger or a clear
// error, never a crash. A file refused before the opening writes to it (its
// header, a lock, a read-only place) stays byte for byte as it was.

#include "EBlad.h"
#include "FunkcjeWspolne.h"
#include "TKolekcjeDanych.h"
#include "TPrezenterKomunikatow.h"
#include "TProjektDB.h"

#include <QByteArray>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

std::unique_ptr<QTemporaryDir> gFolder;
QString gSciezka;

void Wymagaj(bool warunek, const char* co, const QString& komunikat = {}) {
    if (!warunek) {
        std::fprintf(stderr, "niespełnione: %s\n%s\n", co, qUtf8Printable(komunikat));
        std::abort();
    }
}

QByteArray Zawartosc(const QString& sciezka) {
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

// Messages of the refusals that come before the first write to the file.
bool OdmowaPrzedZapisem(const QString& komunikat) {
    return komunikat.startsWith(QStringLiteral("Nie można otworzyć bazy danych.")) ||
           komunikat.startsWith(QStringLiteral("Nie można utworzyć i pracować na bazie danych")) ||
           komunikat.startsWith(QStringLiteral("Nie można nawiązać połączenia z bazą danych."));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    // The batch executor's boxes are expected here; they need no reader.
    TPrezenterKomunikatow::Ustaw([](const QString&, const QString&, TPrezenterKomunikatow::TIkona) {});
    gFolder = std::make_unique<QTemporaryDir>();
    Wymagaj(gFolder->isValid(), "a temporary folder");
    gSciezka = gFolder->filePath(QStringLiteral("DataFile.dat"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    const QByteArray wejscie(reinterpret_cast<const char*>(dane), static_cast<qsizetype>(rozmiar));
    for (const QString& pozostalosc : {gSciezka, gSciezka + QStringLiteral("-journal"),
                                       gSciezka + QStringLiteral("-wal"), gSciezka + QStringLiteral("-shm")})
        QFile::remove(pozostalosc);
    {
        QFile plik(gSciezka);
        Wymagaj(plik.open(QIODevice::WriteOnly) && plik.write(wejscie) == wejscie.size(), "the input file");
    }

    try {
        TProjektDB db(std::make_unique<TPlikiDB>(gSciezka));
        Wymagaj(db.Kolekcje() != nullptr && !db.ReadOnlyMode(), "a loaded ledger");
    } catch (const EBlad& blad) {
        Wymagaj(!blad.Komunikat().isEmpty(), "a message");
        if (OdmowaPrzedZapisem(blad.Komunikat()))
            Wymagaj(Zawartosc(gSciezka) == wejscie, "the refused file unchanged", blad.Komunikat());
    }
    Wymagaj(!QFile::exists(gSciezka + QStringLiteral("-journal")) ||
                QFile(gSciezka + QStringLiteral("-journal")).size() == 0,
            "no hot journal left behind");
    return 0;
}
