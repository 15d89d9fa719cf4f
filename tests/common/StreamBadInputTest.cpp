// Streams that are cut short, damaged or random: every read raises
// EReadError and none reads past the end of the data.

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

// Holds bytes directly in front of a page that must not be read, so a read
// past their end stops the test with a crash instead of going unnoticed.
// Without memory mapping it falls back to an exact-size copy (which a
// sanitizer build still checks).
class BuforStrzezony {
public:
    static constexpr qsizetype Pojemnosc = 1 << 16;

    BuforStrzezony() {
#if PENNARO_STRONA_OCHRONNA
        fStrona = static_cast<size_t>(sysconf(_SC_PAGESIZE));
        void* p =
            mmap(nullptr, Pojemnosc + fStrona, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p != MAP_FAILED) {
            fPamiec = static_cast<char*>(p);
            if (mprotect(fPamiec + Pojemnosc, fStrona, PROT_NONE) != 0) {
                munmap(fPamiec, Pojemnosc + fStrona);
                fPamiec = nullptr;
            }
        }
#endif
    }
    ~BuforStrzezony() {
#if PENNARO_STRONA_OCHRONNA
        if (fPamiec != nullptr)
            munmap(fPamiec, Pojemnosc + fStrona);
#endif
    }
    BuforStrzezony(const BuforStrzezony&) = delete;
    BuforStrzezony& operator=(const BuforStrzezony&) = delete;

    bool Chroniony() const {
        return fPamiec != nullptr;
    }

    // The bytes, ending at the guard page. Valid until the next call.
    QByteArray Umiesc(const QByteArray& dane) {
        if (fPamiec == nullptr || dane.size() > Pojemnosc || dane.isEmpty()) {
            fKopia = QByteArray(dane.constData(), dane.size());
            return fKopia;
        }
        char* poczatek = fPamiec + Pojemnosc - dane.size();
        std::memcpy(poczatek, dane.constData(), static_cast<size_t>(dane.size()));
        return QByteArray::fromRawData(poczatek, dane.size());
    }

private:
    char* fPamiec = nullptr;
    size_t fStrona = 0;
    QByteArray fKopia;
};

// ---- Bad input ---------------------------------------------------------------

const double Dwa25 = 2.25;

// A stream with every kind of value, shaped like a record.
QByteArray PrzykladowyStrumien() {
    QByteArray bajty = Zapisz([](TWriter& w) {
        w.WriteListBegin();
        w.WriteString(QStringLiteral("Lokata roczna"));
        w.WriteString(QString(300, QLatin1Char('x')));
        w.WriteString(QStringLiteral("Bank Śląski"));
        w.WriteString(QStringLiteral("日本"));
        w.WriteString(QString());
        w.WriteInteger(4000000000LL);
        w.WriteInteger(-1);
        w.WriteInteger(1000);
        w.WriteInteger(100000);
        w.WriteBoolean(true);
        w.WriteBoolean(false);
        w.WriteFloat(3.5);
        w.WritePropName(QStringLiteral("Min"));
    });
    bajty.append('\x15');
    const uint64_t bity = Bity(Dwa25);
    for (int i = 0; i < 8; ++i)
        bajty.append(static_cast<char>(bity >> (8 * i)));
    bajty.append('\x00');
    return bajty;
}

void CzytajPrzyklad(TReader& r) {
    r.ReadListBegin();
    EXPECT_EQ(r.ReadString(), QStringLiteral("Lokata roczna"));
    EXPECT_EQ(r.ReadString(), QString(300, QLatin1Char('x')));
    EXPECT_EQ(r.ReadString(), QStringLiteral("Bank Śląski"));
    EXPECT_EQ(r.ReadString(), QStringLiteral("日本"));
    EXPECT_EQ(r.ReadString(), QString());
    EXPECT_EQ(r.ReadInt64(), 4000000000LL);
    EXPECT_EQ(r.ReadInteger(), -1);
    EXPECT_EQ(r.ReadInteger(), 1000);
    EXPECT_EQ(r.ReadInteger(), 100000);
    EXPECT_TRUE(r.ReadBoolean());
    EXPECT_FALSE(r.ReadBoolean());
    EXPECT_EQ(r.ReadFloat(), 3.5);
    EXPECT_EQ(r.ReadPropName(), QStringLiteral("Min"));
    EXPECT_EQ(r.ReadFloat(), Dwa25);
    r.ReadListEnd();
}

// The same reads without expectations, for input that is not the sample.
void CzytajWszystko(TReader& r) {
    r.ReadListBegin();
    for (int i = 0; i < 5; ++i)
        r.ReadString();
    r.ReadInt64();
    for (int i = 0; i < 3; ++i)
        r.ReadInteger();
    r.ReadBoolean();
    r.ReadBoolean();
    r.ReadFloat();
    r.ReadPropName();
    r.ReadFloat();
    r.ReadListEnd();
}

class StreamBadInputTest : public ::testing::Test {
protected:
    BuforStrzezony fBufor;
};

TEST_F(StreamBadInputTest, GuardPageCatchesAReadPastTheEnd) {
    if (!fBufor.Chroniony())
        GTEST_SKIP() << "no guard page on this platform";
    const QByteArray dane = fBufor.Umiesc(ZHex("01 02 03"));
    const QByteArray kopia = dane; // what TReader keeps: the same bytes, not a copy
    EXPECT_EQ(kopia.constData(), dane.constData());
    EXPECT_DEATH(
        {
            volatile char c = dane.constData()[dane.size()];
            (void)c;
        },
        "");
}

TEST_F(StreamBadInputTest, SampleStreamReadsBackWhole) {
    TReader reader(fBufor.Umiesc(PrzykladowyStrumien()));
    CzytajPrzyklad(reader);
    EXPECT_TRUE(reader.AtEnd());
}

TEST_F(StreamBadInputTest, EveryTruncationRaisesReadError) {
    const QByteArray pelny = PrzykladowyStrumien();
    for (qsizetype dlugosc = 0; dlugosc < pelny.size(); ++dlugosc) {
        TReader reader(fBufor.Umiesc(pelny.left(dlugosc)));
        EXPECT_THROW(CzytajWszystko(reader), EReadError) << "truncated to " << dlugosc << " bytes";
        EXPECT_LE(reader.Position(), dlugosc);
    }
}

TEST_F(StreamBadInputTest, EveryReadOfAnEmptyStreamRaisesReadError) {
    const std::function<void(TReader&)> odczyty[] = {
        [](TReader& r) { r.ReadListBegin(); },   [](TReader& r) { r.ReadListEnd(); },
        [](TReader& r) { (void)r.EndOfList(); }, [](TReader& r) { r.ReadInteger(); },
        [](TReader& r) { r.ReadInt64(); },       [](TReader& r) { r.ReadBoolean(); },
        [](TReader& r) { r.ReadFloat(); },       [](TReader& r) { r.ReadString(); },
        [](TReader& r) { r.ReadPropName(); },    [](TReader& r) { r.NextTag(); },
    };
    for (size_t i = 0; i < std::size(odczyty); ++i) {
        SCOPED_TRACE(i);
        TReader reader(fBufor.Umiesc(QByteArray()));
        EXPECT_TRUE(reader.AtEnd());
        EXPECT_THROW(odczyty[i](reader), EReadError);
    }
}

TEST_F(StreamBadInputTest, DamagedValuesRaiseReadError) {
    const struct {
        const char* opis;
        const char* hex;
        std::function<void(TReader&)> odczyt;
    } przypadki[] = {
        {"list start expected", "00", [](TReader& r) { r.ReadListBegin(); }},
        {"list end expected", "01", [](TReader& r) { r.ReadListEnd(); }},
        {"integer with a text tag", "06 01 41", [](TReader& r) { r.ReadInteger(); }},
        {"integer with a float tag", "05 00 00 00 00 00 00 00 80 ff 3f", [](TReader& r) { r.ReadInteger(); }},
        {"64-bit integer with an unknown tag", "07", [](TReader& r) { r.ReadInt64(); }},
        {"float with an integer tag", "02 01", [](TReader& r) { r.ReadFloat(); }},
        {"float with a text tag", "06 00", [](TReader& r) { r.ReadFloat(); }},
        {"text with an integer tag", "02 01", [](TReader& r) { r.ReadString(); }},
        {"text with a boolean tag", "09", [](TReader& r) { r.ReadString(); }},
        {"short text longer than the data", "06 0a 41 42 43", [](TReader& r) { r.ReadString(); }},
        {"long text of 2^31-1 bytes", "0c ff ff ff 7f 41", [](TReader& r) { r.ReadString(); }},
        {"UTF-16 text of 2^31-1 units", "12 ff ff ff 7f 41 00", [](TReader& r) { r.ReadString(); }},
        {"UTF-16 text with an odd byte", "12 02 00 00 00 41 00 42", [](TReader& r) { r.ReadString(); }},
        {"UTF-8 text longer than the data", "14 05 00 00 00 c5 bc", [](TReader& r) { r.ReadString(); }},
        {"negative text length", "0c ff ff ff ff", [](TReader& r) { r.ReadString(); }},
        {"negative UTF-16 length", "12 00 00 00 80", [](TReader& r) { r.ReadString(); }},
        {"invalid UTF-8", "14 02 00 00 00 c5 41", [](TReader& r) { r.ReadString(); }},
        {"UTF-8 cut inside a character", "14 01 00 00 00 c5", [](TReader& r) { r.ReadString(); }},
        {"property name longer than the data", "05 4d 69 6e", [](TReader& r) { r.ReadPropName(); }},
        {"property name not UTF-8", "02 ff fe", [](TReader& r) { r.ReadPropName(); }},
        {"extended float cut short", "05 00 00 00 00 00 00 00 80 ff", [](TReader& r) { r.ReadFloat(); }},
        {"double cut short", "15 00 00 00 00 00 00 f0", [](TReader& r) { r.ReadFloat(); }},
        {"64-bit integer cut short", "13 00 00 00 00", [](TReader& r) { r.ReadInt64(); }},
        {"32-bit integer cut short", "04 00 00 00", [](TReader& r) { r.ReadInteger(); }},
        {"16-bit integer cut short", "03 00", [](TReader& r) { r.ReadInteger(); }},
        {"8-bit integer cut short", "02", [](TReader& r) { r.ReadInteger(); }},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TReader reader(fBufor.Umiesc(ZHex(p.hex)));
        EXPECT_THROW(p.odczyt(reader), EReadError);
    }
}

TEST_F(StreamBadInputTest, MessagesSayWhatWentWrong) {
    try {
        TReader reader(fBufor.Umiesc(ZHex("04 01 02")));
        reader.ReadInteger();
        FAIL() << "no error";
    } catch (const EReadError& e) {
        EXPECT_TRUE(e.Komunikat().contains(QStringLiteral("nieoczekiwany koniec danych")))
            << e.Komunikat().toStdString();
    }
    try {
        TReader reader(fBufor.Umiesc(ZHex("06 01 41")));
        reader.ReadInteger();
        FAIL() << "no error";
    } catch (const EReadError& e) {
        EXPECT_TRUE(
            e.Komunikat().contains(QStringLiteral("oczekiwano liczby całkowitej, a znaleziono znacznik 6")))
            << e.Komunikat().toStdString();
    }
}

TEST_F(StreamBadInputTest, RandomGarbageRaisesReadError) {
    std::mt19937 los(4242);
    for (int proba = 0; proba < 5000; ++proba) {
        QByteArray smieci(static_cast<qsizetype>(los() % 96), Qt::Uninitialized);
        for (char& c : smieci)
            c = static_cast<char>(los());
        TReader reader(fBufor.Umiesc(smieci));
        EXPECT_THROW(CzytajWszystko(reader), EReadError) << Hex(smieci);
        EXPECT_LE(reader.Position(), smieci.size());
    }
}

// Damaged copies of a valid stream reach deeper paths (huge lengths, wrong
// tags mid-way); each read either succeeds inside the data or raises EReadError.
TEST_F(StreamBadInputTest, DamagedCopiesNeverReadPastTheEnd) {
    const QByteArray pelny = PrzykladowyStrumien();
    std::mt19937 los(99);
    int bledy = 0;
    for (int proba = 0; proba < 5000; ++proba) {
        QByteArray kopia =
            pelny.left(static_cast<qsizetype>(los() % static_cast<unsigned>(pelny.size() + 1)));
        const int zmiany = 1 + static_cast<int>(los() % 4);
        for (int i = 0; i < zmiany && !kopia.isEmpty(); ++i)
            kopia[static_cast<qsizetype>(los() % static_cast<unsigned>(kopia.size()))] =
                static_cast<char>(los());
        TReader reader(fBufor.Umiesc(kopia));
        try {
            CzytajWszystko(reader);
        } catch (const EReadError&) {
            ++bledy;
        }
        EXPECT_LE(reader.Position(), kopia.size());
    }
    EXPECT_GT(bledy, 0);
}

TEST_F(StreamBadInputTest, EachReadOnGarbageStaysInsideTheData) {
    const std::function<void(TReader&)> odczyty[] = {
        [](TReader& r) { r.ReadInteger(); },  [](TReader& r) { r.ReadInt64(); },
        [](TReader& r) { r.ReadFloat(); },    [](TReader& r) { r.ReadString(); },
        [](TReader& r) { r.ReadPropName(); }, [](TReader& r) { r.ReadBoolean(); },
    };
    std::mt19937 los(7);
    for (int proba = 0; proba < 20000; ++proba) {
        QByteArray smieci(static_cast<qsizetype>(los() % 24), Qt::Uninitialized);
        for (char& c : smieci)
            c = static_cast<char>(los());
        // Mostly valid tags, so that the length and data paths run.
        if (!smieci.isEmpty() && proba % 2 == 0) {
            static const char znaczniki[] = {2, 3, 4, 5, 6, 12, 18, 19, 20, 21};
            smieci[0] = znaczniki[los() % std::size(znaczniki)];
        }
        TReader reader(fBufor.Umiesc(smieci));
        try {
            odczyty[static_cast<size_t>(proba) % std::size(odczyty)](reader);
        } catch (const EReadError&) {
        }
        EXPECT_LE(reader.Position(), smieci.size());
    }
}

} // namespace
