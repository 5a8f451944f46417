// SPDX-License-Identifier: MIT
// Properties over many random doubles and random long texts (fixed seeds).

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "Referenz.h"
#include "Umfang.h"
#include "Zahl.h"

using namespace einUndAusgabe::quellen;

namespace {

std::uint64_t bits(double wert) { return std::bit_cast<std::uint64_t>(wert); }

// Magnitudes from all over the range: any bit pattern, subnormals, and
// ordinary values of the size people type.
std::vector<double> zufallsbetraege(std::size_t anzahl) {
  std::mt19937_64 zufall(20261221);
  std::uniform_real_distribution<double> alltag(0, 1000);
  std::vector<double> werte;
  while (werte.size() < anzahl) {
    double wert = 0;
    switch (werte.size() % 3) {
      case 0: wert = std::bit_cast<double>(zufall() & 0x7FFF'FFFF'FFFF'FFFF); break;
      case 1: wert = std::bit_cast<double>(zufall() & 0x000F'FFFF'FFFF'FFFF); break;
      default: wert = alltag(zufall); break;
    }
    if (std::isfinite(wert)) werte.push_back(wert);
  }
  return werte;
}

std::string kuerzeste(double wert) {
  char text[64];
  return std::string(text, std::to_chars(text, text + sizeof text, wert).ptr);
}

std::string hexadezimal(double wert) {
  char text[64];
  return "0x" + std::string(text, std::to_chars(text, text + sizeof text, wert, std::chars_format::hex).ptr);
}

struct Form {
  std::string text;  // without sign
  bool hex;
};

std::vector<Form> formen(double betrag) { return {{kuerzeste(betrag), false}, {hexadezimal(betrag), true}}; }

TEST(ZahlEigenschaften, KuerzesteUndHexadezimaleFormLesenSichZurueck) {
  for (const double betrag : zufallsbetraege(static_cast<std::size_t>(Zufallsfaelle(30'000)))) {
    for (const Form& form : formen(betrag)) {
      SCOPED_TRACE(form.text);
      const auto ohne = ZahlAusText(form.text);
      const auto plus = ZahlAusText("+" + form.text);
      const auto minus = ZahlAusText("-" + form.text);
      ASSERT_TRUE(ohne && plus && minus);
      EXPECT_EQ(bits(*ohne), bits(betrag));
      EXPECT_EQ(bits(*plus), bits(betrag));
      EXPECT_EQ(bits(*minus), bits(-betrag));
    }
  }
}

// Where one underscore may go into a text: between two digits of the mantissa
// or of the exponent, and directly after "0x" when a digit follows.
std::vector<bool> trennerErlaubt(const Form& form) {
  const std::string& text = form.text;
  const std::size_t mantisse = form.hex ? 2 : 0;
  const std::size_t exponent = std::min(text.find(form.hex ? 'p' : 'e'), text.size());
  std::vector<bool> ziffer(text.size());
  for (std::size_t i = mantisse; i < text.size(); ++i) {
    const auto zeichen = static_cast<unsigned char>(text[i]);
    ziffer[i] = (form.hex && i < exponent) ? std::isxdigit(zeichen) != 0 : std::isdigit(zeichen) != 0;
  }
  std::vector<bool> erlaubt(text.size() + 1);
  for (std::size_t i = 1; i < text.size(); ++i) erlaubt[i] = ziffer[i - 1] && ziffer[i];
  if (form.hex && ziffer[mantisse]) erlaubt[mantisse] = true;
  return erlaubt;
}

TEST(ZahlEigenschaften, TrennerZwischenZiffernBehaltenDenWertUndAnderswoScheitertDieZeile) {
  std::mt19937 zufall(4711);
  for (const double betrag : zufallsbetraege(static_cast<std::size_t>(Zufallsfaelle(5'000)))) {
    for (const Form& form : formen(betrag)) {
      const std::vector<bool> erlaubt = trennerErlaubt(form);
      for (std::size_t stelle = 0; stelle <= form.text.size(); ++stelle) {
        const std::string text = form.text.substr(0, stelle) + "_" + form.text.substr(stelle);
        const auto wert = ZahlAusText(text);
        if (erlaubt[stelle]) {
          ASSERT_TRUE(wert) << text;
          EXPECT_EQ(bits(*wert), bits(betrag)) << text;
        } else {
          EXPECT_FALSE(wert) << text;
        }
        EXPECT_FALSE(ZahlAusText(form.text.substr(0, stelle) + "__" + form.text.substr(stelle))) << text;
      }
      // Many separators at once, at random allowed places, from the back so the places stay valid.
      std::string text = form.text;
      for (std::size_t stelle = text.size() + 1; stelle-- > 0;) {
        if (erlaubt[stelle] && zufall() % 2 == 0) text.insert(stelle, "_");
      }
      const auto wert = ZahlAusText("-" + text);
      ASSERT_TRUE(wert) << text;
      EXPECT_EQ(bits(*wert), bits(-betrag)) << text;
    }
  }
}

// Texts of up to thousands of digits, decimal and hexadecimal, with exponents
// near the limits, against the references: strtod for decimals, the exact
// hexadecimal reference for the rest.
TEST(ZahlEigenschaften, LangeZufallstexteWieDieReferenz) {
  std::mt19937_64 zufall(99);
  const auto bis = [&zufall](std::int64_t n) { return static_cast<std::int64_t>(zufall() % static_cast<std::uint64_t>(n)); };
  const char* hexziffern = "0123456789abcdefABCDEF";
  for (std::int64_t runde = 0; runde < Zufallsfaelle(100'000); ++runde) {
    const bool hex = runde % 2 == 1;
    std::string text = bis(2) == 0 ? "-" : "";
    if (hex) text += "0x";
    const std::int64_t ziffern = 1 + bis(bis(20) == 0 ? 3'000 : 30);
    const std::int64_t punkt = bis(ziffern + 1);
    for (std::int64_t i = 0; i < ziffern; ++i) {
      if (i == punkt) text += '.';
      text += hex ? hexziffern[bis(22)] : static_cast<char>('0' + bis(10));
    }
    // Exponents that put the value anywhere from far below the subnormals to beyond the largest double.
    std::int64_t exponent = hex ? bis(2'400) - 1'200 : bis(700) - 350;
    if (bis(4) == 0) exponent -= hex ? 4 * punkt : punkt;
    text += (hex ? "p" : "e") + std::to_string(exponent);

    const auto erwartet = hex ? HexReferenz<double>(text) : DezimalReferenz<double>(text);
    const char* referenz = hex ? " (exact hexadecimal reference)" : " (strtod)";
    const auto wert = ZahlAusText(text);
    if (!erwartet) {
      EXPECT_FALSE(wert) << text << " is beyond the range by" << referenz;
    } else {
      ASSERT_TRUE(wert) << text << " refused, but it is a number by" << referenz;
      EXPECT_EQ(bits(*wert), bits(*erwartet)) << text << referenz;
    }
  }
}

// Short decimals, the kind people type, take a shortcut past the standard
// library when their digits form an exact double and their exponent an exact
// power of ten. Texts on both sides of each of those limits, and millions of
// random ones around them, must give what strtod gives.
TEST(ZahlEigenschaften, KurzeDezimalzahlenWieStrtod) {
  const auto vergleiche = [](const std::string& text) {
    const auto erwartet = DezimalReferenz<double>(text);
    ASSERT_TRUE(erwartet) << text;
    const auto wert = ZahlAusText(text);
    ASSERT_TRUE(wert) << text;
    EXPECT_EQ(bits(*wert), bits(*erwartet)) << text << " (strtod)";
  };

  const std::uint64_t genau = kGroessteGenaueGanzzahl;
  for (const std::uint64_t ziffern : {genau - 1, genau, genau + 1, genau + 2, std::uint64_t{9'999'999'999'999'999'999u}}) {
    for (auto exponent = -kGroessteGenauePotenz - 2; exponent <= kGroessteGenauePotenz + 2; ++exponent) {
      vergleiche(std::to_string(ziffern) + "e" + std::to_string(exponent));
      vergleiche("-" + std::to_string(ziffern) + "e" + std::to_string(exponent));
    }
  }

  // Every mantissa of up to four digits with every exponent of the shortcut.
  for (int ziffern = 0; ziffern < 10'000; ++ziffern) {
    for (auto exponent = -kGroessteGenauePotenz; exponent <= kGroessteGenauePotenz; ++exponent) {
      vergleiche(std::to_string(ziffern) + "e" + std::to_string(exponent));
    }
  }

  std::mt19937_64 zufall(7);
  const auto bis = [&zufall](std::uint64_t n) { return zufall() % n; };
  for (std::int64_t runde = 0; runde < Zufallsfaelle(10'000'000); ++runde) {
    std::string text = bis(2) == 0 ? "-" : "";
    const std::uint64_t ziffern = 1 + bis(20);
    const std::uint64_t punkt = bis(ziffern + 2);  // ziffern + 1: no point
    for (std::uint64_t i = 0; i < ziffern; ++i) {
      if (i == punkt) text += '.';
      text += static_cast<char>('0' + bis(10));
    }
    if (bis(2) == 0) text += "e" + std::to_string(static_cast<std::int64_t>(bis(61)) - 30);
    vergleiche(text);
  }
}

}  // namespace
