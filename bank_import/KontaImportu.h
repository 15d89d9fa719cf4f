#pragma once

#include "TWyciag.h"

#include <QString>
#include <cstdint>
#include <map>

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
// Whether the account is linked to an entry the file still has: asked
// inside the transaction that would link it, where another program's link
// made since counts even before this one has loaded its entry.
bool PowiazaneWPliku(TPolaczenieSQLite& polaczenie, const QString& klucz);
// Remembers (or changes) the entry of the account; run inside a transaction.
void Powiaz(TPolaczenieSQLite& polaczenie, const QString& klucz, int32_t idOszczednosci);

} // namespace KontaImportu
