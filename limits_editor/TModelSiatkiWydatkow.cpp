#include "TModelSiatkiWydatkow.h"

#include "FunkcjeWspolne.h"

#include <QFont>
#include <QTextDocumentFragment>

TModelSiatkiWydatkow::TModelSiatkiWydatkow(QObject* rodzic) : QAbstractTableModel(rodzic) {}

void TModelSiatkiWydatkow::UstawWiersze(QVector<TWiersz> wiersze, std::array<QString, 5> naglowki) {
    beginResetModel();
    fWiersze = std::move(wiersze);
    fNaglowki = std::move(naglowki);
    endResetModel();
}

void TModelSiatkiWydatkow::Wyczysc() {
    UstawWiersze({}, {});
}

int TModelSiatkiWydatkow::rowCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : static_cast<int>(fWiersze.size());
}

int TModelSiatkiWydatkow::columnCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : IloscKolumn;
}

Qt::ItemFlags TModelSiatkiWydatkow::flags(const QModelIndex& indeks) const {
    return indeks.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

QString TModelSiatkiWydatkow::BezZnacznikow(const QString& html) {
    return QTextDocumentFragment::fromHtml(html).toPlainText();
}

QString TModelSiatkiWydatkow::TekstWyswietlany(const TWiersz& wiersz, int kolumna) const {
    QString tekst = wiersz.komorki[static_cast<size_t>(kolumna)];
    // Month amounts are held as plain numbers and shown as money.
    if (wiersz.rodzaj == TRodzajWiersza::Miesiac && kolumna == 1)
        return FormatujKwote(KonwertujTekstNaKwote(tekst), 2);
    tekst.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return tekst;
}

Qt::Alignment TModelSiatkiWydatkow::Wyrownanie(const TWiersz& wiersz, int kolumna) const {
    Qt::Alignment poziomo = Qt::AlignLeft;
    if (kolumna == 0 || kolumna == 1)
        poziomo = Qt::AlignRight;
    if (wiersz.rodzaj == TRodzajWiersza::NaglowekRoku || wiersz.rodzaj == TRodzajWiersza::Podsumowanie)
        poziomo = Qt::AlignLeft;
    return poziomo | Qt::AlignVCenter;
}

QVariant TModelSiatkiWydatkow::data(const QModelIndex& indeks, int rola) const {
    if (!indeks.isValid() || indeks.row() >= fWiersze.size())
        return {};
    const TWiersz& wiersz = fWiersze[indeks.row()];
    const int kolumna = indeks.column();
    switch (rola) {
    case Qt::DisplayRole:
        return TekstWyswietlany(wiersz, kolumna);
    case Qt::ToolTipRole:
        // A summary can be wider than its cell in a small window.
        return wiersz.rodzaj == TRodzajWiersza::Podsumowanie && kolumna == 1 ? TekstWyswietlany(wiersz, kolumna)
                                                                             : QVariant();
    case TekstKomorkiRole:
        return wiersz.komorki[static_cast<size_t>(kolumna)];
    case RodzajWierszaRole:
        return static_cast<int>(wiersz.rodzaj);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Wyrownanie(wiersz, kolumna));
    case Qt::BackgroundRole:
        if (wiersz.rodzaj == TRodzajWiersza::NaglowekRoku)
            return KolorNaglowkaGrupy;
        if (wiersz.rodzaj == TRodzajWiersza::Stopka || wiersz.rodzaj == TRodzajWiersza::Podsumowanie)
            return QColor(244, 243, 238);
        return QColor(Qt::white);
    case Qt::FontRole: {
        QFont czcionka;
        czcionka.setBold(kolumna == 0 || wiersz.rodzaj == TRodzajWiersza::NaglowekRoku ||
                         wiersz.rodzaj == TRodzajWiersza::Stopka);
        return czcionka;
    }
    case Qt::ForegroundRole:
        if (wiersz.rodzaj == TRodzajWiersza::Miesiac && kolumna == 2)
            return QColor(196, 64, 0);
        return QColor(Qt::black);
    default:
        return {};
    }
}

QVariant TModelSiatkiWydatkow::headerData(int sekcja, Qt::Orientation orientacja, int rola) const {
    if (orientacja != Qt::Horizontal || sekcja < 0 || sekcja >= IloscKolumn)
        return QAbstractTableModel::headerData(sekcja, orientacja, rola);
    const QString& html = fNaglowki[static_cast<size_t>(sekcja)];
    switch (rola) {
    case Qt::DisplayRole:
        return BezZnacznikow(html);
    case TekstKomorkiRole:
        return html;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(
            (html.contains(QStringLiteral("align=\"right\"")) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    case Qt::FontRole: {
        QFont czcionka;
        czcionka.setBold(true);
        return czcionka;
    }
    default:
        return {};
    }
}
