// SPDX-License-Identifier: MIT
#include <cmath>
#include <limits>
#include <string>

#include "Rundung.h"
#include "Zahl.h"
#include "einUndAusgabe/intern/Zeichen.h"

namespace einUndAusgabe::quellen {

using intern::Ziffernwert;

namespace {

// floor(e * log10(2)) for the exponents of floating-point types.
constexpr std::int64_t zehnerstellenVonZweierpotenz(std::int64_t e) {
  const std::int64_t produkt = e * 30'103;  // log10(2) = 0.30103 to five places
  return produkt >= 0 ? produkt / 100'000 : -((-produkt + 99'999) / 100'000);
}

// Where a number base^k starts to be too large or too small for T.
struct Basis {
  // How far one digit moves the value: 1 decimal place, or 4 bits.
  std::int64_t stellenJeZiffer;
  // A value of at least base^ueberlauf is beyond the largest finite T.
  std::int64_t ueberlauf;
  // A value below base^unterlauf is below half the smallest subnormal: zero.
  std::int64_t unterlauf;
};

template <class T>
constexpr Basis kDezimal{1, std::numeric_limits<T>::max_exponent10 + 1,
                         zehnerstellenVonZweierpotenz(std::numeric_limits<T>::min_exponent - std::numeric_limits<T>::digits - 1)};
template <class T>
constexpr Basis kHexadezimal{4, std::numeric_limits<T>::max_exponent,
                             std::numeric_limits<T>::min_exponent - std::numeric_limits<T>::digits - 1};

// 10^309 exceeds the largest double (about 1.8e308); 10^-324 lies below half
// the smallest subnormal (about 2.5e-324); 2^-1075 is that half.
static_assert(kDezimal<double>.ueberlauf == 309 && kDezimal<double>.unterlauf == -324);
static_assert(kHexadezimal<double>.ueberlauf == 1024 && kHexadezimal<double>.unterlauf == -1075);
static_assert(kDezimal<float>.ueberlauf == 39 && kDezimal<float>.unterlauf == -46);
static_assert(kHexadezimal<float>.ueberlauf == 128 && kHexadezimal<float>.unterlauf == -150);

}  // namespace

template <class T>
std::optional<T> WandleZahlVollstaendig(GeschriebeneZahl zahl) {
  const T unendlich = std::numeric_limits<T>::infinity();
  const T null = zahl.negativ ? -T(0) : T(0);
  switch (zahl.art) {
    case Zahlart::Unendlich:
      return zahl.negativ ? -unendlich : unendlich;
    case Zahlart::NaN:
      return std::numeric_limits<T>::quiet_NaN();
    case Zahlart::Dezimal:
    case Zahlart::Hexadezimal:
      break;
  }
  const bool hex = zahl.art == Zahlart::Hexadezimal;
  const Basis& basis = hex ? kHexadezimal<T> : kDezimal<T>;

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
  const std::int64_t exponent = zahl.exponent + nullenHinten * basis.stellenJeZiffer;

  // The value lies in [base^(oben - stellenJeZiffer), base^oben).
  const std::int64_t oben = static_cast<std::int64_t>(ziffern.size()) * basis.stellenJeZiffer + exponent;
  if (oben - basis.stellenJeZiffer >= basis.ueberlauf) return std::nullopt;
  if (oben <= basis.unterlauf) return null;

  const T betrag = hex ? RundeHexadezimal<T>(ziffern, exponent) : RundeDezimal<T>(ziffern, exponent);
  if (std::isinf(betrag)) return std::nullopt;
  return zahl.negativ ? -betrag : betrag;
}

template std::optional<double> WandleZahlVollstaendig<double>(GeschriebeneZahl);
template std::optional<float> WandleZahlVollstaendig<float>(GeschriebeneZahl);

std::optional<std::int64_t> WandleGanzzahl(const GeschriebeneGanzzahl& zahl) {
  const std::uint64_t basis = zahl.hex ? 16 : 10;
  // The magnitude of the most negative value, one more than the largest.
  const std::uint64_t grenze = std::uint64_t{1} << 63;
  const std::uint64_t erlaubt = zahl.negativ ? grenze : grenze - 1;
  std::uint64_t betrag = 0;
  for (const char zeichen : zahl.ziffern) {
    if (zeichen == '_') continue;
    const std::uint64_t ziffer = Ziffernwert(zeichen);
    if (betrag > (erlaubt - ziffer) / basis) return std::nullopt;
    betrag = betrag * basis + ziffer;
  }
  if (!zahl.negativ) return static_cast<std::int64_t>(betrag);
  // Negating in unsigned arithmetic reaches the most negative value too.
  return static_cast<std::int64_t>(0 - betrag);
}

std::optional<std::int64_t> GanzzahlAusText(std::string_view text) {
  const auto zahl = ScanneGanzzahl(text);
  if (!zahl) return std::nullopt;
  return WandleGanzzahl(*zahl);
}

}  // namespace einUndAusgabe::quellen
