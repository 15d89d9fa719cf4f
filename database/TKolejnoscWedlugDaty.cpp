#include "TKolejnoscWedlugDaty.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <utility>

namespace {

// 'yyyy-MM-dd hh:mm' and the same with ':ss'. Separators must match exactly;
// digits may be any.
constexpr char Wzor[] = "0000-00-00 00:00:00";

// The twelve digits up to the minutes as one decimal number, times 101, plus
// 0 without seconds or 1 + the seconds: the numbers then order exactly as
// the texts do byte by byte, the shorter text first.
bool Kanoniczny(std::string_view t, uint64_t& klucz) {
    if (t.size() != 16 && t.size() != 19)
        return false;
    uint64_t cyfry = 0;
    for (std::size_t i = 0; i < 16; ++i) {
        const char c = t[i];
        if (Wzor[i] != '0') {
            if (c != Wzor[i])
                return false;
        } else if (c < '0' || c > '9') {
            return false;
        } else {
            cyfry = cyfry * 10 + static_cast<uint64_t>(c - '0');
        }
    }
    uint64_t sekundy = 0;
    if (t.size() == 19) {
        if (t[16] != ':' || t[17] < '0' || t[17] > '9' || t[18] < '0' || t[18] > '9')
            return false;
        sekundy = 1 + static_cast<uint64_t>(t[17] - '0') * 10 + static_cast<uint64_t>(t[18] - '0');
    }
    klucz = cyfry * 101 + sekundy;
    return true;
}

// The text back from its number, into bufor; returns its length.
std::size_t TekstKanoniczny(uint64_t klucz, char* bufor) {
    uint64_t cyfry = klucz / 101;
    const uint64_t sekundy = klucz % 101;
    for (int i = 15; i >= 0; --i) {
        if (Wzor[i] != '0') {
            bufor[i] = Wzor[i];
        } else {
            bufor[i] = static_cast<char>('0' + cyfry % 10);
            cyfry /= 10;
        }
    }
    if (sekundy == 0)
        return 16;
    bufor[16] = ':';
    bufor[17] = static_cast<char>('0' + (sekundy - 1) / 10);
    bufor[18] = static_cast<char>('0' + (sekundy - 1) % 10);
    return 19;
}

// Least significant digits first, each pass stable, so the whole numbers
// end in order; eleven bits a digit keep the counters in the cache.
void SortujPozycyjnie(std::vector<uint64_t>& liczby, unsigned bity) {
    constexpr unsigned Cyfra = 11;
    constexpr uint64_t Maska = (uint64_t{1} << Cyfra) - 1;
    std::vector<uint64_t> bufor(liczby.size());
    for (unsigned przesuniecie = 0; przesuniecie < bity; przesuniecie += Cyfra) {
        std::array<std::size_t, Maska + 1> miejsca{};
        for (const uint64_t v : liczby)
            ++miejsca[(v >> przesuniecie) & Maska];
        std::size_t suma = 0;
        for (std::size_t& m : miejsca)
            suma += std::exchange(m, suma);
        for (const uint64_t v : liczby)
            bufor[miejsca[(v >> przesuniecie) & Maska]++] = v;
        liczby.swap(bufor);
    }
}

// Calls f(klucz, wiersz) for the usual dates in order, ties by row. The
// keys of a ledger span a few years: less the smallest, with the row number
// below them, they fit one 64-bit integer, and integers sort fastest. The
// keys are released as soon as they are copied.
template <class F> void ZwykleWKolejnosci(std::vector<uint64_t>& klucze, uint64_t inna, F&& f) {
    uint64_t najmniejszy = std::numeric_limits<uint64_t>::max(), najwiekszy = 0;
    std::size_t ilosc = 0;
    for (const uint64_t k : klucze)
        if (!(k & inna)) {
            najmniejszy = std::min(najmniejszy, k);
            najwiekszy = std::max(najwiekszy, k);
            ++ilosc;
        }
    if (ilosc == 0)
        return;
    const unsigned bityWiersza = std::max(1u, static_cast<unsigned>(std::bit_width(klucze.size())));
    const unsigned bity = bityWiersza + static_cast<unsigned>(std::bit_width(najwiekszy - najmniejszy));
    if (bity <= 64) {
        std::vector<uint64_t> liczby;
        liczby.reserve(ilosc);
        for (std::size_t i = 0; i < klucze.size(); ++i)
            if (!(klucze[i] & inna))
                liczby.push_back(((klucze[i] - najmniejszy) << bityWiersza) | i);
        klucze = {};
        SortujPozycyjnie(liczby, bity);
        const uint64_t maska = (uint64_t{1} << bityWiersza) - 1;
        for (const uint64_t v : liczby)
            f((v >> bityWiersza) + najmniejszy, static_cast<uint32_t>(v & maska));
        return;
    }
    std::vector<std::pair<uint64_t, uint32_t>> pary;
    pary.reserve(ilosc);
    for (std::size_t i = 0; i < klucze.size(); ++i)
        if (!(klucze[i] & inna))
            pary.emplace_back(klucze[i], static_cast<uint32_t>(i));
    klucze = {};
    std::sort(pary.begin(), pary.end());
    for (const auto& [klucz, wiersz] : pary)
        f(klucz, wiersz);
}

} // namespace

void TKolejnoscWedlugDaty::Dodaj(const TPoleSQLite& data) {
    uint64_t klucz = 0;
    if (data.Rodzaj == TPoleSQLite::TRodzaj::Tekst && Kanoniczny(data.Bajty, klucz)) {
        fKlucze.push_back(klucz);
        return;
    }
    fInne.push_back({data.Rodzaj, data.Calkowita, data.Rzeczywista, std::string(data.Bajty)});
    fKlucze.push_back(Inna | (fInne.size() - 1));
}

void TKolejnoscWedlugDaty::Wartosc(uint64_t klucz, TWidok& widok) const {
    if (klucz & Inna) {
        const TInnaWartosc& inna = fInne[klucz & ~Inna];
        widok.Pole = {inna.Rodzaj, inna.Calkowita, inna.Rzeczywista, inna.Bajty};
        return;
    }
    widok.Pole = {TPoleSQLite::TRodzaj::Tekst, 0, 0, {}};
    widok.Pole.Bajty = std::string_view(widok.Bufor, TekstKanoniczny(klucz, widok.Bufor));
}

bool TKolejnoscWedlugDaty::Mniejszy(const TKlucz& a, const TKlucz& b) const {
    if (((a.Wartosc | b.Wartosc) & Inna) == 0)
        return a.Wartosc != b.Wartosc ? a.Wartosc < b.Wartosc : a.Wiersz < b.Wiersz;
    TWidok wa{}, wb{};
    Wartosc(a.Wartosc, wa);
    Wartosc(b.Wartosc, wb);
    const int wynik = PorownajPolaSQLite(wa.Pole, wb.Pole);
    return wynik != 0 ? wynik < 0 : a.Wiersz < b.Wiersz;
}

bool TKolejnoscWedlugDaty::WKolejnosci() const {
    return fInne.empty() && std::is_sorted(fKlucze.begin(), fKlucze.end());
}

std::vector<uint32_t> TKolejnoscWedlugDaty::Kolejnosc() {
    // Other values are few; they are sorted on their own and merged in.
    // Their keys index fInne, which stays until the merge is done.
    std::vector<TKlucz> inne;
    for (std::size_t i = 0; i < fKlucze.size(); ++i)
        if (fKlucze[i] & Inna)
            inne.push_back({fKlucze[i], static_cast<uint32_t>(i)});
    std::sort(inne.begin(), inne.end(), [this](const TKlucz& a, const TKlucz& b) { return Mniejszy(a, b); });
    std::vector<uint32_t> wynik;
    wynik.reserve(fKlucze.size());
    std::size_t nastepna = 0;
    ZwykleWKolejnosci(fKlucze, Inna, [&](uint64_t klucz, uint32_t wiersz) {
        const TKlucz zwykly{klucz, wiersz};
        while (nastepna < inne.size() && Mniejszy(inne[nastepna], zwykly))
            wynik.push_back(inne[nastepna++].Wiersz);
        wynik.push_back(wiersz);
    });
    while (nastepna < inne.size())
        wynik.push_back(inne[nastepna++].Wiersz);
    fKlucze = {};
    fInne = {};
    return wynik;
}
