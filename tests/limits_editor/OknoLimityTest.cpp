/*
 * Checks how editing the monthly and yearly amounts in the window reaches the limit records. A
 * test selects a category, changes an editor or clicks a button, then compares the editor, the
 * record found through Limit() and the flag for unsaved changes. The fixture prepares two
 * categories without limits, so a test starts with no record unless it adds one. The records
 * looked up are those of the current year, the one the window opens on.
 */
#include "OknoTestowe.h"

#include "TEdytorKwoty.h"

#include <QFrame>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

class OknoLimity : public OknoTestowe {
protected:
    // The base must run first, since it creates the project that DodajKategorie writes into.
    void SetUp() override {
        OknoTestowe::SetUp();
        DodajKategorie(7, QStringLiteral("Jedzenie"));
        DodajKategorie(8, QStringLiteral("Paliwo"));
        fRok = static_cast<uint16_t>(BiezacyRok());
    }
    // Gives null while the category has no record for fRok, so a test that expects a fresh record
    // checks the pointer first.
    TOgraniczenie* Limit(const QString& opis) {
        return K().PobierzOgraniczenieDlaKategoriiWydatku(opis, fRok);
    }
    // isVisibleTo asks whether the panel would show along with the window, so the answer does not
    // depend on the window itself being on screen. Otworz() must have run before.
    bool Ostrzezenie() { return Kontrolka<QFrame>(*fOkno, "pan_Warning")->isVisibleTo(fOkno.get()); }
    uint16_t fRok = 0;
};

TEST_F(OknoLimity, TypingCreatesOneAddedRecordAndUpdatesItAfterwards) {
    TOgraniczeniaFormGlowny& okno = Otworz();
    Wybierz(QStringLiteral("Jedzenie"));
    auto* pole = Kontrolka<TEdytorKwoty>(okno, "spine_MaxMiesiac")->findChild<QLineEdit*>();
    ASSERT_NE(pole, nullptr);
    Kontrolka<TEdytorKwoty>(okno, "spine_MaxMiesiac")->setFocus();
    // With the old text selected, the first key replaces it instead of being inserted into it.
    pole->selectAll();
    // These are two keystrokes, and the second must update the record the first one brought about.
    // One record per keystroke would leave two in the container.
    QTest::keyClicks(pole, QStringLiteral("25"));
    ASSERT_EQ(K().Ograniczenia().size(), 1u);
    TOgraniczenie* limit = Limit(QStringLiteral("Jedzenie"));
    ASSERT_NE(limit, nullptr);
    // The later update leaves the state at Dodano: a record that has not been stored yet does not
    // turn into a changed one.
    EXPECT_EQ(limit->Zmiany(), TTypModyfikacji::Dodano);
    EXPECT_EQ(limit->IdKategoriiWydatku(), 7);
    // A record made by the window carries -1 as its id, unlike those from DodajOgraniczenie, which
    // are numbered from 100.
    EXPECT_EQ(limit->Id(), -1);
    EXPECT_EQ(limit->MaxMiesiac(), 25);
    EXPECT_EQ(limit->MaxRok(), 0);
    EXPECT_TRUE(K().ZmienionoINiezapisanoOgraniczenia());
    EXPECT_TRUE(okno.KategoriaMaOgraniczenie(QStringLiteral("Jedzenie")));
    EXPECT_EQ(K().Ograniczenia().size(), 1u);
    EXPECT_EQ(Limit(QStringLiteral("Jedzenie"))->Zmiany(), TTypModyfikacji::Dodano);
}

TEST_F(OknoLimity, WarningWhenTheYearIsBelowTwelveMonths) {
    TOgraniczeniaFormGlowny& okno = Otworz();
    Wybierz(QStringLiteral("Jedzenie"));
    // The boundary for 500 a month is 500 * 12 = 6000 a year: 5999.99 warns and 6000 does not. A
    // yearly amount of 0 gives no warning, although it is below 6000.
    struct Przypadek {
        double miesiac, rok;
        bool ostrzezenie;
    } przypadki[] = {
        {500, 5000, true}, {500, 6000, false}, {500, 0, false}, {0, 100, false}, {500, 5999.99, true}};
    for (const auto& p : przypadki) {
        // Both editors are set before the check, because in between the new month stands beside
        // the year of the previous case.
        Kontrolka<TEdytorKwoty>(okno, "spine_MaxMiesiac")->setValue(p.miesiac);
        Kontrolka<TEdytorKwoty>(okno, "spine_MaxRok")->setValue(p.rok);
        EXPECT_EQ(Ostrzezenie(), p.ostrzezenie) << p.miesiac << " / " << p.rok;
    }
}

TEST_F(OknoLimity, DeriveButtonsGoThroughTheChangeHandler) {
    TOgraniczeniaFormGlowny& okno = Otworz();
    Wybierz(QStringLiteral("Jedzenie"));
    Kontrolka<TEdytorKwoty>(okno, "spine_MaxMiesiac")->setValue(500);
    Kontrolka<QToolButton>(okno, "btn_UstawZMiesiaca")->click();
    EXPECT_EQ(Kontrolka<TEdytorKwoty>(okno, "spine_MaxRok")->value(), 6000);
    // The record is compared as well as the editor: a button that filled in the editor without
    // passing through the change handler would leave the record at 0.
    EXPECT_EQ(Limit(QStringLiteral("Jedzenie"))->MaxRok(), 6000);
    Kontrolka<TEdytorKwoty>(okno, "spine_MaxRok")->setValue(1000);
    Kontrolka<QToolButton>(okno, "btn_UstawZRoku")->click();
    // 1000 / 12 is 83.333..., and the editor keeps two decimals. The record must hold the same
    // rounded 83.33, not the raw quotient.
    EXPECT_DOUBLE_EQ(Kontrolka<TEdytorKwoty>(okno, "spine_MaxMiesiac")->value(), 83.33);
    EXPECT_DOUBLE_EQ(Limit(QStringLiteral("Jedzenie"))->MaxMiesiac(), 83.33);
    EXPECT_EQ(Kontrolka<TEdytorKwoty>(okno, "spine_MaxMiesiac")->text(), QStringLiteral("83,33 zł"));
    Kontrolka<TEdytorKwoty>(okno, "spine_MaxRok")->setValue(1234567.5);
    EXPECT_EQ(Kontrolka<TEdytorKwoty>(okno, "spine_MaxRok")->text(), QStringLiteral("1 234 567,50 zł"));
}

TEST_F(OknoLimity, DeleteZeroesOnlyWhatHasAmounts) {
    TOgraniczenie* stored = DodajOgraniczenie(8, 200, 2400, fRok);
    TOgraniczeniaFormGlowny& okno = Otworz();
    Wybierz(QStringLiteral("Jedzenie"));
    // Jedzenie has no limit, so deleting must neither create a zero record nor raise the flag for
    // unsaved changes. The one record counted below is that of Paliwo.
    Kontrolka<QToolButton>(okno, "sbtn_UsunOgraniczenie")->click();
    EXPECT_FALSE(K().ZmienionoINiezapisanoOgraniczenia());
    EXPECT_EQ(K().Ograniczenia().size(), 1u);

    Wybierz(QStringLiteral("Paliwo"));
    EXPECT_TRUE(okno.KategoriaMaOgraniczenie(QStringLiteral("Paliwo")));
    Kontrolka<QToolButton>(okno, "sbtn_UsunOgraniczenie")->click();
    EXPECT_EQ(stored->MaxMiesiac(), 0);
    EXPECT_EQ(stored->MaxRok(), 0);
    EXPECT_EQ(stored->Zmiany(), TTypModyfikacji::Zmieniono);
    EXPECT_TRUE(K().ZmienionoINiezapisanoOgraniczenia());
    // The record is still in the container, but with both amounts at 0 the category counts as
    // having no limit.
    EXPECT_FALSE(okno.KategoriaMaOgraniczenie(QStringLiteral("Paliwo")));
    EXPECT_FALSE(Ostrzezenie());
    EXPECT_EQ(K().Ograniczenia().size(), 1u); // editing never removes a record
}

TEST_F(OknoLimity, SpinningBackToTheOldValueStillMarksTheRecordChanged) {
    TOgraniczenie* stored = DodajOgraniczenie(7, 200, 0, fRok);
    TOgraniczeniaFormGlowny& okno = Otworz();
    Wybierz(QStringLiteral("Jedzenie"));
    Kontrolka<TEdytorKwoty>(okno, "spine_MaxMiesiac")->stepUp();
    Kontrolka<TEdytorKwoty>(okno, "spine_MaxMiesiac")->stepDown();
    EXPECT_EQ(stored->MaxMiesiac(), 200);
    // The amount is 200 again, yet the state stays Zmieniono: edits are not compared with the
    // value the record started from.
    EXPECT_EQ(stored->Zmiany(), TTypModyfikacji::Zmieniono);
    EXPECT_TRUE(K().ZmienionoINiezapisanoOgraniczenia());
}

TEST_F(OknoLimity, WithoutASelectionTheDeriveButtonsOnlyChangeTheEditors) {
    TOgraniczeniaFormGlowny& okno = Otworz();
    Kontrolka<TEdytorKwoty>(okno, "spine_MaxRok")->setValue(1200);
    // click() does nothing on a disabled button, so reaching 1200 / 12 = 100 also shows that the
    // button works without a category. No record may appear, as there is no category to attach it
    // to.
    Kontrolka<QToolButton>(okno, "btn_UstawZRoku")->click();
    EXPECT_EQ(Kontrolka<TEdytorKwoty>(okno, "spine_MaxMiesiac")->value(), 100);
    EXPECT_TRUE(K().Ograniczenia().empty());
    EXPECT_FALSE(K().ZmienionoINiezapisanoOgraniczenia());
}

TEST_F(OknoLimity, EditorsKeepAmountsBetweenZeroAndTheLargestAndLimitTyping) {
    TOgraniczeniaFormGlowny& okno = Otworz();
    Wybierz(QStringLiteral("Jedzenie"));
    // Values outside the range are pulled to its nearest end instead of being ignored: 5e15
    // becomes 1e15, and -5 becomes 0.
    Kontrolka<TEdytorKwoty>(okno, "spine_MaxMiesiac")->setValue(5e15);
    EXPECT_EQ(Kontrolka<TEdytorKwoty>(okno, "spine_MaxMiesiac")->value(), 1e15);
    Kontrolka<TEdytorKwoty>(okno, "spine_MaxMiesiac")->setValue(-5);
    EXPECT_EQ(Kontrolka<TEdytorKwoty>(okno, "spine_MaxMiesiac")->value(), 0);
    QString tekst = QStringLiteral("1234567890123456"); // 16 typed characters
    int pozycja = 0;
    EXPECT_EQ(Kontrolka<TEdytorKwoty>(okno, "spine_MaxMiesiac")->validate(tekst, pozycja),
              QValidator::Invalid);
    tekst = QStringLiteral("123 456 789 012,34 zł"); // 14 typed characters, separators do not count
    // Anything but Invalid lets the user go on typing, so an intermediate state would be accepted
    // here too.
    EXPECT_NE(Kontrolka<TEdytorKwoty>(okno, "spine_MaxMiesiac")->validate(tekst, pozycja),
              QValidator::Invalid);
    // Reading the text back has to drop the thousands separator and the currency suffix and take
    // the comma as the decimal point.
    EXPECT_EQ(Kontrolka<TEdytorKwoty>(okno, "spine_MaxMiesiac")->valueFromText(QStringLiteral("1 234,56 zł")),
              1234.56);
}
