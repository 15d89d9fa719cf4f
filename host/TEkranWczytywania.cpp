/*
 * Shows a small splash window with the file's name while a large ledger loads, together with a
 * wait cursor. fEkran also serves as the flag for both: when the constructor returns early it
 * stays null and the destructor leaves the cursor alone, so each override is restored once.
 */
#include "TEkranWczytywania.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QSplashScreen>

TEkranWczytywania::TEkranWczytywania(const QString& plik) {
    const QFileInfo info(plik);
    if (!info.isFile() || info.size() < ProgRozmiaru)
        return;
    const QString tekst = QStringLiteral("Wczytywanie pliku „%1”…").arg(info.fileName());
    const QFont czcionka = QApplication::font();
    const QFontMetrics miary(czcionka);
    QPixmap obraz(std::max(360, miary.horizontalAdvance(tekst) + 48), 4 * miary.height() + 32);
    obraz.fill(QApplication::palette().color(QPalette::Window));
    {
        // The inner block ends the painter before the pixmap is handed to the splash screen.
        QPainter p(&obraz);
        p.setPen(QApplication::palette().color(QPalette::Mid));
        // The outline drawn by drawRect reaches one pixel beyond the rectangle's width and height,
        // hence the -1.
        p.drawRect(obraz.rect().adjusted(0, 0, -1, -1));
        QFont tytul = czcionka;
        tytul.setBold(true);
        tytul.setPointSizeF(czcionka.pointSizeF() * 1.4);
        p.setFont(tytul);
        p.setPen(QApplication::palette().color(QPalette::WindowText));
        p.drawText(obraz.rect().adjusted(24, 16, -24, -16), Qt::AlignLeft | Qt::AlignTop,
                   QStringLiteral("Pennaro"));
        p.setFont(czcionka);
        p.drawText(obraz.rect().adjusted(24, 16, -24, -16), Qt::AlignLeft | Qt::AlignBottom, tekst);
    }
    fEkran = std::make_unique<QSplashScreen>(obraz);
    fEkran->setObjectName(QStringLiteral("EkranWczytywania"));
    fEkran->setAccessibleName(tekst);
    fEkran->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Drawn now: the loading that follows holds the event loop.
    QApplication::processEvents();
}

TEkranWczytywania::~TEkranWczytywania() {
    if (!fEkran)
        return;
    QApplication::restoreOverrideCursor();
    fEkran->close();
}
