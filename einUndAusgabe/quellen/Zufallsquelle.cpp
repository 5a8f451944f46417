// SPDX-License-Identifier: MIT
#include "Zufallsquelle.h"

#include <chrono>
#include <optional>
#include <random>

namespace einUndAusgabe::quellen {
namespace {

// From the operating system's source; should there be none, the clock
// gives at least a seed that differs from run to run.
std::uint64_t saatVomSystem() {
  try {
    std::random_device quelle;
    return SaatAus(quelle);
  } catch (...) {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  }
}

std::optional<Splitmix64>& erzeuger() {
  static std::optional<Splitmix64> einer;
  return einer;
}

}  // namespace

std::uint64_t NaechsteZufallszahl() {
  if (!erzeuger()) LegeZufallFest(saatVomSystem());
  return erzeuger()->Naechste();
}

void LegeZufallFest(std::uint64_t saat) { erzeuger().emplace(saat); }

}  // namespace einUndAusgabe::quellen
