#pragma once

#include "TKolekcjeDanych.h"
#include "TWydatekNaMiesiacDlaIDKategorii.h"
#include "TWydatekNaRokDlaIDKategorii.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// Month key -> amount; keys compare exactly, no defined order.
using TKwotyWMiesiacach = QHash<QString, double>;
class TSerieKategorii;

// Year -> amount.
using TKwotyWLatach = QMap<uint16_t, double>;
// Category, person or savings category id -> amount.
using TKwotyDlaID = QHash<int32_t, double>;
// Days counted from the start of the first month with records -> average
// amount per day of the month that ends there.
using TSrednieNaDzien = QMap<uint32_t, double>;
// (category id, number of uses) or (weekday 1 = Sunday .. 7 = Saturday, value).
using TListaParIDWartosc = std::vector<std::pair<int32_t, double>>;
// (year, amount).
using TListaParRokKwota = std::vector<std::pair<double, double>>;

// Statistics over the ledger held by a collection container: series per
// category, totals, counts, rankings, breakdowns and two small calculators.
//
// Every call works from the container's current lists. Only the monthly
// expense series of all categories is kept between calls, for as long as the
// container names the expense list unchanged (TKolekcjeDanych::StanWydatkow);
// a window showing one category after another then walks the list once. No record is changed, but several
// queries sort one of the container's lists before walking it and leave it so sorted; the comments name the
// order. Without a container every query gives its empty result. Records are taken in every state, Usunieto
// included.
class TAnaliza {
public:
    // The container is borrowed, never freed; it may be null.
    explicit TAnaliza(TKolekcjeDanych* kolekcje);
    ~TAnaliza();
    TAnaliza(const TAnaliza&) = delete;
    TAnaliza& operator=(const TAnaliza&) = delete;

    TKolekcjeDanych* Kolekcje() const { return fKolekcje; }

    // The clock that "now" is read from; the local clock unless replaced.
    using TZegar = std::function<TDateTime()>;
    void SetZegar(TZegar zegar);

    // ---- Series per category ------------------------------------------------
    // Monthly series have one entry per month of the whole list (zero where
    // the category has nothing) and leave the list oldest first; yearly ones
    // likewise per year.

    TKwotyWMiesiacach PobierzWydatkiWMiesiacuDlaOkreslonejKategorii(int32_t idKategorii);
    // The month keys of the expense list in its present order, each once at
    // its first appearance and without the empty key, taken from the series
    // kept by the call above, so without a walk over the list. Only while the
    // list holds what that walk saw, in the same order or exactly the
    // reverse; false otherwise, and `miesiace` is left alone.
    bool MiesiaceWydatkowBezPrzegladania(QStringList& miesiace) const;
    TKwotyWMiesiacach PobierzPrzychodyWMiesiacuDlaOkreslonejKategorii(int32_t idKategorii);
    TKwotyWLatach PobierzWydatkiWRokuDlaOkreslonejKategorii(int32_t idKategorii);
    // Every used expense category (in order of first use), each with one
    // record per month of the expenses, months oldest first.
    TListaRekordow<TWydatekNaMiesiacDlaIDKategorii> GetWydatkiDlaKategoriiWMiesiacu();
    // The same list whatever the year.
    TListaRekordow<TWydatekNaMiesiacDlaIDKategorii> PobierzWydatkiDlaKategoriiWMiesiacuNaRok(uint16_t rok);
    // Every used expense category, each with one record per year, years
    // ascending.
    TListaRekordow<TWydatekNaRokDlaIDKategorii> GetWydatkiDlaKategoriiWRoku();
    // All categories together, only months with expenses; leaves the expenses
    // newest first. No dictionary without a container.
    std::optional<TKwotyWMiesiacach> PobierzWydatkiNaMiesiacWRoku(uint16_t rok);
    // Categories with a yearly limit in the year, each once, in limit order.
    std::vector<int32_t> PobierzUzyteIDKategoriWydatkowZOgraniczeniamiWRoku(uint16_t rok) const;
    // Categories with a monthly limit whose year, in decimal, occurs in the
    // month key.
    std::vector<int32_t> PobierzUzyteIDKategoriWydatkowZOgraniczeniamiWMiesiacu(const QString& miesiac) const;

    // ---- Counts and totals ------------------------------------------------------

    int WydatkiIlosc() const;
    int PrzychodyIlosc() const;
    int OszczednosciIlosc() const;
    int LacznaIlosc() const;
    int KategorieWydatkiIlosc() const;
    int KategoriePrzychodyIlosc() const;
    int KategorieOszczednosciIlosc() const;
    int LacznaIloscKategorii() const;
    int OsobyIlosc() const;
    int PlanyIlosc() const;
    int PlanyWydatkiIlosc() const;
    int PlanyPrzychodyIlosc() const;
    int ZleceniaStaleWydatkiIlosc() const;
    int ZleceniaStalePrzychodyIlosc() const;
    int ZleceniaStaleIlosc() const;

    double WydatkiKwotaLaczna() const;
    double PrzychodyKwotaLaczna() const;
    double OszczednosciKwotaLaczna() const;
    double LacznaKwota() const;

    // ---- Dates and spans --------------------------------------------------------
    // Each read sorts the list oldest first. Without records the dates are now;
    // the last date is never earlier than now.

    TDateTime PierwszyWydatekData();
    TDateTime OstatniWydatekData();
    TDateTime PierwszyPrzychodData();
    TDateTime OstatniPrzychodData();
    double IloscDniZapisanychWydatkow();
    double IloscTygodniZapisanychWydatkow();
    double IloscMiesiecyZapisanychWydatkow();
    double IloscLatZapisanychWydatkow();
    double IloscDniZapisanychPrzychodow();
    double IloscTygodniZapisanychPrzychodow();
    double IloscMiesiecyZapisanychPrzychodow();
    double IloscLatZapisanychPrzychodow();
    // '2012-11-03 14:05 do 2013-04-20 09:30'.
    QString WydatkiPrzedzialDatStr();

    // ---- Months -------------------------------------------------------------------

    // Month keys matched ignoring case.
    double WydatkiWTymMiesiacu() const;
    double PrzychodyWTymMiesiacu() const;
    double PrzychodyWMinionymMiesiacu() const;
    // Only months with records. Leaves the expenses newest first; the incomes
    // oldest first. No dictionary without a container.
    std::optional<TKwotyWMiesiacach> WydatkiWMiesiacu();
    std::optional<TKwotyWMiesiacach> PrzychodyWMiesiacu();
    // A step series for a chart; none without a container or records. Leaves
    // expenses and incomes newest first. Throws EConvertError for month keys
    // that are not Polish.
    std::optional<TSrednieNaDzien> SrednieWydatkiNaDzien();
    std::optional<TSrednieNaDzien> SredniePrzychodyNaDzien();

    // ---- Most-used categories and id lists ----------------------------------------
    // Rankings: most uses first, equal uses by description from Z to A.

    TListaParIDWartosc NajczesciejUzywaneKategorieWydatkow() const;
    TListaParIDWartosc NajczesciejUzywaneKategoriePrzychodow() const;
    // Savings categories of incomes and expenses; empty without incomes.
    TListaParIDWartosc NajczesciejUzywaneKategorieOszczednosci() const;

    // Each id once, in order of first use; month keys matched exactly.
    std::vector<int32_t> UzyteIDWydatkow() const;
    std::vector<int32_t> UzyteIDPrzychodow() const;
    // Expenses first, then incomes.
    std::vector<int32_t> UzyteIDOszczednosci() const;
    std::vector<int32_t> PobierzUzyteIDWydatkowWRoku(uint16_t rok) const;
    std::vector<int32_t> PobierzUzyteIDPrzychodowWRoku(uint16_t rok) const;
    std::vector<int32_t> PobierzUzyteIDOszczednosciWRoku(uint16_t rok) const;
    std::vector<int32_t> PobierzUzyteIDWydatkowWMiesiacu(const QString& miesiac) const;
    std::vector<int32_t> PobierzUzyteIDPrzychodowWMiesiacu(const QString& miesiac) const;
    std::vector<int32_t> PobierzUzyteIDOszczednosciWMiesiacu(const QString& miesiac) const;

    // ---- Calculators ------------------------------------------------------------------

    // Balance after liczbaMiesiecy monthly payments of kwota at procent a year,
    // compounded monthly, 19 % tax taken from each month's interest.
    double PoliczKwoteRegularnegoOszczedzania(double kwota, double procent, int liczbaMiesiecy) const;
    // What kwota today is worth in each of the next liczbaLat years under
    // procent yearly inflation, from the current year on.
    TListaParRokKwota PoliczInflacje(double kwota, double procent, int liczbaLat) const;
    // The first day of each month key; empty for a null list. Throws
    // EConvertError for a text that is not a Polish month key.
    QList<double> KonwertujListeNazwMiesiecyNaListeDoubli(const QStringList* listaNazw) const;
    // More than half a year since the first run, and more than 500 expenses or
    // more than 500 incomes.
    bool SprawdzCzyMoznaPokazacKomunikatZachecajacyDoOceny(TDateTime dataPierwszegoUruchomienia) const;

    // ---- Breakdowns ---------------------------------------------------------------------
    // Weekday lists: one pair per weekday with records, largest value first
    // (values within half a unit count as equal), then by weekday.

    TListaParIDWartosc KwotaWydatkowNaDzienTygodnia() const;
    TListaParIDWartosc IloscWydatkowNaDzienTygodnia() const;
    TListaParIDWartosc PobierzKwoteWydatkowNaDzienTygodniaWRoku(uint16_t rok) const;
    TListaParIDWartosc PobierzIloscWydatkowNaDzienTygodniaWRoku(uint16_t rok) const;
    TListaParIDWartosc PobierzKwoteWydatkowNaDzienTygodniaWMiesiacu(const QString& miesiac) const;
    TListaParIDWartosc PobierzIloscWydatkowNaDzienTygodniaWMiesiacu(const QString& miesiac) const;
    TListaParIDWartosc KwotaPrzychodowNaDzienTygodnia() const;
    TListaParIDWartosc IloscPrzychodowNaDzienTygodnia() const;

    // Sums per id; no dictionary without a container. The category breakdowns
    // leave their list by category id, highest first; the person and savings
    // ones leave the expenses oldest first.
    std::optional<TKwotyDlaID> WydatkiPoKategoriiWydatkow();
    std::optional<TKwotyDlaID> PobierzWydatkiPoKategoriiWydatkowWRoku(uint16_t rok);
    std::optional<TKwotyDlaID> PobierzWydatkiPoKategoriiWydatkowWMiesiacu(const QString& miesiac);
    std::optional<TKwotyDlaID> WydatkiNaOsobe();
    std::optional<TKwotyDlaID> PobierzWydatkiNaOsobeWRoku(uint16_t rok);
    std::optional<TKwotyDlaID> PobierzWydatkiNaOsobeWMiesiacu(const QString& miesiac);
    std::optional<TKwotyDlaID> WydatkiPoKategoriiOszczednosci();
    std::optional<TKwotyDlaID> PobierzWydatkiPoKategoriiOszczednosciWRoku(uint16_t rok);
    std::optional<TKwotyDlaID> PobierzWydatkiPoKategoriiOszczednosciWMiesiacu(const QString& miesiac);
    std::optional<TKwotyDlaID> PrzychodyPoKategoriiPrzychodow();

private:
    TDateTime Teraz() const;

    TKolekcjeDanych* fKolekcje;
    TZegar fZegar;
    std::unique_ptr<TSerieKategorii> fSerieWydatkow;
    uint64_t fStanSeriiWydatkow = 0;
};
