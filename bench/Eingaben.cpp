// SPDX-License-Identifier: MIT
#include "Eingaben.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// splitmix64: the same numbers from every compiler and standard library,
// unlike the distributions of <random>.
std::uint64_t weiter(std::uint64_t& zustand) {
  std::uint64_t z = (zustand += 0x9e3779b97f4a7c15);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

struct Zufall {
  std::uint64_t& zustand;
  std::uint64_t bis(std::uint64_t grenze) { return weiter(zustand) % grenze; }  // [0, grenze)
  bool mitWahrscheinlichkeit(unsigned prozent) { return bis(100) < prozent; }
  void ziffern(std::string& text, std::uint64_t anzahl) {
    for (std::uint64_t i = 0; i < anzahl; ++i) text += static_cast<char>('0' + bis(10));
  }
};

std::string realistisch(Zufall zufall) {
  std::string text = zufall.mitWahrscheinlichkeit(50) ? "-" : "";
  // Four fifths within the range, the rest up to 100,000 in size.
  const std::uint64_t ganz = zufall.mitWahrscheinlichkeit(80) ? zufall.bis(100) : 101 + zufall.bis(99'900);
  text += std::to_string(ganz);
  const std::uint64_t nachkomma = zufall.bis(7);
  if (nachkomma > 0) {
    text += '.';
    zufall.ziffern(text, nachkomma);
  }
  return text;
}

std::string langziffern(Zufall zufall) {
  std::string text = zufall.mitWahrscheinlichkeit(50) ? "-" : "";
  text += std::to_string(zufall.bis(100));
  text += '.';
  zufall.ziffern(text, 15 + zufall.bis(14));
  return text;
}

std::string hexadezimal(Zufall zufall) {
  // A uniform 53-bit mantissa, scaled below 2^7; values in (100, 128) are
  // skipped by the dialogue like any value outside the range.
  const auto mantisse = static_cast<double>(zufall.bis(std::uint64_t{1} << 53));
  double wert = std::ldexp(mantisse, -53 + 7 - static_cast<int>(zufall.bis(12)));
  if (zufall.mitWahrscheinlichkeit(50)) wert = -wert;
  char text[64];
  std::snprintf(text, sizeof text, "%a", wert);
  return text;
}

}  // namespace

std::optional<Wertart> WertartAusName(std::string_view name) {
  if (name == "realistisch") return Wertart::Realistisch;
  if (name == "langziffern") return Wertart::Langziffern;
  if (name == "hexadezimal") return Wertart::Hexadezimal;
  return std::nullopt;
}

Eingaben::Eingaben(Wertart art, std::uint64_t saat) : art(art), zustand(saat) {}

std::string Eingaben::Naechste() {
  for (;;) {
    const Zufall zufall{zustand};
    std::string zeile = art == Wertart::Realistisch   ? realistisch(zufall)
                        : art == Wertart::Langziffern ? langziffern(zufall)
                                                         : hexadezimal(zufall);
    if (std::strtod(zeile.c_str(), nullptr) != -1) return zeile;
  }
}
