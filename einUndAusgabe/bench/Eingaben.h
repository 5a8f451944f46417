// SPDX-License-Identifier: MIT
// Deterministic lines of numbers, one per line, for the benchmarks and for
// comparing two builds of a program byte for byte, around the range
// [-grenze, grenze] of the values that the program takes:
//   realistisch: decimals with up to six fraction digits, four fifths of
//     them less than grenze in size, the rest from grenze + 1 up to
//     1000 * grenze;
//   langziffern: 17 to 30 significant digits;
//   hexadezimal: doubles below the least power of two above grenze in size,
//     in the %a form, so that some lie beyond the range;
//   formen: every form a number may take: decimals with and without point
//     and exponent, hexadecimal, separators, signs, the words and values too
//     small for a double.
// No line reads as -1, the value that readings give for a line that is no
// number, so a program that stops there reads every line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Zufallsquelle.h"

inline constexpr std::uint64_t kStandardsaat = 20261221;

enum class Zeilenart { Realistisch, Langziffern, Hexadezimal, Formen };

std::optional<Zeilenart> ZeilenartAusName(std::string_view name);

class Eingaben {
 public:
  // grenze is at least 1.
  Eingaben(Zeilenart art, std::uint64_t grenze, std::uint64_t saat = kStandardsaat);
  // The next line, without its line feed.
  std::string Naechste();

 private:
  Zeilenart art;
  std::uint64_t grenze;
  einUndAusgabe::quellen::Splitmix64 erzeuger;
};
