// SPDX-License-Identifier: MIT
// Rounding by std::from_chars, where the standard library has it for
// floating-point types.
#include <charconv>
#include <limits>
#include <string>
#include <system_error>

#include "Rundung.h"

namespace einUndAusgabe::quellen {

namespace {

template <class T>
T runde(std::string_view ziffern, std::int64_t exponent, char exponentZeichen, std::chars_format format,
        std::int64_t bitsJeZiffer) {
  std::string text(ziffern);
  text += exponentZeichen;
  text += std::to_string(exponent);
  T wert = 0;
  const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert, format);
  // Out of range is overflow where the value reaches 1 and underflow to zero
  // below that; from_chars leaves the value alone in both cases.
  if (fehler == std::errc::result_out_of_range) {
    const auto stellen = static_cast<std::int64_t>(ziffern.size()) * bitsJeZiffer + exponent;
    return stellen > 0 ? std::numeric_limits<T>::infinity() : T(0);
  }
  return wert;
}

}  // namespace

template <class T>
T RundeDezimal(std::string_view ziffern, std::int64_t exponent) {
  return runde<T>(ziffern, exponent, 'e', std::chars_format::scientific, 1);
}

template <class T>
T RundeHexadezimal(std::string_view ziffern, std::int64_t exponent) {
  return runde<T>(ziffern, exponent, 'p', std::chars_format::hex, 4);
}

template double RundeDezimal<double>(std::string_view, std::int64_t);
template float RundeDezimal<float>(std::string_view, std::int64_t);
template double RundeHexadezimal<double>(std::string_view, std::int64_t);
template float RundeHexadezimal<float>(std::string_view, std::int64_t);

}  // namespace einUndAusgabe::quellen
