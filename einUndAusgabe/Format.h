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
// Values: whole numbers of every type, truth values, float and double,
// texts (std::string, std::string_view, const char*), and unscoped enums as
// their integers. A format that C defines for the given values is written
// exactly as C's printf would write it, with these choices where C leaves
// the text open or undefined:
// - A value narrower than int (char, short, and their unsigned kinds) is
//   first made an int, as C passes it to printf: %x of a short -2 writes
//   fffffffe, %u of a signed char -19 writes 4294967277. A value of int's
//   width or wider is read at its own width: %x of a long long -2 writes
//   fffffffffffffffe.
// - %d and %i write the value itself, whatever its type: an unsigned value
//   beyond the signed range is the positive number it is ("%d" of
//   4294967295u writes 4294967295).
// - %c writes the value's lowest byte, as C does with an int, for values of
//   every width ("%c" of 321 writes A).
// - %s of a null const char* writes the empty text, as Ausgeben does.
// - h and hh, which C defines, are refused: they would cut the value to a
//   short or a char, where the value's own type is known.
// - A NaN shows its sign ("-nan"), as glibc's printf writes it, and %a of a
//   tiny value writes it as glibc does ("0x0.0000000000001p-1022").
//
// Widths and precisions count bytes, not letters: "%-8s" pads "Käse" (5
// bytes in UTF-8) with 3 blanks, and "%.1s" of "Äpfel" writes half a letter.
//
// A format written in the call is checked against the values by the
// compiler, and everything else is refused there: %n, %p, * for a width or
// precision, h and hh, L (long double is not supported), a length or flag
// that means nothing for its conversion, anything between the signs of %%,
// more or fewer values than conversions, a value of the wrong kind (%d with
// 1.5), and an enum class (write static_cast<int>(wert)). The compiler names
// the problem and the number of the conversion, counted from 1 without %%
// (for a problem of the values, the number of the value), as a function of
// einUndAusgabe::Formatfehler and its argument:
//   io.FormatiertAusgeben("Größe: %d und %d Euro\n", 1, 1.5);
//   g++:   error: array subscript value '2' is outside the bounds of array
//          'einUndAusgabe::Formatfehler::Nummer::Wert_passt_nicht_zur_Umwandlung_Nummer'
//   clang: note: in call to 'Wert_passt_nicht_zur_Umwandlung_Nummer(2)'
// Habits from Java get a hint: %n (write \n), %b (%s writes true and
// false), and a lone % before a blank, a line feed or the end (write %%).
//
// A format known only when the program runs goes in as
// einUndAusgabe::Laufzeitformat{text}; if it does not fit its values by the
// same rules, nothing at all is written.
#pragma once

#if (defined(_MSVC_LANG) ? _MSVC_LANG : __cplusplus) < 202002L
#error "EinUndAusgabe needs C++20: compile with -std=c++20 (cl: /std:c++20; CMake: target_compile_features(... cxx_std_20))"
#else

#include <cstddef>
#include <string_view>
#include <type_traits>

#include "intern/Formatfehler.h"
#include "intern/Formatpruefung.h"
#include "intern/Umwandlungen.h"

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
  template <std::size_t laenge>
  consteval Format(const char (&format)[laenge]) : text(format) {
    const intern::Formatbefund befund = intern::PruefeFormat<Werte...>(text);
    if (befund.problem != intern::Formatproblem::Keins) intern::MeldeFormatfehler(befund.problem, befund.nummer);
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

  Format(Laufzeitformat format) : text(format.text) {
    static_assert(((intern::WertartVon<Werte>() != intern::Wertart::Aufzaehlungsklasse) && ...),
                  "Eine enum class wird erst mit static_cast<int>(wert) zur Zahl (an enum class needs "
                  "static_cast<int>(wert) first)");
    static_assert(((intern::WertartVon<Werte>() != intern::Wertart::Unpassend) && ...),
                  "FormatiertAusgeben nimmt Zahlen, Wahrheitswerte und Texte (FormatiertAusgeben takes numbers, "
                  "truth values and texts)");
  }

  std::string_view text;
};

// The types of the values decide the format's type; the format itself takes
// no part in working them out.
template <class... Werte>
using FormatFuer = Format<std::type_identity_t<Werte>...>;

}  // namespace einUndAusgabe

#endif  // C++20
