// SPDX-License-Identifier: MIT
// The text of a number written without a format, against references from
// outside the library, and read back by the library's own readers:
// - doubles as Python's repr writes them;
// - floats and long doubles with the digits that KuerzesteZiffern.py gives,
//   the rule of shortest digits written out with exact fractions;
// - many random values by Python's rule of where an exponent is written,
//   written out here on the shortest digits of std::to_chars.

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <locale>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Umfang.h"
#include "Zahl.h"
#include "Zahltext.h"

using namespace einUndAusgabe::quellen;

namespace {

template <class Zahl>
std::string text(Zahl wert) {
  char puffer[kZahltextLaenge];
  char* ende = SchreibeZahl(puffer, wert);
  return std::string(puffer, static_cast<std::size_t>(ende - puffer));
}

// Python writes a whole number with ".0" ("100000.0"); the library does not.
std::string ohnePunktNull(std::string repr) {
  if (repr.ends_with(".0")) repr.resize(repr.size() - 2);
  return repr;
}

TEST(Zahltext, DoubleWiePythonsRepr) {
  constexpr double kUnendlich = std::numeric_limits<double>::infinity();
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  // Python 3.11: print(repr(wert)) for each value, written as the same literal.
  const struct {
    double wert;
    std::string repr;
  } faelle[] = {
      {100000.0, "100000.0"},
      {0.0001, "0.0001"},
      {1500000.0, "1500000.0"},
      {1e16, "1e+16"},
      {9999999999999998.0, "9999999999999998.0"},
      {0.00009999999999999999, "9.999999999999999e-05"},
      {1e-5, "1e-05"},
      {123456789012345680.0, "1.2345678901234568e+17"},
      {5e-324, "5e-324"},
      {1.5e-323, "1.5e-323"},
      {2.2250738585072014e-308, "2.2250738585072014e-308"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
      {0.1, "0.1"},
      {1.0 / 3, "0.3333333333333333"},
      {-42.5, "-42.5"},
      {1e15, "1000000000000000.0"},
      {1234567890123456.7, "1234567890123456.8"},
      {0.001, "0.001"},
      {9007199254740992.0, "9007199254740992.0"},
      {1e22, "1e+22"},
      {0.30000000000000004, "0.30000000000000004"},
      {-0.0001, "-0.0001"},
      {-0.0, "-0.0"},
      {0.0, "0.0"},
      {1.0, "1.0"},
      {12.5, "12.5"},
      {-1500.75, "-1500.75"},
      {1e-7, "1e-07"},
      {3.141592653589793, "3.141592653589793"},
      {1e100, "1e+100"},
      {-1e16, "-1e+16"},
      {0.00012345, "0.00012345"},
      {99999999999999.99, "99999999999999.98"},
      {1e23, "1e+23"},
      {9.223372036854776e18, "9.223372036854776e+18"},
      {4.35, "4.35"},
      {0.000999, "0.000999"},
      {123456.789, "123456.789"},
      {-2.5e-5, "-2.5e-05"},
      {65536.0, "65536.0"},
      {1e21, "1e+21"},
      {kUnendlich, "inf"},
      {-kUnendlich, "-inf"},
      {kNaN, "nan"},
      {-kNaN, "nan"},
  };
  for (const auto& fall : faelle) EXPECT_EQ(text(fall.wert), ohnePunktNull(fall.repr)) << fall.repr;
}

TEST(Zahltext, FloatMitKuerzestenZiffern) {
  // printf '%s\n' <Python input> | python3 KuerzesteZiffern.py float
  const struct {
    float wert;
    const char* erwartet;
  } faelle[] = {
      {0.1f, "0.1"},                      // 0.1
      {1e-5f, "1e-05"},                   // 1e-5
      {16777216.0f, "16777216"},          // 16777216
      {1e16f, "1e+16"},                   // 1e16
      {0x8e1bc9p30f, "9999999000000000"}, // 0x8e1bc9p30, the float below 1e16
      {0.0001f, "0.0001"},                // 0.0001
      {0x1.fffffep127f, "3.4028235e+38"}, // 0x1.fffffep127
      {0x1p-149f, "1e-45"},               // 0x1p-149
      {0x1p-126f, "1.1754944e-38"},       // 0x1p-126
      {3.14159265f, "3.1415927"},         // 3.14159265
      {100000.0f, "100000"},              // 100000
      {123456.789f, "123456.79"},         // 123456.789
      {-2.5e-5f, "-2.5e-05"},             // -2.5e-5
      {1.5e10f, "15000000000"},           // 1.5e10
      {0x1.000002p0f, "1.0000001"},       // 0x1.000002p0
      {-0.0f, "-0"},
  };
  for (const auto& fall : faelle) EXPECT_EQ(text(fall.wert), fall.erwartet);
}

// The digits of a long double are those of its own precision: the texts for
// the three formats it has (the 53 bits of a double with Visual C++, the 64
// of x87, the 113 of IEEE quad on 64-bit ARM Linux).
TEST(Zahltext, LongDoubleMitDenZiffernSeinerGenauigkeit) {
  constexpr int kBits = std::numeric_limits<long double>::digits;
  ASSERT_TRUE(kBits == 53 || kBits == 64 || kBits == 113) << kBits;
  // printf '%s\n' <Python input> | python3 KuerzesteZiffern.py double (x87, quad)
  const struct {
    long double wert;
    const char* doppelt;
    const char* x87;
    const char* quad;
  } faelle[] = {
      // 1/3
      {1.0L / 3, "0.3333333333333333", "0.33333333333333333334", "0.3333333333333333333333333333333333"},
      // 0.1
      {0.1L, "0.1", "0.1", "0.1"},
      // 0x1.0000000000000002p0
      {0x1.0000000000000002p0L, "1", "1.0000000000000000001", "1.0000000000000000001084202172485504"},
      // 0x1.999999999999ap-4, the double 0.1
      {0x1.999999999999ap-4L, "0.1", "0.10000000000000000555", "0.1000000000000000055511151231257827"},
      // 9999999999999999.5
      {9999999999999999.5L, "1e+16", "9999999999999999.5", "9999999999999999.5"},
      // 1e16, 1e-5, 0.0001, 100000
      {1e16L, "1e+16", "1e+16", "1e+16"},
      {1e-5L, "1e-05", "1e-05", "1e-05"},
      {0.0001L, "0.0001", "0.0001", "0.0001"},
      {100000.0L, "100000", "100000", "100000"},
      // 18446744073709551616
      {18446744073709551616.0L, "1.8446744073709552e+19", "1.8446744073709551616e+19", "1.8446744073709551616e+19"},
      // 12345678901234567890
      {12345678901234567890.0L, "1.2345678901234567e+19", "1.234567890123456789e+19", "1.234567890123456789e+19"},
      // 123456789012345.678
      {123456789012345.678L, "123456789012345.67", "123456789012345.678", "123456789012345.678"},
      // -2.5e-5
      {-2.5e-5L, "-2.5e-05", "-2.5e-05", "-2.5e-05"},
      // The largest, the smallest subnormal and the smallest normal value.
      {std::numeric_limits<long double>::max(), "1.7976931348623157e+308", "1.189731495357231765e+4932",
       "1.189731495357231765085759326628007e+4932"},
      {std::numeric_limits<long double>::denorm_min(), "5e-324", "4e-4951", "6e-4966"},
      {std::numeric_limits<long double>::min(), "2.2250738585072014e-308", "3.3621031431120935063e-4932",
       "3.3621031431120935062626778173217526e-4932"},
      {-0.0L, "-0", "-0", "-0"},
      {std::numeric_limits<long double>::infinity(), "inf", "inf", "inf"},
      {-std::numeric_limits<long double>::quiet_NaN(), "nan", "nan", "nan"},
  };
  for (const auto& fall : faelle) {
    EXPECT_EQ(text(fall.wert), kBits == 53 ? fall.doppelt : kBits == 64 ? fall.x87 : fall.quad);
  }
}

// Python's rule (CPython's float_repr_style "short"): with a decimal
// exponent decpt (the value is 0.d1d2... times 10^decpt), the digits are
// written positionally when -4 < decpt <= 16, and with an exponent otherwise.
// Here on the scientific shortest digits of std::to_chars, "d.ddde+XX",
// whose exponent is decpt - 1.
template <class Zahl>
std::string nachPythonsRegel(Zahl wert) {
  char puffer[128];
  const std::string wissenschaftlich(puffer, std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::scientific).ptr);
  const std::size_t e = wissenschaftlich.find('e');
  const int decpt = std::stoi(wissenschaftlich.substr(e + 1)) + 1;
  if (decpt <= -4 || decpt > 16) return wissenschaftlich;
  std::string ziffern = wissenschaftlich.substr(0, e);
  std::string vorzeichen;
  if (ziffern.front() == '-') {
    vorzeichen = "-";
    ziffern.erase(0, 1);
  }
  if (ziffern.size() > 1) ziffern.erase(1, 1);
  const auto stellen = static_cast<std::size_t>(std::abs(decpt));
  if (decpt <= 0) return vorzeichen + "0." + std::string(stellen, '0') + ziffern;
  if (ziffern.size() <= stellen) return vorzeichen + ziffern + std::string(stellen - ziffern.size(), '0');
  return vorzeichen + ziffern.insert(stellen, ".");
}

// Random values of every size: any bit pattern, subnormals, values of the
// size people type, whole numbers, and the values around the powers of ten
// where an exponent starts or ends.
template <class Zahl, class Bits>
std::vector<Zahl> zufallswerte(std::size_t anzahl) {
  std::mt19937_64 zufall(20261221);
  std::uniform_real_distribution<double> alltag(0, 1000);
  std::vector<Zahl> werte;
  for (const Zahl zehnerpotenz : {Zahl(1e-5), Zahl(1e-4), Zahl(1e15), Zahl(1e16), Zahl(1e17)}) {
    Zahl wert = zehnerpotenz;
    for (int i = 0; i < 8; ++i) wert = std::nextafter(wert, Zahl(0));
    for (int i = 0; i < 16; ++i, wert = std::nextafter(wert, Zahl(1e30))) werte.push_back(wert);
  }
  while (werte.size() < anzahl) {
    Zahl wert = 0;
    const auto roh = static_cast<Bits>(zufall());
    switch (werte.size() % 4) {
      case 0: wert = std::bit_cast<Zahl>(roh); break;
      case 1: wert = std::bit_cast<Zahl>(static_cast<Bits>(roh >> (sizeof(Bits) * 8 - std::numeric_limits<Zahl>::digits + 1))); break;
      case 2: wert = static_cast<Zahl>(alltag(zufall)); break;
      default: wert = static_cast<Zahl>(roh >> (zufall() % (sizeof(Bits) * 8))); break;
    }
    if (std::isfinite(wert)) werte.push_back(wert);
  }
  return werte;
}

template <class Zahl, class Bits>
void pruefeZufallswerte(std::size_t anzahl) {
  for (const Zahl wert : zufallswerte<Zahl, Bits>(anzahl)) {
    const std::string geschrieben = text(wert);
    ASSERT_EQ(geschrieben, nachPythonsRegel(wert));
    const auto zurueck = ZahlAusText<Zahl>(geschrieben);
    ASSERT_TRUE(zurueck.has_value()) << geschrieben;
    ASSERT_EQ(std::bit_cast<Bits>(*zurueck), std::bit_cast<Bits>(wert)) << geschrieben;
  }
}

TEST(Zahltext, ZufaelligeDoublesUndFloatsNachPythonsRegelUndZurueckGelesen) {
  const auto anzahl = static_cast<std::size_t>(Zufallsfaelle(100'000));
  pruefeZufallswerte<double, std::uint64_t>(anzahl);
  pruefeZufallswerte<float, std::uint32_t>(anzahl);
}

// A long double read by streams in the C locale, whose reader is the C
// library's strtold.
long double liesLang(const std::string& text) {
  std::istringstream ein(text);
  ein.imbue(std::locale::classic());
  long double wert = 0;
  ein >> wert;
  return wert;
}

// Whether std::to_chars writes a long double at its own precision here (some
// standard libraries write it as the nearest double).
bool toCharsSchreibtLongDoubleGanz() {
  const long double wert = std::nextafter(1.0L, 2.0L);
  char puffer[128];
  return liesLang(std::string(puffer, std::to_chars(puffer, puffer + sizeof puffer, wert).ptr)) == wert;
}

// Long doubles with random bits in all of their mantissa, of every size.
std::vector<long double> zufallsLongDoubles(std::size_t anzahl) {
  std::mt19937_64 zufall(20261222);
  std::uniform_int_distribution<int> exponent(std::numeric_limits<long double>::min_exponent - 64,
                                              std::numeric_limits<long double>::max_exponent - 64);
  std::vector<long double> werte;
  while (werte.size() < anzahl) {
    const long double mantisse = static_cast<long double>(zufall()) + std::ldexp(static_cast<long double>(zufall()), -64);
    const long double wert = std::ldexp(mantisse, exponent(zufall));
    if (std::isfinite(wert)) werte.push_back(werte.size() % 2 == 0 ? wert : -wert);
  }
  return werte;
}

// Every long double text reads back as the same long double; LeseDouble's
// reader makes it the double nearest to the long double, unless that lies
// exactly half-way between two doubles: the shortest digits then lie a
// little to one side, and give the double on that side.
TEST(Zahltext, ZufaelligeLongDoublesLesenSichZurueck) {
  const bool toCharsGanz = toCharsSchreibtLongDoubleGanz();
  for (const long double wert : zufallsLongDoubles(static_cast<std::size_t>(Zufallsfaelle(20'000)))) {
    const std::string geschrieben = text(wert);
    ASSERT_EQ(liesLang(geschrieben), wert) << geschrieben;
    if (toCharsGanz) {
      ASSERT_EQ(geschrieben, nachPythonsRegel(wert));
    }
    const double doppelt = static_cast<double>(wert);
    const bool haelfte = std::isfinite(doppelt) &&
                         wert == (static_cast<long double>(doppelt) + std::nextafter(doppelt, wert > doppelt ? 1e308 : -1e308)) / 2;
    const auto alsDouble = ZahlAusText<double>(geschrieben);
    if (!haelfte && std::isfinite(doppelt)) {
      ASSERT_EQ(alsDouble, doppelt) << geschrieben;
    }
  }
}

int ziffernVon(const std::string& wissenschaftlich) {
  return static_cast<int>(wissenschaftlich.find('e')) - (wissenschaftlich.find('.') == std::string::npos ? 0 : 1) -
         (wissenschaftlich.front() == '-' ? 1 : 0);
}

std::string wissenschaftlichMit(long double wert, int ziffern) {
  char puffer[128];
  return std::string(puffer, std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::scientific, ziffern - 1).ptr);
}

// Whether the C library under the streams is seen to convert the value
// inexactly: it writes another nearest text of as many digits as the search
// found, or as the shortest has, than std::to_chars does, or reads back the
// text of one digit fewer than the shortest, which a correct reader never
// does. (MinGW's does both; Wine's C++ runtime writes six digits for a
// precision of 0.)
bool cBibliothekIrrtBei(long double wert, const std::string& kuerzeste, const std::string& perStrom) {
  for (const int ziffern : {ziffernVon(perStrom), ziffernVon(kuerzeste)}) {
    std::ostringstream aus;
    aus.imbue(std::locale::classic());
    aus << std::scientific << std::setprecision(ziffern - 1) << wert;
    if (aus.str() != wissenschaftlichMit(wert, ziffern)) return true;
  }
  return ziffernVon(kuerzeste) > 1 && liesLang(wissenschaftlichMit(wert, ziffernVon(kuerzeste) - 1)) == wert;
}

// Where std::to_chars writes long doubles whole, it is the reference for the
// digits that the streams find where it does not: over random values, over
// the powers of two, where the values below lie twice as close as those
// above, and over the values just below the powers of ten, whose text of
// nines that misses carries past its first digit. The search takes the C
// library's conversions on trust.
TEST(Zahltext, LongDoublePerStromWieToChars) {
  if (!toCharsSchreibtLongDoubleGanz()) GTEST_SKIP() << "std::to_chars writes long double as a double here";
  std::vector<long double> werte = zufallsLongDoubles(static_cast<std::size_t>(Zufallsfaelle(5'000)));
  const int schritt = static_cast<int>(100 / Zufallsfaelle(100));
  for (int exponent = std::numeric_limits<long double>::min_exponent - std::numeric_limits<long double>::digits;
       exponent < std::numeric_limits<long double>::max_exponent; exponent += schritt) {
    werte.push_back(std::ldexp(1.0L, exponent));
  }
  for (int exponent = std::numeric_limits<long double>::min_exponent10;
       exponent <= std::numeric_limits<long double>::max_exponent10; exponent += schritt) {
    werte.push_back(std::nextafter(liesLang("1e" + std::to_string(exponent)), 0.0L));
  }
  for (const long double wert : werte) {
    char puffer[kZahltextLaenge];
    const std::string perStrom(puffer, SchreibeLangWissenschaftlichPerStrom(puffer, wert));
    const std::string kuerzeste(puffer, std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::scientific).ptr);
    char hex[128];
    const std::string alsHex(hex, std::to_chars(hex, hex + sizeof hex, wert, std::chars_format::hex).ptr);
    if (perStrom != kuerzeste && cBibliothekIrrtBei(wert, kuerzeste, perStrom)) {
      GTEST_SKIP() << "the C library converts long doubles inexactly here, as at " << alsHex;
    }
    ASSERT_EQ(perStrom, kuerzeste) << alsHex;
  }
}

// Whole numbers in decimal. LeseInteger's reader reads back every one of
// std::int64_t, and refuses what lies beyond.
TEST(Zahltext, GanzeZahlen) {
  const struct {
    unsigned long long wert;
    bool vorzeichen;
    const char* erwartet;
  } faelle[] = {
      {0, true, "0"},
      {static_cast<unsigned long long>(-42LL), true, "-42"},
      {static_cast<unsigned long long>(std::numeric_limits<long long>::min()), true, "-9223372036854775808"},
      {std::numeric_limits<long long>::max(), true, "9223372036854775807"},
      {std::numeric_limits<unsigned long long>::max(), false, "18446744073709551615"},
  };
  for (const auto& fall : faelle) {
    const std::string geschrieben =
        fall.vorzeichen ? text(static_cast<long long>(fall.wert)) : text(fall.wert);
    EXPECT_EQ(geschrieben, fall.erwartet);
    const auto zurueck = GanzzahlAusText(geschrieben);
    if (fall.vorzeichen) {
      EXPECT_EQ(zurueck, static_cast<long long>(fall.wert)) << geschrieben;
    } else {
      EXPECT_FALSE(zurueck.has_value()) << geschrieben;
    }
  }
}

}  // namespace
