// Every statement the ledger writes or reads its tables with, word for word:
// the creation of the tables, the loading queries and what a save of each
// table writes for a changed, a new and a deleted record. The texts are the
// file format other programs rely on; tests/database/wzorzec_polecen.txt
// holds them as they must stay. PENNARO_NOWY_WZORZEC=1 writes that file anew
// from the code instead of comparing (then look at the diff).

#include "ZapisTestowy.h"

#include "TSchematBazy.h"

#include <QFile>
#include <QTextStream>

namespace {

// The order here is the order of the sections in the pattern file, which is compared line by line,
// so moving an entry changes the expected text.
const TTabele Zapisywane[] = {
    TTabele::Wydatki,
    TTabele::Przychody,
    TTabele::Oszczednosci,
    TTabele::Osoby,
    TTabele::Kategorie_Wydatki,
    TTabele::Kategorie_Przychody,
    TTabele::Kategorie_Oszczednosci,
    TTabele::HistoriaPrzelewow,
    TTabele::ZleceniaStaleWydatki,
    TTabele::ZleceniaStalePrzychody,
    TTabele::HistoriaZlecenStalychWydatki,
    TTabele::HistoriaZlecenStalychPrzychody,
    TTabele::StanyOszczednosci,
    TTabele::Plany,
    TTabele::Ograniczenia,
    TTabele::Lokaty,
    TTabele::HarmonogramyLokatBankowych,
};

// One stored row in every table, each referring to the others, and a second,
// unused one where a table refuses to lose its last or a used row.
const char* const Wiersze =
    "INSERT INTO KategorieWydatkow VALUES (24, 'Paliwo', 0, 6);"
    "INSERT INTO KategoriePrzychodow VALUES (25, 'Premia', 0, 7);"
    "INSERT INTO KategorieOszczednosci VALUES (26, 'Konto', 0, 1, 0, 8), (29, 'Skarbonka', 0, 1, 0, 10);"
    "INSERT INTO Osoby VALUES (27, 'Anna', 'Nowak', NULL, NULL, NULL, 0, 9);"
    "INSERT INTO Oszczednosci VALUES (28, 26, 10, '2013-05-01 00:00', NULL, 1);"
    "INSERT INTO KategorieWydatkow VALUES (7, 'Jedzenie', 0, 3);"
    "INSERT INTO KategoriePrzychodow VALUES (8, 'Pensja', 0, 4);"
    "INSERT INTO KategorieOszczednosci VALUES (9, 'Karta', 0, 1, 1, 5);"
    "INSERT INTO Osoby VALUES (3, 'Jan', 'Kowalski', 'Janek', 'Długa 1', '123', 0, 2);"
    "INSERT INTO Wydatki VALUES (11, 7, 12.34, 9, '2013-05-07 14:30', 3, 'Chleb', 1, 'paragon.pdf');"
    "INSERT INTO Przychody VALUES (12, 8, 2500, 9, '2013-05-10 08:00:15', 3, NULL, 0);"
    "INSERT INTO Oszczednosci VALUES (13, 9, -150.5, '2013-05-01 00:00', 'dług', 2);"
    "INSERT INTO HistoriaPrzelewow VALUES (14, 99.99, 9, 10, '2013-05-02 12:00', 'przelew');"
    "INSERT INTO StanOszczednosci VALUES (15, 1234.56, '2013-05-03 10:11:12');"
    "INSERT INTO ZleceniaStale VALUES (16, 7, 13, 'Czynsz', -1, 2, 0, '2013-01-01 09:00', 1);"
    "INSERT INTO ZleceniaStale VALUES (17, 8, 13, 'Pensja', 2500, 7, 1, '2013-01-02 09:00', 0);"
    "INSERT INTO HistoriaZlecenStalych VALUES (18, 7, 16, 13, 800, 2, 0, '2013-02-01 09:00', 'luty', 3);"
    "INSERT INTO Plany VALUES (19, 'Wakacje', 3000, 7, 1, 1, 0, '2013-07-01 00:00', 'morze');"
    "INSERT INTO Ograniczenia VALUES (20, 7, 500, 6000, 2013, '2013-05-04 18:00');"
    "INSERT INTO Lokaty VALUES (21, 'Lokata', 10000, '2013-03-01 15:45', 6, 2, 22, 1);"
    "INSERT INTO HarmonogramyLokat VALUES (22, 'Bank', 'Oferta', 3, 2, 1, 4.5, 1, 1000, 50000, 1, 0, "
    "'utrata odsetek', 'brak', 1, '2013-01-15 12:00:30');";

// The record with the smallest id changed and a copy of it added, or the
// one with the largest id deleted.
template <class T> void Oznacz(TListaRekordow<T>& lista, bool usun) {
    // An empty list leaves nothing to mark, and minmax_element would return end iterators that
    // must not be dereferenced.
    if (lista.empty())
        return;
    // Where a list holds one record both iterators point at it, so the same record serves for the
    // change and for the deletion. Of the expense categories 7 and 24 in Wiersze, 7, which other
    // rows use, is the lower and 24, unused, the higher.
    const auto [najmniejszy, najwiekszy] = std::minmax_element(
        lista.begin(), lista.end(), [](const auto& a, const auto& b) { return a->Id() < b->Id(); });
    // Only the mark is set and the record stays in the list; the save needs to find it there to
    // write its deletion.
    if (usun) {
        (*najwiekszy)->SetZmiany(TTypModyfikacji::Usunieto);
        return;
    }
    T& rekord = **najmniejszy;
    // Copied before the mark is set, so the new record carries the stored values and differs only
    // in its state and id.
    auto kopia = std::make_unique<T>(rekord);
    rekord.SetZmiany(TTypModyfikacji::Zmieniono);
    kopia->SetZmiany(TTypModyfikacji::Dodano);
    // The rows in Wiersze have positive ids, so a negative one cannot be mistaken for any of them.
    kopia->SetId(-7);
    lista.push_back(std::move(kopia));
}

// Leads from a table's enumerator to its list in the collections. With no default branch, a
// compiler that checks enumerations can point out one that was left out.
void OznaczTabele(TKolekcjeDanych& k, TTabele tabela, bool usun) {
    switch (tabela) {
    case TTabele::Wydatki:
        return Oznacz(k.Wydatki(), usun);
    case TTabele::Przychody:
        return Oznacz(k.Przychody(), usun);
    case TTabele::Oszczednosci:
        return Oznacz(k.Oszczednosci(), usun);
    case TTabele::Osoby:
        return Oznacz(k.Osoby(), usun);
    case TTabele::Kategorie_Wydatki:
        return Oznacz(k.KategorieWydatki(), usun);
    case TTabele::Kategorie_Przychody:
        return Oznacz(k.KategoriePrzychody(), usun);
    case TTabele::Kategorie_Oszczednosci:
        return Oznacz(k.KategorieOszczednosci(), usun);
    case TTabele::HistoriaPrzelewow:
        return Oznacz(k.HistoriaPrzelewow(), usun);
    case TTabele::ZleceniaStaleWydatki:
        return Oznacz(k.ZleceniaStaleWydatki(), usun);
    case TTabele::ZleceniaStalePrzychody:
        return Oznacz(k.ZleceniaStalePrzychody(), usun);
    // Both histories live in one list, so either value marks the same record; which table is saved
    // is decided by the argument Zapis passes on.
    case TTabele::HistoriaZlecenStalychWydatki:
    case TTabele::HistoriaZlecenStalychPrzychody:
        return Oznacz(k.HistoriaZlecenStalych(), usun);
    case TTabele::StanyOszczednosci:
        return Oznacz(k.StanyOszczednosci(), usun);
    case TTabele::Plany:
        return Oznacz(k.Plany(), usun);
    case TTabele::Ograniczenia:
        return Oznacz(k.Ograniczenia(), usun);
    case TTabele::Lokaty:
        return Oznacz(k.Lokaty(), usun);
    case TTabele::HarmonogramyLokatBankowych:
        return Oznacz(k.HarmonogramyLokatBankowych(), usun);
    // Neither value is in Zapisywane, and nothing is marked for them.
    case TTabele::Pusta:
    case TTabele::PrzychodyIRozchody:
        break;
    }
}

// Gathers the text to compare: Wszystko lists the schema and the loading queries, then calls Zapis
// twice for each table, once to change and add, once to delete.
class WzorzecPolecen : public ZapisTestowy {
protected:
    // Every statement of one save, the moment of saving as <teraz>, and the
    // report's lines after them.
    QStringList Zapis(TTabele tabela, bool usun) {
        // Each save starts from a newly filled ledger, so the result does not depend on the tables
        // saved before it.
        OtworzZWierszami(QString::fromUtf8(Wiersze));
        TPrzechwytKomunikatow komunikaty;
        OznaczTabele(*fK, tabela, usun);
        fK->SetZmienionoINiezapisano(tabela, true);
        // Created after the opening and the marking, so the statements that filled and loaded the
        // ledger stay out of the list.
        TSladPolecen slad(fDb->Polaczenie());
        // The clock is read on both sides of the save, since the time may move on meanwhile. With
        // 14:30 before and 14:31 after, a statement holding either text ends up with <teraz>, and
        // the output is the same on every run.
        const QString przed = SQLDataCzas(Now());
        QStringList raport;
        try {
            raport = fDb->ZapiszZawartoscKolekcjiDoBazy(tabela);
        } catch (const EBlad& blad) {
            // A save that throws becomes a line of the pattern instead of ending the test, and the
            // statements traced up to then are still listed.
            raport << QStringLiteral("EBlad: ") + blad.Komunikat();
        }
        const QString po = SQLDataCzas(Now());
        QStringList wynik;
        for (QString polecenie : slad.Polecenia)
            wynik
                << polecenie.replace(przed, QStringLiteral("<teraz>")).replace(po, QStringLiteral("<teraz>"));
        for (const QString& linia : raport)
            wynik << QStringLiteral("raport: ") + linia;
        return wynik;
    }

    // The parts come in a fixed order: tables, views, loading queries, saves. The == headings
    // carry the enumerators' numeric values, so renumbering TTabele changes the text as well.
    QStringList Wszystko() {
        QStringList linie;
        linie << QStringLiteral("== CREATE");
        for (const TSchematBazy::TKrokTworzenia& krok : TSchematBazy::KrokiTworzeniaTabel())
            linie << krok.Polecenie;
        for (const QString& polecenie : TSchematBazy::PoleceniaWidokow())
            linie << polecenie;
        // The loading queries are built for the files of an empty ledger; the saves further down
        // replace it with filled ones.
        UtworzPustaBaze();
        const TPlikiDB pliki(fSciezka);
        for (TTabele tabela : Zapisywane)
            linie << QStringLiteral("== SELECT %1").arg(static_cast<int>(tabela))
                  << TProjektDB::ZapytanieTabeli(pliki, tabela);
        // The 17 tables give 34 saves. The deletion does not see the record added just before it,
        // because Zapis fills the ledger again.
        for (TTabele tabela : Zapisywane) {
            linie << QStringLiteral("== SAVE %1 changed and added").arg(static_cast<int>(tabela))
                  << Zapis(tabela, false);
            linie << QStringLiteral("== SAVE %1 deleted").arg(static_cast<int>(tabela))
                  << Zapis(tabela, true);
        }
        return linie;
    }
};

TEST_F(WzorzecPolecen, EveryStatementStaysAsWritten) {
    // The macro must expand to a string literal, as it is joined to the rest of the path at
    // compile time.
    const QString sciezka = QStringLiteral(PENNARO_ZRODLA "/tests/database/wzorzec_polecen.txt");
    const QStringList linie = Wszystko();
    QString tekst;
    // A line break inside a statement is written as a backslash and n, so every entry takes
    // exactly one line and line numbers match entries.
    for (const QString& linia : linie)
        tekst += QString(linia).replace(QLatin1Char('\n'), QStringLiteral("\\n")) + QLatin1Char('\n');
    QFile plik(sciezka);
    // Unset, zero or not a number all give 0 here and lead to the comparison. Any other number
    // writes the file and returns with nothing compared.
    if (qEnvironmentVariableIntValue("PENNARO_NOWY_WZORZEC")) {
        ASSERT_TRUE(plik.open(QIODevice::WriteOnly | QIODevice::Truncate));
        plik.write(tekst.toUtf8());
        return;
    }
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly)) << sciezka.toStdString();
    // Read without newline translation: a file with CR LF endings would keep its CR and differ at
    // the first line. Both texts end in a newline, so both lists end in an empty entry.
    const QStringList wzorzec = QString::fromUtf8(plik.readAll()).split(QLatin1Char('\n'));
    const QStringList teraz = tekst.split(QLatin1Char('\n'));
    // Runs to the end of the longer list; value() gives an empty string past the end of the
    // shorter one, so a missing or an added statement shows up as a difference. The first
    // difference ends the test.
    for (qsizetype i = 0; i < std::max(wzorzec.size(), teraz.size()); ++i)
        ASSERT_EQ(teraz.value(i), wzorzec.value(i)) << "line " << i + 1 << " of " << sciezka.toStdString();
}

} // namespace
