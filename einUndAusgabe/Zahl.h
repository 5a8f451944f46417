// Numbers in a line of text: ErkenneZahl checks the syntax and takes the text
// apart, BerechneWert turns the parts into the nearest double.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

enum class Zahlart { Dezimal, Hexadezimal, Unendlich, KeineZahl };

// Up to this many decimal digits always fit in 64 bits as one integer.
inline constexpr std::size_t kGanzzahlZiffern = 19;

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
};

// The parts of the whole text read as one number, or nothing if the text is
// not one. Syntax: an optional sign; decimal digits with at most one point and
// an optional exponent (e, sign, digits); or "0x", hexadecimal digits with at
// most one point and a compulsory binary exponent (p, sign, decimal digits);
// single underscores between digits and directly after "0x"; the words "inf",
// "infinity" (optional sign) and "nan" (no sign), in any letter case.
// The parts refer to the text, which must outlive them.
std::optional<GeschriebeneZahl> ErkenneZahl(std::string_view text);

// The nearest double (ties to even); nothing if that would be infinite.
// Values too small for a double give a zero of the written sign.
std::optional<double> BerechneWert(const GeschriebeneZahl& zahl);

// Both steps in turn.
std::optional<double> ZahlAusText(std::string_view text);
