#include "TOpcjeUruchomienia.h"

bool TOpcjeUruchomienia::Parsuj(const QStringList& argumenty, TOpcjeUruchomienia& opcje, QString& blad) {
    for (qsizetype i = 1; i < argumenty.size(); ++i) {
        const QString& a = argumenty[i];
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            opcje.Pomoc = true;
        } else if (a == QLatin1String("--demo")) {
            opcje.Demo = true;
        } else if (a == QLatin1String("--screenshot")) {
            if (++i >= argumenty.size()) {
                blad = QStringLiteral("Po --screenshot podaj ścieżkę pliku PNG.");
                return false;
            }
            opcje.ZrzutEkranu = argumenty[i];
        } else if (a == QLatin1String("--size")) {
            const QStringList wymiary =
                ++i < argumenty.size() ? argumenty[i].split(QLatin1Char('x')) : QStringList();
            const int szerokosc = wymiary.size() == 2 ? wymiary[0].toInt() : 0;
            const int wysokosc = wymiary.size() == 2 ? wymiary[1].toInt() : 0;
            if (szerokosc <= 0 || wysokosc <= 0) {
                blad = QStringLiteral("Po --size podaj rozmiar okna, np. 800x600.");
                return false;
            }
            opcje.RozmiarOkna = QSize(szerokosc, wysokosc);
        } else if (a == QLatin1String("--default-categories")) {
            opcje.DomyslneKategorie = true;
        } else if (a == QLatin1String("--sample-data")) {
            opcje.DaneTestowe = true;
        } else if (a == QLatin1String("--backup")) {
            // An empty argument is allowed: it means the ledger's own folder.
            if (++i >= argumenty.size()) {
                blad = QStringLiteral("Po --backup podaj folder, w którym ma powstać kopia bazy danych.");
                return false;
            }
            opcje.Kopia = true;
            opcje.FolderKopii = argumenty[i];
        } else if (a == QLatin1String("--check")) {
            opcje.Sprawdzenie = true;
        } else if (a.startsWith(QLatin1String("--"))) {
            blad = QStringLiteral("Nieznana opcja: %1").arg(a);
            return false;
        } else if (opcje.Plik.isEmpty()) {
            opcje.Plik = a;
        } else {
            blad = QStringLiteral("Podano więcej niż jeden plik z danymi: %1").arg(a);
            return false;
        }
    }
    if (opcje.BezOkna() && (opcje.Demo || !opcje.ZrzutEkranu.isEmpty() || opcje.RozmiarOkna.isValid())) {
        blad = QStringLiteral(
            "Opcje --default-categories, --sample-data, --backup i --check działają bez okna; nie łącz ich "
            "z --demo, --screenshot ani --size.");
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
        "Użycie: pennaro [PLIK] [--demo] [--screenshot PLIK.png [--size SZERxWYS]]\n"
        "        pennaro [PLIK] [--default-categories | --sample-data] [--backup FOLDER] [--check]\n"
        "  PLIK                  plik z danymi (domyślnie DataFile.dat w folderze danych użytkownika)\n"
        "  --demo                wypełnij pustą bazę przykładowymi danymi z kilku lat\n"
        "  --screenshot P        zapisz obraz okna \"Ogranicz wydatki\" do pliku PNG i zakończ\n"
        "  --size SZERxWYS       rozmiar okna na obrazie (np. 800x600)\n"
        "  --default-categories  zapisz domyślne kategorie wydatków, przychodów i oszczędności\n"
        "                        (tylko w bazie bez żadnych kategorii)\n"
        "  --sample-data         zapisz domyślne kategorie, dwie osoby i losowe wydatki, przychody\n"
        "                        i oszczędności (tylko w bazie bez żadnych kategorii)\n"
        "  --backup FOLDER       utwórz kopię istniejącej bazy danych w folderze (\"\" to folder\n"
        "                        pliku z danymi)\n"
        "  --check               sprawdź spójność pliku bazy danych, niczego w nim nie zmieniając\n"
        "  --help                pokaż ten opis\n"
        "Cztery ostatnie opcje nie otwierają okna: działają w tej kolejności, wypisują wynik\n"
        "i kończą program z kodem 0, a gdy się nie powiodą, z kodem 1.\n");
}
