#pragma once

#include "TTekstWspolny.h"

#include <QString>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

// Texts met while loading, kept once: a ledger repeats the same few hundred
// comments over a million rows, and every repeat handed out from here shares
// the first one's characters instead of holding its own copy. The table only
// lives for one load; past its capacity, and for long texts that would cost
// a second copy and hardly repeat, new texts are made as usual.
class TSlownikTekstow {
public:
    static constexpr std::size_t DomyslnaPojemnosc = std::size_t{1} << 16;
    static constexpr std::size_t NajdluzszyWspolny = 512;

    explicit TSlownikTekstow(std::size_t pojemnosc = DomyslnaPojemnosc) : fPojemnosc(pojemnosc) {}

    // The text of the UTF-8 bytes, shared with every equal one before it.
    TTekstWspolny Tekst(std::string_view utf8);

private:
    struct THash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };

    std::size_t fPojemnosc;
    std::unordered_map<std::string, TTekstWspolny, THash, std::equal_to<>> fTeksty;
};
