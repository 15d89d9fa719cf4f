/*
 * Supplies the texts that create, upgrade and describe the SQLite database, without executing any
 * of them. Creation steps pair a statement with the TTabele values it serves, and their order
 * matters because indexes and the frequency rows need their table first. The name lists are cut
 * out of those same statements, so the texts are the single source for both creating objects and
 * naming them. Upgrade steps, views, the write test and the column titles are separate lists, each
 * built anew on every call.
 */
#include "TSchematBazy.h"

#include "OpisyTabel.h"
#include "TCzestotliwosc.h"

// SQLite keeps the CREATE texts in the file, and files made by earlier
// versions hold exactly these: the tables' come from their descriptions, the
// rest are literals.

namespace {

// The first double-quoted word of a CREATE statement: the name it creates.
QString NazwaObiektu(const QString& polecenie) {
    // The added 1 steps past the opening quote. For the index on Osoby the quote is at 34, so the
    // name starts at 35. With no quote at all, indexOf gives -1 and the start becomes 0.
    const qsizetype poczatek = polecenie.indexOf(QLatin1Char('"')) + 1;
    // The second search begins inside the name and finds its closing quote: at 46 for index_Osoby,
    // giving a length of 46 - 35 = 11. Without quotes the length is -1, which makes mid return the
    // whole statement.
    return polecenie.mid(poczatek, polecenie.indexOf(QLatin1Char('"'), poczatek) - poczatek);
}

// Keeps the order of the statements. The comparison is case-sensitive and starts at the first
// character, so a statement with leading spaces or different spacing in its opening words is left
// out of the result.
QStringList NazwyObiektow(const QStringList& polecenia, QStringView poczatek) {
    QStringList nazwy;
    for (const QString& polecenie : polecenia)
        if (polecenie.startsWith(poczatek))
            nazwy.append(NazwaObiektu(polecenie));
    return nazwy;
}

// Reduces the steps to their texts, dropping the TTabele values. The DELETE and INSERT steps for
// the frequencies are still among them; the prefix test in NazwyObiektow is what removes them from
// the name lists.
QStringList PoleceniaTworzenia() {
    QStringList polecenia;
    for (const TSchematBazy::TKrokTworzenia& krok : TSchematBazy::KrokiTworzeniaTabel())
        polecenia.append(krok.Polecenie);
    return polecenia;
}

} // namespace

// The second member of a step lists the TTabele values stored in the table it creates, and is
// empty for steps that create no such table. Steps must run in list order.
QList<TSchematBazy::TKrokTworzenia> TSchematBazy::KrokiTworzeniaTabel() {
    QList<TKrokTworzenia> kroki;
    kroki.append({OpisKategoriiWydatkow().PolecenieTworzenia(), {TTabele::Kategorie_Wydatki}});
    // Has to follow its table, since SQLite refuses an index on a table that does not exist. IF
    // NOT EXISTS lets the step run again on a file that already has the index.
    kroki.append(
        {QStringLiteral(
             R"SQL(CREATE UNIQUE INDEX IF NOT EXISTS "index_KategorieWydatkow" ON "KategorieWydatkow"("Id");)SQL"),
         {}});
    kroki.append({OpisKategoriiPrzychodow().PolecenieTworzenia(), {TTabele::Kategorie_Przychody}});
    kroki.append(
        {QStringLiteral(
             R"SQL(CREATE UNIQUE INDEX IF NOT EXISTS "index_KategoriePrzychodow" ON "KategoriePrzychodow"("Id");)SQL"),
         {}});
    kroki.append({OpisKategoriiOszczednosci().PolecenieTworzenia(), {TTabele::Kategorie_Oszczednosci}});
    kroki.append(
        {QStringLiteral(
             R"SQL(CREATE UNIQUE INDEX IF NOT EXISTS "index_KategorieOszczednosci" ON "KategorieOszczednosci"("Id");)SQL"),
         {}});
    kroki.append({OpisOsob().PolecenieTworzenia(), {TTabele::Osoby}});
    kroki.append(
        {QStringLiteral(R"SQL(CREATE UNIQUE INDEX IF NOT EXISTS "index_Osoby" ON "Osoby"("Id");)SQL"), {}});
    // From this table on, no step creates a separate index; only the three category tables and
    // Osoby have one.
    kroki.append({OpisWydatkow().PolecenieTworzenia(), {TTabele::Wydatki}});
    kroki.append({OpisPrzychodow().PolecenieTworzenia(), {TTabele::Przychody}});
    kroki.append({OpisOszczednosci().PolecenieTworzenia(), {TTabele::Oszczednosci}});
    kroki.append({OpisHistoriiPrzelewow().PolecenieTworzenia(), {TTabele::HistoriaPrzelewow}});
    // One table holds two TTabele values. The rows are told apart by TypZleceniaStalego, which the
    // views read as 0 for expenses and 1 for income, so dropping this table loses both kinds at
    // once. The history table below is shared in the same way.
    kroki.append({OpisZlecenStalych().PolecenieTworzenia(),
                  {TTabele::ZleceniaStaleWydatki, TTabele::ZleceniaStalePrzychody}});
    kroki.append({OpisHistoriiZlecenStalych().PolecenieTworzenia(),
                  {TTabele::HistoriaZlecenStalychWydatki, TTabele::HistoriaZlecenStalychPrzychody}});
    // Carries no TTabele value although it creates a table: its rows come from the program's own
    // dictionary.
    kroki.append({OpisCzestotliwosci().PolecenieTworzenia(), {}});
    // Follows the CREATE directly because these statements write into that table. They carry no
    // TTabele value either.
    for (const QString& polecenie : PoleceniaCzestotliwosci())
        kroki.append({polecenie, {}});
    kroki.append({OpisStanowOszczednosci().PolecenieTworzenia(), {TTabele::StanyOszczednosci}});
    kroki.append({OpisPlanow().PolecenieTworzenia(), {TTabele::Plany}});
    kroki.append({OpisOgraniczen().PolecenieTworzenia(), {TTabele::Ograniczenia}});
    kroki.append({OpisLokat().PolecenieTworzenia(), {TTabele::Lokaty}});
    kroki.append({OpisHarmonogramowLokat().PolecenieTworzenia(), {TTabele::HarmonogramyLokatBankowych}});
    return kroki;
}

// Replaces the whole content of the table: the DELETE comes first, so running the list again
// neither collides with existing ids nor keeps entries that have left the dictionary. Stopping
// after the DELETE would leave the table empty, and the standing order views, which join it with
// INNER JOIN, would then show no rows.
QStringList TSchematBazy::PoleceniaCzestotliwosci() {
    QStringList polecenia{QStringLiteral(R"SQL(DELETE FROM "Czestotliwosci";)SQL")};
    const TSlownikCzestotliwosci slownik = UtworzSlownikCzestotliwosci();
    for (auto it = slownik.cbegin(); it != slownik.cend(); ++it) {
        // A copy, so that the escaping below does not reach the dictionary's own text.
        QString opis = it.value();
        // The text is placed between apostrophes in the statement, so an apostrophe inside it must
        // be doubled or it would end the literal early. A description such as d'or is written as
        // d''or and stored by SQLite as d'or again.
        opis.replace(QLatin1Char('\''), QStringLiteral("''"));
        // The raw string closes at the bracket followed by SQL, so its text ends with the opening
        // bracket of VALUES; the matching closing bracket comes from the last piece. Key 3 with
        // the text abc ends the statement as VALUES(3, 'abc');
        polecenia.append(QStringLiteral(R"SQL(INSERT INTO "Czestotliwosci" ("Id", "Opis") VALUES()SQL") +
                         QString::number(static_cast<int>(it.key())) + QStringLiteral(", '") + opis +
                         QStringLiteral("');"));
    }
    return polecenia;
}

// Gives the rows the table holds once PoleceniaCzestotliwosci has run, keyed by number and sorted
// by it. The descriptions are not escaped here, because SQLite stores them with single
// apostrophes. Both methods read the same dictionary, so a new frequency shows up in each.
QMap<int, QString> TSchematBazy::WierszeCzestotliwosci() {
    QMap<int, QString> wiersze;
    const TSlownikCzestotliwosci slownik = UtworzSlownikCzestotliwosci();
    for (auto it = slownik.cbegin(); it != slownik.cend(); ++it)
        wiersze.insert(static_cast<int>(it.key()), it.value());
    return wiersze;
}

// Each step holds a kind, a query that probes for a column and the statement that changes the
// table. The order matters for Lokaty: its drop stands before the step that adds Aktywna, as a
// column added first would be lost with the dropped table.
QList<TSchematBazy::TKrokAktualizacji> TSchematBazy::KrokiAktualizacji() {
    // In these steps the query asks for the very column the ALTER adds, so SQLite rejects it while
    // the column is missing. Every NOT NULL column brings a default, without which SQLite refuses
    // to add it. Existing rows take that default: 10 for Waga, 1 for TypOszczednosci and 0 for the
    // flags.
    constexpr auto Dodaj = TRodzajAktualizacji::DodajKolumne;
    // These steps contain only the DROP, which discards all rows of the table; the CREATE that
    // brings it back is in KrokiTworzeniaTabel. For the two standing order tables the probed
    // column is IdKategoriiOszczednosci, while the views link them to savings through
    // IdOszczednosci.
    constexpr auto Odtworz = TRodzajAktualizacji::OdtworzTabele;
    return {
        {Dodaj, QStringLiteral(R"SQL(SELECT Waga FROM KategorieWydatkow)SQL"),
         QStringLiteral(R"SQL(ALTER TABLE KategorieWydatkow ADD Waga INTEGER NOT NULL DEFAULT 10)SQL")},
        {Dodaj, QStringLiteral(R"SQL(SELECT Waga FROM KategoriePrzychodow)SQL"),
         QStringLiteral(R"SQL(ALTER TABLE KategoriePrzychodow ADD Waga INTEGER NOT NULL DEFAULT 10)SQL")},
        {Dodaj, QStringLiteral(R"SQL(SELECT Waga FROM KategorieOszczednosci)SQL"),
         QStringLiteral(R"SQL(ALTER TABLE KategorieOszczednosci ADD Waga INTEGER NOT NULL DEFAULT 10)SQL")},
        {Dodaj, QStringLiteral(R"SQL(SELECT Waga FROM Osoby)SQL"),
         QStringLiteral(R"SQL(ALTER TABLE Osoby ADD Waga INTEGER NOT NULL DEFAULT 10)SQL")},
        {Dodaj, QStringLiteral(R"SQL(SELECT Dlug FROM KategorieOszczednosci)SQL"),
         QStringLiteral(R"SQL(ALTER TABLE KategorieOszczednosci ADD Dlug NOT NULL DEFAULT 0)SQL")},
        {Dodaj, QStringLiteral(R"SQL(SELECT ZlecenieStale FROM Wydatki)SQL"),
         QStringLiteral(R"SQL(ALTER TABLE Wydatki ADD ZlecenieStale BOOL NOT NULL DEFAULT 0)SQL")},
        {Dodaj, QStringLiteral(R"SQL(SELECT ZlecenieStale FROM Przychody)SQL"),
         QStringLiteral(R"SQL(ALTER TABLE Przychody ADD ZlecenieStale BOOL NOT NULL DEFAULT 0)SQL")},
        {Dodaj, QStringLiteral(R"SQL(SELECT Usuniety FROM Osoby)SQL"),
         QStringLiteral(R"SQL(ALTER TABLE Osoby ADD Usuniety BOOL NOT NULL DEFAULT 0)SQL")},
        {Odtworz, QStringLiteral(R"SQL(SELECT IdKategoriiOszczednosci FROM ZleceniaStale)SQL"),
         QStringLiteral(R"SQL(DROP TABLE "ZleceniaStale";)SQL")},
        {Odtworz, QStringLiteral(R"SQL(SELECT IdKategoriiOszczednosci FROM HistoriaZlecenStalych)SQL"),
         QStringLiteral(R"SQL(DROP TABLE "HistoriaZlecenStalych";)SQL")},
        {Dodaj, QStringLiteral(R"SQL(SELECT Komentarz FROM HistoriaPrzelewow)SQL"),
         QStringLiteral(R"SQL(ALTER TABLE "HistoriaPrzelewow" ADD Komentarz TEXT;)SQL")},
        {Odtworz, QStringLiteral(R"SQL(SELECT IloscMiesiecy FROM Lokaty)SQL"),
         QStringLiteral(R"SQL(DROP TABLE "Lokaty";)SQL")},
        {Dodaj, QStringLiteral(R"SQL(SELECT Aktywna FROM Lokaty)SQL"),
         QStringLiteral(R"SQL(ALTER TABLE Lokaty ADD Aktywna BOOL NOT NULL DEFAULT 0)SQL")},
        {Dodaj, QStringLiteral(R"SQL(SELECT Zalacznik FROM Wydatki)SQL"),
         QStringLiteral(R"SQL(ALTER TABLE Wydatki ADD Zalacznik TEXT DEFAULT NULL)SQL")},
        {Dodaj, QStringLiteral(R"SQL(SELECT DodanyDoKolekcji FROM Plany)SQL"),
         QStringLiteral(R"SQL(ALTER TABLE Plany ADD DodanyDoKolekcji BOOL NOT NULL DEFAULT 0)SQL")},
        {Dodaj, QStringLiteral(R"SQL(SELECT TypOszczednosci FROM Oszczednosci)SQL"),
         QStringLiteral(R"SQL(ALTER TABLE Oszczednosci ADD TypOszczednosci INTEGER NOT NULL DEFAULT 1)SQL")},
    };
}

// IF NOT EXISTS keeps a view already in the file, so editing a text here does not alter it there.
// INNER JOIN hides rows whose category or person is missing. Standing orders and their history
// need a UNION because IdKategorii refers to a different category table for type 0 and type 1; any
// other type appears in neither half. The combined income and expense view forces the sign: an
// expense stored as 20 or -20 shows as -20, an income as 20. Its Id is not unique, as an expense
// and an income may share a number.
QStringList TSchematBazy::PoleceniaWidokow() {
    return {
        QStringLiteral(
            R"SQL(CREATE VIEW IF NOT EXISTS "vWydatki" AS SELECT Wydatki.Id, Wydatki.Ile AS "Kwota", KategorieWydatkow.Opis )SQL"
            R"SQL(AS "Na co", KategorieOszczednosci.Opis AS "Czym zapłacono", Wydatki.Data AS "Kiedy", Osoby.Imie )SQL"
            R"SQL(|| " " || Osoby.Nazwisko AS "Kto", Wydatki.Komentarz, Wydatki.ZlecenieStale FROM "Wydatki" )SQL"
            R"SQL(INNER JOIN "KategorieWydatkow" ON Wydatki.IdKategoriaWydatki = KategorieWydatkow.Id INNER )SQL"
            R"SQL(JOIN "KategorieOszczednosci" ON Wydatki.IdKategoriaOszczednosci = KategorieOszczednosci.Id )SQL"
            R"SQL(INNER JOIN "Osoby" ON Wydatki.IdOsoba = Osoby.Id;)SQL"),
        QStringLiteral(
            R"SQL(CREATE VIEW IF NOT EXISTS "vPrzychody" AS SELECT Przychody.Id, Przychody.Ile AS Kwota, KategoriePrzychodow.Opis )SQL"
            R"SQL(AS "Tytuł przychodu", KategorieOszczednosci.Opis AS "Wpłacono na", Przychody.Data AS Kiedy, )SQL"
            R"SQL(Osoby.Imie || " " || Osoby.Nazwisko AS "Kto", Przychody.Komentarz, Przychody.ZlecenieStale )SQL"
            R"SQL(FROM "Przychody" INNER JOIN "KategoriePrzychodow" ON Przychody.IdKategoriaPrzychody = KategoriePrzychodow.Id )SQL"
            R"SQL(INNER JOIN "KategorieOszczednosci" ON Przychody.IdKategoriaOszczednosci = KategorieOszczednosci.Id )SQL"
            R"SQL(INNER JOIN "Osoby" ON Przychody.IdOsoba = Osoby.Id;)SQL"),
        QStringLiteral(
            R"SQL(CREATE VIEW IF NOT EXISTS "vOszczednosci" AS SELECT Oszczednosci.Id, KategorieOszczednosci.Opis )SQL"
            R"SQL(AS "Rodzaj", Oszczednosci.Ile AS "Kwota", Oszczednosci.Data AS "Stan na dzień", Oszczednosci.Komentarz )SQL"
            R"SQL(FROM "Oszczednosci" INNER JOIN "KategorieOszczednosci" ON Oszczednosci.IdKategoriaOszczednosci )SQL"
            R"SQL(= KategorieOszczednosci.Id;)SQL"),
        QStringLiteral(
            R"SQL(CREATE VIEW IF NOT EXISTS "vHistoriaPrzelewowOszczednosci" AS SELECT HistoriaPrzelewow.Id, )SQL"
            R"SQL(HistoriaPrzelewow.Ile AS "Kwota", KatOszczZ.Opis AS "Z", KatOszczNa.Opis AS "Na", HistoriaPrzelewow.Data )SQL"
            R"SQL(AS "Data przelewu" FROM "HistoriaPrzelewow" INNER JOIN "KategorieOszczednosci" AS KatOszczZ )SQL"
            R"SQL(ON HistoriaPrzelewow.IdKategoriaOszczednosciFrom = KatOszczZ.Id INNER JOIN "KategorieOszczednosci" )SQL"
            R"SQL(AS KatOszczNa ON HistoriaPrzelewow.IdKategoriaOszczednosciTo = KatOszczNa.Id;)SQL"),
        QStringLiteral(
            R"SQL(CREATE VIEW IF NOT EXISTS "vZleceniaStale" AS SELECT ZleceniaStale.Id, KategorieWydatkow.Opis )SQL"
            R"SQL(AS "Kategoria", KategorieOszczednosci.Opis AS "Oszczędność", ZleceniaStale.Nazwa AS "Nazwa", )SQL"
            R"SQL(ZleceniaStale.Kwota AS "Kwota", Czestotliwosci.Opis AS "Częstotliwość", CASE WHEN ZleceniaStale.TypZleceniaStalego )SQL"
            R"SQL(= 0 THEN "Wydatki" ELSE "Przychody" END AS "Typ zlecenia", ZleceniaStale.Data AS "Data dodania", )SQL"
            R"SQL(CASE WHEN ZleceniaStale.Aktywne = 0 THEN "NIE" ELSE "TAK" END AS "Aktywne" FROM ZleceniaStale )SQL"
            R"SQL(INNER JOIN KategorieWydatkow ON ZleceniaStale.IdKategorii = KategorieWydatkow.Id INNER JOIN )SQL"
            R"SQL(Oszczednosci ON ZleceniaStale.IdOszczednosci = Oszczednosci.Id INNER JOIN KategorieOszczednosci )SQL"
            R"SQL(ON Oszczednosci.IdKategoriaOszczednosci = KategorieOszczednosci.Id INNER JOIN Czestotliwosci )SQL"
            R"SQL(ON ZleceniaStale.Czestotliwosc = Czestotliwosci.Id WHERE TypZleceniaStalego = 0 UNION SELECT )SQL"
            R"SQL(ZleceniaStale.Id, KategoriePrzychodow.Opis AS "Kategoria", KategorieOszczednosci.Opis AS "Oszczędność", )SQL"
            R"SQL(ZleceniaStale.Nazwa AS "Nazwa", ZleceniaStale.Kwota AS "Kwota", Czestotliwosci.Opis AS "Częstotliwość", )SQL"
            R"SQL(CASE WHEN ZleceniaStale.TypZleceniaStalego = 0 THEN "Wydatki" ELSE "Przychody" END AS "Typ )SQL"
            R"SQL(zlecenia", ZleceniaStale.Data AS "Data dodania", CASE WHEN ZleceniaStale.Aktywne = 0 THEN )SQL"
            R"SQL("NIE" ELSE "TAK" END AS "Aktywne" FROM ZleceniaStale INNER JOIN KategoriePrzychodow ON ZleceniaStale.IdKategorii )SQL"
            R"SQL(= KategoriePrzychodow.Id INNER JOIN Oszczednosci ON ZleceniaStale.IdOszczednosci = Oszczednosci.Id )SQL"
            R"SQL(INNER JOIN KategorieOszczednosci ON Oszczednosci.IdKategoriaOszczednosci = KategorieOszczednosci.Id )SQL"
            R"SQL(INNER JOIN Czestotliwosci ON ZleceniaStale.Czestotliwosc = Czestotliwosci.Id WHERE TypZleceniaStalego )SQL"
            R"SQL(= 1;)SQL"),
        QStringLiteral(
            R"SQL(CREATE VIEW IF NOT EXISTS "vHistoriaZlecenStalych" AS SELECT HistoriaZlecenStalych.Id, KategorieWydatkow.Opis )SQL"
            R"SQL(AS "Kategoria", ZleceniaStale.Nazwa as "Zlecenie stałe", KategorieOszczednosci.Opis AS "Oszczędność", )SQL"
            R"SQL(HistoriaZlecenStalych.Kwota, Czestotliwosci.Opis AS "Częstotliwość", CASE WHEN HistoriaZlecenStalych.TypZleceniaStalego )SQL"
            R"SQL(= 0 THEN "Wydatki" ELSE "Przychody" END AS "Typ zlecenia", HistoriaZlecenStalych.Data, HistoriaZlecenStalych.Komentarz, )SQL"
            R"SQL(Osoby.Imie || " " || Osoby.Nazwisko AS Kto FROM HistoriaZlecenStalych INNER JOIN KategorieWydatkow )SQL"
            R"SQL(ON HistoriaZlecenStalych.IdKategorii = KategorieWydatkow.Id INNER JOIN Osoby ON HistoriaZlecenStalych.IdOsoba )SQL"
            R"SQL(= Osoby.Id INNER JOIN Czestotliwosci ON HistoriaZlecenStalych.Czestotliwosc = Czestotliwosci.Id )SQL"
            R"SQL(INNER JOIN KategorieOszczednosci ON Oszczednosci.IdKategoriaOszczednosci= KategorieOszczednosci.Id )SQL"
            R"SQL(INNER JOIN Oszczednosci ON HistoriaZlecenStalych.IdOszczednosci = Oszczednosci.Id INNER JOIN )SQL"
            R"SQL(ZleceniaStale ON HistoriaZlecenStalych.IdZleceniaStalego = ZleceniaStale.Id WHERE HistoriaZlecenStalych.TypZleceniaStalego )SQL"
            R"SQL(= 0 UNION SELECT HistoriaZlecenStalych.Id, KategoriePrzychodow.Opis AS "Kategoria", ZleceniaStale.Nazwa )SQL"
            R"SQL(as "Zlecenie stałe", KategorieOszczednosci.Opis AS "Oszczędność", HistoriaZlecenStalych.Kwota, )SQL"
            R"SQL(Czestotliwosci.Opis AS "Częstotliwość", CASE WHEN HistoriaZlecenStalych.TypZleceniaStalego )SQL"
            R"SQL(= 0 THEN "Wydatki" ELSE "Przychody" END AS "Typ zlecenia", HistoriaZlecenStalych.Data, HistoriaZlecenStalych.Komentarz, )SQL"
            R"SQL(Osoby.Imie || " " || Osoby.Nazwisko AS Kto FROM HistoriaZlecenStalych INNER JOIN KategoriePrzychodow )SQL"
            R"SQL(ON HistoriaZlecenStalych.IdKategorii = KategoriePrzychodow.Id INNER JOIN Osoby ON HistoriaZlecenStalych.IdOsoba )SQL"
            R"SQL(= Osoby.Id INNER JOIN Czestotliwosci ON HistoriaZlecenStalych.Czestotliwosc = Czestotliwosci.Id )SQL"
            R"SQL(INNER JOIN KategorieOszczednosci ON Oszczednosci.IdKategoriaOszczednosci= KategorieOszczednosci.Id )SQL"
            R"SQL(INNER JOIN Oszczednosci ON HistoriaZlecenStalych.IdOszczednosci = Oszczednosci.Id INNER JOIN )SQL"
            R"SQL(ZleceniaStale ON HistoriaZlecenStalych.IdZleceniaStalego = ZleceniaStale.Id WHERE HistoriaZlecenStalych.TypZleceniaStalego )SQL"
            R"SQL(= 1;)SQL"),
        QStringLiteral(
            R"SQL(CREATE VIEW IF NOT EXISTS "vHistoriaPrzychodowRozchodow" AS SELECT Wydatki.Id, KategorieWydatkow.Opis )SQL"
            R"SQL(as "Kategoria", abs(Wydatki.Ile) * -1 as "Kwota", KategorieOszczednosci.Opis as "Oszczędność", )SQL"
            R"SQL(Wydatki.Data as "Data", Osoby.Imie || " " || Osoby.Nazwisko AS "Kto", Wydatki.Komentarz, Wydatki.ZlecenieStale )SQL"
            R"SQL(FROM Wydatki INNER JOIN KategorieWydatkow ON Wydatki.IdKategoriaWydatki = KategorieWydatkow.Id )SQL"
            R"SQL(INNER JOIN "Osoby" ON Wydatki.IdOsoba = Osoby.Id INNER JOIN "KategorieOszczednosci" ON Wydatki.IdKategoriaOszczednosci )SQL"
            R"SQL(= KategorieOszczednosci.Id UNION SELECT Przychody.Id, KategoriePrzychodow.Opis as "Kategoria", )SQL"
            R"SQL(abs(Przychody.Ile) as "Kwota", KategorieOszczednosci.Opis as "Oszczędność", Przychody.Data )SQL"
            R"SQL(as "Data", Osoby.Imie || " " || Osoby.Nazwisko AS "Kto", Przychody.Komentarz, Przychody.ZlecenieStale )SQL"
            R"SQL(FROM Przychody INNER JOIN KategoriePrzychodow ON Przychody.IdKategoriaPrzychody = KategoriePrzychodow.Id )SQL"
            R"SQL(INNER JOIN "Osoby" ON Przychody.IdOsoba = Osoby.Id INNER JOIN "KategorieOszczednosci" ON Przychody.IdKategoriaOszczednosci )SQL"
            R"SQL(= KategorieOszczednosci.Id ORDER BY "Data";)SQL"),
    };
}

// Run in order, these make SQLite write to the file and then undo it. The first DROP clears a
// table left by an interrupted attempt; with that table still present, CREATE IF NOT EXISTS would
// do nothing and prove nothing. The last DROP leaves no test table behind.
QStringList TSchematBazy::PoleceniaProbyZapisu() {
    return {
        QStringLiteral(R"SQL(DROP TABLE IF EXISTS "Pennaro_test";)SQL"),
        QStringLiteral(R"SQL(CREATE TABLE IF NOT EXISTS "Pennaro_test" ("n" INTEGER);)SQL"),
        QStringLiteral(R"SQL(DROP TABLE IF EXISTS "Pennaro_test";)SQL"),
    };
}

// Titles are matched to columns by position, so reordering a list shifts the meaning of every
// column after the change. They are display texts and do not cover each database column:
// ZlecenieStale and Zalacznik of Wydatki have no title.
QStringList TSchematBazy::TytulyKolumn(TTabele tabela) {
    using namespace Qt::StringLiterals;
    switch (tabela) {
    case TTabele::Kategorie_Wydatki:
    case TTabele::Kategorie_Przychody:
        return {u"ID"_s, u"Opis"_s, u"Widoczność"_s, u"Waga"_s};
    // Two extra titles stand before Waga, which moves it from index 3 in the other category tables
    // to index 5. In Osoby it is at index 6, so its position cannot be shared between tables.
    case TTabele::Kategorie_Oszczednosci:
        return {u"ID"_s, u"Opis"_s, u"Widoczność"_s, u"Możliwość zapłaty"_s, u"Charakter długu"_s, u"Waga"_s};
    case TTabele::Osoby:
        return {u"ID"_s,    u"Imię"_s,    u"Nazwisko"_s, u"Pseudonim"_s,
                u"Adres"_s, u"Telefon"_s, u"Waga"_s,     u"Widoczność"_s};
    case TTabele::Wydatki:
        return {u"ID"_s, u"Kwota"_s, u"Na co"_s, u"Czym zapłacono"_s, u"Kiedy"_s, u"Kto"_s, u"Komentarz"_s};
    // Lines up with Wydatki position by position; only the titles at indexes 2 and 3 differ.
    case TTabele::Przychody:
        return {u"ID"_s,    u"Kwota"_s, u"Tytuł przychodu"_s, u"Wpłacono na"_s,
                u"Kiedy"_s, u"Kto"_s,   u"Komentarz"_s};
    // The amount is at index 2 here, behind the kind of savings, while Wydatki and Przychody have
    // it at index 1.
    case TTabele::Oszczednosci:
        return {u"ID"_s, u"Rodzaj"_s, u"Kwota"_s, u"Stan na dzień"_s, u"Komentarz"_s};
    case TTabele::HistoriaPrzelewow:
        return {u"ID"_s, u"Ile"_s, u"Z"_s, u"Na"_s, u"Data przelewu"_s, u"Komentarz"_s};
    case TTabele::ZleceniaStaleWydatki:
        return {u"ID"_s,    u"Nazwa"_s,         u"Na co"_s,        u"Czym zapłacono"_s,
                u"Kwota"_s, u"Częstotliwość"_s, u"Data dodania"_s, u"Aktywne"_s};
    // Differs from the expense orders only at indexes 2 and 3, although both kinds are stored in
    // one table.
    case TTabele::ZleceniaStalePrzychody:
        return {u"ID"_s,    u"Nazwa"_s,         u"Tytuł przychodu"_s, u"Wpłacono na"_s,
                u"Kwota"_s, u"Częstotliwość"_s, u"Data dodania"_s,    u"Aktywne"_s};
    // Matches the order lists up to the date at index 6. After that the history has the person and
    // the comment, so index 7 is Kto here but Aktywne for an order.
    case TTabele::HistoriaZlecenStalychWydatki:
        return {u"ID"_s,       u"Nazwa zlecenia"_s, u"Na co"_s, u"Czym zapłacono"_s,
                u"Kwota"_s,    u"Częstotliwość"_s,  u"Data"_s,  u"Kto"_s,
                u"Komentarz"_s};
    case TTabele::HistoriaZlecenStalychPrzychody:
        return {u"ID"_s,
                u"Nazwa zlecenia"_s,
                u"Tytuł przychodu"_s,
                u"Wpłacono na"_s,
                u"Kwota"_s,
                u"Częstotliwość"_s,
                u"Data"_s,
                u"Kto"_s,
                u"Komentarz"_s};
    case TTabele::StanyOszczednosci:
        return {u"ID"_s, u"Stan"_s, u"Stan na dzień"_s};
    // The last two titles are spelled like identifiers; DodanyDoKolekcji is also the name of the
    // column that an upgrade step adds to Plany.
    case TTabele::Plany:
        return {u"ID"_s,   u"Wykonany"_s,  u"Nazwa"_s,    u"Kategoria"_s,       u"Kwota"_s,
                u"Data"_s, u"Komentarz"_s, u"TypPlanu"_s, u"DodanyDoKolekcji"_s};
    case TTabele::Ograniczenia:
        return {u"ID"_s,         u"IdKategoriiWydatku"_s, u"Max na miesiąc"_s,
                u"Max na rok"_s, u"Rok ograniczenia"_s,   u"Data modyfikacji"_s};
    // Aktywna, which an upgrade step adds to Lokaty, has no title in this list.
    case TTabele::Lokaty:
        return {u"ID"_s,
                u"Nazwa"_s,
                u"Kwota"_s,
                u"Data rozpoczęcia"_s,
                u"Czas trwania"_s,
                u"Lokata bankowa"_s,
                u"Szacowana data zakończenia"_s,
                u"Szacowany zysk"_s,
                u"Ilość dni do zakończenia"_s};
    case TTabele::HarmonogramyLokatBankowych:
        return {u"ID"_s,
                u"Bank"_s,
                u"Nazwa"_s,
                u"Okres lokaty"_s,
                u"% w skali roku"_s,
                u"Kapitalizacja"_s,
                u"Kwota minimalna"_s,
                u"Kwota maksymalna"_s,
                u"Oprocentowanie"_s,
                u"Posiadanie konta osobistego"_s,
                u"Warunki wcześniejszego zerwania umowy"_s,
                u"Pozostałe informacje"_s};
    // Named explicitly instead of using a default branch, so a compiler that checks enum switches
    // can point out a newly added TTabele value that has no titles.
    case TTabele::Pusta:
    case TTabele::PrzychodyIRozchody:
        break;
    }
    // An empty list means that the value has no titles; callers must be ready for it before
    // reading an index.
    return {};
}

// Follows the creation steps, so a table added there is listed here without further work, provided
// its text begins with exactly this prefix. Czestotliwosci is included even though its step has no
// TTabele value. The table used by the write test is not, as it belongs to a different list.
QStringList TSchematBazy::NazwyTabel() {
    return NazwyObiektow(PoleceniaTworzenia(), u"CREATE TABLE ");
}

// Looks for unique indexes only, which covers the four created above; the name of a plain CREATE
// INDEX step would be missed.
QStringList TSchematBazy::NazwyIndeksow() {
    return NazwyObiektow(PoleceniaTworzenia(), u"CREATE UNIQUE INDEX ");
}

// Reads the view texts instead of the creation steps, which contain no views. The names come out
// in the order of PoleceniaWidokow, from vWydatki to vHistoriaPrzychodowRozchodow.
QStringList TSchematBazy::NazwyWidokow() {
    return NazwyObiektow(PoleceniaWidokow(), u"CREATE VIEW ");
}
