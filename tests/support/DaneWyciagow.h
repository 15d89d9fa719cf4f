#pragma once

// The sample bank statements of tests/statements/dane, for the tests of the
// programs that read and import them (each defines PENNARO_DANE_WYCIAGOW).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

inline QString DaneWyciagu(const char* nazwa) {
    return QDir(QStringLiteral(PENNARO_DANE_WYCIAGOW)).filePath(QString::fromUtf8(nazwa));
}

// The MT940 sample cut after its first `ile` operations, written into
// `folder`: an earlier statement the whole one overlaps.
inline QString PoczatekWyciagu(const QDir& folder, int ile) {
    QFile wzor(DaneWyciagu("mt940_tylda.sta"));
    if (!wzor.open(QIODevice::ReadOnly))
        return {};
    QByteArray tekst;
    int operacje = 0;
    for (const QByteArray& wiersz : wzor.readAll().split('\n')) {
        if (wiersz.startsWith(":61:") && ++operacje > ile)
            break;
        tekst += wiersz + '\n';
    }
    const QString sciezka = folder.filePath(QStringLiteral("poczatek.sta"));
    QFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly) || plik.write(tekst + "-\r\n") < 0)
        return {};
    return sciezka;
}
