/*
 * Holds the single state object, built on the first call.
 */
#include "TStanModulu.h"

TStanModulu& TStanModulu::Instancja() {
    static TStanModulu stan;
    return stan;
}
