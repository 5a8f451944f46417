#include "einUndAusgabe/Zahl.h"

#include <array>
#include <cfloat>
#include <charconv>
#include <limits>
#include <string>
#include <system_error>

namespace {

// Integers up to 2^53, and the powers of ten up to 10^22, are exact doubles.
// A product or quotient of two exact doubles is rounded once, to nearest,
// which is what a correctly rounded conversion of the text gives, as long as
// the arithmetic is that of doubles and not of a wider type (FLT_EVAL_METHOD 0,
// as on x86-64 and ARM; not so with the x87 unit).
constexpr bool kGenaueDoubleArithmetik = FLT_EVAL_METHOD == 0;
constexpr std::uint64_t kGroessteGenaueGanzzahl = std::uint64_t{1} << 53;
constexpr std::int64_t kGroessteGenauePotenz = 22;
constexpr std::array<double, kGroessteGenauePotenz + 1> kZehnerpotenzen = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The everyday number: few digits and a small exponent. Nothing where the
// exact operands of the shortcut do not exist.
std::optional<double> genauerWert(const GeschriebeneZahl& zahl) {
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

struct Basis {
  std::int64_t bitsJeZiffer;  // 1 for decimal: then "bits" are decimal places
  // A value of at least basis^ueberlauf is beyond the largest double.
  std::int64_t ueberlauf;
  // A value below basis^unterlauf is below half the smallest subnormal: zero.
  std::int64_t unterlauf;
  char exponentZeichen;
  std::chars_format format;
};

// 10^309 exceeds the largest double (about 1.8e308); 10^-324 lies below half
// the smallest subnormal (about 2.5e-324).
constexpr Basis kDezimal{1, 309, -324, 'e', std::chars_format::scientific};
// 2^1024 exceeds the largest double; 2^-1075 is half the smallest subnormal.
constexpr Basis kHexadezimal{4, 1024, -1075, 'p', std::chars_format::hex};

}  // namespace

std::optional<double> BerechneWert(const GeschriebeneZahl& zahl) {
  const double unendlich = std::numeric_limits<double>::infinity();
  const double null = zahl.negativ ? -0.0 : 0.0;
  switch (zahl.art) {
    case Zahlart::Unendlich:
      return zahl.negativ ? -unendlich : unendlich;
    case Zahlart::KeineZahl:
      return std::numeric_limits<double>::quiet_NaN();
    case Zahlart::Dezimal:
    case Zahlart::Hexadezimal:
      break;
  }
  if (const auto wert = genauerWert(zahl)) return wert;
  const Basis& basis = zahl.art == Zahlart::Hexadezimal ? kHexadezimal : kDezimal;

  // Leading zeros carry no value and trailing zeros move into the exponent, so
  // the digits that remain start and end with a non-zero one.
  std::string alleZiffern;
  alleZiffern.reserve(zahl.ziffernanzahl);
  for (const char zeichen : zahl.mantisse) {
    if (zeichen != '_' && zeichen != '.') alleZiffern += zeichen;
  }
  std::string_view ziffern = alleZiffern;
  const auto erste = ziffern.find_first_not_of('0');
  if (erste == std::string_view::npos) return null;
  const auto letzte = ziffern.find_last_not_of('0');
  const auto nullenHinten = static_cast<std::int64_t>(ziffern.size() - 1 - letzte);
  ziffern = ziffern.substr(erste, letzte + 1 - erste);
  const std::int64_t exponent = zahl.exponent + nullenHinten * basis.bitsJeZiffer;

  // The value lies in [basis^(oben - bitsJeZiffer), basis^oben).
  const std::int64_t oben = static_cast<std::int64_t>(ziffern.size()) * basis.bitsJeZiffer + exponent;
  if (oben - basis.bitsJeZiffer >= basis.ueberlauf) return std::nullopt;
  if (oben <= basis.unterlauf) return null;

  std::string text(ziffern);
  text += basis.exponentZeichen;
  text += std::to_string(exponent);
  double wert = 0;
  const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert, basis.format);
  // Out of range is overflow where the value can reach 1 (oben > 0) and
  // underflow to zero below that; from_chars leaves wert untouched in both.
  if (fehler == std::errc::result_out_of_range) {
    if (oben > 0) return std::nullopt;
    return null;
  }
  if (fehler != std::errc{} || ende != text.data() + text.size()) return std::nullopt;
  return zahl.negativ ? -wert : wert;
}

std::optional<double> ZahlAusText(std::string_view text) {
  const auto zahl = ErkenneZahl(text);
  if (!zahl) return std::nullopt;
  return BerechneWert(*zahl);
}
