// SPDX-License-Identifier: MIT
#include "Festkomma.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

#include "Uebersetzer.h"

namespace einUndAusgabe::quellen {

namespace {

// Everything the integer path does not take, out of its way. A NaN is
// "nan" with a minus sign where its sign bit is set, as glibc's printf
// writes it, whatever std::to_chars would add ("-nan(ind)").
EINUNDAUSGABE_NICHT_EINGEBETTET char* mitToChars(char* ziel, double wert, int stellen) {
  if (std::isnan(wert)) {
    if (std::signbit(wert)) *ziel++ = '-';
    std::memcpy(ziel, "nan", 3);
    return ziel + 3;
  }
  // The caller has room for the text; to_chars needs only its end.
  constexpr std::size_t kGrossteLaenge = 1 + (std::numeric_limits<double>::max_exponent10 + 1) + 1;
  return std::to_chars(ziel, ziel + kGrossteLaenge + static_cast<std::size_t>(stellen), wert, std::chars_format::fixed,
                       stellen)
      .ptr;
}

// The integer path takes values below 2^kFestkommaGrenzexponent in size:
// their scaled value, below 2^32 * 10^6, fits easily in 64 bits, and they
// all have a fraction to shift away.
static_assert(kFestkommaGrenzexponent <= 32 && kFestkommaGrenzexponent < std::numeric_limits<double>::digits);

// IEEE 754 double: 52 stored mantissa bits, 11 exponent bits, bias 1023.
constexpr int kMantissenbits = std::numeric_limits<double>::digits - 1;
constexpr std::uint64_t kMantissenmaske = (std::uint64_t{1} << kMantissenbits) - 1;
constexpr int kExponentmaske = 0x7ff;
constexpr int kVerschiebung = std::numeric_limits<double>::max_exponent - 1 + kMantissenbits;  // value = m * 2^(e - kVerschiebung)
static_assert(kMantissenbits == 52 && kVerschiebung == 1075 && std::numeric_limits<double>::is_iec559);

constexpr std::uint64_t Zehnhoch(int stellen) { return stellen == 0 ? 1 : 10 * Zehnhoch(stellen - 1); }
constexpr std::uint64_t kGroessteSkala = Zehnhoch(kFestkommaGanzzahligBis);

// Shifts up to this leave the scale in one word once it is moved up by
// 64 - shift: the scale is below 2^20, and the integer path's shifts are at
// least 53 - kFestkommaGrenzexponent.
constexpr int kEinWortBis = 64;
static_assert(std::bit_width(kGroessteSkala) + (kEinWortBis - (std::numeric_limits<double>::digits - kFestkommaGrenzexponent)) <= 64);

// The mantissa is below 2^53 and the scale below 2^20, so a shift by more
// than 73 leaves less than half a unit: the value rounds to zero.
constexpr int kNullAbVerschiebung = 74;
static_assert(kNullAbVerschiebung == std::numeric_limits<double>::digits + static_cast<int>(std::bit_width(kGroessteSkala)) + 1);
static_assert(kNullAbVerschiebung - kEinWortBis < 64);

// The exact product of two words, as two words: with the compiler's 128-bit
// integers where it has them, else from four products of half words (MSVC;
// EINUNDAUSGABE_OHNE_INT128 takes this path elsewhere too, for its tests).
struct Doppelwort {
  std::uint64_t hoch;
  std::uint64_t tief;
};
#if defined(__SIZEOF_INT128__) && !defined(EINUNDAUSGABE_OHNE_INT128)
Doppelwort mal(std::uint64_t a, std::uint64_t b) {
  __extension__ typedef unsigned __int128 u128;  // GCC's and Clang's, outside the standard
  const u128 produkt = u128{a} * b;
  return {static_cast<std::uint64_t>(produkt >> 64), static_cast<std::uint64_t>(produkt)};
}
#else
Doppelwort mal(std::uint64_t a, std::uint64_t b) {
  constexpr std::uint64_t unten = 0xffff'ffff;
  const std::uint64_t aTief = a & unten;
  const std::uint64_t aHoch = a >> 32;
  const std::uint64_t bTief = b & unten;
  const std::uint64_t bHoch = b >> 32;
  const std::uint64_t tiefTief = aTief * bTief;
  const std::uint64_t hochTief = aHoch * bTief;
  const std::uint64_t tiefHoch = aTief * bHoch;
  const std::uint64_t mitte = (tiefTief >> 32) + (hochTief & unten) + (tiefHoch & unten);
  return {aHoch * bHoch + (hochTief >> 32) + (tiefHoch >> 32) + (mitte >> 32), (mitte << 32) | (tiefTief & unten)};
}
#endif

// "00", "01", ..., "99": two digits per step instead of one.
constexpr auto kZiffernpaare = [] {
  std::array<char, 200> paare{};
  for (int i = 0; i < 100; ++i) {
    paare[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
    paare[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
  }
  return paare;
}();

// The pair of the digits of a number below 100.
const char* paar(std::uint64_t zahl) { return kZiffernpaare.data() + 2 * zahl; }

// The decimals of a fraction below 10^stellen, leading zeros included, two
// at a time from the table.
template <int stellen>
char* schreibeNachkomma(char* ziel, std::uint32_t bruch) {
  if constexpr (stellen == 6) {
    // The fraction times 2^32 / 10^4, rounded up, holds its first pair in
    // the upper half of the product and the rest as a binary fraction in
    // the lower half, exactly for every fraction below 10^6 (the tests try
    // them all); each multiplication by 100 moves the next pair up.
    constexpr std::uint64_t kViertausendstel = (std::uint64_t{1} << 32) / 10'000 + 1;
    constexpr std::uint64_t unten = 0xffff'ffff;
    std::uint64_t stand = bruch * kViertausendstel;
    std::memcpy(ziel, paar(stand >> 32), 2);
    stand = (stand & unten) * 100;
    std::memcpy(ziel + 2, paar(stand >> 32), 2);
    stand = (stand & unten) * 100;
    std::memcpy(ziel + 4, paar(stand >> 32), 2);
  } else {
    char* stelle = ziel + stellen;
    for (int rest = stellen; rest >= 2; rest -= 2) {
      stelle -= 2;
      std::memcpy(stelle, paar(bruch % 100), 2);
      bruch /= 100;
    }
    if constexpr (stellen % 2 == 1) *--stelle = static_cast<char>('0' + bruch);
  }
  return ziel + stellen;
}

EINUNDAUSGABE_NICHT_EINGEBETTET char* mitToChars(char* ziel, std::uint64_t ganz) {
  return std::to_chars(ziel, ziel + std::numeric_limits<std::uint64_t>::digits10 + 1, ganz).ptr;
}

// The digits of the integer part: from the table below 100, the size of
// most numbers a console program shows; one digit takes the second half
// of its pair's slot and leaves a byte behind it that the point or the
// end overwrites.
char* schreibeGanz(char* ziel, std::uint64_t ganz) {
  if (ganz >= 100) [[unlikely]] return mitToChars(ziel, ganz);
  const bool einstellig = ganz < 10;
  std::memcpy(ziel, paar(ganz) + (einstellig ? 1 : 0), 2);
  return ziel + (einstellig ? 1 : 2);
}

// The one-word product's upper word, the result cut off, rounded by its
// lower word, the rest cut away in units of 2^-64: up when the rest is more
// than half (2^63), or half exactly and the result odd.
std::uint64_t gerundet(const Doppelwort& produkt) {
  constexpr std::uint64_t halb = std::uint64_t{1} << 63;
  return produkt.hoch + (produkt.tief > halb - (produkt.hoch & 1) ? 1 : 0);
}

// m * 2^e scaled by 10^stellen is an integer times a power of two; shifting
// the power away with the exact remainder at hand rounds exactly, ties to
// even.
template <int stellen>
EINUNDAUSGABE_NICHT_EINGEBETTET char* schreibeGenau(char* ziel, double wert) {
  constexpr std::uint64_t kSkala = Zehnhoch(stellen);
  const auto bits = std::bit_cast<std::uint64_t>(wert);
  const int exponentbits = static_cast<int>(bits >> kMantissenbits) & kExponentmaske;
  const int exponent = (exponentbits == 0 ? 1 : exponentbits) - kVerschiebung;
  const std::uint64_t mantisse = (bits & kMantissenmaske) | (exponentbits == 0 ? 0 : std::uint64_t{1} << kMantissenbits);
  if (exponentbits == kExponentmaske || exponent + kMantissenbits + 1 > kFestkommaGrenzexponent) [[unlikely]] {
    return mitToChars(ziel, wert, stellen);
  }

  const int verschiebung = -exponent;
  std::uint64_t ergebnis = 0;
  if (verschiebung <= kEinWortBis) [[likely]] {
    // The scale shifted up by 64 - verschiebung still fits a word.
    ergebnis = gerundet(mal(mantisse, kSkala << (kEinWortBis - verschiebung)));
  } else if (verschiebung < kNullAbVerschiebung) {
    // The product over 2^64 is shifted by k more bits; the rest is its low
    // k bits of the upper word and the whole lower word, half a unit the
    // k-th bit of the upper word alone.
    const Doppelwort produkt = mal(mantisse, kSkala);
    const int k = verschiebung - kEinWortBis;
    const std::uint64_t abgeschnitten = produkt.hoch >> k;
    const std::uint64_t resthoch = produkt.hoch & ((std::uint64_t{1} << k) - 1);
    const std::uint64_t halbhoch = std::uint64_t{1} << (k - 1);
    const bool mehrAlsHalb = resthoch > halbhoch || (resthoch == halbhoch && produkt.tief != 0);
    const bool genauHalb = resthoch == halbhoch && produkt.tief == 0;
    ergebnis = abgeschnitten + ((mehrAlsHalb || (genauHalb && (abgeschnitten & 1) != 0)) ? 1 : 0);
  }

  if ((bits >> 63) != 0) *ziel++ = '-';
  const std::uint64_t ganz = ergebnis / kSkala;
  ziel = schreibeGanz(ziel, ganz);
  if constexpr (stellen == 0) {
    return ziel;
  } else {
    *ziel++ = '.';
    return schreibeNachkomma<stellen>(ziel, static_cast<std::uint32_t>(ergebnis - ganz * kSkala));
  }
}

// The quickest path takes the values below 100 in size, the numbers a
// console program shows most, as binary fixed-point numbers with kBruchbits
// bits behind the point: as many as leave room for the integer part in a
// signed 64-bit integer, which the conversion of the double needs.
constexpr int kBruchbits = 56;
constexpr double kBruchskala = static_cast<double>(std::uint64_t{1} << kBruchbits);
static_assert(std::uint64_t{100} << kBruchbits <= std::uint64_t{std::numeric_limits<std::int64_t>::max()});

// Half a unit of the last decimal in units of 2^-kBruchbits, a little less:
// ceil(2^55 / 10^stellen) - 1, which is less than the half by a fraction of
// a unit, and by one unit for no decimals, where the half is whole.
template <int stellen>
constexpr std::uint64_t kKnappHalb = ((std::uint64_t{1} << (kBruchbits - 1)) + Zehnhoch(stellen) - 1) / Zehnhoch(stellen) - 1;
static_assert(kKnappHalb<0> == (std::uint64_t{1} << 55) - 1 && kKnappHalb<6> == 36'028'797'018);

// The quickest path's values lie below 100 - 10^-stellen in size: with less
// than half a unit of the last decimal added, and whatever the rounding of
// this double, their integer part stays below 100.
template <int stellen>
constexpr double kKleinBis = 100 - 1 / static_cast<double>(Zehnhoch(stellen));

// The size of the value, cut off at 2^-kBruchbits, plus a little less than
// half a unit of the last decimal, has the digits of the rounded text in
// front of its point, and integer products give them exactly from there.
// The cut bits and what the half lacks leave the sum less than two units of
// 2^-kBruchbits short; that can have cost a digit only where the full sum
// passes a cut of the last decimal by less, and then the fraction left
// behind the last decimal lies within 2 * 10^stellen such units of a whole
// one (every decimal multiplies the shortfall by ten). Every tie, which must
// go to the even digit, lies there too, as the half is short. Those, and
// sizes from kKleinBis on, go to schreibeGenau.
template <int stellen>
inline char* schreibeKlein(char* ziel, double wert) {
  const double betrag = std::fabs(wert);
  if (!(betrag < kKleinBis<stellen>)) [[unlikely]] return schreibeGenau<stellen>(ziel, wert);
  const auto summe = static_cast<std::uint64_t>(static_cast<std::int64_t>(betrag * kBruchskala)) + kKnappHalb<stellen>;

  // The decimals two at a time (the last one alone for an odd number), each
  // the upper word of the product of 100 (or 10) and the fraction left
  // before it in units of 2^-64; all are known before the first is written.
  constexpr std::size_t kPaare = stellen / 2;
  constexpr std::size_t kTeile = (stellen + 1) / 2;
  std::uint64_t teile[kTeile + 1];  // one more, so that no decimals have an array too
  std::uint64_t bruch = summe << (64 - kBruchbits);
  const auto naechsterTeil = [&bruch](std::uint64_t faktor) {
    const Doppelwort produkt = mal(bruch, faktor);
    bruch = produkt.tief;
    return produkt.hoch;
  };
  [&]<std::size_t... teil>(std::index_sequence<teil...>) {
    ((teile[teil] = naechsterTeil(teil < kPaare ? 100 : 10)), ...);
  }(std::make_index_sequence<kTeile>{});
  constexpr std::uint64_t kUnsicher = (std::uint64_t{2} << (64 - kBruchbits)) * Zehnhoch(stellen);
  static_assert(kUnsicher / Zehnhoch(stellen) == std::uint64_t{2} << (64 - kBruchbits));
  constexpr std::uint64_t kUnsicherAb = 0 - kUnsicher;
  if (bruch >= kUnsicherAb) [[unlikely]] return schreibeGenau<stellen>(ziel, wert);

  // The sign is written always and kept only for a negative value.
  *ziel = '-';
  ziel += std::bit_cast<std::uint64_t>(wert) >> 63;
  const std::uint64_t ganz = summe >> kBruchbits;
  const std::uint64_t kurz = ganz < 10;
  std::memcpy(ziel, paar(ganz) + kurz, 2);
  ziel += 2 - kurz;
  if constexpr (stellen > 0) {
    *ziel++ = '.';
    for (std::size_t teil = 0; teil < kPaare; ++teil) {
      std::memcpy(ziel, paar(teile[teil]), 2);
      ziel += 2;
    }
    if constexpr (stellen % 2 == 1) *ziel++ = static_cast<char>('0' + teile[kTeile - 1]);
  }
  return ziel;
}

using Festkommaschreiber = char* (*)(char*, double);
constexpr Festkommaschreiber kNachStellen[] = {schreibeKlein<0>, schreibeKlein<1>, schreibeKlein<2>, schreibeKlein<3>,
                                              schreibeKlein<4>, schreibeKlein<5>, schreibeKlein<6>};
static_assert(sizeof kNachStellen / sizeof kNachStellen[0] == kFestkommaGanzzahligBis + 1);

}  // namespace

char* SchreibeFestkommazahl(char* ziel, double wert, int stellen) {
  if (stellen >= 0 && stellen <= kFestkommaGanzzahligBis) return kNachStellen[stellen](ziel, wert);
  return mitToChars(ziel, wert, stellen);
}

template <int stellen>
char* SchreibeFestkommazahl(char* ziel, double wert) {
  return schreibeKlein<stellen>(ziel, wert);
}
template char* SchreibeFestkommazahl<0>(char*, double);
template char* SchreibeFestkommazahl<1>(char*, double);
template char* SchreibeFestkommazahl<2>(char*, double);
template char* SchreibeFestkommazahl<3>(char*, double);
template char* SchreibeFestkommazahl<4>(char*, double);
template char* SchreibeFestkommazahl<5>(char*, double);
template char* SchreibeFestkommazahl<6>(char*, double);

}  // namespace einUndAusgabe::quellen
