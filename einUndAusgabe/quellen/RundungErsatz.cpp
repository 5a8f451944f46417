// SPDX-License-Identifier: MIT
// Rounding for standard libraries without floating-point std::from_chars.
// Decimal digits go to the C library's strtod_l (strtof_l) in the C locale,
// which rounds decimals correctly in glibc and in the gdtoa of macOS and
// FreeBSD and does not depend on the locale the program runs in. Hexadecimal
// digits are rounded here, exactly: they are bits already, and glibc's strtod
// rounds some subnormal ones wrongly.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>
#if __has_include(<xlocale.h>)
#include <xlocale.h>
#endif

#include "Rundung.h"
#include "einUndAusgabe/intern/Zeichen.h"

namespace einUndAusgabe::quellen {

using intern::Ziffernwert;

namespace {

locale_t cLocale() {
  static const locale_t c = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

// Fifteen hexadecimal digits are 57 to 60 bits, with the leading one: more
// than the 53 of a double plus the bit that decides a tie, so the digits
// beyond them only tell whether anything follows that bit.
constexpr std::size_t kGesammelteHexziffern = 15;
static_assert(4 * kGesammelteHexziffern - 3 >= std::numeric_limits<double>::digits + 2);
static_assert(4 * kGesammelteHexziffern <= 64);

}  // namespace

template <class T>
T RundeDezimal(std::string_view ziffern, std::int64_t exponent) {
  std::string text(ziffern);
  text += 'e';
  text += std::to_string(exponent);
  // Beyond the range these give infinity, below it zero or a subnormal.
  if constexpr (std::is_same_v<T, float>) {
    return ::strtof_l(text.c_str(), nullptr, cLocale());
  } else {
    return ::strtod_l(text.c_str(), nullptr, cLocale());
  }
}

template <class T>
T RundeHexadezimal(std::string_view ziffern, std::int64_t exponent) {
  constexpr int stellen = std::numeric_limits<T>::digits;
  constexpr int kleinsterExponent = std::numeric_limits<T>::min_exponent - 1;
  constexpr int groessterExponent = std::numeric_limits<T>::max_exponent - 1;

  const std::size_t gesammelt = std::min(ziffern.size(), kGesammelteHexziffern);
  std::uint64_t mantisse = 0;
  for (const char ziffer : ziffern.substr(0, gesammelt)) mantisse = mantisse * 16 + Ziffernwert(ziffer);
  bool dahinter = ziffern.find_first_not_of('0', gesammelt) != std::string_view::npos;
  exponent += 4 * static_cast<std::int64_t>(ziffern.size() - gesammelt);

  // The value is mantisse * 2^exponent, plus less than 2^exponent if dahinter.
  const std::int64_t fuehrend = exponent + static_cast<std::int64_t>(std::bit_width(mantisse)) - 1;
  if (fuehrend > groessterExponent) return std::numeric_limits<T>::infinity();
  // The weight of the last bit that T holds at this size; subnormals share one.
  const std::int64_t einheit = std::max<std::int64_t>(fuehrend, kleinsterExponent) - (stellen - 1);
  const std::int64_t wegfallend = einheit - exponent;
  if (wegfallend <= 0) return std::ldexp(static_cast<T>(mantisse), static_cast<int>(exponent));

  // Shift the dropped bits out, keeping the first of them (worth half a unit)
  // and whether any other is set.
  std::uint64_t behalten = 0;
  bool halb = false;
  if (wegfallend <= 64) {
    behalten = wegfallend == 64 ? 0 : mantisse >> wegfallend;
    halb = ((mantisse >> (wegfallend - 1)) & 1) != 0;
    dahinter = dahinter || (mantisse & ((std::uint64_t{1} << (wegfallend - 1)) - 1)) != 0;
  } else {
    dahinter = true;
  }
  if (halb && (dahinter || behalten % 2 == 1)) ++behalten;
  // Rounding up may carry into a new leading bit, and that beyond the range.
  if (static_cast<std::int64_t>(std::bit_width(behalten)) - 1 + einheit > groessterExponent) return std::numeric_limits<T>::infinity();
  return std::ldexp(static_cast<T>(behalten), static_cast<int>(einheit));
}

template double RundeDezimal<double>(std::string_view, std::int64_t);
template float RundeDezimal<float>(std::string_view, std::int64_t);
template double RundeHexadezimal<double>(std::string_view, std::int64_t);
template float RundeHexadezimal<float>(std::string_view, std::int64_t);

}  // namespace einUndAusgabe::quellen
