/*
 * Asks the user something in a modal box, or lets an installed answerer reply instead, and returns
 * the answer either way. Pokaz looks for the one shared answerer first, so installing one takes
 * effect from the next call.
 */
#include "TOknoKomunikatu.h"

#include <QPushButton>

TOknoKomunikatu::TOdpowiadajacy& TOknoKomunikatu::Odpowiadajacy() {
    // Made on the first call, so an answerer can be installed even while other statics are still
    // being set up.
    static TOdpowiadajacy odpowiadajacy;
    return odpowiadajacy;
}

void TOknoKomunikatu::UstawOdpowiadajacego(TOdpowiadajacy odpowiadajacy) {
    Odpowiadajacy() = std::move(odpowiadajacy);
}

TOknoKomunikatu::TOdpowiedz TOknoKomunikatu::Pokaz(QWidget* rodzic, const QString& tytul,
                                                   const QString& tresc, TIkona ikona, TPrzyciski przyciski) {
    // An empty function counts as not set, so installing one brings the real boxes back. The
    // answerer gets tresc with its carriage returns.
    if (Odpowiadajacy())
        return Odpowiadajacy()(TKomunikat{tytul, tresc, ikona, przyciski});

    QMessageBox okno(rodzic);
    okno.setWindowTitle(tytul);
    // The texts break their lines with carriage returns; the box breaks on line feeds.
    QString wyswietlana = tresc;
    wyswietlana.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    okno.setText(wyswietlana);
    okno.setIcon(ikona == TIkona::Blad          ? QMessageBox::Critical
                 : ikona == TIkona::Ostrzezenie ? QMessageBox::Warning
                                                : QMessageBox::Information);
    if (przyciski == TPrzyciski::OK) {
        okno.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        okno.exec();
        return TOdpowiedz::OK;
    }
    QPushButton* tak = okno.addButton(QStringLiteral("&Tak"), QMessageBox::YesRole);
    QPushButton* nie = okno.addButton(QStringLiteral("&Nie"), QMessageBox::NoRole);
    // Escape and closing the window also give Nie, as does Enter at the start.
    okno.setDefaultButton(nie);
    okno.setEscapeButton(nie);
    okno.exec();
    return okno.clickedButton() == tak ? TOdpowiedz::Tak : TOdpowiedz::Nie;
}
