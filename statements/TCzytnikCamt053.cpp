/*
 * Reads a camt.053 XML file in one pass and builds a statement from each Stmt element. A stack of
 * open element names gives every element a path relative to the innermost open block (transaction,
 * entry, balance or statement), and that path decides where its text goes. Blocks are gathered in
 * optionals and handed to their parent when their end tag arrives, at which point missing data is
 * checked and amounts get their sign. Entries not marked as booked are only counted.
 */
#include "TCzytnikCamt053.h"

#include "EBladWyciagu.h"
#include "KwotaWyciagu.h"

#include <QFile>
#include <QStringList>
#include <QXmlStreamReader>
#include <optional>

namespace {

// What a transaction (or an entry without transactions) says of itself.
struct TTransakcja {
    // Empty means no amount was given, which is different from zero: a transaction without one may
    // take the entry's.
    std::optional<int64_t> Grosze;
    QString Waluta;
    QString ZnakCdtDbt;
    QString Referencja;
    QString Dluznik, Wierzyciel, RachunekDluznika, RachunekWierzyciela;
    QStringList Tytul;
    int64_t Wiersz = 0;
};

// `Wlasny` holds what the entry says directly; it fills gaps in its transactions, or stands in for
// them when there are none.
struct TWpis {
    TTransakcja Wlasny;
    QString Status;
    QDate DataKsiegowania, DataWaluty;
    QString Rodzaj;
    QString DodatkoweInfo;
    std::vector<TTransakcja> Transakcje;
};

struct TSaldo {
    QString Rodzaj, ZnakCdtDbt;
    std::optional<int64_t> Grosze;
};

// Good for one file and one call to Czytaj, which moves the collected statements out.
class TParser {
public:
    explicit TParser(const QString& sciezka) : fSciezka(sciezka), fPlik(sciezka) {}

    std::vector<TWyciag> Czytaj(int& pominiete) {
        if (!fPlik.open(QIODevice::ReadOnly)) {
            throw EBladWyciagu(fSciezka,
                               QStringLiteral("nie można go otworzyć: %1.").arg(fPlik.errorString()));
        }
        fXml.setDevice(&fPlik);
        while (!fXml.atEnd()) {
            // Text elements are consumed up to their end tag by Tekst, so Koniec sees the end tags
            // only of elements that were not read that way.
            if (fXml.readNext() == QXmlStreamReader::StartElement) {
                Poczatek();
            } else if (fXml.isEndElement()) {
                Koniec();
            }
        }
        // A syntax error or a truncated file also ends the loop, so it has to be told apart from a
        // normal end. It is reported before the check for the document type.
        if (fXml.hasError()) {
            QString opis = fXml.errorString();
            if (!opis.endsWith(u'.')) {
                opis += u'.';
            }
            Blad(QString(), QStringLiteral("niepoprawny XML: %1").arg(opis));
        }
        if (!fBylDokumentCamt) {
            throw EBladWyciagu(
                fSciezka, QStringLiteral("nie jest wyciągiem camt.053 (brak elementu „BkToCstmrStmt”)."));
        }
        pominiete = fPominiete;
        return std::move(fWyciagi);
    }

private:
    [[noreturn]] void Blad(const QString& element, const QString& opis) const {
        // Reports the line where the reader stands now, which suits an element being read but not
        // a block that has already ended.
        throw EBladWyciagu(fSciezka, fXml.lineNumber(), element, opis, EBladWyciagu::TMiejsce::Element);
    }

    // `od` is the stack depth of a block, so the path starts with its child: for an Ntry at depth
    // 4, its booking date is "BookgDt/Dt".
    QString Sciezka(qsizetype od) const { return fStos.mid(od).join(u'/'); }

    void Poczatek() {
        // This is the local name, so a namespace prefix in the file makes no difference.
        const QString nazwa = fXml.name().toString();
        fStos.append(nazwa);
        if (nazwa == QStringLiteral("BkToCstmrStmt")) {
            fBylDokumentCamt = true;
        } else if (nazwa == QStringLiteral("Stmt") && fBylDokumentCamt && !fWyciag) {
            fWyciag.emplace();
            fWyciag->Wiersz = fXml.lineNumber();
            // Depths are recorded after the name is pushed. Koniec compares them with the depth
            // before it pops, so the two match for the same element.
            fStmt = fStos.size();
        } else if (fWyciag && nazwa == QStringLiteral("Ntry") && !fWpis && fStos.size() == fStmt + 1) {
            fWpis.emplace();
            fWpis->Wlasny.Wiersz = fXml.lineNumber();
            // Entries and balances are accepted only as direct children of the statement; elements
            // of the same name deeper down do not open a block.
            fNtry = fStos.size();
        } else if (fWpis && nazwa == QStringLiteral("TxDtls") && !fTransakcja) {
            fTransakcja.emplace();
            fTransakcja->Wiersz = fXml.lineNumber();
            // TxDtls may lie at any depth inside the entry, since its own depth is what later
            // paths are measured from.
            fTx = fStos.size();
        } else if (fWyciag && !fWpis && nazwa == QStringLiteral("Bal") && fStos.size() == fStmt + 1) {
            fSaldo.emplace();
            fBal = fStos.size();
        } else if (fTransakcja) {
            // The innermost open block is asked first. An element inside a transaction must not be
            // taken for one of the entry, whose paths look alike.
            Transakcja(Sciezka(fTx), *fTransakcja);
        } else if (fWpis) {
            Wpis(Sciezka(fNtry));
        } else if (fSaldo) {
            Saldo(Sciezka(fBal));
        } else if (fWyciag) {
            Wyciag(Sciezka(fStmt));
        }
    }

    void Koniec() {
        // Taken before the pop, as the recorded depths include the element itself.
        const qsizetype glebokosc = fStos.size();
        fStos.removeLast();
        if (fTransakcja && glebokosc == fTx) {
            fWpis->Transakcje.push_back(std::move(*fTransakcja));
            fTransakcja.reset();
        } else if (fWpis && glebokosc == fNtry) {
            ZamknijWpis();
        } else if (fSaldo && glebokosc == fBal) {
            ZamknijSaldo();
        } else if (fWyciag && glebokosc == fStmt) {
            // The statement is complete only here, since entries and balances are added to it
            // while it is open.
            fWyciagi.push_back(std::move(*fWyciag));
            fWyciag.reset();
        }
    }

    // The element's text; the reader stands on its end afterwards.
    QString Tekst() {
        // Text of child elements is included, so a status written as a Cd inside Sts is read as
        // "BOOK" from Sts itself.
        const QString tekst = fXml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        // The end tag has been consumed and Koniec will not be called for it, so the name is
        // popped here. Without this all later paths and depths would be wrong.
        fStos.removeLast();
        return tekst;
    }

    int64_t Kwota(const QString& element) {
        const QString tekst = Tekst();
        int64_t grosze = 0;
        // Amounts here carry no sign, as the direction comes from CdtDbtInd, so a negative one is
        // refused. "1234.56" gives 123456.
        if (!KwotaWyciagu::Czytaj(tekst, u'.', grosze) || grosze < 0) {
            Blad(element, QStringLiteral("nie można odczytać kwoty „%1”.").arg(tekst.left(40)));
        }
        return grosze;
    }

    QDate Data(const QString& element) {
        const QString tekst = Tekst();
        // The first ten characters serve both forms: "2024-03-05T10:15:00" is cut to "2024-03-05".
        const QDate data = QDate::fromString(tekst.left(10), Qt::ISODate);
        if (!data.isValid()) {
            Blad(element, QStringLiteral("niepoprawna data „%1”.").arg(tekst.left(40)));
        }
        return data;
    }

    // Matches an account number given as an IBAN or in another scheme below `poczatek`. Callers
    // only test whether the result is empty.
    static QString Rachunek(const QString& sciezka, const QString& poczatek) {
        return sciezka == poczatek + QStringLiteral("/Id/IBAN") ||
                       sciezka == poczatek + QStringLiteral("/Id/Othr/Id")
                   ? poczatek
                   : QString();
    }

    void Wyciag(const QString& sciezka) {
        if (!Rachunek(sciezka, QStringLiteral("Acct")).isEmpty()) {
            fWyciag->Rachunek = Tekst().remove(u' ');
        } else if (sciezka == QStringLiteral("Acct/Ccy")) {
            fWyciag->Waluta = Tekst();
        }
    }

    void Saldo(const QString& sciezka) {
        if (sciezka == QStringLiteral("Tp/CdOrPrtry/Cd")) {
            fSaldo->Rodzaj = Tekst();
        } else if (sciezka == QStringLiteral("Amt")) {
            if (fWyciag->Waluta.isEmpty()) {
                // The currency of a balance is used only if the account has not named one.
                // Attributes must be read before Kwota, which moves the reader to the end tag.
                fWyciag->Waluta = fXml.attributes().value(QStringLiteral("Ccy")).toString();
            }
            fSaldo->Grosze = Kwota(QStringLiteral("Bal/Amt"));
        } else if (sciezka == QStringLiteral("CdtDbtInd")) {
            fSaldo->ZnakCdtDbt = Tekst();
        }
    }

    void ZamknijSaldo() {
        const TSaldo saldo = std::move(*fSaldo);
        fSaldo.reset();
        // A balance without an amount is dropped, leaving the statement's value unset instead of
        // zero.
        if (!saldo.Grosze) {
            return;
        }
        // A debit balance is an overdraft: 12.50 with DBIT becomes -1250.
        const int64_t grosze = saldo.ZnakCdtDbt == QStringLiteral("DBIT") ? -*saldo.Grosze : *saldo.Grosze;
        // The opening balance, or the previous closing one that stands for it.
        if ((saldo.Rodzaj == QStringLiteral("OPBD") || saldo.Rodzaj == QStringLiteral("PRCD")) &&
            !fWyciag->SaldoPoczatkowe) {
            // The first balance of either kind is kept, and later ones do not replace it.
            fWyciag->SaldoPoczatkowe = grosze;
        } else if (saldo.Rodzaj == QStringLiteral("CLBD")) {
            // Here a later closing balance replaces an earlier one.
            fWyciag->SaldoKoncowe = grosze;
        }
    }

    void Wpis(const QString& sciezka) {
        if (sciezka == QStringLiteral("Sts") || sciezka == QStringLiteral("Sts/Cd")) {
            const QString tekst = Tekst();
            // An empty status does not erase one already read.
            if (!tekst.isEmpty()) {
                fWpis->Status = tekst;
            }
        } else if (sciezka == QStringLiteral("BookgDt/Dt") || sciezka == QStringLiteral("BookgDt/DtTm")) {
            fWpis->DataKsiegowania = Data(QStringLiteral("Ntry/BookgDt"));
        } else if (sciezka == QStringLiteral("ValDt/Dt") || sciezka == QStringLiteral("ValDt/DtTm")) {
            fWpis->DataWaluty = Data(QStringLiteral("Ntry/ValDt"));
        } else if (sciezka == QStringLiteral("BkTxCd/Prtry/Cd")) {
            fWpis->Rodzaj = Tekst();
        } else if (sciezka == QStringLiteral("AddtlNtryInf")) {
            fWpis->DodatkoweInfo = Tekst();
        } else {
            // What is not specific to an entry has the same paths as in a transaction, so one
            // method fills both.
            Transakcja(sciezka, fWpis->Wlasny);
        }
    }

    void Transakcja(const QString& sciezka, TTransakcja& transakcja) {
        if (sciezka == QStringLiteral("Amt") || sciezka == QStringLiteral("AmtDtls/TxAmt/Amt")) {
            // The first amount found wins, together with its currency. A later one is left unread,
            // and its end tag then goes through Koniec as usual.
            if (!transakcja.Grosze) {
                transakcja.Waluta = fXml.attributes().value(QStringLiteral("Ccy")).toString();
                transakcja.Grosze =
                    Kwota(fTransakcja ? QStringLiteral("TxDtls/Amt") : QStringLiteral("Ntry/Amt"));
            }
        } else if (sciezka == QStringLiteral("CdtDbtInd")) {
            transakcja.ZnakCdtDbt = Tekst();
        } else if (sciezka == QStringLiteral("AcctSvcrRef") ||
                   sciezka == QStringLiteral("Refs/AcctSvcrRef")) {
            transakcja.Referencja = Tekst();
        } else if (sciezka == QStringLiteral("RmtInf/Ustrd")) {
            // The element may repeat; the pieces are kept in order and joined with spaces in
            // Operacja.
            transakcja.Tytul.append(Tekst());
        } else if (sciezka.startsWith(QStringLiteral("RltdPties/"))) {
            // Cuts off the ten characters of "RltdPties/".
            Strona(sciezka.mid(10), transakcja);
        }
    }

    void Strona(const QString& sciezka, TTransakcja& transakcja) {
        // The name may stand directly under the party or one level deeper, in Pty.
        if (sciezka == QStringLiteral("Dbtr/Nm") || sciezka == QStringLiteral("Dbtr/Pty/Nm")) {
            transakcja.Dluznik = Tekst();
        } else if (sciezka == QStringLiteral("Cdtr/Nm") || sciezka == QStringLiteral("Cdtr/Pty/Nm")) {
            transakcja.Wierzyciel = Tekst();
        } else if (!Rachunek(sciezka, QStringLiteral("DbtrAcct")).isEmpty()) {
            transakcja.RachunekDluznika = Tekst().remove(u' ');
        } else if (!Rachunek(sciezka, QStringLiteral("CdtrAcct")).isEmpty()) {
            transakcja.RachunekWierzyciela = Tekst().remove(u' ');
        }
    }

    void ZamknijWpis() {
        TWpis wpis = std::move(*fWpis);
        fWpis.reset();
        // Comes before the checks below, so an entry that is not booked may lack an amount or a
        // booking date without stopping the import.
        if (wpis.Status != QStringLiteral("BOOK")) {
            ++fPominiete;
            return;
        }
        if (!wpis.Wlasny.Grosze) {
            // Uses the line saved when the entry opened, because the reader is already at its end
            // tag. Past this check the entry's amount can be dereferenced, as CzesciSumujaSie and
            // Operacja do.
            throw EBladWyciagu(fSciezka, wpis.Wlasny.Wiersz, QStringLiteral("Ntry/Amt"),
                               QStringLiteral("brak kwoty operacji."), EBladWyciagu::TMiejsce::Element);
        }
        if (!wpis.DataKsiegowania.isValid()) {
            throw EBladWyciagu(fSciezka, wpis.Wlasny.Wiersz, QStringLiteral("Ntry/BookgDt"),
                               QStringLiteral("brak daty księgowania."), EBladWyciagu::TMiejsce::Element);
        }
        if (wpis.Transakcje.empty()) {
            // A single transaction skips the sum check: it keeps its own amount, or takes the
            // entry's if it has none.
            wpis.Transakcje.push_back(wpis.Wlasny);
        } else if (wpis.Transakcje.size() > 1 && !CzesciSumujaSie(wpis)) {
            // A batch whose parts do not each give an amount adding up to the
            // entry is one operation of the entry's amount: a part without
            // its own amount must not take the whole entry's.
            TTransakcja calosc = wpis.Transakcje.front();
            calosc.Grosze = wpis.Wlasny.Grosze;
            calosc.ZnakCdtDbt = wpis.Wlasny.ZnakCdtDbt;
            calosc.Tytul.clear();
            for (const TTransakcja& czesc : wpis.Transakcje) {
                calosc.Tytul += czesc.Tytul;
            }
            // An entry of 300.00 with parts of 100.00 and 200.00 stays two operations; with parts
            // of 100.00 and one without an amount it becomes a single operation of 300.00, with
            // the titles of both.
            wpis.Transakcje = {calosc};
        }
        for (TTransakcja& transakcja : wpis.Transakcje) {
            fWyciag->Operacje.push_back(Operacja(wpis, transakcja));
        }
    }

    static bool CzesciSumujaSie(const TWpis& wpis) {
        int64_t suma = 0;
        for (const TTransakcja& czesc : wpis.Transakcje) {
            // One part without an amount is enough to make the split unusable.
            if (!czesc.Grosze) {
                return false;
            }
            suma += *czesc.Grosze;
        }
        return suma == *wpis.Wlasny.Grosze;
    }

    TOperacjaBankowa Operacja(const TWpis& wpis, const TTransakcja& transakcja) const {
        TOperacjaBankowa operacja;
        operacja.Wiersz = transakcja.Wiersz;
        operacja.DataKsiegowania = wpis.DataKsiegowania;
        operacja.DataWaluty = wpis.DataWaluty.isValid() ? wpis.DataWaluty : wpis.DataKsiegowania;
        // The argument of `value_or` is evaluated even when the transaction has an amount, so the
        // entry's must exist.
        const int64_t grosze = transakcja.Grosze.value_or(*wpis.Wlasny.Grosze);
        const QString& znak =
            transakcja.ZnakCdtDbt.isEmpty() ? wpis.Wlasny.ZnakCdtDbt : transakcja.ZnakCdtDbt;
        // The direction cannot be guessed, so an entry where neither level gives a known indicator
        // stops the reading.
        if (znak != QStringLiteral("CRDT") && znak != QStringLiteral("DBIT")) {
            throw EBladWyciagu(fSciezka, transakcja.Wiersz, QStringLiteral("CdtDbtInd"),
                               QStringLiteral("brak znaku CRDT lub DBIT."), EBladWyciagu::TMiejsce::Element);
        }
        // A reversal entry's own indicator is the direction of its money
        // (CRDT: a debit given back), as ISO 20022 defines it.
        const bool uznanie = znak == QStringLiteral("CRDT");
        operacja.Grosze = uznanie ? grosze : -grosze;
        operacja.Waluta = transakcja.Waluta.isEmpty() ? wpis.Wlasny.Waluta : transakcja.Waluta;
        const QStringList& tytul = transakcja.Tytul.isEmpty() ? wpis.Wlasny.Tytul : transakcja.Tytul;
        operacja.Tytul = tytul.join(u' ').simplified();
        // The entry's additional information serves as the title only when no remittance text was
        // given at either level.
        if (operacja.Tytul.isEmpty()) {
            operacja.Tytul = wpis.DodatkoweInfo.simplified();
        }
        // The other party: whom a debit paid, who paid a credit.
        operacja.Kontrahent =
            (znak == QStringLiteral("DBIT") ? transakcja.Wierzyciel : transakcja.Dluznik).simplified();
        operacja.RachunekKontrahenta =
            znak == QStringLiteral("DBIT") ? transakcja.RachunekWierzyciela : transakcja.RachunekDluznika;
        operacja.Referencja =
            transakcja.Referencja.isEmpty() ? wpis.Wlasny.Referencja : transakcja.Referencja;
        operacja.Rodzaj = wpis.Rodzaj;
        return operacja;
    }

    QString fSciezka;
    QFile fPlik;
    QXmlStreamReader fXml;
    // Names of the open elements, outermost first. Every start tag pushes one, and either Koniec
    // or Tekst pops it.
    QStringList fStos;
    bool fBylDokumentCamt = false;
    int fPominiete = 0;
    std::vector<TWyciag> fWyciagi;
    std::optional<TWyciag> fWyciag;
    std::optional<TWpis> fWpis;
    std::optional<TTransakcja> fTransakcja;
    std::optional<TSaldo> fSaldo;
    // Each depth has a meaning only while the matching optional above holds a value.
    qsizetype fStmt = 0, fNtry = 0, fTx = 0, fBal = 0;
};

} // namespace

bool TCzytnikCamt053::Rozpoznaj(const QString& poczatek) {
    // Either the message name, as found in the namespace, or the opening tag is enough; `poczatek`
    // must reach far enough into the file to include one of them.
    return poczatek.contains(QStringLiteral("camt.053")) ||
           poczatek.contains(QStringLiteral("<BkToCstmrStmt"));
}

std::vector<TWyciag> TCzytnikCamt053::Czytaj(const QString& sciezka, int* pominieteNiezaksiegowane) {
    int pominiete = 0;
    std::vector<TWyciag> wyciagi = TParser(sciezka).Czytaj(pominiete);
    // The count covers all statements in the file and is written only when reading succeeds, since
    // errors leave by exception.
    if (pominieteNiezaksiegowane) {
        *pominieteNiezaksiegowane = pominiete;
    }
    return wyciagi;
}
