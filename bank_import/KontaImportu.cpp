/*
 * Keeps the links between bank accounts and savings entries in the ImportRachunki table, and works
 * out which accounts of a statement file still need an entry chosen. Klucz gives the key the other
 * functions work with. The readers treat a missing table as no links, while Powiaz has the tables
 * created before it writes. DoZapytania uses no database: it compares the file with a map read
 * beforehand.
 */
#include "KontaImportu.h"

#include "TKolekcjeDanych.h"
#include "TPolaczenieSQLite.h"
#include "TabeleImportu.h"

#include <algorithm>

namespace KontaImportu {

QString Klucz(const TWyciag& wyciag, const QString& format) {
    return wyciag.Rachunek.isEmpty() ? QStringLiteral("CSV ") + format : wyciag.Rachunek;
}

QString NazwaNowegoKonta(const QString& klucz) {
    QString cyfry;
    for (const QChar znak : klucz) {
        if (znak.isDigit()) {
            cyfry += znak;
        }
    }
    // A key with fewer than four digits is named by what follows its first blank: 'CSV Nowy' gives
    // 'Konto Nowy'.
    if (cyfry.size() < 4) {
        return QStringLiteral("Konto ") + klucz.section(u' ', 1);
    }
    return QStringLiteral("Konto …") + cyfry.right(4);
}

std::map<QString, int32_t> Powiazania(TPolaczenieSQLite& polaczenie) {
    std::map<QString, int32_t> wynik;
    if (!polaczenie.TabelaIstnieje(TabeleImportu::Rachunki)) {
        return wynik;
    }
    TZapytanieSQLite z = polaczenie.Zapytanie(
        QStringLiteral("SELECT \"Rachunek\", \"IdOszczednosci\" FROM \"ImportRachunki\";"));
    for (; !z.Koniec(); z.Nastepny()) {
        wynik[z.Tekst(0)] = z.Int(1);
    }
    return wynik;
}

std::map<QString, int32_t> Powiazania(TPolaczenieSQLite& polaczenie, const TKolekcjeDanych& kolekcje) {
    std::map<QString, int32_t> wynik = Powiazania(polaczenie);
    // Only the returned map shrinks; the rows stay in the table.
    std::erase_if(wynik, [&](const auto& powiazanie) {
        for (const auto& oszczednosc : kolekcje.Oszczednosci())
            if (oszczednosc && oszczednosc->Id() == powiazanie.second &&
                oszczednosc->Zmiany() != TTypModyfikacji::Usunieto && !oszczednosc->IsReadOnly())
                return false;
        return true;
    });
    return wynik;
}

int32_t PowiazanieWPliku(TPolaczenieSQLite& polaczenie, const QString& klucz) {
    if (!polaczenie.TabelaIstnieje(TabeleImportu::Rachunki)) {
        return -1;
    }
    // The inner join finds nothing when the savings entry is gone from the file, so a dangling
    // link gives -1 just as a missing one does.
    TPolecenieSQLite p = polaczenie.Przygotuj(
        QStringLiteral("SELECT o.\"Id\" FROM \"ImportRachunki\" r JOIN \"Oszczednosci\" o ON o.\"Id\" = "
                       "r.\"IdOszczednosci\" WHERE r.\"Rachunek\" = ?;"));
    p.Powiaz(1, klucz);
    return p.Krok() ? p.Int(0) : -1;
}

std::vector<TPytanie> DoZapytania(const TPlikWyciagu& plik, const std::map<QString, int32_t>& konta) {
    std::vector<TPytanie> pytania;
    for (const TWyciag& wyciag : plik.Wyciagi) {
        const QString klucz = Klucz(wyciag, plik.Format);
        const auto konto = konta.find(klucz);
        const bool bezNumeru = wyciag.Rachunek.isEmpty();
        // Skips a numbered account already linked, and a key already asked about: two statements
        // of one unlinked account give one question, with the first one's opening balance.
        if ((konto != konta.end() && !bezNumeru) ||
            std::any_of(pytania.begin(), pytania.end(),
                        [&](const TPytanie& p) { return p.Klucz == klucz; })) {
            continue;
        }
        pytania.push_back({klucz, wyciag.SaldoPoczatkowe.value_or(0),
                           konto != konta.end() ? konto->second : -1, bezNumeru});
    }
    return pytania;
}

void Powiaz(TPolaczenieSQLite& polaczenie, const QString& klucz, int32_t idOszczednosci) {
    TabeleImportu::Utworz(polaczenie);
    TPolecenieSQLite p = polaczenie.Przygotuj(QStringLiteral(
        "INSERT OR REPLACE INTO \"ImportRachunki\" (\"Rachunek\", \"IdOszczednosci\") VALUES (?, ?);"));
    p.Powiaz(1, klucz);
    p.Powiaz(2, idOszczednosci);
    p.WykonajDoKonca();
}

} // namespace KontaImportu
