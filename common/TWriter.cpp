/*
 * Appends values to fBufor as a tag byte followed by a little-endian payload, the layout TReader
 * decodes. Integers take the narrowest signed width that holds them, and texts take one of four
 * forms chosen by content and length. Floats are widened to the 10-byte extended format, which
 * loses nothing. Nothing here checks that WriteListBegin and WriteListEnd are paired or that names
 * precede their values, so the caller must keep that order.
 */
#include "TWriter.h"

#include "EBlad.h"

#include <bit>
#include <limits>

namespace {

// TReader.cpp repeats these numbers in its own enum; a change on one side alone makes streams
// unreadable.
enum Znacznik : uint8_t {
    vaNull = 0,
    vaList = 1,
    vaInt8 = 2,
    vaInt16 = 3,
    vaInt32 = 4,
    vaExtended = 5,
    vaString = 6,
    vaFalse = 8,
    vaTrue = 9,
    vaLString = 12,
    vaWString = 18,
    vaInt64 = 19,
    vaUTF8String = 20,
};

// An empty text also gives true, which is why WriteString tests for it separately.
bool TylkoAscii(const QString& tekst) {
    for (const QChar znak : tekst) {
        if (znak.unicode() > 0x7F)
            return false;
    }
    return true;
}

// A lone surrogate has no UTF-8 form; such a text must keep its UTF-16 units.
bool MaPojedynczySurogat(const QString& tekst) {
    const qsizetype n = tekst.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar znak = tekst.at(i);
        if (znak.isHighSurrogate()) {
            if (i + 1 < n && tekst.at(i + 1).isLowSurrogate()) {
                // Steps over the low half of a valid pair, which would otherwise be taken for a
                // lone one on the next turn.
                ++i;
                continue;
            }
            return true;
        }
        if (znak.isLowSurrogate())
            return true;
    }
    return false;
}

[[noreturn]] void ZaDlugi(qsizetype dlugosc) {
    throw EBlad(
        QStringLiteral("Tekst o długości %1 jest za długi do zapisania w strumieniu danych.").arg(dlugosc));
}

} // namespace

// Lowest byte first: 0x1234 in two bytes gives 34 12. Higher bits are dropped silently, so the
// caller must choose a sufficient width.
void TWriter::WriteLittleEndian(uint64_t wartosc, int bajty) {
    for (int i = 0; i < bajty; ++i) {
        WriteByte(static_cast<uint8_t>(wartosc & 0xFF));
        wartosc >>= 8;
    }
}

void TWriter::WriteLength(qsizetype dlugosc) {
    // TReader takes the length as a signed 32-bit number, so a larger one would come back
    // negative.
    if (dlugosc > std::numeric_limits<int32_t>::max())
        ZaDlugi(dlugosc);
    WriteLittleEndian(static_cast<uint64_t>(dlugosc), 4);
}

void TWriter::WriteListBegin() {
    WriteByte(vaList);
}

void TWriter::WriteListEnd() {
    WriteByte(vaNull);
}

void TWriter::WriteInteger(int64_t wartosc) {
    const uint64_t bity = static_cast<uint64_t>(wartosc);
    // The limits are those of signed types because the reader sign-extends: 127 fits one byte,
    // while 128 needs two or it would read back as -128.
    if (wartosc >= -128 && wartosc <= 127) {
        WriteByte(vaInt8);
        WriteLittleEndian(bity, 1);
    } else if (wartosc >= -32768 && wartosc <= 32767) {
        WriteByte(vaInt16);
        WriteLittleEndian(bity, 2);
    } else if (wartosc >= std::numeric_limits<int32_t>::min() &&
               wartosc <= std::numeric_limits<int32_t>::max()) {
        WriteByte(vaInt32);
        WriteLittleEndian(bity, 4);
    } else {
        // Such a value can be read back only with ReadInt64; ReadInteger rejects the tag.
        WriteByte(vaInt64);
        WriteLittleEndian(bity, 8);
    }
}

void TWriter::WriteBoolean(bool wartosc) {
    WriteByte(wartosc ? vaTrue : vaFalse);
}

void TWriter::WriteFloat(double wartosc) {
    unsigned char bajty[10];
    DoubleToExtended(wartosc, bajty);
    WriteByte(vaExtended);
    fBufor.append(reinterpret_cast<const char*>(bajty), 10);
}

void TWriter::WriteString(const QString& tekst) {
    if (!tekst.isEmpty() && TylkoAscii(tekst)) {
        const QByteArray ascii = tekst.toLatin1();
        if (ascii.size() <= 255) {
            WriteByte(vaString);
            WriteLittleEndian(static_cast<uint64_t>(ascii.size()), 1);
        } else {
            WriteByte(vaLString);
            WriteLength(ascii.size());
        }
        fBufor.append(ascii);
        return;
    }
    if (!tekst.isEmpty() && !MaPojedynczySurogat(tekst)) {
        const QByteArray utf8 = tekst.toUtf8();
        // UTF-8 is used only when strictly shorter than UTF-16: "zł" takes 3 bytes against 4, but
        // "ł" alone takes 2 against 2 and goes on to the wide form.
        if (utf8.size() < 2 * tekst.size()) {
            WriteByte(vaUTF8String);
            WriteLength(utf8.size());
            fBufor.append(utf8);
            return;
        }
    }
    // Empty texts, lone surrogates and texts that UTF-8 would not shorten arrive here. The length
    // is in UTF-16 units, not bytes.
    WriteByte(vaWString);
    WriteLength(tekst.size());
    for (const QChar znak : tekst)
        WriteLittleEndian(znak.unicode(), 2);
}

void TWriter::WritePropName(const QString& nazwa) {
    const QByteArray bajty = nazwa.toUtf8();
    // The length must fit one byte and is counted after encoding, so a name with Polish letters
    // reaches the limit in fewer characters. The check precedes any output.
    if (bajty.size() > 255) {
        throw EBlad(QStringLiteral("Nazwa właściwości \"%1\" jest za długa do zapisania w strumieniu danych.")
                        .arg(nazwa));
    }
    WriteLittleEndian(static_cast<uint64_t>(bajty.size()), 1);
    fBufor.append(bajty);
}

void TWriter::DoubleToExtended(double wartosc, unsigned char out[10]) noexcept {
    static_assert(std::numeric_limits<double>::is_iec559, "double must be IEEE 754 binary64");
    const uint64_t bity = std::bit_cast<uint64_t>(wartosc);
    const uint16_t znak = (bity >> 63) != 0 ? 0x8000 : 0;
    const int wykladnik = static_cast<int>((bity >> 52) & 0x7FF);
    const uint64_t ulamek = bity & ((uint64_t{1} << 52) - 1);

    // Both stay zero for a zero value, which then keeps only its sign.
    uint64_t mantysa = 0;
    uint16_t wykladnikRozszerzony = 0;
    if (wykladnik == 0x7FF) {
        // Infinity or NaN: the payload keeps its place below the integer bit.
        wykladnikRozszerzony = 0x7FFF;
        mantysa = (uint64_t{1} << 63) | (ulamek << 11);
    } else if (wykladnik != 0) {
        // Exchanges the double's exponent bias for the extended one: 1.0 goes from 1023 to 16383.
        // The mantissa gains the explicit integer bit, with the 52 fraction bits moved up 11
        // places to lie directly below it.
        wykladnikRozszerzony = static_cast<uint16_t>(wykladnik - 1023 + 16383);
        mantysa = (uint64_t{1} << 63) | (ulamek << 11);
    } else if (ulamek != 0) {
        // A subnormal double is ulamek * 2^-1074; the wider exponent range of
        // the extended format holds it as a normal number.
        const int przesuniecie = std::countl_zero(ulamek);
        // Brings the highest set bit to bit 63 and lowers the exponent to match. For ulamek = 1
        // the shift is 63 and the exponent 63 - 63 - 1074 + 16383 = 15309, which stands for
        // 2^-1074.
        mantysa = ulamek << przesuniecie;
        wykladnikRozszerzony = static_cast<uint16_t>(63 - przesuniecie - 1074 + 16383);
    }
    const uint16_t gora = static_cast<uint16_t>(znak | wykladnikRozszerzony);
    // Extracting bytes by shifts keeps the stored order independent of the machine's.
    for (int i = 0; i < 8; ++i)
        out[i] = static_cast<unsigned char>((mantysa >> (8 * i)) & 0xFF);
    out[8] = static_cast<unsigned char>(gora & 0xFF);
    out[9] = static_cast<unsigned char>(gora >> 8);
}
