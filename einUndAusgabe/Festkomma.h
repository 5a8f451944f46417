// SPDX-License-Identifier: MIT
// A double in fixed-point notation with six decimals, as "%f" writes it in
// the C locale and as std::to_chars(..., std::chars_format::fixed, 6) does:
// rounded to nearest from the exact binary value, ties to even, a minus sign
// whenever the sign bit is set ("-0.000000"), no plus sign, no padding. For
// programs that build a line of numbers themselves and write it in one piece
// with einUndAusgabe::Ausgeben, as fast as the numbers can be written:
//   char text[einUndAusgabe::kFestkommaLaenge];
//   const char* ende = einUndAusgabe::SchreibeFestkomma(text, 0.75);  // "0.750000"
#pragma once

#if (defined(_MSVC_LANG) ? _MSVC_LANG : __cplusplus) < 202002L
#error "EinUndAusgabe needs C++20: compile with -std=c++20 (cl: /std:c++20; CMake: target_compile_features(... cxx_std_20))"
#else

// Warnings: as in Format.h.
#if !defined(EINUNDAUSGABE_KOPFWARNUNGEN) && (defined(__GNUC__) || defined(__clang__))
#pragma GCC system_header
#elif !defined(EINUNDAUSGABE_KOPFWARNUNGEN) && defined(_MSC_VER)
#pragma warning(push, 0)
#endif

#include <cstddef>

namespace einUndAusgabe {

// The longest text: sign, the 309 integer digits of the largest double,
// point and six decimals (Festkomma.cpp derives it from the double type).
inline constexpr std::size_t kFestkommaLaenge = 1 + 309 + 1 + 6;

// Writes the text of wert at ziel, which must have room for
// kFestkommaLaenge characters, and gives the end of what it wrote.
char* SchreibeFestkomma(char* ziel, double wert);

}  // namespace einUndAusgabe

#if !defined(EINUNDAUSGABE_KOPFWARNUNGEN) && !defined(__GNUC__) && !defined(__clang__) && defined(_MSC_VER)
#pragma warning(pop)
#endif

#endif  // C++20
