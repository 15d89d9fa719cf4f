// The year list and copying all limits of another year into the chosen one.
#include "TOgraniczeniaFormGlowny.h"

#include "FunkcjeWspolne.h"
#include "TJednostkaPracy.h"
#include "TKolekcjeDanych.h"
#include "TOknoKomunikatu.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolButton>

#include <memory>
#include <set>

// A combo box without a selection, an empty one included, has index -1.
bool TOgraniczeniaFormGlowny::JestWybranyRok() const {
    return cbb_Lata->currentIndex() >= 0;
}

// Text that is not a number, or none at all, gives 0, so callers check JestWybranyRok() where a
// missing choice is possible.
uint16_t TOgraniczeniaFormGlowny::WybranyRok() const {
    return static_cast<uint16_t>(cbb_Lata->currentText().toUShort());
}

// Lists the years with expenses, then those missing from the current year to ten years on. If Y is
// the current year and Y-2 and Y have expenses, the result is Y-2, Y, Y+1 and so on to Y+10.
void TOgraniczeniaFormGlowny::WypelnijListeLat() {
    const QSignalBlocker blokada(cbb_Lata);
    cbb_Lata->clear();
    QStringList lata;
    if (TKolekcjeDanych* kolekcje = Kolekcje())
        for (uint16_t rok : kolekcje->PobierzLataZKolekcji(TTabele::Wydatki))
            lata << QString::number(rok);
    const int biezacy = YearOf(Now());
    // The current year and the ten after it follow the expense years, which
    // are not re-sorted among them.
    for (int rok = biezacy; rok <= biezacy + 10; ++rok)
        if (!lata.contains(QString::number(rok)))
            lata << QString::number(rok);
    cbb_Lata->addItems(lata);
    // The loop above guarantees that the current year is in the list, so the index found is never
    // -1.
    cbb_Lata->setCurrentIndex(static_cast<int>(lata.indexOf(QString::number(biezacy))));
    sb_PrzepiszZInnegoRoku->setEnabled(JestWybranyRok());
}

// Refilling comes first so that the list is rebuilt for the new year; the closing call then resets
// the amounts, the warning and the grid to the state without a category.
void TOgraniczeniaFormGlowny::cbb_LataChange() {
    WypelnijListeKategorii(cb_PokazujUkryteKategorie->isChecked());
    sb_PrzepiszZInnegoRoku->setEnabled(JestWybranyRok());
    {
        // Signals are blocked so that the handler runs exactly once, by the call below, whether or
        // not anything was selected.
        const QSignalBlocker blokada(lstbox_KatWydatkow);
        lstbox_KatWydatkow->clearSelection();
    }
    lstbox_KatWydatkowClick();
}

void TOgraniczeniaFormGlowny::pmenu_LataPopup() {
    // Deletes the entries of the previous opening together with their connections, since the menu
    // owns its actions.
    pmenu_Lata->clear();
    TKolekcjeDanych* kolekcje = Kolekcje();
    if (!kolekcje || !JestWybranyRok())
        return;
    const uint16_t wybrany = WybranyRok();
    // One year usually has many limits; the set keeps each year once and in ascending order. The
    // chosen year is left out, so source and target can't be the same.
    std::set<uint16_t> lata;
    for (const auto& ograniczenie : kolekcje->Ograniczenia())
        if (ograniczenie->RokOgraniczenia() != wybrany)
            lata.insert(ograniczenie->RokOgraniczenia());
    if (lata.empty()) {
        TOknoKomunikatu::Pokaz(this, QStringLiteral("BŁĄD !!!"),
                               QStringLiteral("Nie ma żadnych innych lat z ustawionymi ograniczeniami !!!"),
                               TOknoKomunikatu::TIkona::Blad, TOknoKomunikatu::TPrzyciski::OK);
        return;
    }
    for (uint16_t rok : lata) {
        QAction* pozycja = pmenu_Lata->addAction(QString::number(rok));
        // The tooltip also carries data: pmenu_LataItemClick reads the year from it and not from
        // the caption, so it must remain a bare number.
        pozycja->setToolTip(QString::number(rok));
        // The action is captured by pointer, which holds because the connection disappears with
        // the action when the menu is cleared.
        connect(pozycja, &QAction::triggered, this,
                [this, pozycja] { Obsluz([this, pozycja] { pmenu_LataItemClick(pozycja); }); });
    }
}

void TOgraniczeniaFormGlowny::pmenu_LataItemClick(QObject* sender) {
    if (auto* pozycja = qobject_cast<QAction*>(sender))
        PrzepiszOgraniczenia(static_cast<uint16_t>(pozycja->toolTip().toUShort()), WybranyRok());
}

// Goes through the source year's limits one by one: a category without a limit in the target year
// gets a new one, equal amounts are passed over, and differing amounts are overwritten only if the
// user agrees. Limits that exist only in the target year stay untouched.
void TOgraniczeniaFormGlowny::PrzepiszOgraniczenia(uint16_t rokZrodlowy, uint16_t rokDocelowy) {
    TKolekcjeDanych* kolekcje = Kolekcje();
    if (!kolekcje)
        return;
    // The new limits are appended to the same list; the records themselves do not move.
    std::vector<TOgraniczenie*> zrodlowe;
    for (const auto& ograniczenie : kolekcje->Ograniczenia())
        if (ograniczenie->RokOgraniczenia() == rokZrodlowy)
            zrodlowe.push_back(ograniczenie.get());
    // Leaves before the unit of work is created, so an empty source year does not count as a
    // change.
    if (zrodlowe.empty())
        return;

    // The copy waits in memory for "Zapisz i zamknij", as every edit does.
    TJednostkaPracy jednostka(*kolekcje);
    const QString symbol = UstawieniaFormatowania.CurrencyString;
    const QString zrodlo = QString::number(rokZrodlowy);
    const QString cel = QString::number(rokDocelowy);
    for (const TOgraniczenie* zrodlowe1 : zrodlowe) {
        TOgraniczenie* docelowe =
            kolekcje->PobierzOgraniczenieDlaIDKategoriiWydatku(zrodlowe1->IdKategoriiWydatku(), rokDocelowy);
        // Nothing would be lost here, so the limit is created without a question.
        if (!docelowe) {
            jednostka.UstawOgraniczenie(zrodlowe1->IdKategoriiWydatku(), rokDocelowy, zrodlowe1->MaxMiesiac(),
                                        zrodlowe1->MaxRok());
            continue;
        }
        // Both amounts must match to skip the question. With a source of 100 and 1200, a target of
        // 100 and 1200 is passed over, while 0 and 1200 leads to the question; so does an existing
        // record of 0 and 0.
        if (docelowe->MaxMiesiac() == zrodlowe1->MaxMiesiac() && docelowe->MaxRok() == zrodlowe1->MaxRok())
            continue;
        const QString opis =
            kolekcje->PobierzOpisKategoriiPoID(docelowe->IdKategoriiWydatku(), TTabele::Kategorie_Wydatki);
        const QStringList linie{
            QStringLiteral("Kategoria wydatków \"") + opis + QStringLiteral("\" ") +
                QStringLiteral("ma już ustawione ograniczenie na rok ") + cel + QStringLiteral(" !!!"),
            QString(),
            QStringLiteral("Ograniczenia z roku ") + zrodlo + QStringLiteral(":"),
            QStringLiteral("    Maksymalna kwota wydatków w skali miesiąca: ") +
                FormatujLiczbeOgolnie(zrodlowe1->MaxMiesiac()) + symbol,
            QStringLiteral("    Maksymalna kwota wydatków w skali roku: ") +
                FormatujLiczbeOgolnie(zrodlowe1->MaxRok()) + symbol,
            QString(),
            QStringLiteral("Ograniczenia na rok ") + cel + QStringLiteral(":"),
            QStringLiteral("    Maksymalna kwota wydatków w skali miesiąca: ") +
                FormatujLiczbeOgolnie(docelowe->MaxMiesiac()) + symbol,
            QStringLiteral("    Maksymalna kwota wydatków w skali roku: ") +
                FormatujLiczbeOgolnie(docelowe->MaxRok()) + symbol,
            QString(),
            QStringLiteral("Czy nadpisać ograniczenie na roku ") + cel +
                QStringLiteral(" ograniczeniem z roku ") + zrodlo,
        };
        // Asked separately for each conflicting category. Any answer other than Tak keeps the
        // target's amounts, and the loop goes on with the next one.
        if (TOknoKomunikatu::Pokaz(this, QStringLiteral("UWAGA !!!"), linie.join(QLatin1Char('\r')),
                                   TOknoKomunikatu::TIkona::Ostrzezenie,
                                   TOknoKomunikatu::TPrzyciski::TakNie) == TOknoKomunikatu::TOdpowiedz::Tak)
            jednostka.UstawOgraniczenie(docelowe->IdKategoriiWydatku(), rokDocelowy, zrodlowe1->MaxMiesiac(),
                                        zrodlowe1->MaxRok());
    }
    // A copy counts as a change even when every overwrite was declined.
    jednostka.ZaznaczZmianeOgraniczen();
    // The copy may have given limits to categories that had none, so their markers are repainted.
    OdswiezListe();
    {
        // The selection is dropped silently and the handler then called once, so the editors can't
        // go on showing amounts from before the copy.
        const QSignalBlocker blokada(lstbox_KatWydatkow);
        lstbox_KatWydatkow->clearSelection();
    }
    lstbox_KatWydatkowClick();
}
