#pragma once

#include "TCzytnikWyciagow.h"
#include "TWyciag.h"

#include <QString>
#include <cstdint>
#include <map>
#include <vector>

class TKolekcjeDanych;
class TPolaczenieSQLite;

// The household's bank accounts as the import knows them: each is one
// savings entry of the ledger, chosen or created at its first import.
namespace KontaImportu {

// How a statement's account is remembered: its number, or for a file that
// names none (PKO BP's CSV) the layout it came in.
QString Klucz(const TWyciag& wyciag, const QString& format);
// "Konto …2800" for a new savings category, after the number's last digits.
QString NazwaNowegoKonta(const QString& klucz);
// Every remembered account and its savings entry; none before the first import.
std::map<QString, int32_t> Powiazania(TPolaczenieSQLite& polaczenie);
// Those whose entry the ledger still has to pay from: an account whose entry
// was deleted since is as if never linked, so that its next import asks
// for an entry (or makes one) rather than fail on the deleted one for ever.
std::map<QString, int32_t> Powiazania(TPolaczenieSQLite& polaczenie, const TKolekcjeDanych& kolekcje);
// The entry the file still has that the account is linked to, or -1: asked
// inside the transaction that would link it, where another program's link
// made since counts even before this one has loaded its entry.
int32_t PowiazanieWPliku(TPolaczenieSQLite& polaczenie, const QString& klucz);
// An account the import asks for before the statement is read: one not
// linked yet, and one the file does not name (a bank's CSV without the
// account number), asked every time, since two accounts of one bank give
// files alike; the entry it went to last time is then offered first.
struct TPytanie {
    QString Klucz;
    int64_t SaldoPoczatkowe = 0;
    int32_t Dotychczasowa = -1; // the entry linked so far, -1 for none
    bool BezNumeru = false;
};
// One question per account of the file, in the file's order; `konta` as
// Powiazania gives them.
std::vector<TPytanie> DoZapytania(const TPlikWyciagu& plik, const std::map<QString, int32_t>& konta);

// Remembers (or changes) the entry of the account; run inside a transaction.
void Powiaz(TPolaczenieSQLite& polaczenie, const QString& klucz, int32_t idOszczednosci);

} // namespace KontaImportu
