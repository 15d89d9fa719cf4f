#pragma once

#include "TDateTime.h"
#include "TPoleSQLite.h"
#include "TTekstWspolny.h"
#include "TZapytanieSQLite.h"

#include <QString>
#include <cstdint>
#include <vector>

class TOpisTabeli;
class TSlownikTekstow;

// The rows of one table's query read with the checked conversions of each
// column's declared type (KonwersjePolSQLite). A value that does not convert
// throws EConvertError naming the table, the column and the row's Id:
//
//   TCzytnikWierszySQLite w(zapytanie, QStringLiteral("Wydatki"));
//   const int kIle = w.Kolumna("Ile");
//   for (; !w.Koniec(); w.Nastepny())
//       ... w.Real(kIle) ...
class TCzytnikWierszySQLite {
public:
    TCzytnikWierszySQLite(TZapytanieSQLite& zapytanie, QString tabela);

    // The index of a column; a missing column throws EBlad naming it.
    int Kolumna(const char* nazwa) const;
    // The index of every column of a table's description, by its place
    // there; the first one missing throws as above.
    std::vector<int> Kolumny(const TOpisTabeli& opis) const;

    bool Koniec() const { return fZapytanie.Koniec(); }
    void Nastepny() { fZapytanie.Nastepny(); }

    // The stored value itself, unconverted.
    TPoleSQLite Pole(int k) const { return fZapytanie.Polecenie().Pole(k); }

    // INTEGER: NULL reads as 0; anything that is not a whole number within
    // 32 bits fails.
    int32_t Int(int k) const;
    // An INTEGER column whose field is narrower than 32 bits or unsigned: a
    // value the field cannot hold fails rather than wrap round.
    int64_t WZakresie(int k, int64_t od, int64_t doWartosci) const;
    // A weight: the save writes it unsigned, so the whole unsigned 32-bit
    // range reads back, bit for bit, as the signed number the records take.
    int32_t Waga(int k) const;
    // REAL: NULL reads as 0; a text that is not a number fails.
    double Real(int k) const;
    // BOOL: the stored value as a number, zero false and anything else true.
    bool Bool(int k) const;
    // DATETIME: 'yyyy-MM-dd hh:mm' or with seconds.
    TDateTime Data(int k) const;
    // The same for the column's value read already.
    TDateTime Data(int k, const TPoleSQLite& pole) const;
    // TEXT and VARCHAR: NULL reads as the empty text.
    QString Tekst(int k) const;
    // As Tekst, but an equal text read before is handed back shared.
    TTekstWspolny Tekst(int k, TSlownikTekstow& slownik) const;

private:
    template <class F> auto Sprawdzone(int k, F konwersja) const { return Sprawdzone(k, Pole(k), konwersja); }
    template <class F> auto Sprawdzone(int k, const TPoleSQLite& pole, F konwersja) const;
    [[noreturn]] void Blad(int k, const QString& przyczyna) const;

    TZapytanieSQLite& fZapytanie;
    QString fTabela;
    int fKolumnaId = -1;
};
