#pragma once

#include "ProjektTestowy.h"
#include "TOperacjeRejestru.h"
#include "TWadliwyVFS.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <iostream>
#include <map>
#include <string>

// One run of an operation, from a fresh copy of its starting file.
struct TPrzebieg {
    QString Sciezka;
    QString FolderKopii;
    std::unique_ptr<TProjektDB> Db;
    // The register's commands over Db, for operations that use them.
    std::unique_ptr<TOperacjeRejestru> Rejestr;
    // The outcome of an operation that reports by returning text.
    QString Wynik;
};

// What the ledger holds before the operation starts.
enum class TPoczatek { BrakPliku, PustaBaza, WlasnySchemat };

// An operation whose writes must land whole or not at all.
struct TOperacja {
    const char* Nazwa;
    TPoczatek Poczatek;
    // Run on the starting file: rows for an empty ledger, or the whole
    // schema of an old file.
    const char* Wiersze;
    // Runs before the fault is armed: opens the project and edits memory.
    void (*Przygotuj)(TPrzebieg&);
    // Runs with the fault armed.
    void (*Wykonaj)(TPrzebieg&);
    // Columns written with the clock or at random, "Tabela.Kolumna" or
    // "Tabela.*", separated by commas: only their presence is compared.
    const char* Maska;
    // A failed opening must leave the file byte for byte as it found it, and
    // of a new file nothing but an empty one.
    bool Otwarcie;
    // The outcome text is the report; true when it tells of a failure.
    bool (*ZwrociloNiepowodzenie)(const TPrzebieg&);
    // The backup folder must hold no copy or one sound, complete copy.
    bool Kopia;
};

// Test names carry the operation; the parameter prints as its name too.
inline void PrintTo(const TOperacja& operacja, std::ostream* os) {
    *os << operacja.Nazwa;
}

// One kind of fault: which operation fails, with what, and for how long.
struct TAwaria {
    const char* Nazwa;
    TWadliwyVFS::TRodzaj Rodzaj;
    int Kod;
    bool Trwala;
    // What the user must be told, in any letter case.
    const char* Przyczyna;
};

inline const TAwaria Awarie[] = {
    // A full disk stays full: every later write fails too, the rollback's included.
    {"zapis-pelny-dysk", TWadliwyVFS::TRodzaj::Zapis, SQLITE_FULL, true, "zabrakło miejsca"},
    {"zapis-blad", TWadliwyVFS::TRodzaj::Zapis, SQLITE_IOERR_WRITE, false, "wejścia-wyjścia"},
    {"synchronizacja-pelny-dysk", TWadliwyVFS::TRodzaj::Synchronizacja, SQLITE_FULL, false,
     "zabrakło miejsca"},
    {"synchronizacja-blad", TWadliwyVFS::TRodzaj::Synchronizacja, SQLITE_IOERR_FSYNC, false,
     "wejścia-wyjścia"},
    {"obciecie-blad", TWadliwyVFS::TRodzaj::Obciecie, SQLITE_IOERR_TRUNCATE, false, "wejścia-wyjścia"},
    {"odczyt-blad", TWadliwyVFS::TRodzaj::Odczyt, SQLITE_IOERR_READ, false, "wejścia-wyjścia"},
};

// Every fault point of an operation in turn: the run fails there, and the
// file must then be sound and hold the state before the operation or the
// state after it, and a reported failure must name its cause.
class ProjektAwarie : public ProjektTestowy {
protected:
    // More reads than this are swept with a stride: each point costs a whole
    // run, and neighbouring reads of one statement fail the same way.
    static constexpr int64_t NajwiecejOdczytow = 400;

    void SetUp() override {
        ProjektTestowy::SetUp();
        fWzorzec = fFolder.filePath(QStringLiteral("wzorzec.dat"));
        fFolderKopii = fFolder.filePath(QStringLiteral("kopie"));
    }

    // The file's content as text: the schema, then every table's rows in
    // rowid order, masked columns as "*"; one line for a missing or empty
    // file or one without a single table. integralnosc gets the answer of
    // integrity_check.
    static QStringList Stan(const QString& sciezka, const QStringList& maska, QString& integralnosc) {
        const QFileInfo info(sciezka);
        if (!info.exists() || info.size() == 0) {
            integralnosc = QStringLiteral("ok");
            return {QStringLiteral("<brak bazy>")};
        }
        try {
            // The first connection rolls a hot journal back, as the next opening would.
            TPolaczenieSQLite baza(sciezka);
            QStringList wyniki;
            for (TZapytanieSQLite z = baza.Zapytanie(QStringLiteral("PRAGMA integrity_check")); !z.Koniec();
                 z.Nastepny())
                wyniki.append(z.Tekst(0));
            integralnosc = wyniki.join(QStringLiteral("; "));
            QStringList stan;
            QStringList tabele;
            for (TZapytanieSQLite z = baza.Zapytanie(QStringLiteral(
                     "SELECT type, name, ifnull(sql, '') FROM sqlite_master ORDER BY type, name"));
                 !z.Koniec(); z.Nastepny()) {
                stan.append(z.Tekst(0) + QLatin1Char(' ') + z.Tekst(1) + QLatin1Char(' ') + z.Tekst(2));
                if (z.Tekst(0) == QStringLiteral("table"))
                    tabele.append(z.Tekst(1));
            }
            for (const QString& tabela : std::as_const(tabele)) {
                const QString wszystkie = tabela + QStringLiteral(".*");
                QStringList wiersze;
                for (TZapytanieSQLite z =
                         baza.Zapytanie(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(tabela));
                     !z.Koniec(); z.Nastepny()) {
                    QStringList pola;
                    for (int i = 0; i < z.IloscKolumn(); ++i) {
                        if (maska.contains(wszystkie) ||
                            maska.contains(tabela + QLatin1Char('.') + z.NazwaKolumny(i)))
                            pola.append(QStringLiteral("*"));
                        else
                            pola.append(z.JestNull(i) ? QStringLiteral("NULL") : z.Tekst(i));
                    }
                    wiersze.append(QStringLiteral("  ") + pola.join(QLatin1Char('|')));
                }
                stan.append(QStringLiteral("#%1: %2").arg(tabela).arg(wiersze.size()));
                stan += wiersze;
            }
            // A file without a single schema object holds nothing of a
            // ledger: to the next opening it is a new file.
            if (stan.isEmpty())
                return {QStringLiteral("<brak bazy>")};
            return stan;
        } catch (const EBlad& blad) {
            integralnosc = blad.Komunikat();
            return {QStringLiteral("<nieczytelna baza>")};
        }
    }

    // The schema objects and the tables whose row counts differ between the
    // found state and the states before and after: what a failure looked like.
    static QString Roznica(const QStringList& stan, const QStringList& przed, const QStringList& po) {
        const auto liczby = [](const QStringList& s) {
            std::map<QString, QString> wynik;
            int obiekty = 0;
            for (const QString& linia : s) {
                if (linia.startsWith(QLatin1Char('#'))) {
                    const qsizetype dwukropek = linia.lastIndexOf(QLatin1Char(':'));
                    wynik[linia.mid(1, dwukropek - 1)] = linia.mid(dwukropek + 2);
                } else if (!linia.startsWith(QLatin1Char(' ')) && !linia.startsWith(QLatin1Char('<'))) {
                    ++obiekty;
                }
            }
            wynik[QStringLiteral("(obiekty schematu)")] = QString::number(obiekty);
            return wynik;
        };
        const auto teraz = liczby(stan), a = liczby(przed), b = liczby(po);
        std::map<QString, int> nazwy;
        for (const auto* m : {&teraz, &a, &b})
            for (const auto& [nazwa, _] : *m)
                nazwy[nazwa] = 0;
        const auto pobierz = [](const std::map<QString, QString>& m, const QString& k) {
            const auto it = m.find(k);
            return it == m.end() ? QStringLiteral("-") : it->second;
        };
        QStringList opis;
        for (const auto& [nazwa, _] : nazwy) {
            const QString x = pobierz(teraz, nazwa), y = pobierz(a, nazwa), z = pobierz(b, nazwa);
            if (x != y || x != z)
                opis.append(QStringLiteral("%1 %2 (przed %3, po %4)").arg(nazwa, x, y, z));
        }
        if (opis.isEmpty())
            opis.append(QStringLiteral("the same row counts, other values"));
        return opis.join(QStringLiteral(", "));
    }

    void PrzygotujPoczatek(const TOperacja& op) {
        QFile::remove(fWzorzec);
        if (op.Poczatek == TPoczatek::BrakPliku)
            return;
        if (op.Poczatek == TPoczatek::PustaBaza)
            UtworzPustaBaze();
        else
            QFile::remove(fSciezka);
        if (op.Wiersze)
            Wykonaj(QString::fromUtf8(op.Wiersze));
        ASSERT_TRUE(QFile::copy(fSciezka, fWzorzec));
    }

    void OdtworzPoczatek(const TOperacja& op) {
        for (const QString& plik : QDir(fFolder.path()).entryList(QDir::Files))
            if (plik != QFileInfo(fWzorzec).fileName())
                QFile::remove(fFolder.filePath(plik));
        QDir(fFolderKopii).removeRecursively();
        if (op.Poczatek != TPoczatek::BrakPliku)
            QFile::copy(fWzorzec, fSciezka);
    }

    // The state the operation starts from: the starting file as its
    // preparation leaves it (which may save, as an undo's entry does).
    QStringList StanPrzed(const TOperacja& op, const QStringList& maska, QString& integralnosc) {
        OdtworzPoczatek(op);
        {
            TPrzechwytKomunikatow przechwyt;
            TPrzebieg p{fSciezka, fFolderKopii, nullptr, nullptr, {}};
            op.Przygotuj(p);
        }
        return Stan(fSciezka, maska, integralnosc);
    }

    struct TRezultat {
        bool Zgloszono = false;
        QStringList Komunikaty;
        int64_t Wstrzykniete = 0;
        std::array<int64_t, TWadliwyVFS::IloscRodzajow> Punkty{};
        QString Integralnosc;
        QStringList Stan;
        QString Kopia; // what is wrong in the backup folder
    };

    // One run: unarmed when awaria is null, which counts the fault points.
    TRezultat Uruchom(const TOperacja& op, const QStringList& maska, const TAwaria* awaria, int64_t n) {
        OdtworzPoczatek(op);
        TPrzebieg p{fSciezka, fFolderKopii, nullptr, nullptr, {}};
        op.Przygotuj(p);
        TRezultat r;
        {
            TPrzechwytKomunikatow przechwyt;
            if (awaria)
                fVfs.Uzbroj(awaria->Rodzaj, n, awaria->Kod, awaria->Trwala);
            else
                fVfs.ZerujLiczniki();
            try {
                op.Wykonaj(p);
            } catch (const EBlad& blad) {
                r.Zgloszono = true;
                r.Komunikaty.append(blad.Komunikat());
            } catch (const std::exception& blad) {
                r.Zgloszono = true;
                r.Komunikaty.append(QStringLiteral("unexpected exception: ") +
                                    QString::fromLocal8Bit(blad.what()));
            }
            p.Rejestr.reset();
            p.Db.reset();
            fVfs.Rozbroj();
            r.Wstrzykniete = fVfs.Wstrzykniete();
            for (int i = 0; i < TWadliwyVFS::IloscRodzajow; ++i)
                r.Punkty[i] = fVfs.Licznik(static_cast<TWadliwyVFS::TRodzaj>(i));
            // An information box (where a copy made before an upgrade lies)
            // reports no failure.
            for (const TPokazanyKomunikat& k : przechwyt.Komunikaty) {
                r.Zgloszono = r.Zgloszono || k.Ikona != TPrezenterKomunikatow::TIkona::Informacja;
                r.Komunikaty.append(k.Tekst);
            }
        }
        if (op.ZwrociloNiepowodzenie && op.ZwrociloNiepowodzenie(p)) {
            r.Zgloszono = true;
            r.Komunikaty.append(p.Wynik);
        }
        r.Stan = Stan(fSciezka, maska, r.Integralnosc);
        if (op.Kopia)
            r.Kopia = SprawdzFolderKopii(r.Stan);
        return r;
    }

    // No copy at all, or exactly one that is sound and equals the ledger.
    QString SprawdzFolderKopii(const QStringList& stanBazy) {
        const QStringList pliki = QDir(fFolderKopii).entryList(QDir::Files | QDir::Hidden);
        if (pliki.isEmpty())
            return {};
        if (pliki.size() > 1)
            return QStringLiteral("files left in the backup folder: ") + pliki.join(QStringLiteral(", "));
        const QString kopia = QDir(fFolderKopii).filePath(pliki.first());
        if (!pliki.first().startsWith(QStringLiteral("DataFile ")) ||
            !pliki.first().endsWith(QStringLiteral(".dat")))
            return QStringLiteral("a temporary file left behind: ") + pliki.first();
        QString integralnosc;
        const QStringList stanKopii = Stan(kopia, {}, integralnosc);
        if (integralnosc != QStringLiteral("ok"))
            return QStringLiteral("the copy fails integrity_check: ") + integralnosc;
        if (stanKopii != stanBazy)
            return QStringLiteral("the copy is not the ledger: ") + Roznica(stanKopii, stanBazy, stanBazy);
        return {};
    }

    struct TProblem {
        int Ile = 0;
        int64_t PierwszeN = 0;
        QString Opis;
    };

    void Przemiataj(const TOperacja& op) {
        fVfs.PomijajSynchronizacje(true);
        PrzygotujPoczatek(op);
        const QStringList maska =
            op.Maska ? QString::fromUtf8(op.Maska).split(QLatin1Char(','), Qt::SkipEmptyParts)
                     : QStringList();
        const QByteArray bajtyPrzed =
            op.Poczatek == TPoczatek::BrakPliku ? QByteArray() : Zawartosc(fWzorzec);
        QString integralnoscPrzed;
        const QStringList przed = StanPrzed(op, maska, integralnoscPrzed);
        ASSERT_EQ(integralnoscPrzed, QStringLiteral("ok"));

        // Unarmed, twice: the points to sweep, the state after, and proof
        // that the mask leaves nothing that changes from run to run.
        const TRezultat wzorcowy = Uruchom(op, maska, nullptr, 0);
        ASSERT_FALSE(wzorcowy.Zgloszono) << wzorcowy.Komunikaty.join(QLatin1Char('\n'));
        ASSERT_EQ(wzorcowy.Integralnosc, QStringLiteral("ok"));
        ASSERT_TRUE(wzorcowy.Kopia.isEmpty()) << wzorcowy.Kopia;
        const QStringList& po = wzorcowy.Stan;
        const TRezultat powtorzony = Uruchom(op, maska, nullptr, 0);
        ASSERT_EQ(powtorzony.Stan, po) << Roznica(powtorzony.Stan, po, po);

        int64_t wszystkiePunkty = 0;
        int niepowodzenia = 0;
        std::cout << op.Nazwa << ": points write " << wzorcowy.Punkty[0] << ", sync " << wzorcowy.Punkty[1]
                  << ", truncate " << wzorcowy.Punkty[2] << ", read " << wzorcowy.Punkty[3] << "\n";
        for (const TAwaria& awaria : Awarie) {
            const int64_t punkty = wzorcowy.Punkty[static_cast<int>(awaria.Rodzaj)];
            const int64_t krok =
                awaria.Rodzaj == TWadliwyVFS::TRodzaj::Odczyt
                    ? std::max<int64_t>(1, (punkty + NajwiecejOdczytow - 1) / NajwiecejOdczytow)
                    : 1;
            std::map<std::string, TProblem> problemy;
            const auto zglos = [&](const char* rodzaj, int64_t n, const QString& opis) {
                TProblem& p = problemy[rodzaj];
                if (p.Ile++ == 0) {
                    p.PierwszeN = n;
                    p.Opis = opis;
                }
            };
            int64_t przebiegi = 0;
            int zgloszone = 0, wStaniePo = 0;
            for (int64_t n = 1; n <= punkty; n += krok) {
                ++przebiegi;
                const TRezultat r = Uruchom(op, maska, &awaria, n);
                if (r.Zgloszono)
                    ++zgloszone;
                if (r.Stan == po)
                    ++wStaniePo;
                if (r.Integralnosc != QStringLiteral("ok"))
                    zglos("integrity_check fails", n, r.Integralnosc);
                else if (r.Stan != przed && r.Stan != po)
                    zglos("a state in between", n, Roznica(r.Stan, przed, po));
                if (op.Otwarcie && r.Zgloszono && op.Poczatek == TPoczatek::BrakPliku) {
                    if (r.Stan != przed)
                        zglos("a failed opening left a ledger behind", n, Roznica(r.Stan, przed, po));
                } else if (op.Otwarcie && r.Zgloszono) {
                    const QByteArray bajty = Zawartosc(fSciezka);
                    if (bajty != bajtyPrzed)
                        zglos("a failed opening changed the file", n,
                              QStringLiteral("%1 bytes before, %2 after; %3")
                                  .arg(bajtyPrzed.size())
                                  .arg(bajty.size())
                                  .arg(Roznica(r.Stan, przed, po)));
                }
                if (r.Wstrzykniete > 0 && !r.Zgloszono && r.Stan == przed && przed != po)
                    zglos("the change was lost and nothing was reported", n, QString());
                if (r.Zgloszono && !r.Komunikaty.join(QLatin1Char('\n'))
                                        .contains(QString::fromUtf8(awaria.Przyczyna), Qt::CaseInsensitive))
                    zglos("the message does not name the cause", n, r.Komunikaty.join(QStringLiteral(" | ")));
                if (!r.Kopia.isEmpty())
                    zglos("the backup folder", n, r.Kopia);
            }
            wszystkiePunkty += przebiegi;
            std::cout << "  " << awaria.Nazwa << ": " << przebiegi << " points swept (stride " << krok
                      << "), " << zgloszone << " reported a failure, " << wStaniePo
                      << " ended in the state after\n";
            RecordProperty(std::string(awaria.Nazwa), std::to_string(przebiegi));
            for (const auto& [rodzaj, p] : problemy) {
                ++niepowodzenia;
                std::cout << "    FAILURE " << rodzaj << ": " << p.Ile << " of " << przebiegi << ", first at "
                          << p.PierwszeN << ": " << p.Opis.left(400).toStdString() << "\n";
                ADD_FAILURE() << op.Nazwa << ", " << awaria.Nazwa << ": " << rodzaj << " at " << p.Ile
                              << " of " << przebiegi << " points, the first at point " << p.PierwszeN << ": "
                              << p.Opis.left(1000);
            }
        }
        RecordProperty("points", std::to_string(wszystkiePunkty));
        RecordProperty("failures", std::to_string(niepowodzenia));
        std::cout << op.Nazwa << ": " << wszystkiePunkty << " points swept, " << niepowodzenia
                  << " failures\n";
    }

    TWadliwyVFS fVfs;
    QString fWzorzec;
    QString fFolderKopii;
};
