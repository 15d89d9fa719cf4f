/*
 * Recognises the layout of a bank's CSV file and turns its records into one statement of
 * operations. Recognition tries the header test of each profile in turn and leaves the source
 * rewound. Reading starts at the top again, finds the header, fixes the index of each column from
 * it, and only then interprets the records below. The helpers share those indexes and the record
 * reader, whose position also supplies the line number in errors, so the header must be found
 * before anything else is read. Balances are collected alongside the operations and used once all
 * are known.
 */
#include "TCzytnikCSV.h"

#include "EBladWyciagu.h"
#include "KwotaWyciagu.h"
#include "TRekordyCSV.h"
#include "TZrodloWierszy.h"

#include <algorithm>

namespace {

// A record such as ";;;" counts as blank, since all its fields are empty after trimming; so does a
// record with no fields.
bool PustyRekord(const QStringList& pola) {
    for (const QString& pole : pola) {
        if (!pole.trimmed().isEmpty()) {
            return false;
        }
    }
    return true;
}

// The descriptions PKO BP spreads over unnamed columns.
void CzytajOpisZPrzedrostkiem(const QString& pole, TOperacjaBankowa& operacja) {
    // Trimming also strips the space that ends a prefix, so a label with nothing after it matches
    // none of the entries below and sets nothing.
    const QString tekst = pole.trimmed();
    // Pairs each label with the member it fills. Payer and payee labels share a member, because
    // the operation keeps only the other party.
    const struct {
        QString Przedrostek;
        QString TOperacjaBankowa::*Pole;
    } opisy[] = {
        {QStringLiteral("Tytuł: "), &TOperacjaBankowa::Tytul},
        {QStringLiteral("Nazwa odbiorcy: "), &TOperacjaBankowa::Kontrahent},
        {QStringLiteral("Nazwa nadawcy: "), &TOperacjaBankowa::Kontrahent},
        {QStringLiteral("Rachunek odbiorcy: "), &TOperacjaBankowa::RachunekKontrahenta},
        {QStringLiteral("Rachunek nadawcy: "), &TOperacjaBankowa::RachunekKontrahenta},
        {QStringLiteral("Numer referencyjny: "), &TOperacjaBankowa::Referencja},
    };
    for (const auto& opis : opisy) {
        if (tekst.startsWith(opis.Przedrostek)) {
            QString wartosc = tekst.mid(opis.Przedrostek.size()).simplified();
            // Account numbers are stored without their grouping spaces: "12 3456" becomes
            // "123456".
            if (opis.Pole == &TOperacjaBankowa::RachunekKontrahenta) {
                wartosc.remove(u' ');
            }
            // One field fills one member. If two fields carry labels for the same member, the
            // later one replaces the earlier.
            operacja.*opis.Pole = wartosc;
            return;
        }
    }
    // A card payment names the shop as "Lokalizacja: Adres: SKLEP Miasto: … Kraj: …".
    const QString adres = QStringLiteral("Lokalizacja: Adres: ");
    // The shop is taken only while no counterparty is known, so a name from an earlier field is
    // kept.
    if (tekst.startsWith(adres) && operacja.Kontrahent.isEmpty()) {
        const QString sklep = tekst.mid(adres.size());
        const qsizetype miasto = sklep.indexOf(QStringLiteral(" Miasto: "));
        // The name ends where the city begins: "SKLEP Miasto: X" gives "SKLEP". Without a city the
        // whole remainder is the name.
        operacja.Kontrahent = (miasto >= 0 ? sklep.left(miasto) : sklep).simplified();
    }
}

// Reads one file with one profile. It keeps references to both, so they must outlive it, and its
// column indexes are filled once, from the header.
class TParser {
public:
    TParser(TZrodloWierszy& zrodlo, const TProfilCSV& profil)
        : fZrodlo(zrodlo), fProfil(profil), fRekordy(zrodlo, profil.Separator) {}

    TWyciag Czytaj() {
        // The source may have been read before, for instance during recognition, so reading has to
        // start from the top.
        fZrodlo.OdPoczatku();
        SzukajNaglowka();
        TWyciag wyciag;
        // Taken before the loop, while the header is still the last record read.
        wyciag.Wiersz = fRekordy.Wiersz();
        std::vector<int64_t> salda;
        // Set by a blank record and cleared by the next operation. It decides whether an undated
        // record is an error or may begin the totals.
        bool poPustym = false;
        QStringList pola;
        while (fRekordy.Nastepny(pola)) {
            if (PustyRekord(pola)) {
                poPustym = true;
                continue;
            }
            QDate data;
            // A record too short to have the date column yields an empty string here and is
            // treated like one with an unreadable date.
            if (!SprobujDate(pola.value(fData), data)) {
                const QString opis = QStringLiteral("niepoprawna data „%1”.").arg(pola.value(fData).left(40));
                if (!poPustym) {
                    Blad(fProfil.Data, opis);
                }
                // After a blank record: the totals after the data, unless
                // operations follow them.
                const int64_t wiersz = fRekordy.Wiersz();
                // The look-ahead consumes records, so the line number is saved first and the loop
                // cannot resume afterwards. Operations, a blank, then "Suma" end the data; if a
                // dated record follows "Suma", the error points at the "Suma" line.
                if (!DalejSaOperacje()) {
                    break;
                }
                throw EBladWyciagu(fZrodlo.Sciezka(), wiersz, fProfil.Data, opis);
            }
            poPustym = false;
            TOperacjaBankowa operacja = Operacja(pola, data);
            // The account and the currency come from the first operation that has them; later rows
            // are not compared with it.
            if (wyciag.Rachunek.isEmpty() && fRachunekWlasny >= 0) {
                wyciag.Rachunek = pola.value(fRachunekWlasny).simplified();
            }
            if (wyciag.Waluta.isEmpty()) {
                wyciag.Waluta = operacja.Waluta;
            }
            if (fSaldo >= 0) {
                // Balances stay parallel to the operations, one for each. An unreadable balance
                // stops the reading, and its currency is ignored.
                salda.push_back(Kwota(pola, fSaldo, fProfil.Saldo, nullptr));
            }
            wyciag.Operacje.push_back(std::move(operacja));
        }
        if (wyciag.Operacje.empty()) {
            throw EBladWyciagu(fZrodlo.Sciezka(), QStringLiteral("nie zawiera żadnej operacji po nagłówku."));
        }
        // The sizes agree only when the profile's balance column was found; otherwise `salda` is
        // empty and the statement's balances stay unset.
        if (salda.size() == wyciag.Operacje.size()) {
            Salda(wyciag, salda);
        }
        return wyciag;
    }

private:
    // Whether a record after the current one has a date; reads on to it.
    bool DalejSaOperacje() {
        QStringList pola;
        while (fRekordy.Nastepny(pola)) {
            QDate data;
            if (SprobujDate(pola.value(fData), data)) {
                return true;
            }
        }
        return false;
    }

    [[noreturn]] void Blad(const QString& kolumna, const QString& opis) const {
        throw EBladWyciagu(fZrodlo.Sciezka(), fRekordy.Wiersz(), kolumna, opis);
    }

    void SzukajNaglowka() {
        QStringList pola;
        // The limit is tested before the next record is fetched, so nothing beyond it is consumed.
        // On success the reader stands just after the header, where the operations begin.
        for (int i = 0; i < TCzytnikCSV::WierszeNaglowka && fRekordy.Nastepny(pola); ++i) {
            if (fProfil.PasujeDo(pola)) {
                Kolumny(pola);
                return;
            }
        }
        throw EBladWyciagu(fZrodlo.Sciezka(),
                           QStringLiteral("nie ma nagłówka układu „%1” w pierwszych %2 wierszach.")
                               .arg(fProfil.Nazwa, QString::number(TCzytnikCSV::WierszeNaglowka)));
    }

    // Finds the index of a column, or -1 if the name is empty or the column is absent. With
    // `wymagana` set, a named column that is absent throws instead.
    int Kolumna(const QStringList& naglowek, const QString& nazwa, bool wymagana = false) const {
        if (nazwa.isEmpty()) {
            return -1;
        }
        // A name may stand for a position instead of a heading; it is then used as an index,
        // provided the header has that many fields.
        if (const int miejsce = TProfilCSV::MiejsceKolumny(nazwa); miejsce >= 0) {
            if (miejsce < naglowek.size()) {
                return miejsce;
            }
            if (wymagana) {
                Blad(nazwa, QStringLiteral("nagłówek nie ma tej kolumny."));
            }
            return -1;
        }
        for (qsizetype i = 0; i < naglowek.size(); ++i) {
            if (TProfilCSV::Normalizuj(naglowek[i]) == TProfilCSV::Normalizuj(nazwa)) {
                return int(i);
            }
        }
        if (wymagana) {
            Blad(nazwa, QStringLiteral("nagłówek nie ma tej kolumny."));
        }
        return -1;
    }

    // Must run once per parser, because the title columns are appended to `fTytul`.
    void Kolumny(const QStringList& naglowek) {
        fLiczbaNaglowka = int(naglowek.size());
        fData = Kolumna(naglowek, fProfil.Data, true);
        fDataWaluty = Kolumna(naglowek, fProfil.DataWaluty);
        fKwota = Kolumna(naglowek, fProfil.Kwota);
        fObciazenie = Kolumna(naglowek, fProfil.Obciazenie);
        fUznanie = Kolumna(naglowek, fProfil.Uznanie);
        // Either a single amount column or both halves of the debit and credit pair must exist.
        // KwotaOperacji relies on this when it indexes the pair without checking for -1.
        if (fKwota < 0 && (fObciazenie < 0 || fUznanie < 0)) {
            Blad(fProfil.Kwota.isEmpty() ? fProfil.Obciazenie : fProfil.Kwota,
                 QStringLiteral("nagłówek nie ma kolumny kwoty ani pary kolumn obciążeń i uznań."));
        }
        fWaluta = Kolumna(naglowek, fProfil.Waluta);
        fSaldo = Kolumna(naglowek, fProfil.Saldo);
        fRodzaj = Kolumna(naglowek, fProfil.Rodzaj);
        fKontrahent = Kolumna(naglowek, fProfil.Kontrahent);
        fRachunekKontrahenta = Kolumna(naglowek, fProfil.RachunekKontrahenta);
        fRachunekWlasny = Kolumna(naglowek, fProfil.RachunekWlasny);
        for (const QString& nazwa : fProfil.Tytul) {
            fTytul.push_back(Kolumna(naglowek, nazwa, true));
        }
    }

    // Qt reads a two-digit year as 19yy; a bank statement is of this
    // century. Where the format's fields have fixed widths the year is read
    // whole ("29.02.00" is a leap day of 2000, never a day 1900 lacked),
    // otherwise the date read is moved a hundred years on.
    static QDate CzytajDate(const QString& tekst, const QString& format) {
        const qsizetype rok = format.indexOf(QLatin1StringView("yy"));
        // Formats without a two-digit year need no correction.
        if (rok < 0 || format.contains(QLatin1StringView("yyyy"))) {
            return QDate::fromString(tekst, format);
        }
        QString pola = format;
        // With the two-character fields removed, a remaining letter means a field of varying
        // width: "dd.MM.yy" leaves "..", while "d.M.yy" leaves "d.M.". Only in the first case is
        // the year at the same offset in text and format.
        pola.remove(QLatin1StringView("dd")).remove(QLatin1StringView("MM")).remove(QLatin1StringView("yy"));
        const bool staleSzerokosci =
            std::none_of(pola.cbegin(), pola.cend(), [](QChar znak) { return znak.isLetter(); }) &&
            format.count(QLatin1StringView("yy")) == 1;
        // For "05.03.24" and "dd.MM.yy" the offset is 6, which gives "05.03.2024" read with
        // "dd.MM.yyyy".
        if (staleSzerokosci && tekst.size() == format.size()) {
            QString caly = format;
            caly.insert(rok, QLatin1StringView("yy"));
            QString dlugi = tekst;
            dlugi.insert(rok, QLatin1StringView("20"));
            const QDate data = QDate::fromString(dlugi, caly);
            if (data.isValid()) {
                return data;
            }
        }
        const QDate data = QDate::fromString(tekst, format);
        // With "d.M.yy", "5.3.24" is first read as 1924 and becomes 2024.
        return data.isValid() && data.year() < 2000 ? data.addYears(100) : data;
    }

    bool SprobujDate(const QString& tekst, QDate& data) const {
        const QString bezOdstepow = tekst.trimmed();
        // The first format that yields a valid date wins, so their order in the profile matters.
        // After a failure `data` holds an invalid date, and callers must not use it.
        for (const QString& format : fProfil.FormatyDaty) {
            data = CzytajDate(bezOdstepow, format);
            if (data.isValid()) {
                return true;
            }
        }
        return false;
    }

    // The amount of a column; its trailing currency, if any, into `waluta`.
    int64_t Kwota(const QStringList& pola, int kolumna, const QString& nazwa, QString* waluta) const {
        // Needs a non-negative `kolumna`; callers make sure of that. A record cut short before
        // this column is an error, not a zero amount.
        if (kolumna >= pola.size()) {
            Blad(nazwa, QStringLiteral("brak tej kolumny w wierszu."));
        }
        const QString tekst = pola[kolumna].trimmed();
        int64_t grosze = 0;
        if (!KwotaWyciagu::Czytaj(tekst, fProfil.ZnakDziesietny, grosze, true)) {
            Blad(nazwa, QStringLiteral("nie można odczytać kwoty „%1”.").arg(tekst.left(40)));
        }
        if (waluta) {
            qsizetype poczatek = tekst.size();
            // Walks back over the trailing letters: "-1 200,00 PLN" gives "PLN", and an amount
            // ending in a digit gives an empty string.
            while (poczatek > 0 && tekst[poczatek - 1].isLetter()) {
                --poczatek;
            }
            *waluta = tekst.mid(poczatek);
        }
        return grosze;
    }

    int64_t KwotaOperacji(const QStringList& pola, QString& waluta) const {
        if (fKwota >= 0) {
            return Kwota(pola, fKwota, fProfil.Kwota, &waluta);
        }
        const bool obciazenie = !pola.value(fObciazenie).trimmed().isEmpty();
        const bool uznanie = !pola.value(fUznanie).trimmed().isEmpty();
        // Equal flags mean both columns are filled or neither is. Any text counts as filled,
        // including a zero amount.
        if (obciazenie == uznanie) {
            Blad(fProfil.Obciazenie,
                 obciazenie
                     ? QStringLiteral("wiersz ma mieć kwotę obciążenia albo uznania, a ma obie.")
                     : QStringLiteral("wiersz ma mieć kwotę obciążenia albo uznania, a nie ma żadnej."));
        }
        // The columns hold amounts without a sign; some banks print a debit as negative.
        if (obciazenie) {
            const int64_t grosze = Kwota(pola, fObciazenie, fProfil.Obciazenie, &waluta);
            // Both "50,00" and "-50,00" in the debit column become -5000.
            return grosze > 0 ? -grosze : grosze;
        }
        const int64_t grosze = Kwota(pola, fUznanie, fProfil.Uznanie, &waluta);
        return grosze < 0 ? -grosze : grosze;
    }

    TOperacjaBankowa Operacja(const QStringList& pola, QDate data) const {
        TOperacjaBankowa operacja;
        operacja.Wiersz = fRekordy.Wiersz();
        operacja.DataKsiegowania = data;
        operacja.DataWaluty = data;
        if (fDataWaluty >= 0 && !SprobujDate(pola.value(fDataWaluty), operacja.DataWaluty)) {
            // A missing or unreadable value date falls back to the booking date; the failed
            // attempt has overwritten the earlier assignment.
            operacja.DataWaluty = data;
        }
        QString walutaKwoty;
        operacja.Grosze = KwotaOperacji(pola, walutaKwoty);
        // A currency column takes precedence, even when its field is empty; the letters after the
        // amount serve only layouts without such a column.
        operacja.Waluta = fWaluta >= 0 ? pola.value(fWaluta).trimmed() : walutaKwoty;
        QStringList tytul;
        for (const int kolumna : fTytul) {
            tytul.append(pola.value(kolumna));
        }
        operacja.Tytul = tytul.join(u' ').simplified();
        // For a column that was not found the index is -1, and `value` then returns an empty
        // string, so optional columns need no test.
        operacja.Kontrahent = pola.value(fKontrahent).simplified();
        operacja.RachunekKontrahenta = pola.value(fRachunekKontrahenta).remove(u' ');
        operacja.Rodzaj = pola.value(fRodzaj).simplified();
        if (fProfil.OpisyZPrzedrostkami) {
            const QString opis = operacja.Tytul;
            operacja.Tytul.clear();
            // Scans from the first title column through the extra fields beyond the header. With
            // the title at index 6 and nine fields, fields 6, 7 and 8 are examined.
            for (qsizetype i = fTytul.empty() ? fLiczbaNaglowka : fTytul.front(); i < pola.size(); ++i) {
                CzytajOpisZPrzedrostkiem(pola[i], operacja);
            }
            // When no field carries a title label, the plain description is restored so that it is
            // not lost.
            if (operacja.Tytul.isEmpty()) {
                operacja.Tytul = opis;
            }
        }
        return operacja;
    }

    // The balance after each operation gives the statement's opening and
    // closing balance; the file may list the newest first or last.
    static void Salda(TWyciag& wyciag, const std::vector<int64_t>& salda) {
        const auto& operacje = wyciag.Operacje;
        const size_t ostatnia = operacje.size() - 1;
        // Dates give only a first guess; when they are equal the file is taken as oldest first.
        bool odNajnowszej = operacje[ostatnia].DataKsiegowania < operacje[0].DataKsiegowania;
        if (operacje.size() >= 2) {
            // The balances overrule the dates. With amounts -50 and +100 and balances 150 and 200,
            // 200 is not 150 + 100, but 150 is 200 - 50, so the newest is first.
            if (salda[1] == salda[0] + operacje[1].Grosze) {
                odNajnowszej = false;
            } else if (salda[0] == salda[1] + operacje[0].Grosze) {
                odNajnowszej = true;
            }
        }
        const size_t pierwsza = odNajnowszej ? ostatnia : 0;
        const size_t najnowsza = odNajnowszej ? 0 : ostatnia;
        // The oldest balance already includes its own operation, which is taken off: in the
        // example above 200 - 100 opens at 100, and the closing balance is 150.
        wyciag.SaldoPoczatkowe = salda[pierwsza] - operacje[pierwsza].Grosze;
        wyciag.SaldoKoncowe = salda[najnowsza];
    }

    TZrodloWierszy& fZrodlo;
    const TProfilCSV& fProfil;
    TRekordyCSV fRekordy;
    int fLiczbaNaglowka = 0;
    // -1 marks a column the header does not have.
    int fData = -1, fDataWaluty = -1, fKwota = -1, fObciazenie = -1, fUznanie = -1, fWaluta = -1, fSaldo = -1;
    int fRodzaj = -1, fKontrahent = -1, fRachunekKontrahenta = -1, fRachunekWlasny = -1;
    std::vector<int> fTytul;
};

// Counts candidates in the raw line, quoted text included. Only a higher count replaces the
// current choice, so ties go to the earlier candidate, and a line with none of them gives a
// semicolon.
QChar NajczestszySeparator(const QString& wiersz) {
    QChar wynik = u';';
    qsizetype najwiecej = -1;
    for (const QChar znak : {QChar(u';'), QChar(u','), QChar(u'\t'), QChar(u'|')}) {
        const qsizetype ile = wiersz.count(znak);
        if (ile > najwiecej) {
            najwiecej = ile;
            wynik = znak;
        }
    }
    return wynik;
}

} // namespace

int TCzytnikCSV::Rozpoznaj(TZrodloWierszy& zrodlo, const std::vector<TProfilCSV>& profile,
                           QStringList* pierwszy, QChar* separator) {
    int znaleziony = -1;
    // Each profile has its own separator, so the file is rewound and split afresh for each. The
    // first match ends the search, which makes the order of `profile` significant.
    for (size_t p = 0; p < profile.size() && znaleziony < 0; ++p) {
        zrodlo.OdPoczatku();
        TRekordyCSV rekordy(zrodlo, profile[p].Separator);
        QStringList pola;
        for (int i = 0; i < WierszeNaglowka && rekordy.Nastepny(pola); ++i) {
            if (profile[p].PasujeDo(pola)) {
                znaleziony = int(p);
                break;
            }
        }
    }
    // `separator` is filled only when `pierwszy` is requested too.
    if (pierwszy) {
        pierwszy->clear();
        zrodlo.OdPoczatku();
        QString wiersz;
        // Leading blank lines would say nothing about the separator, so they are skipped.
        while (zrodlo.Nastepny(wiersz) && wiersz.trimmed().isEmpty()) {
        }
        const QChar najczestszy = NajczestszySeparator(wiersz);
        if (separator) {
            *separator = najczestszy;
        }
        zrodlo.OdPoczatku();
        TRekordyCSV rekordy(zrodlo, najczestszy);
        while (rekordy.Nastepny(*pierwszy) && PustyRekord(*pierwszy)) {
        }
    }
    // Leaves the source at its start for the caller, whatever was read above.
    zrodlo.OdPoczatku();
    return znaleziony;
}

TWyciag TCzytnikCSV::Czytaj(TZrodloWierszy& zrodlo, const TProfilCSV& profil) {
    return TParser(zrodlo, profil).Czytaj();
}
