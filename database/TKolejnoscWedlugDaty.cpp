#include "TKolejnoscWedlugDaty.h"

#include <algorithm>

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

}  // namespace

void TKolejnoscWedlugDaty::Dodaj(const TPoleSQLite& data) {
    const auto wiersz = static_cast<uint32_t>(fKlucze.size());
    uint64_t klucz = 0;
    if (data.Rodzaj == TPoleSQLite::TRodzaj::Tekst && Kanoniczny(data.Bajty, klucz)) {
        fKlucze.push_back({klucz, wiersz});
        return;
    }
    fInne.push_back({data.Rodzaj, data.Calkowita, data.Rzeczywista, std::string(data.Bajty)});
    fKlucze.push_back({Inna | (fInne.size() - 1), wiersz});
}

void TKolejnoscWedlugDaty::Wartosc(const TKlucz& klucz, TWidok& widok) const {
    if (klucz.Wartosc & Inna) {
        const TInnaWartosc& inna = fInne[klucz.Wartosc & ~Inna];
        widok.Pole = {inna.Rodzaj, inna.Calkowita, inna.Rzeczywista, inna.Bajty};
        return;
    }
    widok.Pole = {TPoleSQLite::TRodzaj::Tekst, 0, 0, {}};
    widok.Pole.Bajty = std::string_view(widok.Bufor, TekstKanoniczny(klucz.Wartosc, widok.Bufor));
}

bool TKolejnoscWedlugDaty::Mniejszy(const TKlucz& a, const TKlucz& b) const {
    if (((a.Wartosc | b.Wartosc) & Inna) == 0)
        return a.Wartosc != b.Wartosc ? a.Wartosc < b.Wartosc : a.Wiersz < b.Wiersz;
    TWidok wa{}, wb{};
    Wartosc(a, wa);
    Wartosc(b, wb);
    const int wynik = PorownajPolaSQLite(wa.Pole, wb.Pole);
    return wynik != 0 ? wynik < 0 : a.Wiersz < b.Wiersz;
}

std::vector<uint32_t> TKolejnoscWedlugDaty::Kolejnosc() {
    std::sort(fKlucze.begin(), fKlucze.end(), [this](const TKlucz& a, const TKlucz& b) { return Mniejszy(a, b); });
    std::vector<uint32_t> wynik;
    wynik.reserve(fKlucze.size());
    for (const TKlucz& klucz : fKlucze)
        wynik.push_back(klucz.Wiersz);
    fKlucze = {};
    fInne = {};
    return wynik;
}
