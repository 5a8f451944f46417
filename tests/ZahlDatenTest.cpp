// The public data set of decimal strings with their correctly rounded double
// values: every string must give exactly the listed bits, and every string
// whose listed value is infinite must fail.

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>

#include "einUndAusgabe/Zahl.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kUnendlichBits = 0x7FF0000000000000;

// The data set is kept outside the repository; STATISTIK_FLOAT_CASES points
// elsewhere than the folder beside the checkout.
fs::path datenordner() {
  if (const char* pfad = std::getenv("STATISTIK_FLOAT_CASES"); pfad != nullptr && *pfad != '\0') return pfad;
  return STATISTIK_FLOAT_CASES;
}

// Lines end in "<f64 bits in hex> <string>"; earlier columns hold other widths.
struct Datenzeile {
  std::uint64_t bits = 0;
  std::string_view text;
};

std::optional<Datenzeile> zerlege(std::string_view zeile) {
  const auto letzteLuecke = zeile.rfind(' ');
  if (letzteLuecke == std::string_view::npos) return std::nullopt;
  const auto davor = zeile.rfind(' ', letzteLuecke - 1);
  const std::size_t bitsAnfang = davor == std::string_view::npos ? 0 : davor + 1;
  Datenzeile daten;
  const char* bitsEnde = zeile.data() + letzteLuecke;
  const auto [ende, fehler] = std::from_chars(zeile.data() + bitsAnfang, bitsEnde, daten.bits, 16);
  if (fehler != std::errc{} || ende != bitsEnde || letzteLuecke - bitsAnfang != 16) return std::nullopt;
  daten.text = zeile.substr(letzteLuecke + 1);
  return daten;
}

TEST(ZahlDaten, JedeZeichenketteGibtDieAngegebenenBits) {
  const fs::path ordner = datenordner();
  if (!fs::is_directory(ordner)) {
    GTEST_SKIP() << "data set not found at " << ordner
                 << "; set STATISTIK_FLOAT_CASES to the float-cases folder to run this test";
  }
  std::size_t geprueft = 0;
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
      const auto wert = ZahlAusText(daten->text);
      const bool richtig = daten->bits == kUnendlichBits
                               ? !wert.has_value()
                               : wert && std::bit_cast<std::uint64_t>(*wert) == daten->bits;
      ++geprueft;
      if (!richtig && ++fehler <= 20) {
        ADD_FAILURE() << eintrag.path().filename() << ":" << nummer << " \"" << daten->text << "\" gives "
                      << (wert ? std::to_string(std::bit_cast<std::uint64_t>(*wert)) : "failure");
      }
    }
  }
  EXPECT_EQ(fehler, 0u) << "of " << geprueft << " strings";
  EXPECT_GT(geprueft, 100'000u) << "the data set in " << ordner << " looks incomplete";
}

}  // namespace
