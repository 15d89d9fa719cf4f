/*
 * Writes the year overview as a workbook in a temporary folder, then hands the finished bytes to
 * TZapisPliku for the target file. Zapisz keeps a fixed order: C locale on, workbook opened,
 * header and rows written, workbook closed, locale back, file read. TPisarz turns each row from
 * DlaKazdegoWiersza into cells, takes their styles from TFormaty and remembers the first error, so
 * the row callback needs no result of its own.
 */
#include "TArkuszPrzegladu.h"

#include "TTekstPrzegladu.h"
#include "TZapisPliku.h"

#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <clocale>
#include <locale.h>
#include <map>
#include <tuple>

namespace {

using TStan = TPozycjaPrzegladu::TStan;
using TRodzaj = TTekstPrzegladu::TRodzaj;

// The library prints its numbers with the C library under the thread's
// locale: under pl_PL it would write "1234,5" into the XML, which no
// spreadsheet reads as a number. The C locale holds for this thread only
// while the workbook is written, leaving the program's own alone.
class TLiczbyPoAngielsku {
public:
    // The null base fills the other categories from the default C locale. When newlocale fails, fC
    // stays null and the thread's locale is left as it was.
    TLiczbyPoAngielsku() : fC(newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr))) {
        if (fC)
            fPoprzedni = uselocale(fC);
    }
    // The old locale goes back before fC is freed, since a locale must not be freed while a thread
    // still uses it.
    ~TLiczbyPoAngielsku() {
        if (fC) {
            uselocale(fPoprzedni);
            freelocale(fC);
        }
    }
    TLiczbyPoAngielsku(const TLiczbyPoAngielsku&) = delete;
    TLiczbyPoAngielsku& operator=(const TLiczbyPoAngielsku&) = delete;

private:
    locale_t fC;
    locale_t fPoprzedni = nullptr;
};

constexpr lxw_color_t KolorPonad = 0xC80000;
constexpr lxw_color_t KolorBlisko = 0xA05A00;
constexpr lxw_color_t TloPonad = 0xFBE3E3;
constexpr lxw_color_t TloBlisko = 0xFDF0D5;
constexpr lxw_color_t TloRazem = 0xF4F3EE;
constexpr lxw_color_t TloNaglowka = 0xE6E6E6;

// An amount exactly as the CSV writes it, so that the cell holds the figure
// shown and the spreadsheet's sums add what the cells show.
double Liczba(const QString& komorka) {
    return QString(komorka).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// One format per kind of cell, mark and row, made when first needed.
class TFormaty {
public:
    // The formats belong to the workbook, which frees them on closing; the pointers kept here must
    // not be used after that.
    explicit TFormaty(lxw_workbook* skoroszyt) : fSkoroszyt(skoroszyt) {}

    lxw_format* Naglowek() {
        if (!fNaglowek) {
            fNaglowek = workbook_add_format(fSkoroszyt);
            format_set_bold(fNaglowek);
            format_set_text_wrap(fNaglowek);
            format_set_align(fNaglowek, LXW_ALIGN_CENTER);
            format_set_align(fNaglowek, LXW_ALIGN_VERTICAL_CENTER);
            format_set_bg_color(fNaglowek, TloNaglowka);
            format_set_bottom(fNaglowek, LXW_BORDER_THIN);
        }
        return fNaglowek;
    }

    lxw_format* Komorka(TRodzaj rodzaj, TStan stan, bool razem) {
        // Looking up a new key stores a null pointer, and the reference lets the format made below
        // land in the map itself. The next cell with the same three values gets the same format.
        lxw_format*& format = fKomorki[{rodzaj, stan, razem}];
        if (format)
            return format;
        format = workbook_add_format(fSkoroszyt);
        switch (rodzaj) {
        case TRodzaj::Kwota:
            format_set_num_format(format, TArkuszPrzegladu::FormatKwoty());
            break;
        case TRodzaj::Procent:
            format_set_num_format(format, TArkuszPrzegladu::FormatProcentu());
            break;
        case TRodzaj::Liczba:
            format_set_num_format(format, "0");
            break;
        case TRodzaj::Tekst:
            break;
        }
        if (razem) {
            format_set_bold(format);
            format_set_bg_color(format, TloRazem);
        }
        // This must come after the total row's styling: a Ponad figure in a total row first gets
        // TloRazem, then TloPonad replaces it, while a Brak cell keeps TloRazem.
        if (stan != TStan::Brak) {
            format_set_bold(format);
            format_set_font_color(format, stan == TStan::Ponad ? KolorPonad : KolorBlisko);
            format_set_bg_color(format, stan == TStan::Ponad ? TloPonad : TloBlisko);
        }
        return format;
    }

private:
    lxw_workbook* fSkoroszyt;
    lxw_format* fNaglowek = nullptr;
    std::map<std::tuple<TRodzaj, TStan, bool>, lxw_format*> fKomorki;
};

class TPisarz {
public:
    TPisarz(lxw_workbook* skoroszyt, lxw_worksheet* arkusz) : fArkusz(arkusz), fFormaty(skoroszyt) {}

    void Naglowek() {
        const QStringList naglowki = TTekstPrzegladu::Naglowki();
        for (qsizetype k = 0; k < naglowki.size(); ++k)
            Sprawdz(worksheet_write_string(fArkusz, 0, static_cast<lxw_col_t>(k),
                                           naglowki[k].toUtf8().constData(), fFormaty.Naglowek()));
        Sprawdz(worksheet_set_row(fArkusz, 0, 45, nullptr));
        Sprawdz(worksheet_set_column(fArkusz, 0, 0, 34, nullptr));
        Sprawdz(worksheet_set_column(fArkusz, 1, static_cast<lxw_col_t>(naglowki.size() - 1), 15, nullptr));
        // Row 0 and column 0 stay in view: the arguments name the first row and column that
        // scroll.
        worksheet_freeze_panes(fArkusz, 1, 1);
        Sprawdz(worksheet_repeat_rows(fArkusz, 0, 0));
        worksheet_set_landscape(fArkusz);
        worksheet_set_paper(fArkusz, 9); // A4
        // One page wide and, with 0, as many pages high as the rows need.
        worksheet_fit_to_pages(fArkusz, 1, 0);
    }

    void Wiersz(const TPozycjaPrzegladu& p, bool razem) {
        // Row 0 is the header, so the count is raised first and the first call writes row 1.
        ++fWiersz;
        const QList<TTekstPrzegladu::TWartosc> wartosci = TTekstPrzegladu::Wartosci(p, razem);
        const QList<TStan> stany = TTekstPrzegladu::Stany(p, razem);
        const QStringList komorki = TTekstPrzegladu::Komorki(p, razem);
        // The first column takes its text from Opis, so the loop below starts at 1. There k must
        // mean the same column in wartosci, stany and komorki.
        Sprawdz(worksheet_write_string(fArkusz, fWiersz, 0, p.Opis.toUtf8().constData(),
                                       fFormaty.Komorka(TRodzaj::Tekst, TStan::Brak, razem)));
        for (qsizetype k = 1; k < wartosci.size(); ++k) {
            const auto kolumna = static_cast<lxw_col_t>(k);
            lxw_format* format = fFormaty.Komorka(wartosci[k].Rodzaj, stany[k], razem);
            if (!wartosci[k].Liczba) {
                // An empty cell still carries the row's background.
                if (razem)
                    Sprawdz(worksheet_write_blank(fArkusz, fWiersz, kolumna, format));
                continue;
            }
            // An amount is read back from its text, so 12.346 shown as "12,35" is stored as 12.35.
            // Other figures are stored unrounded; the percent format multiplies only for display,
            // so 0.915 shows as 91.5%.
            const double liczba =
                wartosci[k].Rodzaj == TRodzaj::Kwota ? Liczba(komorki[k]) : *wartosci[k].Liczba;
            Sprawdz(worksheet_write_number(fArkusz, fWiersz, kolumna, liczba, format));
        }
    }

    lxw_error Blad() const { return fBlad; }

private:
    // Only the first error is kept; later calls still run but cannot replace it.
    void Sprawdz(lxw_error blad) {
        if (fBlad == LXW_NO_ERROR)
            fBlad = blad;
    }

    lxw_worksheet* fArkusz;
    TFormaty fFormaty;
    lxw_row_t fWiersz = 0;
    lxw_error fBlad = LXW_NO_ERROR;
};

QString Przyczyna(lxw_error blad) {
    return QStringLiteral("Nie udało się przygotować arkusza: %1.")
        .arg(QString::fromUtf8(lxw_strerror(blad)));
}

} // namespace

const char* TArkuszPrzegladu::FormatKwoty() {
    // The backslash and the quotes make the space and zł plain text rather than format codes; with
    // English separators 1234.5 shows as 1,234.50 zł.
    return "#,##0.00\\ \"zł\"";
}

const char* TArkuszPrzegladu::FormatProcentu() {
    return "0.0%";
}

bool TArkuszPrzegladu::Zapisz(const QString& plik, const TPrzegladRoku& przeglad, bool zPozostalymi,
                              QString* blad) {
    const auto niepowodzenie = [&](const QString& przyczyna) {
        if (blad)
            *blad = przyczyna;
        return false;
    };
    // The library writes to a file of its own; the result goes to its place
    // in one piece, so that a disk that fills up keeps the old file.
    QTemporaryDir roboczy;
    if (!roboczy.isValid())
        return niepowodzenie(
            QStringLiteral("Nie udało się utworzyć folderu tymczasowego: %1.").arg(roboczy.errorString()));
    const QByteArray folder = QFile::encodeName(roboczy.path());
    const QByteArray tymczasowy = QFile::encodeName(roboczy.filePath(QStringLiteral("przeglad.xlsx")));
    lxw_error wynik = LXW_NO_ERROR;
    {
        // Has to live until workbook_close, because that is when the library puts the sheets' XML
        // together. The destructor also runs on the early return below.
        TLiczbyPoAngielsku liczby;
        lxw_workbook_options opcje{};
        opcje.tmpdir = const_cast<char*>(folder.constData());
        lxw_workbook* skoroszyt = workbook_new_opt(tymczasowy.constData(), &opcje);
        if (!skoroszyt)
            return niepowodzenie(QStringLiteral("Nie udało się przygotować arkusza."));
        const QByteArray tytul = QStringLiteral("Przegląd roku %1").arg(przeglad.Rok()).toUtf8();
        lxw_doc_properties wlasciwosci{};
        wlasciwosci.title = const_cast<char*>(tytul.constData());
        wlasciwosci.author = const_cast<char*>("Pennaro");
        workbook_set_properties(skoroszyt, &wlasciwosci);
        // Excel allows 31 characters in a sheet name; "Przegląd 2024" takes 13.
        const QByteArray nazwa = QStringLiteral("Przegląd %1").arg(przeglad.Rok()).toUtf8();
        lxw_worksheet* arkusz = workbook_add_worksheet(skoroszyt, nazwa.constData());
        TPisarz pisarz(skoroszyt, arkusz);
        if (arkusz) {
            pisarz.Naglowek();
            TTekstPrzegladu::DlaKazdegoWiersza(
                przeglad, zPozostalymi,
                [&](const TPozycjaPrzegladu& p, bool razem) { pisarz.Wiersz(p, razem); });
        }
        wynik = arkusz ? pisarz.Blad() : LXW_ERROR_MEMORY_MALLOC_FAILED;
        // Closing writes the file and frees the workbook, also after an error.
        const lxw_error zamkniecie = workbook_close(skoroszyt);
        // An error from the cells came first, so the one from closing counts only when there was
        // none.
        if (wynik == LXW_NO_ERROR)
            wynik = zamkniecie;
    }
    if (wynik != LXW_NO_ERROR)
        return niepowodzenie(Przyczyna(wynik));
    // Only a closed workbook is a complete file. The bytes are read before roboczy goes out of
    // scope and deletes the folder.
    QFile gotowy(roboczy.filePath(QStringLiteral("przeglad.xlsx")));
    if (!gotowy.open(QIODevice::ReadOnly))
        return niepowodzenie(gotowy.errorString());
    const QByteArray dane = gotowy.readAll();
    QString przyczyna;
    if (!TZapisPliku::Zapisz(plik, dane, przyczyna))
        return niepowodzenie(przyczyna);
    return true;
}
