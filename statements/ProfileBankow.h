#pragma once

#include "TProfilCSV.h"

#include <vector>

// The CSV layouts of Polish banks that the program knows without asking.
std::vector<TProfilCSV> ProfileBankow();
