/*
 * Decodes a byte buffer in which a value is a tag byte followed by a little-endian payload;
 * property names alone have no tag. Reads go through Take, which checks the bounds and advances
 * fPozycja, while NextTag and EndOfList only look. The caller must ask for values in the order
 * they were written, and can loop over a list until EndOfList before calling ReadListEnd. When a
 * tag does not fit, the exception leaves the position after that tag, so a failed read cannot
 * simply be retried as another type.
 */
#include "TReader.h"

#include "EBlad.h"

#include <QStringDecoder>
#include <bit>
#include <limits>

namespace {

// These numbers are the stored format and must agree with the enum in TWriter.cpp. vaDouble is
// accepted here although TWriter stores floats as vaExtended.
enum Znacznik : uint8_t {
    vaNull = 0,
    vaList = 1,
    vaInt8 = 2,
    vaInt16 = 3,
    vaInt32 = 4,
    vaExtended = 5,
    vaString = 6,
    vaTrue = 9,
    vaLString = 12,
    vaWString = 18,
    vaInt64 = 19,
    vaUTF8String = 20,
    vaDouble = 21,
};

// An initial U+FEFF is a character of the text, not a byte-order mark to
// drop: every text must read back exactly as it was written.
QString DekodujUtf8(const char* dane, qsizetype ile, bool& poprawny) {
    // Stateless makes a sequence cut off at the end an error instead of a remainder held for a
    // next call.
    QStringDecoder dekoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString wynik = dekoder.decode(QByteArrayView(dane, ile));
    poprawny = !dekoder.hasError();
    return wynik;
}

} // namespace

// Members are initialised in declaration order, so fBufor must stay declared before the pointer
// and size taken from it.
TReader::TReader(QByteArray bufor)
    : fBufor(std::move(bufor)), fDane(fBufor.constData()), fRozmiar(fBufor.size()) {}

void TReader::BladOdczytu(qsizetype potrzeba) const {
    // Reports only the shortfall: needing 4 bytes with 1 left gives 3.
    throw EReadError(QStringLiteral("Błąd odczytu strumienia danych: nieoczekiwany koniec danych "
                                    "(pozycja %1, brakuje %2 B).")
                         .arg(fPozycja)
                         .arg(potrzeba - (fRozmiar - fPozycja)));
}

void TReader::BladWartosci(const char* oczekiwano, uint8_t znacznik) const {
    // Callers have already consumed the tag, so one is subtracted to point at it.
    throw EReadError(QStringLiteral("Błąd odczytu strumienia danych: oczekiwano %1, a znaleziono "
                                    "znacznik %2 (pozycja %3).")
                         .arg(QString::fromUtf8(oczekiwano))
                         .arg(znacznik)
                         .arg(fPozycja - 1));
}

const char* TReader::Take(qsizetype ile) {
    // Comparing with what is left avoids the overflow that adding ile to the position could cause.
    // On failure the position does not move.
    if (ile < 0 || ile > fRozmiar - fPozycja)
        BladOdczytu(ile);
    const char* p = fDane + fPozycja;
    fPozycja += ile;
    return p;
}

uint8_t TReader::ReadByte() {
    return static_cast<uint8_t>(*Take(1));
}

uint64_t TReader::ReadLittleEndian(int bajty) {
    const char* p = Take(bajty);
    uint64_t wynik = 0;
    // Starts from the last byte, the most significant: 34 12 gives 0x1234.
    for (int i = bajty - 1; i >= 0; --i)
        wynik = (wynik << 8) | static_cast<uint8_t>(p[i]);
    return wynik;
}

// A 4-byte signed length; negative ones only come from damaged data.
qsizetype TReader::ReadLength() {
    const int32_t dlugosc = static_cast<int32_t>(static_cast<uint32_t>(ReadLittleEndian(4)));
    if (dlugosc < 0) {
        throw EReadError(QStringLiteral("Błąd odczytu strumienia danych: ujemna długość tekstu %1 "
                                        "(pozycja %2).")
                             .arg(dlugosc)
                             .arg(fPozycja - 4));
    }
    return dlugosc;
}

uint8_t TReader::NextTag() const {
    if (fPozycja >= fRozmiar)
        BladOdczytu(1);
    return static_cast<uint8_t>(fDane[fPozycja]);
}

bool TReader::EndOfList() const {
    return NextTag() == vaNull;
}

void TReader::ReadListBegin() {
    const uint8_t znacznik = ReadByte();
    if (znacznik != vaList)
        BladWartosci("początku listy", znacznik);
}

void TReader::ReadListEnd() {
    const uint8_t znacznik = ReadByte();
    if (znacznik != vaNull)
        BladWartosci("końca listy", znacznik);
}

int32_t TReader::ReadInteger() {
    const uint8_t znacznik = ReadByte();
    switch (znacznik) {
    case vaInt8:
        // The narrow signed type restores the sign before widening: byte FE becomes -2, not 254.
        return static_cast<int8_t>(ReadLittleEndian(1));
    case vaInt16:
        return static_cast<int16_t>(ReadLittleEndian(2));
    case vaInt32:
        return static_cast<int32_t>(ReadLittleEndian(4));
    default:
        // A vaInt64 tag also ends here, however small its value; ReadInt64 is the method that
        // takes it.
        BladWartosci("liczby całkowitej", znacznik);
    }
}

int64_t TReader::ReadInt64() {
    // Peeks first, so that any other tag is still there for ReadInteger to consume.
    if (NextTag() == vaInt64) {
        ++fPozycja;
        return static_cast<int64_t>(ReadLittleEndian(8));
    }
    return ReadInteger();
}

bool TReader::ReadBoolean() {
    return ReadByte() == vaTrue;
}

double TReader::ReadFloat() {
    const uint8_t znacznik = ReadByte();
    if (znacznik == vaExtended) {
        const char* p = Take(10);
        unsigned char bajty[10];
        for (int i = 0; i < 10; ++i)
            bajty[i] = static_cast<unsigned char>(p[i]);
        return ExtendedToDouble(bajty);
    }
    if (znacznik == vaDouble) {
        static_assert(std::numeric_limits<double>::is_iec559, "double must be IEEE 754 binary64");
        return std::bit_cast<double>(ReadLittleEndian(8));
    }
    BladWartosci("liczby zmiennoprzecinkowej", znacznik);
}

QString TReader::ReadString() {
    const uint8_t znacznik = ReadByte();
    switch (znacznik) {
    // The two tags differ only in the length field: one byte for vaString, four for vaLString.
    case vaString:
    case vaLString: {
        // The writer puts only ASCII here; other bytes are taken as Latin-1.
        const qsizetype dlugosc = znacznik == vaString ? ReadByte() : ReadLength();
        return QString::fromLatin1(Take(dlugosc), dlugosc);
    }
    case vaUTF8String: {
        const qsizetype dlugosc = ReadLength();
        // Noted before Take moves on, so the error points at the first byte of the text.
        const qsizetype poczatek = fPozycja;
        const char* p = Take(dlugosc);
        bool poprawny = false;
        QString wynik = DekodujUtf8(p, dlugosc, poprawny);
        if (!poprawny) {
            throw EReadError(QStringLiteral("Błąd odczytu strumienia danych: nieprawidłowy tekst UTF-8 "
                                            "(pozycja %1).")
                                 .arg(poczatek));
        }
        return wynik;
    }
    case vaWString: {
        const qsizetype dlugosc = ReadLength();
        // The length counts UTF-16 units, hence twice as many bytes. Taking them before the string
        // is allocated makes a damaged length raise an error instead of requesting a huge buffer.
        const char* p = Take(2 * dlugosc);
        QString wynik(dlugosc, Qt::Uninitialized);
        QChar* cel = wynik.data();
        for (qsizetype i = 0; i < dlugosc; ++i) {
            // Without the unsigned casts a low byte above 7F would sign-extend and overwrite the
            // high byte.
            const auto mlodszy = static_cast<uint8_t>(p[2 * i]);
            const auto starszy = static_cast<uint8_t>(p[2 * i + 1]);
            cel[i] = QChar(static_cast<char16_t>(mlodszy | (starszy << 8)));
        }
        return wynik;
    }
    default:
        BladWartosci("tekstu", znacznik);
    }
}

QString TReader::ReadPropName() {
    const qsizetype dlugosc = ReadByte();
    const qsizetype poczatek = fPozycja;
    const char* p = Take(dlugosc);
    bool poprawny = false;
    QString wynik = DekodujUtf8(p, dlugosc, poprawny);
    if (!poprawny) {
        throw EReadError(QStringLiteral("Błąd odczytu strumienia danych: nieprawidłowa nazwa właściwości "
                                        "(pozycja %1).")
                             .arg(poczatek));
    }
    return wynik;
}

// Splits the value into a 64-bit mantissa with an explicit integer bit, a sign and an exponent
// biased by 16383, then rounds to 53 bits. For 1.0 the mantissa is 2^63 and the exponent 16383, so
// e is 0, q is 2^52 and the stored exponent is 1023.
double TReader::ExtendedToDouble(const unsigned char in[10]) noexcept {
    uint64_t mantysa = 0;
    for (int i = 7; i >= 0; --i)
        mantysa = (mantysa << 8) | in[i];
    const unsigned gora = static_cast<unsigned>(in[8]) | (static_cast<unsigned>(in[9]) << 8);
    const uint64_t znak = (gora & 0x8000) != 0 ? uint64_t{1} << 63 : 0;
    const int wykladnik = static_cast<int>(gora & 0x7FFF);
    constexpr uint64_t BitCalkowity = uint64_t{1} << 63;
    constexpr uint64_t Ulamek52 = (uint64_t{1} << 52) - 1;
    constexpr uint64_t Nieskonczonosc = uint64_t{0x7FF} << 52;
    constexpr uint64_t BitCichy = uint64_t{1} << 51;
    // The value the x87 stores for an invalid operand.
    constexpr uint64_t NieokreslonyNaN = 0xFFF8000000000000ULL;

    if (wykladnik == 0) {
        // Denormals and pseudo-denormals are below 2^-16382: zero as a double.
        return std::bit_cast<double>(znak);
    }
    // The rounding below relies on a set integer bit, so encodings without it leave here, with one
    // fixed NaN whatever their sign.
    if ((mantysa & BitCalkowity) == 0)
        return std::bit_cast<double>(NieokreslonyNaN);
    if (wykladnik == 0x7FFF) {
        // With the integer bit removed, zero means infinity and anything else a NaN.
        const uint64_t ulamek = mantysa & ~BitCalkowity;
        if (ulamek == 0)
            return std::bit_cast<double>(znak | Nieskonczonosc);
        // Keep the upper payload; a NaN whose payload sits only in the
        // dropped bits stays a NaN through the quiet bit.
        uint64_t ladunek = (ulamek >> 11) & Ulamek52;
        if (ladunek == 0)
            ladunek = BitCichy;
        return std::bit_cast<double>(znak | Nieskonczonosc | ladunek);
    }

    // value = mantysa * 2^(e - 63) with mantysa in [2^63, 2^64).
    int e = wykladnik - 16383;
    if (e > 1023)
        return std::bit_cast<double>(znak | Nieskonczonosc);

    // Bits to drop: 11 for a normal result, more below 2^-1022.
    const int przesuniecie = e >= -1022 ? 11 : 11 + (-1022 - e);
    uint64_t q;
    // Handled apart because shifting a 64-bit value by 64 or more is undefined. At e = -1075 the
    // value is at least half of 2^-1074, the smallest subnormal; exactly half goes to the even
    // neighbour, zero. Smaller exponents are below half and give zero.
    if (przesuniecie >= 64) {
        // Only the rounding decides: a half is exactly 2^63 when 64 bits go.
        q = (przesuniecie == 64 && mantysa > BitCalkowity) ? 1 : 0;
    } else {
        q = mantysa >> przesuniecie;
        // The dropped bits decide the rounding. With 11 of them half is 1024: a remainder of 1025
        // rounds up, 1023 down, and 1024 up only when q is odd.
        const uint64_t reszta = mantysa & ((uint64_t{1} << przesuniecie) - 1);
        const uint64_t polowa = uint64_t{1} << (przesuniecie - 1);
        if (reszta > polowa || (reszta == polowa && (q & 1) != 0))
            ++q;
    }

    if (e < -1022) {
        // Subnormal (or rounded up to the smallest normal, whose bits follow
        // on naturally from q == 2^52).
        return std::bit_cast<double>(znak | q);
    }
    // Rounding up 53 one bits carries into a 54th. Halving q and raising the exponent keeps the
    // value, and may push the largest numbers to infinity.
    if (q == (uint64_t{1} << 53)) {
        q >>= 1;
        ++e;
        if (e > 1023)
            return std::bit_cast<double>(znak | Nieskonczonosc);
    }
    // A double does not store its leading bit, so the mask removes 2^52 from q.
    const uint64_t bity = znak | (static_cast<uint64_t>(e + 1023) << 52) | (q & Ulamek52);
    return std::bit_cast<double>(bity);
}
