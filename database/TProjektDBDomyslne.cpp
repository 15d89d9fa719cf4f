/*
 * Supplies a ledger with its starting content, either default categories alone or categories,
 * sample persons and random entries, and can empty it again. The default texts are put in memory
 * once and turned into INSERT statements on request, which go through the batch executor. The
 * sample data needs a strict order: categories and persons are written, read back for the ids the
 * file gave them, and only then used by the random rows. The two variants for an empty ledger wrap
 * this work in an outer operation that first looks for categories.
 */
#include "TProjektDB.h"

#include "TZapytanieSQLite.h"

#include "EBlad.h"
#include "FunkcjeWspolne.h"
#include "TIntegerList.h"
#include "TKolekcjeDanych.h"

#include <QCoreApplication>
#include <chrono>
#include <random>
#include <utility>

namespace {

// An SQL string literal: the text in single quotes, every quote inside doubled.
QString Cytat(const QString& tekst) {
    // Doubling comes before the outer quotes are added, or those would be doubled too. For example
    // O'Neil becomes 'O''Neil', and an empty text becomes ''.
    QString wynik = tekst;
    wynik.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + wynik + QLatin1Char('\'');
}

// Only the description goes through Cytat; the table name is placed between double quotes as it
// stands, so it must not contain one. "Kino" gives VALUES('Kino',0,10), that is Usuniety 0 and
// Waga 10.
QString WstawKategorie(const QString& tabela, const QString& opis) {
    return QStringLiteral("INSERT INTO \"") + tabela +
           QStringLiteral("\" (\"Opis\", \"Usuniety\", \"Waga\") VALUES(") + Cytat(opis) +
           QStringLiteral(",0,10);");
}

// Sample amounts in whole cents from 0 to just below the bound, so that
// rounding to cents never reaches the bound itself.
class TLosowanie {
public:
    // The seed is the clock reading at construction, so the amounts and picks are not meant to
    // repeat from run to run. One generator serves both methods, and each draw advances it.
    TLosowanie()
        : fGenerator(static_cast<std::mt19937_64::result_type>(
              std::chrono::high_resolution_clock::now().time_since_epoch().count())) {}

    // The bound must be at least 1, since 0 would give the distribution an upper end of -1, below
    // its lower end. For 800 the draw is 0 to 79999 cents, so the largest amount is 79999 / 100.0
    // = 799.99. The cast comes before the multiplication so that the product is computed in long
    // long.
    QString KwotaPonizej(int granica) {
        std::uniform_int_distribution<long long> grosze(0, static_cast<long long>(granica) * 100 - 1);
        return KwotaDoSQL(static_cast<double>(grosze(fGenerator)) / 100.0);
    }

    // The list must not be empty: both ends of the distribution are inclusive, so a count of 0
    // would ask for the range 0 to -1. With 3 elements the index is 0, 1 or 2.
    // WpiszLosoweDaneTestowe checks its lists before the first call.
    int32_t Element(const TIntegerList& lista) {
        std::uniform_int_distribution<int> indeks(0, lista.Count() - 1);
        return lista.Get(indeks(fGenerator));
    }

private:
    std::mt19937_64 fGenerator;
};

} // namespace

// Runs from the constructor before the data file is opened and touches memory only. The lists are
// assigned, not appended to, so a second call would not double them. The order of the texts is the
// order in which UtworzDomyslneKategorie inserts them.
void TProjektDB::UtworzListyDomyslnychKategorii() {
    fDomyslneKategorieWydatkow = QStringList{
        QStringLiteral("Hosting+domena"),
        QStringLiteral("AGD"),
        QStringLiteral("Abonament za Internet"),
        QStringLiteral("Abonament za telefon"),
        QStringLiteral("Alimenty"),
        QStringLiteral("Alkohol"),
        QStringLiteral("Artykuły spożywcze"),
        QStringLiteral("Aukcje internetowe"),
        QStringLiteral("Biuro maklerskie"),
        QStringLiteral("Cło"),
        QStringLiteral("Czesne"),
        QStringLiteral("Czynsz"),
        QStringLiteral("Darowizna"),
        QStringLiteral("Doładowanie telefonu"),
        QStringLiteral("Dzierżawa"),
        QStringLiteral("Energia"),
        QStringLiteral("Energia i gaz"),
        QStringLiteral("Faktura"),
        QStringLiteral("Fitness"),
        QStringLiteral("Fryzjer"),
        QStringLiteral("Fundusz emerytalny"),
        QStringLiteral("Fundusz III filar"),
        QStringLiteral("Fundusz remontowy"),
        QStringLiteral("Garaż"),
        QStringLiteral("Honorarium"),
        QStringLiteral("Inne"),
        QStringLiteral("Karta kredytowa"),
        QStringLiteral("Kasa mieszkaniowa"),
        QStringLiteral("Kieszonkowe"),
        QStringLiteral("Kino"),
        QStringLiteral("Kosmetyki"),
        QStringLiteral("Kredyt"),
        QStringLiteral("Kredyt mieszkaniowy"),
        QStringLiteral("Kredyt odnawialny"),
        QStringLiteral("Kredyt samochodowy"),
        QStringLiteral("Książki"),
        QStringLiteral("Księgarnia internetowa"),
        QStringLiteral("Kurs tańca"),
        QStringLiteral("Leki"),
        QStringLiteral("Lodowisko"),
        QStringLiteral("Meble"),
        QStringLiteral("Mikropłatności w Internecie"),
        QStringLiteral("Ochrona obiektu"),
        QStringLiteral("Odzież"),
        QStringLiteral("Opłata licencyjna"),
        QStringLiteral("Opłata za gaz"),
        QStringLiteral("Opłata za obiady"),
        QStringLiteral("Opłata za ochronę i monitoring"),
        QStringLiteral("Opłata za prąd"),
        QStringLiteral("Opłata za wodę"),
        QStringLiteral("Opłaty za parkowanie"),
        QStringLiteral("Podatek"),
        QStringLiteral("Podatek cit"),
        QStringLiteral("Podatek inny"),
        QStringLiteral("Podatek od nieruchomości"),
        QStringLiteral("Podatek PIT"),
        QStringLiteral("Podatek rozliczenie roczne"),
        QStringLiteral("Podatek VAT"),
        QStringLiteral("Polisa na życie"),
        QStringLiteral("Polisa z funduszem"),
        QStringLiteral("Prenumerata"),
        QStringLiteral("Rata"),
        QStringLiteral("Renta"),
        QStringLiteral("Rozrywka"),
        QStringLiteral("RTV"),
        QStringLiteral("Samochód"),
        QStringLiteral("Siłownia"),
        QStringLiteral("Sklep internetowy"),
        QStringLiteral("Składka"),
        QStringLiteral("Spadek"),
        QStringLiteral("Spłata kredytu"),
        QStringLiteral("Spłata kredytu - kapitał"),
        QStringLiteral("Spłata kredytu - odsetki"),
        QStringLiteral("Spłata pożyczki"),
        QStringLiteral("Spłata pożyczki - kapitał"),
        QStringLiteral("Spłata pożyczki - odsetki"),
        QStringLiteral("Stypendium"),
        QStringLiteral("Środki czystości"),
        QStringLiteral("Tankowanie"),
        QStringLiteral("Telefon komórkowy"),
        QStringLiteral("Telefon stacjonarny"),
        QStringLiteral("Telewizja cyfrowa"),
        QStringLiteral("Telewizja kablowa"),
        QStringLiteral("Ubezpieczenie"),
        QStringLiteral("Ubezpieczenie mieszkania"),
        QStringLiteral("Ubezpieczenie samochodu"),
        QStringLiteral("Ubezpieczenie towaru"),
        QStringLiteral("Urząd skarbowy"),
        QStringLiteral("Wkład"),
        QStringLiteral("Wywóz nieczystości"),
        QStringLiteral("Wywóz śmieci"),
        QStringLiteral("Za usługę"),
        QStringLiteral("Zaliczka"),
        QStringLiteral("Zapomoga"),
        QStringLiteral("Zasilenie rachunku"),
        QStringLiteral("Opłata za przedszkole"),
        QStringLiteral("Opłata za studia"),
        QStringLiteral("Opłata za szkołę"),
        QStringLiteral("Wycieczka"),
        QStringLiteral("Prezenty"),
        QStringLiteral("Papierosy"),
        QStringLiteral("Club/Dyskoteka"),
        QStringLiteral("Zwrot pożyczki"),
        QStringLiteral("LOTTO"),
        QStringLiteral("Hazard"),
        QStringLiteral("Gry losowe"),
        QStringLiteral("Zakup domu"),
        QStringLiteral("Zakup mieszkania"),
        QStringLiteral("Zakup samochodu"),
        QStringLiteral("Opłata za prowadzenie konta"),
        QStringLiteral("Opłata za prowadzenie rachunku"),
        QStringLiteral("Korepetycje"),
        QStringLiteral("Opłata za lekcje"),
        QStringLiteral("Nauka angielskiego"),
        QStringLiteral("Nauka niemieckiego"),
        QStringLiteral("Remont"),
        QStringLiteral("Dom"),
        QStringLiteral("Dług"),
        QStringLiteral("Spłata długu"),
    };
    // Some texts, such as "Darowizna" and "Alimenty", stand among the expenses as well. That is no
    // clash, because each kind is written to a table of its own.
    fDomyslneKategoriePrzychodow = QStringList{
        QStringLiteral("Pobory"),
        QStringLiteral("Premia"),
        QStringLiteral("Usługa"),
        QStringLiteral("Darowizna"),
        QStringLiteral("Fucha"),
        QStringLiteral("Zwrot pożyczki"),
        QStringLiteral("Trzynastka"),
        QStringLiteral("Pożyczka"),
        QStringLiteral("Kredyt"),
        QStringLiteral("Zwrot podatku"),
        QStringLiteral("Przychód wynikający ze sprzedaży"),
        QStringLiteral("Wygrana na loterii"),
        QStringLiteral("Spadek"),
        QStringLiteral("Alimenty"),
        QStringLiteral("Stypendium"),
        QStringLiteral("Zapomoga"),
        QStringLiteral("Zaliczka"),
        QStringLiteral("Renta"),
        QStringLiteral("Kieszonkowe"),
        QStringLiteral("Emerytura"),
        QStringLiteral("Wygrana w LOTTO"),
        QStringLiteral("Nadgodziny"),
        QStringLiteral("Zysk z lokaty"),
        QStringLiteral("Prezent"),
        QStringLiteral("Zwrot"),
        QStringLiteral("Odszkodowanie"),
        QStringLiteral("Ubezpieczenie"),
        QStringLiteral("Korepetycje"),
        QStringLiteral("Wynajem"),
        QStringLiteral("Premia od banku"),
        QStringLiteral("Odsetki"),
        QStringLiteral("Zwrot wydatku służbowego"),
        QStringLiteral("Wypłata"),
        QStringLiteral("Wynagrodzenie"),
        QStringLiteral("Przychód z programu partnerskiego"),
    };
    // The two flags follow the field order of the struct, MoznaZaplacic and then Dlug; swapped
    // values would still compile. "Lokata" is false, false and "Karta kredytowa" is true, true.
    // Every entry here with Dlug set has MoznaZaplacic set as well.
    fDomyslneKategorieOszczednosci = {
        {QStringLiteral("Portfel"), true, false},
        {QStringLiteral("Konto"), true, false},
        {QStringLiteral("Lokata"), false, false},
        {QStringLiteral("eKonto"), true, false},
        {QStringLiteral("Gotówka"), true, false},
        {QStringLiteral("Karta kredytowa"), true, true},
        {QStringLiteral("Konto internetowe"), true, false},
        {QStringLiteral("Konto oszczędnościowe"), true, false},
        {QStringLiteral("Kredyt"), true, true},
        {QStringLiteral("Kredyt hipoteczny"), true, true},
        {QStringLiteral("Trzymane na czarną godzinę"), true, false},
        {QStringLiteral("Fundusz inwestycyjny"), false, false},
        {QStringLiteral("Akcje"), false, false},
        {QStringLiteral("Pożyczka"), true, true},
        {QStringLiteral("Fundusz awaryjny"), true, false},
        {QStringLiteral("Fundusz rozrywkowy"), true, false},
        {QStringLiteral("Fundusz emerytalny"), false, false},
        {QStringLiteral("Własne zabezpieczenie emerytury"), true, false},
        {QStringLiteral("Skarbonka"), true, false},
        {QStringLiteral("Papiery wartościowe"), true, false},
        {QStringLiteral("Wierzytelność"), true, false},
        {QStringLiteral("Dług"), true, true},
        {QStringLiteral("Raty"), true, true},
        {QStringLiteral("Konto PayPal"), false, false},
        {QStringLiteral("Program partnerski"), false, false},

    };
}

// Collects plain INSERTs without looking at what the table already holds, so a caller that must
// not add the defaults twice goes through UtworzDomyslneKategorieWPustej. No result is returned:
// on its own the batch executor shows a database error, while inside an operation the error goes
// to that operation and undoes it.
void TProjektDB::UtworzDomyslneKategorie(TTabele kolekcja) {
    if (!fPlikiDB)
        return;
    const bool wszystkie = kolekcja == TTabele::Pusta;
    // All three kinds are one batch: a run stopped half-way must not leave
    // the expense categories without the others.
    QStringList polecenia;
    // as_const keeps the range loop from detaching the shared string list, which would copy it
    // just to read it.
    if (wszystkie || kolekcja == TTabele::Kategorie_Wydatki)
        for (const QString& opis : std::as_const(fDomyslneKategorieWydatkow))
            polecenia.append(WstawKategorie(fPlikiDB->TabNameKategorieWydatkow(), opis));
    if (wszystkie || kolekcja == TTabele::Kategorie_Przychody)
        for (const QString& opis : std::as_const(fDomyslneKategoriePrzychodow))
            polecenia.append(WstawKategorie(fPlikiDB->TabNameKategoriePrzychodow(), opis));
    // This kind does not use WstawKategorie because its rows carry two more columns. The values
    // must stay in the order of the column list: description, Usuniety 0, MoznaZaplacic, Dlug,
    // Waga 10.
    if (wszystkie || kolekcja == TTabele::Kategorie_Oszczednosci)
        for (const TDomyslnaKategoriaOszczednosci& k : fDomyslneKategorieOszczednosci)
            polecenia.append(
                QStringLiteral("INSERT INTO \"") + fPlikiDB->TabNameKategorieOszczednosci() +
                QStringLiteral("\" (\"Opis\", \"Usuniety\", \"MoznaZaplacic\", \"Dlug\", \"Waga\") VALUES(") +
                Cytat(k.Opis) + QStringLiteral(",0,") + KonwertujBoolNaTekst(k.MoznaZaplacic) +
                QLatin1Char(',') + KonwertujBoolNaTekst(k.Dlug) + QStringLiteral(",10);"));
    // The list stays empty when kolekcja names a table that is not one of the three category
    // tables; then no transaction is started.
    if (!polecenia.isEmpty())
        WykonajPoleceniaWTransakcji(std::move(polecenia));
}

void TProjektDB::DodajDoBazyOsobyTestowe() {
    if (!fPlikiDB)
        return;
    // Each row lists its texts in the order of the columns in the INSERT below: Imie, Nazwisko,
    // Pseudonim, Adres, Telefon. A text added or moved here needs the same change in that column
    // list.
    const QStringList osoby[] = {
        {QStringLiteral("Jan"), QStringLiteral("Iksiński"), QStringLiteral("Janek"),
         QStringLiteral("ul. Zaciszna 15/23"), QStringLiteral("555-555-555")},
        {QStringLiteral("Zosia"), QStringLiteral("Iksińska"), QStringLiteral("Zosieńka"),
         QStringLiteral("ul. Zaciszna 15/23"), QStringLiteral("444-444-444")},
    };
    QStringList polecenia;
    for (const QStringList& osoba : osoby) {
        // Each text becomes a literal of its own before joining, so a comma inside one cannot
        // split it into two values. Five literals and the closing 10 match the six columns.
        QStringList teksty;
        for (const QString& tekst : osoba)
            teksty.append(Cytat(tekst));
        polecenia.append(
            QStringLiteral("INSERT INTO \"") + fPlikiDB->TabNameOsoby() +
            QStringLiteral("\" (\"Imie\", \"Nazwisko\", \"Pseudonim\", \"Adres\", \"Telefon\", \"Waga\") "
                           "VALUES(") +
            teksty.join(QLatin1Char(',')) + QStringLiteral(",10);"));
    }
    // Both persons go in as one batch. Their ids are assigned by the file, so WpiszDaneTestowe
    // reads the persons back before it uses them.
    WykonajPoleceniaWTransakcji(std::move(polecenia));
}

// There are three ways out. On success the entry tables are read as well; on a database error,
// already shown by WykonajOperacje, the method returns quietly; any other error is passed on to
// the caller. Both failing ways first bring the lists back in line with the file.
void TProjektDB::WpiszDaneTestowe() {
    if (!fKolekcje)
        throw EBlad(
            QStringLiteral("Nie można wstawić danych testowych, w bazie nie ma zapisanych żadnych danych "
                           "odnośnie kategorii"));
    // The library links no window toolkit; a host with an event loop gets
    // its pending messages handled before the long part, and before the
    // write lock is taken.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();

    // Categories, persons and rows are one transaction: a run that is killed
    // or fails leaves the file as it was. The categories are read back inside
    // it for their ids.
    const TTabele czytane[] = {TTabele::Kategorie_Wydatki, TTabele::Kategorie_Przychody,
                               TTabele::Kategorie_Oszczednosci, TTabele::Osoby};
    // The lists may hold rows the rollback took back out of the file.
    const auto odswiez = [&] {
        // The refreshing read is used because it ignores the changed flag: it replaces what the
        // lists hold, unsaved changes included, with the rows now in the file.
        for (TTabele tabela : czytane)
            OdswiezZawartoscKolekcji(tabela);
    };
    bool wpisano = false;
    try {
        // The batches started inside join this operation's transaction instead of committing on
        // their own. The reads in the middle use the same connection, so they see the new rows
        // before the commit.
        wpisano = WykonajOperacje([&] {
            UtworzDomyslneKategorie(TTabele::Pusta);
            DodajDoBazyOsobyTestowe();
            for (TTabele tabela : czytane)
                WczytajDaneZTabelDoKolekcji(tabela);
            // Has to come after the loop above: it takes its ids from the lists in memory, which
            // before that loop do not know the rows just inserted.
            WpiszLosoweDaneTestowe();
        });
    } catch (...) {
        // Refreshing waits until WykonajOperacje has been left by the exception. Inside the work
        // function the rollback would not have happened yet, and the reads would bring back the
        // very rows about to vanish.
        odswiez();
        throw;
    }
    if (!wpisano) {
        odswiez();
        return;
    }
    // Only the entry tables are named here, because the categories and persons were already read
    // inside the operation. Naming a table makes it load even when its changed flag is set.
    WczytajDaneZTabelDoKolekcji(TTabele::Wydatki);
    WczytajDaneZTabelDoKolekcji(TTabele::Przychody);
    WczytajDaneZTabelDoKolekcji(TTabele::Oszczednosci);
}

namespace {

// The query returns a single row with 0 or 1, and each EXISTS can stop at the first row it finds.
// One category of incomes alone gives 0 OR 1 OR 0 = 1. There is no condition on Usuniety, so a
// category marked that way counts too. The three-name form of arg fills all the places in one
// pass, so a name that itself contains "%2" is left as it is.
bool KategorieWPliku(TPolaczenieSQLite& baza, const TPlikiDB& pliki) {
    TZapytanieSQLite z = baza.Zapytanie(
        QStringLiteral("SELECT EXISTS (SELECT 1 FROM \"%1\") OR EXISTS (SELECT 1 FROM \"%2\") OR "
                       "EXISTS (SELECT 1 FROM \"%3\")")
            .arg(pliki.TabNameKategorieWydatkow(), pliki.TabNameKategoriePrzychodow(),
                 pliki.TabNameKategorieOszczednosci()));
    // A result without a row counts as no categories; the column is read only after Koniec() has
    // said that there is a row.
    return !z.Koniec() && z.Int(0) != 0;
}

} // namespace

// The lists in memory are not touched here, so after Zapisano a caller that wants to see the new
// categories has to load them.
TProjektDB::TDaneStartowe TProjektDB::UtworzDomyslneKategorieWPustej() {
    if (!fPlikiDB)
        return TDaneStartowe::Blad;
    bool saKategorie = false;
    // The answer is kept in a variable outside the lambda because the work function returns
    // nothing. The batch in UtworzDomyslneKategorie joins this operation, so no other writer can
    // get between the check and the INSERTs.
    const bool wykonano = WykonajOperacje([&] {
        saKategorie = KategorieWPliku(fDataBase, *fPlikiDB);
        if (!saKategorie)
            UtworzDomyslneKategorie(TTabele::Pusta);
    });
    // Failure is tested first because saKategorie says nothing then. If the query itself fails,
    // the variable is still false, and without this test the result would read as Zapisano.
    return !wykonano     ? TDaneStartowe::Blad
           : saKategorie ? TDaneStartowe::SaKategorie
                         : TDaneStartowe::Zapisano;
}

// Returns Blad for a database error, but lets other errors, such as the EBlad for missing
// categories, through to the caller. With SaKategorie neither the file nor the lists are changed.
TProjektDB::TDaneStartowe TProjektDB::WpiszDaneTestoweDoPustej() {
    if (!fPlikiDB)
        return TDaneStartowe::Blad;
    bool saKategorie = false;
    // The sample data's own operation joins this one, so the check and the
    // writing share one transaction. What it read back into the lists
    // inside a transaction that was then rolled back is read again.
    const auto odswiez = [&] {
        // Seven tables, not the four that WpiszDaneTestowe refreshes: it loads the three entry
        // tables after its own operation has returned, which in this nesting is still before the
        // outer commit. A failure at that commit would leave their rolled back rows in memory.
        for (TTabele tabela :
             {TTabele::Kategorie_Wydatki, TTabele::Kategorie_Przychody, TTabele::Kategorie_Oszczednosci,
              TTabele::Osoby, TTabele::Wydatki, TTabele::Przychody, TTabele::Oszczednosci})
            OdswiezZawartoscKolekcji(tabela);
    };
    bool wykonano = false;
    try {
        wykonano = WykonajOperacje([&] {
            saKategorie = KategorieWPliku(fDataBase, *fPlikiDB);
            if (!saKategorie)
                WpiszDaneTestowe();
        });
    } catch (...) {
        odswiez();
        throw;
    }
    // Covers the operation that returns false without throwing; the catch above covers the other
    // way of failing.
    if (!wykonano)
        odswiez();
    return !wykonano     ? TDaneStartowe::Blad
           : saKategorie ? TDaneStartowe::SaKategorie
                         : TDaneStartowe::Zapisano;
}

// Expects the category and person lists to be loaded with ids that exist in the file, as
// WpiszDaneTestowe arranges. It builds all the rows first and sends them as one batch, which joins
// the caller's operation.
void TProjektDB::WpiszLosoweDaneTestowe() {
    const std::unique_ptr<TIntegerList> kategorieWydatkow =
        fKolekcje->PobierzListeIDKategorii(TTabele::Kategorie_Wydatki, true);
    const std::unique_ptr<TIntegerList> kategoriePrzychodow =
        fKolekcje->PobierzListeIDKategorii(TTabele::Kategorie_Przychody, true);
    const std::unique_ptr<TIntegerList> kategorieOszczednosci =
        fKolekcje->PobierzListeIDKategorii(TTabele::Kategorie_Oszczednosci, true);
    const std::unique_ptr<TIntegerList> osoby = fKolekcje->PobierzListeIDKategorii(TTabele::Osoby, true);
    // All four lists are checked before anything is drawn, since Element cannot pick from an empty
    // one. This EBlad leaves the surrounding operation as an error that is not the database's, so
    // the categories and persons inserted just before are rolled back too.
    for (const TIntegerList* lista :
         {kategorieWydatkow.get(), kategoriePrzychodow.get(), kategorieOszczednosci.get(), osoby.get()})
        if (!lista || lista->Count() == 0)
            throw EBlad(
                QStringLiteral("Nie można wstawić danych testowych, w bazie nie ma zapisanych żadnych "
                               "danych odnośnie kategorii"));

    TLosowanie los;
    // Taken once, so every sample row carries the same moment. The single quotes make it a text
    // literal ready to be placed in the statements.
    const QString data = QLatin1Char('\'') + FormatDateTimeMinutes(Now()) + QLatin1Char('\'');
    QStringList polecenia;
    // Both ends count, so there are 21 rounds, giving 21 expenses and 21 incomes.
    for (int i = 0; i <= 20; ++i) {
        // The values follow the column list: category, amount below 800, savings category, date,
        // person and no comment. Each id is drawn separately, so an expense and an income of the
        // same round need not share a person or a savings category.
        polecenia.append(
            QStringLiteral("INSERT INTO \"Wydatki\" (\"IdKategoriaWydatki\", \"Ile\", "
                           "\"IdKategoriaOszczednosci\", \"Data\", \"IdOsoba\", \"Komentarz\" ) VALUES(") +
            QString::number(los.Element(*kategorieWydatkow)) + QLatin1Char(',') + los.KwotaPonizej(800) +
            QLatin1Char(',') + QString::number(los.Element(*kategorieOszczednosci)) + QLatin1Char(',') +
            data + QLatin1Char(',') + QString::number(los.Element(*osoby)) + QStringLiteral(",NULL);"));
        polecenia.append(
            QStringLiteral("INSERT INTO \"Przychody\" (\"IdKategoriaPrzychody\", \"Ile\", "
                           "\"IdKategoriaOszczednosci\", \"Data\", \"IdOsoba\", \"Komentarz\" ) VALUES(") +
            QString::number(los.Element(*kategoriePrzychodow)) + QLatin1Char(',') + los.KwotaPonizej(1000) +
            QLatin1Char(',') + QString::number(los.Element(*kategorieOszczednosci)) + QLatin1Char(',') +
            data + QLatin1Char(',') + QString::number(los.Element(*osoby)) + QStringLiteral(",NULL);"));
        // Savings take the ids in turn instead of drawing them, so no position in the list is used
        // twice. With 3 ids only rounds 0 to 2 add an entry; with 25 ids the first 21 get one and
        // the last 4 none.
        if (i < kategorieOszczednosci->Count())
            polecenia.append(
                QStringLiteral("INSERT INTO \"Oszczednosci\" (\"IdKategoriaOszczednosci\", \"Ile\", "
                               "\"Data\", \"Komentarz\" ) VALUES(") +
                QString::number(kategorieOszczednosci->Get(i)) + QLatin1Char(',') + los.KwotaPonizej(1000) +
                QLatin1Char(',') + data + QStringLiteral(",NULL);"));
    }
    WykonajPoleceniaWTransakcji(std::move(polecenia));
}

void TProjektDB::WyczyscWszystkieDane() {
    if (!fPlikiDB || !fKolekcje)
        return;
    // The same list drives both the row deletion and the restart of the ids, so a table added to
    // the ledger has to be added here once to be covered by both.
    const QString tabele[] = {
        fPlikiDB->TabNameWydatki(),
        fPlikiDB->TabNamePrzychody(),
        fPlikiDB->TabNameOszczednosci(),
        fPlikiDB->TabNameHistoriaPrzelewowOszczednosci(),
        fPlikiDB->TabNameStanOszczednosci(),
        fPlikiDB->TabNameKategorieWydatkow(),
        fPlikiDB->TabNameKategoriePrzychodow(),
        fPlikiDB->TabNameKategorieOszczednosci(),
        fPlikiDB->TabNameOsoby(),
        fPlikiDB->TabNameZleceniaStale(),
        fPlikiDB->TabNameHistoriaZlecenStalych(),
        fPlikiDB->TabNamePlany(),
        fPlikiDB->TabNameOgraniczenia(),
        fPlikiDB->TabNameLokaty(),
        fPlikiDB->TabNameHarmonogramyLokat(),
    };
    // The 15 tables give 30 statements in one batch, so rows and id counters are reset together or
    // not at all. Deleting rows alone would not restart the ids, because SQLite remembers the
    // highest one used by an AUTOINCREMENT table in SQLITE_SEQUENCE. A table with no entry there
    // simply matches nothing.
    QStringList polecenia;
    for (const QString& tabela : tabele)
        polecenia.append(QStringLiteral("DELETE FROM \"%1\";").arg(tabela));
    // The ids start again from 1.
    for (const QString& tabela : tabele)
        polecenia.append(QStringLiteral("DELETE FROM SQLITE_SEQUENCE WHERE NAME = \"%1\";").arg(tabela));
    WykonajPoleceniaWTransakcji(std::move(polecenia));
    fKolekcje->WyczyscKolekcjeDanych();
}
