#pragma once

#include "TOknoKomunikatu.h"

#include <QString>

#include <cstdio>

// What the launcher prints: messages on the standard error, outcomes on the
// standard output, one line per line of the text.
inline void Wypisz(const QString& tekst) {
    std::fprintf(stderr, "%s\n", tekst.toLocal8Bit().constData());
}

inline void WypiszWynik(QString tekst) {
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    std::printf("%s\n", tekst.toLocal8Bit().constData());
    std::fflush(stdout);
}

// Nobody can answer a box without a window: write it out and take the safe answer.
inline void WypisujKomunikatyOkna() {
    TOknoKomunikatu::UstawOdpowiadajacego([](const TOknoKomunikatu::TKomunikat& k) {
        QString tresc = k.tresc;
        tresc.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        Wypisz(k.tytul + QStringLiteral(": ") + tresc);
        return k.przyciski == TOknoKomunikatu::TPrzyciski::OK ? TOknoKomunikatu::TOdpowiedz::OK
                                                              : TOknoKomunikatu::TOdpowiedz::Nie;
    });
}
