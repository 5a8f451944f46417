// SPDX-License-Identifier: MIT
// The fast fixed-point formatter against the standard library, byte for
// byte, at every number of decimals its integer path takes (0 to 6): every
// tie and every boundary that matters, and tens of millions of random values
// against std::to_chars(..., fixed, N); the ends of the range against the C
// library's snprintf("%.Nf"). The references write into buffers far larger
// than the formatter's own, and the formatter writes into a heap block of
// exactly the length of the longest text, which AddressSanitizer guards: a
// text that does not fit shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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
#include "Festkomma.h"

using namespace einUndAusgabe::quellen;

namespace {

// The edge of the formatter's integer path.
const double kGrenze = std::ldexp(1.0, kFestkommaGrenzexponent);

// Room for the longest text of any double, and more.
constexpr std::size_t kReichlich = 1'024;

// The decimals of the integer path.
constexpr int kStellen[] = {0, 1, 2, 3, 4, 5, 6};
static_assert(kStellen[std::size(kStellen) - 1] == kFestkommaGanzzahligBis);

// The longest text with that many decimals: that of -DBL_MAX.
std::size_t laengste(int stellen) { return kFestkommaLaenge - 6 + static_cast<std::size_t>(stellen) - (stellen == 0 ? 1 : 0); }

std::string mitToChars(double wert, int stellen) {
  // A NaN by the documented rule, where C and the libraries differ.
  if (std::isnan(wert)) return std::signbit(wert) ? "-nan" : "nan";
  char text[kReichlich];
  return std::string(text, std::to_chars(text, text + sizeof text, wert, std::chars_format::fixed, stellen).ptr);
}

std::string mitSnprintf(double wert, int stellen) {
  char text[kReichlich];
  const int laenge = std::snprintf(text, sizeof text, "%.*f", stellen, wert);
  return std::string(text, static_cast<std::size_t>(laenge));
}

// What the formatter writes, into a block of exactly the longest length.
std::string ist(double wert, int stellen) {
  static const auto bloecke = [] {
    std::array<std::unique_ptr<char[]>, std::size(kStellen)> erg;
    for (const int anzahl : kStellen) erg[static_cast<std::size_t>(anzahl)] = std::make_unique<char[]>(laengste(anzahl));
    return erg;
  }();
  char* const text = bloecke[static_cast<std::size_t>(stellen)].get();
  const std::size_t platz = laengste(stellen);
  const char* ende = SchreibeFestkommazahl(text, wert, stellen);
  const auto laenge = static_cast<std::size_t>(ende - text);
  EXPECT_LE(laenge, platz);
  return std::string(text, std::min(laenge, platz));
}

// Counts the values checked and stops at the first few differences, with
// the value in hexadecimal, so that a fault shows without a flood.
class Pruefung {
 public:
  explicit Pruefung(int nachkommastellen, std::string (*schreibweise)(double, int) = mitToChars)
      : stellen(nachkommastellen), referenz(schreibweise) {}

  void pruefe(double wert) {
    ++anzahl;
    const std::string soll = referenz(wert, stellen);
    const std::string hat = ist(wert, stellen);
    if (soll != hat && ++fehler <= 5) {
      char hex[64];
      std::snprintf(hex, sizeof hex, "%a", wert);
      ADD_FAILURE() << hex << " with " << stellen << " decimals: writes \"" << hat << "\", the reference \"" << soll << "\"";
    }
  }
  // The value and its neighbours up to that many steps away on either side.
  void pruefeUmgebung(double wert, int schritte = 2) {
    double unten = wert;
    double oben = wert;
    pruefe(wert);
    for (int i = 0; i < schritte; ++i) {
      unten = std::nextafter(unten, -std::numeric_limits<double>::infinity());
      oben = std::nextafter(oben, std::numeric_limits<double>::infinity());
      pruefe(unten);
      pruefe(oben);
    }
  }
  ~Pruefung() { EXPECT_EQ(fehler, 0u) << "of " << anzahl << " values with " << stellen << " decimals"; }

 private:
  int stellen;
  std::string (*referenz)(double, int);
  std::uint64_t anzahl = 0;
  std::uint64_t fehler = 0;
};

// A value exactly halfway between two results with N decimals is an odd
// multiple of 2^-(N+1) (x * 10^N = k + 1/2 needs x = (2k + 1) / (2^(N+1) *
// 5^N), a power of two below only where 5^N divides 2k + 1): all of them
// within [-100, 100], where everyday values lie, with both signs, and their
// neighbours as far as two units of 2^-56 reach from the smallest of them
// (the quickest path cuts the bits below 2^-56 and must see a tie there).
TEST(Festkomma, JederGleichstandBisHundert) {
  constexpr int kNachbarn = 16;  // 2 * 2^-56 in steps of 2^-59, those of 2^-7
  for (const int stellen : kStellen) {
    Pruefung pruefung(stellen);
    const double einheit = std::ldexp(1.0, -(stellen + 1));
    for (int zaehler = 1; zaehler * einheit <= 100; zaehler += 2) {
      pruefung.pruefeUmgebung(zaehler * einheit, kNachbarn);
      pruefung.pruefeUmgebung(-zaehler * einheit, kNachbarn);
    }
  }
}

// Every fraction there is, 0 to 10^N - 1, after every integer part up to
// 100 and after a few beyond: the nearest double to each such value lies
// far closer to it than half a unit of the last decimal.
TEST(Festkomma, JedeNachkommastelleUndJederGanzteilBisHundert) {
  for (const int stellen : kStellen) {
    Pruefung pruefung(stellen);
    const double skala = std::pow(10.0, stellen);
    for (int bruch = 0; bruch < static_cast<int>(skala); ++bruch) {
      const double ganz = bruch % 101 + (bruch % 997 == 0 ? 1e6 : 0);
      const double wert = ganz + bruch / skala;
      pruefung.pruefe(wert);
      pruefung.pruefe(-wert);
    }
  }
}

// Ties beyond that range, up to the end of the integer path and past it.
TEST(Festkomma, GleichstaendeBisZurGrenze) {
  std::mt19937_64 zufall(1);
  for (const int stellen : kStellen) {
    Pruefung pruefung(stellen);
    for (std::int64_t i = 0; i < Zufallsfaelle(stellen == 6 ? 200'000 : 40'000); ++i) {
      const auto zaehler = static_cast<double>((zufall() % (std::uint64_t{1} << 40)) | 1);
      pruefung.pruefeUmgebung(std::ldexp(zaehler, -(stellen + 1) - static_cast<int>(zufall() % 30)));
    }
  }
}

// The places where the result steps: around k / 10^N and (k + 1/2) / 10^N
// for k near every power of ten, every carry into the integer part, and
// random k, with both signs.
TEST(Festkomma, Stufen) {
  std::mt19937_64 zufall(2);
  for (const int stellen : kStellen) {
    Pruefung pruefung(stellen);
    const double skala = std::pow(10.0, stellen);
    const auto umStufe = [&](double k) {
      for (const double stufe : {k / skala, (k + 0.5) / skala}) {
        pruefung.pruefeUmgebung(stufe);
        pruefung.pruefeUmgebung(-stufe);
      }
    };
    for (double zehnerpotenz = 1; zehnerpotenz < kGrenze * skala * 10; zehnerpotenz *= 10) {
      for (double abstand = -3; abstand <= 3; ++abstand) umStufe(zehnerpotenz + abstand);
    }
    for (double ganz = 0; ganz <= 1000; ++ganz) umStufe(ganz * skala - 1);
    for (std::int64_t i = 0; i < Zufallsfaelle(stellen == 6 ? 1'000'000 : 100'000); ++i) {
      umStufe(static_cast<double>(zufall() % 100'000'001));
    }
  }
}

// The ends of the ranges: zeros, the smallest subnormal and normal values,
// the edges of the fast paths (below 100 less a unit of the last decimal,
// where the quickest one cuts the bits below 2^-56, and the end of the
// integer path), the largest double, infinities and NaN.
TEST(Festkomma, Grenzwerte) {
  // The C library's snprintf, where it rounds ties to even as C's rounding
  // mode asks; Wine's C runtime, for one, rounds 0.5 up to 1. There the
  // standard library's std::to_chars serves instead.
  const bool snprintfGenau = mitSnprintf(0.5, 0) == "0" && mitSnprintf(2.5, 0) == "2" && mitSnprintf(0.125, 2) == "0.12";
  for (const int stellen : kStellen) {
    Pruefung pruefung(stellen, snprintfGenau ? mitSnprintf : mitToChars);
    const double einheit = std::pow(10.0, -stellen);
    for (const double wert : {0.0, std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(),
                              std::ldexp(1.0, -57), std::ldexp(1.0, -56), std::ldexp(1.0, -4), 5e-7,
                              4.9999999999999998e-7, 1e-6, 0.5, 1.5, 2.5, 99.0, 99.5, 100 - einheit,
                              100 - einheit / 2, 100.0, kGrenze, kGrenze * 2, std::numeric_limits<double>::max(),
                              std::numeric_limits<double>::infinity()}) {
      pruefung.pruefeUmgebung(wert);
      pruefung.pruefeUmgebung(-wert);
    }
    // The longest text there is, that of -DBL_MAX, fills the room exactly.
    const double kleinste = -std::numeric_limits<double>::max();
    EXPECT_EQ(mitSnprintf(kleinste, stellen).size(), laengste(stellen));
    EXPECT_EQ(ist(kleinste, stellen).size(), laengste(stellen));
    // A NaN as glibc's printf writes it, with its sign: C leaves that open,
    // and std::to_chars of libc++ writes "-nan(ind)".
    EXPECT_EQ(ist(std::numeric_limits<double>::quiet_NaN(), stellen), "nan");
    EXPECT_EQ(ist(-std::numeric_limits<double>::quiet_NaN(), stellen), "-nan");
  }
}

// Every text of six decimals below 100, each after the one before: the
// nearest double to n / 10^6 lies far closer to it than half a unit of the
// sixth decimal, so its text is n's digits with the point before the last
// six, counted here digit by digit as on an odometer. On an emulated CPU
// every k-th number, with k from the share of its cases.
TEST(Festkomma, JederTextMitSechsStellenUnterHundert) {
  constexpr std::int64_t kAlle = 100'000'000;
  const std::int64_t schritt = kAlle / Zufallsfaelle(kAlle);
  char ziffern[8] = {'0', '0', '0', '0', '0', '0', '0', '0'};  // n, with leading zeros
  std::int64_t gezaehlt = 0;
  std::uint64_t fehler = 0;
  char text[kFestkommaLaenge];
  for (std::int64_t n = 0; n < kAlle; ++n) {
    if (n % schritt == 0) {
      ++gezaehlt;
      const double wert = static_cast<double>(n) / 1e6;
      const bool negativ = n % 1'000 == 7;
      std::string soll = negativ ? "-" : "";
      soll.append(ziffern + (ziffern[0] == '0' ? 1 : 0), ziffern + 2).append(".").append(ziffern + 2, 6);
      const char* ende = SchreibeFestkommazahl<6>(text, negativ ? -wert : wert);
      if (std::string_view(text, static_cast<std::size_t>(ende - text)) != soll && ++fehler <= 5) {
        ADD_FAILURE() << n << ": writes \"" << std::string_view(text, static_cast<std::size_t>(ende - text))
                      << "\", the odometer \"" << soll << "\"";
      }
    }
    for (int stelle = 7; stelle >= 0 && ++ziffern[stelle] > '9'; --stelle) ziffern[stelle] = '0';
  }
  EXPECT_EQ(fehler, 0u) << "of " << gezaehlt << " numbers";
}

// Random values: uniform in [-100, 100]; any bit pattern below 128 with
// each exponent from 2^-60 on equally likely, so that sizes where the
// quickest path cuts bits come as often as everyday ones; any bit pattern
// below the edge of the integer path (so every exponent is met); and any
// bits at all.
TEST(Festkomma, ZufaelligeWerte) {
  std::mt19937_64 zufall(3);
  std::uniform_real_distribution<double> alltagsbereich(-100, 100);
  const auto grenzbits = std::bit_cast<std::uint64_t>(kGrenze);
  constexpr std::uint64_t kMantisse = (std::uint64_t{1} << 52) - 1;
  constexpr std::uint64_t kExponentVon = 1023 - 60;
  constexpr std::uint64_t kExponenten = 60 + 7;  // 2^-60 <= size < 2^7
  for (const int stellen : kStellen) {
    Pruefung pruefung(stellen);
    for (std::int64_t i = 0; i < Zufallsfaelle(stellen == 6 ? 10'000'000 : 1'000'000); ++i) {
      pruefung.pruefe(alltagsbereich(zufall));
      const std::uint64_t klein = zufall();
      const std::uint64_t exponent = kExponentVon + zufall() % kExponenten;
      pruefung.pruefe(std::bit_cast<double>((klein & kMantisse) | exponent << 52 | (klein >> 63) << 63));
      const std::uint64_t bits = zufall();
      pruefung.pruefe(std::bit_cast<double>((bits >> 1) % grenzbits | (bits << 63)));
      if (i % 10 == 0) pruefung.pruefe(std::bit_cast<double>(zufall()));
    }
  }
}

}  // namespace
