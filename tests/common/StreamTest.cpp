#include "EBlad.h"
#include "StrumienTestowy.h"
#include "TReader.h"
#include "TWriter.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#if __has_include(<sys/mman.h>) && __has_include(<unistd.h>)
#include <sys/mman.h>
#include <unistd.h>
#define PENNARO_STRONA_OCHRONNA 1
#else
#define PENNARO_STRONA_OCHRONNA 0
#endif

namespace {

using namespace StrumienTestowy;

// ---- Integers -----------------------------------------------------------------

struct PrzypadekLiczby {
    int64_t wartosc;
    const char* hex;
};

const PrzypadekLiczby PrzypadkiLiczb[] = {
    {0, "02 00"},
    {127, "02 7f"},
    {-1, "02 ff"},
    {-128, "02 80"},
    {128, "03 80 00"},
    {-129, "03 7f ff"},
    {32767, "03 ff 7f"},
    {-32768, "03 00 80"},
    {32768, "04 00 80 00 00"},
    {-32769, "04 ff 7f ff ff"},
    {std::numeric_limits<int32_t>::max(), "04 ff ff ff 7f"},
    {std::numeric_limits<int32_t>::min(), "04 00 00 00 80"},
    {int64_t{1} << 31, "13 00 00 00 80 00 00 00 00"},
    {-(int64_t{1} << 31) - 1, "13 ff ff ff 7f ff ff ff ff"},
    {4000000000LL, "13 00 28 6b ee 00 00 00 00"},
    {std::numeric_limits<int64_t>::max(), "13 ff ff ff ff ff ff ff 7f"},
    {std::numeric_limits<int64_t>::min(), "13 00 00 00 00 00 00 00 80"},
};

TEST(TWriterTest, IntegersTakeTheSmallestTagThatHoldsThem) {
    for (const auto& p : PrzypadkiLiczb) {
        SCOPED_TRACE(p.wartosc);
        const QByteArray bajty = Zapisz([&](TWriter& w) { w.WriteInteger(p.wartosc); });
        EXPECT_EQ(Hex(bajty), p.hex);

        TReader reader(bajty);
        EXPECT_EQ(reader.ReadInt64(), p.wartosc);
        EXPECT_TRUE(reader.AtEnd());
    }
}

TEST(TReaderTest, ReadIntegerAcceptsOnlyThe32BitTags) {
    for (const auto& p : PrzypadkiLiczb) {
        SCOPED_TRACE(p.wartosc);
        TReader reader(ZHex(p.hex));
        if (p.wartosc >= std::numeric_limits<int32_t>::min() &&
            p.wartosc <= std::numeric_limits<int32_t>::max())
            EXPECT_EQ(reader.ReadInteger(), p.wartosc);
        else
            EXPECT_THROW(reader.ReadInteger(), EReadError);
    }
}

// ---- Booleans and list markers -----------------------------------------------

TEST(TWriterTest, BooleansAndListMarkersAreSingleTags) {
    const QByteArray bajty = Zapisz([](TWriter& w) {
        w.WriteListBegin();
        w.WriteBoolean(false);
        w.WriteBoolean(true);
        w.WriteListEnd();
    });
    EXPECT_EQ(Hex(bajty), "01 08 09 00");

    TReader reader(bajty);
    reader.ReadListBegin();
    EXPECT_FALSE(reader.EndOfList());
    EXPECT_FALSE(reader.ReadBoolean());
    EXPECT_TRUE(reader.ReadBoolean());
    EXPECT_TRUE(reader.EndOfList());
    reader.ReadListEnd();
    EXPECT_TRUE(reader.AtEnd());
}

TEST(TReaderTest, BooleanIsTrueOnlyForTag9AndConsumesOneByte) {
    const struct {
        uint8_t znacznik;
        bool oczekiwana;
    } przypadki[] = {{9, true}, {8, false}, {0, false}, {1, false}, {2, false}, {6, false}, {255, false}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(static_cast<int>(p.znacznik));
        QByteArray bajty;
        bajty.append(static_cast<char>(p.znacznik));
        bajty.append('\x09');
        TReader reader(bajty);
        EXPECT_EQ(reader.ReadBoolean(), p.oczekiwana);
        EXPECT_EQ(reader.Position(), 1);
        EXPECT_TRUE(reader.ReadBoolean());
    }
}

// ---- Texts -------------------------------------------------------------------

struct PrzypadekTekstu {
    const char* opis;
    QString tekst;
    QByteArray oczekiwane;
};

std::vector<PrzypadekTekstu> PrzypadkiTekstow() {
    const QString ascii255(255, QLatin1Char('a'));
    const QString ascii256(256, QLatin1Char('b'));
    return {
        {"short ASCII", QStringLiteral("abc"), ZHex("06 03 61 62 63")},
        {"255 ASCII characters", ascii255, ZHex("06 ff") + ascii255.toLatin1()},
        {"256 ASCII characters", ascii256, ZHex("0c 00 01 00 00") + ascii256.toLatin1()},
        {"empty", QString(), ZHex("12 00 00 00 00")},
        {"Polish letters, UTF-8 shorter", QStringLiteral("zażółć"),
         ZHex("14 0a 00 00 00 7a 61 c5 bc c3 b3 c5 82 c4 87")},
        // Two UTF-8 bytes for one UTF-16 unit: not shorter, so UTF-16.
        {"one accented letter", QStringLiteral("é"), ZHex("12 01 00 00 00 e9 00")},
        {"accented letter and ASCII", QStringLiteral("éa"), ZHex("14 03 00 00 00 c3 a9 61")},
        {"CJK", QStringLiteral("日本"), ZHex("12 02 00 00 00 e5 65 2c 67")},
        {"surrogate pair", QString::fromUtf8("\xF0\x9F\x98\x80"), ZHex("12 02 00 00 00 3d d8 00 de")},
        // A lone surrogate has no UTF-8 form; UTF-16 keeps it intact.
        {"lone surrogate", QString(QChar(0xD800)) + QStringLiteral("abc"),
         ZHex("12 04 00 00 00 00 d8 61 00 62 00 63 00")},
        {"control characters are ASCII", QStringLiteral("a\tb\r\n"), ZHex("06 05 61 09 62 0d 0a")},
        {"NUL is ASCII", QString(QChar(0)), ZHex("06 01 00")},
        // A byte-order mark is a character of the text like any other.
        {"initial byte-order mark", QString(QChar(0xFEFF)) + QStringLiteral("abc"),
         ZHex("14 06 00 00 00 ef bb bf 61 62 63")},
        {"two initial byte-order marks", QString(2, QChar(0xFEFF)) + QStringLiteral("abcdef"),
         ZHex("14 0c 00 00 00 ef bb bf ef bb bf 61 62 63 64 65 66")},
        {"only a byte-order mark", QString(QChar(0xFEFF)), ZHex("12 01 00 00 00 ff fe")},
    };
}

TEST(TWriterTest, TextsUseTheTagOfTheirCharacters) {
    for (const auto& p : PrzypadkiTekstow()) {
        SCOPED_TRACE(p.opis);
        const QByteArray bajty = Zapisz([&](TWriter& w) { w.WriteString(p.tekst); });
        EXPECT_EQ(Hex(bajty), Hex(p.oczekiwane));

        TReader reader(bajty);
        EXPECT_EQ(reader.ReadString(), p.tekst);
        EXPECT_TRUE(reader.AtEnd());
    }
}

TEST(TWriterTest, LongPolishTextIsUtf8WithFourByteLength) {
    const QString tekst = QStringLiteral("ąb").repeated(150); // 300 units, 450 UTF-8 bytes
    const QByteArray bajty = Zapisz([&](TWriter& w) { w.WriteString(tekst); });
    ASSERT_EQ(bajty.size(), 1 + 4 + 450);
    EXPECT_EQ(Hex(bajty.left(5)), "14 c2 01 00 00");
    TReader reader(bajty);
    EXPECT_EQ(reader.ReadString(), tekst);
}

TEST(TReaderTest, NonAsciiBytesInAnAsciiTextAreLatin1) {
    TReader reader(ZHex("06 02 e9 41"));
    EXPECT_EQ(reader.ReadString(), QStringLiteral("éA"));
}

TEST(TWriterTest, PropertyNameIsLengthAndBytesWithoutTag) {
    const QByteArray bajty = Zapisz([](TWriter& w) {
        w.WritePropName(QStringLiteral("Min"));
        w.WritePropName(QStringLiteral("Integers"));
    });
    EXPECT_EQ(Hex(bajty), "03 4d 69 6e 08 49 6e 74 65 67 65 72 73");
    TReader reader(bajty);
    EXPECT_EQ(reader.ReadPropName(), QStringLiteral("Min"));
    EXPECT_EQ(reader.ReadPropName(), QStringLiteral("Integers"));
    EXPECT_TRUE(reader.AtEnd());
}

TEST(TWriterTest, PropertyNameLongerThanALengthByteIsRefused) {
    QByteArray bajty;
    TWriter writer(bajty);
    EXPECT_NO_THROW(writer.WritePropName(QString(255, QLatin1Char('x'))));
    EXPECT_THROW(writer.WritePropName(QString(256, QLatin1Char('x'))), EBlad);
    EXPECT_EQ(bajty.size(), 256);
}

// ---- Floats ------------------------------------------------------------------

struct PrzypadekFloat {
    double wartosc;
    const char* hex; // the 10 bytes after tag 5
};

const PrzypadekFloat PrzypadkiFloat[] = {
    {1.0, "00 00 00 00 00 00 00 80 ff 3f"},
    {-2.5, "00 00 00 00 00 00 00 a0 00 c0"},
    {0.1, "00 d0 cc cc cc cc cc cc fb 3f"},
    {1e300, "00 e0 ac 03 40 e4 21 bf e3 43"},
    {3.5, "00 00 00 00 00 00 00 e0 00 40"},
    {0.0, "00 00 00 00 00 00 00 00 00 00"},
    {-0.0, "00 00 00 00 00 00 00 00 00 80"},
    {DBL_MIN, "00 00 00 00 00 00 00 80 01 3c"},
    {DBL_MAX, "00 f8 ff ff ff ff ff ff fe 43"},
    {5e-324, "00 00 00 00 00 00 00 80 cd 3b"},   // smallest subnormal
    {1.5e-310, "00 00 08 ca 4a 89 e6 dc f9 3b"}, // a subnormal with many bits
    {-DBL_TRUE_MIN * 3, "00 00 00 00 00 00 00 c0 ce bb"},
    {std::numeric_limits<double>::infinity(), "00 00 00 00 00 00 00 80 ff 7f"},
    {-std::numeric_limits<double>::infinity(), "00 00 00 00 00 00 00 80 ff ff"},
    {std::numeric_limits<double>::quiet_NaN(), "00 00 00 00 00 00 00 c0 ff 7f"},
};

TEST(TWriterTest, FloatsAreTag5WithExactExtendedBytes) {
    for (const auto& p : PrzypadkiFloat) {
        SCOPED_TRACE(p.hex);
        const QByteArray bajty = Zapisz([&](TWriter& w) { w.WriteFloat(p.wartosc); });
        EXPECT_EQ(Hex(bajty), std::string("05 ") + p.hex);

        TReader reader(bajty);
        EXPECT_EQ(Bity(reader.ReadFloat()), Bity(p.wartosc));
        EXPECT_TRUE(reader.AtEnd());
    }
}

TEST(TReaderTest, FloatMayArriveAsTag21Double) {
    TReader reader(ZHex("15 00 00 00 00 00 00 02 40  15 9a 99 99 99 99 99 b9 3f"));
    EXPECT_EQ(reader.ReadFloat(), 2.25);
    EXPECT_EQ(reader.ReadFloat(), 0.1);
    EXPECT_TRUE(reader.AtEnd());
}

// An extended value from its integer significand and its sign-and-exponent word.
double ZRozszerzonej(uint64_t mantysa, uint16_t gora) {
    unsigned char bajty[10];
    for (int i = 0; i < 8; ++i)
        bajty[i] = static_cast<unsigned char>(mantysa >> (8 * i));
    bajty[8] = static_cast<unsigned char>(gora & 0xFF);
    bajty[9] = static_cast<unsigned char>(gora >> 8);
    return TReader::ExtendedToDouble(bajty);
}

constexpr uint64_t Jedynka = uint64_t{1} << 63;

uint16_t Wykladnik(int potega) {
    return static_cast<uint16_t>(potega + 16383);
}

TEST(TReaderTest, ExtendedToDoubleRoundsToNearestEven) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* opis;
        uint64_t mantysa;
        uint16_t gora;
        double oczekiwana;
    } przypadki[] = {
        {"nearest extended to 0.1", 0xCCCCCCCCCCCCCCCDULL, 0x3FFB, 0.1},
        {"half an ulp above 1, ties down to even", Jedynka | 0x400, Wykladnik(0), 1.0},
        {"just above half an ulp", Jedynka | 0x401, Wykladnik(0), std::nextafter(1.0, 2.0)},
        {"tie above an odd significand rounds up", Jedynka | 0xC00, Wykladnik(0), 1.0 + 2 * DBL_EPSILON},
        {"carry into the next binade", ~uint64_t{0}, Wykladnik(0), 2.0},
        {"negative tie", Jedynka | 0x400, static_cast<uint16_t>(0x8000 | Wykladnik(0)), -1.0},
        {"largest double", 0xFFFFFFFFFFFFF800ULL, Wykladnik(1023), DBL_MAX},
        {"below the overflow tie", 0xFFFFFFFFFFFFFBFFULL, Wykladnik(1023), DBL_MAX},
        {"overflow tie goes to infinity", 0xFFFFFFFFFFFFFC00ULL, Wykladnik(1023), inf},
        {"exponent too large", Jedynka, Wykladnik(1024), inf},
        {"largest extended", ~uint64_t{0}, 0x7FFE, inf},
        {"largest negative extended", ~uint64_t{0}, 0xFFFE, -inf},
        {"smallest normal double", Jedynka, Wykladnik(-1022), DBL_MIN},
        {"rounds up into the smallest normal", ~uint64_t{0}, Wykladnik(-1023), DBL_MIN},
        {"half the smallest normal", Jedynka, Wykladnik(-1023), DBL_MIN / 2},
        {"smallest subnormal", Jedynka, Wykladnik(-1074), DBL_TRUE_MIN},
        {"half the smallest subnormal ties to 0", Jedynka, Wykladnik(-1075), 0.0},
        {"just above that half", Jedynka | 1, Wykladnik(-1075), DBL_TRUE_MIN},
        {"1.5 smallest subnormals tie to 2", Jedynka | (Jedynka >> 1), Wykladnik(-1074), 2 * DBL_TRUE_MIN},
        {"2.5 smallest subnormals tie to 2", Jedynka | (Jedynka >> 2), Wykladnik(-1073), 2 * DBL_TRUE_MIN},
        {"a quarter of the smallest subnormal", ~uint64_t{0}, Wykladnik(-1076), 0.0},
        {"negative underflow keeps the sign", Jedynka, static_cast<uint16_t>(0x8000 | Wykladnik(-2000)),
         -0.0},
        {"smallest normal extended", Jedynka, 0x0001, 0.0},
        {"extended denormal", 0x1234, 0x0000, 0.0},
        {"negative extended denormal", 0x1234, 0x8000, -0.0},
        {"infinity", Jedynka, 0x7FFF, inf},
        {"negative infinity", Jedynka, 0xFFFF, -inf},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        EXPECT_EQ(Bity(ZRozszerzonej(p.mantysa, p.gora)), Bity(p.oczekiwana));
    }
}

TEST(TReaderTest, ExtendedNaNsAndInvalidEncodingsGiveNaN) {
    const struct {
        const char* opis;
        uint64_t mantysa;
        uint16_t gora;
    } przypadki[] = {
        {"quiet NaN", 0xC000000000000000ULL, 0x7FFF},
        {"payload only in the dropped bits", Jedynka | 1, 0x7FFF},
        {"negative NaN", 0xC000000000001234ULL, 0xFFFF},
        {"pseudo-infinity", 0, 0x7FFF},
        {"pseudo-NaN", 0x4000000000000000ULL, 0x7FFF},
        {"unnormal", 0x4000000000000000ULL, 0x3FFF},
        {"zero significand with an exponent", 0, 0x3FFF},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        EXPECT_TRUE(std::isnan(ZRozszerzonej(p.mantysa, p.gora)));
    }
}

std::vector<double> WybraneDouble() {
    std::vector<double> wartosci = {0.0,
                                    -0.0,
                                    1.0,
                                    -1.0,
                                    0.1,
                                    1.0 / 3,
                                    2.0 / 3,
                                    1e300,
                                    -1e-300,
                                    DBL_MAX,
                                    DBL_MIN,
                                    DBL_TRUE_MIN,
                                    -DBL_TRUE_MIN,
                                    123456.789,
                                    3.5,
                                    0.01,
                                    1e15,
                                    1e-5,
                                    std::numbers::pi,
                                    -std::numbers::e};
    const double inf = std::numeric_limits<double>::infinity();
    wartosci.insert(wartosci.end(), {inf, -inf});
    for (int potega = -1080; potega <= 1024; ++potega) {
        const double p = std::ldexp(1.0, potega);
        wartosci.insert(wartosci.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, inf), -p});
    }
    return wartosci;
}

void SprawdzPowrot(uint64_t bity) {
    const double d = std::bit_cast<double>(bity);
    unsigned char bajty[10];
    TWriter::DoubleToExtended(d, bajty);
    EXPECT_EQ(Bity(TReader::ExtendedToDouble(bajty)), bity) << std::hex << bity;
}

TEST(StreamFloatTest, EveryDoubleSurvivesExtendedAndBack) {
    for (const double d : WybraneDouble())
        SprawdzPowrot(Bity(d));
    // NaNs keep sign and payload, signalling ones included.
    for (const uint64_t nan : {0x7FF8000000000000ULL, 0xFFF8000000000000ULL, 0x7FF0000000000001ULL,
                               0x7FF4000000000000ULL, 0xFFFFFFFFFFFFFFFFULL})
        SprawdzPowrot(nan);

    std::mt19937_64 los(20240601);
    for (int i = 0; i < 200000; ++i)
        SprawdzPowrot(los());
    // Subnormals get their own share: random bits rarely make one.
    for (int i = 0; i < 20000; ++i)
        SprawdzPowrot(los() & 0x800FFFFFFFFFFFFFULL);
}

TEST(StreamFloatTest, RoundTripThroughTheStream) {
    const std::vector<double> wartosci = WybraneDouble();
    QByteArray bajty;
    TWriter writer(bajty);
    for (const double d : wartosci)
        writer.WriteFloat(d);
    ASSERT_EQ(bajty.size(), static_cast<qsizetype>(wartosci.size()) * 11);
    TReader reader(bajty);
    for (const double d : wartosci)
        EXPECT_EQ(Bity(reader.ReadFloat()), Bity(d));
    EXPECT_TRUE(reader.AtEnd());
}

// Where long double is the x87 format, the FPU itself checks both conversions.
TEST(StreamFloatTest, ConversionsMatchTheX87) {
#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
    std::mt19937_64 los(77);
    for (int i = 0; i < 300000; ++i) {
        unsigned char bajty[16] = {};
        const uint64_t mantysa = los();
        // Mostly exponents near the double range, where rounding happens.
        uint16_t gora = static_cast<uint16_t>(los());
        if (i % 4 != 0)
            gora = static_cast<uint16_t>((gora & 0x8000) | (16383 - 1100 + static_cast<int>(los() % 2200)));
        std::memcpy(bajty, &mantysa, 8);
        std::memcpy(bajty + 8, &gora, 2);
        long double ld = 0;
        std::memcpy(&ld, bajty, 10);
        const double sprzet = static_cast<double>(ld);
        const double nasz = TReader::ExtendedToDouble(bajty);
        if (std::isnan(sprzet))
            ASSERT_TRUE(std::isnan(nasz)) << std::hex << mantysa << ' ' << gora;
        else
            ASSERT_EQ(Bity(nasz), Bity(sprzet)) << std::hex << mantysa << ' ' << gora;
    }
    for (int i = 0; i < 100000; ++i) {
        const double d = std::bit_cast<double>(i % 2 == 0 ? los() : los() & 0x800FFFFFFFFFFFFFULL);
        if (std::isnan(d))
            continue; // the FPU quiets signalling NaNs; the writer keeps them
        const long double ld = d;
        unsigned char sprzet[16] = {};
        std::memcpy(sprzet, &ld, 10);
        unsigned char nasz[10];
        TWriter::DoubleToExtended(d, nasz);
        ASSERT_EQ(std::memcmp(nasz, sprzet, 10), 0) << d;
    }
#else
    GTEST_SKIP() << "long double is not the x87 extended format here";
#endif
}

} // namespace
