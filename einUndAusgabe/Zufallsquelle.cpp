// SPDX-License-Identifier: MIT
#include "einUndAusgabe/Zufallsquelle.h"

#include <chrono>
#include <random>

namespace {

// splitmix64 (Steele, Lea and Flood): one word of state, every 64-bit number
// once per period of 2^64, and the same numbers from every compiler.
struct Erzeuger {
  std::uint64_t zustand = 0;
  bool gesaet = false;

  std::uint64_t naechste() {
    std::uint64_t z = (zustand += 0x9e37'79b9'7f4a'7c15);
    z = (z ^ (z >> 30)) * 0xbf58'476d'1ce4'e5b9;
    z = (z ^ (z >> 27)) * 0x94d0'49bb'1331'11eb;
    return z ^ (z >> 31);
  }
};

Erzeuger erzeuger;

// Two 32-bit numbers from the operating system's source; should there be
// none, the clock gives at least a seed that differs from run to run.
std::uint64_t saatVomSystem() {
  try {
    std::random_device quelle;
    return (static_cast<std::uint64_t>(quelle()) << 32) ^ quelle();
  } catch (...) {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  }
}

}  // namespace

std::uint64_t NaechsteZufallszahl() {
  if (!erzeuger.gesaet) LegeZufallFest(saatVomSystem());
  return erzeuger.naechste();
}

void LegeZufallFest(std::uint64_t saat) {
  erzeuger.zustand = saat;
  erzeuger.gesaet = true;
}
