// SPDX-License-Identifier: MIT
#include "einUndAusgabe/Festkomma.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

constexpr int kNachkommastellen = 6;

}  // namespace

#if defined(__SIZEOF_INT128__)

namespace {

constexpr std::uint64_t kSkala = 1'000'000;  // 10^kNachkommastellen

// The fast path takes values below 2^kFestkommaGrenzexponent in size: their
// scaled value, below 2^32 * 10^6, fits easily in 64 bits, and they all have
// a fraction to shift away.
static_assert(kFestkommaGrenzexponent <= 32 && kFestkommaGrenzexponent < std::numeric_limits<double>::digits);

// IEEE 754 double: 52 stored mantissa bits, 11 exponent bits, bias 1023.
constexpr int kMantissenbits = std::numeric_limits<double>::digits - 1;
constexpr std::uint64_t kMantissenmaske = (std::uint64_t{1} << kMantissenbits) - 1;
constexpr int kExponentmaske = 0x7ff;
constexpr int kVerschiebung = std::numeric_limits<double>::max_exponent - 1 + kMantissenbits;  // value = m * 2^(e - kVerschiebung)
static_assert(kMantissenbits == 52 && kVerschiebung == 1075 && std::numeric_limits<double>::is_iec559);

// The mantissa is below 2^53 and the scale below 2^20, so a shift by more
// than 73 leaves less than half a unit: the value rounds to zero.
constexpr int kNullAbVerschiebung = 74;
static_assert(kNullAbVerschiebung == std::numeric_limits<double>::digits + static_cast<int>(std::bit_width(kSkala)) + 1);

// "00", "01", ..., "99": two digits per division instead of one.
constexpr auto kZiffernpaare = [] {
  std::array<char, 200> paare{};
  for (int i = 0; i < 100; ++i) {
    paare[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
    paare[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
  }
  return paare;
}();

// The six decimals of a fraction below 10^6, leading zeros included.
char* schreibeNachkomma(char* ziel, std::uint32_t bruch) {
  for (int paar = 2; paar >= 0; --paar) {
    std::memcpy(ziel + 2 * paar, &kZiffernpaare[2 * (bruch % 100)], 2);
    bruch /= 100;
  }
  return ziel + kNachkommastellen;
}

}  // namespace

// GCC's and Clang's 128-bit integer, outside the standard.
__extension__ typedef unsigned __int128 u128;

// m * 2^e scaled by 10^6 is an integer times a power of two; shifting the
// power away with the exact remainder at hand rounds exactly, ties to even.
char* SchreibeFestkomma(char* ziel, double wert) {
  const auto bits = std::bit_cast<std::uint64_t>(wert);
  const int exponentbits = static_cast<int>(bits >> kMantissenbits) & kExponentmaske;
  const int exponent = (exponentbits == 0 ? 1 : exponentbits) - kVerschiebung;
  const std::uint64_t mantisse = (bits & kMantissenmaske) | (exponentbits == 0 ? 0 : std::uint64_t{1} << kMantissenbits);
  if (exponentbits == kExponentmaske || exponent + kMantissenbits + 1 > kFestkommaGrenzexponent) {
    return std::to_chars(ziel, ziel + kFestkommaLaenge, wert, std::chars_format::fixed, kNachkommastellen).ptr;
  }

  const u128 skaliert = u128{mantisse} * kSkala;
  const int verschiebung = -exponent;
  std::uint64_t gerundet = 0;
  if (verschiebung < kNullAbVerschiebung) {
    // Adding just under half a unit, and a whole half when the result would
    // be odd, carries into the result exactly when rounding goes up.
    const auto abgeschnitten = static_cast<std::uint64_t>(skaliert >> verschiebung);
    const u128 fastHalb = (u128{1} << (verschiebung - 1)) - 1 + (abgeschnitten & 1);
    gerundet = static_cast<std::uint64_t>((skaliert + fastHalb) >> verschiebung);
  }

  if ((bits >> 63) != 0) *ziel++ = '-';
  const std::uint64_t ganz = gerundet / kSkala;
  ziel = std::to_chars(ziel, ziel + kFestkommaLaenge, ganz).ptr;
  *ziel++ = '.';
  return schreibeNachkomma(ziel, static_cast<std::uint32_t>(gerundet % kSkala));
}

#else

char* SchreibeFestkomma(char* ziel, double wert) {
  return std::to_chars(ziel, ziel + kFestkommaLaenge, wert, std::chars_format::fixed, kNachkommastellen).ptr;
}

#endif
