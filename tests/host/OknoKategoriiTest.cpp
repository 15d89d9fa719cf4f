// "Kategorie…": each change lands in the file as the table's save writes it,
// or is refused with the reason and memory goes back to the file.

#include "TKolekcjeDanych.h"
#include "TOknoKategorii.h"
#include "TPlikiDB.h"
#include "TPolaczenieSQLite.h"
#include "TProjektDB.h"

#include <QListWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Gives each test a file with two expense categories and one income category, a project over it
// and the window under test. Checks read the file through a connection of their own, so a change
// made only in memory does not pass.
class OknoKategorii : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fFolder.isValid());
        fPlik = fFolder.filePath(QStringLiteral("Domowy.dat"));
        { TProjektDB pusty(std::make_unique<TPlikiDB>(fPlik)); }
        // The short-lived project above has created the tables and is gone by now. In these rows
        // the hidden flag comes before the weight, the reverse of what Plik prints: (1,
        // 'Jedzenie', 0, 10) reads back as "Jedzenie 10 0".
        TPolaczenieSQLite(fPlik).Wykonaj(QStringLiteral(
            "INSERT INTO KategorieWydatkow VALUES (1, 'Jedzenie', 0, 10), (2, 'Paliwo', 0, 20);"
            "INSERT INTO KategoriePrzychodow VALUES (1, 'Pensja', 0, 10);"));
        // Created after the rows are in, so that the project loads them.
        fProjekt = std::make_unique<TProjektDB>(std::make_unique<TPlikiDB>(fPlik));
        fOkno = std::make_unique<TOknoKategorii>(*fProjekt);
    }

    // The table as the file holds it: "name weight hidden", by id.
    QStringList Plik(const char* tabela) {
        TPolaczenieSQLite polaczenie(fPlik);
        QStringList wynik;
        // The end is tested before the first read, so an empty table gives an empty list.
        for (TZapytanieSQLite z = polaczenie.Zapytanie(
                 QStringLiteral("SELECT Opis || ' ' || Waga || ' ' || Usuniety FROM %1 ORDER BY Id")
                     .arg(QLatin1String(tabela)));
             !z.Koniec(); z.Nastepny())
            wynik << z.Tekst(0);
        return wynik;
    }
    QStringList Lista() {
        QStringList wynik;
        for (int i = 0; i < fOkno->Lista()->count(); ++i)
            wynik << fOkno->Lista()->item(i)->text();
        return wynik;
    }
    void Wybierz(const QString& tekst) {
        const auto znalezione = fOkno->Lista()->findItems(tekst, Qt::MatchExactly);
        // A failed ASSERT leaves only this helper; the test goes on with the old selection, and
        // its later checks may fail because of it.
        ASSERT_EQ(znalezione.size(), 1) << tekst.toStdString();
        fOkno->Lista()->setCurrentItem(znalezione.first());
    }

    QTemporaryDir fFolder;
    QString fPlik;
    std::unique_ptr<TProjektDB> fProjekt;
    // Declared after the project, so the window is destroyed first, while the project it was built
    // on still exists.
    std::unique_ptr<TOknoKategorii> fOkno;
};

} // namespace

TEST_F(OknoKategorii, AddRenameWeighAndHideLandInTheFile) {
    EXPECT_EQ(Lista(), (QStringList{"Jedzenie", "Paliwo"}));
    fOkno->Dodaj(QStringLiteral("  Weterynarz "));
    EXPECT_EQ(fOkno->Blad(), QString());
    EXPECT_EQ(Plik("KategorieWydatkow"), (QStringList{"Jedzenie 10 0", "Paliwo 20 0", "Weterynarz 10 0"}));
    // The new row must be the selected one, because the rename and the weight below act on the
    // selection.
    EXPECT_EQ(fOkno->Lista()->currentItem()->text(), QStringLiteral("Weterynarz"));
    // The new row has the id the file gave it, not a temporary one.
    for (const auto& c : fProjekt->Kolekcje()->KategorieWydatki())
        EXPECT_GT(c->Id(), 0) << c->Opis().toStdString();

    fOkno->ZmienNazwe(QStringLiteral("Weterynarz i karma"));
    // Weight 1 is below 10 and 20, so the row moves to the front of the list, while Plik, ordered
    // by id, still has it last.
    fOkno->UstawWage(1);
    EXPECT_EQ(Lista(), (QStringList{"Weterynarz i karma", "Jedzenie", "Paliwo"}));
    Wybierz(QStringLiteral("Paliwo"));
    fOkno->PrzelaczWidocznosc();
    EXPECT_EQ(Plik("KategorieWydatkow"),
              (QStringList{"Jedzenie 10 0", "Paliwo 20 1", "Weterynarz i karma 1 0"}));
    EXPECT_EQ(Lista(), (QStringList{"Weterynarz i karma", "Jedzenie", "Paliwo (ukryta)"}));
    // Hiding has changed the text in the list, and the exact match would no longer find "Paliwo".
    Wybierz(QStringLiteral("Paliwo (ukryta)"));
    fOkno->PrzelaczWidocznosc();
    EXPECT_EQ(Plik("KategorieWydatkow")[1], QStringLiteral("Paliwo 20 0"));
    EXPECT_TRUE(fOkno->Zmieniono());

    // PENNARO_ZRZUTY=FOLDER keeps a picture of the window to look at.
    if (const QString folder = qEnvironmentVariable("PENNARO_ZRZUTY"); !folder.isEmpty()) {
        fOkno->resize(fOkno->sizeHint());
        fOkno->show();
        fOkno->grab().save(folder + QStringLiteral("/kategorie.png"));
    }

    fOkno->PokazRodzaj(TTabele::Kategorie_Przychody);
    fOkno->Dodaj(QStringLiteral("Premia"));
    EXPECT_EQ(Plik("KategoriePrzychodow"), (QStringList{"Pensja 10 0", "Premia 10 0"}));
}

TEST_F(OknoKategorii, ARefusedChangeSaysWhyAndLeavesFileAndMemoryAsTheyWere) {
    // Taken once for all the cases: none may change the file, so each is compared with the same
    // starting state.
    const QStringList przed = Plik("KategorieWydatkow");
    struct {
        const char* Opis;
        std::function<void()> Zmiana;
        QString Powod;
    } przypadki[] = {
        {"a name taken, in any case", [&] { fOkno->Dodaj(QStringLiteral("jedzenie")); },
         QStringLiteral("Kategoria „jedzenie” już istnieje.")},
        {"an empty name", [&] { fOkno->ZmienNazwe(QStringLiteral("  ")); },
         QStringLiteral("Nazwa kategorii nie może być pusta.")},
        {"a rename onto another's name",
         [&] {
             Wybierz(QStringLiteral("Paliwo"));
             fOkno->ZmienNazwe(QStringLiteral("Jedzenie"));
         },
         QStringLiteral("Kategoria „Jedzenie” już istnieje.")},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        p.Zmiana();
        EXPECT_EQ(fOkno->Blad(), p.Powod);
        EXPECT_EQ(Plik("KategorieWydatkow"), przed);
    }
    // The table's own rule: one visible category must stay.
    Wybierz(QStringLiteral("Jedzenie"));
    // This one succeeds, since Paliwo is still visible. Hiding Paliwo next would leave none, so it
    // is refused, and the list must show it without the "(ukryta)" mark again.
    fOkno->PrzelaczWidocznosc();
    Wybierz(QStringLiteral("Paliwo"));
    fOkno->PrzelaczWidocznosc();
    EXPECT_TRUE(fOkno->Blad().contains(QStringLiteral("musi mieć włączoną Widoczność")))
        << fOkno->Blad().toStdString();
    EXPECT_EQ(Plik("KategorieWydatkow"), (QStringList{"Jedzenie 10 1", "Paliwo 20 0"}));
    EXPECT_EQ(Lista(), (QStringList{"Jedzenie (ukryta)", "Paliwo"}));
}
