// SPDX-License-Identifier: MIT
// Numbers in a line of text, in two steps: the scanner (Zahlenscanner.cpp)
// checks the syntax and takes the text apart, the converter
// (Zahlenwandler.cpp) turns the parts into the nearest value.
//
// The syntax is the one EinUndAusgabe.h states for LeseDouble and
// LeseInteger; the tests that take strtod as their reference allow for where
// it departs from strtod.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace einUndAusgabe::quellen {

enum class Zahlart { Dezimal, Hexadezimal, Unendlich, NaN };

// Up to this many decimal digits always fit in 64 bits as one integer.
inline constexpr std::size_t kGanzzahlZiffern = std::numeric_limits<std::uint64_t>::digits10;
static_assert(kGanzzahlZiffern == 19);

// The converter's shortcut for everyday decimals: digits that form an integer
// of at most kGroessteGenaueGanzzahl (an exact double) and an exponent of at
// most kGroessteGenauePotenz in size (10^22 is the largest power of ten that
// is an exact double, as 5^22 < 2^53 < 5^23).
inline constexpr std::uint64_t kGroessteGenaueGanzzahl = std::uint64_t{1} << std::numeric_limits<double>::digits;
inline constexpr std::int64_t kGroessteGenauePotenz = 22;

struct GeschriebeneZahl {
  Zahlart art = Zahlart::Dezimal;
  bool negativ = false;
  // The mantissa as written, from its first character to its last: digits,
  // at most one point and single separators; no sign, "0x" or exponent.
  std::string_view mantisse;
  // The value is the mantissa's digits read as one integer, times
  // 10^exponent (2^exponent for hexadecimal).
  std::int64_t exponent = 0;
  // How many digits the mantissa has, and for a decimal mantissa of at most
  // kGanzzahlZiffern digits the integer they form.
  std::size_t ziffernanzahl = 0;
  std::uint64_t ganzzahl = 0;

  bool operator==(const GeschriebeneZahl&) const = default;
};

// The parts of the whole text read as one number, or nothing if the text is
// not one. The parts refer to the text, which must outlive them.
std::optional<GeschriebeneZahl> ScanneZahl(std::string_view text);

// The two ways ScanneZahl takes: one tight pass for the form nearly every
// typed line has (a sign, decimal digits, at most one point), which gives
// nothing for every other text, and the whole syntax for all texts. Both give
// the same parts where both apply.
std::optional<GeschriebeneZahl> ScanneSchlichteZahl(std::string_view text);
std::optional<GeschriebeneZahl> ScanneZahlVollstaendig(std::string_view text);

// The nearest T (double or float) to the number, ties to even; nothing if
// that would be infinite. Values too small give a zero of the written sign.
template <class T>
std::optional<T> WandleZahl(const GeschriebeneZahl& zahl);

// Both steps in turn.
template <class T = double>
std::optional<T> ZahlAusText(std::string_view text) {
  const auto zahl = ScanneZahl(text);
  if (!zahl) return std::nullopt;
  return WandleZahl<T>(*zahl);
}

extern template std::optional<double> WandleZahl<double>(const GeschriebeneZahl&);
extern template std::optional<float> WandleZahl<float>(const GeschriebeneZahl&);

// A whole integer: an optional sign, then decimal digits or "0x" (or "0X")
// and hexadecimal digits, with the separators of the numbers above; no point
// and no exponent.
struct GeschriebeneGanzzahl {
  bool negativ = false;
  bool hex = false;
  std::string_view ziffern;  // as written, separators included

  bool operator==(const GeschriebeneGanzzahl&) const = default;
};

std::optional<GeschriebeneGanzzahl> ScanneGanzzahl(std::string_view text);

// Nothing if the value lies beyond the range of std::int64_t.
std::optional<std::int64_t> WandleGanzzahl(const GeschriebeneGanzzahl& zahl);

std::optional<std::int64_t> GanzzahlAusText(std::string_view text);

}  // namespace einUndAusgabe::quellen
