#pragma once

#include "TPozycjaDoWykonania.h"

#include <QString>

// The words the register uses for what is due.

// "zlecenie stałe" or "płatność planowana".
QString RodzajPozycji(const TPozycjaDoWykonania& pozycja);

// "3 zlecenia stałe, 1 płatność planowana": the counts in words, a kind
// with none left out.
QString LiczbaPozycji(qsizetype zlecen, qsizetype planow);
