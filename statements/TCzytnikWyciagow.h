#pragma once

#include "EBladWyciagu.h"
#include "TProfilCSV.h"
#include "TWyciag.h"
#include "TZrodloWierszy.h"

#include <QString>
#include <QStringList>
#include <vector>

// What a statement file holds, read whole into operations.
struct TPlikWyciagu {
    // "MT940", "camt.053" or the CSV profile's name.
    QString Format;
    TKodowanieWyciagu Kodowanie = TKodowanieWyciagu::Utf8;
    std::vector<TWyciag> Wyciagi;
    // Entries the bank has not booked yet (pending, informative, future).
    int PominieteNiezaksiegowane = 0;

    // Every balance mismatch, in words.
    QStringList Niezgodnosci() const;
    size_t LiczbaOperacji() const;
};

// A CSV whose header no profile knows: the window offers a mapping of its
// columns, saved as a profile for the next file with that header.
class ENieznanyUkladCSV : public EBladWyciagu {
public:
    ENieznanyUkladCSV(const QString& plik, const QStringList& naglowek, QChar separator);
    const QStringList& Naglowek() const { return fNaglowek; }
    // The separator the header was split at: the commonest in its line.
    QChar Separator() const { return fSeparator; }

private:
    QStringList fNaglowek;
    QChar fSeparator;
};

// Reads a statement file whatever its format, recognised by its content,
// never by its name: MT940, camt.053, or a CSV of a known layout (the
// user's own profiles first, then the banks').
class TCzytnikWyciagow {
public:
    // Throws EBladWyciagu (ENieznanyUkladCSV for an unknown CSV layout).
    static TPlikWyciagu Wczytaj(const QString& sciezka,
                                const std::vector<TProfilCSV>& profileUzytkownika = {},
                                TKodowanieWyciagu kodowanie = TKodowanieWyciagu::Rozpoznaj);
};
