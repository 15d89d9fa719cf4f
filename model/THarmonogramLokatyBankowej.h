#pragma once

#include "TDateTime.h"
#include "TJednostkaOkresu.h"
#include "TKapitalizacja.h"
#include "TTypModyfikacji.h"

#include <QString>
#include <cstdint>

class TReader;
class TWriter;

// A bank's deposit offer (table "HarmonogramyLokat"): term, yearly rate,
// capitalisation and conditions. Offers are exchanged as a tagged value
// stream (WriteToStream / ReadFromStream).
class THarmonogramLokatyBankowej {
public:
    THarmonogramLokatyBankowej();

    // Resets every field except IloscOkresowKapitalizacji.
    void Clear();

    int32_t Id() const { return fId; }
    const QString& NazwaHarmonogramu() const { return fNazwaHarmonogramu; }
    const QString& Bank() const { return fBank; }
    uint32_t OkresDepozytu() const { return fOkresDepozytu; }
    TJednostkaOkresu JednostkaDepozytu() const { return fJednostkaDepozytu; }
    bool OprocentowanieStaleWCalymOkresieLokaty() const { return fOprocentowanieStaleWCalymOkresieLokaty; }
    // Percent per year: 3.5 means 3.5 %.
    double OprocentowanieWSkaliRoku() const { return fOprocentowanieWSkaliRoku; }
    TKapitalizacja Kapitalizacja() const { return fKapitalizacja; }
    double KwotaMinimalna() const { return fKwotaMinimalna; }
    double KwotaMaksymalna() const { return fKwotaMaksymalna; }
    bool WymaganeKontoOsobisteWTymBanku() const { return fWymaganeKontoOsobisteWTymBanku; }
    bool MozliwoscWczesniejszegoZerwaniaLokaty() const { return fMozliwoscWczesniejszegoZerwaniaLokaty; }
    const QString& WarunkiWczesniejszegoZerwaniaLokaty() const {
        return fWarunkiWczesniejszegoZerwaniaLokaty;
    }
    bool HarmonogramDodanyPrzezUzytkownika() const { return fHarmonogramDodanyPrzezUzytkownika; }
    const QString& PozostaleInformacje() const { return fPozostaleInformacje; }
    // Written by the last profit estimate that used this offer.
    double IloscOkresowKapitalizacji() const { return fIloscOkresowKapitalizacji; }
    TDateTime DataDodaniaModyfikacji() const { return fDataDodaniaModyfikacji; }
    TTypModyfikacji Zmiany() const { return fZmiany; }

    void SetId(int32_t v) { fId = v; }
    void SetNazwaHarmonogramu(const QString& v) { fNazwaHarmonogramu = v; }
    void SetBank(const QString& v) { fBank = v; }
    void SetOkresDepozytu(uint32_t v) { fOkresDepozytu = v; }
    void SetJednostkaDepozytu(TJednostkaOkresu v) { fJednostkaDepozytu = v; }
    void SetOprocentowanieStaleWCalymOkresieLokaty(bool v) { fOprocentowanieStaleWCalymOkresieLokaty = v; }
    void SetOprocentowanieWSkaliRoku(double v) { fOprocentowanieWSkaliRoku = v; }
    void SetKapitalizacja(TKapitalizacja v) { fKapitalizacja = v; }
    void SetKwotaMinimalna(double v) { fKwotaMinimalna = v; }
    void SetKwotaMaksymalna(double v) { fKwotaMaksymalna = v; }
    void SetWymaganeKontoOsobisteWTymBanku(bool v) { fWymaganeKontoOsobisteWTymBanku = v; }
    void SetMozliwoscWczesniejszegoZerwaniaLokaty(bool v) { fMozliwoscWczesniejszegoZerwaniaLokaty = v; }
    void SetWarunkiWczesniejszegoZerwaniaLokaty(const QString& v) {
        fWarunkiWczesniejszegoZerwaniaLokaty = v;
    }
    void SetHarmonogramDodanyPrzezUzytkownika(bool v) { fHarmonogramDodanyPrzezUzytkownika = v; }
    void SetPozostaleInformacje(const QString& v) { fPozostaleInformacje = v; }
    void SetIloscOkresowKapitalizacji(double v) { fIloscOkresowKapitalizacji = v; }
    void SetDataDodaniaModyfikacji(TDateTime v) { fDataDodaniaModyfikacji = v; }
    void SetZmiany(TTypModyfikacji v) { fZmiany = v; }

    // '42D' for 6 weeks, '3M', '2R'; empty for an unknown unit.
    QString NazwaDepozytu() const;
    QString NazwaWyswietlana() const;
    // 'Bank - Nazwa 3M (3,50%)': how the lookups identify an offer.
    QString BankNazwaOprocentowanie() const;
    // The term with its unit word ('3 miesiące').
    QString OkresLokaty() const;
    // The term in days: weeks × 7, months × 30, years × 365.
    uint32_t OkresLokatyIloscDni() const;
    QString KapitalizacjaNazwa() const;
    uint32_t KapitalizacjaCoIleDni() const;
    QString KwotaMinimalnaString() const;
    QString KwotaMaksymalnaString() const;
    QString WymaganeKontoOsobisteWTymBankuNazwa() const;
    QString OprocentowanieStaleWCalymOkresieLokatyNazwa() const;

    // Writes the offer's fourteen exchanged values between list markers; Id,
    // IloscOkresowKapitalizacji, DataDodaniaModyfikacji and Zmiany stay out.
    void WriteToStream(TWriter& writer) const;
    // Reads what WriteToStream wrote and marks the offer Dodano, dated now.
    // Throws EReadError; on failure the offer is left as it was.
    void ReadFromStream(TReader& reader);

private:
    int32_t fId = -1;
    QString fNazwaHarmonogramu;
    QString fBank;
    uint32_t fOkresDepozytu = 0;
    TJednostkaOkresu fJednostkaDepozytu = TJednostkaOkresu::Brak;
    bool fOprocentowanieStaleWCalymOkresieLokaty = false;
    double fOprocentowanieWSkaliRoku = 0;
    TKapitalizacja fKapitalizacja = TKapitalizacja::Brak;
    double fKwotaMinimalna = 0;
    double fKwotaMaksymalna = 0;
    bool fWymaganeKontoOsobisteWTymBanku = false;
    bool fMozliwoscWczesniejszegoZerwaniaLokaty = false;
    QString fWarunkiWczesniejszegoZerwaniaLokaty;
    bool fHarmonogramDodanyPrzezUzytkownika = false;
    QString fPozostaleInformacje;
    double fIloscOkresowKapitalizacji = 0;
    TDateTime fDataDodaniaModyfikacji = 0;
    TTypModyfikacji fZmiany = TTypModyfikacji::BezZmian;
};
