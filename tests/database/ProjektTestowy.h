#pragma once

#include "EBlad.h"
#include "TKolekcjeDanych.h"
#include "TPolaczenieSQLite.h"
#include "TPrezenterKomunikatow.h"
#include "TProjektDB.h"
#include "WynikDziecka.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// What a test saw of the data layer: every message box, and every statement
// SQLite ran on a traced connection.
struct TPokazanyKomunikat {
    QString Tytul;
    QString Tekst;
    TPrezenterKomunikatow::TIkona Ikona;
};

// Records the boxes for as long as it lives.
class TPrzechwytKomunikatow {
public:
    TPrzechwytKomunikatow() {
        fPoprzedni = TPrezenterKomunikatow::Ustaw(
            [this](const QString& tytul, const QString& tekst, TPrezenterKomunikatow::TIkona ikona) {
                Komunikaty.push_back({tytul, tekst, ikona});
            });
    }
    ~TPrzechwytKomunikatow() { TPrezenterKomunikatow::Ustaw(fPoprzedni); }
    TPrzechwytKomunikatow(const TPrzechwytKomunikatow&) = delete;
    TPrzechwytKomunikatow& operator=(const TPrzechwytKomunikatow&) = delete;

    std::vector<TPokazanyKomunikat> Komunikaty;

private:
    TPrezenterKomunikatow::TFunkcja fPoprzedni;
};

// Every statement text SQLite starts on the connection while it lives.
class TSladPolecen {
public:
    explicit TSladPolecen(TPolaczenieSQLite& polaczenie) : fBaza(polaczenie.Uchwyt()) {
        sqlite3_trace_v2(fBaza, SQLITE_TRACE_STMT, &TSladPolecen::Zapisz, this);
    }
    ~TSladPolecen() { sqlite3_trace_v2(fBaza, 0, nullptr, nullptr); }
    TSladPolecen(const TSladPolecen&) = delete;
    TSladPolecen& operator=(const TSladPolecen&) = delete;

    QStringList Polecenia;

    // The statements of the first transaction, between its BEGIN and COMMIT.
    QStringList PierwszyPakiet() const {
        const qsizetype poczatek = Polecenia.indexOf(QStringLiteral("BEGIN IMMEDIATE TRANSACTION"));
        const qsizetype koniec = Polecenia.indexOf(QStringLiteral("COMMIT"), poczatek);
        if (poczatek < 0 || koniec < 0)
            return {};
        return Polecenia.mid(poczatek + 1, koniec - poczatek - 1);
    }

private:
    static int Zapisz(unsigned, void* kontekst, void* polecenie, void*) {
        auto* slad = static_cast<TSladPolecen*>(kontekst);
        slad->Polecenia.append(QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(polecenie))));
        return 0;
    }

    sqlite3* fBaza;
};

// A fresh folder per test with the data file's path in it.
class ProjektTestowy : public ::testing::Test {
public:
    // Folder and file permissions: read-only, and everything.
    static constexpr QFile::Permissions Odczyt = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                 QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    static constexpr QFile::Permissions Wszystko =
        Odczyt | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;

protected:
    void SetUp() override {
        ASSERT_TRUE(fFolder.isValid());
        fSciezka = fFolder.filePath(QStringLiteral("DataFile.dat"));
    }

    // A complete, empty ledger at fSciezka: made once per test program and
    // copied, since every opening of a new file commits each schema statement.
    void UtworzPustaBaze() {
        static QTemporaryDir wzorzec;
        static const QString plik = [] {
            const QString sciezka = wzorzec.filePath(QStringLiteral("wzorzec.dat"));
            TProjektDB db(std::make_unique<TPlikiDB>(sciezka));
            return sciezka;
        }();
        QFile::remove(fSciezka);
        ASSERT_TRUE(QFile::copy(plik, fSciezka));
    }

    std::unique_ptr<TProjektDB> Otworz(const QString& sciezka) {
        return std::make_unique<TProjektDB>(std::make_unique<TPlikiDB>(sciezka));
    }
    std::unique_ptr<TProjektDB> Otworz() { return Otworz(fSciezka); }

    // The message of the construction's failure; empty when it succeeds.
    QString BladOtwarcia(const QString& sciezka) {
        try {
            Otworz(sciezka);
        } catch (const EBlad& blad) {
            return blad.Komunikat();
        }
        return {};
    }

    // What zadanie returns when run by a user without rights to the files of
    // others: under root, whom permissions do not stop, it runs in a child
    // process as nobody.
    static QString JakoNikt(const std::function<QString()>& zadanie) {
        if (geteuid() != 0)
            return zadanie();
        int lacze[2];
        if (pipe(lacze) != 0)
            return QStringLiteral("pipe");
        const pid_t pid = fork();
        if (pid == 0) {
            close(lacze[0]);
            constexpr uid_t Nikt = 65534;
            if (setgroups(0, nullptr) != 0 || setgid(Nikt) != 0 || setuid(Nikt) != 0)
                _exit(2);
            const QByteArray wynik = zadanie().toUtf8();
            const bool zapisano = write(lacze[1], wynik.constData(), wynik.size()) == wynik.size();
            _exit(zapisano ? 0 : 3);
        }
        close(lacze[1]);
        int status = 0;
        const QByteArray wynik = WynikDziecka(lacze[0], pid, status);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        return QString::fromUtf8(wynik);
    }

    QString BladOtwarciaBezUprawnien(const QString& sciezka) {
        return JakoNikt([&] { return BladOtwarcia(sciezka); });
    }

    // Plain SQL on the file through a connection of its own.
    void Wykonaj(const QString& sql) {
        TPolaczenieSQLite baza(fSciezka);
        baza.Wykonaj(sql);
    }

    QStringList Kolumna(const QString& sql) {
        TPolaczenieSQLite baza(fSciezka);
        QStringList wynik;
        for (TZapytanieSQLite z = baza.Zapytanie(sql); !z.Koniec(); z.Nastepny())
            wynik.append(z.JestNull(0) ? QStringLiteral("NULL") : z.Tekst(0));
        return wynik;
    }

    QString Wartosc(const QString& sql) {
        const QStringList wynik = Kolumna(sql);
        return wynik.isEmpty() ? QString() : wynik.first();
    }

    static QByteArray Zawartosc(const QString& sciezka) {
        QFile plik(sciezka);
        return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
    }

    QTemporaryDir fFolder;
    QString fSciezka;
};
