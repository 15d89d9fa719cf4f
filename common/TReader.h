#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// Reads what TWriter writes. Every read checks the bounds first; a truncated
// stream or an unexpected tag raises EReadError and never reads past the end.
class TReader {
public:
    explicit TReader(const QByteArray& bufor) : fBufor(bufor) {}

    void ReadListBegin();      // expects tag 1
    void ReadListEnd();        // expects tag 0
    bool EndOfList() const;    // the next tag is 0 (does not consume it)
    int32_t ReadInteger();     // tags 2, 3, 4
    int64_t ReadInt64();       // tags 2, 3, 4, 19
    bool ReadBoolean();        // true for tag 9, false for any other tag byte
    double ReadFloat();        // tag 5 (10-byte extended) or 21 (8-byte double)
    QString ReadString();      // tags 6, 12, 20, 18
    QString ReadPropName();
    uint8_t NextTag() const;   // peeks; raises at the end of the stream

    int Position() const { return fPozycja; }
    bool AtEnd() const { return fPozycja >= fBufor.size(); }

    // The nearest double to a 10-byte x87 extended value (ties to even);
    // too large gives infinity, too small zero or a subnormal.
    static double ExtendedToDouble(const unsigned char in[10]) noexcept;

private:
    uint8_t ReadByte();
    uint64_t ReadLittleEndian(int bajty);
    const char* Take(qsizetype ile);
    [[noreturn]] static void BladOdczytu();
    [[noreturn]] static void BladWartosci();

    const QByteArray& fBufor;
    qsizetype fPozycja = 0;
};
