/*
 * Starts the tests that need no window, under a QCoreApplication.
 */
#include "UruchomTesty.h"

int main(int argc, char** argv) {
    return UruchomTesty<QCoreApplication>(argc, argv);
}
