// A double in fixed-point notation with six decimals, as "%f" writes it in
// the C locale and as std::to_chars(..., std::chars_format::fixed, 6) does:
// rounded to nearest from the exact binary value, ties to even, a minus sign
// whenever the sign bit is set.
#pragma once

#include <cstddef>

// Sign, the 309 integer digits of the largest double, point and six decimals.
inline constexpr std::size_t kFestkommaLaenge = 1 + 309 + 1 + 6;

// Writes the text of wert at ziel, which must have room for
// kFestkommaLaenge characters, and gives the end of what it wrote.
char* SchreibeFestkomma(char* ziel, double wert);
