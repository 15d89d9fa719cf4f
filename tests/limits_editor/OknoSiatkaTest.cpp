/*
 * Checks the grid of monthly expenses shown for the selected category, from the rows computed out
 * of the ledger to the texts and layout of the table. The months come from the expenses of all
 * categories, so a category can have rows for months in which it spent nothing. Rows run from the
 * newest year to the oldest: a year header, its months, a yearly summary, and one footer after the
 * last year. Tests read the raw cell texts through one role and the formatted ones through
 * another, and the last test builds the rows without any window.
 */
#include "OknoTestowe.h"

#include "FunkcjeWspolne.h"
#include "TModelSiatkiWydatkow.h"
#include "TWierszeSiatki.h"

#include <QTableView>

using TRodzaj = TModelSiatkiWydatkow::TRodzajWiersza;

namespace {

// Noon keeps ordinary expenses clear of month edges. The tests about those edges encode their
// times directly.
TDateTime D(int y, int m, int d) {
    return EncodeDateTime(y, m, d, 12, 0, 0, 0);
}

} // namespace

class OknoSiatka : public OknoTestowe {
protected:
    // Column texts of every row as the grid holds them, one string per row.
    QStringList Wiersze() {
        QStringList wynik;
        const TModelSiatkiWydatkow* model = fOkno->ModelSiatki();
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList komorki;
            // All five columns are read, including the last two, which the table hides, so their
            // values can be checked as well.
            for (int k = 0; k < 5; ++k)
                komorki << model->index(r, k).data(TModelSiatkiWydatkow::TekstKomorkiRole).toString();
            wynik << komorki.join(QLatin1Char('|'));
        }
        return wynik;
    }
    // The display role gives the text as the user sees it, such as 150,50 zł, where Wiersze()
    // returns the stored 150,5.
    QString Wyswietlany(int wiersz, int kolumna) {
        return fOkno->ModelSiatki()->index(wiersz, kolumna).data(Qt::DisplayRole).toString();
    }
};

TEST_F(OknoSiatka, CategoryWithoutExpensesShowsEveryMonthAsZeroAndMax) {
    DodajKategorie(1, QStringLiteral("Jedzenie"));
    DodajKategorie(2, QStringLiteral("Nic"));
    // Nic has no expenses, so its three rows exist because Jedzenie spent something in those
    // months. Its largest month is 0 and each row equals it, which is why all three carry MAX.
    DodajWydatek(1, 10, D(2013, 1, 5));
    DodajWydatek(1, 20, D(2013, 2, 5));
    DodajWydatek(1, 30, D(2013, 3, 5));
    Otworz();
    Wybierz(QStringLiteral("Nic"));
    EXPECT_EQ(Wiersze(),
              (QStringList{
                  QStringLiteral("Rok 2013|Rok 2013|||"),
                  QStringLiteral("marzec 2013|0|MAX|0|Rok 2013"),
                  QStringLiteral("luty 2013|0|MAX|0|Rok 2013"),
                  QStringLiteral("styczeń 2013|0|MAX|0|Rok 2013"),
                  QStringLiteral("Podsumowanie|Suma na rok: 0,00 zł\rŚrednia na miesiąc w roku: 0,00 "
                                 "zł\rMaksymalna kwota w roku: 0,00 zł|||"),
                  QStringLiteral("L.p. 3|Suma: 0,00 zł|Średnio na m-c: 0,00 zł||"),
              }));
}

// November 2012 appears only because of Paliwo's expense and counts as a zero month of Jedzenie.
// It lowers both averages: 326 / 4 = 81.5 overall and 150.5 / 2 = 75.25 for 2012. December adds
// 100.5 and 50 to reach 150.5 and ties with January, so both are marked MAX.
TEST_F(OknoSiatka, YearsGroupNewestFirstWithSummariesAndFooter) {
    DodajKategorie(1, QStringLiteral("Jedzenie"));
    DodajKategorie(2, QStringLiteral("Paliwo"));
    DodajWydatek(1, 100.5, D(2012, 12, 5));
    DodajWydatek(1, 50, D(2012, 12, 20));
    DodajWydatek(2, 999, D(2012, 11, 1));
    DodajWydatek(1, 150.5, D(2013, 1, 7));
    DodajWydatek(1, 25, D(2013, 2, 7));
    Otworz();
    Wybierz(QStringLiteral("Jedzenie"));
    // Sum 326, four months, average 81.5; largest month 150.5 twice.
    EXPECT_EQ(Wiersze(),
              (QStringList{
                  QStringLiteral("Rok 2013|Rok 2013|||"),
                  QStringLiteral("luty 2013|25|||Rok 2013")
                      .replace(QStringLiteral("|||"), QStringLiteral("||81,5|")),
                  QStringLiteral("styczeń 2013|150,5|MAX|81,5|Rok 2013"),
                  QStringLiteral("Podsumowanie|Suma na rok: 175,50 zł\rŚrednia na miesiąc w roku: 87,75 zł\r"
                                 "Maksymalna kwota w roku: 150,50 zł|||"),
                  QStringLiteral("Rok 2012|Rok 2012|||"),
                  QStringLiteral("grudzień 2012|150,5|MAX|81,5|Rok 2012"),
                  QStringLiteral("listopad 2012|0||81,5|Rok 2012"),
                  QStringLiteral("Podsumowanie|Suma na rok: 150,50 zł\rŚrednia na miesiąc w roku: 75,25 zł\r"
                                 "Maksymalna kwota w roku: 150,50 zł|||"),
                  QStringLiteral("L.p. 4|Suma: 326,00 zł|Średnio na m-c: 81,50 zł||"),
              }));
    // Shown: money in column 1, the year header across the row, columns 3 and 4 hidden.
    EXPECT_EQ(Wyswietlany(2, 1), QStringLiteral("150,50 zł"));
    // Row 0 is a year header, and its first cell has to stretch over all five columns, hidden ones
    // included.
    EXPECT_EQ(Kontrolka<QTableView>(*fOkno, "grid_Glowny")->columnSpan(0, 0), 5);
    EXPECT_TRUE(Kontrolka<QTableView>(*fOkno, "grid_Glowny")->isColumnHidden(3));
    EXPECT_TRUE(Kontrolka<QTableView>(*fOkno, "grid_Glowny")->isColumnHidden(4));
    // The header of column 2 carries the name of the selected category as rich text, so it changes
    // with the selection.
    EXPECT_EQ(fOkno->ModelSiatki()
                  ->headerData(2, Qt::Horizontal, TModelSiatkiWydatkow::TekstKomorkiRole)
                  .toString(),
              QStringLiteral("<p align=\"left\"><b>Jedzenie</b></p>"));
    EXPECT_EQ(fOkno->ModelSiatki()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Miesiąc"));
    // Row 3 is a yearly summary of three lines and row 2 a month with one, so the summary row must
    // be taller.
    EXPECT_GT(Kontrolka<QTableView>(*fOkno, "grid_Glowny")->rowHeight(3),
              Kontrolka<QTableView>(*fOkno, "grid_Glowny")->rowHeight(2));
    // Building the grid leaves the expenses newest first.
    EXPECT_EQ(K().Wydatki().front()->Data(), D(2013, 2, 7));
}

TEST_F(OknoSiatka, SelectingAnotherCategoryRebuildsAndDeselectingHides) {
    DodajKategorie(1, QStringLiteral("Jedzenie"));
    DodajKategorie(2, QStringLiteral("Paliwo"));
    DodajWydatek(1, 10, D(2013, 1, 5));
    DodajWydatek(2, 70, D(2013, 1, 6));
    TOgraniczeniaFormGlowny& okno = Otworz();
    Wybierz(QStringLiteral("Jedzenie"));
    EXPECT_EQ(Wiersze()[1], QStringLiteral("styczeń 2013|10|MAX|10|Rok 2013"));
    Wybierz(QStringLiteral("Paliwo"));
    EXPECT_EQ(Wiersze()[1], QStringLiteral("styczeń 2013|70|MAX|70|Rok 2013"));
    EXPECT_TRUE(Kontrolka<QFrame>(okno, "pan_Grid")->isVisibleTo(&okno));
    // The current year is already selected, so the index does not change. The activated signal
    // sent by WybierzRok is what clears the selection, hides the panel and empties the model.
    WybierzRok(BiezacyRok());
    EXPECT_FALSE(Kontrolka<QFrame>(okno, "pan_Grid")->isVisibleTo(&okno));
    EXPECT_EQ(okno.ModelSiatki()->rowCount(), 0);
}

// The grid's months are kept between selections only while the expenses stay
// as they were.
TEST_F(OknoSiatka, GridFollowsExpensesChangedBetweenSelections) {
    DodajKategorie(1, QStringLiteral("Jedzenie"));
    DodajKategorie(2, QStringLiteral("Paliwo"));
    DodajWydatek(1, 10, D(2013, 1, 5));
    DodajWydatek(2, 70, D(2013, 1, 6));
    Otworz();
    // Keeps month rows only: headers, summaries and the footer end in empty columns, while a month
    // row ends with its year. The first two fields remain, for example styczeń 2013|70.
    auto miesiace = [this] {
        QStringList wynik;
        for (const QString& wiersz : Wiersze())
            if (wiersz.endsWith(QStringLiteral("|Rok 2013")))
                wynik << wiersz.section(QLatin1Char('|'), 0, 1);
        return wynik;
    };
    // Two selections over an unchanged ledger come first, so that months kept from the first one
    // are there to be reused by the second.
    Wybierz(QStringLiteral("Jedzenie"));
    Wybierz(QStringLiteral("Paliwo"));
    EXPECT_EQ(miesiace(), (QStringList{QStringLiteral("styczeń 2013|70")}));

    // The new March expense lengthens the range of months, so rows kept from before would lack
    // marzec 2013.
    DodajWydatek(1, 5, D(2013, 3, 5));
    Wybierz(QStringLiteral("Jedzenie"));
    EXPECT_EQ(miesiace(), (QStringList{QStringLiteral("marzec 2013|5"), QStringLiteral("styczeń 2013|10")}));
    // Here a date changes inside an existing record and the number of expenses stays the same, so
    // noticing additions and removals is not enough. January stays in the grid because of
    // Jedzenie's expense.
    for (const auto& w : K().Wydatki())
        if (w->IdKategoriaWydatki() == 2)
            w->SetData(D(2013, 2, 6));
    Wybierz(QStringLiteral("Paliwo"));
    EXPECT_EQ(miesiace(), (QStringList{QStringLiteral("marzec 2013|0"), QStringLiteral("luty 2013|70"),
                                       QStringLiteral("styczeń 2013|0")}));
}

TEST_F(OknoSiatka, EmptyLedgerLeavesAnEmptyGrid) {
    DodajKategorie(1, QStringLiteral("Jedzenie"));
    Otworz();
    Wybierz(QStringLiteral("Jedzenie"));
    // Without expenses there are no months to list, and then the footer is left out too.
    EXPECT_EQ(fOkno->ModelSiatki()->rowCount(), 0);
}

TEST_F(OknoSiatka, MonthRowsFollowTheRecordsOwnMonthKeysAtMonthEdges) {
    DodajKategorie(1, QStringLiteral("Jedzenie"));
    // 0.4 ms before midnight reads as the next month, as the record's own key says.
    const TDateTime tuzPrzedPolnoca = EncodeDate(2013, 2, 1) - 0.4 * OneMillisecond;
    DodajWydatek(1, 5, EncodeDateTime(2013, 1, 15, 8, 0, 0, 0));
    DodajWydatek(1, 7, tuzPrzedPolnoca);
    DodajWydatek(1, 11, EncodeDateTime(2013, 1, 31, 23, 59, 59, 0));
    DodajWydatek(1, 13, EncodeDateTime(2013, 2, 1, 0, 0, 0, 0));
    Otworz();
    Wybierz(QStringLiteral("Jedzenie"));
    QStringList miesiace;
    for (const QString& wiersz : Wiersze())
        if (wiersz.endsWith(QStringLiteral("|Rok 2013")))
            miesiace << wiersz.section(QLatin1Char('|'), 0, 1);
    // Index 1 is the expense of 7 both in the order of insertion and newest first, so the check
    // does not depend on whether the ledger has been sorted.
    EXPECT_EQ(K().Wydatki()[1]->Miesiac(), QStringLiteral("luty 2013"));
    // February gets 7 + 13 = 20 and January 5 + 11 = 16. Cutting the time off instead of using the
    // record's key would put the 7 into January and give 13 and 23.
    EXPECT_EQ(miesiace, (QStringList{QStringLiteral("luty 2013|20"), QStringLiteral("styczeń 2013|16")}));
}

// The rows come from a plain function of the ledger: no window needed.
TEST_F(OknoSiatka, RowsAreBuiltWithoutAWindowAsValues) {
    DodajKategorie(1, QStringLiteral("Jedzenie"));
    // The first two expenses are a minute apart across New Year and must fall into different
    // years.
    DodajWydatek(1, 40, EncodeDateTime(2012, 12, 31, 23, 59, 0, 0));
    DodajWydatek(1, 60, EncodeDateTime(2013, 1, 1, 0, 0, 0, 0));
    DodajWydatek(1, 20, D(2013, 1, 20));
    TWierszeSiatki budowa;
    const QVector<TWierszSiatki> wiersze =
        budowa.Zbuduj(K(), *fProjekt->Analiza(), QStringLiteral("Jedzenie"));
    // Two years of header, one month and summary make six rows, and the footer is the seventh.
    ASSERT_EQ(wiersze.size(), 7);
    const TRodzaj rodzaje[] = {TRodzaj::NaglowekRoku, TRodzaj::Miesiac, TRodzaj::Podsumowanie,
                               TRodzaj::NaglowekRoku, TRodzaj::Miesiac, TRodzaj::Podsumowanie,
                               TRodzaj::Stopka};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(wiersze[i].rodzaj, rodzaje[i]) << i;
    EXPECT_EQ(wiersze[1].miesiac, QStringLiteral("styczeń 2013"));
    EXPECT_EQ(wiersze[1].kwota, 80);
    EXPECT_TRUE(wiersze[1].max);
    // January 2013 holds 60 + 20 = 80 and December 2012 holds 40, so the average over two months
    // is 120 / 2 = 60. It is the average of the whole ledger, not of the year.
    EXPECT_EQ(wiersze[1].srednia, 60);
    EXPECT_EQ(wiersze[4].rok, QStringLiteral("Rok 2012"));
    EXPECT_FALSE(wiersze[4].max);
    EXPECT_EQ(wiersze[5].suma, 40);
    EXPECT_EQ(wiersze[6].suma, 120);
    EXPECT_EQ(wiersze[6].miesiace, 2);

    TModelSiatkiWydatkow model;
    model.UstawWiersze(wiersze, QStringLiteral("Jedzenie"));
    // The amount role returns the bare number, and the default display role below returns the same
    // amount as formatted text.
    EXPECT_EQ(model.index(1, static_cast<int>(TKolumnaSiatki::Kwota)).data(TModelSiatkiWydatkow::KwotaRole),
              80.0);
    EXPECT_EQ(model.index(1, static_cast<int>(TKolumnaSiatki::Kwota)).data().toString(),
              QStringLiteral("80,00 zł"));
    // The footer is the last of the seven rows, so its index is 6.
    EXPECT_EQ(model.WierszStopki(), 6);
}
