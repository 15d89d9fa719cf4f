/*
 * Serves a flat list of rows to a Qt view, with each row's rodzaj deciding what its columns hold.
 * TekstKomorki makes the stored text and TekstWyswietlany the shown one, mostly from the first;
 * data() chooses by role between these, the plain number, the row kind and the look. Column
 * headers begin as small HTML pieces in Naglowek and are shown as plain text. Rows change through
 * UstawWiersze, inside a model reset, so views discard their old indexes.
 */
#include "TModelSiatkiWydatkow.h"

#include "FunkcjeWspolne.h"

#include <QFont>
#include <QTextDocumentFragment>

using TRodzaj = TRodzajWierszaSiatki;
using TKolumna = TKolumnaSiatki;

TModelSiatkiWydatkow::TModelSiatkiWydatkow(QObject* rodzic) : QAbstractTableModel(rodzic) {}

void TModelSiatkiWydatkow::UstawWiersze(QVector<TWierszSiatki> wiersze, const QString& opisKategorii) {
    beginResetModel();
    // The move has to stay between the two reset calls, since views may ask for rows as soon as
    // endResetModel signals them.
    fWiersze = std::move(wiersze);
    // Without rows the description is dropped too, so a cleared model keeps nothing of the last
    // category.
    fOpisKategorii = fWiersze.isEmpty() ? QString() : opisKategorii;
    endResetModel();
}

void TModelSiatkiWydatkow::Wyczysc() {
    UstawWiersze({}, {});
}

// A footer is recognised only as the last row, so a list ending in another kind of row also gives
// -1.
int TModelSiatkiWydatkow::WierszStopki() const {
    return !fWiersze.isEmpty() && fWiersze.last().rodzaj == TRodzaj::Stopka
               ? static_cast<int>(fWiersze.size()) - 1
               : -1;
}

int TModelSiatkiWydatkow::rowCount(const QModelIndex& rodzic) const {
    // A valid parent is a cell, and cells of a table have no children.
    return rodzic.isValid() ? 0 : static_cast<int>(fWiersze.size());
}

int TModelSiatkiWydatkow::columnCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : IloscKolumn;
}

Qt::ItemFlags TModelSiatkiWydatkow::flags(const QModelIndex& indeks) const {
    // Neither selectable nor editable is set, so the view offers cells for display only.
    return indeks.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

QString TModelSiatkiWydatkow::BezZnacznikow(const QString& html) {
    // Tags go and entities are decoded: "<b>Rok</b>" becomes "Rok".
    return QTextDocumentFragment::fromHtml(html).toPlainText();
}

QString TModelSiatkiWydatkow::TekstPodsumowania(const TWierszSiatki& w) {
    // The carriage returns belong to the stored text; TekstWyswietlany replaces them before the
    // text is shown.
    return QStringLiteral("Suma na rok: %1\rŚrednia na miesiąc w roku: %2\rMaksymalna kwota w roku: %3")
        .arg(FormatujKwote(w.suma), FormatujKwote(w.srednia), FormatujKwote(w.maksimum));
}

QString TModelSiatkiWydatkow::TekstKomorki(const TWierszSiatki& w, TKolumna kolumna) {
    switch (w.rodzaj) {
    case TRodzaj::NaglowekRoku:
        return kolumna == TKolumna::Miesiac || kolumna == TKolumna::Kwota ? w.rok : QString();
    case TRodzaj::Miesiac:
        switch (kolumna) {
        case TKolumna::Miesiac:
            return w.miesiac;
        case TKolumna::Kwota:
            return FormatujLiczbeOgolnie(w.kwota);
        case TKolumna::Max:
            return w.max ? QStringLiteral("MAX") : QString();
        case TKolumna::Srednia:
            return FormatujLiczbeOgolnie(w.srednia);
        case TKolumna::Rok:
            return w.rok;
        }
        return {};
    case TRodzaj::Podsumowanie:
        if (kolumna == TKolumna::Miesiac)
            return QStringLiteral("Podsumowanie");
        return kolumna == TKolumna::Kwota ? TekstPodsumowania(w) : QString();
    case TRodzaj::Stopka:
        switch (kolumna) {
        case TKolumna::Miesiac:
            return QStringLiteral("L.p. ") + QString::number(w.miesiace);
        case TKolumna::Kwota:
            return QStringLiteral("Suma: ") + FormatujKwote(w.suma);
        case TKolumna::Max:
            // The footer's average sits in the Max column, not in Srednia. Kwota and this method
            // must agree on that, or KwotaRole would give a number for the wrong cell.
            return QStringLiteral("Średnio na m-c: ") + FormatujKwote(w.srednia);
        default:
            return {};
        }
    }
    return {};
}

QString TModelSiatkiWydatkow::TekstWyswietlany(const TWierszSiatki& w, TKolumna kolumna) {
    // This cell alone does not start from the stored text: its amount is formatted as money. A
    // month's Srednia is shown just as it is stored, in the general format.
    if (w.rodzaj == TRodzaj::Miesiac && kolumna == TKolumna::Kwota)
        return FormatujKwote(w.kwota, 2);
    QString tekst = TekstKomorki(w, kolumna);
    tekst.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return tekst;
}

// An invalid QVariant marks a cell without a single number, so it can be told from an amount of
// zero. The summary row falls here as well, because its one cell holds three amounts.
QVariant TModelSiatkiWydatkow::Kwota(const TWierszSiatki& w, TKolumna kolumna) {
    if (w.rodzaj == TRodzaj::Miesiac && kolumna == TKolumna::Kwota)
        return w.kwota;
    if (w.rodzaj == TRodzaj::Miesiac && kolumna == TKolumna::Srednia)
        return w.srednia;
    if (w.rodzaj == TRodzaj::Stopka && kolumna == TKolumna::Kwota)
        return w.suma;
    if (w.rodzaj == TRodzaj::Stopka && kolumna == TKolumna::Max)
        return w.srednia;
    return {};
}

Qt::Alignment TModelSiatkiWydatkow::Wyrownanie(const TWierszSiatki& w, TKolumna kolumna) {
    Qt::Alignment poziomo = Qt::AlignLeft;
    if (kolumna == TKolumna::Miesiac || kolumna == TKolumna::Kwota)
        poziomo = Qt::AlignRight;
    // Comes after the column rule so that it wins: a year header or a summary is left-aligned even
    // in the Kwota column.
    if (w.rodzaj == TRodzaj::NaglowekRoku || w.rodzaj == TRodzaj::Podsumowanie)
        poziomo = Qt::AlignLeft;
    return poziomo | Qt::AlignVCenter;
}

QVariant TModelSiatkiWydatkow::data(const QModelIndex& indeks, int rola) const {
    // isValid rules out negative positions, and the upper bounds protect the row lookup and the
    // cast below.
    if (!indeks.isValid() || indeks.row() >= fWiersze.size() || indeks.column() >= IloscKolumn)
        return {};
    const TWierszSiatki& w = fWiersze[indeks.row()];
    const auto kolumna = static_cast<TKolumna>(indeks.column());
    switch (rola) {
    case Qt::DisplayRole:
        return TekstWyswietlany(w, kolumna);
    case Qt::ToolTipRole:
        // Every column of a summary row offers the full summary, whichever cell the pointer is
        // over.
        return w.rodzaj == TRodzaj::Podsumowanie ? TekstWyswietlany(w, TKolumna::Kwota) : QVariant();
    case TekstKomorkiRole:
        return TekstKomorki(w, kolumna);
    case RodzajWierszaRole:
        // Stored as an int because TDelegatPodsumowania reads it with toInt() and compares it with
        // the enumerator.
        return static_cast<int>(w.rodzaj);
    case KwotaRole:
        return Kwota(w, kolumna);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Wyrownanie(w, kolumna));
    case Qt::BackgroundRole:
        if (w.rodzaj == TRodzaj::NaglowekRoku)
            return KolorNaglowkaGrupy;
        if (w.rodzaj == TRodzaj::Stopka || w.rodzaj == TRodzaj::Podsumowanie)
            return QColor(244, 243, 238);
        return QColor(Qt::white);
    // The braces are needed because a later case label may not jump past the initialised font.
    case Qt::FontRole: {
        QFont czcionka;
        czcionka.setBold(kolumna == TKolumna::Miesiac || w.rodzaj == TRodzaj::NaglowekRoku ||
                         w.rodzaj == TRodzaj::Stopka);
        return czcionka;
    }
    case Qt::ForegroundRole:
        if (w.rodzaj == TRodzaj::Miesiac && kolumna == TKolumna::Max)
            return QColor(196, 64, 0);
        return QColor(Qt::black);
    default:
        return {};
    }
}

QString TModelSiatkiWydatkow::Naglowek(TKolumna kolumna) const {
    // With no rows all column headers are blank, not just the one that carries the category.
    if (fWiersze.isEmpty())
        return {};
    switch (kolumna) {
    case TKolumna::Miesiac:
        return QStringLiteral("<b>Miesiąc</b>");
    case TKolumna::Kwota:
        return QStringLiteral("<p align=\"right\"><b>Kwota</b></p>");
    case TKolumna::Max:
        return QStringLiteral("<p align=\"left\"><b>") + fOpisKategorii + QStringLiteral("</b></p>");
    case TKolumna::Srednia:
        return {};
    case TKolumna::Rok:
        return QStringLiteral("<b>Rok</b>");
    }
    return {};
}

QVariant TModelSiatkiWydatkow::headerData(int sekcja, Qt::Orientation orientacja, int rola) const {
    // Row headers and sections out of range keep Qt's default, which for DisplayRole is the
    // section number.
    if (orientacja != Qt::Horizontal || sekcja < 0 || sekcja >= IloscKolumn)
        return QAbstractTableModel::headerData(sekcja, orientacja, rola);
    const QString html = Naglowek(static_cast<TKolumna>(sekcja));
    switch (rola) {
    case Qt::DisplayRole:
        return BezZnacznikow(html);
    case TekstKomorkiRole:
        return html;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(
            (html.contains(QStringLiteral("align=\"right\"")) ? Qt::AlignRight : Qt::AlignLeft) |
            Qt::AlignVCenter);
    case Qt::FontRole: {
        QFont czcionka;
        czcionka.setBold(true);
        return czcionka;
    }
    default:
        return {};
    }
}
