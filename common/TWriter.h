#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// Writes values in the toolkit's tagged component-stream format: a tag byte,
// then the value's bytes, little-endian. Floats are 10-byte x87 extended.
class TWriter {
public:
    explicit TWriter(QByteArray& bufor) : fBufor(bufor) {}

    void WriteListBegin();                 // tag 1
    void WriteListEnd();                   // tag 0
    void WriteInteger(int64_t wartosc);    // tags 2, 3, 4 or 19, the smallest that holds it
    void WriteBoolean(bool wartosc);       // tags 8 / 9
    void WriteFloat(double wartosc);       // tag 5, 10 bytes extended precision
    void WriteString(const QString& tekst);  // tags 6, 12, 20 or 18
    // A property name: its length in one byte, then its ASCII bytes, no tag.
    void WritePropName(const QString& nazwa);

    // The 10-byte x87 extended form of a double (exact: every double fits).
    static void DoubleToExtended(double wartosc, unsigned char out[10]) noexcept;

private:
    void WriteByte(uint8_t b) { fBufor.append(static_cast<char>(b)); }
    void WriteLittleEndian(uint64_t wartosc, int bajty);

    QByteArray& fBufor;
};
