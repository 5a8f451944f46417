// SPDX-License-Identifier: MIT
// Character rules shared by the scanner, the converters and the readings:
// ASCII only, whatever locale the program runs in.
#pragma once

#include <algorithm>
#include <string_view>

// Whether text is wort (written in small letters) in any letter case.
inline bool GleichBisAufGross(std::string_view text, std::string_view wort) {
  return std::equal(text.begin(), text.end(), wort.begin(), wort.end(), [](char a, char b) {
    return a == b || (a >= 'A' && a <= 'Z' && a - 'A' + 'a' == b);
  });
}

// The value of a decimal or hexadecimal digit, hexadecimal in either case.
inline unsigned Ziffernwert(char ziffer) {
  if (ziffer <= '9') return static_cast<unsigned>(ziffer - '0');
  return static_cast<unsigned>((ziffer | 0x20) - 'a' + 10);
}
