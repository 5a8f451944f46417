// SPDX-License-Identifier: MIT
// The fixed-point writer of the formatter's %f: a double with a given
// number of decimals, as "%.Nf" writes it in the C locale and as
// std::to_chars(..., std::chars_format::fixed, N) does: rounded to nearest
// from the exact binary value, ties to even, a minus sign whenever the sign
// bit is set ("-0.000000"), no plus sign, no padding. Up to
// kFestkommaGanzzahligBis decimals and below 2^kFestkommaGrenzexponent in
// size it works in integers, far faster than std::to_chars; everything else
// goes to std::to_chars.
#pragma once

#include <cstddef>
#include <limits>

namespace einUndAusgabe::quellen {

// Decimals that the integer path takes: 10^6 scales a value below 2^32 into
// 64 bits with room for the rounding.
inline constexpr int kFestkommaGanzzahligBis = 6;

// Values below 2^kFestkommaGrenzexponent in size take the integer path.
inline constexpr int kFestkommaGrenzexponent = 32;

// The longest text with up to kFestkommaGanzzahligBis decimals: a sign, the
// 309 integer digits of the largest double, the point and the decimals.
inline constexpr std::size_t kFestkommaLaenge =
    1 + (std::numeric_limits<double>::max_exponent10 + 1) + 1 + kFestkommaGanzzahligBis;

// Writes the text of wert with that many decimals at ziel, which must have
// room for its sign, its 309 integer digits at most, the point and the
// decimals, and gives the end of what it wrote.
char* SchreibeFestkommazahl(char* ziel, double wert, int stellen);

// The same for a number of decimals known when the program is built, up to
// kFestkommaGanzzahligBis.
template <int stellen>
char* SchreibeFestkommazahl(char* ziel, double wert);

}  // namespace einUndAusgabe::quellen
