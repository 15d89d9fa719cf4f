#pragma once

#include "TDateTime.h"
#include "TLicznikZmian.h"
#include "TPulaBlokow.h"
#include "TTekstWspolny.h"
#include "TTypModyfikacji.h"

#include <QString>
#include <cstdint>

// One expense (table "Wydatki").
class TWydatek : public TZPuli<TWydatek>, public TLicznikZmian<TWydatek> {
public:
    TWydatek();
    TWydatek(int32_t aId, int32_t aIdKategoriaWydatki, double aIle, int32_t aIdKategoriaOszczednosci,
             TDateTime aData, int32_t aIdOsoba, TTekstWspolny aOpis, TTypModyfikacji aModyfikacja,
             TTekstWspolny aZalacznik, bool aZlecenieStale);

    void Clear();

    // Grows with every change to any expense; see TLicznikZmian.
    static uint64_t Pokolenie() noexcept;
    // Grows with every change that can move an expense in an order by date
    // and id: a new, copied or cleared record, a new date or id. A list known
    // to be in that order stays so while this stands, whatever else changed.
    static uint64_t PokolenieKolejnosci() noexcept;

    int32_t Id() const { return fId; }
    int32_t IdKategoriaWydatki() const { return fIdKategoriaWydatki; }
    double Ile() const { return fIle_; }
    int32_t IdKategoriaOszczednosci() const { return fIdKategoriaOszczednosci; }
    TDateTime Data() const { return fData; }
    int32_t IdOsoba() const { return fIdOsoba; }
    const QString& Komentarz() const { return fKomentarz.Tekst(); }
    // The comment as the ledger shares it: records with one text hold one
    // copy, and an absent comment is told without a call.
    const TTekstWspolny& KomentarzWspolny() const { return fKomentarz; }
    bool ZlecenieStale() const { return fZlecenieStale; }
    const QString& Zalacznik() const { return fZalacznik.Tekst(); }
    TTypModyfikacji Zmiany() const { return fZmiany; }

    void SetId(int32_t v) { UstawPoleKolejnosci(fId, v); }
    void SetIdKategoriaWydatki(int32_t v) { UstawPole(fIdKategoriaWydatki, v); }
    void SetIle(double v) { UstawPole(fIle_, v); }
    void SetIdKategoriaOszczednosci(int32_t v) { UstawPole(fIdKategoriaOszczednosci, v); }
    void SetData(TDateTime v) { UstawPoleKolejnosci(fData, v); }
    void SetIdOsoba(int32_t v) { UstawPole(fIdOsoba, v); }
    void SetKomentarz(const QString& v) { UstawTekst(fKomentarz, v); }
    void SetZlecenieStale(bool v) { UstawPole(fZlecenieStale, v); }
    void SetZalacznik(const QString& v) { UstawTekst(fZalacznik, v); }
    void SetZmiany(TTypModyfikacji v) { UstawPole(fZmiany, v); }

    // Month key of Data ('maj 2013'); empty when the date cannot be formatted.
    QString Miesiac() const;
    uint16_t Rok() const;
    // Midnight of the day the money was spent.
    TDateTime Dzien() const;

private:
    friend class TLicznikZmian<TWydatek>;
    // A change that may move the record in an order by date and id, and one
    // that cannot.
    static void Zmieniono() noexcept;
    static void ZmienionoTresc() noexcept;

    // Largest first, so that no padding sits between the fields of records
    // held by the million.
    TTekstWspolny fKomentarz;
    TTekstWspolny fZalacznik;
    double fIle_ = 0;
    TDateTime fData = 0;
    int32_t fId = -1;
    int32_t fIdKategoriaWydatki = -1;
    int32_t fIdKategoriaOszczednosci = -1;
    int32_t fIdOsoba = -1;
    bool fZlecenieStale = false;
    TTypModyfikacji fZmiany = TTypModyfikacji::BezZmian;
};
