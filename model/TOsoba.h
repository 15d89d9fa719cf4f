/*
 * Holds the names, contact data and list state of one person as independent values. Setters
 * compare before they assign, do not trim or validate text and, SetZmiany aside, leave fZmiany as
 * it was, so code that edits the record also calls SetZmiany. ImieINazwisko is built from the two
 * name fields on demand, so it follows a later SetImie or SetNazwisko.
 */
#pragma once

#include "TTypModyfikacji.h"

#include <QString>
#include <cstdint>

// One person (table "Osoby").
class TOsoba {
public:
    TOsoba();
    // The weight is taken as a signed number and kept bit for bit.
    TOsoba(int32_t aId, const QString& aImie, const QString& aNazwisko, const QString& aPseudonim,
           const QString& aAdres, const QString& aTelefon, bool aUsuniety, TTypModyfikacji aModyfikacja,
           int32_t aWaga);

    // The result is flagged Usuniety with id -1, and filling in the names afterwards does not
    // clear that flag.
    void Clear();

    int32_t Id() const { return fId; }
    // The text getters return references into this object: they show later changes and must not
    // outlive it.
    const QString& Imie() const { return fImie; }
    const QString& Nazwisko() const { return fNazwisko; }
    const QString& Pseudonim() const { return fPseudonim; }
    const QString& Adres() const { return fAdres; }
    const QString& Telefon() const { return fTelefon; }
    uint32_t Waga() const { return fWaga; }
    TTypModyfikacji Zmiany() const { return fZmiany; }
    bool Usuniety() const { return fUsuniety; }

    // First name, one blank, surname: how a person is shown and matched.
    QString ImieINazwisko() const;

    void SetId(int32_t v) {
        if (v != fId)
            fId = v;
    }
    void SetImie(const QString& v) {
        if (v != fImie)
            fImie = v;
    }
    void SetNazwisko(const QString& v) {
        if (v != fNazwisko)
            fNazwisko = v;
    }
    void SetPseudonim(const QString& v) {
        if (v != fPseudonim)
            fPseudonim = v;
    }
    void SetAdres(const QString& v) {
        if (v != fAdres)
            fAdres = v;
    }
    void SetTelefon(const QString& v) {
        if (v != fTelefon)
            fTelefon = v;
    }
    void SetWaga(uint32_t v) {
        if (v != fWaga)
            fWaga = v;
    }
    void SetZmiany(TTypModyfikacji v) {
        if (v != fZmiany)
            fZmiany = v;
    }
    void SetUsuniety(bool v) {
        if (v != fUsuniety)
            fUsuniety = v;
    }

private:
    int32_t fId = -1;
    QString fImie;
    QString fNazwisko;
    QString fPseudonim;
    QString fAdres;
    QString fTelefon;
    // Equals the largest int32_t, the highest weight that the signed constructor argument can
    // express without wrapping.
    uint32_t fWaga = 2147483647;
    TTypModyfikacji fZmiany = TTypModyfikacji::BezZmian;
    bool fUsuniety = true;
};
