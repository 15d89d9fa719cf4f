// A free text that begins with U+FEFF, which UTF-8 decoders like to take for
// a byte-order mark and drop, written by the real save and read back by
// every reader of the SQLite layer.

#include "ProjektTestowy.h"

#include <algorithm>

namespace {

// Opens a ledger with one category, one account and one person, each with id 1, for the new
// expenses to refer to.
class ZnakKolejnosciBajtow : public ProjektTestowy {
protected:
    // The rows go in before the ledger is opened, so that its loading finds them.
    void SetUp() override {
        ProjektTestowy::SetUp();
        UtworzPustaBaze();
        Wykonaj(QStringLiteral("INSERT INTO KategorieWydatkow VALUES (1, 'Jedzenie', 0, 10);"
                               "INSERT INTO KategorieOszczednosci VALUES (1, 'Konto', 0, 1, 0, 10);"
                               "INSERT INTO Osoby VALUES (1, 'Jan', 'Kowalski', NULL, NULL, NULL, 0, 10);"));
        fDb = Otworz();
    }

    std::unique_ptr<TProjektDB> fDb;
};

TEST_F(ZnakKolejnosciBajtow, ACommentThatBeginsWithItIsSavedAndReadBackUnchanged) {
    const QChar bom(0xFEFF);
    // The mark before text, alone, doubled and at the end. Doubled shows a decoder that drops just
    // one, and alone shows text turning empty.
    const QString komentarze[] = {
        QString(bom) + QStringLiteral("zakupy"),
        QString(bom),
        QString(2, bom) + QStringLiteral("żółć"),
        QStringLiteral("zakupy") + bom,
    };
    TKolekcjeDanych& k = *fDb->Kolekcje();
    // The provisional ids run from -1 to -4 and the amounts from 1 to 4, so ORDER BY Ile below
    // returns the rows in the order of this array.
    for (int i = 0; i < int(std::size(komentarze)); ++i)
        k.Wydatki().push_back(
            std::make_unique<TWydatek>(-1 - i, 1, i + 1, 1, EncodeDateTime(2013, 5, 7, 14, 30, 0, 0), 1,
                                       komentarze[i], TTypModyfikacji::Dodano, QString(), false));
    k.SetZmienionoINiezapisanoWydatki(true);
    ASSERT_EQ(fDb->ZapiszZawartoscKolekcjiDoBazy(TTabele::Wydatki), QStringList());

    // The cast reads the same bytes as a blob, so each reader is tried on both column types.
    const QString zapytanie =
        QStringLiteral("SELECT Komentarz, CAST(Komentarz AS BLOB) FROM Wydatki ORDER BY Ile");
    TTabelaWynikowSQLite tabela = fDb->Polaczenie().PobierzTabele(zapytanie);
    TZapytanieSQLite wiersze = fDb->Polaczenie().Zapytanie(zapytanie);
    for (const QString& komentarz : komentarze) {
        // Names the failing case by its length, as the mark itself is invisible when printed.
        SCOPED_TRACE(komentarz.size());
        ASSERT_FALSE(wiersze.Koniec());
        ASSERT_FALSE(tabela.Koniec());
        EXPECT_EQ(wiersze.Tekst(0), komentarz);
        EXPECT_EQ(wiersze.Tekst(1), komentarz);
        EXPECT_EQ(tabela.Tekst(0), komentarz);
        EXPECT_EQ(tabela.Tekst(1), komentarz);
        wiersze.Nastepny();
        tabela.Nastepny();
    }
    EXPECT_TRUE(wiersze.Koniec());

    // And so does the ledger's own loading.
    fDb->OdswiezZawartoscKolekcji(TTabele::Wydatki);
    // Both lists are sorted before comparing, so the test does not depend on the order in which
    // the ledger loads its records.
    QStringList wczytane;
    for (const auto& w : k.Wydatki())
        wczytane.append(w->Komentarz());
    std::sort(wczytane.begin(), wczytane.end());
    QStringList oczekiwane(std::begin(komentarze), std::end(komentarze));
    std::sort(oczekiwane.begin(), oczekiwane.end());
    EXPECT_EQ(wczytane, oczekiwane);
}

} // namespace
