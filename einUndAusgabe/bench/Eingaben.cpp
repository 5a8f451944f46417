// SPDX-License-Identifier: MIT
#include "Eingaben.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "einUndAusgabe/intern/Zeichen.h"

namespace {

using einUndAusgabe::intern::IstDezimalziffer;
using einUndAusgabe::quellen::Splitmix64;

struct Zufall {
  Splitmix64& erzeuger;
  std::uint64_t bis(std::uint64_t grenze) { return erzeuger.Naechste() % grenze; }  // [0, grenze)
  bool mitWahrscheinlichkeit(unsigned prozent) { return bis(100) < prozent; }
  template <std::size_t N>
  const char* eines(const char* const (&auswahl)[N]) { return auswahl[bis(N)]; }
  void ziffern(std::string& text, std::uint64_t anzahl) {
    for (std::uint64_t i = 0; i < anzahl; ++i) text += static_cast<char>('0' + bis(10));
  }
};

std::string realistisch(Zufall zufall, std::uint64_t grenze) {
  std::string text = zufall.mitWahrscheinlichkeit(50) ? "-" : "";
  // Four fifths within the range, the rest beyond it, up to 1000 times its bound.
  const std::uint64_t ganz =
      zufall.mitWahrscheinlichkeit(80) ? zufall.bis(grenze) : grenze + 1 + zufall.bis(999 * grenze);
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

// A uniform 53-bit mantissa, scaled below 2^hoechstens, in the %a form.
std::string hexadezimal(Zufall zufall, int hoechstens) {
  const auto mantisse = static_cast<double>(zufall.bis(std::uint64_t{1} << 53));
  const double wert = std::ldexp(mantisse, -53 + hoechstens - static_cast<int>(zufall.bis(12)));
  char text[64];
  std::snprintf(text, sizeof text, "%a", wert);
  return text;
}

// Decimals of up to three integer digits and 24 fraction digits, a fifth of
// them with an exponent; hexadecimals below 256; single underscores between
// two digits here and there; the words and the extremes now and then.
std::string formen(Zufall zufall) {
  if (zufall.mitWahrscheinlichkeit(2)) return zufall.eines({"inf", "-Infinity", "nan", "NaN", "1e-400", "-0"});
  std::string text;
  if (zufall.mitWahrscheinlichkeit(28)) {
    text = hexadezimal(zufall, 8);
  } else {
    std::uint64_t grenze = 1;
    for (std::uint64_t stellen = 1 + zufall.bis(3); stellen > 0; --stellen) grenze *= 10;
    text = std::to_string(zufall.bis(grenze));
    std::string bruch;
    zufall.ziffern(bruch, zufall.bis(25));
    if (!bruch.empty() || zufall.mitWahrscheinlichkeit(10)) text += "." + bruch;
    if (zufall.mitWahrscheinlichkeit(20)) {
      text += zufall.eines({"e", "E"});
      text += zufall.eines({"", "+", "-"});
      text += std::to_string(zufall.bis(30));
    }
  }
  if (zufall.mitWahrscheinlichkeit(20)) {
    std::string getrennt(1, text[0]);
    for (std::size_t i = 1; i < text.size(); ++i) {
      if (IstDezimalziffer(text[i - 1]) && IstDezimalziffer(text[i]) && zufall.mitWahrscheinlichkeit(10)) getrennt += '_';
      getrennt += text[i];
    }
    text = getrennt;
  }
  return zufall.eines({"", "-", "+"}) + text;
}

// The value of a line, separators left out: what the program reads it as.
double wert(std::string zeile) {
  std::erase(zeile, '_');
  return std::strtod(zeile.c_str(), nullptr);
}

}  // namespace

std::optional<Zeilenart> ZeilenartAusName(std::string_view name) {
  if (name == "realistisch") return Zeilenart::Realistisch;
  if (name == "langziffern") return Zeilenart::Langziffern;
  if (name == "hexadezimal") return Zeilenart::Hexadezimal;
  if (name == "formen") return Zeilenart::Formen;
  return std::nullopt;
}

Eingaben::Eingaben(Zeilenart art, std::uint64_t grenze, std::uint64_t saat) : art(art), grenze(grenze), erzeuger(saat) {}

std::string Eingaben::Naechste() {
  for (;;) {
    Zufall zufall{erzeuger};
    std::string zeile;
    switch (art) {
      case Zeilenart::Realistisch: zeile = realistisch(zufall, grenze); break;
      case Zeilenart::Langziffern: zeile = langziffern(zufall); break;
      case Zeilenart::Hexadezimal:
        // Below the least power of two above the bound: some lie beyond the
        // range, as in the realistic input.
        zeile = hexadezimal(zufall, static_cast<int>(std::bit_width(grenze)));
        if (zufall.mitWahrscheinlichkeit(50)) zeile = "-" + zeile;
        break;
      case Zeilenart::Formen: zeile = formen(zufall); break;
    }
    if (wert(zeile) != -1) return zeile;
  }
}
