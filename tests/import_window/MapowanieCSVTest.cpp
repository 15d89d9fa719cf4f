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

// The layout travels a full circle here: the exception thrown for an unknown header feeds the
// window, the window's Profil() goes into the ledger, and the layouts read back from it let the
// same file through.
TEST(MapowanieCSV, TheGuessedColumnsMakeALayoutThatReadsTheNextFileWithThatHeader) {
    QTemporaryDir folder;
    const QString sciezka = folder.filePath(QStringLiteral("bank.csv"));
    QFile plik(sciezka);
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    // The header has no single amount column, only a debit and a credit one, and each row fills
    // just one of the two. The first row also has a space between thousands and quotation marks
    // inside a field that is not itself quoted.
    plik.write("Data księgowania;Opis;Nadawca / odbiorca;Obciążenia;Uznania\n"
               "05.12.2026;Czynsz grudzień;Spółdzielnia \"Zacisze\";1 250,00;\n"
               "10.12.2026;Wynagrodzenie;Kelvarno;;5 452,10\n");
    // The reader opens the file by its path, so the buffered bytes must be on disk before it
    // starts.
    plik.close();

    // Declared outside the try block because the window below needs both after the exception is
    // gone.
    QStringList naglowek;
    QChar separator;
    try {
        TCzytnikWyciagow::Wczytaj(sciezka);
        // FAIL() returns from the test, so the window is never built from an empty header.
        FAIL() << "an unknown layout was read";
    } catch (const ENieznanyUkladCSV& nieznany) {
        naglowek = nieznany.Naglowek();
        separator = nieznany.Separator();
    }
    EXPECT_EQ(separator, QChar(u';'));
    TOknoMapowaniaCSV okno(sciezka, naglowek, separator);
    EXPECT_EQ(okno.Kolumna(QStringLiteral("data"))->currentText(), QStringLiteral("Data księgowania"));
    // With no single amount column found, this field stays unset and the debit and credit pair
    // below carries the amounts.
    EXPECT_EQ(okno.Kolumna(QStringLiteral("kwota"))->currentText(), QStringLiteral("(brak)"));
    EXPECT_EQ(okno.Kolumna(QStringLiteral("obciazenie"))->currentText(), QStringLiteral("Obciążenia"));
    EXPECT_EQ(okno.Kolumna(QStringLiteral("uznanie"))->currentText(), QStringLiteral("Uznania"));
    EXPECT_EQ(okno.Kolumna(QStringLiteral("tytul"))->currentText(), QStringLiteral("Opis"));
    EXPECT_EQ(okno.Kolumna(QStringLiteral("kontrahent"))->currentText(),
              QStringLiteral("Nadawca / odbiorca"));

    // Without an amount the layout cannot read a file.
    okno.Kolumna(QStringLiteral("uznanie"))->setCurrentIndex(0);
    // The debit column alone is not enough: Profil() returns an empty optional and the reason is
    // left in Blad().
    EXPECT_FALSE(okno.Profil());
    EXPECT_EQ(okno.Blad(), QStringLiteral("Wskaż kolumnę kwoty albo obie kolumny: obciążeń i uznań."));
    okno.Kolumna(QStringLiteral("uznanie"))->setCurrentText(QStringLiteral("Uznania"));
    // "05.12.2026" could be 5 December or 12 May; the format settles it as 5 December, the date
    // checked at the end.
    okno.PoleFormatuDaty()->setCurrentText(QStringLiteral("dd.MM.yyyy"));
    const auto profil = okno.Profil();
    ASSERT_TRUE(profil);
    // The layout takes its name from the file, "bank.csv" without its extension.
    EXPECT_EQ(profil->Nazwa, QStringLiteral("bank"));

    const QString ksiega = folder.filePath(QStringLiteral("DataFile.dat"));
    {
        // The inner scope closes this connection, so the layouts below are read through a new one
        // from the file.
        TPolaczenieSQLite polaczenie(ksiega);
        ProfileImportu::Zapisz(polaczenie, *profil);
    }
    TPolaczenieSQLite polaczenie(ksiega);
    const std::vector<TProfilCSV> zapisane = ProfileImportu::Wczytaj(polaczenie);
    ASSERT_EQ(zapisane.size(), 1u);
    // The same file that was refused above is now read, the saved layouts being the only
    // difference.
    const TPlikWyciagu wyciag = TCzytnikWyciagow::Wczytaj(sciezka, zapisane);
    EXPECT_EQ(wyciag.Format, QStringLiteral("bank"));
    ASSERT_EQ(wyciag.LiczbaOperacji(), 2u);
    const TOperacjaBankowa& czynsz = wyciag.Wyciagi[0].Operacje[0];
    // Amounts are whole grosze and the column gives the sign: "1 250,00" among the debits becomes
    // -125000, while "5 452,10" among the credits becomes 545210.
    EXPECT_EQ(czynsz.Grosze, -125000);
    EXPECT_EQ(czynsz.DataKsiegowania, QDate(2026, 12, 5));
    EXPECT_EQ(czynsz.Kontrahent, QStringLiteral("Spółdzielnia \"Zacisze\""));
    EXPECT_EQ(wyciag.Wyciagi[0].Operacje[1].Grosze, 545210);
}

// A saved layout shown again for correcting holds what was saved; renamed,
// it replaces the old name; forgotten, it is gone.
TEST(MapowanieCSV, ASavedLayoutIsShownAsSavedRenamedInPlaceAndForgotten) {
    // Filled by hand, so that each field shown by the window can be compared with a known value.
    TProfilCSV zapisany;
    zapisany.Nazwa = QStringLiteral("Bank spółdzielczy");
    zapisany.Separator = u';';
    zapisany.ZnakDziesietny = u'.';
    zapisany.FormatyDaty = {QStringLiteral("dd.MM.yyyy")};
    zapisany.Kodowanie = TKodowanieWyciagu::Windows1250;
    zapisany.Naglowek = {QStringLiteral("Data"), QStringLiteral("Opis"), QStringLiteral("Kwota"),
                         QStringLiteral("Kontrahent")};
    zapisany.Data = QStringLiteral("Data");
    zapisany.Kwota = QStringLiteral("Kwota");
    zapisany.Tytul = {QStringLiteral("Opis")};
    zapisany.Kontrahent = QStringLiteral("Kontrahent");

    // The constructor is given only a name, a header and a separator; the decimal sign, date
    // format and encoding reach the window through UstawProfil().
    TOknoMapowaniaCSV okno(zapisany.Nazwa, zapisany.Naglowek, zapisany.Separator);
    okno.UstawProfil(zapisany);
    const auto pokazany = okno.Profil();
    ASSERT_TRUE(pokazany) << okno.Blad().toStdString();
    EXPECT_EQ(pokazany->Nazwa, zapisany.Nazwa);
    EXPECT_EQ(pokazany->ZnakDziesietny, zapisany.ZnakDziesietny);
    EXPECT_EQ(pokazany->FormatyDaty, zapisany.FormatyDaty);
    EXPECT_EQ(pokazany->Kodowanie, zapisany.Kodowanie);
    EXPECT_EQ(pokazany->Data, zapisany.Data);
    EXPECT_EQ(pokazany->Kwota, zapisany.Kwota);
    // A field with no column comes back as an empty string, not as the "(brak)" caption of the
    // list.
    EXPECT_TRUE(pokazany->Obciazenie.isEmpty());
    EXPECT_EQ(pokazany->Tytul, zapisany.Tytul);
    EXPECT_EQ(pokazany->Kontrahent, zapisany.Kontrahent);
    EXPECT_TRUE(pokazany->RachunekKontrahenta.isEmpty());

    QTemporaryDir folder;
    TPolaczenieSQLite polaczenie(folder.filePath(QStringLiteral("DataFile.dat")));
    ProfileImportu::Zapisz(polaczenie, zapisany);
    okno.PoleNazwy()->setText(QStringLiteral("BS Zacisze"));
    // The old name finds the stored layout and the new one comes inside the profile. One layout
    // left afterwards shows that it was replaced, not added beside the old one.
    ProfileImportu::Zmien(polaczenie, zapisany.Nazwa, *okno.Profil());
    std::vector<TProfilCSV> profile = ProfileImportu::Wczytaj(polaczenie);
    ASSERT_EQ(profile.size(), 1u);
    EXPECT_EQ(profile[0].Nazwa, QStringLiteral("BS Zacisze"));
    EXPECT_EQ(profile[0].Kodowanie, TKodowanieWyciagu::Windows1250);
    ProfileImportu::Usun(polaczenie, QStringLiteral("BS Zacisze"));
    EXPECT_TRUE(ProfileImportu::Wczytaj(polaczenie).empty());
}

// An unnamed column, or one of two that share a name, is told apart by its
// place: the layout reads the column the user pointed at.
TEST(MapowanieCSV, AColumnWithoutANameOfItsOwnIsKeptByItsPlace) {
    QTemporaryDir folder;
    const QString sciezka = folder.filePath(QStringLiteral("bank.csv"));
    QFile plik(sciezka);
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    // Counted from 0, place 2 has no name and places 1 and 4 are both "Opis". The two "Opis" cells
    // hold different texts, so a mix-up would show.
    plik.write("Data;Opis;;Kwota;Opis\n"
               "05.12.2026;Przelew;JAN NOWAK;-100,00;Czynsz grudzień\n");
    plik.close();
    const QStringList naglowek{QStringLiteral("Data"), QStringLiteral("Opis"), QString(),
                               QStringLiteral("Kwota"), QStringLiteral("Opis")};
    TOknoMapowaniaCSV okno(sciezka, naglowek, u';');
    QComboBox* tytul = okno.Kolumna(QStringLiteral("tytul"));
    QComboBox* kontrahent = okno.Kolumna(QStringLiteral("kontrahent"));
    // Places count from 0 but captions from 1, so place 4 reads "kolumna 5". The entry is found by
    // its data, as the caption is only for the user.
    EXPECT_EQ(tytul->itemText(tytul->findData(TProfilCSV::KolumnaNaMiejscu(4))),
              QStringLiteral("Opis (kolumna 5)"));
    EXPECT_EQ(kontrahent->itemText(kontrahent->findData(TProfilCSV::KolumnaNaMiejscu(2))),
              QStringLiteral("(kolumna 3 bez nazwy)"));
    tytul->setCurrentIndex(tytul->findData(TProfilCSV::KolumnaNaMiejscu(4)));
    kontrahent->setCurrentIndex(kontrahent->findData(TProfilCSV::KolumnaNaMiejscu(2)));
    okno.PoleFormatuDaty()->setCurrentText(QStringLiteral("dd.MM.yyyy"));
    const auto profil = okno.Profil();
    ASSERT_TRUE(profil) << okno.Blad().toStdString();

    // The layout is handed straight to the reader, without a ledger in between.
    const TPlikWyciagu wyciag = TCzytnikWyciagow::Wczytaj(sciezka, {*profil});
    ASSERT_EQ(wyciag.LiczbaOperacji(), 1u);
    const TOperacjaBankowa& czynsz = wyciag.Wyciagi[0].Operacje[0];
    // Reading the first "Opis" by name would give "Przelew" instead.
    EXPECT_EQ(czynsz.Tytul, QStringLiteral("Czynsz grudzień"));
    EXPECT_EQ(czynsz.Kontrahent, QStringLiteral("JAN NOWAK"));
    // With one amount column the sign comes from the text itself: "-100,00" is -10000 grosze.
    EXPECT_EQ(czynsz.Grosze, -10000);
}

} // namespace
