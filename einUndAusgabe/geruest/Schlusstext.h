// SPDX-License-Identifier: MIT
// The closing note of Schliessen, as the tests expect it byte for byte.
#pragma once

#include <string>

inline const std::string kSchluss =
    "\nDamit sich dieses Fenster nicht sofort schliesst"
    "\nmuss anders als bei Ihrem Java-Programm die "
    "\n<Return>-Taste zum Beenden und Schliessen des Fensters"
    "\ngedrueckt werden.\n";
