/*
 * Fills a project file with an invented household ledger. It first rejects bad parameters and
 * files that already hold expenses or incomes, then makes sure that categories, accounts and
 * persons exist and collects their ids in vectors that later steps index by position. Expenses
 * come next, then incomes, and last the limits, which need the yearly spending summed while the
 * expenses were written. One random engine feeds all the draws, and one batch writer, called
 * before each insert, opens and commits the transactions.
 */
#include "GeneratorDanych.h"

#include "EBlad.h"
#include "FunkcjeWspolne.h"
#include "NazwyKategorii.h"
#include "TDateTime.h"
#include "TKolekcjeDanych.h"
#include "TProjektDB.h"
#include "TTransakcjaSQLite.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <sqlite3.h>
#include <vector>

// Rows go in through prepared statements with bound values, in large
// transactions: a million expenses take seconds, not the hours that one
// parsed statement and one commit per row would.

namespace {

constexpr int64_t WierszyWTransakcji = 200000;

struct TDataTekst {
    char Bufor[20];
    int Dlugosc;
};

// 'yyyy-MM-dd hh:mm' without a QString per row.
TDataTekst Tekst(TDateTime data) {
    int rok = 0, miesiac = 0, dzien = 0, godzina = 0, minuta = 0, sekunda = 0, ms = 0;
    DecodeDate(data, rok, miesiac, dzien);
    DecodeTime(data, godzina, minuta, sekunda, ms);
    TDataTekst wynik{};
    // snprintf returns the length without the terminator, 16 for a four-digit year, and the
    // binding uses it. Seconds are cut off, not rounded.
    wynik.Dlugosc = std::snprintf(wynik.Bufor, sizeof wynik.Bufor, "%04d-%02d-%02d %02d:%02d", rok, miesiac,
                                  dzien, godzina, minuta);
    return wynik;
}

// Rounds to whole hundredths but never below 0.01, so a tiny draw such as 0.003 does not become a
// zero amount.
double Grosze(double kwota) {
    return std::max(0.01, std::round(kwota * 100) / 100);
}

// Commits every so many rows so that the journal of an appended file stays small.
class TWsadowyZapis {
public:
    explicit TWsadowyZapis(TPolaczenieSQLite& baza) : fBaza(baza) {}
    ~TWsadowyZapis() = default;

    // Must be called before the row's insert: the transaction is opened here, on the first call
    // and again on the first call after a commit.
    void Wiersz() {
        if (!fTransakcja)
            fTransakcja = std::make_unique<TTransakcjaSQLite>(fBaza);
        if (++fWiersze % WierszyWTransakcji == 0)
            Zatwierdz();
    }
    // Also called once after the last row, for the batch that did not fill up. With no transaction
    // open it does nothing; the reset makes the next Wiersz() begin a new one.
    void Zatwierdz() {
        if (fTransakcja)
            fTransakcja->Zatwierdz();
        fTransakcja.reset();
    }

private:
    TPolaczenieSQLite& fBaza;
    std::unique_ptr<TTransakcjaSQLite> fTransakcja;
    int64_t fWiersze = 0;
};

// SQLITE_TRANSIENT makes SQLite copy the text during the call, so the buffer may be a local that
// dies before the statement runs. A length of -1 means up to the terminator.
void PowiazTekst(TPolecenieSQLite& polecenie, int nr, const char* tekst, int dlugosc) {
    sqlite3_bind_text(polecenie.Uchwyt(), nr, tekst, dlugosc, SQLITE_TRANSIENT);
}

// The dozen everyday comments, each also with a shop or place: a few hundred
// distinct texts, repeated as a real ledger repeats them.
std::vector<QByteArray> WieleKomentarzy() {
    static const char* const Miejsca[] = {
        "Biedronka", "Lidl",         "Żabka",     "Auchan",      "Carrefour", "Rossmann", "Orlen",
        "Allegro",   "apteka",       "piekarnia", "targ",        "Castorama", "Ikea",     "poczta",
        "kiosk",     "Empik",        "Pepco",     "Media Markt", "stacja BP", "Kaufland", "Netto",
        "Dino",      "Leroy Merlin", "Decathlon", "Hebe",
    };
    std::vector<QByteArray> wynik;
    // Each comment gives 26 texts, itself and one for each of the 25 places, so twelve comments
    // would give 312.
    for (const char* komentarz : KomentarzeWydatkow) {
        wynik.emplace_back(komentarz);
        for (const char* miejsce : Miejsca)
            wynik.push_back(QByteArray(komentarz) + " (" + miejsce + ")");
    }
    return wynik;
}

// Takes its draws from the shared engine, so whether it runs also changes what is drawn after it.
template <class T> void Przemieszaj(std::vector<T>& wiersze, std::mt19937_64& los) {
    std::shuffle(wiersze.begin(), wiersze.end(), los);
}

int32_t OstatnieId(TPolaczenieSQLite& baza) {
    return static_cast<int32_t>(baza.OstatnieId());
}

// Existing rows by name, so that a file with categories gets no duplicates.
QHash<QString, int32_t> IdPoNazwie(TPolaczenieSQLite& baza, const QString& zapytanie) {
    QHash<QString, int32_t> wynik;
    // The query must return the id first and the name second. When a name occurs twice, the row
    // read last wins.
    for (TZapytanieSQLite z = baza.Zapytanie(zapytanie); !z.Koniec(); z.Nastepny())
        wynik.insert(z.Tekst(1), z.Int(0));
    return wynik;
}

} // namespace

TPodsumowanieGeneratora GenerujDaneDemonstracyjne(const QString& sciezka,
                                                  const TParametryGeneratora& parametry) {
    // Zero expenses are allowed, and so is a negative comment share, which selects the light mix
    // of comments.
    if (parametry.IloscWydatkow < 0 || parametry.IloscLat < 1 || parametry.IloscLat > 100 ||
        parametry.IloscKategoriiWydatkow < 1 || parametry.UdzialKomentarzy > 1)
        throw EBlad(QStringLiteral("Nieprawidłowe parametry generatora danych przykładowych."));

    TProjektDB projekt(std::make_unique<TPlikiDB>(sciezka));
    if (projekt.Kolekcje()->GetKolekcjaZawieraWydatki() || projekt.Kolekcje()->GetKolekcjaZawieraPrzychody())
        throw EBlad(QStringLiteral("Plik \"") + sciezka +
                    QStringLiteral("\" zawiera już wydatki lub przychody; dane przykładowe trafiają tylko do "
                                   "bazy bez nich."));
    TPolaczenieSQLite& baza = projekt.Polaczenie();
    // Adding, removing or reordering a single draw from this engine changes the rest of the ledger
    // for the same seed.
    std::mt19937_64 los(parametry.Ziarno);
    std::uniform_real_distribution<double> jednostajny(0.0, 1.0);
    TPodsumowanieGeneratora podsumowanie;
    TWsadowyZapis zapis(baza);

    // ---- Categories and persons ----
    QStringList nazwyWydatkow = NazwyKategoriiWydatkow();
    // Names beyond the built-in list are numbered by position, so the one at index 130 is
    // "Kategoria 131". When fewer are wanted than the list holds, the cut below drops the last
    // ones.
    for (int i = static_cast<int>(nazwyWydatkow.size()); i < parametry.IloscKategoriiWydatkow; ++i)
        nazwyWydatkow.append(QStringLiteral("Kategoria %1").arg(i + 1));
    nazwyWydatkow = nazwyWydatkow.mid(0, parametry.IloscKategoriiWydatkow);

    // Returns the ids in the order of the names, whether the row was found or inserted. Later code
    // relies on this: a position stands for a category's frequency rank and typical amount.
    const auto dodajKategorie = [&](const QString& tabela, const QStringList& nazwy) {
        QHash<QString, int32_t> istniejace =
            IdPoNazwie(baza, QStringLiteral("SELECT Id, Opis FROM \"%1\"").arg(tabela));
        TPolecenieSQLite wstaw = baza.Przygotuj(
            QStringLiteral("INSERT INTO \"%1\" (\"Opis\", \"Usuniety\", \"Waga\") VALUES (?1, 0, 10)")
                .arg(tabela));
        std::vector<int32_t> id;
        for (const QString& nazwa : nazwy) {
            if (!istniejace.contains(nazwa)) {
                zapis.Wiersz();
                // SQLite refuses new bindings on a statement that has been stepped and not reset,
                // so the reset comes before them.
                wstaw.Resetuj();
                wstaw.Powiaz(1, nazwa);
                wstaw.WykonajDoKonca();
                // The id must be read before any other insert changes it. Storing it also makes a
                // name repeated in the list share one row.
                istniejace.insert(nazwa, OstatnieId(baza));
            }
            id.push_back(istniejace.value(nazwa));
        }
        return id;
    };
    const std::vector<int32_t> kategorieWydatkow =
        dodajKategorie(QStringLiteral("KategorieWydatkow"), nazwyWydatkow);
    const QStringList nazwyPrzychodow = NazwyKategoriiPrzychodow();
    const std::vector<int32_t> kategoriePrzychodow =
        dodajKategorie(QStringLiteral("KategoriePrzychodow"), nazwyPrzychodow);

    QHash<QString, int32_t> oszczednosciIstniejace =
        IdPoNazwie(baza, QStringLiteral("SELECT Id, Opis FROM KategorieOszczednosci"));
    TPolecenieSQLite wstawKategorieOszczednosci =
        baza.Przygotuj(QStringLiteral("INSERT INTO KategorieOszczednosci (Opis, Usuniety, MoznaZaplacic, "
                                      "Dlug, Waga) VALUES (?1, 0, ?2, ?3, 10)"));
    TPolecenieSQLite wstawOszczednosc =
        baza.Przygotuj(QStringLiteral("INSERT INTO Oszczednosci (IdKategoriaOszczednosci, Ile, Data, "
                                      "Komentarz, TypOszczednosci) VALUES (?1, ?2, ?3, NULL, ?4)"));
    // Taken once, so that all opening balances carry the same minute.
    const TDataTekst dzisiaj = Tekst(Now());
    std::vector<int32_t> kontaPlatnicze;
    std::vector<double> udzialyKont;
    for (const TKategoriaOszczednosciWzor& wzor : KategorieOszczednosciWzor) {
        const QString opis = QString::fromUtf8(wzor.Opis);
        if (!oszczednosciIstniejace.contains(opis)) {
            zapis.Wiersz();
            wstawKategorieOszczednosci.Resetuj();
            wstawKategorieOszczednosci.Powiaz(1, opis);
            wstawKategorieOszczednosci.Powiaz(2, wzor.MoznaZaplacic ? 1 : 0);
            wstawKategorieOszczednosci.Powiaz(3, wzor.Dlug ? 1 : 0);
            wstawKategorieOszczednosci.WykonajDoKonca();
            oszczednosciIstniejace.insert(opis, OstatnieId(baza));
        }
        const int32_t id = oszczednosciIstniejace.value(opis);
        // The balance entry is written even when the account was already in the file; only the
        // account row itself is reused.
        zapis.Wiersz();
        wstawOszczednosc.Resetuj();
        wstawOszczednosc.Powiaz(1, id);
        wstawOszczednosc.Powiaz(2, wzor.Stan);
        PowiazTekst(wstawOszczednosc, 3, dzisiaj.Bufor, dzisiaj.Dlugosc);
        // A debt is held as an entry of the second kind, which counts against the total.
        wstawOszczednosc.Powiaz(4, wzor.Dlug ? 2 : 1);
        wstawOszczednosc.WykonajDoKonca();
        ++podsumowanie.Oszczednosci;
        // Only accounts that can pay are drawn for expenses and incomes, and at least one is
        // needed, since both pick from this list by position.
        if (wzor.MoznaZaplacic) {
            kontaPlatnicze.push_back(id);
            // The id is already in the list, so a size of 1 means the first paying account. The
            // shares need not add up to 1, because the distribution normalises them: 0.6, 0.25 and
            // 0.12 give the first account about 62 %.
            udzialyKont.push_back(wzor.Dlug ? 0.12 : (kontaPlatnicze.size() == 1 ? 0.6 : 0.25));
        }
    }

    // The key must be built exactly as nazwa is below, first name, one space, surname; otherwise
    // persons already in the file would be inserted again.
    QHash<QString, int32_t> osobyIstniejace =
        IdPoNazwie(baza, QStringLiteral("SELECT Id, Imie || ' ' || Nazwisko FROM Osoby"));
    TPolecenieSQLite wstawOsobe = baza.Przygotuj(
        QStringLiteral("INSERT INTO Osoby (Imie, Nazwisko, Pseudonim, Adres, Telefon, Usuniety, Waga) VALUES "
                       "(?1, ?2, ?3, 'ul. Zaciszna 15/23', NULL, 0, 10)"));
    std::vector<int32_t> osoby;
    std::vector<double> udzialyOsob;
    for (const TOsobaWzor& wzor : OsobyWzor) {
        const QString nazwa =
            QString::fromUtf8(wzor.Imie) + QLatin1Char(' ') + QString::fromUtf8(wzor.Nazwisko);
        if (!osobyIstniejace.contains(nazwa)) {
            zapis.Wiersz();
            wstawOsobe.Resetuj();
            wstawOsobe.Powiaz(1, QString::fromUtf8(wzor.Imie));
            wstawOsobe.Powiaz(2, QString::fromUtf8(wzor.Nazwisko));
            wstawOsobe.Powiaz(3, QString::fromUtf8(wzor.Pseudonim));
            wstawOsobe.WykonajDoKonca();
            osobyIstniejace.insert(nazwa, OstatnieId(baza));
        }
        // Ids and shares are added in step, so a position drawn from the shares is valid in the
        // list of ids.
        osoby.push_back(osobyIstniejace.value(nazwa));
        udzialyOsob.push_back(wzor.Udzial);
    }

    // ---- The period: whole years that end with the current month ----
    int rokTeraz = 0, miesiacTeraz = 0, dzienTeraz = 0;
    const TDateTime teraz = Now();
    DecodeDate(teraz, rokTeraz, miesiacTeraz, dzienTeraz);
    // The current month counts as one of the months, hence the minus one: for one year in June
    // 2024 it goes back 11 months, to 1 July 2023.
    const TDateTime poczatek =
        IncMonth(EncodeDate(rokTeraz, miesiacTeraz, 1), -(12 * parametry.IloscLat - 1));
    // Plus one, so that today can be drawn too.
    const int dni = static_cast<int>(DateOf(teraz) - poczatek) + 1;

    // ---- Expenses ----
    // Frequent categories are cheap (groceries, fuel), rare ones dear; the
    // frequencies fall off like a household's do.
    const int ileKategorii = static_cast<int>(kategorieWydatkow.size());
    std::vector<double> wagiKategorii(ileKategorii), typoweKwoty(ileKategorii);
    for (int i = 0; i < ileKategorii; ++i) {
        // Position 0 weighs 1 and position 9 weighs 1 / 10^1.1, about 0.08, so the tenth category
        // is drawn roughly thirteen times less often than the first.
        wagiKategorii[i] = 1.0 / std::pow(i + 1.0, 1.1);
        // Drawn once for each category and then fixed for the run. The middle value grows with the
        // position, from 25 at index 0 to 25 * e^1.8, about 151, at index 40, before the random
        // factor and the limits of 3 and 4000.
        typoweKwoty[i] =
            std::clamp(std::exp(std::log(25.0) + 0.045 * i + std::normal_distribution<double>(0, 0.6)(los)),
                       3.0, 4000.0);
    }
    std::discrete_distribution<int> losujKategorie(wagiKategorii.begin(), wagiKategorii.end());
    std::discrete_distribution<int> losujKonto(udzialyKont.begin(), udzialyKont.end());
    std::discrete_distribution<int> losujOsobe(udzialyOsob.begin(), udzialyOsob.end());
    // A multiplier with a median of 1, so amounts scatter around the category's typical one and
    // stay positive.
    std::lognormal_distribution<double> rozrzutKwoty(0.0, 0.55);
    std::uniform_int_distribution<int> losujDzien(0, dni - 1);
    // Minutes of the day from 6:00 to 22:59.
    std::uniform_int_distribution<int> losujMinute(6 * 60, 22 * 60 + 59);

    std::vector<TDateTime> daty(static_cast<size_t>(parametry.IloscWydatkow));
    // A time drawn for later today is pulled back to the present moment, so no expense lies in the
    // future.
    for (TDateTime& data : daty)
        data = std::min(teraz, poczatek + losujDzien(los) + losujMinute(los) * OneMinute);
    // Rows are inserted in this order, so sorted dates make new ids follow the calendar; the
    // shuffle, when asked for, breaks that link.
    std::sort(daty.begin(), daty.end());
    if (parametry.Przemieszane)
        Przemieszaj(daty, los);
    const std::vector<QByteArray> komentarze = WieleKomentarzy();

    // Spending per category and year, for the limits.
    std::map<std::pair<int, int>, double> wydaneWRoku;
    TPolecenieSQLite wstawWydatek = baza.Przygotuj(
        QStringLiteral("INSERT INTO Wydatki (IdKategoriaWydatki, Ile, IdKategoriaOszczednosci, Data, "
                       "IdOsoba, Komentarz, ZlecenieStale, Zalacznik) "
                       "VALUES (?1, ?2, ?3, ?4, ?5, ?6, 0, NULL)"));
    for (const TDateTime data : daty) {
        // This is a position in the category vectors, not a database id; the id is looked up when
        // it is bound.
        const int kategoria = losujKategorie(los);
        const double kwota = Grosze(typoweKwoty[kategoria] * rozrzutKwoty(los));
        const TDataTekst tekst = Tekst(data);
        zapis.Wiersz();
        wstawWydatek.Resetuj();
        wstawWydatek.Powiaz(1, kategorieWydatkow[kategoria]);
        wstawWydatek.Powiaz(2, kwota);
        wstawWydatek.Powiaz(3, kontaPlatnicze[losujKonto(los)]);
        PowiazTekst(wstawWydatek, 4, tekst.Bufor, tekst.Dlugosc);
        wstawWydatek.Powiaz(5, osoby[losujOsobe(los)]);
        // Exactly one number is drawn here for each expense, whichever mix is in use. In the
        // second branch a share of 0 never gives a comment and a share of 1 always does, because
        // the draw is below 1.
        if (parametry.UdzialKomentarzy < 0 && jednostajny(los) < 0.08) {
            const char* komentarz = KomentarzeWydatkow[los() % std::size(KomentarzeWydatkow)];
            PowiazTekst(wstawWydatek, 6, komentarz, -1);
        } else if (parametry.UdzialKomentarzy >= 0 && jednostajny(los) < parametry.UdzialKomentarzy) {
            const QByteArray& komentarz = komentarze[los() % komentarze.size()];
            PowiazTekst(wstawWydatek, 6, komentarz.constData(), static_cast<int>(komentarz.size()));
        } else {
            // A reset keeps earlier bindings in SQLite, so without this the row would repeat the
            // comment of a previous one.
            wstawWydatek.PowiazNull(6);
        }
        wstawWydatek.WykonajDoKonca();
        // Keyed by position and calendar year, as the limits look it up; a new key starts at zero.
        wydaneWRoku[{kategoria, YearOf(data)}] += kwota;
        ++podsumowanie.Wydatki;
    }

    // ---- Incomes: the monthly pay of two persons, then the rest at random ----
    const int64_t przychodow = parametry.IloscPrzychodow >= 0
                                   ? parametry.IloscPrzychodow
                                   : std::max<int64_t>(parametry.IloscWydatkow / 5, 0);
    // Kategoria and Osoba are positions in the id vectors. Category 0 is the monthly pay.
    struct TPrzychodWzor {
        TDateTime Data;
        int Kategoria;
        double Kwota;
        int Osoba;
    };
    std::vector<TPrzychodWzor> przychody;
    przychody.reserve(static_cast<size_t>(przychodow));
    // Pay is added in pairs, so the loop stops when a pair no longer fits: of five incomes, four
    // are pay and the last is drawn at random.
    for (int m = 0; m < 12 * parametry.IloscLat && static_cast<int64_t>(przychody.size()) + 2 <= przychodow;
         ++m) {
        // Nine days after the first of the month, so the 10th at 8:00.
        const TDateTime wyplata = IncMonth(poczatek, m) + 9 + 8 * OneHour;
        // Months only move forward, so the first payday still to come ends the loop.
        if (wyplata > teraz)
            break;
        // Pay grows by 0.4 % of the starting sum a month: in month 10 it is 6200 * 1.04 = 6448.
        przychody.push_back({wyplata, 0, Grosze(6200 * (1 + 0.004 * m)), 0});
        przychody.push_back({wyplata + OneHour, 0, Grosze(5400 * (1 + 0.004 * m)), 1});
    }
    // The zero weight keeps the pay category out of the random incomes, so only real pay gets the
    // standing-order mark below.
    std::discrete_distribution<int> losujPrzychod({0, 8, 4, 1, 2, 6, 2, 5, 3, 4, 3, 3, 2, 2});
    while (static_cast<int64_t>(przychody.size()) < przychodow) {
        const int kategoria = losujPrzychod(los);
        // Two independent multipliers spread incomes wider than expenses, around a median of 300.
        const double kwota = Grosze(std::clamp(300 * rozrzutKwoty(los) * rozrzutKwoty(los), 5.0, 20000.0));
        // Persons after the second are counted as the second, so incomes belong to the first two
        // only.
        przychody.push_back({std::min(teraz, poczatek + losujDzien(los) + losujMinute(los) * OneMinute),
                             kategoria, kwota, std::min<int>(losujOsobe(los), 1)});
    }
    std::stable_sort(przychody.begin(), przychody.end(),
                     [](const TPrzychodWzor& a, const TPrzychodWzor& b) { return a.Data < b.Data; });
    if (parametry.Przemieszane)
        Przemieszaj(przychody, los);
    TPolecenieSQLite wstawPrzychod =
        baza.Przygotuj(QStringLiteral("INSERT INTO Przychody (IdKategoriaPrzychody, Ile, "
                                      "IdKategoriaOszczednosci, Data, IdOsoba, Komentarz, ZlecenieStale) "
                                      "VALUES (?1, ?2, ?3, ?4, ?5, NULL, ?6)"));
    for (const TPrzychodWzor& p : przychody) {
        const TDataTekst tekst = Tekst(p.Data);
        zapis.Wiersz();
        wstawPrzychod.Resetuj();
        // The remainder folds a drawn position back into range when there are fewer income
        // categories than weights.
        wstawPrzychod.Powiaz(1, kategoriePrzychodow[p.Kategoria % kategoriePrzychodow.size()]);
        wstawPrzychod.Powiaz(2, p.Kwota);
        wstawPrzychod.Powiaz(3, kontaPlatnicze.front());
        PowiazTekst(wstawPrzychod, 4, tekst.Bufor, tekst.Dlugosc);
        wstawPrzychod.Powiaz(5, osoby[p.Osoba]);
        wstawPrzychod.Powiaz(6, p.Kategoria == 0 ? 1 : 0);
        wstawPrzychod.WykonajDoKonca();
        ++podsumowanie.Przychody;
    }

    // ---- Limits: the most used quarter of the categories, every year, a
    // little above what was spent ----
    TPolecenieSQLite wstawLimit =
        baza.Przygotuj(QStringLiteral("INSERT INTO Ograniczenia (IdKategoriiWydatku, MaxMiesiac, MaxRok, "
                                      "RokOgraniczenia, Data) VALUES (?1, ?2, ?3, ?4, ?5)"));
    // 120 categories give 30 with limits; fewer than four still give one. Low positions are the
    // most frequently drawn.
    const int zLimitami = std::max(1, ileKategorii / 4);
    for (int kategoria = 0; kategoria < zLimitami; ++kategoria)
        for (int rok = YearOf(poczatek); rok <= rokTeraz; ++rok) {
            const auto it = wydaneWRoku.find({kategoria, rok});
            // A category with no spending in that year gets no limit for it.
            if (it == wydaneWRoku.end())
                continue;
            // A twelfth of the year's spending plus 15 %, rounded to tens and at least 10: 2500 a
            // year is 208.33 a month, 239.58 with the margin, so 240.
            const double miesiac = std::max(10.0, std::round(it->second / 12 * 1.15 / 10) * 10);
            const TDataTekst tekst = Tekst(EncodeDate(rok, 1, 1) + 10 * OneHour);
            zapis.Wiersz();
            wstawLimit.Resetuj();
            wstawLimit.Powiaz(1, kategorieWydatkow[kategoria]);
            wstawLimit.Powiaz(2, miesiac);
            // Slightly tighter than twelve monthly limits, in whole hundreds: 240 * 12 * 0.95 =
            // 2736 becomes 2700.
            wstawLimit.Powiaz(3, std::round(miesiac * 12 * 0.95 / 100) * 100);
            wstawLimit.Powiaz(4, rok);
            PowiazTekst(wstawLimit, 5, tekst.Bufor, tekst.Dlugosc);
            wstawLimit.WykonajDoKonca();
            ++podsumowanie.Ograniczenia;
        }
    // Commits the rows written since the last full batch.
    zapis.Zatwierdz();

    podsumowanie.KategorieWydatkow = ileKategorii;
    podsumowanie.KategoriePrzychodow = static_cast<int>(kategoriePrzychodow.size());
    // Unlike the other category counts, this one includes accounts that were in the file before
    // and are not in the built-in list.
    podsumowanie.KategorieOszczednosci = static_cast<int>(oszczednosciIstniejace.size());
    podsumowanie.Osoby = static_cast<int>(osoby.size());
    return podsumowanie;
}
