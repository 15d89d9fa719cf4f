#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

// Modal message boxes of the limits window, with Polish buttons ("Tak",
// "Nie", "OK"). Tests install an answerer so that no box blocks them.
class TOknoKomunikatu {
public:
    enum class TIkona { Blad, Ostrzezenie, Informacja };
    enum class TPrzyciski { OK, TakNie };
    enum class TOdpowiedz { OK, Tak, Nie };

    struct TKomunikat {
        QString tytul;
        QString tresc; // lines joined by carriage returns
        TIkona ikona;
        TPrzyciski przyciski;
    };
    using TOdpowiadajacy = std::function<TOdpowiedz(const TKomunikat&)>;

    static TOdpowiedz Pokaz(QWidget* rodzic, const QString& tytul, const QString& tresc, TIkona ikona,
                            TPrzyciski przyciski);

    // While set, every box is answered by it instead of being shown.
    static void UstawOdpowiadajacego(TOdpowiadajacy odpowiadajacy);

private:
    static TOdpowiadajacy& Odpowiadajacy();
};
