/*
 * Lays out three bold labels on one, two or three lines, taking the fewest that hold their texts.
 * New texts, new column widths and each resize place the labels again. IleLinii decides the line
 * count for both the placement and the size hints, so the height asked of the parent layout agrees
 * with where the labels go.
 */
#include "TStopkaSiatki.h"

#include <QLabel>

namespace {

constexpr int Odstep = 8;
constexpr int Margines = 4;

// Qt deletes the label along with rodzic. The labels share one bold font, which lets WysokoscLinii
// measure one of them for all.
QLabel* Etykieta(QWidget* rodzic, const char* nazwa) {
    auto* etykieta = new QLabel(rodzic);
    etykieta->setObjectName(QString::fromLatin1(nazwa));
    QFont czcionka = etykieta->font();
    czcionka.setBold(true);
    etykieta->setFont(czcionka);
    return etykieta;
}

} // namespace

TStopkaSiatki::TStopkaSiatki(QWidget* rodzic) : QFrame(rodzic) {
    setObjectName(QStringLiteral("grid_Stopka"));
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, QColor(244, 243, 238));
    paleta.setColor(QPalette::WindowText, Qt::black);
    setPalette(paleta);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    fLiczba = Etykieta(this, "lbl_StopkaLiczba");
    fSuma = Etykieta(this, "lbl_StopkaSuma");
    fSrednia = Etykieta(this, "lbl_StopkaSrednia");
}

void TStopkaSiatki::UstawTeksty(const QString& liczba, const QString& suma, const QString& srednia) {
    fLiczba->setText(liczba);
    fSuma->setText(suma);
    fSrednia->setText(srednia);
    Rozmiesc();
    // The minimum width follows the widest text, so the layout must ask again even when the line
    // count stays the same.
    updateGeometry();
}

void TStopkaSiatki::UstawKolumny(int miesiac, int kwota) {
    fKolumnaMiesiecy = miesiac;
    fKolumnaKwot = kwota;
    Rozmiesc();
    updateGeometry();
}

void TStopkaSiatki::resizeEvent(QResizeEvent* zdarzenie) {
    QFrame::resizeEvent(zdarzenie);
    Rozmiesc();
}

int TStopkaSiatki::Szerokosc(const QLabel* etykieta) const {
    return etykieta->fontMetrics().horizontalAdvance(etykieta->text()) + 2;
}

int TStopkaSiatki::WysokoscLinii() const {
    return fLiczba->fontMetrics().height() + 2;
}

int TStopkaSiatki::IleLinii(int szerokosc) const {
    const int miejsce = szerokosc - 2 * Margines;
    // Both widths keep the label 4 pixels inside its grid column: columns of 100 and 150 give
    // labels of 92 and 142, at x 4 to 96 and 104 to 246. A text wider than that widens its label
    // instead.
    const int liczba = std::max(Szerokosc(fLiczba), fKolumnaMiesiecy - Margines - Odstep / 2);
    const int suma = std::max(Szerokosc(fSuma), fKolumnaKwot - Odstep);
    if (liczba + suma + Szerokosc(fSrednia) + 2 * Odstep <= miejsce)
        return 1;
    // Lining up with the columns is given up here: the bare text widths of count and total decide,
    // as the average gets a line to itself.
    if (Szerokosc(fLiczba) + Szerokosc(fSuma) + Odstep <= miejsce)
        return 2;
    return 3;
}

int TStopkaSiatki::heightForWidth(int szerokosc) const {
    return IleLinii(szerokosc) * WysokoscLinii() + 2 * Margines;
}

QSize TStopkaSiatki::sizeHint() const {
    return QSize(minimumSizeHint().width(), IleLinii(width()) * WysokoscLinii() + 2 * Margines);
}

QSize TStopkaSiatki::minimumSizeHint() const {
    const int najszersza = std::max({Szerokosc(fLiczba), Szerokosc(fSuma), Szerokosc(fSrednia)});
    return QSize(najszersza + 2 * Margines, IleLinii(width()) * WysokoscLinii() + 2 * Margines);
}

void TStopkaSiatki::Rozmiesc() {
    const int linie = IleLinii(width());
    const int h = WysokoscLinii();
    const int miejsce = width() - 2 * Margines;
    if (linie == 1) {
        const int liczba = std::max(Szerokosc(fLiczba), fKolumnaMiesiecy - Margines - Odstep / 2);
        const int suma = std::max(Szerokosc(fSuma), fKolumnaKwot - Odstep);
        fLiczba->setGeometry(Margines, Margines, liczba, h);
        fSuma->setGeometry(Margines + liczba + Odstep, Margines, suma, h);
        // With columns of 100 and 150 the average starts at 4 + 92 + 142 + 16 = 254.
        const int lewo = Margines + liczba + suma + 2 * Odstep;
        fSrednia->setGeometry(lewo, Margines, width() - Margines - lewo, h);
        fLiczba->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        fSuma->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        fSrednia->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    } else if (linie == 2) {
        const int liczba = Szerokosc(fLiczba);
        fLiczba->setGeometry(Margines, Margines, liczba, h);
        fSuma->setGeometry(Margines + liczba + Odstep, Margines, miejsce - liczba - Odstep, h);
        fSrednia->setGeometry(Margines, Margines + h, miejsce, h);
        fLiczba->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        fSuma->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        fSrednia->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    } else {
        int gora = Margines;
        for (QLabel* etykieta : {fLiczba, fSuma, fSrednia}) {
            etykieta->setGeometry(Margines, gora, miejsce, h);
            etykieta->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            gora += h;
        }
    }
    // A new line count changes the height, so the parent layout is told. Testing for a change
    // keeps a resize with the same count from asking for another layout. fLinie starts at 0, which
    // IleLinii never returns, so the first pass always reports.
    if (linie != fLinie) {
        fLinie = linie;
        updateGeometry();
    }
}
