/*
 * Turns a computed overview of one year into table rows and answers the view's queries about them.
 * Ustaw takes the overview over and builds a flat list in which a row is a kind plus a pointer to
 * its figures; the separator's pointer is null. data() picks the row and column and passes text,
 * hints and colours to private helpers, which check the kind or the pointer before reading
 * figures. Colour and accessible text take their mark from the same helper, so they agree. The row
 * pointers serve until the next Ustaw rebuilds them.
 */
#include "TModelPrzegladu.h"

#include "TTekstPrzegladu.h"

#include "FunkcjeWspolne.h"

#include <QFont>

namespace {

using TKolumna = TModelPrzegladu::TKolumna;
using TStan = TPozycjaPrzegladu::TStan;

QString Kwota(double kwota) {
    return FormatujKwote(kwota, 2);
}

QString Kwota(const std::optional<double>& kwota) {
    return kwota ? Kwota(*kwota) : QString();
}

// Zero stands for no limit here and gives an empty cell, not a written zero.
QString Limit(double kwota) {
    return kwota != 0 ? Kwota(kwota) : QString();
}

// Months count from 1 and the names from 0, so month 3 reads index 2. The argument must be 1 to
// 12: a 0 would become a huge index in the cast.
QString NazwaMiesiaca(int miesiac) {
    return UstawieniaFormatowania.LongMonthNames[static_cast<size_t>(miesiac - 1)];
}

} // namespace

TModelPrzegladu::TModelPrzegladu(QObject* rodzic) : QAbstractTableModel(rodzic) {}

// The rows are rebuilt inside a model reset, so that views don't read a half-made list. The
// overview moves into the member first and the row pointers are taken from there, because the
// argument is gone after the call. Pointers obtained earlier from Pozycja() must not be used
// afterwards.
void TModelPrzegladu::Ustaw(TPrzegladRoku przeglad, bool pokazPozostale) {
    beginResetModel();
    fPrzeglad = std::move(przeglad);
    fWiersze.clear();
    for (const TPozycjaPrzegladu& p : fPrzeglad.ZOgraniczeniem())
        fWiersze.append({TRodzajWiersza::ZOgraniczeniem, &p});
    if (pokazPozostale && !fPrzeglad.Pozostale().isEmpty()) {
        // The separator needs limited categories above it. Two of those and three others give rows
        // 0-1, the separator at 2, the others at 3-5 and any totals from 6; with no limited ones
        // the others start at row 0.
        if (!fWiersze.isEmpty())
            fWiersze.append({TRodzajWiersza::Oddzielenie, nullptr});
        for (const TPozycjaPrzegladu& p : fPrzeglad.Pozostale())
            fWiersze.append({TRodzajWiersza::Pozostala, &p});
    }
    // The totals are kept in a member because their rows point into it.
    fPodsumowania = fPrzeglad.Podsumowania(pokazPozostale);
    for (const TPozycjaPrzegladu& p : fPodsumowania)
        fWiersze.append({TRodzajWiersza::Razem, &p});
    endResetModel();
}

// Null means the separator or a row out of range. A totals row does return its figures, so a
// caller that wants a category must also check the kind or IdKategoriiRole.
const TPozycjaPrzegladu* TModelPrzegladu::Pozycja(int wiersz) const {
    return wiersz >= 0 && wiersz < fWiersze.size() ? fWiersze[wiersz].pozycja : nullptr;
}

// Unlike Pozycja, this checks no range: the row must exist.
TModelPrzegladu::TRodzajWiersza TModelPrzegladu::Rodzaj(int wiersz) const {
    return fWiersze[wiersz].rodzaj;
}

// Totals are skipped, so their IdKategorii can't be taken for a category's. The result is -1 when
// the category has no row, for example while the others are left out.
int TModelPrzegladu::WierszKategorii(int32_t idKategorii) const {
    for (int i = 0; i < fWiersze.size(); ++i)
        if (fWiersze[i].rodzaj != TRodzajWiersza::Razem && fWiersze[i].pozycja &&
            fWiersze[i].pozycja->IdKategorii == idKategorii)
            return i;
    return -1;
}

int TModelPrzegladu::rowCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : static_cast<int>(fWiersze.size());
}

int TModelPrzegladu::columnCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : IloscKolumn;
}

Qt::ItemFlags TModelPrzegladu::flags(const QModelIndex& indeks) const {
    if (!indeks.isValid())
        return Qt::NoItemFlags;
    const TRodzajWiersza rodzaj = fWiersze[indeks.row()].rodzaj;
    if (rodzaj == TRodzajWiersza::Oddzielenie)
        return Qt::NoItemFlags;
    return rodzaj == TRodzajWiersza::Razem ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QVariant TModelPrzegladu::Tekst(const TWiersz& w, TKolumna kolumna) const {
    if (w.rodzaj == TRodzajWiersza::Oddzielenie)
        return kolumna == TKolumna::Kategoria ? QStringLiteral("Pozostałe kategorie z wydatkami")
                                              : QVariant();
    // The separator has already returned, so the pointer is not null here.
    const TPozycjaPrzegladu& p = *w.pozycja;
    const bool razem = w.rodzaj == TRodzajWiersza::Razem;
    switch (kolumna) {
    case TKolumna::Kategoria:
        return p.Ukryta ? p.Opis + QStringLiteral(" (ukryta)") : p.Opis;
    case TKolumna::LimitMiesieczny:
        return Limit(p.LimitMiesieczny);
    case TKolumna::LimitRoczny:
        return Limit(p.LimitRoczny);
    case TKolumna::Wydano:
        return Kwota(p.WydanoWRoku);
    case TKolumna::Udzial: {
        const auto udzial = p.Udzial();
        return udzial ? FormatujLiczbe(*udzial * 100, 0) + QStringLiteral(" %") : QString();
    }
    case TKolumna::BiezacyMiesiac:
        if (!p.WydanoWBiezacymMiesiacu)
            return {};
        // Spending of 350 against a limit of 500 shows both amounts with a slash between them;
        // without a monthly limit, or in a totals row, the spending stands alone.
        return p.LimitMiesieczny > 0 && !razem
                   ? Kwota(p.WydanoWBiezacymMiesiacu) + QStringLiteral(" / ") + Kwota(p.LimitMiesieczny)
                   : Kwota(p.WydanoWBiezacymMiesiacu);
    case TKolumna::MiesiacePonad:
        // A 0 says that no month is listed as over the limit; an empty cell says that there is no
        // monthly limit to exceed or that the row is a total.
        return p.LimitMiesieczny > 0 && !razem ? QString::number(p.MiesiacePonadLimit.size()) : QString();
    case TKolumna::Prognoza:
        return Kwota(p.Prognoza);
    case TKolumna::Sugestia:
        return razem ? QString() : Kwota(p.Mediana12);
    }
    return {};
}

QVariant TModelPrzegladu::Podpowiedz(const TWiersz& w, TKolumna kolumna) const {
    if (!w.pozycja || w.rodzaj == TRodzajWiersza::Razem)
        return {};
    const TPozycjaPrzegladu& p = *w.pozycja;
    if (kolumna == TKolumna::MiesiacePonad && !p.MiesiacePonadLimit.isEmpty()) {
        QStringList miesiace;
        for (int m : p.MiesiacePonadLimit)
            miesiace << NazwaMiesiaca(m) + QStringLiteral(": ") +
                            Kwota(p.Miesiace[static_cast<size_t>(m - 1)]);
        return QStringLiteral("Ponad limit miesięczny:\n") + miesiace.join(QLatin1Char('\n'));
    }
    // The four amounts go into one arg() call, which fills %2 to %5 in a single pass. An absent
    // average leaves its place empty.
    if (kolumna == TKolumna::Sugestia && p.Mediana12)
        return QStringLiteral(
                   "Z %1 pełnych miesięcy przed rokiem lub bieżącym miesiącem:\n"
                   "średnia 3 m-cy: %2\nśrednia 6 m-cy: %3\nśrednia 12 m-cy: %4\nmediana 12 m-cy: %5")
            .arg(p.MiesiaceHistorii)
            .arg(Kwota(p.Srednia3), Kwota(p.Srednia6), Kwota(p.Srednia12), Kwota(p.Mediana12));
    return {};
}

TPozycjaPrzegladu::TStan TModelPrzegladu::StanKomorki(const TWiersz& w, TKolumna kolumna) const {
    // The window's columns up to the projection are those written out, so
    // both mark them alike.
    if (!w.pozycja || kolumna > TKolumna::Prognoza)
        return TStan::Brak;
    // The column's number is the index into the marks, so the order of TKolumna up to Prognoza
    // must match the order in which Stany gives them.
    return TTekstPrzegladu::Stany(*w.pozycja, w.rodzaj == TRodzajWiersza::Razem)[static_cast<int>(kolumna)];
}

QVariant TModelPrzegladu::Kolor(const TWiersz& w, TKolumna kolumna) const {
    if (!w.pozycja)
        return QColor(Qt::darkGray);
    switch (StanKomorki(w, kolumna)) {
    case TStan::Ponad:
        return KolorPonad;
    case TStan::Blisko:
        return KolorBlisko;
    default:
        return {};
    }
}

QVariant TModelPrzegladu::data(const QModelIndex& indeks, int rola) const {
    if (!indeks.isValid() || indeks.row() >= fWiersze.size())
        return {};
    const TWiersz& w = fWiersze[indeks.row()];
    const auto kolumna = static_cast<TKolumna>(indeks.column());
    switch (rola) {
    case Qt::DisplayRole:
        return Tekst(w, kolumna);
    case Qt::ToolTipRole:
        return Podpowiedz(w, kolumna);
    case Qt::AccessibleTextRole: {
        // Colour alone tells nothing to a screen reader or to every user.
        const TStan stan = StanKomorki(w, kolumna);
        return Tekst(w, kolumna).toString() + (stan == TStan::Ponad    ? QStringLiteral(", ponad limitem")
                                               : stan == TStan::Blisko ? QStringLiteral(", blisko limitu")
                                                                       : QString());
    }
    case Qt::ForegroundRole:
        return Kolor(w, kolumna);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue((kolumna == TKolumna::Kategoria ? Qt::AlignLeft : Qt::AlignRight) |
                                   Qt::AlignVCenter);
    case Qt::FontRole:
        if (w.rodzaj == TRodzajWiersza::Razem || w.rodzaj == TRodzajWiersza::Oddzielenie) {
            QFont czcionka;
            czcionka.setBold(w.rodzaj == TRodzajWiersza::Razem);
            czcionka.setItalic(w.rodzaj == TRodzajWiersza::Oddzielenie);
            return czcionka;
        }
        return {};
    case Qt::BackgroundRole:
        return w.rodzaj == TRodzajWiersza::Razem ? QVariant(TloRazem) : QVariant();
    // An invalid value means that there is no share at all, which the reader of this role can tell
    // from a share of 0.
    case UdzialRole: {
        if (!w.pozycja || kolumna != TKolumna::Udzial)
            return {};
        const auto udzial = w.pozycja->Udzial();
        return udzial ? QVariant(*udzial) : QVariant();
    }
    case StanUdzialuRole:
        if (!w.pozycja || kolumna != TKolumna::Udzial || !w.pozycja->Udzial())
            return {};
        return static_cast<int>(w.pozycja->StanUdzialu());
    case RodzajWierszaRole:
        return static_cast<int>(w.rodzaj);
    case IdKategoriiRole:
        // The -1 for totals and the separator is what the panel relies on to know that no category
        // is selected.
        return w.pozycja && w.rodzaj != TRodzajWiersza::Razem ? w.pozycja->IdKategorii : -1;
    default:
        return {};
    }
}

// Both arrays are indexed by the column's number, so a new column needs an entry in each, in the
// order of TKolumna, and a higher IloscKolumn.
QVariant TModelPrzegladu::headerData(int sekcja, Qt::Orientation orientacja, int rola) const {
    if (orientacja != Qt::Horizontal || sekcja < 0 || sekcja >= IloscKolumn)
        return QAbstractTableModel::headerData(sekcja, orientacja, rola);
    static const char* const naglowki[] = {
        "Kategoria",       "Limit\nmiesięczny",        "Limit\nroczny",
        "Wydano\nw roku",  "Wykorzystanie\nplanu",     "Bieżący\nmiesiąc",
        "Miesiące\nponad", "Prognoza\nna koniec roku", "Sugerowany\nlimit (mediana)"};
    static const char* const opisy[] = {
        "Kategoria wydatków",
        "Maksymalna kwota wydatków w skali miesiąca",
        "Maksymalna kwota wydatków w skali roku",
        "Suma wydatków kategorii w wybranym roku",
        "Wydano w roku wobec planu: limitu rocznego, a bez niego 12 × miesięcznego",
        "Wydatki bieżącego miesiąca wobec limitu miesięcznego (tylko bieżący rok)",
        "Ile miesięcy roku przekroczyło limit miesięczny",
        "Wydatki do dziś w tempie dotychczasowym do końca roku (tylko bieżący rok)",
        "Mediana 12 pełnych miesięcy przed rokiem (w bieżącym roku: przed bieżącym miesiącem)"};
    if (rola == Qt::DisplayRole)
        return QString::fromUtf8(naglowki[sekcja]);
    if (rola == Qt::ToolTipRole)
        return QString::fromUtf8(opisy[sekcja]);
    return QAbstractTableModel::headerData(sekcja, orientacja, rola);
}
