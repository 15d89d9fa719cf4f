#pragma once

#include "TPolaczenieSQLite.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A fresh folder per test and a connection to a file in it.
class BazaTestowa : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fFolder.isValid());
        fSciezka = fFolder.filePath(QStringLiteral("DataFile.dat"));
        fBaza.Otworz(fSciezka);
    }

    // The first column of every row, as text.
    QStringList Kolumna(const QString& sql) {
        QStringList wynik;
        for (TZapytanieSQLite zapytanie = fBaza.Zapytanie(sql); !zapytanie.Koniec(); zapytanie.Nastepny())
            wynik.append(zapytanie.Tekst(0));
        return wynik;
    }

    QString Wartosc(const QString& sql) {
        const QStringList wynik = Kolumna(sql);
        return wynik.isEmpty() ? QString() : wynik.first();
    }

    QTemporaryDir fFolder;
    QString fSciezka;
    TPolaczenieSQLite fBaza;
};
