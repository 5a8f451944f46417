// Numbers in a line of text: ErkenneZahl checks the syntax and takes the text
// apart, BerechneWert turns the parts into the nearest double.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class Zahlart { Dezimal, Hexadezimal, Unendlich, KeineZahl };

struct GeschriebeneZahl {
  Zahlart art = Zahlart::Dezimal;
  bool negativ = false;
  // The digits of the mantissa as written, without point and separators.
  std::string ziffern;
  // The value is ziffern times 10^exponent, or 2^exponent for hexadecimal.
  std::int64_t exponent = 0;
};

// The parts of the whole text read as one number, or nothing if the text is
// not one. Syntax: an optional sign; decimal digits with at most one point and
// an optional exponent (e, sign, digits); or "0x", hexadecimal digits with at
// most one point and a compulsory binary exponent (p, sign, decimal digits);
// single underscores between digits and directly after "0x"; the words "inf",
// "infinity" (optional sign) and "nan" (no sign), in any letter case.
std::optional<GeschriebeneZahl> ErkenneZahl(std::string_view text);

// The nearest double (ties to even); nothing if that would be infinite.
// Values too small for a double give a zero of the written sign.
std::optional<double> BerechneWert(const GeschriebeneZahl& zahl);

// Both steps in turn.
std::optional<double> ZahlAusText(std::string_view text);
