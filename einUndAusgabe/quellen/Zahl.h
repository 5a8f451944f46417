// SPDX-License-Identifier: MIT
// Numbers in a line of text, in two steps: the scanner (Zahlenscanner.cpp)
// checks the syntax and takes the text apart, the converter
// (Zahlenwandler.cpp) turns the parts into the nearest value.
//
// The syntax is the one EinUndAusgabe.h states for LeseDouble and
// LeseInteger; the tests that take strtod as their reference allow for where
// it departs from strtod.
#pragma once

#include <array>
#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>

#include "Uebersetzer.h"
#include "Zeilenleser.h"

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

// A line of the plain form at the front of bytes that a zero byte follows
// (as Zeilenleser::Vorrat has them), found in the same pass: the number,
// then a line feed with one carriage return before it or none. The number's
// parts and the position of the line feed; nothing for every other start.
struct SchlichteZeile {
  GeschriebeneZahl zahl;
  std::size_t laenge = 0;
};
std::optional<SchlichteZeile> ScanneSchlichteZeile(std::string_view bytes);

// Integers up to 2^53, and the powers of ten up to 10^22, are exact doubles.
// A product or quotient of two exact doubles is rounded once, to nearest,
// which is what a correctly rounded conversion of the text gives, as long as
// the arithmetic is that of doubles and not of a wider type (FLT_EVAL_METHOD
// 0, as with SSE2 and on ARM; not so with the x87 unit).
inline constexpr bool kGenaueDoubleArithmetik = FLT_EVAL_METHOD == 0;
inline constexpr std::array<double, kGroessteGenauePotenz + 1> kZehnerpotenzen = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
static_assert(kGroessteGenaueGanzzahl == 9'007'199'254'740'992);

// The everyday number by the shortcut; nothing where its exact operands do
// not exist. In this header, as every conversion of a double tries it first.
inline std::optional<double> GenauerWert(const GeschriebeneZahl& zahl) {
  if (!kGenaueDoubleArithmetik || zahl.art != Zahlart::Dezimal || zahl.ziffernanzahl > kGanzzahlZiffern ||
      zahl.ganzzahl > kGroessteGenaueGanzzahl || zahl.exponent < -kGroessteGenauePotenz ||
      zahl.exponent > kGroessteGenauePotenz) {
    return std::nullopt;
  }
  const auto ganzzahl = static_cast<double>(zahl.ganzzahl);
  const double potenz = kZehnerpotenzen[static_cast<std::size_t>(zahl.exponent < 0 ? -zahl.exponent : zahl.exponent)];
  const double betrag = zahl.exponent < 0 ? ganzzahl / potenz : ganzzahl * potenz;
  return zahl.negativ ? -betrag : betrag;
}

// The nearest T (double or float) to the number, ties to even; nothing if
// that would be infinite. Values too small give a zero of the written sign.
// WandleZahl tries the shortcut and goes the full way, WandleZahlVollstaendig,
// only where it does not apply. That stays out of line, so that WandleZahl is
// small enough to go into its caller (the attribute stands here, as
// link-time optimisation keeps the caller's declaration), and takes the
// number by value, so that the caller's number goes to memory only on the
// way there.
template <class T>
EINUNDAUSGABE_NICHT_EINGEBETTET std::optional<T> WandleZahlVollstaendig(GeschriebeneZahl zahl);

template <class T>
inline std::optional<T> WandleZahl(const GeschriebeneZahl& zahl) {
  if constexpr (std::is_same_v<T, double>) {
    if (const auto wert = GenauerWert(zahl)) return wert;
  }
  return WandleZahlVollstaendig<T>(zahl);
}

// Both steps in turn.
template <class T = double>
std::optional<T> ZahlAusText(std::string_view text) {
  const auto zahl = ScanneZahl(text);
  if (!zahl) return std::nullopt;
  return WandleZahl<T>(*zahl);
}

extern template std::optional<double> WandleZahlVollstaendig<double>(GeschriebeneZahl);
extern template std::optional<float> WandleZahlVollstaendig<float>(GeschriebeneZahl);

// The reader's next line as a number, as ZahlAusText reads its LiesAnsicht,
// with the same value and the same line taken: in one pass where a plain
// line lies ready in its Vorrat, every other line the full way.
template <class T = double>
std::optional<T> LiesZahl(Zeilenleser& leser) {
  if (const auto zeile = ScanneSchlichteZeile(leser.Vorrat()); zeile && leser.NimmZeile(zeile->laenge)) {
    return WandleZahl<T>(zeile->zahl);
  }
  return ZahlAusText<T>(leser.LiesAnsicht());
}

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
