/*
 * Turns the lines of an MT940 file into statements in a single pass. A line can open a field,
 * continue the open one or end the statement; a field is interpreted only once something closes
 * it, since more of its text may follow. Closing it fills the open statement or the open
 * operation. An operation moves into its statement when its details arrive, another operation
 * begins or the statement ends, and a statement moves to the result at the next ":20:", at an end
 * mark or at the end of the file.
 */
#include "TCzytnikMT940.h"

#include "EBladWyciagu.h"
#include "KwotaWyciagu.h"
#include "TZrodloWierszy.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace {

// ":61:", ":60F:", ":NS:": the tag of a line that opens a field.
QString TagWiersza(const QString& wiersz) {
    if (wiersz.size() < 4 || wiersz[0] != u':') {
        return {};
    }
    // The second colon must stand at index 3 or 4, so a tag has two or three characters: ":61:"
    // gives "61", ":60F:" gives "60F". Other lines count as text.
    const qsizetype koniec = wiersz.indexOf(u':', 1);
    if (koniec < 3 || koniec > 4) {
        return {};
    }
    for (qsizetype i = 1; i < koniec; ++i) {
        if (!wiersz[i].isLetterOrNumber() || wiersz[i].unicode() > 127) {
            return {};
        }
    }
    return wiersz.mid(1, koniec - 1);
}

// A field: its tag, its lines and where it began.
struct TPole {
    QString Tag;
    QStringList Wiersze;
    int64_t Wiersz = 0;
};

// Holds what is still open at three levels: field, operation, statement. The inner level has to be
// closed before the outer one, or its content would miss the object it belongs to.
class TParser {
public:
    explicit TParser(TZrodloWierszy& zrodlo) : fZrodlo(zrodlo) {}

    std::vector<TWyciag> Czytaj() {
        QString wiersz;
        while (fZrodlo.Nastepny(wiersz)) {
            Wiersz(wiersz);
        }
        // No tag follows the last field, so the end of the file closes it and then the statement.
        // After a final "-" nothing is open and both calls do nothing.
        ZamknijPole();
        ZamknijWyciag();
        if (fWyciagi.empty()) {
            throw EBladWyciagu(fZrodlo.Sciezka(),
                               QStringLiteral("nie zawiera żadnego wyciągu MT940 (pola „:20:”)."));
        }
        return std::move(fWyciagi);
    }

private:
    void Wiersz(QString wiersz) {
        // The SWIFT envelope: "{1:...}{2:...}{4:" before the text, "-}" after it.
        if (wiersz.startsWith(u'{')) {
            const qsizetype tekst = wiersz.indexOf(QStringLiteral("{4:"));
            if (tekst < 0) {
                return;
            }
            wiersz = wiersz.mid(tekst + 3);
        }
        const QString bezOdstepow = wiersz.trimmed();
        if (bezOdstepow == u'-' || bezOdstepow == QStringLiteral("-}") || bezOdstepow == u'}') {
            ZamknijPole();
            ZamknijWyciag();
            return;
        }
        const QString tag = TagWiersza(wiersz);
        if (!tag.isEmpty()) {
            ZamknijPole();
            // Skips the tag and its two colons: ":25:PL61" leaves "PL61". The line number is kept
            // because errors are found only when the field closes.
            fPole = TPole{tag, {wiersz.mid(tag.size() + 2)}, fZrodlo.Numer()};
        } else if (fPole) {
            fPole->Wiersze.append(wiersz);
        } else if (!bezOdstepow.isEmpty()) {
            Blad(fZrodlo.Numer(), QString(),
                 QStringLiteral("tekst poza polem MT940: „%1”.").arg(bezOdstepow.left(40)));
        }
    }

    [[noreturn]] void Blad(int64_t wiersz, const QString& pole, const QString& opis) const {
        throw EBladWyciagu(fZrodlo.Sciezka(), wiersz, pole, opis);
    }

    // The reset matters: a moved-from optional still holds a value, and a second call would store
    // an empty statement.
    void ZamknijWyciag() {
        ZamknijOperacje();
        if (fWyciag) {
            fWyciagi.push_back(std::move(*fWyciag));
            fWyciag.reset();
        }
    }

    // Also stores an operation for which no ":86:" came; its title and counterparty then stay
    // empty.
    void ZamknijOperacje() {
        if (fOperacja && fWyciag) {
            fWyciag->Operacje.push_back(std::move(*fOperacja));
        }
        fOperacja.reset();
    }

    TWyciag& Wyciag(const TPole& pole) {
        if (!fWyciag) {
            Blad(pole.Wiersz, QStringLiteral(":%1:").arg(pole.Tag),
                 QStringLiteral("pole przed początkiem wyciągu („:20:”)."));
        }
        return *fWyciag;
    }

    void ZamknijPole() {
        if (!fPole) {
            return;
        }
        const TPole pole = std::move(*fPole);
        fPole.reset();
        const QString& tag = pole.Tag;
        if (tag == QStringLiteral("20")) {
            // A new ":20:" ends the earlier statement even where no "-" stood between them.
            ZamknijWyciag();
            fWyciag.emplace();
            fWyciag->Wiersz = pole.Wiersz;
        } else if (tag == QStringLiteral("25")) {
            Wyciag(pole).Rachunek = NormalizujRachunek(pole.Wiersze.join(QString()));
        } else if (tag == QStringLiteral("60F") || tag == QStringLiteral("60M")) {
            TWyciag& wyciag = Wyciag(pole);
            const int64_t saldo = Saldo(pole, &wyciag.Waluta);
            // Of several opening balances the first counts, while of the closing ones below the
            // last does, so the pair encloses all the operations.
            if (!wyciag.SaldoPoczatkowe) {
                wyciag.SaldoPoczatkowe = saldo;
            }
        } else if (tag == QStringLiteral("62F") || tag == QStringLiteral("62M")) {
            Wyciag(pole).SaldoKoncowe = Saldo(pole, nullptr);
        } else if (tag == QStringLiteral("61")) {
            ZamknijOperacje();
            // The operation copies the statement's currency at this moment, so the opening balance
            // has to come before it.
            fOperacja = Operacja(pole, Wyciag(pole));
        } else if (tag == QStringLiteral("86")) {
            if (fOperacja) {
                Szczegoly(pole.Wiersze, *fOperacja);
                // The details finish the operation, so a second ":86:" in a row finds none open
                // and is ignored.
                ZamknijOperacje();
            }
        }
        // Any other tag (":28C:", ":64:", ":65:", ":NS:"...) says nothing the ledger keeps.
    }

    static QString NormalizujRachunek(QString tekst) {
        tekst = tekst.trimmed();
        while (tekst.startsWith(u'/')) {
            tekst.remove(0, 1);
        }
        tekst.remove(u' ');
        return tekst;
    }

    // The two-digit year turns at 80: 79 is 2079, 80 is 1980. The callers have checked that the
    // text is six digits; QDate then refuses dates such as 30 February.
    QDate Data(const TPole& pole, const QString& tekst, int rok2) const {
        const int rok = rok2 < 80 ? 2000 + rok2 : 1900 + rok2;
        const QDate data(rok, tekst.mid(2, 2).toInt(), tekst.mid(4, 2).toInt());
        if (!data.isValid()) {
            Blad(pole.Wiersz, QStringLiteral(":%1:").arg(pole.Tag),
                 QStringLiteral("niepoprawna data „%1”.").arg(tekst));
        }
        return data;
    }

    // Accepts ASCII digits only. An empty text passes, so callers check the length first.
    static bool SameCyfry(QStringView tekst) {
        for (const QChar znak : tekst) {
            if (znak < u'0' || znak > u'9') {
                return false;
            }
        }
        return true;
    }

    // "C261130PLN1234,56": the mark, the date, the currency, the amount.
    int64_t Saldo(const TPole& pole, QString* waluta) const {
        const QString tekst = pole.Wiersze.value(0).trimmed();
        const QString nazwaPola = QStringLiteral(":%1:").arg(pole.Tag);
        // One mark, six digits of date, three characters of currency and at least one of amount
        // make 11.
        if (tekst.size() < 11 || (tekst[0] != u'C' && tekst[0] != u'D') ||
            !SameCyfry(QStringView(tekst).mid(1, 6))) {
            Blad(pole.Wiersz, nazwaPola, QStringLiteral("niepoprawne saldo „%1”.").arg(tekst));
        }
        // Called only for its check: an impossible date is refused, and the date itself is not
        // kept.
        Data(pole, tekst.mid(1, 6), tekst.mid(1, 2).toInt());
        if (waluta && waluta->isEmpty()) {
            *waluta = tekst.mid(7, 3);
        }
        int64_t grosze = 0;
        if (!KwotaWyciagu::Czytaj(QStringView(tekst).mid(10), u',', grosze) || grosze < 0) {
            Blad(pole.Wiersz, nazwaPola, QStringLiteral("nie można odczytać kwoty „%1”.").arg(tekst.mid(10)));
        }
        return tekst[0] == u'D' ? -grosze : grosze;
    }

    // "2611301130D45,67NTRFNONREF//BANKREF": value date, entry date, mark,
    // funds code, amount, type, the owner's and the bank's reference.
    TOperacjaBankowa Operacja(const TPole& pole, const TWyciag& wyciag) const {
        // Only the first line of the field is read. In the example above, i goes from 6 past
        // "1130" to 10 and past "D" to 11, the amount ends at 16, and the result is -4567 grosze,
        // kind "NTRF", reference "BANKREF".
        const QString tekst = pole.Wiersze.value(0).trimmed();
        const QString nazwaPola = QStringLiteral(":61:");
        TOperacjaBankowa operacja;
        operacja.Wiersz = pole.Wiersz;
        operacja.Waluta = wyciag.Waluta;
        if (tekst.size() < 8 || !SameCyfry(QStringView(tekst).left(6))) {
            Blad(pole.Wiersz, nazwaPola, QStringLiteral("niepoprawna data waluty „%1”.").arg(tekst.left(6)));
        }
        operacja.DataWaluty = Data(pole, tekst.left(6), tekst.left(2).toInt());
        qsizetype i = 6;
        // The entry date is optional; without four digits here the value date stands in for it.
        operacja.DataKsiegowania = operacja.DataWaluty;
        if (tekst.size() >= i + 4 && SameCyfry(QStringView(tekst).mid(i, 4))) {
            operacja.DataKsiegowania = DataKsiegowania(pole, operacja.DataWaluty, tekst.mid(i, 4));
            i += 4;
        }
        bool uznanie = false;
        if (tekst.mid(i, 2) == QStringLiteral("RD")) {
            uznanie = true; // a debit reversed brings the money back
            i += 2;
        } else if (tekst.mid(i, 2) == QStringLiteral("RC")) {
            // A credit reversed takes the money out, so uznanie stays false.
            i += 2;
        } else if (tekst.mid(i, 1) == QStringLiteral("C")) {
            uznanie = true;
            ++i;
        } else if (tekst.mid(i, 1) == QStringLiteral("D")) {
            ++i;
        } else {
            Blad(pole.Wiersz, nazwaPola,
                 QStringLiteral("brak znaku obciążenia lub uznania (D, C, RD, RC) w „%1”.").arg(tekst));
        }
        if (i < tekst.size() && tekst[i].isLetter()) {
            ++i; // the funds code: the third letter of the currency
        }
        // The amount runs to the type of the operation, which opens with N, F or S.
        qsizetype koniecKwoty = i;
        while (koniecKwoty < tekst.size() && tekst[koniecKwoty] != u'N' && tekst[koniecKwoty] != u'F' &&
               tekst[koniecKwoty] != u'S') {
            ++koniecKwoty;
        }
        int64_t grosze = 0;
        // The sign comes from the mark alone, so a minus is refused, and so is a blank inside the
        // amount.
        if (!KwotaWyciagu::Czytaj(QStringView(tekst).mid(i, koniecKwoty - i), u',', grosze) || grosze < 0 ||
            tekst.mid(i, koniecKwoty - i).contains(u' ')) {
            Blad(pole.Wiersz, nazwaPola,
                 QStringLiteral("nie można odczytać kwoty „%1”.").arg(tekst.mid(i, koniecKwoty - i)));
        }
        operacja.Grosze = uznanie ? grosze : -grosze;
        const QString reszta = tekst.mid(koniecKwoty);
        operacja.Rodzaj = reszta.left(4);
        // The bank's reference after "//" takes precedence and the owner's is then dropped.
        // Without it the owner's serves, unless it is "NONREF", which stands for none.
        const qsizetype ukosniki = reszta.indexOf(QStringLiteral("//"));
        if (ukosniki >= 0) {
            operacja.Referencja = reszta.mid(ukosniki + 2).trimmed();
        } else {
            const QString wlasna = reszta.mid(4).trimmed();
            if (wlasna != QStringLiteral("NONREF")) {
                operacja.Referencja = wlasna;
            }
        }
        return operacja;
    }

    // "MMDD" in the year of the value date, except across New Year.
    QDate DataKsiegowania(const TPole& pole, QDate waluty, const QString& mmdd) const {
        const int miesiac = mmdd.left(2).toInt();
        int rok = waluty.year();
        // A value date of 30 December 2026 with "0102" gives 2 January 2027; 2 January 2027 with
        // "1231" gives 31 December 2026.
        if (waluty.month() == 12 && miesiac == 1) {
            ++rok;
        } else if (waluty.month() == 1 && miesiac == 12) {
            --rok;
        }
        const QDate data(rok, miesiac, mmdd.mid(2, 2).toInt());
        if (!data.isValid()) {
            Blad(pole.Wiersz, QStringLiteral(":61:"),
                 QStringLiteral("niepoprawna data księgowania „%1”.").arg(mmdd));
        }
        return data;
    }

    // A text the bank cut at the width of its field (65 for a line, 27 or 35
    // for a subfield) goes on without a blank; a shorter part ended a word.
    static void Dolacz(QString& wynik, qsizetype& dlugoscOstatniej, QStringView czesc) {
        // A line of 65 characters ending in "Fak" and a next line "tura" give "Faktura"; after a
        // line of 64 a blank would go between.
        const bool uciety = dlugoscOstatniej == 27 || dlugoscOstatniej == 35 || dlugoscOstatniej == 65;
        if (!wynik.isEmpty() && !uciety) {
            wynik += u' ';
        }
        wynik += czesc;
        dlugoscOstatniej = czesc.size();
    }

    static void Szczegoly(const QStringList& wiersze, TOperacjaBankowa& operacja) {
        // Lines are joined without a blank because a subfield may run over the end of a line. The
        // views below point into this string, so it has to outlive them and stay unchanged.
        const QString tekst = wiersze.size() == 1 ? wiersze.front() : wiersze.join(QString());
        const QChar separator = Separator(tekst);
        if (separator.isNull()) {
            QString tytul;
            qsizetype dlugosc = 0;
            for (const QString& wiersz : wiersze) {
                Dolacz(tytul, dlugosc, wiersz);
            }
            operacja.Tytul = tytul.simplified();
            return;
        }
        // The subfields as views of the text, in the order of their codes; a
        // part without a code goes on the one before (the separator stood in
        // the text itself).
        struct TPodpole {
            int Kod;
            QStringView Tekst;
            bool ZSeparatorem;
        };
        std::vector<TPodpole> podpola;
        podpola.reserve(16);
        const QStringView calosc(tekst);
        qsizetype poczatek = calosc.indexOf(separator);
        // In "020~00..." the text ahead of the first separator, "020", replaces the kind taken
        // from ":61:"; a text that opens with the separator keeps that kind.
        if (poczatek > 0) {
            operacja.Rodzaj = calosc.left(poczatek).trimmed().toString();
        }
        while (poczatek >= 0) {
            const qsizetype koniec = calosc.indexOf(separator, poczatek + 1);
            const QStringView czesc = calosc.mid(poczatek + 1, koniec < 0 ? -1 : koniec - poczatek - 1);
            if (czesc.size() >= 2 && czesc[0].isDigit() && czesc[1].isDigit()) {
                podpola.push_back(
                    {(czesc[0].unicode() - u'0') * 10 + (czesc[1].unicode() - u'0'), czesc.mid(2), false});
            } else if (!podpola.empty()) {
                // The flag lets polacz put the separator back. With no subfield before it, such a
                // part is dropped.
                podpola.push_back({podpola.back().Kod, czesc, true});
            }
            poczatek = koniec;
        }
        // The sort must be stable: parts with an equal code keep their order in the text, so a
        // continuation stays right behind the part it belongs to.
        std::stable_sort(podpola.begin(), podpola.end(),
                         [](const TPodpole& a, const TPodpole& b) { return a.Kod < b.Kod; });
        const auto polacz = [&](int od, int do_) {
            QString wynik;
            qsizetype dlugosc = 0;
            for (const TPodpole& podpole : podpola) {
                if (podpole.Kod < od || podpole.Kod > do_) {
                    continue;
                }
                if (podpole.ZSeparatorem) {
                    wynik += separator;
                    wynik += podpole.Tekst;
                    // The continued subfield counts at its full length: 20 characters, the
                    // separator and 6 more make 27, so the next subfield joins without a blank.
                    dlugosc += 1 + podpole.Tekst.size();
                } else {
                    Dolacz(wynik, dlugosc, podpole.Tekst);
                }
            }
            return wynik.simplified();
        };
        operacja.Tytul = polacz(20, 29);
        if (operacja.Tytul.isEmpty()) {
            operacja.Tytul = polacz(0, 0);
        }
        operacja.Kontrahent = polacz(32, 33);
        // Code 38, once present, supplies the account alone; otherwise 30 and 31 are joined, and
        // the blank Dolacz may put between them is removed.
        const bool zIban =
            std::any_of(podpola.begin(), podpola.end(), [](const TPodpole& p) { return p.Kod == 38; });
        QString rachunek = zIban ? polacz(38, 38) : polacz(30, 31);
        rachunek.remove(u' ');
        operacja.RachunekKontrahenta = NormalizujRachunek(rachunek);
    }

    // "020~00..." or "~20...": the character after the code, when it is
    // neither a letter, a digit nor a blank and two digits follow it.
    static QChar Separator(const QString& tekst) {
        qsizetype i = 0;
        // Three leading digits are skipped as the operation code: in "020~00" the candidate is
        // "~". "020 Przelew" has a blank there, so it counts as free text.
        if (tekst.size() >= 4 && SameCyfry(QStringView(tekst).left(3))) {
            i = 3;
        }
        if (tekst.size() < i + 3) {
            return {};
        }
        const QChar znak = tekst[i];
        if (znak.isLetterOrNumber() || znak.isSpace() || !tekst[i + 1].isDigit() || !tekst[i + 2].isDigit()) {
            return {};
        }
        return znak;
    }

    TZrodloWierszy& fZrodlo;
    std::vector<TWyciag> fWyciagi;
    // An empty optional means that nothing is open at that level.
    std::optional<TWyciag> fWyciag;
    std::optional<TOperacjaBankowa> fOperacja;
    std::optional<TPole> fPole;
};

} // namespace

// The first line that is not blank decides alone: an envelope or a tag means MT940, anything else
// does not.
bool TCzytnikMT940::Rozpoznaj(const QStringList& pierwszeWiersze) {
    for (const QString& wiersz : pierwszeWiersze) {
        const QString tekst = wiersz.trimmed();
        if (tekst.isEmpty()) {
            continue;
        }
        if (tekst.startsWith(QStringLiteral("{1:"))) {
            return true;
        }
        return !TagWiersza(tekst).isEmpty();
    }
    return false;
}

// Reads from where the source stands, so it must be rewound once lines have been taken for
// recognition.
std::vector<TWyciag> TCzytnikMT940::Czytaj(TZrodloWierszy& zrodlo) {
    return TParser(zrodlo).Czytaj();
}
