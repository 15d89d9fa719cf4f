#pragma once

#include <QString>
#include <atomic>
#include <cstdint>
#include <utility>

// A text kept by a record held by the million, in one pointer: the empty
// text costs no allocation, and copies share one unchanging text, so a
// comment repeated over a whole table is stored once. A plain QString would
// take three pointers in every record whether the text is set or not.
class TTekstWspolny {
public:
    TTekstWspolny() noexcept = default;
    // Implicit, so that records are built from a QString as before.
    TTekstWspolny(const QString& tekst);
    TTekstWspolny(const TTekstWspolny& inny) noexcept : fWezel(inny.fWezel) { Zatrzymaj(); }
    TTekstWspolny(TTekstWspolny&& inny) noexcept : fWezel(inny.fWezel) { inny.fWezel = nullptr; }
    TTekstWspolny& operator=(TTekstWspolny inny) noexcept {
        std::swap(fWezel, inny.fWezel);
        return *this;
    }
    ~TTekstWspolny() {
        if (fWezel)
            Zwolnij();
    }

    // Valid while this object or a copy holds the same text.
    const QString& Tekst() const noexcept { return fWezel ? fWezel->tekst : Pusty(); }
    bool CzyPusty() const noexcept { return fWezel == nullptr; }

    friend bool operator==(const TTekstWspolny& a, const TTekstWspolny& b) noexcept {
        return a.fWezel == b.fWezel || a.Tekst() == b.Tekst();
    }

private:
    struct TWezel {
        std::atomic<uint32_t> licznik;
        const QString tekst;
    };

    static const QString& Pusty() noexcept;
    void Zatrzymaj() noexcept {
        if (fWezel)
            fWezel->licznik.fetch_add(1, std::memory_order_relaxed);
    }
    void Zwolnij() noexcept;

    TWezel* fWezel = nullptr;
};
