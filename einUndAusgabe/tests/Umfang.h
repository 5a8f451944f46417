// SPDX-License-Identifier: MIT
// How many random cases the long tests take: all of them, or on a slow target
// (an emulated CPU) the percentage that EINUNDAUSGABE_TESTUMFANG gives, never
// fewer than one.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

inline std::int64_t Zufallsfaelle(std::int64_t alle) {
  static const std::int64_t prozent = [] {
    const char* wert = std::getenv("EINUNDAUSGABE_TESTUMFANG");
    const long zahl = wert != nullptr ? std::strtol(wert, nullptr, 10) : 100;
    return std::clamp<std::int64_t>(zahl, 1, 100);
  }();
  return std::max<std::int64_t>(1, alle * prozent / 100);
}
