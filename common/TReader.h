#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// Reads what TWriter writes. Every read checks the bounds first; a truncated
// stream or an unexpected tag raises EReadError and never reads past the end.
// The reader keeps its own (shared, not copied) reference to the bytes.
class TReader {
public:
    explicit TReader(QByteArray bufor);

    void ReadListBegin();    // expects tag 1
    void ReadListEnd();      // expects tag 0
    bool EndOfList() const;  // the next tag is 0 (does not consume it); raises at the end
    int32_t ReadInteger();   // tags 2, 3, 4
    int64_t ReadInt64();     // tags 2, 3, 4, 19
    bool ReadBoolean();      // true for tag 9, false for any other tag byte
    double ReadFloat();      // tag 5 (10-byte extended) or 21 (8-byte double)
    QString ReadString();    // tags 6, 12, 20, 18
    QString ReadPropName();  // a length byte and UTF-8 bytes, no tag
    uint8_t NextTag() const; // peeks; raises at the end of the stream

    qsizetype Position() const { return fPozycja; }
    bool AtEnd() const { return fPozycja >= fRozmiar; }

    // The nearest double to a 10-byte x87 extended value (ties to even);
    // too large gives infinity, too small zero or a subnormal. Encodings the
    // x87 rejects (unnormals, pseudo-infinities, pseudo-NaNs) give a NaN.
    static double ExtendedToDouble(const unsigned char in[10]) noexcept;

private:
    uint8_t ReadByte();
    uint64_t ReadLittleEndian(int bajty);
    const char* Take(qsizetype ile);
    qsizetype ReadLength();
    [[noreturn]] void BladOdczytu(qsizetype potrzeba) const;
    [[noreturn]] void BladWartosci(const char* oczekiwano, uint8_t znacznik) const;

    QByteArray fBufor;
    const char* fDane;
    qsizetype fRozmiar;
    qsizetype fPozycja = 0;
};
