/*
 * Draws the module's gauge pictures with QPainter and takes the warning picture from the
 * application's style. The gauge functions differ in size, position and colours but share
 * RysujWskaznik, which scales its strokes to the area's width. Pixmaps and the style need a
 * running QApplication, so none of this can be called before one exists.
 */
#include "TObrazki.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace {

// A round gauge with its needle short of the red zone: the picture of a limit.
void RysujWskaznik(QPainter& p, const QRectF& obszar, const QColor& tlo, const QColor& obwod) {
    p.setRenderHint(QPainter::Antialiasing);
    const double grubosc = obszar.width() / 8;
    // Strokes are centred on their path, so insetting by a full stroke leaves half a stroke of the
    // disc showing outside the arc.
    const QRectF luk = obszar.adjusted(grubosc, grubosc, -grubosc, -grubosc);
    p.setPen(Qt::NoPen);
    p.setBrush(tlo);
    p.drawEllipse(obszar);
    QPen pen(obwod, grubosc, Qt::SolidLine, Qt::FlatCap);
    p.setPen(pen);
    // Angles are in sixteenths of a degree and a negative span runs clockwise: this arc goes from
    // 200 to 50 degrees, where the red one takes over down to -20.
    p.drawArc(luk, 200 * 16, -150 * 16);
    pen.setColor(QColor(214, 48, 32));
    p.setPen(pen);
    p.drawArc(luk, 50 * 16, -70 * 16);
    const QPointF srodek = obszar.center();
    p.setPen(QPen(QColor(255, 210, 83), grubosc * 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(srodek, srodek + QPointF(luk.width() * 0.30, -luk.height() * 0.28));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 210, 83));
    p.drawEllipse(srodek, grubosc * 0.8, grubosc * 0.8);
}

} // namespace

namespace TObrazki {

QPixmap ZnacznikOgraniczenia() {
    QPixmap obraz(16, 16);
    // A new pixmap's content is undefined, so it is cleared before painting.
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    RysujWskaznik(p, QRectF(0.5, 0.5, 15, 15), QColor(64, 62, 55), QColor(240, 240, 240));
    return obraz;
}

QPixmap Naglowek() {
    QPixmap obraz(48, 49);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    RysujWskaznik(p, QRectF(6, 6.5, 36, 36), QColor(88, 85, 76), QColor(240, 240, 240));
    return obraz;
}

QIcon IkonaOkna() {
    QIcon ikona;
    // Each size is drawn anew instead of scaled; at 32 pixels the gauge is 31 wide, with half a
    // pixel free on each side.
    for (int rozmiar : {16, 32, 48}) {
        QPixmap obraz(rozmiar, rozmiar);
        obraz.fill(Qt::transparent);
        QPainter p(&obraz);
        RysujWskaznik(p, QRectF(0.5, 0.5, rozmiar - 1, rozmiar - 1), QColor(64, 62, 55),
                      QColor(240, 240, 240));
        ikona.addPixmap(obraz);
    }
    return ikona;
}

QPixmap Ostrzezenie() {
    return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32);
}

} // namespace TObrazki
