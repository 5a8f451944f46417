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

enum class Eingabeart { Realistisch, Langziffern, Hexadezimal };

std::optional<Eingabeart> EingabeartAusName(std::string_view name);

class Eingaben {
 public:
  Eingaben(Eingabeart art, std::uint64_t saat = kStandardsaat);
  // The next line, without its line feed.
  std::string Naechste();

 private:
  Eingabeart art;
  std::uint64_t zustand;
};
