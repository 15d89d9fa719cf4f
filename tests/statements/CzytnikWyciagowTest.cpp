/*
 * Checks the bank statement reader against sample files and against small broken files, and checks
 * the amount parser on its own. The good samples go through one parameterized test: a file is read
 * into a TPlikWyciagu, Sumy totals its operations, Szukaj picks one out by title, and both results
 * are compared with a table row. Broken or altered content is written by the ZlePliki fixture into
 * a temporary folder, and what is compared is the full text of the thrown EBladWyciagu, since
 * users rely on its file, line and field. Amounts are integers in grosze throughout, negative for
 * money going out.
 */
#include "DaneWyciagow.h"
#include "EBladWyciagu.h"
#include "KwotaWyciagu.h"
#include "TCzytnikWyciagow.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Both sums are kept as positive magnitudes, so an expense of -499 and an income of 499 each add
// 499 to their own side.
struct TSumy {
    int Wydatki = 0, Przychody = 0;
    int64_t Wydano = 0, Wplynelo = 0;
};

// Totals run over all statements of the file together: a file with two statements gives one set of
// numbers, not one per account.
TSumy Sumy(const TPlikWyciagu& plik) {
    TSumy sumy;
    for (const TWyciag& wyciag : plik.Wyciagi) {
        for (const TOperacjaBankowa& operacja : wyciag.Operacje) {
            // The sign alone decides the side, so an amount of zero would be counted as income.
            if (operacja.Grosze < 0) {
                ++sumy.Wydatki;
                // Subtracting a negative amount raises the sum: -1999 adds 1999.
                sumy.Wydano -= operacja.Grosze;
            } else {
                ++sumy.Przychody;
                sumy.Wplynelo += operacja.Grosze;
            }
        }
    }
    return sumy;
}

// Returns the first operation with exactly this title, in file order; a later one with the same
// title is not reachable this way. The pointer leads into plik, so it holds only while plik lives
// and its vectors are unchanged.
const TOperacjaBankowa* Szukaj(const TPlikWyciagu& plik, const QString& tytul) {
    for (const TWyciag& wyciag : plik.Wyciagi) {
        for (const TOperacjaBankowa& operacja : wyciag.Operacje) {
            if (operacja.Tytul == tytul) {
                return &operacja;
            }
        }
    }
    return nullptr;
}

// One row of the table below. The counts and sums describe the whole file, while the fields from
// Tytul on describe a single operation in it.
struct TPrzypadekPliku {
    const char* Plik;
    const char* Format;
    TKodowanieWyciagu Kodowanie;
    size_t Wyciagi;
    int Wydatki;
    // A magnitude in grosze, unlike Grosze below, which is signed: the same 19,99 fee is 1999 here
    // and -1999 there.
    int64_t Wydano;
    int Przychody;
    int64_t Wplynelo;
    // Entries the reader left out because they were not booked; they are in neither the counts nor
    // the sums above.
    int Pominiete;
    // One operation looked at closely, found by its title.
    const char* Tytul;
    const char* Kontrahent;
    // Compared as the reader gives it: some rows expect the country prefix PL and others the
    // digits alone.
    const char* Rachunek;
    QDate Data;
    int64_t Grosze;
};

// Only the TEST_P below uses this fixture. The plain TESTs that share the name derive from
// testing::Test, and the parameterized ones are registered under the prefix Formaty/, so the two
// groups do not clash.
class Wyciagi : public testing::TestWithParam<TPrzypadekPliku> {};

TEST_P(Wyciagi, EveryBookedOperationIsReadWithItsSignDateAndPolishTextsAndTheBalancesAgree) {
    const TPrzypadekPliku& p = GetParam();
    const TPlikWyciagu plik = TCzytnikWyciagow::Wczytaj(DaneWyciagu(p.Plik));
    EXPECT_EQ(plik.Format, QString::fromUtf8(p.Format));
    EXPECT_EQ(plik.Kodowanie, p.Kodowanie);
    EXPECT_EQ(plik.Wyciagi.size(), p.Wyciagi);
    const TSumy sumy = Sumy(plik);
    EXPECT_EQ(sumy.Wydatki, p.Wydatki);
    EXPECT_EQ(sumy.Wydano, p.Wydano);
    EXPECT_EQ(sumy.Przychody, p.Przychody);
    EXPECT_EQ(sumy.Wplynelo, p.Wplynelo);
    EXPECT_EQ(plik.PominieteNiezaksiegowane, p.Pominiete);
    // The mismatches are joined into the failure message, so a broken sample shows which balance
    // is off.
    EXPECT_TRUE(plik.Niezgodnosci().isEmpty()) << plik.Niezgodnosci().join(u'\n');
    for (const TWyciag& wyciag : plik.Wyciagi) {
        // Presence is asserted on its own, beside the agreement checked above.
        EXPECT_TRUE(wyciag.SaldoPoczatkowe && wyciag.SaldoKoncowe);
    }
    const TOperacjaBankowa* operacja = Szukaj(plik, QString::fromUtf8(p.Tytul));
    // Has to be ASSERT, not EXPECT: the lines below dereference the pointer, and a missing title
    // must end the test here.
    ASSERT_NE(operacja, nullptr) << p.Tytul;
    EXPECT_EQ(operacja->Kontrahent, QString::fromUtf8(p.Kontrahent));
    EXPECT_EQ(operacja->RachunekKontrahenta, QString::fromUtf8(p.Rachunek));
    EXPECT_EQ(operacja->DataKsiegowania, p.Data);
    EXPECT_EQ(operacja->Grosze, p.Grosze);
}

// Each row becomes a separate test. A file listed twice repeats its totals and differs only in the
// operation examined, so a change to a sample means updating all of its rows.
INSTANTIATE_TEST_SUITE_P(
    Formaty, Wyciagi,
    testing::Values(
        // Two coffees of 4,99 alike, a reversed debit, a booking date in the next year.
        TPrzypadekPliku{"mt940_tylda.sta", "MT940", TKodowanieWyciagu::Windows1250, 2, 5, 128565, 3, 574777,
                        0, "Składka na zbiórkę szkolną dla klasy 3b, ferie zimowe 2027",
                        "RADA RODZICÓW SP 12", "PL37105010150000100091234500", QDate(2027, 1, 2), -3000},
        TPrzypadekPliku{"mt940_tylda.sta", "MT940", TKodowanieWyciagu::Windows1250, 2, 5, 128565, 3, 574777,
                        0, "Wynagrodzenie za listopad 2026", "KELVARNO SP. Z O.O. ul. Długa 5, Łódź",
                        "PL09102010550000990200011100", QDate(2026, 12, 10), 545210},
        // The SWIFT envelope, '^' between subfields, and a free-text ":86:" over two lines.
        TPrzypadekPliku{"mt940_daszek.sta", "MT940", TKodowanieWyciagu::Utf8, 1, 1, 1999, 1, 100000, 0,
                        "Opłata za konto: prowadzenie rachunku w listopadzie", "", "", QDate(2026, 11, 15),
                        -1999},
        // A pending entry skipped, a batch of two transactions, a debit reversed.
        TPrzypadekPliku{"camt053_v02.xml", "camt.053", TKodowanieWyciagu::Utf8, 1, 3, 34567, 2, 547210, 1,
                        "Wynagrodzenie za listopad 2026", "KELVARNO SP. Z O.O.",
                        "PL09102010550000990200011100", QDate(2026, 12, 10), 545210},
        TPrzypadekPliku{"camt053_v02.xml", "camt.053", TKodowanieWyciagu::Utf8, 1, 3, 34567, 2, 547210, 1,
                        "Prąd 11/2026", "Elektrownia Śląsk", "", QDate(2026, 12, 11), -18000},
        // Status under Cd, names under Pty, a date with a time, a transaction taking the entry's amount.
        TPrzypadekPliku{"camt053_v08.xml", "camt.053", TKodowanieWyciagu::Utf8, 1, 1, 1234, 1, 10000, 1,
                        "Zeszyty", "Księgarnia Żak", "", QDate(2027, 1, 3), -1234},
        TPrzypadekPliku{"pko_bp.csv", "PKO BP", TKodowanieWyciagu::Windows1250, 1, 3, 125066, 1, 545210, 0,
                        "Czynsz grudzień", "Jan Nowak", "77114020040000031234567800", QDate(2026, 12, 5),
                        -120000},
        TPrzypadekPliku{"pko_bp.csv", "PKO BP", TKodowanieWyciagu::Windows1250, 1, 3, 125066, 1, 545210, 0,
                        "000498849 74230786344", "KAWIARNIA ZIARNO", "", QDate(2026, 12, 12), -499},
        // A letterhead, grouping by no-break spaces, totals after the data.
        TPrzypadekPliku{"mbank.csv", "mBank", TKodowanieWyciagu::Windows1250, 1, 2, 127345, 1, 15000, 0,
                        "PRZELEW ZEWNĘTRZNY WYCHODZĄCY SPÓŁDZIELNIA MIESZKANIOWA \"ZACISZE\" Czynsz", "", "",
                        QDate(2026, 12, 1), -125000}));

// Guards against dropping repeats as duplicates: two equal purchases on one day are two real
// operations.
TEST(Wyciagi, IdenticalOperationsOfOneDayBothStay) {
    const TPlikWyciagu plik = TCzytnikWyciagow::Wczytaj(DaneWyciagu("mt940_tylda.sta"));
    int kawy = 0;
    for (const TOperacjaBankowa& operacja : plik.Wyciagi[0].Operacje) {
        // The whole condition is evaluated before the addition, so a match adds 1 and anything
        // else 0.
        kawy += operacja.Tytul == QStringLiteral("Kawa") && operacja.Grosze == -499;
    }
    EXPECT_EQ(kawy, 2);
}

TEST(Wyciagi, AnAccountOfTheStatementIsReadWithoutItsSlashAndBlanks) {
    // Index 1 is the second statement of the file, so this also shows that each statement keeps an
    // account of its own.
    EXPECT_EQ(TCzytnikWyciagow::Wczytaj(DaneWyciagu("mt940_tylda.sta")).Wyciagi[1].Rachunek,
              QStringLiteral("PL22109010140000071219812800"));
    EXPECT_EQ(TCzytnikWyciagow::Wczytaj(DaneWyciagu("camt053_v08.xml")).Wyciagi[0].Rachunek,
              QStringLiteral("37105010150000100091234500"));
    // Blanks inside an account description stay, as this expected text shows.
    EXPECT_EQ(TCzytnikWyciagow::Wczytaj(DaneWyciagu("mbank.csv")).Wyciagi[0].Rachunek,
              QStringLiteral("eKonto 7800 ... 7800"));
}

// Files written into a folder of the test, each with what its message must say.
class ZlePliki : public testing::Test {
protected:
    // Writes the bytes unchanged, zero bytes included, and returns the full path. The file is
    // closed when plik goes out of scope, so the content is on disk before a caller reads it.
    // Reusing a name within one test overwrites the earlier file.
    QString Zapisz(const QByteArray& tresc, const char* nazwa = "wyciag.sta") {
        const QString sciezka = fFolder.filePath(QString::fromUtf8(nazwa));
        QFile plik(sciezka);
        EXPECT_TRUE(plik.open(QIODevice::WriteOnly));
        plik.write(tresc);
        return sciezka;
    }
    // Turns the outcome of reading into text that can be compared. Only EBladWyciagu is caught;
    // another exception type escapes and fails the test.
    QString Komunikat(const QString& sciezka) {
        try {
            TCzytnikWyciagow::Wczytaj(sciezka);
        } catch (const EBladWyciagu& blad) {
            return blad.Komunikat();
        }
        // Stands for success, so a file that was wrongly accepted shows up as a plain text
        // difference.
        return QStringLiteral("(przeczytany bez błędu)");
    }
    // A new folder for each test, since the fixture is built anew each time; it is removed with
    // its files when the test ends.
    QTemporaryDir fFolder;
};

TEST_F(ZlePliki, EachNamesTheFileTheLineAndTheField) {
    QFile wzor(DaneWyciagu("mt940_daszek.sta"));
    ASSERT_TRUE(wzor.open(QIODevice::ReadOnly));
    // The valid text from which several rows are made. Each row copies it first, because replace
    // changes the array in place. Should the sample no longer contain the replaced fragment, the
    // copy stays valid and the row fails with the success text.
    const QByteArray dobry = wzor.readAll();
    const struct {
        // A QByteArray so that content may hold zero bytes. The zip row passes its length, 12,
        // because a conversion from a plain literal would stop at the first zero.
        QByteArray Tresc;
        // Appears in the expected message as well, so the two must be changed together.
        const char* Nazwa;
        const char* Komunikat;
    } przypadki[] = {
        {"", "pusty.sta", "Plik „pusty.sta”: jest pusty."},
        {QByteArray("PK\x03\x04\0\0binary", 12), "zip.sta",
         "Plik „zip.sta”: nie jest plikiem tekstowym (zawiera bajt zerowy)."},
        {QByteArray(dobry).replace("D19,99", "D19,9x"), "kwota.sta",
         "Plik „kwota.sta”, wiersz 8, pole „:61:”: nie można odczytać kwoty „19,9x”."},
        {QByteArray(dobry).replace("C1000,00", "C1000,001"), "grosze.sta",
         "Plik „grosze.sta”, wiersz 6, pole „:61:”: nie można odczytać kwoty „1000,001”."},
        {QByteArray(dobry).replace("261105C", "261135C"), "data.sta",
         "Plik „data.sta”, wiersz 6, pole „:61:”: niepoprawna data „261135”."},
        {QByteArray(dobry).replace(":60F:C261101PLN10000,00", ":60F:X261101PLN10000,00"), "saldo.sta",
         "Plik „saldo.sta”, wiersz 5, pole „:60F:”: niepoprawne saldo „X261101PLN10000,00”."},
        {":25:PL37105010150000100091234500\n:20:A\n", "bez20.sta",
         "Plik „bez20.sta”, wiersz 1, pole „:25:”: pole przed początkiem wyciągu („:20:”)."},
        {"\"Data\";\"Kwota\";\"Opis\"\n2026-01-01;1,00;x\n", "inny.csv",
         "Plik „inny.csv”: nie jest wyciągiem MT940 ani camt.053, a jego nagłówka („Data, Kwota, Opis”) nie "
         "zna żaden "
         "układ CSV. Wskaż, w których kolumnach są data, kwota i tytuł."},
        {"<?xml version=\"1.0\"?><Document><BkToCstmrStmt><Stmt><Ntry><Amt Ccy=\"PLN\">1.00</Amt>",
         "urwany.xml", "Plik „urwany.xml”, wiersz 1: niepoprawny XML: Premature end of document."},
        {"<?xml version=\"1.0\"?>\n<Document><BkToCstmrStmt><Stmt>\n<Ntry><Amt Ccy=\"PLN\">1,00</Amt></Ntry>"
         "</Stmt></BkToCstmrStmt></Document>",
         "przecinek.xml",
         "Plik „przecinek.xml”, wiersz 3, element „Ntry/Amt”: nie można odczytać kwoty „1,00”."},
        {"<?xml version=\"1.0\"?><html><body>camt.053</body></html>", "strona.xml",
         "Plik „strona.xml”: nie jest wyciągiem camt.053 (brak elementu „BkToCstmrStmt”)."},
        {"\"Data operacji\",\"Data waluty\",\"Typ transakcji\",\"Kwota\",\"Waluta\",\"Saldo po "
         "transakcji\",\"Opis "
         "transakcji\"\n\"2026-12-01\",\"2026-12-01\",\"Przelew\",\"-1.00\",\"PLN\",\"+1.00\",\"Tytuł: a\n",
         "cudzyslow.csv",
         "Plik „cudzyslow.csv”, wiersz 2: cudzysłów otwarty w tym wierszu nie został zamknięty."},
        {"\"Data operacji\",\"Data waluty\",\"Typ transakcji\",\"Kwota\",\"Waluta\",\"Saldo po "
         "transakcji\",\"Opis "
         "transakcji\"\n\"2026-12-01\",\"2026-12-01\",\"Przelew\",\"-1,00\",\"PLN\",\"+1.00\",\"Tytuł: a\"\n",
         "przecinek.csv", "Plik „przecinek.csv”, wiersz 2, pole „Kwota”: nie można odczytać kwoty „-1,00”."},
        {"\"Data operacji\",\"Data waluty\",\"Typ transakcji\",\"Kwota\",\"Waluta\",\"Saldo po "
         "transakcji\",\"Opis "
         "transakcji\"\n\"01.12.2026\",\"2026-12-01\",\"Przelew\",\"-1.00\",\"PLN\",\"+1.00\",\"Tytuł: a\"\n",
         "data.csv", "Plik „data.csv”, wiersz 2, pole „Data operacji”: niepoprawna data „01.12.2026”."},
        // A blank line ends the data only when no operation follows what comes after it.
        {"mBank;\n#Data operacji;#Opis operacji;#Rachunek;#Kategoria;#Kwota;#Saldo po operacji;\n"
         "2026-12-01;a;r;k;-1,00;9,00;\n;\nXX;b;r;k;-2,00;7,00;\n2026-12-02;c;r;k;-7,00;0,00;\n",
         "luka.csv", "Plik „luka.csv”, wiersz 5, pole „Data operacji”: niepoprawna data „XX”."},
    };
    for (const auto& p : przypadki) {
        // EXPECT lets the remaining rows run after a failure, and the file name tells which one
        // failed.
        EXPECT_EQ(Komunikat(Zapisz(p.Tresc, p.Nazwa)), QString::fromUtf8(p.Komunikat)) << p.Nazwa;
    }
}

TEST_F(ZlePliki, AMissingFileAndATruncatedStatementAreRefused) {
    // Only the beginning is compared, which leaves the reason that follows open.
    EXPECT_TRUE(Komunikat(fFolder.filePath(QStringLiteral("brak.sta")))
                    .startsWith(QStringLiteral("Plik „brak.sta”: nie można go otworzyć")));
    // The text breaks off inside the value date, with four of its six digits and no line end, and
    // is refused rather than read as a shorter statement.
    EXPECT_EQ(Komunikat(Zapisz(":20:A\n:25:PL1\n:60F:C261101PLN1,00\n:61:2611")),
              QStringLiteral("Plik „wyciag.sta”, wiersz 4, pole „:61:”: niepoprawna data waluty „2611”."));
}

// Three transactions without amounts cannot be split out of 300.00, so the entry stays whole and
// their titles are joined with blanks, in order.
TEST_F(ZlePliki, ABatchWhosePartsGiveNoAmountsIsOneOperationOfTheEntry) {
    const TPlikWyciagu plik = TCzytnikWyciagow::Wczytaj(
        Zapisz("<?xml version=\"1.0\"?><Document><BkToCstmrStmt><Stmt><Acct><Id><IBAN>PL1</IBAN></Id></Acct>"
               "<Ntry><Amt Ccy=\"PLN\">300.00</Amt><CdtDbtInd>DBIT</CdtDbtInd><Sts>BOOK</Sts>"
               "<BookgDt><Dt>2026-12-11</Dt></BookgDt><NtryDtls>"
               "<TxDtls><RmtInf><Ustrd>Gaz</Ustrd></RmtInf></TxDtls><TxDtls><RmtInf><Ustrd>Prąd</Ustrd></"
               "RmtInf></TxDtls>"
               "<TxDtls><RmtInf><Ustrd>Woda</Ustrd></RmtInf></TxDtls></NtryDtls></Ntry></Stmt></"
               "BkToCstmrStmt></Document>",
               "paczka.xml"));
    // Must stop the test on failure, as the next lines index the first operation.
    ASSERT_EQ(plik.LiczbaOperacji(), 1u);
    // The file writes 300.00 without a sign; DBIT makes it negative.
    EXPECT_EQ(plik.Wyciagi[0].Operacje[0].Grosze, -30000);
    EXPECT_EQ(plik.Wyciagi[0].Operacje[0].Tytul, QStringLiteral("Gaz Prąd Woda"));
}

TEST_F(ZlePliki, ABalanceMismatchIsReportedNotRefused) {
    QFile wzor(DaneWyciagu("mt940_daszek.sta"));
    ASSERT_TRUE(wzor.open(QIODevice::ReadOnly));
    // Raises the closing balance by one grosz. The operations still give 10000,00 + 1000,00 -
    // 19,99 = 10980,01, so the smallest possible difference has to be noticed.
    const QString sciezka = Zapisz(wzor.readAll().replace("10980,01", "10980,02"));
    const TPlikWyciagu plik = TCzytnikWyciagow::Wczytaj(sciezka);
    // Both operations are still delivered, so the caller can decide what to do about the mismatch.
    EXPECT_EQ(plik.LiczbaOperacji(), 2u);
    // The message names the line where the statement starts and groups thousands with no-break
    // spaces, written as escapes because they look like ordinary blanks.
    EXPECT_EQ(plik.Niezgodnosci(),
              QStringList{QStringLiteral(
                  "Wyciąg z wiersza 2: saldo końcowe 10\u00a0980,02 zł nie zgadza się z saldem "
                  "początkowym 10\u00a0000,00 zł i operacjami (10\u00a0980,01 zł).")});
}

// A layout whose dates have two-digit years: a statement is of this
// century, never of the last.
TEST(Wyciagi, TwoDigitYearsOfAUsersLayoutAreOfThisCentury) {
    QTemporaryDir folder;
    const QString sciezka = folder.filePath(QStringLiteral("bank.csv"));
    QFile plik(sciezka);
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.write("Data;Opis;Kwota\n05.12.26;Czynsz;-1250,00\n31.12.99;Odsetki;0,12\n29.02.00;Opłata;-5,00\n");
    // Needed before reading: plik is still in scope, and its buffered text might not have reached
    // the disk.
    plik.close();
    TProfilCSV profil;
    profil.Nazwa = QStringLiteral("Krótki rok");
    // Qt by default takes yy as a year of the 1900s. Moving the parsed date on by a century would
    // not be enough, because 29.02.00 is already invalid in 1900.
    profil.FormatyDaty = {QStringLiteral("dd.MM.yy")};
    // The header cells in file order; the column fields below refer to them by name, so the
    // spelling must match.
    profil.Naglowek = {QStringLiteral("Data"), QStringLiteral("Opis"), QStringLiteral("Kwota")};
    profil.Data = QStringLiteral("Data");
    profil.Kwota = QStringLiteral("Kwota");
    profil.Tytul = {QStringLiteral("Opis")};
    const TPlikWyciagu wyciag = TCzytnikWyciagow::Wczytaj(sciezka, {profil});
    ASSERT_EQ(wyciag.LiczbaOperacji(), 3u);
    EXPECT_EQ(wyciag.Wyciagi[0].Operacje[0].DataKsiegowania, QDate(2026, 12, 5));
    // Year 99 becomes 2099, although that lies far ahead: there is no cut-off that sends high
    // years back to the last century.
    EXPECT_EQ(wyciag.Wyciagi[0].Operacje[1].DataKsiegowania, QDate(2099, 12, 31));
    // A leap day of 2000, which 1900 did not have.
    EXPECT_EQ(wyciag.Wyciagi[0].Operacje[2].DataKsiegowania, QDate(2000, 2, 29));
}

// Grouping must be regular: 1.234.567,89 passes, while 1.23,00 and 1..000,00 do not. One decimal
// digit means tens of grosze, so 12,5 is 1250, and three are refused rather than rounded.
TEST(KwotaWyciagu, ReadsWhatBanksWriteAndRefusesTheRest) {
    const struct {
        const char* Tekst;
        // The decimal separator; the other mark may then group thousands, so 1,234.5 with a point
        // here is 123450.
        char Znak;
        // Allows a currency after the number: 10,00 PLN is refused without it. It does not excuse
        // other trailing text, as 19,9x shows, nor a currency with no number.
        bool ZWaluta;
        bool Dobra;
        // Compared only for rows with Dobra set; the zeros in the refused rows are fillers.
        int64_t Grosze;
    } przypadki[] = {
        {"1234,56", ',', false, true, 123456},
        {"100,", ',', false, true, 10000},
        {"-1 200,00 PLN", ',', true, true, -120000},
        {"-1\u00a0200,5", ',', false, true, -120050},
        {"1.234.567,89", ',', false, true, 123456789},
        {"+1500.00", '.', false, true, 150000},
        {"1,234.5", '.', false, true, 123450},
        {"0.05", '.', false, true, 5},
        {"12,345", ',', false, false, 0},
        {"1.23,00", ',', false, false, 0},
        {"1..000,00", ',', false, false, 0},
        {",50", ',', false, false, 0},
        {"", ',', false, false, 0},
        {"PLN", ',', true, false, 0},
        {"12,5 zł", ',', true, true, 1250},
        {"19,9x", ',', true, false, 0},
        {"10,00 PLN", ',', false, false, 0},
        {"1e3", '.', false, false, 0},
        {"12-", ',', false, false, 0},
        {"99999999999999999999", ',', false, false, 0},
    };
    for (const auto& p : przypadki) {
        // Reset for each row, so a value left from the previous one cannot pass for a result.
        int64_t grosze = 0;
        EXPECT_EQ(KwotaWyciagu::Czytaj(QString::fromUtf8(p.Tekst), QChar(p.Znak), grosze, p.ZWaluta), p.Dobra)
            << p.Tekst;
        // What a refused text leaves in grosze is not part of the checked contract. The twenty
        // nines are such a case: they exceed int64_t and must be refused, not wrapped.
        if (p.Dobra) {
            EXPECT_EQ(grosze, p.Grosze) << p.Tekst;
        }
    }
}

} // namespace
