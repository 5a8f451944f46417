#include "einUndAusgabe/Zahl.h"

#include <charconv>
#include <limits>
#include <string>
#include <system_error>

namespace {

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
  const Basis& basis = zahl.art == Zahlart::Hexadezimal ? kHexadezimal : kDezimal;

  // Leading zeros carry no value and trailing zeros move into the exponent, so
  // the digits that remain start and end with a non-zero one.
  std::string_view ziffern = zahl.ziffern;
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
