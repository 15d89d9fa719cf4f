#pragma once

#include <QMap>
#include <QString>
#include <cstdint>

// How often a standing order falls due.
enum class TCzestotliwosc : int8_t {
    Nigdy = -1,
    Codziennie = 0,
    CoTydzien = 1,
    CoMiesiac = 2,
    CoDwaMiesiace = 3,
    CoKwartal = 4,
    CoPolRoku = 5,
    CoRok = 6,
    UruchamianeRecznie = 7,
};

using TSlownikCzestotliwosci = QMap<TCzestotliwosc, QString>;

// A new dictionary from each of the nine frequencies to its Polish name.
TSlownikCzestotliwosci UtworzSlownikCzestotliwosci();
