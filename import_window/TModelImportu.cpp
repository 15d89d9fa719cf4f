/*
 * Presents the prepared import rows as a table in which the user ticks what to import and corrects
 * categories. The model owns its rows and takes the names of categories, persons and accounts from
 * the collections once, at construction, so later changes there do not show. What may be edited is
 * decided by the row's state and by whether it is a transfer; flags tells the view and setData
 * enforces it. Each change goes through setData or UstawKategorie, which notify the views.
 */
#include "TModelImportu.h"

#include "KwotaWyciagu.h"
#include "OdciskiOperacji.h"
#include "TKolekcjeDanych.h"

#include <QBrush>
#include <QColor>

namespace {

// Leaves out empty slots and records carrying either of the two deletion marks, and keeps the
// collection's order, which becomes the order of the editor's list.
template <class T> std::vector<std::pair<int32_t, QString>> Widoczne(const TListaRekordow<T>& lista) {
    std::vector<std::pair<int32_t, QString>> wynik;
    for (const auto& kategoria : lista) {
        if (kategoria && kategoria->Zmiany() != TTypModyfikacji::Usunieto && !kategoria->Usuniety()) {
            wynik.emplace_back(kategoria->Id(), kategoria->Opis());
        }
    }
    return wynik;
}

} // namespace

TModelImportu::TModelImportu(std::vector<TPozycjaImportu> pozycje, TKolekcjeDanych& kolekcje, QObject* rodzic)
    : QAbstractTableModel(rodzic), fPozycje(std::move(pozycje)),
      fKategorieWydatkow(Widoczne(kolekcje.KategorieWydatki())),
      fKategoriePrzychodow(Widoczne(kolekcje.KategoriePrzychody())) {
    // Persons and accounts are not filtered for deletion as categories are: they only give names
    // to ids and are not offered for choice. Trimming removes the blank left when the first name
    // or surname is empty.
    for (const auto& osoba : kolekcje.Osoby()) {
        if (osoba) {
            fOsoby.insert(osoba->Id(), (osoba->Imie() + u' ' + osoba->Nazwisko()).trimmed());
        }
    }
    // A savings entry is shown under the description of its category.
    for (const auto& oszczednosc : kolekcje.Oszczednosci()) {
        if (oszczednosc) {
            fKonta.insert(oszczednosc->Id(),
                          kolekcje.PobierzOpisKategoriiPoID(oszczednosc->IdKategoriaOszczednosci(),
                                                            TTabele::Kategorie_Oszczednosci));
        }
    }
}

// The table is flat: a valid parent would be a cell, and cells have no children.
int TModelImportu::rowCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : int(fPozycje.size());
}

int TModelImportu::columnCount(const QModelIndex& rodzic) const {
    return rodzic.isValid() ? 0 : LiczbaKolumn;
}

QString TModelImportu::NazwaKategorii(bool przychod, int32_t id) const {
    for (const auto& [idKategorii, nazwa] : Kategorie(przychod)) {
        if (idKategorii == id) {
            return nazwa;
        }
    }
    // A negative id means no category was assigned. Another id that is not in the list, such as
    // that of a deleted category, gives an empty text instead.
    return id < 0 ? QStringLiteral("(brak)") : QString();
}

// Rows deleted after an import or merely similar to others can still be ticked, leaving that
// decision to the user.
bool TModelImportu::MoznaZaznaczyc(const TPozycjaImportu& pozycja) {
    // A row imported before whose ledger row is there, or the other side of
    // a transfer this file books, cannot be imported twice.
    return pozycja.Stan != TPozycjaImportu::TStan::Zaimportowana &&
           pozycja.Stan != TPozycjaImportu::TStan::DrugaStronaPrzelewu;
}

QString TModelImportu::OpisStanu(const TPozycjaImportu& pozycja) {
    switch (pozycja.Stan) {
    case TPozycjaImportu::TStan::Nowa:
        return pozycja.DoPrzejrzenia ? QStringLiteral("nowa, bez reguły") : QStringLiteral("nowa");
    case TPozycjaImportu::TStan::Zaimportowana:
        return QStringLiteral("zaimportowana wcześniej");
    case TPozycjaImportu::TStan::UsunietaPoImporcie:
        return QStringLiteral("usunięta po imporcie");
    case TPozycjaImportu::TStan::PodobnaDoZaimportowanej:
        return QStringLiteral("podobna do zaimportowanej");
    case TPozycjaImportu::TStan::PodobnaDoWpisanej:
        return QStringLiteral("podobna do wpisanej ręcznie");
    case TPozycjaImportu::TStan::DrugaStronaPrzelewu:
        return QStringLiteral("druga strona przelewu z tego pliku");
    }
    return {};
}

// Roles that concern a single column are answered first; what remains is text, which the display
// and the tooltip share. Other roles get an empty value, which tells the view to use its default.
QVariant TModelImportu::data(const QModelIndex& indeks, int rola) const {
    if (!indeks.isValid() || indeks.row() >= rowCount()) {
        return {};
    }
    const TPozycjaImportu& p = fPozycje[size_t(indeks.row())];
    if (rola == Qt::CheckStateRole && indeks.column() == Zaznaczenie) {
        // Answered for rows that cannot be ticked as well: they show their box, and flags keeps it
        // from being changed.
        return p.Zaznaczona ? Qt::Checked : Qt::Unchecked;
    }
    if (rola == Qt::TextAlignmentRole && indeks.column() == Kwota) {
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (rola == Qt::ForegroundRole && indeks.column() == Kwota && p.Przychod()) {
        return QBrush(QColor(0x1B, 0x5E, 0x20));
    }
    if (rola == Qt::ForegroundRole && indeks.column() == Stan && p.Stan != TPozycjaImportu::TStan::Nowa) {
        return QBrush(QColor(0x8A, 0x4B, 0x00));
    }
    // Gives the id, not the name, because TEdytorKategorii finds the current entry of its list by
    // id.
    if (rola == Qt::EditRole && indeks.column() == Kategoria && !p.Przelew()) {
        return p.IdKategorii;
    }
    if (rola != Qt::DisplayRole && rola != Qt::ToolTipRole) {
        return {};
    }
    switch (indeks.column()) {
    case Data:
        return p.Operacja.DataKsiegowania.toString(QStringLiteral("dd.MM.yyyy"));
    case Kwota:
        return KwotaWyciagu::Tekst(p.Operacja.Grosze);
    case Tytul:
        return p.Operacja.Tytul;
    case Kontrahent:
        // The tooltip adds the other party's account on a second line when the bank gave one.
        return rola == Qt::ToolTipRole && !p.Operacja.RachunekKontrahenta.isEmpty()
                   ? p.Operacja.Kontrahent + u'\n' + p.Operacja.RachunekKontrahenta
                   : p.Operacja.Kontrahent;
    case Kategoria:
        // The sign of the amount gives the direction: money coming in is a transfer from the other
        // account, money going out a transfer to it. An unknown account leaves the name empty.
        if (p.Przelew()) {
            return (p.Przychod() ? QStringLiteral("przelew z „%1”") : QStringLiteral("przelew na „%1”"))
                .arg(fKonta.value(p.IdOszczednosciDrugiej));
        }
        return NazwaKategorii(p.Przychod(), p.IdKategorii);
    case Osoba:
        return p.Przelew() ? QString() : fOsoby.value(p.IdOsoby);
    case Stan:
        return OpisStanu(p);
    default:
        return {};
    }
}

QVariant TModelImportu::headerData(int sekcja, Qt::Orientation orientacja, int rola) const {
    if (orientacja != Qt::Horizontal || rola != Qt::DisplayRole) {
        return {};
    }
    // Indexed by column number, so the order must follow the columns; the tick column has an empty
    // heading.
    static const QString naglowki[] = {QString(),
                                       QStringLiteral("Data"),
                                       QStringLiteral("Kwota"),
                                       QStringLiteral("Tytuł"),
                                       QStringLiteral("Kontrahent"),
                                       QStringLiteral("Kategoria"),
                                       QStringLiteral("Osoba"),
                                       QStringLiteral("Stan")};
    return sekcja >= 0 && sekcja < LiczbaKolumn ? naglowki[sekcja] : QVariant();
}

// An invalid index has column -1 and matches neither branch, so fPozycje is not read for it.
Qt::ItemFlags TModelImportu::flags(const QModelIndex& indeks) const {
    Qt::ItemFlags flagi = QAbstractTableModel::flags(indeks);
    if (indeks.column() == Zaznaczenie) {
        if (MoznaZaznaczyc(fPozycje[size_t(indeks.row())])) {
            flagi |= Qt::ItemIsUserCheckable;
        }
    } else if (indeks.column() == Kategoria && !fPozycje[size_t(indeks.row())].Przelew()) {
        // A transfer between the household's accounts has no category.
        flagi |= Qt::ItemIsEditable;
    }
    return flagi;
}

bool TModelImportu::setData(const QModelIndex& indeks, const QVariant& wartosc, int rola) {
    if (!indeks.isValid()) {
        return false;
    }
    // Repeats the conditions of flags, because setData can be called without a view that honours
    // them. A refused change returns false and emits nothing.
    if (indeks.column() == Zaznaczenie && rola == Qt::CheckStateRole &&
        MoznaZaznaczyc(fPozycje[size_t(indeks.row())])) {
        fPozycje[size_t(indeks.row())].Zaznaczona = wartosc.toInt() == Qt::Checked;
        emit dataChanged(indeks, indeks, {Qt::CheckStateRole});
        // Emitted after the row has changed, so a listener that counts the ticked rows sees the
        // new state.
        emit ZmienionoWybor();
        return true;
    }
    if (indeks.column() == Kategoria && rola == Qt::EditRole && !fPozycje[size_t(indeks.row())].Przelew()) {
        UstawKategorie(indeks.row(), wartosc.toInt());
        return true;
    }
    return false;
}

// A category set here settles the row, so its state turns from "nowa, bez reguły" to "nowa"; that
// is why the notice reaches from the category column to the state column. Callers must rule out
// transfers first, as both callers here do.
void TModelImportu::UstawKategorie(int wiersz, int32_t idKategorii) {
    TPozycjaImportu& p = fPozycje[size_t(wiersz)];
    p.IdKategorii = idKategorii;
    p.DoPrzejrzenia = false;
    emit dataChanged(index(wiersz, Kategoria), index(wiersz, Stan));
}

// Copies the row's category to the other rows of the same party and returns how many changed. If
// the row has category 5 and three others of that party have 5, 7 and -1, the last two change and
// the result is 2.
int TModelImportu::UstawKategorieKontrahenta(int wiersz) {
    const TPozycjaImportu& wzor = fPozycje[size_t(wiersz)];
    // Names are compared in the form Porownywany gives them, on both sides, not as the bank wrote
    // them.
    const QString kontrahent = OdciskiOperacji::Porownywany(wzor.Operacja.Kontrahent);
    int zmienione = 0;
    if (kontrahent.isEmpty() || wzor.Przelew()) {
        return zmienione; // rows without another party have nothing in common
    }
    for (size_t i = 0; i < fPozycje.size(); ++i) {
        TPozycjaImportu& p = fPozycje[i];
        // The kind must match because expense and income categories come from separate lists,
        // where the same id can mean different things.
        if (int(i) != wiersz && !p.Przelew() && p.Przychod() == wzor.Przychod() &&
            p.IdKategorii != wzor.IdKategorii &&
            OdciskiOperacji::Porownywany(p.Operacja.Kontrahent) == kontrahent) {
            // Rows are changed in place and none is added or removed, so the reference wzor stays
            // valid through the loop.
            UstawKategorie(int(i), wzor.IdKategorii);
            ++zmienione;
        }
    }
    return zmienione;
}
