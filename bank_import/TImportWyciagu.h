#pragma once

#include "TCzytnikWyciagow.h"
#include "TPozycjaImportu.h"
#include "TProjektDB.h"
#include "TRegulaImportu.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

// Bank statements into the ledger. The preview (Przygotuj) finds for each
// operation whether the ledger has it already and proposes its category,
// person and comment by the user's rules; the import (Importuj) writes every
// ticked row with its money and its fingerprint in one transaction, or
// nothing; an import can be undone as a whole.
class TJednostkaPracy;

class TImportWyciagu {
public:
    using TWynik = TProjektDB::TWynikZapisu;

    explicit TImportWyciagu(TProjektDB& projekt);

    // The account's savings entry, chosen once: remembered for every later
    // statement of the account.
    TWynik PowiazKonto(const QString& klucz, int32_t idOszczednosci);
    // A savings category named after the account ("Konto …2800", expenses
    // may be paid from it, not a debt) with one entry holding the opening
    // balance (0 when the statement has none), remembered for the account.
    // `dotychczasowa` is the entry the caller saw the account linked to (-1:
    // none); linked otherwise in the meantime, it refuses.
    TWynik UtworzKonto(const QString& klucz, int64_t saldoPoczatkowe, int32_t* idOszczednosci = nullptr,
                       int32_t dotychczasowa = -1);
    // The visible category "Inne" of expenses or of incomes; -1 when the
    // ledger has none.
    int32_t KategoriaInne(bool przychod) const;
    // The first visible person, whom a row no rule names is for; -1 when
    // the ledger has none (nothing can be imported then).
    int32_t DomyslnaOsoba() const;
    // Why nothing can be imported when DomyslnaOsoba is -1.
    static QString BrakOsoby();
    // Adds the category "Inne" of incomes (or of expenses) when missing.
    TWynik UtworzKategorieInne(bool przychod);

    // The preview's rows, in the file's order. Every statement's account
    // must be linked (`KontaImportu::Klucz`), in the file or in `dodatkowe`
    // (a trial run links a new account to -1, no entry); throws EBlad naming
    // one that is not.
    std::vector<TPozycjaImportu> Przygotuj(const TPlikWyciagu& plik,
                                           const std::map<QString, int32_t>& dodatkowe = {});

    struct TPodsumowanie {
        int Wydatki = 0, Przychody = 0, Przelewy = 0;
        int64_t Wydano = 0, Wplynelo = 0, Przeniesiono = 0;
        // Rows left unticked, by why.
        int Zaimportowane = 0, Podobne = 0, Odznaczone = 0;
        int64_t IdImportu = -1;
    };
    // Whether Importuj writes the row: ticked, and not imported before with
    // its ledger row still there.
    static bool DoZapisu(const TPozycjaImportu& pozycja);
    // What Importuj would write, without writing: for --dry-run.
    static TPodsumowanie Podsumuj(const std::vector<TPozycjaImportu>& pozycje);
    // Writes every ticked row as an expense or income of its category, its
    // money moved on the account's entry, with its fingerprint and one row
    // of history, as one transaction. Decided inside it: an operation that
    // another program imported since the preview fails the whole import
    // (the user previews again). A failed import leaves memory and file as
    // they were.
    TWynik Importuj(const QString& sciezka, const QString& format,
                    const std::vector<TPozycjaImportu>& pozycje, TPodsumowanie& podsumowanie);

    struct TImportZHistorii {
        int64_t Id = -1;
        QDateTime Kiedy;
        QString Plik;
        int Wydatki = 0, Przychody = 0, Pominiete = 0;
        bool Cofniety = false;
        // Transfers between the household's accounts.
        int Przelewy = 0;
    };
    // Newest first; none in a ledger never imported into.
    std::vector<TImportZHistorii> Historia() const;
    // How many of the import's rows still in the ledger the user has
    // changed since (amount or category), for the question before undoing.
    int ZmienioneOdImportu(int64_t idImportu) const;
    // Removes the rows the import added, as they stand now, giving their
    // money back to their entries, and forgets their fingerprints, as one
    // transaction. Rows the user deleted since stay deleted.
    TWynik Cofnij(int64_t idImportu);

    // Deletes every ledger row and everything the import remembers (history,
    // fingerprints, accounts, rules), as one transaction.
    bool WyczyscWszystkieDane();

private:
    // The result of commands that threw while a unit was being built.
    static std::optional<TWynik> Odmowa(TJednostkaPracy& jednostka);

    TProjektDB& fProjekt;
};
