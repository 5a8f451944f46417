// SPDX-License-Identifier: MIT
// The fast fixed-point formatter against the standard library, byte for
// byte: every tie and every boundary that matters, and tens of millions of
// random values against std::to_chars(..., fixed, 6); the ends of the range
// against the C library's snprintf("%.6f"). The references write into
// buffers far larger than the formatter's own, and the formatter writes into
// a heap block of exactly kFestkommaLaenge bytes, which AddressSanitizer
// guards: a text that does not fit shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <limits>
#include <random>
#include <string>
#include <string_view>

#include "Umfang.h"
#include "einUndAusgabe/Festkomma.h"

using namespace einUndAusgabe;
using namespace einUndAusgabe::intern;

namespace {

// The edge of the formatter's integer path.
const double kGrenze = std::ldexp(1.0, kFestkommaGrenzexponent);

// Room for the longest text of any double, and more.
constexpr std::size_t kReichlich = 1'024;

std::string mitToChars(double wert) {
  char text[kReichlich];
  return std::string(text, std::to_chars(text, text + sizeof text, wert, std::chars_format::fixed, 6).ptr);
}

std::string mitSnprintf(double wert) {
  char text[kReichlich];
  const int laenge = std::snprintf(text, sizeof text, "%.6f", wert);
  return std::string(text, static_cast<std::size_t>(laenge));
}

// What the formatter writes, into a block of exactly its stated length.
std::string ist(double wert) {
  static const auto text = std::make_unique<char[]>(kFestkommaLaenge);
  const char* ende = SchreibeFestkomma(text.get(), wert);
  const auto laenge = static_cast<std::size_t>(ende - text.get());
  EXPECT_LE(laenge, kFestkommaLaenge);
  return std::string(text.get(), std::min(laenge, kFestkommaLaenge));
}

// Counts the values checked and stops at the first few differences, with
// the value in hexadecimal, so that a fault shows without a flood.
class Pruefung {
 public:
  explicit Pruefung(std::string (*referenz)(double) = mitToChars) : referenz(referenz) {}

  void pruefe(double wert) {
    ++anzahl;
    const std::string soll = referenz(wert);
    const std::string hat = ist(wert);
    if (soll != hat && ++fehler <= 5) {
      char hex[64];
      std::snprintf(hex, sizeof hex, "%a", wert);
      ADD_FAILURE() << hex << ": writes \"" << hat << "\", the reference \"" << soll << "\"";
    }
  }
  // The value and its neighbours up to two steps away on either side.
  void pruefeUmgebung(double wert) {
    double unten = wert;
    double oben = wert;
    pruefe(wert);
    for (int i = 0; i < 2; ++i) {
      unten = std::nextafter(unten, -std::numeric_limits<double>::infinity());
      oben = std::nextafter(oben, std::numeric_limits<double>::infinity());
      pruefe(unten);
      pruefe(oben);
    }
  }
  ~Pruefung() { EXPECT_EQ(fehler, 0u) << "of " << anzahl << " values"; }

 private:
  std::string (*referenz)(double);
  std::uint64_t anzahl = 0;
  std::uint64_t fehler = 0;
};

// A value exactly halfway between two six-decimal results is an odd multiple
// of 2^-7 (x * 10^6 = k + 1/2 needs x = (2k + 1) / (2^7 * 5^6)): all of them
// within [-100, 100], where everyday values lie, with both signs.
TEST(Festkomma, JederGleichstandBisHundert) {
  Pruefung pruefung;
  for (int zaehler = 1; zaehler <= 100 * 128; zaehler += 2) {
    const double wert = zaehler / 128.0;
    pruefung.pruefeUmgebung(wert);
    pruefung.pruefeUmgebung(-wert);
  }
}

// Ties beyond that range, up to the end of the fast path and past it.
// Every six decimals there are, 000000 to 999999, after every integer part
// up to 100 and after a few beyond: the nearest double to each such value
// lies far closer to it than half a unit of the sixth decimal.
TEST(Festkomma, JedeNachkommastelleUndJederGanzteilBisHundert) {
  Pruefung pruefung;
  for (int bruch = 0; bruch < 1'000'000; ++bruch) {
    const double ganz = bruch % 101 + (bruch % 997 == 0 ? 1e6 : 0);
    const double wert = ganz + bruch / 1e6;
    pruefung.pruefe(wert);
    pruefung.pruefe(-wert);
  }
}

TEST(Festkomma, GleichstaendeBisZurGrenze) {
  Pruefung pruefung;
  std::mt19937_64 zufall(1);
  for (std::int64_t i = 0; i < Zufallsfaelle(200'000); ++i) {
    const auto zaehler = static_cast<double>((zufall() % (std::uint64_t{1} << 40)) | 1);
    pruefung.pruefeUmgebung(std::ldexp(zaehler, -7 - static_cast<int>(zufall() % 30)));
  }
}

// The places where the result steps: around k / 10^6 and (k + 1/2) / 10^6
// for k near every power of ten, every carry into the integer part, and
// random k, with both signs.
TEST(Festkomma, Stufen) {
  Pruefung pruefung;
  const auto umStufe = [&pruefung](double k) {
    for (const double stufe : {k / 1e6, (k + 0.5) / 1e6}) {
      pruefung.pruefeUmgebung(stufe);
      pruefung.pruefeUmgebung(-stufe);
    }
  };
  for (double zehnerpotenz = 1; zehnerpotenz < kGrenze * 1e7; zehnerpotenz *= 10) {
    for (double abstand = -3; abstand <= 3; ++abstand) umStufe(zehnerpotenz + abstand);
  }
  for (double ganz = 0; ganz <= 1000; ++ganz) umStufe(ganz * 1e6 - 1);
  std::mt19937_64 zufall(2);
  for (std::int64_t i = 0; i < Zufallsfaelle(1'000'000); ++i) umStufe(static_cast<double>(zufall() % 100'000'001));
}

// The ends of the ranges: zeros, the smallest subnormal and normal values,
// the edge of the fast path, the largest double, infinities and NaN.
TEST(Festkomma, Grenzwerte) {
  Pruefung pruefung(mitSnprintf);
  for (const double wert : {0.0, std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(),
                            5e-7, 4.9999999999999998e-7, 1e-6, 100.0, kGrenze, kGrenze * 2,
                            std::numeric_limits<double>::max(), std::numeric_limits<double>::infinity()}) {
    pruefung.pruefeUmgebung(wert);
    pruefung.pruefeUmgebung(-wert);
  }
  // The longest text there is, that of -DBL_MAX, fills the room exactly.
  const double kleinste = -std::numeric_limits<double>::max();
  EXPECT_EQ(mitSnprintf(kleinste).size(), kFestkommaLaenge);
  EXPECT_EQ(ist(kleinste).size(), kFestkommaLaenge);
  // How a C library writes a NaN's sign differs from one to the next.
  Pruefung nan;
  nan.pruefe(std::numeric_limits<double>::quiet_NaN());
  nan.pruefe(-std::numeric_limits<double>::quiet_NaN());
}

// Random values: uniform in [-100, 100], any bit pattern below the
// edge of the fast path (so every exponent is met), and any bits at all.
TEST(Festkomma, ZufaelligeWerte) {
  Pruefung pruefung;
  std::mt19937_64 zufall(3);
  std::uniform_real_distribution<double> alltagsbereich(-100, 100);
  const auto grenzbits = std::bit_cast<std::uint64_t>(kGrenze);
  for (std::int64_t i = 0; i < Zufallsfaelle(10'000'000); ++i) {
    pruefung.pruefe(alltagsbereich(zufall));
    const std::uint64_t bits = zufall();
    pruefung.pruefe(std::bit_cast<double>((bits >> 1) % grenzbits | (bits << 63)));
    if (i % 10 == 0) pruefung.pruefe(std::bit_cast<double>(zufall()));
  }
}

}  // namespace
