// SPDX-License-Identifier: MIT
// What a number text must read as, worked out independently of the program:
// hexadecimal texts exactly, from their bits, and decimal texts by the C
// library's strtod/strtof, which rounds decimals correctly. glibc's strtod is
// no reference for hexadecimal texts: it rounds some subnormal ones wrongly.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// The value of a hexadecimal text without separators ("-0x1.8p3"), rounded
// once to the nearest T, ties to even; nothing if that is beyond the largest
// finite T. Done the slow and obvious way: every bit of the mantissa in a row,
// then one rounding onto the grid of T at the value's magnitude.
template <class T>
std::optional<T> HexReferenz(std::string_view text) {
  const bool negativ = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  text.remove_prefix(2);  // "0x"

  std::vector<bool> bits;  // most significant first
  std::int64_t bitsVorPunkt = -1;
  std::size_t stelle = 0;
  for (; stelle < text.size() && text[stelle] != 'p' && text[stelle] != 'P'; ++stelle) {
    const char zeichen = text[stelle];
    if (zeichen == '.') {
      bitsVorPunkt = static_cast<std::int64_t>(bits.size());
      continue;
    }
    const int ziffer = zeichen <= '9' ? zeichen - '0' : (zeichen | 0x20) - 'a' + 10;
    for (int bit = 3; bit >= 0; --bit) bits.push_back(((ziffer >> bit) & 1) != 0);
  }
  if (bitsVorPunkt < 0) bitsVorPunkt = static_cast<std::int64_t>(bits.size());
  // The exponent, held far beyond any that matters and far below overflow.
  const std::string_view exponentText = text.substr(stelle + 1);
  const bool exponentNegativ = !exponentText.empty() && exponentText.front() == '-';
  std::int64_t exponent = 0;
  for (const char zeichen : exponentText) {
    if (zeichen >= '0' && zeichen <= '9') exponent = std::min<std::int64_t>(exponent * 10 + (zeichen - '0'), 1LL << 40);
  }
  if (exponentNegativ) exponent = -exponent;

  const T null = negativ ? -T(0) : T(0);
  std::int64_t erste = 0;
  while (erste < static_cast<std::int64_t>(bits.size()) && !bits[static_cast<std::size_t>(erste)]) ++erste;
  if (erste == static_cast<std::int64_t>(bits.size())) return null;

  // Bit i weighs 2^(bitsVorPunkt - 1 - i + exponent).
  const auto gewicht = [&](std::int64_t i) { return bitsVorPunkt - 1 - i + exponent; };
  constexpr int stellen = std::numeric_limits<T>::digits;                // 53 for double
  constexpr int kleinsterExponent = std::numeric_limits<T>::min_exponent - 1;  // -1022
  constexpr int groessterExponent = std::numeric_limits<T>::max_exponent - 1;  // 1023
  const std::int64_t fuehrend = gewicht(erste);
  if (fuehrend > groessterExponent) return std::nullopt;
  // The weight of the last bit T can hold at this magnitude; subnormals share one.
  const std::int64_t einheit = std::max<std::int64_t>(fuehrend, kleinsterExponent) - (stellen - 1);

  const auto bit = [&](std::int64_t i) { return i >= 0 && i < static_cast<std::int64_t>(bits.size()) && bits[static_cast<std::size_t>(i)]; };
  const std::int64_t letzte = bitsVorPunkt - 1 + exponent - einheit;  // index of the bit of weight 2^einheit
  std::uint64_t ganz = 0;
  for (std::int64_t i = erste; i <= letzte; ++i) ganz = ganz * 2 + (bit(i) ? 1 : 0);
  const bool halb = bit(letzte + 1);
  bool dahinter = false;
  for (std::int64_t i = std::max(letzte + 2, erste); i < static_cast<std::int64_t>(bits.size()); ++i) dahinter = dahinter || bit(i);
  if (halb && (dahinter || ganz % 2 == 1)) ++ganz;

  // Rounding up may carry into a new leading bit, and so beyond the largest value.
  if (static_cast<std::int64_t>(std::bit_width(ganz)) - 1 + einheit > groessterExponent) return std::nullopt;
  const T betrag = std::ldexp(static_cast<T>(ganz), static_cast<int>(einheit));
  return negativ ? -betrag : betrag;
}

// strtod for double, strtof for float: the whole text or nothing, with
// infinite results (overflow) as nothing.
template <class T>
std::optional<T> DezimalReferenz(const std::string& text) {
  char* ende = nullptr;
  T wert;
  if constexpr (std::is_same_v<T, float>) {
    wert = std::strtof(text.c_str(), &ende);
  } else {
    wert = std::strtod(text.c_str(), &ende);
  }
  if (text.empty() || ende != text.c_str() + text.size() || std::isinf(wert)) return std::nullopt;
  return wert;
}
