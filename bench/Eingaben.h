// SPDX-License-Identifier: MIT
// Deterministic input for the benchmarks, one value per line.
//   realistisch: decimals with up to six fraction digits, a fifth of them
//     outside [-100, 100];
//   langziffern: 17 to 30 significant digits;
//   hexadezimal: doubles below 128 in size, in the %a form.
// No line reads as -1, so every line reaches the dialogue.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::uint64_t kStandardsaat = 20261221;

enum class Wertart { Realistisch, Langziffern, Hexadezimal };

std::optional<Wertart> WertartAusName(std::string_view name);

class Eingaben {
 public:
  Eingaben(Wertart art, std::uint64_t saat = kStandardsaat);
  // The next line, without its line feed.
  std::string Naechste();

 private:
  Wertart art;
  std::uint64_t zustand;
};
