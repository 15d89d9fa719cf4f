/*
 * Keeps one process-wide listener pointer, swapped and read atomically; nothing here deletes the
 * listener it points to.
 */
#include "TSluchaczPlikowKopii.h"

#include <atomic>

namespace {

std::atomic<TSluchaczPlikowKopii*> gSluchacz{nullptr};

} // namespace

TSluchaczPlikowKopii* TSluchaczPlikowKopii::Ustaw(TSluchaczPlikowKopii* sluchacz) {
    return gSluchacz.exchange(sluchacz);
}

TSluchaczPlikowKopii* TSluchaczPlikowKopii::Biezacy() {
    return gSluchacz.load();
}
