/*
 * Turns the command line into a TOpcjeUruchomienia and builds the text of --help, both from the
 * one table in Opisy(). Parsuj makes a TOpcje, whose members find their table entries through
 * Opcja, gives them to a QCommandLineParser, then checks the values option by option and the
 * combinations last, since those are judged on fields already filled. TekstPomocy walks the same
 * table and lays it out with NazwyOpcji and Zawin. SprawdzKodowanie stands apart: it needs the raw
 * bytes of argv, because a QString made from them may already have lost what it looks for.
 */
#include "TOpcjeUruchomienia.h"

#include <QCommandLineParser>

namespace {

// The names of every option, by what it does.
namespace nazwy {
// Written without dashes, as QCommandLineOption expects them. A whole list, aliases included, is
// the key by which Opcja finds the entry in Opisy(), so both places must use the same constant.
const QStringList Pomoc{QStringLiteral("help"), QStringLiteral("h")};
const QStringList Demo{QStringLiteral("demo")};
const QStringList Zrzut{QStringLiteral("screenshot")};
const QStringList ZrzutOgraniczen{QStringLiteral("screenshot-limits"),
                                  QStringLiteral("screenshot-ograniczenia")};
const QStringList ZrzutRejestru{QStringLiteral("screenshot-register"), QStringLiteral("screenshot-rejestr")};
const QStringList Rozmiar{QStringLiteral("size")};
const QStringList Domyslne{QStringLiteral("default-categories")};
const QStringList Przyklady{QStringLiteral("sample-data")};
const QStringList Kopia{QStringLiteral("backup")};
const QStringList Sprawdz{QStringLiteral("check")};
const QStringList Przeglad{QStringLiteral("overview"), QStringLiteral("przeglad")};
const QStringList Csv{QStringLiteral("csv")};
const QStringList Xlsx{QStringLiteral("xlsx")};
const QStringList Pdf{QStringLiteral("pdf")};
const QStringList Import{QStringLiteral("import"), QStringLiteral("importuj")};
const QStringList NaProbe{QStringLiteral("dry-run"), QStringLiteral("na-probe")};
const QStringList Kodowanie{QStringLiteral("encoding"), QStringLiteral("kodowanie")};
} // namespace nazwy

// Compares complete name lists, not single names. The entry's value name decides the kind: with
// one, such as PLIK.csv for csv, the parser demands a value; with none the option is a plain
// switch. A list that has no entry in Opisy() ends as a switch too.
QCommandLineOption Opcja(const QStringList& nazwyOpcji) {
    for (const TOpcjeUruchomienia::TOpis& opis : TOpcjeUruchomienia::Opisy())
        if (opis.Nazwy == nazwyOpcji)
            return opis.Wartosc.isEmpty() ? QCommandLineOption(nazwyOpcji)
                                          : QCommandLineOption(nazwyOpcji, QString(), opis.Wartosc);
    return QCommandLineOption(nazwyOpcji);
}

// The options as the parser knows them; the texts of --help are our own.
struct TOpcje {
    // A new option needs four things: its names above, a member here, a place in Wszystkie() and
    // an entry in Opisy(). Without the entry it could not take a value and --help would not list
    // it.
    QCommandLineOption pomoc = Opcja(nazwy::Pomoc);
    QCommandLineOption demo = Opcja(nazwy::Demo);
    QCommandLineOption zrzut = Opcja(nazwy::Zrzut);
    QCommandLineOption zrzutOgraniczen = Opcja(nazwy::ZrzutOgraniczen);
    QCommandLineOption zrzutRejestru = Opcja(nazwy::ZrzutRejestru);
    QCommandLineOption rozmiar = Opcja(nazwy::Rozmiar);
    QCommandLineOption domyslne = Opcja(nazwy::Domyslne);
    QCommandLineOption przyklady = Opcja(nazwy::Przyklady);
    QCommandLineOption kopia = Opcja(nazwy::Kopia);
    QCommandLineOption sprawdz = Opcja(nazwy::Sprawdz);
    QCommandLineOption przeglad = Opcja(nazwy::Przeglad);
    QCommandLineOption csv = Opcja(nazwy::Csv);
    QCommandLineOption xlsx = Opcja(nazwy::Xlsx);
    QCommandLineOption pdf = Opcja(nazwy::Pdf);
    QCommandLineOption import = Opcja(nazwy::Import);
    QCommandLineOption naProbe = Opcja(nazwy::NaProbe);
    QCommandLineOption kodowanie = Opcja(nazwy::Kodowanie);

    // What is left out of this list stays unknown to the parser, and Parsuj then refuses it on the
    // command line.
    QList<QCommandLineOption> Wszystkie() const {
        return {pomoc,    demo,      zrzut,  zrzutOgraniczen, zrzutRejestru, rozmiar,
                domyslne, przyklady, kopia,  sprawdz,         przeglad,      csv,
                xlsx,     pdf,       import, naProbe,         kodowanie};
    }
};

// The value of an option that must not be empty.
bool Wartosc(const QCommandLineParser& p, const QCommandLineOption& o, QString& wynik, const QString& brak,
             QString& blad) {
    // An option that was not given is no mistake: wynik is left alone, so the field keeps its
    // default.
    if (!p.isSet(o))
        return true;
    wynik = p.value(o);
    // Reached only when the option was given, so an empty text here means something like --csv "",
    // which names no file.
    if (wynik.isEmpty()) {
        blad = brak;
        return false;
    }
    return true;
}

} // namespace

// Fields are written as the checks proceed, so after false opcje may be partly filled and only
// blad is meaningful. The first mistake found ends the parsing; later ones are not collected.
bool TOpcjeUruchomienia::Parsuj(const QStringList& argumenty, TOpcjeUruchomienia& opcje, QString& blad) {
    const TOpcje o;
    QCommandLineParser parser;
    // Makes -demo mean --demo; by default Qt would read it as the four one-letter options d, e, m
    // and o.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(o.Wszystkie());
    // Unlike process(), parse() neither prints nor ends the program, so the message can go back to
    // the caller. It skips the first argument as the program's name.
    if (!parser.parse(argumenty)) {
        blad = parser.errorText();
        // Qt words its errors in English and puts the option between apostrophes: from "Unknown
        // option 'abc'." section(1, 1) takes abc. An error that starts in another way is passed on
        // as Qt wrote it.
        if (blad.startsWith(QLatin1String("Unknown option")))
            blad = QStringLiteral("Nieznana opcja: %1").arg(blad.section(QLatin1Char('\''), 1, 1));
        else if (blad.startsWith(QLatin1String("Missing value")))
            blad = QStringLiteral("Brak wartości opcji: %1").arg(blad.section(QLatin1Char('\''), 1, 1));
        return false;
    }
    opcje.Pomoc = parser.isSet(o.pomoc);
    opcje.Demo = parser.isSet(o.demo);
    opcje.DomyslneKategorie = parser.isSet(o.domyslne);
    opcje.DaneTestowe = parser.isSet(o.przyklady);
    opcje.Sprawdzenie = parser.isSet(o.sprawdz);
    // An empty folder is allowed: it means the ledger's own folder.
    opcje.Kopia = parser.isSet(o.kopia);
    // The value is empty both when --backup is absent and when it was given as "", so Kopia has to
    // carry whether a backup was asked for.
    opcje.FolderKopii = parser.value(o.kopia);
    // The || chain stops at the first option with an empty value, so blad holds the message of
    // that one alone.
    if (!Wartosc(parser, o.zrzut, opcje.ZrzutEkranu,
                 QStringLiteral("Po --screenshot podaj ścieżkę pliku PNG."), blad) ||
        !Wartosc(parser, o.zrzutOgraniczen, opcje.ZrzutOgraniczen,
                 QStringLiteral("Po --screenshot-limits podaj ścieżkę pliku PNG."), blad) ||
        !Wartosc(parser, o.zrzutRejestru, opcje.ZrzutRejestru,
                 QStringLiteral("Po --screenshot-register podaj ścieżkę pliku PNG."), blad) ||
        !Wartosc(parser, o.csv, opcje.Csv, QStringLiteral("Po --csv podaj ścieżkę pliku CSV."), blad) ||
        !Wartosc(parser, o.xlsx, opcje.Xlsx, QStringLiteral("Po --xlsx podaj ścieżkę pliku XLSX."), blad) ||
        !Wartosc(parser, o.pdf, opcje.Pdf, QStringLiteral("Po --pdf podaj ścieżkę pliku PDF."), blad) ||
        !Wartosc(parser, o.import, opcje.Wyciag,
                 QStringLiteral("Po --import podaj ścieżkę pliku z wyciągiem."), blad))
        return false;
    opcje.NaProbe = parser.isSet(o.naProbe);
    // Relies on Wyciag having been filled by the chain above; checked any earlier, --dry-run would
    // be refused even beside --import.
    if (opcje.NaProbe && opcje.Wyciag.isEmpty()) {
        blad = QStringLiteral("Opcja --dry-run działa tylko z --import.");
        return false;
    }
    if (parser.isSet(o.kodowanie)) {
        // Case and surrounding blanks do not matter, so "UTF8" and "utf-8" choose the same
        // encoding. Without the option KodowanieWyciagu stays at Rozpoznaj.
        const QString kod = parser.value(o.kodowanie).trimmed().toLower();
        if (kod == QStringLiteral("utf-8") || kod == QStringLiteral("utf8"))
            opcje.KodowanieWyciagu = TKodowanieWyciagu::Utf8;
        else if (kod == QStringLiteral("windows-1250") || kod == QStringLiteral("cp1250"))
            opcje.KodowanieWyciagu = TKodowanieWyciagu::Windows1250;
        else if (kod == QStringLiteral("iso-8859-2") || kod == QStringLiteral("latin2"))
            opcje.KodowanieWyciagu = TKodowanieWyciagu::Iso8859_2;
        else {
            blad =
                QStringLiteral("Po --encoding podaj kodowanie wyciągu: utf-8, windows-1250 albo iso-8859-2.");
            return false;
        }
        // Comes after the name was recognised, so a misspelt encoding is reported before a missing
        // --import.
        if (opcje.Wyciag.isEmpty()) {
            blad = QStringLiteral("Opcja --encoding działa tylko z --import.");
            return false;
        }
    }
    if (parser.isSet(o.rozmiar)) {
        const QStringList wymiary = parser.value(o.rozmiar).split(QLatin1Char('x'));
        // Every malformed size ends as 0 and is caught by one test: "800" gives one part, "800x"
        // has an empty second part that toInt() reads as 0, and "800x600x2" gives three parts. The
        // separator is a small x only.
        const int szerokosc = wymiary.size() == 2 ? wymiary[0].toInt() : 0;
        const int wysokosc = wymiary.size() == 2 ? wymiary[1].toInt() : 0;
        if (szerokosc <= 0 || wysokosc <= 0) {
            blad = QStringLiteral("Po --size podaj rozmiar okna, np. 800x600.");
            return false;
        }
        opcje.RozmiarOkna = QSize(szerokosc, wysokosc);
    }
    if (parser.isSet(o.przeglad)) {
        bool liczba = false;
        const int rok = parser.value(o.przeglad).toInt(&liczba);
        // The flag tells a text that is no number from a real 0, and both are refused. Year 0 must
        // not get through, because RokPrzegladu equal to 0 means that no overview was asked for.
        if (!liczba || rok < 1 || rok > 9999) {
            blad = QStringLiteral("Po --overview (--przeglad) podaj rok, np. 2026.");
            return false;
        }
        opcje.RokPrzegladu = rok;
    }
    const QStringList pliki = parser.positionalArguments();
    if (pliki.size() > 1) {
        blad = QStringLiteral("Podano więcej niż jeden plik z danymi: %1").arg(pliki[1]);
        return false;
    }
    // With no positional argument value(0) gives an empty text instead of failing, and an empty
    // Plik stands for the default ledger.
    opcje.Plik = pliki.value(0);

    // BezOkna() and Zrzuty() are computed from the fields set above, so this test has to follow
    // all of them. For instance --csv a.csv --size 800x600 is refused: the first works without a
    // window, the second describes one.
    if (opcje.BezOkna() && (opcje.Demo || opcje.Zrzuty() || opcje.RozmiarOkna.isValid())) {
        blad =
            QStringLiteral("Opcje --default-categories, --sample-data, --backup, --check, --overview, "
                           "--csv, --xlsx, --pdf i --import działają bez okna; "
                           "nie łącz ich z --demo, --screenshot, --screenshot-limits, --screenshot-register "
                           "ani --size.");
        return false;
    }
    // Either option alone passes; both together would ask for the default categories to be written
    // twice.
    if (opcje.DomyslneKategorie && opcje.DaneTestowe) {
        blad = QStringLiteral("Opcja --sample-data zapisuje również domyślne kategorie; nie łącz jej "
                              "z --default-categories.");
        return false;
    }
    return true;
}

const QList<TOpcjeUruchomienia::TOpis>& TOpcjeUruchomienia::Opisy() {
    // Built once, at the first call, and handed out by reference afterwards. The order of the
    // entries is the order in --help, and an empty second field marks a switch. The texts after it
    // are for the user only; the parser takes just the names and the value name.
    static const QList<TOpis> opisy{
        {nazwy::Demo, {}, QStringLiteral("wypełnij pustą bazę przykładowymi danymi z kilku lat")},
        {nazwy::Zrzut, QStringLiteral("PLIK.png"),
         QStringLiteral("zapisz obraz okna głównego (przegląd roku) do pliku PNG i zakończ")},
        {nazwy::ZrzutOgraniczen, QStringLiteral("PLIK.png"),
         QStringLiteral("zapisz obraz okna \"Ogranicz wydatki\" do pliku PNG i zakończ")},
        {nazwy::ZrzutRejestru, QStringLiteral("PLIK.png"),
         QStringLiteral("zapisz obraz rejestru wydatków i przychodów do pliku PNG i zakończ")},
        {nazwy::Rozmiar, QStringLiteral("SZERxWYS"), QStringLiteral("rozmiar okna na obrazie (np. 800x600)")},
        {nazwy::Domyslne,
         {},
         QStringLiteral("zapisz domyślne kategorie wydatków, przychodów i oszczędności (tylko w bazie bez "
                        "żadnych kategorii)")},
        {nazwy::Przyklady,
         {},
         QStringLiteral("zapisz domyślne kategorie, dwie osoby i losowe wydatki, przychody i oszczędności "
                        "(tylko w bazie bez żadnych kategorii)")},
        {nazwy::Kopia, QStringLiteral("FOLDER"),
         QStringLiteral("utwórz kopię istniejącej bazy danych w folderze (\"\" to folder pliku z danymi)")},
        {nazwy::Sprawdz,
         {},
         QStringLiteral("sprawdź spójność pliku bazy danych, niczego w nim nie zmieniając")},
        {nazwy::Przeglad, QStringLiteral("ROK"),
         QStringLiteral("wypisz przegląd roku (limity i wydatki kategorii) jako tabelę")},
        {nazwy::Csv, QStringLiteral("PLIK.csv"),
         QStringLiteral("zapisz przegląd roku (z --overview, inaczej bieżącego) jako CSV")},
        {nazwy::Xlsx, QStringLiteral("PLIK.xlsx"),
         QStringLiteral(
             "zapisz przegląd roku (jak --csv) jako arkusz kalkulacyjny: kwoty i procenty jako liczby")},
        {nazwy::Pdf, QStringLiteral("PLIK.pdf"),
         QStringLiteral("zapisz przegląd roku do druku: tabela i wykres każdej kategorii z limitem")},
        {nazwy::Import, QStringLiteral("WYCIĄG"),
         QStringLiteral(
             "zaimportuj wyciąg bankowy (MT940, camt.053 lub CSV banku): wydatki i przychody, których "
             "jeszcze nie ma w danych, z kategoriami według reguł")},
        {nazwy::NaProbe,
         {},
         QStringLiteral("z --import: wypisz, co zostałoby zaimportowane, niczego nie zapisując")},
        {nazwy::Kodowanie, QStringLiteral("KOD"),
         QStringLiteral("z --import: kodowanie wyciągu (utf-8, windows-1250, iso-8859-2), gdy program "
                        "nie rozpozna go sam; domyślnie UTF-8 albo windows-1250")},
        {nazwy::Pomoc, {}, QStringLiteral("pokaż ten opis")},
    };
    return opisy;
}

namespace {

// "--overview, --przeglad ROK"; a one-letter name takes one dash.
QString NazwyOpcji(const TOpcjeUruchomienia::TOpis& opis) {
    // The value name is put once, after the last alias: the help entry becomes "--help, -h", the
    // import one "--import, --importuj WYCIĄG".
    QStringList nazwyOpcji;
    for (const QString& nazwa : opis.Nazwy)
        nazwyOpcji << (nazwa.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + nazwa;
    QString tekst = nazwyOpcji.join(QStringLiteral(", "));
    if (!opis.Wartosc.isEmpty())
        tekst += QLatin1Char(' ') + opis.Wartosc;
    return tekst;
}

// The description wrapped at word boundaries to the width of a terminal,
// every line after the first indented to the column of descriptions.
QString Zawin(const QString& opis, qsizetype kolumna, qsizetype szerokosc) {
    // Fills linia word by word and moves it to wynik once the next word does not fit. The first
    // line gets no indent, because the caller has already written the names up to kolumna, and the
    // last one gets no line break.
    QString wynik;
    QString linia;
    for (const QString& slowo : opis.split(QLatin1Char(' '))) {
        // The 1 is the space before the word. With column 32 and width 80, a line of 40 characters
        // still takes a word of 7 (32 + 40 + 1 + 7 = 80), while one of 8 goes to the next line. An
        // empty linia never breaks, so a word wider than the column stands whole on its own line.
        if (!linia.isEmpty() && kolumna + linia.size() + 1 + slowo.size() > szerokosc) {
            wynik += linia + QLatin1Char('\n') + QString(kolumna, QLatin1Char(' '));
            linia.clear();
        }
        linia += (linia.isEmpty() ? QString() : QStringLiteral(" ")) + slowo;
    }
    return wynik + linia;
}

} // namespace

QString TOpcjeUruchomienia::TekstPomocy() {
    // The descriptions start at this column in the usage text below as well, where the blanks are
    // typed by hand; change both together.
    constexpr qsizetype Kolumna = 32;
    constexpr qsizetype Szerokosc = 80;
    QString tekst = QStringLiteral(
        "Użycie: pennaro [PLIK] [--demo] [--screenshot PLIK.png] [--screenshot-limits PLIK.png]\n"
        "                [--screenshot-register PLIK.png] [--size SZERxWYS]\n"
        "        pennaro [PLIK] [--default-categories | --sample-data] [--backup FOLDER] [--check]\n"
        "        pennaro PLIK [--overview ROK] [--csv PLIK.csv] [--xlsx PLIK.xlsx] [--pdf PLIK.pdf]\n"
        "        pennaro PLIK --import WYCIĄG [--dry-run] [--encoding KOD]\n"
        "  PLIK                          plik z danymi (domyślnie DataFile.dat w folderze danych\n"
        "                                użytkownika)\n");
    for (const TOpis& opis : Opisy()) {
        QString nazwa = QStringLiteral("  ") + NazwyOpcji(opis);
        // A name that fits is padded: "  --screenshot PLIK.png" has 23 characters and gets 9
        // blanks. One of 32 or more, such as the pair of names for the limits picture, keeps its
        // own line and the description starts below it, so the two never touch.
        nazwa = nazwa.size() < Kolumna ? nazwa.leftJustified(Kolumna)
                                       : nazwa + QLatin1Char('\n') + QString(Kolumna, QLatin1Char(' '));
        tekst += nazwa + Zawin(opis.Opis, Kolumna, Szerokosc) + QLatin1Char('\n');
    }
    return tekst +
           QStringLiteral("Opcje od --default-categories do --dry-run nie otwierają okna: działają w tej "
                          "kolejności,\nwypisują wynik i kończą program z kodem 0, a gdy się nie "
                          "powiodą, z kodem 1.\n");
}

QString TOpcjeUruchomienia::SprawdzKodowanie(int argc, const char* const* argv) {
    // Starts at 1 to pass over the program's name. The first bad argument ends the search; an
    // empty result means that all of them survived.
    for (int i = 1; i < argc; ++i) {
        const QByteArray bajty(argv[i]);
        // A round trip is the test: bytes that are no valid text are replaced while decoding, so
        // encoding the result again gives different bytes.
        if (QString::fromLocal8Bit(bajty).toLocal8Bit() == bajty)
            continue;
        // The bytes that are no text shown as \xNN, so the user can find the file.
        QString widoczny;
        for (const char znak : bajty) {
            // Plain char may be signed, and then 0xe9 would be negative and print as more than two
            // hex digits. Control characters are written out too, a tab as \x09, and so is each
            // byte of a valid non-ASCII letter in the same argument.
            const auto bajt = static_cast<unsigned char>(znak);
            widoczny += bajt < 0x80 && bajt >= 0x20
                            ? QString(QLatin1Char(znak))
                            : QStringLiteral("\\x%1").arg(bajt, 2, 16, QLatin1Char('0'));
        }
        return QStringLiteral("Argument \"") + widoczny +
               QStringLiteral(
                   "\" zawiera bajty, które nie są poprawnym tekstem UTF-8. Program nie może otworzyć "
                   "pliku o takiej nazwie ani utworzyć go pod inną; zmień nazwę pliku (tak, by "
                   "zawierała tylko poprawne znaki) i spróbuj ponownie.");
    }
    return {};
}
