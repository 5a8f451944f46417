// SPDX-License-Identifier: MIT
// The program's own texts, as the tests expect them byte for byte.
#pragma once

#include <string>
#include <string_view>

inline const std::string kFrage = "Geben Sie einen Wert ein: ";

inline const std::string kSchluss =
    "\nDamit sich dieses Fenster nicht sofort schliesst"
    "\nmuss anders als bei Ihrem Java-Programm die "
    "\n<Return>-Taste zum Beenden und Schliessen des Fensters"
    "\ngedrueckt werden.\n";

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
