// A process killed while it imports a statement and undoes the import, over
// and over: the file stays sound and holds the whole import (every row with
// its money and its fingerprint) or none of it. PENNARO_DLUGI_TEST=1 runs two
// minutes.

#include "ProjektPrzerwany.h"

#include "DaneWyciagow.h"
#include "TImportWyciagu.h"

namespace {

const char* const Ksiega = "INSERT INTO KategorieWydatkow VALUES (1, 'Inne', 0, 10);"
                           "INSERT INTO KategoriePrzychodow VALUES (1, 'Inne', 0, 10);"
                           "INSERT INTO KategorieOszczednosci VALUES (1, 'Konto', 0, 1, 0, 10);"
                           "INSERT INTO Osoby VALUES (1, 'Jan', 'Kowalski', NULL, NULL, NULL, 0, 10);"
                           "INSERT INTO Oszczednosci VALUES (1, 1, 1000, '2026-01-01 00:00', NULL, 1);";

void ImportujDoSkutku(const QString& sciezka, int sygnal) {
    TProjektDB db(std::make_unique<TPlikiDB>(sciezka));
    if (!ZglosGotowosc(sygnal))
        _exit(3);
    TImportWyciagu import(db);
    const QString wyciag = DaneWyciagu("mt940_tylda.sta");
    const TPlikWyciagu plik = TCzytnikWyciagow::Wczytaj(wyciag);
    if (!import.PowiazKonto(QStringLiteral("PL22109010140000071219812800"), 1).Udany)
        _exit(5);
    for (;;) {
        // A killed run may have left the statement imported: undo it first.
        for (const auto& poprzedni : import.Historia())
            if (!poprzedni.Cofniety && !import.Cofnij(poprzedni.Id).Udany)
                _exit(5);
        TImportWyciagu::TPodsumowanie podsumowanie;
        if (!import.Importuj(wyciag, plik.Format, import.Przygotuj(plik), podsumowanie).Udany)
            _exit(5);
    }
}

class PrzerwanyImport : public ProjektPrzerwany {};

TEST_F(PrzerwanyImport, AKilledImportOrUndoLeavesTheWholeImportOrNoneOfIt) {
    UtworzPustaBaze();
    Wykonaj(QString::fromUtf8(Ksiega));
    Zabijaj(ImportujDoSkutku, 300000, [&] {
        EXPECT_EQ(Wartosc(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        const QString wiersze = Wartosc(
            QStringLiteral("SELECT (SELECT count(*) FROM Wydatki) + (SELECT count(*) FROM Przychody)"));
        EXPECT_TRUE(wiersze == QStringLiteral("0") || wiersze == QStringLiteral("8"))
            << wiersze.toStdString();
        if (Wartosc(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'ImportOperacji'")) ==
            QStringLiteral("1")) {
            EXPECT_EQ(Wartosc(QStringLiteral("SELECT count(*) FROM ImportOperacji")), wiersze);
        }
        EXPECT_EQ(
            Wartosc(QStringLiteral("SELECT round((SELECT Ile FROM Oszczednosci WHERE Id = 1) - (1000 - "
                                   "(SELECT total(Ile) FROM Wydatki) + (SELECT total(Ile) FROM Przychody)), "
                                   "2)")),
            QStringLiteral("0.0"));
    });
}

} // namespace
