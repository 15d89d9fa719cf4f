#include "TOpcjeUruchomienia.h"

#include <QCommandLineParser>

namespace {

// The options as the parser knows them; the texts of --help are our own.
struct TOpcje {
    QCommandLineOption pomoc{{QStringLiteral("h"), QStringLiteral("help")}};
    QCommandLineOption demo{QStringLiteral("demo")};
    QCommandLineOption zrzut{QStringLiteral("screenshot"), QString(), QStringLiteral("PLIK.png")};
    QCommandLineOption zrzutOgraniczen{QStringLiteral("screenshot-ograniczenia"), QString(),
                                       QStringLiteral("PLIK.png")};
    QCommandLineOption rozmiar{QStringLiteral("size"), QString(), QStringLiteral("SZERxWYS")};
    QCommandLineOption domyslne{QStringLiteral("default-categories")};
    QCommandLineOption przyklady{QStringLiteral("sample-data")};
    QCommandLineOption kopia{QStringLiteral("backup"), QString(), QStringLiteral("FOLDER")};
    QCommandLineOption sprawdz{QStringLiteral("check")};
    QCommandLineOption przeglad{QStringLiteral("przeglad"), QString(), QStringLiteral("ROK")};
    QCommandLineOption csv{QStringLiteral("csv"), QString(), QStringLiteral("PLIK.csv")};

    QList<QCommandLineOption> Wszystkie() const {
        return {pomoc,     demo,  zrzut,   zrzutOgraniczen, rozmiar, domyslne,
                przyklady, kopia, sprawdz, przeglad,        csv};
    }
};

// The value of an option that must not be empty.
bool Wartosc(const QCommandLineParser& p, const QCommandLineOption& o, QString& wynik, const QString& brak,
             QString& blad) {
    if (!p.isSet(o))
        return true;
    wynik = p.value(o);
    if (wynik.isEmpty()) {
        blad = brak;
        return false;
    }
    return true;
}

} // namespace

bool TOpcjeUruchomienia::Parsuj(const QStringList& argumenty, TOpcjeUruchomienia& opcje, QString& blad) {
    const TOpcje o;
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(o.Wszystkie());
    if (!parser.parse(argumenty)) {
        blad = parser.errorText();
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
    opcje.FolderKopii = parser.value(o.kopia);
    if (!Wartosc(parser, o.zrzut, opcje.ZrzutEkranu,
                 QStringLiteral("Po --screenshot podaj ścieżkę pliku PNG."), blad) ||
        !Wartosc(parser, o.zrzutOgraniczen, opcje.ZrzutOgraniczen,
                 QStringLiteral("Po --screenshot-ograniczenia podaj ścieżkę pliku PNG."), blad) ||
        !Wartosc(parser, o.csv, opcje.Csv, QStringLiteral("Po --csv podaj ścieżkę pliku CSV."), blad))
        return false;
    if (parser.isSet(o.rozmiar)) {
        const QStringList wymiary = parser.value(o.rozmiar).split(QLatin1Char('x'));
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
        if (!liczba || rok < 1 || rok > 9999) {
            blad = QStringLiteral("Po --przeglad podaj rok, np. 2026.");
            return false;
        }
        opcje.RokPrzegladu = rok;
    }
    const QStringList pliki = parser.positionalArguments();
    if (pliki.size() > 1) {
        blad = QStringLiteral("Podano więcej niż jeden plik z danymi: %1").arg(pliki[1]);
        return false;
    }
    opcje.Plik = pliki.value(0);

    if (opcje.BezOkna() && (opcje.Demo || !opcje.ZrzutEkranu.isEmpty() || !opcje.ZrzutOgraniczen.isEmpty() ||
                            opcje.RozmiarOkna.isValid())) {
        blad = QStringLiteral("Opcje --default-categories, --sample-data, --backup, --check, --przeglad i "
                              "--csv działają bez okna; "
                              "nie łącz ich z --demo, --screenshot, --screenshot-ograniczenia ani --size.");
        return false;
    }
    if (opcje.DomyslneKategorie && opcje.DaneTestowe) {
        blad = QStringLiteral("Opcja --sample-data zapisuje również domyślne kategorie; nie łącz jej "
                              "z --default-categories.");
        return false;
    }
    return true;
}

QString TOpcjeUruchomienia::TekstPomocy() {
    return QStringLiteral(
        "Użycie: pennaro [PLIK] [--demo] [--screenshot PLIK.png] [--screenshot-ograniczenia PLIK.png]\n"
        "                [--size SZERxWYS]\n"
        "        pennaro [PLIK] [--default-categories | --sample-data] [--backup FOLDER] [--check]\n"
        "        pennaro PLIK [--przeglad ROK] [--csv PLIK.csv]\n"
        "  PLIK                  plik z danymi (domyślnie DataFile.dat w folderze danych użytkownika)\n"
        "  --demo                wypełnij pustą bazę przykładowymi danymi z kilku lat\n"
        "  --screenshot P        zapisz obraz okna głównego (przegląd roku) do pliku PNG i zakończ\n"
        "  --screenshot-ograniczenia P\n"
        "                        zapisz obraz okna \"Ogranicz wydatki\" do pliku PNG i zakończ\n"
        "  --size SZERxWYS       rozmiar okna na obrazie (np. 800x600)\n"
        "  --default-categories  zapisz domyślne kategorie wydatków, przychodów i oszczędności\n"
        "                        (tylko w bazie bez żadnych kategorii)\n"
        "  --sample-data         zapisz domyślne kategorie, dwie osoby i losowe wydatki, przychody\n"
        "                        i oszczędności (tylko w bazie bez żadnych kategorii)\n"
        "  --backup FOLDER       utwórz kopię istniejącej bazy danych w folderze (\"\" to folder\n"
        "                        pliku z danymi)\n"
        "  --check               sprawdź spójność pliku bazy danych, niczego w nim nie zmieniając\n"
        "  --przeglad ROK        wypisz przegląd roku (limity i wydatki kategorii) jako tabelę\n"
        "  --csv PLIK.csv        zapisz przegląd roku (z --przeglad, inaczej bieżącego) jako CSV\n"
        "  --help                pokaż ten opis\n"
        "Opcje od --default-categories do --csv nie otwierają okna: działają w tej kolejności,\n"
        "wypisują wynik i kończą program z kodem 0, a gdy się nie powiodą, z kodem 1.\n");
}
