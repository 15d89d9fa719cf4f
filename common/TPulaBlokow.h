#pragma once

#include <cstddef>
#include <mutex>
#include <new>

// Fixed-size blocks for the records a ledger holds by the million. Blocks
// come from large regions that the kernel may back with huge pages, so
// loading a large ledger costs neither a general allocation nor a page fault
// per record. Freed blocks are reused; regions stay for the life of the
// process. Under AddressSanitizer every block is an ordinary allocation, so
// misuse is still caught.
class TPulaBlokow {
public:
    // Blocks follow each other at the given alignment, no wider: a record
    // of 88 bytes takes 88, not the 96 of the widest alignment.
    explicit TPulaBlokow(std::size_t rozmiarBloku, std::size_t wyrownanie = alignof(std::max_align_t));
    TPulaBlokow(const TPulaBlokow&) = delete;
    TPulaBlokow& operator=(const TPulaBlokow&) = delete;

    void* Przydziel();
    void Zwolnij(void* blok) noexcept;

private:
    void NowyObszar();

    struct TWolny {
        TWolny* nastepny;
    };
    std::size_t fRozmiar;
    // Unused under AddressSanitizer, where every block is an ordinary allocation.
    [[maybe_unused]] TWolny* fWolne = nullptr;
    char* fBiezacy = nullptr;
    char* fKoniec = nullptr;
    std::mutex fBlokada;
};

// Gives a class its own pool: `class TWydatek : public TZPuli<TWydatek>`.
template <class T> class TZPuli {
public:
    static void* operator new(std::size_t rozmiar) {
        return rozmiar == sizeof(T) ? Pula().Przydziel() : ::operator new(rozmiar);
    }
    static void operator delete(void* blok, std::size_t rozmiar) noexcept {
        if (!blok)
            return;
        if (rozmiar == sizeof(T))
            Pula().Zwolnij(blok);
        else
            ::operator delete(blok);
    }

private:
    static TPulaBlokow& Pula() {
        // Never destroyed: records may outlive every other static object.
        static TPulaBlokow* pula = new TPulaBlokow(sizeof(T), alignof(T));
        return *pula;
    }
};
