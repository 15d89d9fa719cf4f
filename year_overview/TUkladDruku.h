#pragma once

#include "TPrzegladRoku.h"

#include <QFont>
#include <QList>
#include <QRect>
#include <QStringList>

// The year overview laid out on printed pages before anything is drawn, so
// that the pages can be counted for their numbers and every text measured
// against the room it gets: the figure columns as wide as their widest
// figure or header word, the description taking the rest (the font made
// smaller rather than a figure cut), rows as many as a page holds, and after
// the table a small chart of every category with a limit, beginning on the
// table's last page.
class TUkladDruku {
public:
    struct TKomorka {
        QString Tekst;
        TPozycjaPrzegladu::TStan Stan = TPozycjaPrzegladu::TStan::Brak;
    };
    struct TWiersz {
        QList<TKomorka> Komorki;
        bool Razem = false;
        int Wysokosc = 0;
        int FlagiOpisu = 0; // how the description wraps
    };
    struct TWykres {
        qsizetype Kategoria = 0; // in TPrzegladRoku::ZOgraniczeniem()
        QRect Miejsce;
    };
    struct TStrona {
        qsizetype OdWiersza = 0, DoWiersza = 0; // the table's rows [od, do)
        int GoraTabeli = 0;
        int GoraWykresow = -1; // where the charts' heading stands, when on this page
        QList<TWykres> Wykresy;
    };

    // Cell padding, left and right.
    static constexpr int Odstep = 4;
    static constexpr int WysokoscTytulu = 22;
    static constexpr int WysokoscStopki = 18;
    static constexpr int WysokoscWykresu = 190;

    static TUkladDruku Uloz(const TPrzegladRoku& przeglad, bool pokazPozostale, const QRect& obszar);

    // A figure's text with its mark in words, so that the page says it
    // without colour too.
    static QString ZeSlowem(const QString& tekst, TPozycjaPrzegladu::TStan stan);
    static QString Legenda();
    QString TytulWykresow() const;

    QRect Obszar;
    uint16_t Rok = 0;
    QFont Czcionka, Pogrubiona;
    QStringList Naglowki;
    QList<int> Szerokosci;
    int WysokoscNaglowka = 0;
    QList<TWiersz> Wiersze;
    QList<TStrona> Strony;

private:
    void UstawCzcionke(int piksele);
    bool PoliczKolumny(int najwezszyOpis);
    void PoliczWiersze();
    void RozlozStrony(qsizetype wykresow);
    int GoraStrony() const;
    int DolStrony() const;
};
