/*
 * Checks the spreadsheet and PDF exports of a year overview against the overview they were made
 * from. The fixture fills collections in memory and computes 2026 as seen on 15 March, so the
 * figures do not depend on the day of the run. The spreadsheet test unpacks the written package,
 * reads its cells, shared strings and styles, and compares them field by field with the CSV text,
 * which serves as the reference. The page tests measure the layout object directly and read the
 * finished PDF back as text. They need unzip, pdftotext and the pl_PL.UTF-8 locale on the machine.
 */
#include "FunkcjeWspolne.h"
#include "TArkuszPrzegladu.h"
#include "TDrukPrzegladu.h"
#include "TKolekcjeDanych.h"
#include "TPrzegladRoku.h"
#include "TTekstPrzegladu.h"

#include <QFile>
#include <QFontMetricsF>
#include <QHash>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <clocale>
#include <memory>

namespace {

// Noon of the given day, so that fixture dates differ by whole days and share one time of day.
TDateTime D(int y, int m, int d) {
    return EncodeDateTime(y, m, d, 12, 0, 0, 0);
}

// The text of a program's output; the test fails when the program is
// missing rather than passing unseen.
QByteArray Wynik(const QString& program, const QStringList& argumenty) {
    QProcess proces;
    proces.start(program, argumenty);
    // waitForFinished is false both for a program that never started and for one still running
    // after 60 seconds. A crash and a non-zero exit code are separate conditions, so each has its
    // own check.
    if (!proces.waitForFinished(60000) || proces.exitStatus() != QProcess::NormalExit ||
        proces.exitCode() != 0) {
        // ADD_FAILURE marks the test failed without leaving the function, which an ASSERT could
        // not do here because the function returns a value. The caller goes on with empty bytes
        // and must cope with them.
        ADD_FAILURE() << program.toStdString() << " " << argumenty.join(QLatin1Char(' ')).toStdString()
                      << " did not run: " << proces.errorString().toStdString()
                      << proces.readAllStandardError().toStdString();
        return {};
    }
    return proces.readAllStandardOutput();
}

// A year with categories near, over and under their limits, one that spent
// more than ten million, and a name too long for its column.
class EksportPrzegladu : public ::testing::Test {
protected:
    // Limits exist for categories 1 to 4 only; Kino and Prasa have spending but no limit, so their
    // limit fields have nothing to compare with. The ids also follow the order of insertion.
    void SetUp() override {
        ASSERT_TRUE(fFolder.isValid());
        Kategoria(1, "Jedzenie");
        Kategoria(2, "Paliwo");
        Kategoria(3, "Remont domu");
        Kategoria(4, "Opłaty za utrzymanie mieszkania, ogrodu i domku letniskowego nad jeziorem");
        Kategoria(5, "Kino");
        Kategoria(6, "Prasa");
        Limit(1, 100, 1200);    // 1 100 of 1 200: near
        Limit(2, 50.05, 0);     // 12 × 50,05: over in February
        // Three payments of 3 456 789,12 make 10 370 367,36 against 9 000 000.
        Limit(3, 0, 9'000'000); // over by far
        // Only 123,45 is spent here against 300 a month, so this limited category carries no mark.
        Limit(4, 300, 0);
        // Spending in the year before gives Jedzenie a history outside the year under test.
        for (int m = 1; m <= 12; ++m)
            Wydatek(1, 100, D(2025, m, 10));
        Wydatek(1, 400, D(2026, 1, 10));
        Wydatek(1, 700, D(2026, 2, 10));
        Wydatek(2, 90.37, D(2026, 2, 11));
        for (int m = 1; m <= 3; ++m)
            Wydatek(3, 3'456'789.12, D(2026, m, 2));
        Wydatek(4, 123.45, D(2026, 1, 20));
        Wydatek(5, 45, D(2026, 3, 1));
        // A hair below half a grosz, whose product with 100 is exactly half.
        Wydatek(6, 2.675, D(2026, 3, 2));
    }

    void Kategoria(int32_t id, const char* opis) {
        k.KategorieWydatki().push_back(std::make_unique<TKategoriaWydatki>(id, QString::fromUtf8(opis), false,
                                                                           TTypModyfikacji::BezZmian, id));
    }
    void Limit(int32_t kategoria, double miesiac, double rok) {
        k.Ograniczenia().push_back(
            std::make_unique<TOgraniczenie>(kategoria, miesiac, rok, 2026, TTypModyfikacji::BezZmian));
    }
    void Wydatek(int32_t kategoria, double ile, TDateTime data) {
        // The next id is the count plus one, which stays unique as long as expenses are only
        // appended.
        const auto id = static_cast<int32_t>(k.Wydatki().size()) + 1;
        k.Wydatki().push_back(std::make_unique<TWydatek>(id, kategoria, ile, -1, data, -1, QString(),
                                                         TTypModyfikacji::BezZmian, QString(), false));
    }
    // Computes afresh from k at each call, so a test that adds categories or expenses must do so
    // before calling it. The moment is set by hand instead of being read from the clock.
    TPrzegladRoku Przeglad() const {
        TPrzegladRoku::TUstawienia u;
        u.Rok = 2026;
        u.Teraz = D(2026, 3, 15);
        return TPrzegladRoku::Policz(k, u);
    }

    TKolekcjeDanych k;
    // Removes itself with its files when the fixture is destroyed, so every test writes into a
    // folder of its own.
    QTemporaryDir fFolder;
};

// --- the spreadsheet ---

struct TKomorkaArkusza {
    // Typ is the cell's "t" attribute: "s" for a shared string and empty for a plain number.
    // Wartosc is kept as text, so a test can check how the number was written.
    QString Typ, Wartosc;
    // Index into the list that Style returns.
    int Styl = 0;
};

// The cells of the first sheet by their reference ("B2"), shared strings
// put in place.
QHash<QString, TKomorkaArkusza> Komorki(const QByteArray& arkusz, const QByteArray& napisy) {
    // A cell refers to a shared string by its position, so the order of reading is the index. Each
    // "t" element takes one position; a string split into several runs would shift all that follow
    // it.
    QStringList wspolne;
    for (QXmlStreamReader xml(napisy); !xml.atEnd();)
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("t"))
            wspolne << xml.readElementText();
    QHash<QString, TKomorkaArkusza> komorki;
    QXmlStreamReader xml(arkusz);
    // Kept between turns of the loop, because a value element comes after the opening of its cell
    // and does not repeat the reference.
    QString adres;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("c")) {
            adres = xml.attributes().value(QLatin1String("r")).toString();
            komorki[adres] = {xml.attributes().value(QLatin1String("t")).toString(),
                              {},
                              xml.attributes().value(QLatin1String("s")).toInt()};
        } else if (xml.name() == QLatin1String("v")) {
            TKomorkaArkusza& c = komorki[adres];
            c.Wartosc = xml.readElementText();
            // For a shared string the value is an index: "3" means the fourth text. An index out
            // of range gives an empty text, which then fails the comparison instead of crashing.
            if (c.Typ == QLatin1String("s"))
                c.Wartosc = wspolne.value(c.Wartosc.toInt());
        }
    }
    return komorki;
}

// Of each cell style: its number format's code and its font's colour.
struct TStyl {
    QString Format, Kolor;
};

// Reads the style sheet in one pass, so number formats and fonts must come before the cell styles
// that refer to them by number, as they do in the order the format prescribes. The result is
// indexed like the "s" attribute of a cell.
QList<TStyl> Style(const QByteArray& style) {
    // Format 0 is built in and is not declared in the file, so it is entered by hand. Another
    // undeclared number would give an empty format.
    QHash<int, QString> formaty{{0, QStringLiteral("General")}};
    QStringList kolory;
    QList<TStyl> wynik;
    // The section being read. Colours also occur in fills and borders, and "xf" also in
    // cellStyleXfs; without this check they would add entries and shift the indexes. A font
    // without a colour keeps an empty text, which the test expects of an unmarked cell.
    QString sekcja;
    for (QXmlStreamReader xml(style); !xml.atEnd();) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = xml.attributes();
        if (xml.name() == QLatin1String("numFmt"))
            formaty[a.value(QLatin1String("numFmtId")).toInt()] =
                a.value(QLatin1String("formatCode")).toString();
        else if (QStringList{QStringLiteral("fonts"), QStringLiteral("fills"), QStringLiteral("borders"),
                             QStringLiteral("cellStyleXfs"), QStringLiteral("cellXfs")}
                     .contains(xml.name().toString()))
            sekcja = xml.name().toString();
        else if (xml.name() == QLatin1String("font") && sekcja == QLatin1String("fonts"))
            kolory << QString();
        else if (xml.name() == QLatin1String("color") && sekcja == QLatin1String("fonts"))
            kolory.last() = a.value(QLatin1String("rgb")).toString();
        else if (xml.name() == QLatin1String("xf") && sekcja == QLatin1String("cellXfs"))
            wynik.append({formaty.value(a.value(QLatin1String("numFmtId")).toInt()),
                          kolory.value(a.value(QLatin1String("fontId")).toInt())});
    }
    return wynik;
}

// Both numbers count from zero: row 4, column 3 gives "D5". One letter is enough for 26 columns,
// no more.
QString Adres(qsizetype wiersz, qsizetype kolumna) {
    return QChar(static_cast<char16_t>(u'A' + kolumna)) + QString::number(wiersz + 1);
}

// A Polish desktop's C library writes "1234,5" for 1234.5: the spreadsheet
// must hold numbers all the same, each the figure the CSV has, formatted as
// money or as a percentage, its mark as the window's colour.
TEST_F(EksportPrzegladu, TheSpreadsheetHoldsTheCsvFiguresAsFormattedNumbers) {
    // Copied into a string because the next setlocale call may overwrite the text the pointer
    // leads to.
    const std::string poprzedni = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "pl_PL.UTF-8"), nullptr) << "the Polish locale is not installed";
    const TPrzegladRoku przeglad = Przeglad();
    const QString plik = fFolder.filePath(QStringLiteral("przeglad.xlsx"));
    QString blad;
    const bool zapisano = TArkuszPrzegladu::Zapisz(plik, przeglad, true, &blad);
    // Put back before the first assertion on the result, since a failing ASSERT leaves the test at
    // once and the tests after it would run with the changed locale.
    std::setlocale(LC_NUMERIC, poprzedni.c_str());
    ASSERT_TRUE(zapisano) << blad.toStdString();

    // With -p unzip writes the named part to its standard output and leaves no files behind.
    const QByteArray arkusz = Wynik(QStringLiteral("unzip"),
                                    {QStringLiteral("-p"), plik, QStringLiteral("xl/worksheets/sheet1.xml")});
    const auto komorki =
        Komorki(arkusz, Wynik(QStringLiteral("unzip"),
                              {QStringLiteral("-p"), plik, QStringLiteral("xl/sharedStrings.xml")}));
    const QList<TStyl> style =
        Style(Wynik(QStringLiteral("unzip"), {QStringLiteral("-p"), plik, QStringLiteral("xl/styles.xml")}));
    ASSERT_FALSE(komorki.isEmpty());
    EXPECT_TRUE(arkusz.contains(R"(xSplit="1" ySplit="1")") && arkusz.contains(R"(state="frozen")"))
        << "the header row and the category column stay in view";

    // The first three bytes are dropped, the length of a UTF-8 byte order mark; otherwise the
    // first header would not equal the text in A1. The last line break leaves an empty part, which
    // is skipped.
    const QStringList csv = QString::fromUtf8(TTekstPrzegladu::Csv(przeglad).mid(3))
                                .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Starts with one empty list for the header row, so that the same index serves a CSV line and
    // its marks. The size check below guards this pairing.
    QList<QList<TPozycjaPrzegladu::TStan>> stany{{}};
    TTekstPrzegladu::DlaKazdegoWiersza(przeglad, true, [&](const TPozycjaPrzegladu& p, bool razem) {
        stany << TTekstPrzegladu::Stany(p, razem);
    });
    ASSERT_EQ(csv.size(), stany.size());
    const QList<TTekstPrzegladu::TRodzaj> rodzaje = TTekstPrzegladu::Rodzaje();
    for (qsizetype w = 0; w < csv.size(); ++w) {
        // Plain splitting is enough because no category name in the fixture holds a semicolon.
        const QStringList pola = csv[w].split(QLatin1Char(';'));
        for (qsizetype kol = 0; kol < pola.size(); ++kol) {
            const QString adres = Adres(w, kol);
            SCOPED_TRACE(adres.toStdString() + " " + pola[kol].toStdString());
            // A cell absent from the sheet comes back as an empty one, which is right where the
            // CSV field is empty too.
            const TKomorkaArkusza c = komorki.value(adres);
            if (w == 0 || kol == 0) {
                EXPECT_EQ(c.Wartosc, pola[kol]);
                continue;
            }
            if (pola[kol].isEmpty()) {
                EXPECT_TRUE(c.Wartosc.isEmpty());
                continue;
            }
            bool liczba = false;
            const double wartosc = c.Wartosc.toDouble(&liczba);
            ASSERT_TRUE(liczba && c.Typ.isEmpty()) << "a number cell, not " << c.Wartosc.toStdString();
            const TStyl styl = style.value(c.Styl);
            QString jakWCsv;
            // The raw number is formatted the way its column is shown and only then compared, so
            // the cell may hold more digits than the CSV prints.
            switch (rodzaje[kol]) {
            case TTekstPrzegladu::TRodzaj::Kwota:
                EXPECT_EQ(styl.Format, QString::fromUtf8(TArkuszPrzegladu::FormatKwoty()));
                jakWCsv = FormatujLiczbe(wartosc, 2, DomyslneFormatowanie());
                break;
            case TTekstPrzegladu::TRodzaj::Procent:
                EXPECT_EQ(styl.Format, QStringLiteral("0.0%"));
                // Percentages are stored as fractions: 1 100 of 1 200 is about 0.9167 in the cell
                // and "91,7" in the CSV.
                jakWCsv = FormatujLiczbe(wartosc * 100, 1, DomyslneFormatowanie());
                break;
            default:
                jakWCsv = QString::number(wartosc);
            }
            EXPECT_EQ(jakWCsv.replace(DomyslneFormatowanie().DecimalSeparator, QLatin1Char(',')), pola[kol]);
            const auto stan = stany[w][kol];
            // Colours are written as opacity, red, green and blue in hexadecimal. A cell with
            // neither mark must name no colour at all.
            EXPECT_EQ(styl.Kolor, stan == TPozycjaPrzegladu::TStan::Ponad    ? QStringLiteral("FFC80000")
                                  : stan == TPozycjaPrzegladu::TStan::Blisko ? QStringLiteral("FFA05A00")
                                                                             : QString());
        }
    }
    // The test's year has every mark.
    EXPECT_TRUE(arkusz.contains("3456789.12")) << "amounts as numbers with a decimal point";
}

// --- the pages ---

// Every figure and header within its cell as the page measures the font,
// the ten-million total whole, and every row on exactly one page.
TEST_F(EksportPrzegladu, EveryFigureAndHeaderFitsItsCellOnThePage) {
    // Fifty more categories, with ids clear of the fixture's 1 to 6, make the table too long for
    // one page.
    for (int32_t id = 10; id < 60; ++id) {
        k.KategorieWydatki().push_back(std::make_unique<TKategoriaWydatki>(
            id, QStringLiteral("Kategoria %1").arg(id), false, TTypModyfikacji::BezZmian, id));
        Wydatek(id, 1000 + id, D(2026, 1, 5));
    }
    const TPrzegladRoku przeglad = Przeglad();
    const TUkladDruku uklad = TDrukPrzegladu::Uklad(przeglad, true);
    // Nothing is drawn on this writer; it only lends its resolution to the font metrics. At
    // another resolution the text widths would be on a different scale from the column widths they
    // are compared with.
    QPdfWriter strona(fFolder.filePath(QStringLiteral("miara.pdf")));
    strona.setResolution(96);
    const QFontMetricsF zwykla(uklad.Czcionka, &strona), gruba(uklad.Pogrubiona, &strona);

    int suma = 0;
    for (int s : uklad.Szerokosci)
        suma += s;
    EXPECT_EQ(suma, uklad.Obszar.width());
    for (qsizetype kol = 0; kol < uklad.Naglowki.size(); ++kol) {
        const double miejsce = uklad.Szerokosci[kol] - 2 * TUkladDruku::Odstep;
        // Headers wrap between words, so each word has to fit the column alone; the wrapped header
        // as a whole must then fit the height.
        for (const QString& slowo : uklad.Naglowki[kol].split(QLatin1Char(' ')))
            EXPECT_LE(gruba.horizontalAdvance(slowo), miejsce) << slowo.toStdString();
        EXPECT_LE(
            gruba.boundingRect(QRectF(0, 0, miejsce, 1000), Qt::TextWordWrap, uklad.Naglowki[kol]).height(),
            uklad.WysokoscNaglowka)
            << uklad.Naglowki[kol].toStdString();
    }
    bool dziesiecMilionow = false;
    for (const TUkladDruku::TWiersz& w : uklad.Wiersze) {
        const QFontMetricsF& miary = w.Razem ? gruba : zwykla;
        // Figures are measured as one unbroken line. The description in column 0 may wrap, so it
        // is measured below by its height, with the row's own flags.
        for (qsizetype kol = 1; kol < w.Komorki.size(); ++kol)
            EXPECT_LE(miary.horizontalAdvance(w.Komorki[kol].Tekst),
                      uklad.Szerokosci[kol] - 2 * TUkladDruku::Odstep)
                << w.Komorki[kol].Tekst.toStdString();
        const QRectF opis =
            miary.boundingRect(QRectF(0, 0, uklad.Szerokosci[0] - 2 * TUkladDruku::Odstep, 1000),
                               w.FlagiOpisu, w.Komorki[0].Tekst);
        EXPECT_LE(opis.height(), w.Wysokosc) << w.Komorki[0].Tekst.toStdString();
        // The groups are joined by no-break spaces, so an ordinary space in the expected text
        // would not match.
        dziesiecMilionow =
            dziesiecMilionow || w.Komorki[3].Tekst == QStringLiteral("10\u00A0370\u00A0367,36");
    }
    EXPECT_TRUE(dziesiecMilionow) << "the spending of the renovation, grouped";

    ASSERT_GE(uklad.Strony.size(), 2);
    // Pages hold half-open row ranges. When each starts where the last one ended and the final end
    // equals the row count, no row is lost or printed twice.
    qsizetype nastepny = 0;
    for (const TUkladDruku::TStrona& s : uklad.Strony) {
        EXPECT_EQ(s.OdWiersza, nastepny);
        nastepny = s.DoWiersza;
        // The bottom edge of the table on this page: its top, the repeated header and the heights
        // of its rows. Charts must start at or below it.
        int dol = s.GoraTabeli + uklad.WysokoscNaglowka;
        for (qsizetype i = s.OdWiersza; i < s.DoWiersza; ++i)
            dol += uklad.Wiersze[i].Wysokosc;
        EXPECT_LE(dol, uklad.Obszar.bottom() - TUkladDruku::WysokoscStopki);
        for (const TUkladDruku::TWykres& wykres : s.Wykresy) {
            EXPECT_GE(wykres.Miejsce.top(), dol);
            EXPECT_TRUE(uklad.Obszar.contains(wykres.Miejsce));
        }
    }
    EXPECT_EQ(nastepny, uklad.Wiersze.size());
}

// What a reader of the printed pages finds: each page numbered with the
// count, the header on every page of the table, the marks in words, and a
// chart of every category with a limit, the first beside the table.
TEST_F(EksportPrzegladu, ThePrintedPagesAreNumberedAndChartEveryLimitedCategory) {
    const TPrzegladRoku przeglad = Przeglad();
    const QString plik = fFolder.filePath(QStringLiteral("przeglad.pdf"));
    QString blad;
    const int stron = TDrukPrzegladu::Zapisz(plik, przeglad, true, &blad);
    ASSERT_GT(stron, 0) << blad.toStdString();
    // pdftotext ends each page with a form feed, so splitting there gives one text a page; the
    // empty rest after the last one is skipped.
    const QStringList strony =
        QString::fromUtf8(
            Wynik(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), plik, QStringLiteral("-")}))
            .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(strony.size(), stron);
    for (int i = 0; i < stron; ++i)
        EXPECT_TRUE(strony[i].contains(TDrukPrzegladu::NumerStrony(i + 1, stron))) << strony[i].toStdString();
    // The header is looked for in two pieces because it wraps onto separate lines in its column.
    EXPECT_TRUE(strony[0].contains(QStringLiteral("Wykorzystanie")) &&
                strony[0].contains(QStringLiteral("planu [%]")));
    EXPECT_TRUE(strony[0].contains(QStringLiteral("91,7 blisko"))) << "Jedzenie: 1 100 of 1 200";
    EXPECT_TRUE(strony[0].contains(QStringLiteral("ponad")));

    // Charts are checked in a layout computed from the same overview, as they cannot be told apart
    // in the extracted text.
    const TUkladDruku uklad = TDrukPrzegladu::Uklad(przeglad, true);
    QList<qsizetype> wykresy;
    for (const TUkladDruku::TStrona& s : uklad.Strony)
        for (const TUkladDruku::TWykres& w : s.Wykresy)
            wykresy << w.Kategoria;
    // These are positions counted from zero, not category ids, which start at 1 in the fixture.
    EXPECT_EQ(wykresy, (QList<qsizetype>{0, 1, 2, 3}));
    EXPECT_FALSE(uklad.Strony[0].Wykresy.isEmpty()) << "a short table leaves its page to the charts";
}

} // namespace
