// SPDX-License-Identifier: MIT
// The exact hexadecimal reference of the number tests, checked on its own:
// against values worked out by hand and, where the standard library has one,
// against std::from_chars on random texts of every size and magnitude.

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "Referenz.h"
#include "Umfang.h"

namespace {

template <class T>
auto bits(T wert) {
  return std::bit_cast<std::conditional_t<sizeof(T) == 8, std::uint64_t, std::uint32_t>>(wert);
}

TEST(Referenz, HexadezimalVonHand) {
  constexpr double kKleinste = std::numeric_limits<double>::denorm_min();
  constexpr double kGroesste = std::numeric_limits<double>::max();
  const struct {
    const char* text;
    std::optional<double> wert;
  } faelle[] = {
      {"0x1p0", 1.0}, {"-0x1.8p1", -3.0}, {"0x.8p0", 0.5}, {"0X1P-2", 0.25}, {"0x0p0", 0.0}, {"-0x0.000p99", -0.0},
      {"0x1p-1074", kKleinste}, {"0x1p-1075", 0.0}, {"0x1.0000000001p-1075", kKleinste}, {"0x3p-1076", kKleinste},
      {"0x1.8p-1074", 2 * kKleinste}, {"0x2.8p-1074", 2 * kKleinste}, {"-0x1p-1076", -0.0},
      {"0x1.fffffffffffffp1023", kGroesste}, {"0x1.fffffffffffff7ffp1023", kGroesste},
      {"0x1.fffffffffffff8p1023", std::nullopt}, {"0x1p1024", std::nullopt},
      // 2^53 + 1 and 2^53 + 3: ties, to the even neighbour.
      {"0x20000000000001p0", 9007199254740992.0}, {"0x20000000000003p0", 9007199254740996.0},
      {"0x1p99999999999999999999", std::nullopt}, {"0x1p-99999999999999999999", 0.0},
      // The texts on which glibc's strtod is one unit off, exact by rational arithmetic.
      {"0X79110384931156P-1077", std::bit_cast<double>(std::uint64_t{0x000F'2220'7092'622B})},
      {"0x342e378f190641p-1081", std::bit_cast<double>(std::uint64_t{0x0000'685C'6F1E'320D})},
      {"0x9a0b3e2d1e79ccp-1078", std::bit_cast<double>(std::uint64_t{0x0009'A0B3'E2D1'E79D})},
      {"0x3058470e5107f3p-1076", std::bit_cast<double>(std::uint64_t{0x000C'1611'C394'41FD})},
  };
  for (const auto& fall : faelle) {
    const auto wert = HexReferenz<double>(fall.text);
    ASSERT_EQ(wert.has_value(), fall.wert.has_value()) << fall.text;
    if (wert) {
      EXPECT_EQ(bits(*wert), bits(*fall.wert)) << fall.text;
    }
  }
  EXPECT_EQ(bits(*HexReferenz<float>("0x1.fffffep127")), bits(std::numeric_limits<float>::max()));
  EXPECT_FALSE(HexReferenz<float>("0x1.ffffffp127"));
  EXPECT_EQ(bits(*HexReferenz<float>("0x1.8p-149")), bits(2 * std::numeric_limits<float>::denorm_min()));
  EXPECT_EQ(bits(*HexReferenz<float>("0x1p-150")), bits(0.0f));
}

#if EINUNDAUSGABE_TEST_FROM_CHARS

// A random hexadecimal text whose value lies anywhere from below half the
// smallest subnormal T to beyond the largest, most of them near the ends.
template <class T>
std::string zufallstext(std::mt19937_64& zufall) {
  const auto bis = [&zufall](std::int64_t n) { return static_cast<std::int64_t>(zufall() % static_cast<std::uint64_t>(n)); };
  const std::int64_t ziffern = 1 + bis(bis(10) == 0 ? 60 : 20);
  const std::int64_t punkt = bis(ziffern + 1);
  std::string text = bis(2) == 0 ? "-" : "";
  text += "0x";
  for (std::int64_t i = 0; i < ziffern; ++i) {
    if (i == punkt) text += '.';
    text += "0123456789abcdefABCDEF"[bis(22)];
  }
  constexpr std::int64_t unten = std::numeric_limits<T>::min_exponent - std::numeric_limits<T>::digits;
  constexpr std::int64_t oben = std::numeric_limits<T>::max_exponent;
  const std::int64_t ort = bis(3) == 0 ? unten : bis(3) == 0 ? oben : unten + bis(oben - unten);
  text += "p" + std::to_string(ort - 4 * (punkt - 1) + bis(9) - 4);
  return text;
}

template <class T>
void vergleicheMitFromChars(std::int64_t runden) {
  std::mt19937_64 zufall(13);
  for (std::int64_t runde = 0; runde < runden; ++runde) {
    const std::string text = zufallstext<T>(zufall);
    const std::size_t anfang = text.find('x') + 1;
    T erwartet = 0;
    const auto [ende, fehler] = std::from_chars(text.data() + anfang, text.data() + text.size(), erwartet, std::chars_format::hex);
    ASSERT_EQ(ende, text.data() + text.size()) << text;
    const auto wert = HexReferenz<T>(text);
    if (fehler == std::errc::result_out_of_range) {
      // Beyond the range, or below it (then the reference gives a zero).
      ASSERT_TRUE(!wert || *wert == 0) << text;
      continue;
    }
    ASSERT_TRUE(wert) << text;
    const T mitVorzeichen = text[0] == '-' ? -erwartet : erwartet;
    ASSERT_EQ(bits(*wert), bits(mitVorzeichen)) << text << " (reference against std::from_chars)";
  }
}

TEST(Referenz, HexadezimalWieFromChars) {
  vergleicheMitFromChars<double>(Zufallsfaelle(300'000));
  vergleicheMitFromChars<float>(Zufallsfaelle(300'000));
}

#endif

}  // namespace
