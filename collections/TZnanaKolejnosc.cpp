/*
 * Numbers remembered sort orders from one atomic counter, first value 1.
 */
#include "TZnanaKolejnosc.h"

#include <atomic>

uint64_t TZnanaKolejnosc::NowaEpoka() noexcept {
    static std::atomic<uint64_t> ostatnia{0};
    return ostatnia.fetch_add(1, std::memory_order_relaxed) + 1;
}
