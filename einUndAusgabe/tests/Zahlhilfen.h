// SPDX-License-Identifier: MIT
// Helpers shared by the number tests and the number fuzz target.
#pragma once

#include <string>
#include <vector>

// Bytes that, standing right behind a line, would change what it reads as if
// a reader looked past its end: digits, a separator, a point, the exponent
// letters and "x".
inline const std::vector<std::string>& HinterDerZeile() {
  static const std::vector<std::string> bytes = {"0", "7", "_", "_1", ".", ".5", "e", "e5", "p", "p0", "x", "f", "1_0p1"};
  return bytes;
}
