/*
 * Holds the terms of one bank deposit offer, turns them into display texts and day counts, and
 * moves them to and from a stream. The term is a number plus a unit, and the methods that name it
 * or count its days read both together. The display names build on one another: the term's short
 * name goes into the offer's name, which goes into the text with bank and rate. WriteToStream and
 * ReadFromStream must handle the same fields in the same order.
 */
#include "THarmonogramLokatyBankowej.h"

#include "EBlad.h"
#include "FunkcjeWspolne.h"
#include "TReader.h"
#include "TWriter.h"

THarmonogramLokatyBankowej::THarmonogramLokatyBankowej() {
    Clear();
}

// The constructor relies on this to give every field its first value, so a new field needs a line
// here too. The modification date becomes the current time, not an empty date.
void THarmonogramLokatyBankowej::Clear() {
    fId = -1;
    fNazwaHarmonogramu.clear();
    fBank.clear();
    fOkresDepozytu = 0;
    fJednostkaDepozytu = TJednostkaOkresu::Brak;
    fOprocentowanieStaleWCalymOkresieLokaty = false;
    fOprocentowanieWSkaliRoku = 0;
    fKapitalizacja = TKapitalizacja::Brak;
    fKwotaMinimalna = 0;
    fKwotaMaksymalna = 0;
    fWymaganeKontoOsobisteWTymBanku = false;
    fMozliwoscWczesniejszegoZerwaniaLokaty = false;
    fWarunkiWczesniejszegoZerwaniaLokaty.clear();
    fHarmonogramDodanyPrzezUzytkownika = false;
    fPozostaleInformacje.clear();
    fDataDodaniaModyfikacji = Now();
    fZmiany = TTypModyfikacji::BezZmian;
}

// Weeks are turned into days, so 2 weeks read "14D", while 3 months read "3M" and 1 year "1R". A
// unit outside these four gives an empty text.
QString THarmonogramLokatyBankowej::NazwaDepozytu() const {
    // Widened to 64 bits so that the multiplication by 7 cannot wrap for a long term in weeks.
    const uint64_t okres = fOkresDepozytu;
    switch (fJednostkaDepozytu) {
    case TJednostkaOkresu::Dni:
        return QString::number(okres) + QLatin1Char('D');
    case TJednostkaOkresu::Tygodnie:
        return QString::number(okres * 7) + QLatin1Char('D');
    case TJednostkaOkresu::Miesiace:
        return QString::number(okres) + QLatin1Char('M');
    case TJednostkaOkresu::Lata:
        return QString::number(okres) + QLatin1Char('R');
    default:
        return QString();
    }
}

QString THarmonogramLokatyBankowej::NazwaWyswietlana() const {
    return fNazwaHarmonogramu + QLatin1Char(' ') + NazwaDepozytu();
}

// The rate is passed on as stored and followed by a percent sign, so it is held in percent: 5
// stands for 5%, not 0.05.
QString THarmonogramLokatyBankowej::BankNazwaOprocentowanie() const {
    return fBank + QStringLiteral(" - ") + NazwaWyswietlana() + QStringLiteral(" (") +
           FormatujLiczbe(fOprocentowanieWSkaliRoku, 2) + QStringLiteral("%)");
}

QString THarmonogramLokatyBankowej::OkresLokaty() const {
    return OkresZJednostka(fOkresDepozytu, fJednostkaDepozytu);
}

// Counts by fixed lengths, not by the calendar: 3 months are 90 days and 2 years 730. Days, and a
// term without a unit, come back as the plain number.
uint32_t THarmonogramLokatyBankowej::OkresLokatyIloscDni() const {
    switch (fJednostkaDepozytu) {
    case TJednostkaOkresu::Tygodnie:
        return fOkresDepozytu * 7;
    case TJednostkaOkresu::Miesiace:
        return fOkresDepozytu * 30;
    case TJednostkaOkresu::Lata:
        return fOkresDepozytu * 365;
    default:
        return fOkresDepozytu;
    }
}

QString THarmonogramLokatyBankowej::KapitalizacjaNazwa() const {
    switch (fKapitalizacja) {
    case TKapitalizacja::Dzienna:
        return QStringLiteral("Dzienna");
    case TKapitalizacja::Miesieczna:
        return QStringLiteral("Miesięczna");
    case TKapitalizacja::Roczna:
        return QStringLiteral("Roczna");
    case TKapitalizacja::Kwartalna:
        return QStringLiteral("Kwartalna");
    case TKapitalizacja::PoOkresieUmowy:
        return QStringLiteral("Po okresie umowy");
    case TKapitalizacja::Polroczna:
        return QStringLiteral("Półroczna");
    // Also catches a number that matches no enumerator, since ReadFromStream casts what it reads
    // without checking it.
    default:
        return QStringLiteral("(brak danych)");
    }
}

// Based on a 30-day month, so a year is 360 days here, while OkresLokatyIloscDni counts 365. A
// result of 0 means that no interval is known, so a caller must rule it out before dividing by it.
uint32_t THarmonogramLokatyBankowej::KapitalizacjaCoIleDni() const {
    switch (fKapitalizacja) {
    case TKapitalizacja::Dzienna:
        return 1;
    case TKapitalizacja::Miesieczna:
        return 30;
    case TKapitalizacja::Roczna:
        return 360;
    case TKapitalizacja::Kwartalna:
        return 90;
    case TKapitalizacja::PoOkresieUmowy:
        // Interest is added once, at the end, so the interval is the whole term: 6 months give
        // 180.
        return OkresLokatyIloscDni();
    case TKapitalizacja::Polroczna:
        return 180;
    default:
        return 0;
    }
}

QString THarmonogramLokatyBankowej::KwotaMinimalnaString() const {
    // Zero, the value set by Clear, means that there is no limit; a negative amount is shown the
    // same way.
    return fKwotaMinimalna > 0 ? FormatujKwote(fKwotaMinimalna, 2) : QStringLiteral("(brak)");
}

QString THarmonogramLokatyBankowej::KwotaMaksymalnaString() const {
    return fKwotaMaksymalna > 0 ? FormatujKwote(fKwotaMaksymalna, 2)
                                : QStringLiteral("(brak górnego ograniczenia)");
}

QString THarmonogramLokatyBankowej::WymaganeKontoOsobisteWTymBankuNazwa() const {
    return fWymaganeKontoOsobisteWTymBanku ? QStringLiteral("Wymagane") : QStringLiteral("Niewymagane");
}

QString THarmonogramLokatyBankowej::OprocentowanieStaleWCalymOkresieLokatyNazwa() const {
    return fOprocentowanieStaleWCalymOkresieLokaty ? QStringLiteral("Stałe") : QStringLiteral("Zmienne");
}

// The fields carry no names in the stream, so their order is the format; the user-added flag comes
// before the two long texts. Enumerations go out as their numbers, so renumbering one changes the
// meaning of saved data. fId, the modification date and the change mark are not written.
void THarmonogramLokatyBankowej::WriteToStream(TWriter& writer) const {
    writer.WriteListBegin();
    writer.WriteString(fNazwaHarmonogramu);
    writer.WriteString(fBank);
    writer.WriteInteger(static_cast<int64_t>(fOkresDepozytu));
    writer.WriteInteger(static_cast<int8_t>(fJednostkaDepozytu));
    writer.WriteBoolean(fOprocentowanieStaleWCalymOkresieLokaty);
    writer.WriteFloat(fOprocentowanieWSkaliRoku);
    writer.WriteInteger(static_cast<int8_t>(fKapitalizacja));
    writer.WriteFloat(fKwotaMinimalna);
    writer.WriteFloat(fKwotaMaksymalna);
    writer.WriteBoolean(fWymaganeKontoOsobisteWTymBanku);
    writer.WriteBoolean(fMozliwoscWczesniejszegoZerwaniaLokaty);
    writer.WriteBoolean(fHarmonogramDodanyPrzezUzytkownika);
    writer.WriteString(fWarunkiWczesniejszegoZerwaniaLokaty);
    writer.WriteString(fPozostaleInformacje);
    writer.WriteListEnd();
}

void THarmonogramLokatyBankowej::ReadFromStream(TReader& reader) {
    // Read into a copy so that a broken stream leaves this offer untouched.
    THarmonogramLokatyBankowej wynik(*this);
    reader.ReadListBegin();
    wynik.fNazwaHarmonogramu = reader.ReadString();
    wynik.fBank = reader.ReadString();
    // Terms above 2^31 - 1 are written with the 64-bit tag, so accept it here.
    const int64_t okres = reader.ReadInt64();
    // The cast below would silently turn -1 into 4294967295 and 4294967296 into 0, so a term
    // outside the unsigned 32-bit range is refused first.
    if (okres < 0 || okres > static_cast<int64_t>(UINT32_MAX))
        throw EReadError(QStringLiteral("Nieprawidłowy okres depozytu w strumieniu: %1").arg(okres));
    wynik.fOkresDepozytu = static_cast<uint32_t>(okres);
    wynik.fJednostkaDepozytu = static_cast<TJednostkaOkresu>(static_cast<int8_t>(reader.ReadInteger()));
    wynik.fOprocentowanieStaleWCalymOkresieLokaty = reader.ReadBoolean();
    wynik.fOprocentowanieWSkaliRoku = reader.ReadFloat();
    wynik.fKapitalizacja = static_cast<TKapitalizacja>(static_cast<int8_t>(reader.ReadInteger()));
    wynik.fKwotaMinimalna = reader.ReadFloat();
    wynik.fKwotaMaksymalna = reader.ReadFloat();
    wynik.fWymaganeKontoOsobisteWTymBanku = reader.ReadBoolean();
    wynik.fMozliwoscWczesniejszegoZerwaniaLokaty = reader.ReadBoolean();
    wynik.fHarmonogramDodanyPrzezUzytkownika = reader.ReadBoolean();
    wynik.fWarunkiWczesniejszegoZerwaniaLokaty = reader.ReadString();
    wynik.fPozostaleInformacje = reader.ReadString();
    reader.ReadListEnd();
    // The stream holds neither date nor change mark, so an offer just read counts as added now.
    // fId is not read either and keeps the value it had before the call.
    wynik.fDataDodaniaModyfikacji = Now();
    wynik.fZmiany = TTypModyfikacji::Dodano;
    *this = std::move(wynik);
}
