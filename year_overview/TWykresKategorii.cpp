/*
 * Turns one category's twelve months into a bar chart and into a text saying the same.
 * DaneKategorii collects the values, Ustaw stores them and schedules a repaint, and paintEvent
 * hands them to Rysuj. Rysuj and Opis are static and work from the data given alone, so they need
 * no widget. Both treat a monthly limit of zero as no limit.
 */
#include "TWykresKategorii.h"

#include "FunkcjeWspolne.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// A round step for the value axis: 1, 2 or 5 times a power of ten.
double KrokOsi(double najwiekszy) {
    // Zero or less has no usable logarithm, so an empty chart gets a step of 1.
    if (najwiekszy <= 0)
        return 1;
    // Aims at about four steps and rounds up: 1800 / 4 is 450, the power is 100, and the first
    // multiple that covers 450 is 500.
    const double surowy = najwiekszy / 4;
    const double potega = std::pow(10.0, std::floor(std::log10(surowy)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (surowy <= m * potega)
            return m * potega;
    return 10 * potega;
}

} // namespace

TWykresKategorii::TWykresKategorii(QWidget* rodzic) : QWidget(rodzic) {
    setObjectName(QStringLiteral("wykres_Kategorii"));
    setAccessibleName(QStringLiteral("Wykres miesięcznych wydatków kategorii"));
    // Qt does not clear the background with this attribute, so Rysuj has to fill the whole
    // rectangle itself before anything else.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TWykresKategorii::Ustaw(const TDane& dane) {
    fDane = dane;
    setAccessibleDescription(Opis(dane));
    update();
}

QString TWykresKategorii::Opis(const TDane& dane) {
    if (dane.tytul.isEmpty())
        return {};
    QStringList miesiace, ponad;
    for (size_t m = 0; m < dane.miesiace.size(); ++m) {
        const QString nazwa = UstawieniaFormatowania.LongMonthNames[m];
        miesiace << nazwa + QStringLiteral(": ") + FormatujKwote(dane.miesiace[m], 2);
        // A month exactly at its limit is not over it; Rysuj colours the bars by the same
        // comparison, so picture and words agree.
        if (dane.limitMiesieczny > 0 && dane.miesiace[m] > dane.limitMiesieczny)
            ponad << nazwa;
    }
    QString opis =
        dane.tytul + QStringLiteral(". Wydatki: ") + miesiace.join(QStringLiteral("; ")) + QLatin1Char('.');
    if (dane.limitMiesieczny > 0)
        opis +=
            QStringLiteral(" Limit miesięczny: %1; ponad limitem: %2.")
                .arg(FormatujKwote(dane.limitMiesieczny, 2),
                     ponad.isEmpty() ? QStringLiteral("żaden miesiąc") : ponad.join(QStringLiteral(", ")));
    return opis;
}

void TWykresKategorii::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Rysuj(p, rect(), fDane, font());
}

TWykresKategorii::TDane TWykresKategorii::DaneKategorii(const TPozycjaPrzegladu& p, uint16_t rok) {
    TDane dane;
    dane.tytul =
        QStringLiteral("%1 — %2 (szare: %3, linia: limit miesięczny)").arg(p.Opis).arg(rok).arg(rok - 1);
    dane.miesiace = p.Miesiace;
    dane.poprzedniRok = p.MiesiacePoprzedniegoRoku;
    dane.limitMiesieczny = p.LimitMiesieczny;
    return dane;
}

void TWykresKategorii::Rysuj(QPainter& p, const QRect& obszar, const TDane& dane, const QFont& czcionka) {
    // The caller's painter gets its pen, font and hints back on both ways out, including the early
    // return below.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(obszar, Qt::white);
    p.setFont(czcionka);
    const QFontMetrics miary(czcionka);
    const int wiersz = miary.height();

    p.setPen(Qt::black);
    p.drawText(obszar.adjusted(6, 4, -6, 0), Qt::AlignLeft | Qt::AlignTop, dane.tytul);

    // Starting from the limit keeps its line inside the chart even when all spending is far below
    // it.
    double najwiekszy = dane.limitMiesieczny;
    for (size_t m = 0; m < 12; ++m)
        najwiekszy = std::max({najwiekszy, dane.miesiace[m], dane.poprzedniRok[m]});
    const double krok = KrokOsi(najwiekszy);
    // The top of the scale is the maximum rounded up to a whole step, 1800 with a step of 500
    // giving 2000. It is at least one step, so the division by it below is safe from zero when all
    // values are zero.
    const double gora = std::max(krok, std::ceil(najwiekszy / krok) * krok);
    // The left margin is measured from the top value's label, normally the longest on the axis.
    const int opisOsi = miary.horizontalAdvance(FormatujLiczbeZSeparatorami(gora, 0)) + 10;
    const QRect pole(obszar.left() + opisOsi, obszar.top() + wiersz + 10, obszar.width() - opisOsi - 10,
                     obszar.height() - 2 * wiersz - 20);
    // In too small an area only the background and the title remain.
    if (pole.width() < 24 || pole.height() < 24) {
        p.restore();
        return;
    }
    // Pixel rows grow downwards, so values are subtracted from the bottom: with a height of 100
    // and a top of 2000, 500 lies 25 pixels up.
    auto y = [&](double wartosc) { return pole.bottom() - static_cast<int>(pole.height() * wartosc / gora); };

    // The value axis: round steps with light lines across.
    for (double w = 0; w <= gora + krok / 2; w += krok) {
        p.setPen(QColor(225, 225, 225));
        p.drawLine(pole.left(), y(w), pole.right(), y(w));
        p.setPen(Qt::darkGray);
        p.drawText(QRect(obszar.left(), y(w) - wiersz / 2, opisOsi - 6, wiersz),
                   Qt::AlignRight | Qt::AlignVCenter, FormatujLiczbeZSeparatorami(w, 0));
    }
    // Kept as a fraction so that rounding does not build up: at a width of 400 the last month
    // starts at 366, where whole steps of 33 would put it at 363.
    const double szerokoscMiesiaca = pole.width() / 12.0;
    for (int m = 0; m < 12; ++m) {
        const int lewo = pole.left() + static_cast<int>(m * szerokoscMiesiaca);
        const int szerokosc = std::max(2, static_cast<int>(szerokoscMiesiaca * 0.7));
        const int przesuniecie = static_cast<int>(szerokoscMiesiaca * 0.15);
        const double poprzedni = dane.poprzedniRok[static_cast<size_t>(m)];
        const double biezacy = dane.miesiace[static_cast<size_t>(m)];
        // Last year's bar is drawn first and starts half an offset further left, so an edge of it
        // shows beside this year's bar. Zero and negative sums get no bar.
        if (poprzedni > 0)
            p.fillRect(QRect(QPoint(lewo + przesuniecie / 2, y(poprzedni)),
                             QPoint(lewo + przesuniecie / 2 + szerokosc, pole.bottom())),
                       QColor(200, 200, 200, 140));
        if (biezacy > 0) {
            const bool ponad = dane.limitMiesieczny > 0 && biezacy > dane.limitMiesieczny;
            p.fillRect(QRect(QPoint(lewo + przesuniecie, y(biezacy)),
                             QPoint(lewo + przesuniecie + szerokosc, pole.bottom())),
                       ponad ? QColor(214, 68, 68) : QColor(70, 120, 190));
        }
        p.setPen(Qt::darkGray);
        p.drawText(QRect(lewo, pole.bottom() + 4, static_cast<int>(szerokoscMiesiaca), wiersz),
                   Qt::AlignHCenter, QString::number(m + 1));
    }
    // The base line and the limit come after the bars, which would otherwise cover them.
    p.setPen(Qt::black);
    p.drawLine(pole.bottomLeft(), pole.bottomRight());
    if (dane.limitMiesieczny > 0) {
        QPen pioro(QColor(200, 0, 0));
        pioro.setWidth(2);
        pioro.setStyle(Qt::DashLine);
        p.setPen(pioro);
        p.drawLine(pole.left(), y(dane.limitMiesieczny), pole.right(), y(dane.limitMiesieczny));
    }
    p.restore();
}
