#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// Writes values in the toolkit's tagged component-stream format: a tag byte,
// then the value's bytes, little-endian. Floats are 10-byte x87 extended.
// The bytes are appended to the buffer given to the constructor.
class TWriter {
public:
    explicit TWriter(QByteArray& bufor) : fBufor(bufor) {}

    void WriteListBegin();                  // tag 1
    void WriteListEnd();                    // tag 0
    void WriteInteger(int64_t wartosc);     // tags 2, 3, 4 or 19, the smallest that holds it
    void WriteBoolean(bool wartosc);        // tags 8 / 9
    void WriteFloat(double wartosc);        // tag 5, 10 bytes extended precision
    void WriteString(const QString& tekst); // tags 6, 12, 20 or 18
    // A property name: its length in one byte, then its bytes (UTF-8, which
    // is ASCII for every name in use), no tag. Throws EBlad above 255 bytes.
    void WritePropName(const QString& nazwa);

    // The 10-byte x87 extended form of a double. Exact: every double,
    // subnormals, signed zeros, infinities and NaN payloads included.
    static void DoubleToExtended(double wartosc, unsigned char out[10]) noexcept;

private:
    void WriteByte(uint8_t b) { fBufor.append(static_cast<char>(b)); }
    void WriteLittleEndian(uint64_t wartosc, int bajty);
    void WriteLength(qsizetype dlugosc);

    QByteArray& fBufor;
};
