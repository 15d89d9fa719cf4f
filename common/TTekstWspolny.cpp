#include "TTekstWspolny.h"

static_assert(sizeof(TTekstWspolny) == sizeof(void*));

TTekstWspolny::TTekstWspolny(const QString& tekst) {
    if (!tekst.isEmpty())
        fWezel = new TWezel{{1}, tekst};
}

const QString& TTekstWspolny::Pusty() noexcept {
    static const QString pusty;
    return pusty;
}

void TTekstWspolny::Zwolnij() noexcept {
    // The last holder frees the text; acquire makes every other holder's
    // reads of it happen before.
    if (fWezel->licznik.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete fWezel;
    fWezel = nullptr;
}
