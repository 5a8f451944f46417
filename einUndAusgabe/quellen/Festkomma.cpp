// SPDX-License-Identifier: MIT
#include "einUndAusgabe/Festkomma.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>

#include "Uebersetzer.h"

namespace einUndAusgabe {

namespace {

constexpr int kNachkommastellen = 6;
static_assert(kFestkommaLaenge == 1 + (std::numeric_limits<double>::max_exponent10 + 1) + 1 + kNachkommastellen);

// Everything the integer path does not take, out of its way.
EINUNDAUSGABE_NICHT_EINGEBETTET char* mitToChars(char* ziel, double wert) {
  return std::to_chars(ziel, ziel + kFestkommaLaenge, wert, std::chars_format::fixed, kNachkommastellen).ptr;
}

}  // namespace

#if defined(__SIZEOF_INT128__)

namespace {

constexpr std::uint64_t kSkala = 1'000'000;  // 10^kNachkommastellen

// The fast path takes values below 2^intern::kFestkommaGrenzexponent in size: their
// scaled value, below 2^32 * 10^6, fits easily in 64 bits, and they all have
// a fraction to shift away.
static_assert(intern::kFestkommaGrenzexponent <= 32 && intern::kFestkommaGrenzexponent < std::numeric_limits<double>::digits);

// IEEE 754 double: 52 stored mantissa bits, 11 exponent bits, bias 1023.
constexpr int kMantissenbits = std::numeric_limits<double>::digits - 1;
constexpr std::uint64_t kMantissenmaske = (std::uint64_t{1} << kMantissenbits) - 1;
constexpr int kExponentmaske = 0x7ff;
constexpr int kVerschiebung = std::numeric_limits<double>::max_exponent - 1 + kMantissenbits;  // value = m * 2^(e - kVerschiebung)
static_assert(kMantissenbits == 52 && kVerschiebung == 1075 && std::numeric_limits<double>::is_iec559);

// Shifts up to this leave the scale in one word once it is moved up by
// 64 - shift: the scale is below 2^20, and the fast path's shifts are at
// least 53 - intern::kFestkommaGrenzexponent.
constexpr int kEinWortBis = 64;
static_assert(std::bit_width(kSkala) + (kEinWortBis - (std::numeric_limits<double>::digits - intern::kFestkommaGrenzexponent)) <= 64);

// The mantissa is below 2^53 and the scale below 2^20, so a shift by more
// than 73 leaves less than half a unit: the value rounds to zero.
constexpr int kNullAbVerschiebung = 74;
static_assert(kNullAbVerschiebung == std::numeric_limits<double>::digits + static_cast<int>(std::bit_width(kSkala)) + 1);

// "00", "01", ..., "99": two digits per step instead of one.
constexpr auto kZiffernpaare = [] {
  std::array<char, 200> paare{};
  for (int i = 0; i < 100; ++i) {
    paare[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
    paare[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
  }
  return paare;
}();

// The six decimals of a fraction below 10^6, leading zeros included. The
// fraction times 2^32 / 10^4, rounded up, holds its first pair in the upper
// half of the product and the rest as a binary fraction in the lower half,
// exactly for every fraction below 10^6 (the tests try them all); each
// multiplication by 100 moves the next pair up.
constexpr std::uint64_t kViertausendstel = (std::uint64_t{1} << 32) / 10'000 + 1;
char* schreibeNachkomma(char* ziel, std::uint32_t bruch) {
  constexpr std::uint64_t unten = 0xffff'ffff;
  std::uint64_t stand = bruch * kViertausendstel;
  std::memcpy(ziel, &kZiffernpaare[2 * (stand >> 32)], 2);
  stand = (stand & unten) * 100;
  std::memcpy(ziel + 2, &kZiffernpaare[2 * (stand >> 32)], 2);
  stand = (stand & unten) * 100;
  std::memcpy(ziel + 4, &kZiffernpaare[2 * (stand >> 32)], 2);
  return ziel + kNachkommastellen;
}

EINUNDAUSGABE_NICHT_EINGEBETTET char* mitToChars(char* ziel, std::uint64_t ganz) {
  return std::to_chars(ziel, ziel + kFestkommaLaenge, ganz).ptr;
}

// The digits of the integer part: from the table below 100, the size of
// most numbers a console program shows; one digit takes the second half
// of its pair's slot and leaves a byte behind it that the point overwrites.
char* schreibeGanz(char* ziel, std::uint64_t ganz) {
  if (ganz >= 100) [[unlikely]] return mitToChars(ziel, ganz);
  const bool einstellig = ganz < 10;
  std::memcpy(ziel, &kZiffernpaare[2 * ganz + (einstellig ? 1 : 0)], 2);
  return ziel + (einstellig ? 1 : 2);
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
  if (exponentbits == kExponentmaske || exponent + kMantissenbits + 1 > intern::kFestkommaGrenzexponent) [[unlikely]] {
    return mitToChars(ziel, wert);
  }

  const int verschiebung = -exponent;
  std::uint64_t gerundet = 0;
  if (verschiebung <= kEinWortBis) [[likely]] {
    // The scale shifted up by 64 - verschiebung still fits a word, and the
    // product's upper word is the result cut off, its lower word the rest
    // cut away, in units of 2^-64: half a unit is 2^63.
    const u128 produkt = u128{mantisse} * (kSkala << (kEinWortBis - verschiebung));
    const auto abgeschnitten = static_cast<std::uint64_t>(produkt >> 64);
    const auto rest = static_cast<std::uint64_t>(produkt);
    constexpr std::uint64_t halb = std::uint64_t{1} << 63;
    gerundet = abgeschnitten + ((rest > halb || (rest == halb && (abgeschnitten & 1) != 0)) ? 1 : 0);
  } else if (verschiebung < kNullAbVerschiebung) {
    // Adding just under half a unit, and a whole half when the result would
    // be odd, carries into the result exactly when rounding goes up.
    const u128 skaliert = u128{mantisse} * kSkala;
    const auto abgeschnitten = static_cast<std::uint64_t>(skaliert >> verschiebung);
    const u128 fastHalb = (u128{1} << (verschiebung - 1)) - 1 + (abgeschnitten & 1);
    gerundet = static_cast<std::uint64_t>((skaliert + fastHalb) >> verschiebung);
  }

  if ((bits >> 63) != 0) *ziel++ = '-';
  const std::uint64_t ganz = gerundet / kSkala;
  ziel = schreibeGanz(ziel, ganz);
  *ziel++ = '.';
  return schreibeNachkomma(ziel, static_cast<std::uint32_t>(gerundet - ganz * kSkala));
}

#else

char* SchreibeFestkomma(char* ziel, double wert) { return mitToChars(ziel, wert); }

#endif

}  // namespace einUndAusgabe
