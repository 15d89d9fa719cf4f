// The tagged value stream of one deposit offer: exact bytes, round trip and
// truncated input.

#include "EBlad.h"
#include "THarmonogramLokatyBankowej.h"
#include "TReader.h"
#include "TWriter.h"

#include <gtest/gtest.h>

namespace {

// Values are picked to reach different encodings: a text shorter in UTF-8, an ASCII one, one that
// goes out as UTF-16 and an empty one, plus a fraction, a zero and both booleans. The expected
// bytes below depend on each of them except the id, which is not written.
THarmonogramLokatyBankowej PrzykladowaOferta() {
    THarmonogramLokatyBankowej h;
    h.SetId(12);
    h.SetNazwaHarmonogramu(QStringLiteral("Lokata zł"));
    h.SetBank(QStringLiteral("PKO"));
    h.SetOkresDepozytu(3);
    h.SetJednostkaDepozytu(TJednostkaOkresu::Miesiace);
    h.SetOprocentowanieStaleWCalymOkresieLokaty(true);
    h.SetOprocentowanieWSkaliRoku(3.5);
    h.SetKapitalizacja(TKapitalizacja::PoOkresieUmowy);
    h.SetKwotaMinimalna(1000);
    h.SetKwotaMaksymalna(0);
    h.SetWymaganeKontoOsobisteWTymBanku(false);
    h.SetMozliwoscWczesniejszegoZerwaniaLokaty(true);
    h.SetHarmonogramDodanyPrzezUzytkownika(false);
    h.SetWarunkiWczesniejszegoZerwaniaLokaty(QStringLiteral("żółć"));
    h.SetPozostaleInformacje(QString());
    return h;
}

// The writer appends to the local array, which is returned once the whole offer is in it.
QByteArray Zapisz(const THarmonogramLokatyBankowej& h) {
    QByteArray bajty;
    TWriter writer(bajty);
    h.WriteToStream(writer);
    return bajty;
}

// Every exchanged field of two offers.
void OczekujTychSamychDanych(const THarmonogramLokatyBankowej& a, const THarmonogramLokatyBankowej& b) {
    // Id, change mark, modification date and number of capitalisation periods are left out because
    // the stream does not carry them. Doubles are compared exactly: the 64-bit mantissa of the
    // stream format has room for the 53 bits of a double.
    EXPECT_EQ(a.NazwaHarmonogramu(), b.NazwaHarmonogramu());
    EXPECT_EQ(a.Bank(), b.Bank());
    EXPECT_EQ(a.OkresDepozytu(), b.OkresDepozytu());
    EXPECT_EQ(a.JednostkaDepozytu(), b.JednostkaDepozytu());
    EXPECT_EQ(a.OprocentowanieStaleWCalymOkresieLokaty(), b.OprocentowanieStaleWCalymOkresieLokaty());
    EXPECT_EQ(a.OprocentowanieWSkaliRoku(), b.OprocentowanieWSkaliRoku());
    EXPECT_EQ(a.Kapitalizacja(), b.Kapitalizacja());
    EXPECT_EQ(a.KwotaMinimalna(), b.KwotaMinimalna());
    EXPECT_EQ(a.KwotaMaksymalna(), b.KwotaMaksymalna());
    EXPECT_EQ(a.WymaganeKontoOsobisteWTymBanku(), b.WymaganeKontoOsobisteWTymBanku());
    EXPECT_EQ(a.MozliwoscWczesniejszegoZerwaniaLokaty(), b.MozliwoscWczesniejszegoZerwaniaLokaty());
    EXPECT_EQ(a.WarunkiWczesniejszegoZerwaniaLokaty(), b.WarunkiWczesniejszegoZerwaniaLokaty());
    EXPECT_EQ(a.HarmonogramDodanyPrzezUzytkownika(), b.HarmonogramDodanyPrzezUzytkownika());
    EXPECT_EQ(a.PozostaleInformacje(), b.PozostaleInformacje());
}

} // namespace

TEST(HarmonogramStrumien, ZapisJestBajtWBajt) {
    // Fields have no names in the stream, so their order is the format, and moving one breaks
    // stored data. Lengths and numbers are little-endian: 0a000000 is 10. The exponent is biased
    // by 3fff, so 2^1 gives 4000, written 0040. Booleans are a lone tag, 09 for true and 08 for
    // false.
    const QByteArray oczekiwane = QByteArray::fromHex(
        "01"                               // list start
        "14 0a000000 4c6f6b617461207ac582" // 'Lokata zł': UTF-8 (10 bytes) shorter than 2 x 9 units
        "06 03 504b4f"                     // 'PKO': ASCII
        "02 03"                            // OkresDepozytu 3
        "02 02"                            // months
        "09"                               // fixed rate
        "05 00000000000000e0 0040"         // 3.5 = 1.75 * 2^1: mantissa e0.., exponent 0x4000
        "02 04"                            // after the term
        "05 00000000000000fa 0840"         // 1000 = 1.953125 * 2^9: mantissa fa.., exponent 0x4008
        "05 0000000000000000 0000"         // 0
        "08 09 08"                         // account not required, early end possible, not user's
        "12 04000000 7c01 f300 4201 0701"  // 'żółć': UTF-8 (8 bytes) not shorter than 2 x 4, so UTF-16
        "12 00000000"                      // empty text
        "00");                             // end of list
    EXPECT_EQ(Zapisz(PrzykladowaOferta()), oczekiwane);
}

TEST(HarmonogramStrumien, PustaOfertaZapisujePusteTekstyIZnakiWyliczen) {
    // Unset enumerations travel as the signed byte ff, which is -1, and an empty text still takes
    // five bytes, a tag and a zero length. No field is skipped for holding its default.
    const QByteArray oczekiwane =
        QByteArray::fromHex("01 12 00000000 12 00000000"
                            "02 00 02 ff 08"                 // term 0, unit -1, variable rate
                            "05 0000000000000000 0000 02 ff" // rate 0, capitalisation -1
                            "05 0000000000000000 0000 05 0000000000000000 0000"
                            "08 08 08 12 00000000 12 00000000 00");
    EXPECT_EQ(Zapisz(THarmonogramLokatyBankowej()), oczekiwane);
}

TEST(HarmonogramStrumien, OdczytOdtwarzaOferteJakoDodana) {
    const THarmonogramLokatyBankowej wzor = PrzykladowaOferta();
    const QByteArray bajty = Zapisz(wzor);

    THarmonogramLokatyBankowej odczytana;
    // These three are set beforehand to values the stream cannot supply. The id and the period
    // count must survive reading, while the old date must be replaced.
    odczytana.SetId(77);
    odczytana.SetIloscOkresowKapitalizacji(5);
    odczytana.SetDataDodaniaModyfikacji(EncodeDate(2001, 1, 1));
    TReader reader(bajty);
    // Taken just before reading, so the new date can be checked against it without knowing the
    // exact moment.
    const TDateTime przed = Now();
    odczytana.ReadFromStream(reader);

    OczekujTychSamychDanych(odczytana, wzor);
    EXPECT_EQ(odczytana.Id(), 77);
    EXPECT_EQ(odczytana.IloscOkresowKapitalizacji(), 5);
    EXPECT_EQ(odczytana.Zmiany(), TTypModyfikacji::Dodano);
    EXPECT_GE(odczytana.DataDodaniaModyfikacji(), przed);
    // Nothing may be left over: the reader has to consume the end-of-list marker as well.
    EXPECT_TRUE(reader.AtEnd());
}

TEST(HarmonogramStrumien, DlugiOkresWracaZeZnacznikiem64Bitowym) {
    THarmonogramLokatyBankowej wzor = PrzykladowaOferta();
    // The value still fits the unsigned 32-bit field, whose top is 4294967295, but a signed 32-bit
    // number ends at 2147483647, so a narrower tag would bring it back negative.
    wzor.SetOkresDepozytu(3000000000u); // above the signed 32-bit range
    const QByteArray bajty = Zapisz(wzor);
    THarmonogramLokatyBankowej odczytana;
    TReader reader(bajty);
    odczytana.ReadFromStream(reader);
    EXPECT_EQ(odczytana.OkresDepozytu(), 3000000000u);
}

TEST(HarmonogramStrumien, UcietyStrumienZglaszaBladINieZmieniaOferty) {
    const QByteArray bajty = Zapisz(PrzykladowaOferta());
    // The sample takes 83 bytes, so prefixes of 0 to 82 bytes are tried. The longest lacks just
    // the end marker, and even then the offer must stay as it was. Reading therefore has to finish
    // and check the marker before it changes a field.
    for (qsizetype dlugosc = 0; dlugosc < bajty.size(); ++dlugosc) {
        SCOPED_TRACE(dlugosc);
        THarmonogramLokatyBankowej odczytana;
        odczytana.SetId(5);
        odczytana.SetBank(QStringLiteral("stary"));
        TReader reader(bajty.left(dlugosc));
        EXPECT_THROW(odczytana.ReadFromStream(reader), EReadError);
        // The bank comes second in the stream, so a reader that stored fields as it went would
        // have overwritten it in most of these rounds.
        EXPECT_EQ(odczytana.Bank(), QStringLiteral("stary"));
        EXPECT_TRUE(odczytana.NazwaHarmonogramu().isEmpty());
        EXPECT_EQ(odczytana.Zmiany(), TTypModyfikacji::BezZmian);
    }
}

TEST(HarmonogramStrumien, BrakZnacznikaKoncaListyToBlad) {
    QByteArray bajty = Zapisz(PrzykladowaOferta());
    // The length stays the same, so this error comes from the wrong marker and not from running
    // out of bytes.
    bajty.back() = '\x08'; // a boolean where the end-of-list marker belongs
    THarmonogramLokatyBankowej odczytana;
    TReader reader(bajty);
    EXPECT_THROW(odczytana.ReadFromStream(reader), EReadError);
}

// An editor may leave a byte-order mark at the start of a pasted text; the
// offer must bring it back, whichever tag its text travels under.
TEST(HarmonogramStrumien, TekstZaczynajacySieOdZnacznikaKolejnosciBajtowWracaBezZmian) {
    const QChar bom(0xFEFF);
    // The mark is one UTF-16 unit but three bytes in UTF-8, which decides the tag. With 22 ASCII
    // letters it is 25 bytes against 46, so UTF-8; alone it is 3 against 2, so UTF-16; before four
    // Polish letters it is 11 against 10, so UTF-16 again. The last text has two marks, 24 bytes
    // against 40, and shows a decoder that drops a leading mark.
    const QString teksty[] = {
        QString(bom) + QStringLiteral("oprocentowanie zmienne"), // UTF-8
        QString(bom),                                            // UTF-16
        QString(bom) + QStringLiteral("żółć"),                   // UTF-16
        QString(2, bom) + QStringLiteral("kolejna informacja"),
    };
    for (const QString& tekst : teksty) {
        // The mark is invisible in output, so the length names the failing text; the four lengths
        // 23, 1, 5 and 20 differ.
        SCOPED_TRACE(tekst.size());
        THarmonogramLokatyBankowej wzor = PrzykladowaOferta();
        // The same text goes into the first and the last text field, so a wrong length in either
        // would also upset what follows it.
        wzor.SetPozostaleInformacje(tekst);
        wzor.SetNazwaHarmonogramu(tekst);
        THarmonogramLokatyBankowej odczytana;
        TReader reader(Zapisz(wzor));
        odczytana.ReadFromStream(reader);
        OczekujTychSamychDanych(odczytana, wzor);
        EXPECT_TRUE(reader.AtEnd());
    }
}
