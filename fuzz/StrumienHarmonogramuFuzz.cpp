// A deposit offer read from a value stream of any bytes: it reads, or it
// fails with the reader's error and leaves the offer as it was. What reads,
// written back and read again, gives the same fields bit for bit; and texts
// made of the input's bytes come back from the stream unchanged.

#include "EBlad.h"
#include "FunkcjeWspolne.h"
#include "THarmonogramLokatyBankowej.h"
#include "TReader.h"
#include "TWriter.h"

#include <QByteArray>
#include <QLocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void Wymagaj(bool warunek) {
    if (!warunek)
        std::abort();
}

bool TeSameBity(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The fourteen values the stream carries.
bool TeSamePola(const THarmonogramLokatyBankowej& a, const THarmonogramLokatyBankowej& b) {
    return a.NazwaHarmonogramu() == b.NazwaHarmonogramu() && a.Bank() == b.Bank() &&
           a.OkresDepozytu() == b.OkresDepozytu() && a.JednostkaDepozytu() == b.JednostkaDepozytu() &&
           a.OprocentowanieStaleWCalymOkresieLokaty() == b.OprocentowanieStaleWCalymOkresieLokaty() &&
           TeSameBity(a.OprocentowanieWSkaliRoku(), b.OprocentowanieWSkaliRoku()) &&
           a.Kapitalizacja() == b.Kapitalizacja() && TeSameBity(a.KwotaMinimalna(), b.KwotaMinimalna()) &&
           TeSameBity(a.KwotaMaksymalna(), b.KwotaMaksymalna()) &&
           a.WymaganeKontoOsobisteWTymBanku() == b.WymaganeKontoOsobisteWTymBanku() &&
           a.MozliwoscWczesniejszegoZerwaniaLokaty() == b.MozliwoscWczesniejszegoZerwaniaLokaty() &&
           a.HarmonogramDodanyPrzezUzytkownika() == b.HarmonogramDodanyPrzezUzytkownika() &&
           a.WarunkiWczesniejszegoZerwaniaLokaty() == b.WarunkiWczesniejszegoZerwaniaLokaty() &&
           a.PozostaleInformacje() == b.PozostaleInformacje();
}

// An offer that differs from a new one in every field, so that a failed
// read that touched anything shows.
THarmonogramLokatyBankowej Wzorzec() {
    THarmonogramLokatyBankowej h;
    h.SetId(17);
    h.SetNazwaHarmonogramu(QStringLiteral("Lokata wzorcowa"));
    h.SetBank(QStringLiteral("Bank"));
    h.SetOkresDepozytu(3);
    h.SetJednostkaDepozytu(TJednostkaOkresu::Miesiace);
    h.SetOprocentowanieStaleWCalymOkresieLokaty(true);
    h.SetOprocentowanieWSkaliRoku(3.5);
    h.SetKapitalizacja(TKapitalizacja::Miesieczna);
    h.SetKwotaMinimalna(1000);
    h.SetKwotaMaksymalna(50000);
    h.SetWymaganeKontoOsobisteWTymBanku(true);
    h.SetMozliwoscWczesniejszegoZerwaniaLokaty(true);
    h.SetWarunkiWczesniejszegoZerwaniaLokaty(QStringLiteral("utrata odsetek"));
    h.SetHarmonogramDodanyPrzezUzytkownika(true);
    h.SetPozostaleInformacje(QStringLiteral("brak"));
    h.SetDataDodaniaModyfikacji(41000.5);
    h.SetZmiany(TTypModyfikacji::Zmieniono);
    return h;
}

// Any text the offer holds comes back exactly as written, whichever tag it
// travels under: the input's bytes as UTF-16 units, and as Latin-1.
void TekstyWracajaBezZmian(const uint8_t* dane, size_t rozmiar) {
    QString jednostki(static_cast<qsizetype>(rozmiar / 2), Qt::Uninitialized);
    for (qsizetype i = 0; i < jednostki.size(); ++i)
        jednostki[i] = QChar(static_cast<char16_t>(dane[2 * i] | (dane[2 * i + 1] << 8)));
    THarmonogramLokatyBankowej oferta = Wzorzec();
    oferta.SetPozostaleInformacje(jednostki);
    oferta.SetWarunkiWczesniejszegoZerwaniaLokaty(
        QString::fromLatin1(reinterpret_cast<const char*>(dane), static_cast<qsizetype>(rozmiar)));

    QByteArray zapisane;
    TWriter pisarz(zapisane);
    oferta.WriteToStream(pisarz);
    TReader czytnik(zapisane);
    THarmonogramLokatyBankowej odczytana;
    odczytana.ReadFromStream(czytnik);
    Wymagaj(czytnik.AtEnd());
    Wymagaj(TeSamePola(oferta, odczytana));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    UstawFormatowanie();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    TekstyWracajaBezZmian(dane, rozmiar);

    // A buffer of its own, exactly the input's size.
    TReader czytnik(QByteArray(reinterpret_cast<const char*>(dane), static_cast<qsizetype>(rozmiar)));
    const THarmonogramLokatyBankowej wzorzec = Wzorzec();
    THarmonogramLokatyBankowej oferta = wzorzec;
    try {
        oferta.ReadFromStream(czytnik);
    } catch (const EReadError&) {
        Wymagaj(TeSamePola(oferta, wzorzec) && oferta.Id() == wzorzec.Id() &&
                oferta.Zmiany() == wzorzec.Zmiany() &&
                oferta.DataDodaniaModyfikacji() == wzorzec.DataDodaniaModyfikacji());
        Wymagaj(czytnik.Position() >= 0 && czytnik.Position() <= static_cast<qsizetype>(rozmiar));
        return 0;
    }
    Wymagaj(czytnik.Position() <= static_cast<qsizetype>(rozmiar));
    Wymagaj(oferta.Zmiany() == TTypModyfikacji::Dodano && oferta.Id() == wzorzec.Id());

    QByteArray zapisane;
    TWriter pisarz(zapisane);
    oferta.WriteToStream(pisarz);
    TReader ponownie(zapisane);
    THarmonogramLokatyBankowej kopia;
    kopia.ReadFromStream(ponownie); // an error here is a finding: the writer's own bytes must read
    Wymagaj(ponownie.AtEnd());
    Wymagaj(TeSamePola(oferta, kopia));

    // Written a second time, the bytes do not move any more.
    QByteArray drugi;
    TWriter drugiPisarz(drugi);
    kopia.WriteToStream(drugiPisarz);
    Wymagaj(drugi == zapisane);
    return 0;
}
