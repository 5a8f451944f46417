// SPDX-License-Identifier: MIT
// The text of a number where the library writes one without a format: a
// whole number in decimal; a floating-point value with the fewest digits
// that read back as the same value of its type, written positionally in the
// range where Python's repr writes floats so, and with an exponent outside.
#pragma once

#include <cstddef>
#include <limits>

namespace einUndAusgabe::quellen {

// The decimal exponents of the first digit that are written positionally, as
// in Python's repr: 0.0001 and 9999999999999998 so, 0.00001 as 1e-05 and
// 1e16 as 1e+16. Money, populations and everyday fractions read as written.
inline constexpr int kStellenweiseAb = -4;
inline constexpr int kStellenweiseBis = 15;

// An exponent has at most this many digits: a long double's reach (down to
// its smallest subnormal) in the widest formats has four.
inline constexpr int kExponentenziffern = 4;
static_assert(std::numeric_limits<long double>::max_exponent10 < 10'000 &&
              -std::numeric_limits<long double>::min_exponent10 + std::numeric_limits<long double>::max_digits10 < 10'000);

// Room for the text of any number. The longest is a long double with an
// exponent: sign, digits, point, "e", the exponent's sign and its digits.
inline constexpr std::size_t kZahltextLaenge =
    1 + std::numeric_limits<long double>::max_digits10 + 1 + 2 + kExponentenziffern;
// Positionally: a sign, "0.", the zeros before the first digit and the
// digits; or a sign and the digits with a point, or with the zeros up to it.
static_assert(kZahltextLaenge >= 1 + 2 + (-kStellenweiseAb - 1) + std::numeric_limits<long double>::max_digits10 &&
              kZahltextLaenge >= 1 + std::numeric_limits<long double>::max_digits10 + 1 &&
              kZahltextLaenge >= 1 + kStellenweiseBis + 1);
static_assert(kZahltextLaenge >= 1 + std::numeric_limits<unsigned long long>::digits10 + 1);

// Each writes at most kZahltextLaenge bytes to ziel and gives their end.
// Every NaN is "nan", which reads back as NaN; with its sign it would not.
char* SchreibeZahl(char* ziel, float wert);
char* SchreibeZahl(char* ziel, double wert);
char* SchreibeZahl(char* ziel, long double wert);
char* SchreibeZahl(char* ziel, long long wert);
char* SchreibeZahl(char* ziel, unsigned long long wert);

// A finite long double in the scientific form of std::to_chars ("1.25e+03")
// with the fewest digits that read back as it, found through streams in the C
// locale. It stands in for std::to_chars where the standard library writes a
// long double only as the nearest double (libc++), and is as exact as the C
// library's printf and strtold under the streams (those of glibc, macOS and
// FreeBSD are; MinGW's are not, but there std::to_chars serves).
char* SchreibeLangWissenschaftlichPerStrom(char* ziel, long double wert);

}  // namespace einUndAusgabe::quellen
