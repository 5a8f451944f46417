// SPDX-License-Identifier: MIT
// The program's own texts, as the tests expect them byte for byte, and the
// library's closing note that ends every run.
#pragma once

#include <string>
#include <string_view>

#include "Schlusstext.h"

inline const std::string kFrage = "Geben Sie einen Wert ein: ";

inline std::string Statistik(std::string_view min, std::string_view max, std::string_view schnitt) {
  std::string zeile = "Minimum: ";
  zeile += min;
  zeile += "  Maximum: ";
  zeile += max;
  zeile += "  Schnitt: ";
  zeile += schnitt;
  zeile += '\n';
  return zeile;
}
