#pragma once

#include <QObject>
#include <QString>

#include <stdexcept>

// A window's control found by its objectName, as a user's script or a test
// would find it; a missing or mistyped control fails the test that asked.
template <class T> T* Kontrolka(const QObject& okno, const char* nazwa) {
    T* kontrolka = okno.findChild<T*>(QString::fromLatin1(nazwa));
    if (!kontrolka)
        throw std::logic_error(std::string("no control named ") + nazwa);
    return kontrolka;
}
