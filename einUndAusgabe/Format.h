// SPDX-License-Identifier: MIT
// The format of FormatiertAusgeben: printf's conversions
//   %[flags][width][.precision][length]conversion
// written in the C locale, whatever locale the program runs in.
//
//   conversions  d i (signed), u o x X (unsigned), c (a character),
//                s (a text, or true/false for a truth value),
//                f F e E g G a A (floating point), %% (a percent sign)
//   flags        - + space # 0; # only with o x X and floating point,
//                0 not with c and s
//   width        digits, at most 4096: the least number of bytes written
//   precision    a point and digits, at most 4096; not with c. For s it is
//                the most bytes of the text written
//   length       l ll j z t with integers, l with floating point; they
//                change nothing, as the value's own type is known
//
// Widths and precisions count bytes, not letters: "%-8s" pads "Käse" (5
// bytes in UTF-8) with 3 blanks, and "%.1s" of "Äpfel" writes half a letter.
//
// A format written in the call is checked against the values by the
// compiler, and everything that C leaves undefined is refused there: %n, %p,
// * for a width or precision, h and hh (they would cut the value), L (long
// double is not supported), a length or flag that means nothing for its
// conversion, anything between the signs of %%, more or fewer values than
// conversions, and a value of the wrong kind (%d with 1.5). The compiler's
// message names the problem and where it lies, as the index of an array in
// einUndAusgabe::Formatfehler: "Stelle" counts the characters of the format
// from 1 up to the '%' of the conversion, "Wert Nummer" the values from 1.
//   io.FormatiertAusgeben("%d und %d\n", 1.5, 2);
//   error: array subscript value '1' is outside the bounds of array
//          'einUndAusgabe::Formatfehler::Wert_passt_nicht_zur_Umwandlung_an_Stelle'
//
// A format known only when the program runs goes in as
// einUndAusgabe::Laufzeitformat{text}; if it does not fit its values by the
// same rules, nothing at all is written.
#pragma once

#if (defined(_MSVC_LANG) ? _MSVC_LANG : __cplusplus) < 202002L
#error "EinUndAusgabe needs C++20: compile with -std=c++20 (CMake: target_compile_features(... cxx_std_20))"
#else

#include <cstddef>
#include <string_view>
#include <type_traits>

#include "intern/Formatregeln.h"

namespace einUndAusgabe {

// A format that is checked only when the program runs, for a text that the
// compiler cannot see.
struct Laufzeitformat {
  std::string_view text;
};

// The format of a call with values of the types Werte, checked by the
// compiler where it is written in the call.
template <class... Werte>
class Format {
 public:
  template <std::size_t N>
  consteval Format(const char (&format)[N]) : text(format) {
    intern::PruefeFormat<Werte...>(text);
  }

  // Only a literal, a text in quotes written in the call, can be checked by
  // the compiler; everything else stops here with a message saying so.
  template <class Text>
    requires(!std::is_array_v<Text> && !std::is_same_v<Text, Laufzeitformat>)
  Format(const Text&) {
    static_assert(!sizeof(Text),
                  "Nur ein Format in Anfuehrungszeichen prueft der Compiler; ein Format, das erst zur Laufzeit "
                  "feststeht, geht als einUndAusgabe::Laufzeitformat{text} hinein (only a literal format is checked "
                  "at compile time; pass any other as einUndAusgabe::Laufzeitformat{text})");
  }

  Format(Laufzeitformat format) : text(format.text) {}

  std::string_view text;
};

// The types of the values decide the format's type; the format itself takes
// no part in working them out.
template <class... Werte>
using FormatFuer = Format<std::type_identity_t<Werte>...>;

}  // namespace einUndAusgabe

#endif  // C++20
