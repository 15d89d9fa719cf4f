#pragma once

#include <QString>
#include <stdexcept>

// The one error type of the ledger library. It carries the Polish message
// that the host or the window shows to the user; what() gives it in UTF-8.
class EBlad : public std::runtime_error {
public:
    explicit EBlad(const QString& komunikat)
        : std::runtime_error(komunikat.toStdString()), fKomunikat(komunikat) {}
    const QString& Komunikat() const noexcept { return fKomunikat; }

private:
    QString fKomunikat;
};

// A text that does not convert to a number or a date.
class EConvertError : public EBlad {
public:
    using EBlad::EBlad;
};

// Index and policy violations of the list classes.
class EListError : public EBlad {
public:
    using EBlad::EBlad;
};

// A value outside a list's allowed range.
class EOutOfRange : public EListError {
public:
    using EListError::EListError;
};

// A value stream that is truncated or does not hold what the reader expects.
class EReadError : public EBlad {
public:
    using EBlad::EBlad;
};
