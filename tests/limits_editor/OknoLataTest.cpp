/*
 * Checks the year list of the limits window and the copying of limits from one year into another.
 * The tests fill the in-memory containers before opening the window, then read the years back from
 * the combo box and the possible source years from the menu. Questions raised on the way are
 * answered with the fixture's fOdpowiedz and kept in fKomunikaty, so a test sets the answer before
 * the call and counts the messages after it. Copying is judged by the amounts and the change state
 * of the records as well as by what the window shows.
 */
#include "OknoTestowe.h"

#include "TEdytorKwoty.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace {

// Noon keeps the date half a day from either midnight, so rounding cannot move an expense into a
// neighbouring day, month or year.
TDateTime D(int y, int m, int d) {
    return EncodeDateTime(y, m, d, 12, 0, 0, 0);
}

// Both ends are included: Lata(2030, 2032) gives 2030, 2031 and 2032, while a start above the end
// gives an empty list.
QStringList Lata(int od, int doRoku) {
    QStringList wynik;
    for (int r = od; r <= doRoku; ++r)
        wynik << QString::number(r);
    return wynik;
}

} // namespace

class OknoLata : public OknoTestowe {
protected:
    QStringList ListaLat() {
        QStringList wynik;
        for (int i = 0; i < Kontrolka<QComboBox>(*fOkno, "cbb_Lata")->count(); ++i)
            wynik << Kontrolka<QComboBox>(*fOkno, "cbb_Lata")->itemText(i);
        return wynik;
    }
    // Each entry comes back as text/tooltip. With no other year to offer, the result is empty and
    // a message lands in fKomunikaty, so tests that count messages must allow for this call.
    QStringList Menu() {
        auto* menu = Kontrolka<QMenu>(*fOkno, "pmenu_Lata");
        // As the menu reports it when it is about to open.
        emit menu->aboutToShow();
        QStringList wynik;
        for (QAction* a : menu->actions())
            wynik << a->text() + QLatin1Char('/') + a->toolTip();
        return wynik;
    }
};

TEST_F(OknoLata, ExpenseYearsThenTheCurrentYearAndTenMore) {
    const int biezacy = BiezacyRok();
    DodajKategorie(1, QStringLiteral("Jedzenie"));
    DodajWydatek(1, 10, D(2011, 5, 1));
    DodajWydatek(1, 10, D(2012, 5, 1));
    Otworz();
    // The expense years come first, then eleven entries starting at the current year. The years
    // between 2012 and now are not filled in.
    EXPECT_EQ(ListaLat(),
              (QStringList{QStringLiteral("2011"), QStringLiteral("2012")} + Lata(biezacy, biezacy + 10)));
    EXPECT_EQ(Kontrolka<QComboBox>(*fOkno, "cbb_Lata")->currentText(), QString::number(biezacy));
    EXPECT_TRUE(Kontrolka<QToolButton>(*fOkno, "sb_PrzepiszZInnegoRoku")->isEnabled());
}

TEST_F(OknoLata, AFutureExpenseYearStaysAheadOfTheCurrentYear) {
    const int biezacy = BiezacyRok();
    DodajKategorie(1, QStringLiteral("Jedzenie"));
    DodajWydatek(1, 10, D(biezacy + 2, 5, 1));
    Otworz();
    // A year is listed once, at its first place. If the current year were 2030, an expense in 2032
    // would give 2032, 2030, 2031, 2033 and so on up to 2040.
    EXPECT_EQ(ListaLat(), (QStringList{QString::number(biezacy + 2)} + Lata(biezacy, biezacy + 1) +
                           Lata(biezacy + 3, biezacy + 10)));
    EXPECT_EQ(Kontrolka<QComboBox>(*fOkno, "cbb_Lata")->currentText(), QString::number(biezacy));
}

TEST_F(OknoLata, MenuOffersOtherYearsWithLimitsOrSaysThereAreNone) {
    const auto biezacy = static_cast<uint16_t>(BiezacyRok());
    DodajKategorie(1, QStringLiteral("Jedzenie"));
    DodajOgraniczenie(1, 100, 0, biezacy);
    Otworz();
    // The single limit belongs to the current year, which is the selected target and so does not
    // count as another year.
    EXPECT_TRUE(Menu().isEmpty());
    ASSERT_EQ(fKomunikaty.size(), 1u);
    EXPECT_EQ(fKomunikaty[0].tytul, QStringLiteral("BŁĄD !!!"));
    EXPECT_EQ(fKomunikaty[0].tresc,
              QStringLiteral("Nie ma żadnych innych lat z ustawionymi ograniczeniami !!!"));
    EXPECT_EQ(fKomunikaty[0].ikona, TOknoKomunikatu::TIkona::Blad);

    // A limit with both amounts 0 still counts; years come once, ascending.
    DodajOgraniczenie(1, 0, 0, static_cast<uint16_t>(biezacy - 1));
    DodajOgraniczenie(1, 5, 0, static_cast<uint16_t>(biezacy - 3));
    DodajOgraniczenie(1, 6, 0, static_cast<uint16_t>(biezacy - 1));
    // The limits were added after the window opened, so this passes only if the menu is filled
    // anew at each opening.
    EXPECT_EQ(Menu(),
              (QStringList{QString::number(biezacy - 3) + QLatin1Char('/') + QString::number(biezacy - 3),
                           QString::number(biezacy - 1) + QLatin1Char('/') + QString::number(biezacy - 1)}));
    EXPECT_EQ(fKomunikaty.size(), 1u);
}

TEST_F(OknoLata, CopyAddsMissingAsksBeforeOverwritingAndSkipsEqual) {
    DodajKategorie(1, QStringLiteral("Jedzenie"));
    DodajKategorie(2, QStringLiteral("Paliwo"));
    DodajKategorie(3, QStringLiteral("Kino"));
    DodajOgraniczenie(1, 500, 6000, 2012);
    DodajOgraniczenie(2, 100, 1200.5, 2012);
    DodajOgraniczenie(3, 30, 0, 2012);
    // The containers hold owning pointers, so these raw pointers stay valid while copying adds
    // records.
    TOgraniczenie* rowne = DodajOgraniczenie(1, 500, 6000, 2013);
    TOgraniczenie* inne = DodajOgraniczenie(2, 80, 0, 2013);
    TOgraniczeniaFormGlowny& okno = Otworz();
    // A selection is needed here so that the reset of the right side after copying can be seen.
    Wybierz(QStringLiteral("Paliwo"));

    // The responder reads fOdpowiedz when a question is asked, so the answer has to be set before
    // the copy starts.
    fOdpowiedz = TOknoKomunikatu::TOdpowiedz::Nie;
    okno.PrzepiszOgraniczenia(2012, 2013);
    // One question for three categories: Jedzenie is equal in both years and Kino has nothing in
    // 2013, which leaves Paliwo as the conflict.
    ASSERT_EQ(fKomunikaty.size(), 1u);
    EXPECT_EQ(fKomunikaty[0].tytul, QStringLiteral("UWAGA !!!"));
    EXPECT_EQ(fKomunikaty[0].przyciski, TOknoKomunikatu::TPrzyciski::TakNie);
    EXPECT_EQ(fKomunikaty[0].tresc,
              QStringLiteral("Kategoria wydatków \"Paliwo\" ma już ustawione ograniczenie na rok 2013 !!!\r\r"
                             "Ograniczenia z roku 2012:\r"
                             "    Maksymalna kwota wydatków w skali miesiąca: 100zł\r"
                             "    Maksymalna kwota wydatków w skali roku: 1200,5zł\r\r"
                             "Ograniczenia na rok 2013:\r"
                             "    Maksymalna kwota wydatków w skali miesiąca: 80zł\r"
                             "    Maksymalna kwota wydatków w skali roku: 0zł\r\r"
                             "Czy nadpisać ograniczenie na roku 2013 ograniczeniem z roku 2012"));
    EXPECT_EQ(inne->MaxMiesiac(), 80);
    EXPECT_EQ(rowne->Zmiany(), TTypModyfikacji::BezZmian);
    // Refusing to overwrite Paliwo does not stop the rest of the copy: Kino still gets its new
    // record.
    const TOgraniczenie* dodane = K().PobierzOgraniczenieDlaIDKategoriiWydatku(3, 2013);
    ASSERT_NE(dodane, nullptr);
    EXPECT_EQ(dodane->Zmiany(), TTypModyfikacji::Dodano);
    EXPECT_EQ(dodane->MaxMiesiac(), 30);
    EXPECT_TRUE(K().ZmienionoINiezapisanoOgraniczenia());
    // The right side is reset after copying.
    EXPECT_EQ(Kontrolka<QLabel>(okno, "lbl_Kategoria")->text(), QStringLiteral("(wybierz kategorię)"));
    EXPECT_FALSE(Kontrolka<TEdytorKwoty>(okno, "spine_MaxMiesiac")->isEnabled());

    fOdpowiedz = TOknoKomunikatu::TOdpowiedz::Tak;
    okno.PrzepiszOgraniczenia(2012, 2013);
    EXPECT_EQ(inne->MaxMiesiac(), 100);
    EXPECT_EQ(inne->MaxRok(), 1200.5);
    EXPECT_EQ(inne->Zmiany(), TTypModyfikacji::Zmieniono);
    // Five records were set up and the first copy added one for Kino. The second copy finds it
    // already there and updates Paliwo in place, so the count stays at six.
    EXPECT_EQ(K().Ograniczenia().size(), 6u);
}

TEST_F(OknoLata, CopyIntoAnEmptyYearAsksNothingAndMenuEntryRunsIt) {
    const auto biezacy = static_cast<uint16_t>(BiezacyRok());
    DodajKategorie(1, QStringLiteral("Jedzenie"));
    DodajKategorie(2, QStringLiteral("Paliwo"));
    DodajOgraniczenie(1, 500, 0, static_cast<uint16_t>(biezacy - 1));
    DodajOgraniczenie(2, 0, 900, static_cast<uint16_t>(biezacy - 1));
    TOgraniczeniaFormGlowny& okno = Otworz();
    const QStringList menu = Menu();
    ASSERT_EQ(menu.size(), 1);
    // Menu() has just filled the menu, so its first action stands for last year. Triggering it
    // copies into the year selected in the window, here the current one.
    Kontrolka<QMenu>(okno, "pmenu_Lata")->actions().first()->trigger();
    EXPECT_TRUE(fKomunikaty.empty());
    EXPECT_TRUE(okno.KategoriaMaOgraniczenie(QStringLiteral("Jedzenie")));
    EXPECT_TRUE(okno.KategoriaMaOgraniczenie(QStringLiteral("Paliwo")));
    EXPECT_TRUE(K().ZmienionoINiezapisanoOgraniczenia());
}

TEST_F(OknoLata, AnsweringNoEverywhereStillMakesClosingAsk) {
    DodajKategorie(1, QStringLiteral("Jedzenie"));
    DodajOgraniczenie(1, 1, 0, 2012);
    DodajOgraniczenie(1, 2, 0, 2013);
    TOgraniczeniaFormGlowny& okno = Otworz();
    // The fixture's default answer is Nie, so the one conflict is declined and the 2013 record
    // keeps its amount.
    okno.PrzepiszOgraniczenia(2012, 2013);
    ASSERT_EQ(fKomunikaty.size(), 1u);
    okno.close();
    EXPECT_EQ(fKomunikaty.size(), 2u);
    // The question on closing gets the same Nie, which keeps the window open.
    EXPECT_TRUE(okno.isVisible());
}
