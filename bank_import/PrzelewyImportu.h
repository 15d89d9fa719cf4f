#pragma once

#include "TPozycjaImportu.h"

#include <QHash>
#include <QPair>
#include <QSet>
#include <QString>
#include <cstdint>
#include <map>
#include <vector>

class TKolekcjeDanych;
class TPolaczenieSQLite;

// Operations between two bank accounts of the household: one account's
// statement shows money going to the other, the other's shows it coming.
// The import books them as one transfer between the two savings entries,
// met from whichever side comes first, and never twice.
namespace PrzelewyImportu {

// What the file remembers of a transfer an import made.
struct TZaimportowany {
    int32_t IdPrzelewu = -1;
    int32_t IdOszczednosciZ = -1;
    int32_t IdOszczednosciNa = -1;
    int64_t Grosze = 0;
    QString Teksty;
    // The entry of the account whose statement booked it: the other
    // account's statement meets it as its mirror, this one's never does.
    int32_t ZWyciagu = -1;
};

struct TPamiec {
    QHash<QString, TZaimportowany> PoOdcisku;
    QHash<QString, TZaimportowany> PoKluczu;
    // The transfers imports made, by id.
    QHash<int32_t, TZaimportowany> PoId;
};
TPamiec Wczytaj(TPolaczenieSQLite& polaczenie);

// Rows whose other party's account is another linked account of the
// household become transfers to (or from) its savings entry. `konta` maps
// each linked account to its entry.
void Rozpoznaj(std::vector<TPozycjaImportu>& pozycje, const std::map<QString, int32_t>& konta);

// The entry a transfer row takes the money from, and the one it goes to.
int32_t Zrodlo(const TPozycjaImportu& pozycja);
int32_t Cel(const TPozycjaImportu& pozycja);

// For the transfer rows not imported before by their fingerprint, in turn:
// - the other account's side of a transfer an earlier row of this file
//   books (a file of both accounts' statements) is that row's;
// - a transfer the ledger has already, booked from the other account's
//   statement, is imported (its mirror); one typed by hand is a suspected
//   duplicate: same two entries' categories, same amount, at most three
//   days apart, each transfer matched to one row only;
// - where the other account's side is in the ledger as an expense (or an
//   income), booked before the two accounts were both linked, the row is
//   the income (or expense) that completes it, not a transfer.
// `uzyte` holds the transfers this preview's rows are already, each with
// the entry of the account whose side the row is: a transfer has two.
using TUzyte = QSet<QPair<int32_t, int32_t>>;
void Porownaj(std::vector<TPozycjaImportu>& pozycje, const TPamiec& pamiec, const TKolekcjeDanych& kolekcje,
              TUzyte& uzyte);

// The import's record of a transfer row, replacing one of the same
// fingerprint made as an expense or income; run inside its transaction.
void Zapisz(TPolaczenieSQLite& polaczenie, const TPozycjaImportu& pozycja, int64_t idImportu,
            int32_t idPrzelewu);

// The transfers an import made, for undoing it.
std::vector<TZaimportowany> Importu(TPolaczenieSQLite& polaczenie, int64_t idImportu);

} // namespace PrzelewyImportu
