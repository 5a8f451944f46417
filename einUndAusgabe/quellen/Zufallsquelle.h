// SPDX-License-Identifier: MIT
// The random numbers behind EinUndAusgabe::Zufall: one generator for the
// process, seeded from the operating system at its first use.
#pragma once

#include <cstdint>

namespace einUndAusgabe::quellen {

// splitmix64 (Steele, Lea and Flood): one word of state, every 64-bit number
// once per period of 2^64, and the same numbers from every compiler.
class Splitmix64 {
 public:
  explicit constexpr Splitmix64(std::uint64_t saat) : zustand(saat) {}

  constexpr std::uint64_t Naechste() {
    std::uint64_t z = (zustand += 0x9e37'79b9'7f4a'7c15);
    z = (z ^ (z >> 30)) * 0xbf58'476d'1ce4'e5b9;
    z = (z ^ (z >> 27)) * 0x94d0'49bb'1331'11eb;
    return z ^ (z >> 31);
  }

 private:
  std::uint64_t zustand;
};

// A seed of all 64 bits from two draws of a source of 32-bit numbers (as
// std::random_device gives them): the first its upper half, the second its
// lower.
template <class Quelle>
std::uint64_t SaatAus(Quelle& quelle) {
  const std::uint64_t oben = static_cast<std::uint32_t>(quelle());
  const std::uint64_t unten = static_cast<std::uint32_t>(quelle());
  return (oben << 32) | unten;
}

// The next number of the process's generator.
std::uint64_t NaechsteZufallszahl();

// Starts the process's generator anew from the seed.
void LegeZufallFest(std::uint64_t saat);

}  // namespace einUndAusgabe::quellen
