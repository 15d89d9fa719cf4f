#pragma once

#include "TPozycjaImportu.h"

#include <QHash>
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

// For the transfer rows not imported before by their fingerprint: the
// transfer the ledger has already, booked from the other account's
// statement (already imported) or typed by hand (a suspected duplicate):
// same two entries' categories, same amount, at most three days apart,
// each transfer matched to one row only. `uzyte` holds the transfers rows
// of this preview matched already, and gains the ones matched here.
void Porownaj(std::vector<TPozycjaImportu>& pozycje, const TPamiec& pamiec, const TKolekcjeDanych& kolekcje,
              QSet<int32_t>& uzyte);

// The import's record of a transfer row, replacing one of the same
// fingerprint made as an expense or income; run inside its transaction.
void Zapisz(TPolaczenieSQLite& polaczenie, const TPozycjaImportu& pozycja, int64_t idImportu,
            int32_t idPrzelewu);

// The transfers an import made, for undoing it.
std::vector<TZaimportowany> Importu(TPolaczenieSQLite& polaczenie, int64_t idImportu);

} // namespace PrzelewyImportu
