// A ledger on a DVD, a write-protected stick, in a folder the user may not
// write or on a full disk can still be looked at: asked to, the opening reads
// it without writing, says so, and every save is refused with the reason
// while the file keeps every byte. Asked to open for work, it refuses as
// before.

#include "ProjektTestowy.h"

#include "MalyDysk.h"
#include "TJednostkaPracy.h"
#include "TSpojnoscBazyDanych.h"

#include <QCryptographicHash>
#include <QDir>

namespace {

// Keeps a master ledger in a folder of its own, outside fFolder, because the tests turn fFolder
// into the medium: a file system is mounted on it, it is filled up, or its write permission is
// taken. Nagraj copies the master there, Podglad opens the copy and collects what happened as
// lines of text, and the tests compare that text with OczekiwanyPodglad.
class OtwarcieDoPodgladu : public ProjektTestowy {
protected:
    void SetUp() override {
        ProjektTestowy::SetUp();
        ASSERT_TRUE(fZrodla.isValid());
        fWzor = fZrodla.filePath(QStringLiteral("wzor.dat"));
        // UtworzPustaBaze and Wykonaj act on the file named by fSciezka, so the path is pointed at
        // the master while it is built and put back afterwards. Left unrestored, Nagraj would copy
        // the master onto itself and the tests would open it in place of the medium.
        const QString zachowana = fSciezka;
        fSciezka = fWzor;
        UtworzPustaBaze();
        // One category, one expense and no limit: these are the counts 1, 1 and 0 that
        // OczekiwanyPodglad expects.
        Wykonaj(QStringLiteral(
            "INSERT INTO KategorieWydatkow VALUES (1, 'Czynsz', 0, 10);"
            "INSERT INTO Osoby VALUES (1, 'Anna', 'Nowak', NULL, NULL, NULL, 0, 10);"
            "INSERT INTO Wydatki VALUES (1, 1, 1200.5, 1, '2026-11-02 10:00', 1, 'listopad', 0, NULL);"));
        fSciezka = zachowana;
    }

    static std::unique_ptr<TProjektDB> DoPodgladu(const QString& sciezka) {
        return std::make_unique<TProjektDB>(std::make_unique<TPlikiDB>(sciezka),
                                            TProjektDB::TTrybOtwarcia::PodgladGdyZapisNiemozliwy);
    }

    // The ledger the medium is made of, and maybe more beside it.
    bool Nagraj(const QStringList& dodatkowe = {}) {
        // QFile::copy does not overwrite, so a ledger already lying at fSciezka makes this return
        // false.
        if (!QFile::copy(fWzor, fSciezka))
            return false;
        for (const QString& nazwa : dodatkowe)
            if (!QFile::copy(fZrodla.filePath(nazwa), fFolder.filePath(nazwa)))
                return false;
        return true;
    }

    // Joins "name=first eight hex digits of SHA-1" for the files in the folder, sorted by name so
    // that equal contents give equal text. A file added, removed, renamed or rewritten changes the
    // result, which also catches a journal left beside the ledger.
    QString Odcisk() const {
        QString wynik;
        for (const QString& nazwa : QDir(fFolder.path()).entryList(QDir::Files, QDir::Name))
            wynik += nazwa + QLatin1Char('=') +
                     QString::fromLatin1(QCryptographicHash::hash(Zawartosc(fFolder.filePath(nazwa)),
                                                                  QCryptographicHash::Sha1)
                                             .toHex()
                                             .left(8)) +
                     QLatin1Char(' ');
        return wynik;
    }

    // What a user sees of a ledger opened for viewing, and what becomes of a
    // save and of a unit of work tried on it: each line a fact, so that a
    // failure says which.
    QString Podglad() {
        // Taken before the opening, so that whatever the opening writes counts as a change.
        const QString przed = Odcisk();
        TPrzechwytKomunikatow komunikaty;
        QStringList fakty;
        try {
            // The project lives inside the try block, so it is closed before the fingerprint is
            // taken again and a write made on closing is noticed as well.
            std::unique_ptr<TProjektDB> projekt = DoPodgladu(fSciezka);
            fakty << QStringLiteral("tylko do odczytu: %1").arg(projekt->ReadOnlyMode())
                  << QStringLiteral("wydatki: %1").arg(projekt->Kolekcje()->Wydatki().size())
                  << QStringLiteral("kategorie: %1").arg(projekt->Kolekcje()->KategorieWydatki().size());
            // A refused command returns false, which prints as 0, and gives its reason in a
            // message box.
            fakty << QStringLiteral("pakiet: %1")
                         .arg(projekt->WykonajPolecenie(QStringLiteral("DELETE FROM \"Wydatki\";")));
            // Lists the boxes shown up to this point, the opening's included. Since one box is
            // expected, the opening itself must show none. Only the text before the first carriage
            // return is kept.
            for (const TPokazanyKomunikat& k : komunikaty.Komunikaty)
                fakty << QStringLiteral("okno: ") + k.Tekst.section(QLatin1Char('\r'), 0, 0);
            // The unit of work is the second way to save. Its refusal comes back in Udany and
            // Blad, so it is read from the result and not from a box.
            TJednostkaPracy jednostka(*projekt->Kolekcje());
            jednostka.UstawOgraniczenie(1, 2026, 500, 6000);
            const TProjektDB::TWynikZapisu wynik = projekt->ZapiszJednostke(jednostka);
            fakty << QStringLiteral("jednostka: %1 %2")
                         .arg(wynik.Udany)
                         .arg(wynik.Blad.section(QLatin1Char('\r'), 0, 0));
            // The refused limit must not stay in memory either: the master has no limits, so the
            // count has to be 0 and not 1.
            fakty << QStringLiteral("limity po odmowie: %1").arg(projekt->Kolekcje()->Ograniczenia().size());
        } catch (const EBlad& blad) {
            // The facts gathered before the exception stay in the list, so the text shows how far
            // the viewing got.
            fakty << QStringLiteral("błąd: ") + blad.Komunikat();
        }
        // Stands after the try block so that the files are compared after a failed opening too.
        fakty << (Odcisk() == przed
                      ? QStringLiteral("pliki bez zmian")
                      : QStringLiteral("pliki zmienione: ") + przed + QStringLiteral("→ ") + Odcisk());
        return fakty.join(QLatin1Char('\n'));
    }

    QTemporaryDir fZrodla;
    QString fWzor;
};

const QString Odmowa = QStringLiteral(
    "Plik z danymi jest otwarty tylko do odczytu, ponieważ w miejscu, w którym się znajduje, nie można "
    "zapisywać; zmiana nie została zapisana.");

// The order has to follow the order in which Podglad adds its facts, because the tests compare the
// whole text. The same refusal is expected twice, once from the box and once from the unit of
// work.
QString OczekiwanyPodglad() {
    return QStringList{QStringLiteral("tylko do odczytu: 1"),  QStringLiteral("wydatki: 1"),
                       QStringLiteral("kategorie: 1"),         QStringLiteral("pakiet: 0"),
                       QStringLiteral("okno: ") + Odmowa,      QStringLiteral("jednostka: 0 ") + Odmowa,
                       QStringLiteral("limity po odmowie: 0"), QStringLiteral("pliki bez zmian")}
        .join(QLatin1Char('\n'));
}

// A WAL ledger needs an index beside it that SQLite cannot make on the
// medium; with its log empty the file alone holds everything.
TEST_F(OtwarcieDoPodgladu, ALedgerOnAReadOnlyMediumIsShownCheckedAndEverySaveRefused) {
    // The journal mode WAL is recorded in the database file, so the setting made while preparing
    // still holds when the ledger is opened again on the medium.
    for (const char* dziennik : {"DELETE", "WAL"}) {
        SCOPED_TRACE(dziennik);
        // The first callback prepares the ledger while the disk can be written, the second looks
        // at it once it is read-only. No value means that the disk could not be provided, and the
        // test is skipped.
        const std::optional<QString> wynik = NaWlasnymDysku(
            fFolder.path(), "4m",
            [&] {
                if (!Nagraj())
                    return false;
                Wykonaj(QStringLiteral("PRAGMA journal_mode = %1;").arg(QLatin1String(dziennik)));
                return true;
            },
            [&] {
                QStringList problemy;
                // The check gets the file before any project opens it. With no problems the joined
                // list is empty, which is why the expected text reads "spójny: 1 " with a space at
                // the end.
                const bool spojny =
                    TSpojnoscBazyDanych::Sprawdz(fSciezka, problemy) == TSpojnoscBazyDanych::TWynik::Spojna;
                // Opened for work, the medium is refused as it always was.
                return BladOtwarcia(fSciezka).section(QLatin1Char(','), 0, 0) + QLatin1Char('\n') +
                       QStringLiteral("spójny: %1 %2\n").arg(spojny).arg(problemy.join(QLatin1Char(' '))) +
                       Podglad();
            });
        if (!wynik)
            GTEST_SKIP() << "a private file system cannot be mounted here";
        EXPECT_EQ(*wynik, QStringLiteral("Nie można utworzyć i pracować na bazie danych\nspójny: 1 \n") +
                              OczekiwanyPodglad());
    }
}

TEST_F(OtwarcieDoPodgladu, ALedgerOnAFullDiskIsShownAndEverySaveRefused) {
    const std::optional<QString> wynik = NaMalymDysku(fFolder.path(), "1m", [&] {
        // The ledger is copied first, as it would not fit once the filler has taken the space. A
        // failed preparation returns a text that cannot equal the expected one, so the comparison
        // fails and shows it.
        if (!Nagraj() || !ZapelnijDysk(fFolder.filePath(QStringLiteral("wypelnienie"))))
            return QStringLiteral("nie przygotowano dysku");
        return Podglad();
    });
    if (!wynik)
        GTEST_SKIP() << "a private file system cannot be mounted here";
    EXPECT_EQ(*wynik, OczekiwanyPodglad());
}

TEST_F(OtwarcieDoPodgladu, ALedgerInAFolderTheUserMayNotWriteIsShown) {
    ASSERT_TRUE(Nagraj());
    // Permission is taken away only after the copy is in place, because creating a file needs a
    // writable folder.
    ASSERT_TRUE(QFile::setPermissions(fFolder.path(), Odczyt));
    const QString wynik = JakoNikt([&] { return Podglad(); });
    // Given back before the check, since the files in the temporary folder cannot be removed while
    // it is not writable.
    QFile::setPermissions(fFolder.path(), Wszystko);
    EXPECT_EQ(wynik, OczekiwanyPodglad());
}

// What cannot be looked at without writing is refused with its own reason,
// the medium untouched.
TEST_F(OtwarcieDoPodgladu, WhatNeedsWritingToBeReadIsRefusedWithItsReason) {
    // Poczatek is compared with the start of the message only, so the rest of its wording may
    // vary.
    struct TPrzypadek {
        const char* Opis;
        std::function<bool()> Przygotuj;
        QString Poczatek;
    };
    const QString tylkoDoOdczytu = QStringLiteral("Nie można utworzyć i pracować na bazie danych, "
                                                  "lokalizacja w której znajdują się pliki z danymi jest "
                                                  "tylko-do-odczytu");
    const std::vector<TPrzypadek> przypadki = {
        {"no ledger to look at", [] { return true; }, tylkoDoOdczytu},
        {"an older layout that the opening would bring up to date",
         [&] {
             if (!Nagraj())
                 return false;
             // Dropping one view is enough to make the layout count as outdated, while the tables
             // and rows stay as they were.
             Wykonaj(QStringLiteral("DROP VIEW IF EXISTS \"vWydatki\";"));
             return true;
         },
         QStringLiteral(
             "Nie można otworzyć pliku z danymi do odczytu: plik pochodzi ze starszej wersji programu")},
        {"an unfinished save that only writing can roll back",
         [&] {
             if (!Nagraj())
                 return false;
             sqlite3* baza = nullptr;
             sqlite3_open(QFile::encodeName(fSciezka).constData(), &baza);
             // Leaves a hot journal behind. The flush writes the changed pages to the file in the
             // middle of the transaction, so the journal beside it holds what a rollback needs,
             // and it must be copied now because ROLLBACK deletes it.
             const bool zrobiono =
                 sqlite3_exec(baza, "BEGIN IMMEDIATE; DELETE FROM Wydatki;", nullptr, nullptr, nullptr) ==
                     SQLITE_OK &&
                 sqlite3_db_cacheflush(baza) == SQLITE_OK &&
                 QFile::copy(fSciezka + QStringLiteral("-journal"), fSciezka + QStringLiteral(".j"));
             sqlite3_exec(baza, "ROLLBACK;", nullptr, nullptr, nullptr);
             sqlite3_close(baza);
             // Renamed only after the connection is closed, so the next opening finds a journal
             // that no running transaction owns and takes it for an interrupted save.
             return zrobiono &&
                    QFile::rename(fSciezka + QStringLiteral(".j"), fSciezka + QStringLiteral("-journal"));
         },
         QStringLiteral("Plik bazy danych zawiera niedokończony zapis")},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        QString przed;
        const std::optional<QString> wynik = NaWlasnymDysku(
            fFolder.path(), "4m",
            [&] {
                const bool gotowe = p.Przygotuj();
                // Taken after the preparation, so that the view dropped or the journal planted
                // there is not counted as a change made by the opening.
                przed = Odcisk();
                return gotowe;
            },
            [&] {
                QString blad;
                try {
                    DoPodgladu(fSciezka);
                    // An opening that succeeds yields a text that matches none of the expected
                    // reasons, so the case fails.
                    blad = QStringLiteral("otwarto");
                } catch (const EBlad& e) {
                    blad = e.Komunikat();
                }
                // The note on changed files is appended at the end, which leaves the start of the
                // message free for the comparison with Poczatek.
                return blad + (Odcisk() == przed ? QString() : QStringLiteral("\npliki zmienione"));
            });
        if (!wynik)
            GTEST_SKIP() << "a private file system cannot be mounted here";
        EXPECT_TRUE(wynik->startsWith(p.Poczatek)) << wynik->toStdString();
        EXPECT_FALSE(wynik->contains(QStringLiteral("pliki zmienione"))) << wynik->toStdString();
    }
}

} // namespace
