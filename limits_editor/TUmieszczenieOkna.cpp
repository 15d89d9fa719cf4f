/*
 * Stores a window's geometry in an INI file, reads it back, and corrects the window's position
 * while it moves. The constructor puts an event filter on the window, so snapping works from then
 * on, whereas Przywroc and Zapisz act only when called.
 */
#include "TUmieszczenieOkna.h"

#include "FunkcjeWspolne.h"

#include <QEvent>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <memory>

namespace {

QString Grupa() {
    QString grupa = KluczRejestruPennaro + QStringLiteral("\\FormSetting");
    // QSettings nests groups at a slash, so the key's backslashes are turned into slashes.
    grupa.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return grupa;
}

std::unique_ptr<QSettings> Ustawienia() {
    auto ustawienia = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                                  QStringLiteral("Kelvarno"), QStringLiteral("Pennaro"));
    ustawienia->beginGroup(Grupa());
    return ustawienia;
}

} // namespace

TUmieszczenieOkna::TUmieszczenieOkna(QWidget* okno, QString nazwaWpisu)
    : QObject(okno), fOkno(okno), fNazwaWpisu(std::move(nazwaWpisu)) {
    fOkno->installEventFilter(this);
}

void TUmieszczenieOkna::Przywroc() {
    const QByteArray geometria = Ustawienia()->value(fNazwaWpisu).toByteArray();
    if (!geometria.isEmpty())
        fOkno->restoreGeometry(geometria);
}

void TUmieszczenieOkna::Zapisz() const {
    Ustawienia()->setValue(fNazwaWpisu, fOkno->saveGeometry());
}

bool TUmieszczenieOkna::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (obiekt == fOkno && zdarzenie->type() == QEvent::Move && !fPrzesuwam && fOkno->isVisible() &&
        fOkno->screen()) {
        const QRect praca = fOkno->screen()->availableGeometry();
        // The frame is measured because move() places the frame, not the client area.
        // QRect::right() is left + width - 1, hence the + 1 below: a right edge of 1919 and a
        // width of 800 give x = 1120.
        const QRect ramka = fOkno->frameGeometry();
        QPoint cel = ramka.topLeft();
        if (std::abs(ramka.left() - praca.left()) < OdlegloscPrzyciagania)
            cel.setX(praca.left());
        else if (std::abs(ramka.right() - praca.right()) < OdlegloscPrzyciagania)
            cel.setX(praca.right() - ramka.width() + 1);
        if (std::abs(ramka.top() - praca.top()) < OdlegloscPrzyciagania)
            cel.setY(praca.top());
        else if (std::abs(ramka.bottom() - praca.bottom()) < OdlegloscPrzyciagania)
            cel.setY(praca.bottom() - ramka.height() + 1);
        if (cel != ramka.topLeft()) {
            // move() sends this filter another Move event; the flag keeps that one from snapping
            // again.
            fPrzesuwam = true;
            fOkno->move(cel);
            fPrzesuwam = false;
        }
    }
    return QObject::eventFilter(obiekt, zdarzenie);
}
