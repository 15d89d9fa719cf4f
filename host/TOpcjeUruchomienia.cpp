#include "TOpcjeUruchomienia.h"

bool TOpcjeUruchomienia::Parsuj(const QStringList& argumenty, TOpcjeUruchomienia& opcje, QString& blad) {
    for (qsizetype i = 1; i < argumenty.size(); ++i) {
        const QString& a = argumenty[i];
        if (a == QLatin1String("--demo")) {
            opcje.Demo = true;
        } else if (a == QLatin1String("--screenshot")) {
            if (++i >= argumenty.size()) {
                blad = QStringLiteral("Po --screenshot podaj ścieżkę pliku PNG.");
                return false;
            }
            opcje.ZrzutEkranu = argumenty[i];
        } else if (a == QLatin1String("--size")) {
            const QStringList wymiary = ++i < argumenty.size() ? argumenty[i].split(QLatin1Char('x')) : QStringList();
            const int szerokosc = wymiary.size() == 2 ? wymiary[0].toInt() : 0;
            const int wysokosc = wymiary.size() == 2 ? wymiary[1].toInt() : 0;
            if (szerokosc <= 0 || wysokosc <= 0) {
                blad = QStringLiteral("Po --size podaj rozmiar okna, np. 800x600.");
                return false;
            }
            opcje.RozmiarOkna = QSize(szerokosc, wysokosc);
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
    return true;
}

QString TOpcjeUruchomienia::Pomoc() {
    return QStringLiteral(
        "Użycie: pennaro [PLIK] [--demo] [--screenshot PLIK.png [--size SZERxWYS]]\n"
        "  PLIK              plik z danymi (domyślnie DataFile.dat w folderze danych użytkownika)\n"
        "  --demo            wypełnij pustą bazę przykładowymi danymi z kilku lat\n"
        "  --screenshot P    zapisz obraz okna \"Ogranicz wydatki\" do pliku PNG i zakończ\n"
        "  --size SZERxWYS   rozmiar okna na obrazie (np. 800x600)\n");
}
