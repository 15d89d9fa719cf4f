#pragma once

#include "TCzestotliwosc.h"
#include "TDateTime.h"
#include "TTypModyfikacji.h"

#include <QString>
#include <cstdint>

// A standing order (table "ZleceniaStale") or one entry of the execution
// history of an order (table "HistoriaZlecenStalych").
class TZlecenieStale {
public:
    TZlecenieStale();

    // The four reference ids (IdKategorii, IdZleceniaStalego, IdOszczednosci,
    // IdOsoba) are not reset; they are 0 in a new object.
    void Clear();

    int32_t Id() const { return fId; }
    int32_t IdKategorii() const { return fIdKategorii; }
    int32_t IdZleceniaStalego() const { return fIdZleceniaStalego; }
    int32_t IdOszczednosci() const { return fIdOszczednosci; }
    int32_t IdOsoba() const { return fIdOsoba; }
    const QString& Nazwa() const { return fNazwa; }
    // -1 means the amount is given anew at each execution.
    double Kwota() const { return fKwota; }
    TCzestotliwosc Czestotliwosc() const { return fCzestotliwosc; }
    // 0 expense order, 1 income order, -1 none.
    int8_t TypZleceniaStalego() const { return fTypZleceniaStalego; }
    TDateTime Data() const { return fData; }
    bool Aktywne() const { return fAktywne; }
    const QString& Komentarz() const { return fKomentarz; }
    TTypModyfikacji Zmiany() const { return fZmiany; }

    void SetId(int32_t v) {
        if (v != fId)
            fId = v;
    }
    void SetIdKategorii(int32_t v) {
        if (v != fIdKategorii)
            fIdKategorii = v;
    }
    void SetIdZleceniaStalego(int32_t v) {
        if (v != fIdZleceniaStalego)
            fIdZleceniaStalego = v;
    }
    void SetIdOszczednosci(int32_t v) {
        if (v != fIdOszczednosci)
            fIdOszczednosci = v;
    }
    void SetIdOsoba(int32_t v) {
        if (v != fIdOsoba)
            fIdOsoba = v;
    }
    void SetNazwa(const QString& v) {
        if (v != fNazwa)
            fNazwa = v;
    }
    void SetKwota(double v) {
        if (v != fKwota)
            fKwota = v;
    }
    void SetCzestotliwosc(TCzestotliwosc v) {
        if (v != fCzestotliwosc)
            fCzestotliwosc = v;
    }
    void SetTypZleceniaStalego(int8_t v) {
        if (v != fTypZleceniaStalego)
            fTypZleceniaStalego = v;
    }
    void SetData(TDateTime v) {
        if (v != fData)
            fData = v;
    }
    void SetAktywne(bool v) {
        if (v != fAktywne)
            fAktywne = v;
    }
    void SetKomentarz(const QString& v) {
        if (v != fKomentarz)
            fKomentarz = v;
    }
    void SetZmiany(TTypModyfikacji v) {
        if (v != fZmiany)
            fZmiany = v;
    }

    // The frequency's name; throws EListError for a value outside -1..7.
    QString CzestotliwoscString() const;
    // Length in days of one period starting at Data.
    int32_t CzestotliwoscIloscDni() const;
    QString TypZleceniaStalegoStr() const;
    bool KwotaMozeUlecZmianie() const { return fKwota == -1; }

    // The day of Data at the current time of day (whole seconds) plus one
    // period: when the order falls due after this execution.
    TDateTime PobierzDateDodaniaTegoZleceniaDoBazy() const;
    TDateTime PobierzDateDodaniaTegoZleceniaDoBazy(TDateTime teraz) const;

    // Days until this order is due after its latest execution, to hundredths;
    // negative when overdue, NaN without an execution, +inf for an order that
    // never runs by itself.
    double PobierzIloscDniDoWykonania(const TZlecenieStale* ostatnioWykonaneZlecenieTegoTypu) const;
    double PobierzIloscDniDoWykonania(const TZlecenieStale* ostatnioWykonaneZlecenieTegoTypu,
                                      TDateTime teraz) const;

private:
    int32_t fId = -1;
    int32_t fIdKategorii = 0;
    int32_t fIdZleceniaStalego = 0;
    int32_t fIdOszczednosci = 0;
    int32_t fIdOsoba = 0;
    QString fNazwa;
    double fKwota = 0;
    TCzestotliwosc fCzestotliwosc = TCzestotliwosc::Nigdy;
    int8_t fTypZleceniaStalego = -1;
    TDateTime fData = 0;
    bool fAktywne = false;
    QString fKomentarz;
    TTypModyfikacji fZmiany = TTypModyfikacji::BezZmian;
};
