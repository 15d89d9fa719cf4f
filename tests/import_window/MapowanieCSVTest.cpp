// A CSV of a layout no bank preset knows: the columns guessed from its
// header, the layout saved in the ledger, and the next file with that header
// read with it.

#include "DaneWyciagow.h"
#include "ProfileImportu.h"
#include "TCzytnikWyciagow.h"
#include "TOknoMapowaniaCSV.h"
#include "TPolaczenieSQLite.h"
#include "TabeleImportu.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(MapowanieCSV, TheGuessedColumnsMakeALayoutThatReadsTheNextFileWithThatHeader) {
    QTemporaryDir folder;
    const QString sciezka = folder.filePath(QStringLiteral("bank.csv"));
    QFile plik(sciezka);
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.write("Data księgowania;Opis;Nadawca / odbiorca;Obciążenia;Uznania\n"
               "05.12.2026;Czynsz grudzień;Spółdzielnia \"Zacisze\";1 250,00;\n"
               "10.12.2026;Wynagrodzenie;Kelvarno;;5 452,10\n");
    plik.close();

    QStringList naglowek;
    QChar separator;
    try {
        TCzytnikWyciagow::Wczytaj(sciezka);
        FAIL() << "an unknown layout was read";
    } catch (const ENieznanyUkladCSV& nieznany) {
        naglowek = nieznany.Naglowek();
        separator = nieznany.Separator();
    }
    EXPECT_EQ(separator, QChar(u';'));
    TOknoMapowaniaCSV okno(sciezka, naglowek, separator);
    EXPECT_EQ(okno.Kolumna(QStringLiteral("data"))->currentText(), QStringLiteral("Data księgowania"));
    EXPECT_EQ(okno.Kolumna(QStringLiteral("kwota"))->currentText(), QStringLiteral("(brak)"));
    EXPECT_EQ(okno.Kolumna(QStringLiteral("obciazenie"))->currentText(), QStringLiteral("Obciążenia"));
    EXPECT_EQ(okno.Kolumna(QStringLiteral("uznanie"))->currentText(), QStringLiteral("Uznania"));
    EXPECT_EQ(okno.Kolumna(QStringLiteral("tytul"))->currentText(), QStringLiteral("Opis"));
    EXPECT_EQ(okno.Kolumna(QStringLiteral("kontrahent"))->currentText(),
              QStringLiteral("Nadawca / odbiorca"));

    // Without an amount the layout cannot read a file.
    okno.Kolumna(QStringLiteral("uznanie"))->setCurrentIndex(0);
    EXPECT_FALSE(okno.Profil());
    EXPECT_EQ(okno.Blad(), QStringLiteral("Wskaż kolumnę kwoty albo obie kolumny: obciążeń i uznań."));
    okno.Kolumna(QStringLiteral("uznanie"))->setCurrentText(QStringLiteral("Uznania"));
    okno.PoleFormatuDaty()->setCurrentText(QStringLiteral("dd.MM.yyyy"));
    const auto profil = okno.Profil();
    ASSERT_TRUE(profil);
    EXPECT_EQ(profil->Nazwa, QStringLiteral("bank"));

    const QString ksiega = folder.filePath(QStringLiteral("DataFile.dat"));
    {
        TPolaczenieSQLite polaczenie(ksiega);
        ProfileImportu::Zapisz(polaczenie, *profil);
    }
    TPolaczenieSQLite polaczenie(ksiega);
    const std::vector<TProfilCSV> zapisane = ProfileImportu::Wczytaj(polaczenie);
    ASSERT_EQ(zapisane.size(), 1u);
    const TPlikWyciagu wyciag = TCzytnikWyciagow::Wczytaj(sciezka, zapisane);
    EXPECT_EQ(wyciag.Format, QStringLiteral("bank"));
    ASSERT_EQ(wyciag.LiczbaOperacji(), 2u);
    const TOperacjaBankowa& czynsz = wyciag.Wyciagi[0].Operacje[0];
    EXPECT_EQ(czynsz.Grosze, -125000);
    EXPECT_EQ(czynsz.DataKsiegowania, QDate(2026, 12, 5));
    EXPECT_EQ(czynsz.Kontrahent, QStringLiteral("Spółdzielnia \"Zacisze\""));
    EXPECT_EQ(wyciag.Wyciagi[0].Operacje[1].Grosze, 545210);
}

} // namespace
