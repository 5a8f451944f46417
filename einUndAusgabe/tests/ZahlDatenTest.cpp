// SPDX-License-Identifier: MIT
// The public data set of decimal strings with their correctly rounded double
// (and, in most files, float) values: every string must give exactly the
// listed bits, and every string whose listed value is infinite must fail.

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

#include "Zahl.h"

using namespace einUndAusgabe::quellen;

namespace {

namespace fs = std::filesystem;

// The data set is kept outside the repository; the build's setting of the
// same name reaches the test in its environment.
fs::path datenordner() {
  const char* pfad = std::getenv("EINUNDAUSGABE_FLOAT_CASES");
  return pfad != nullptr ? pfad : "";
}

// A line is "<f16> <f32> <f64> <string>" with the bits in hexadecimal, or
// "<f64> <string>" in the files that give doubles only.
struct Datenzeile {
  std::optional<std::uint32_t> floatBits;
  std::uint64_t doubleBits = 0;
  std::string text;
};

template <class Bits>
std::optional<Bits> hexBits(const std::string& feld, std::size_t stellen) {
  Bits bits = 0;
  const auto [ende, fehler] = std::from_chars(feld.data(), feld.data() + feld.size(), bits, 16);
  if (feld.size() != stellen || fehler != std::errc{} || ende != feld.data() + feld.size()) return std::nullopt;
  return bits;
}

std::optional<Datenzeile> zerlege(const std::string& zeile) {
  std::istringstream felder(zeile);
  std::vector<std::string> teile;
  for (std::string teil; felder >> teil;) teile.push_back(teil);
  Datenzeile daten;
  if (teile.size() == 4 && hexBits<std::uint16_t>(teile[0], 4)) {
    daten.floatBits = hexBits<std::uint32_t>(teile[1], 8);
    if (!daten.floatBits) return std::nullopt;
  } else if (teile.size() != 2) {
    return std::nullopt;
  }
  const auto doubleBits = hexBits<std::uint64_t>(teile[teile.size() - 2], 16);
  if (!doubleBits) return std::nullopt;
  daten.doubleBits = *doubleBits;
  daten.text = teile.back();
  return daten;
}

// Whether the text reads as the listed bits, or fails if they are infinite.
template <class T, class Bits>
bool richtig(const std::string& text, Bits erwartet) {
  const auto wert = ZahlAusText<T>(text);
  if (erwartet == std::bit_cast<Bits>(std::numeric_limits<T>::infinity())) return !wert;
  return wert && std::bit_cast<Bits>(*wert) == erwartet;
}

TEST(ZahlDaten, JedeZeichenketteGibtDieAngegebenenBits) {
  const fs::path ordner = datenordner();
  if (ordner.empty() || !fs::is_directory(ordner)) {
    GTEST_SKIP() << "data set not found at " << ordner
                 << "; configure with -DEINUNDAUSGABE_FLOAT_CASES=<the float-cases folder> to run this test";
  }
  std::size_t doubles = 0;
  std::size_t floats = 0;
  std::size_t fehler = 0;
  for (const auto& eintrag : fs::recursive_directory_iterator(ordner)) {
    if (!eintrag.is_regular_file() || eintrag.path().extension() != ".txt") continue;
    std::ifstream datei(eintrag.path());
    std::string zeile;
    std::size_t nummer = 0;
    while (std::getline(datei, zeile)) {
      ++nummer;
      const auto daten = zerlege(zeile);
      ASSERT_TRUE(daten) << eintrag.path() << ":" << nummer << " is not in the expected format";
      const auto melde = [&](const char* typ) {
        if (++fehler <= 20) ADD_FAILURE() << eintrag.path().filename() << ":" << nummer << " \"" << daten->text << "\" as " << typ;
      };
      ++doubles;
      if (!richtig<double>(daten->text, daten->doubleBits)) melde("double");
      if (daten->floatBits) {
        ++floats;
        if (!richtig<float>(daten->text, *daten->floatBits)) melde("float");
      }
    }
  }
  EXPECT_EQ(fehler, 0u) << "of " << doubles << " doubles and " << floats << " floats";
  EXPECT_GT(doubles, 200'000u) << "the data set in " << ordner << " looks incomplete";
  EXPECT_GT(floats, 50'000u) << "the data set in " << ordner << " looks incomplete";
}

}  // namespace
