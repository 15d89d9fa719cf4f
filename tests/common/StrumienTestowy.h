#pragma once

// Shared by the value-stream tests: hex views of bytes and writing a stream.

#include "TWriter.h"

#include <QByteArray>
#include <bit>
#include <cstdint>
#include <functional>
#include <string>

namespace StrumienTestowy {

inline std::string Hex(const QByteArray& bajty) {
    return bajty.toHex(' ').toStdString();
}

inline QByteArray ZHex(const char* hex) {
    return QByteArray::fromHex(QByteArray(hex));
}

inline uint64_t Bity(double d) {
    return std::bit_cast<uint64_t>(d);
}

inline QByteArray Zapisz(const std::function<void(TWriter&)>& zapis) {
    QByteArray bufor;
    TWriter writer(bufor);
    zapis(writer);
    return bufor;
}

} // namespace StrumienTestowy
