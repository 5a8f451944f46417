// SPDX-License-Identifier: MIT
// The format of FormatiertAusgeben: printf's conversions
//   %[flags][width][.precision][length]conversion
// written in the C locale, whatever locale the program runs in.
//
//   conversions  d i (signed), u o x X (unsigned), c (a character),
//                s (a text; any other value as Ausgeben writes it),
//                p (a pointer),
//                f F e E g G a A (floating point), %% (a percent sign)
//   flags        - (left-justified), 0 (zeros in front; not with c, s and
//                p), # (only with o x X and floating point), + and space
//                (a sign; only with d i and floating point)
//   width        digits or *, at most 4096: the least number of characters
//                written
//   precision    a point and digits or *, at most 4096; not with c and p.
//                For s it is the most characters of the text written
//   length       l ll j z t with integers, l L with floating point; they
//                change nothing, as the value's own type is known
//
// Values, at most 100 in one call: whole numbers of every type up to 64
// bits, truth values, float, double and long double, texts (std::string,
// std::string_view, const char*, and the UTF-8 kinds std::u8string,
// std::u8string_view, const char8_t* and u8"..."), pointers, and unscoped
// enums as their integers, whatever type they rest on. A format that C
// defines for the given values is written exactly as C's printf would write
// it, with these choices where C leaves the text open or undefined:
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
// - %s writes any value but a pointer as Ausgeben writes it, as Java and
//   Python do: "%s" of 42 writes 42, of 2.5 writes 2.5, of true writes true,
//   of 'A' writes A; its width and precision count characters as for a
//   text. %s of a null const char* writes the empty text.
// - The floating conversions take whole numbers too, converted exactly, as
//   Python does: "%.1f" of 20 writes 20.0, and "%f" of INT64_MAX writes
//   9223372036854775807.000000, every digit, where a double holds only 16
//   of them. %d of a floating value stays refused (see below).
// - %p writes 0x and the address in small hexadecimal digits, 0x0 for a
//   null pointer, on every platform (as std::format writes a pointer). A
//   text is no pointer here: write static_cast<const void*>(text).
// - The floating conversions write a float and a double, with or without
//   l or L, as printf writes a double, and a long double as printf's %Lf
//   writes one, where the standard library's std::to_chars writes it
//   exactly (libstdc++ does; libc++ writes a long double as a double).
// - A NaN shows its sign ("-nan"), as glibc's printf writes it, and %a of a
//   tiny value writes it as glibc does ("0x0.0000000000001p-1022").
// - h and hh, which C defines, are refused: they would cut the value to a
//   short or a char, where the value's own type is known. __int128, where
//   the compiler has it, is refused as every other type it cannot write.
//
// Widths and precisions of %s and %c count characters of UTF-8 text, as
// Java's String.format and Python do: "%-8s|" of "Jürgen" writes
// "Jürgen  |", "%.3s" of "äöüß" writes "äöü", and a precision never cuts a
// character in two. A byte that is no part of a valid UTF-8 character
// counts as one character. Every character counts as one, the wide ones of
// East Asian scripts too, which a terminal shows two columns wide: a table
// of them does not line up (std::format counts those as two). The widths
// of the other conversions count their characters, which are all ASCII.
//
// A width or precision given by * takes the next value, a whole number,
// before the value it is for: "%*d" of 5 and 42 writes "   42". As in C, a
// negative width means the flag - and its size, and a negative precision
// none at all. A width or precision beyond 4096 in size makes the call
// write nothing at all.
//
// A format written in the call is checked against the values by the
// compiler, and everything else is refused there: %n, h and hh, a length
// or flag that means nothing for its conversion, anything between the
// signs of %%, more or fewer values than conversions and *, a value of the
// wrong kind (%d with 1.5, a text for *, a pointer for %s), an enum class
// (write static_cast<int>(wert)), more than 100 values in one call, and
// more than 1000 %% in one format. The compiler names the problem and the
// number of the conversion, counted from 1 without %% (for a problem of the
// values' types, the number of the value), as a function of
// einUndAusgabe::Formatfehler and its argument; where several problems
// meet, it names the first in the order that Formatfehler.h lists them.
// Habits from Java get a hint: %n (write \n), %b (%s writes true and
// false), a lone % before a blank, a line feed or the end (write %%), and a
// floating value for %d (write %.0f, or static_cast<long long>(wert)); so
// do + and blank where they mean nothing, and a text for %p. What a learner
// sees for line 5 of groesse.cpp,
//   io.FormatiertAusgeben("Größe: %d und %d Euro\n", 1, 1.5);
// g++ names the learner's line where the check begins, and then the
// problem with its number:
//   groesse.cpp:5:24:   in 'constexpr' expansion of
//       'einUndAusgabe::Format<int, double>("Gr...")'
//   .../Formatfehler.h:...: error: array subscript value '2' is outside
//       the bounds of array 'Gleitkommazahl_mit_Punkt_0f_oder_erst_static_cast_Umwandlung_Nummer'
// clang names the learner's line in its error, and the problem with its
// number in a note after it:
//   groesse.cpp:5:25: error: call to consteval function
//       'einUndAusgabe::Format<int, double>::Format<25UL>' is not a constant
//       expression
//   .../Format.h:...: note: in call to
//       'Gleitkommazahl_mit_Punkt_0f_oder_erst_static_cast_Umwandlung_Nummer(2)'
// How many lines stand between them, and which header each of the others
// names, changes with the compiler's version.
//
// The compiler also makes a plan of a format written in the call: its
// pieces of text and its conversions, each with its flags, width, precision
// and writer. At run time the values are written by that plan, without
// reading the format again.
//
// A format known only when the program runs goes in as
// einUndAusgabe::Laufzeitformat{text}; if it does not fit its values by the
// same rules, nothing at all is written, and LetztesFormatproblem
// (EinUndAusgabe.h) names the problem as the compiler would.
#pragma once

#if (defined(_MSVC_LANG) ? _MSVC_LANG : __cplusplus) < 202002L
#error "EinUndAusgabe needs C++20: compile with -std=c++20 (cl: /std:c++20; CMake: target_compile_features(... cxx_std_20))"
#else

#if !defined(EINUNDAUSGABE_KOPFWARNUNGEN) && (defined(__GNUC__) || defined(__clang__))
#pragma GCC system_header
#endif
#include "intern/Kopfanfang.h"

#include <cstddef>
#include <string_view>
#include <type_traits>

#include "Formatfehler.h"
#include "intern/Formatpruefung.h"
#include "intern/Umwandlungen.h"

namespace einUndAusgabe {

// A format that is checked only when the program runs, for a text that the
// compiler cannot see.
struct Laufzeitformat {
  std::string_view text_;
};

// The format of a call with values of the types Werte, checked by the
// compiler where it is written in the call, and digested there into its
// plan.
template <class... WertTypen>
class Format {
 public:
  // The literal up to its first zero byte, as C reads a format.
  template <std::size_t laenge_>
  consteval Format(const char (&literal_)[laenge_])
      : text_(literal_, intern::formatlesen::NaechstesZeichen({literal_, laenge_}, 0, '\0')) {
    const intern::Wertart arten_[] = {intern::WertartVon<WertTypen>()..., intern::Wertart::kUnpassend};
    const intern::Formatbefund befund_ = intern::PruefeFormat<sizeof...(WertTypen)>(text_, arten_, &plan_);
    if (befund_.problem_) static_cast<void>(befund_.problem_.melde_(befund_.nummer_));
  }

  // Only a literal, a text in quotes written in the call, can be checked by
  // the compiler; everything else stops here with a message saying so.
  template <class TextTyp>
    requires(!std::is_array_v<TextTyp> && !std::is_same_v<TextTyp, Laufzeitformat>)
  Format(const TextTyp&) {
    static_assert(!sizeof(TextTyp),
                  "Nur ein Format in Anfuehrungszeichen prueft der Compiler; ein Format, das erst zur Laufzeit "
                  "feststeht, geht als einUndAusgabe::Laufzeitformat{text} hinein (only a literal format is checked "
                  "at compile time; pass any other as einUndAusgabe::Laufzeitformat{text})");
  }

  Format(Laufzeitformat laufzeitformat_) : text_(laufzeitformat_.text_) {
    static_assert(((intern::WertartVon<WertTypen>() != intern::Wertart::kAufzaehlungsklasse) && ...),
                  "Eine enum class wird erst mit static_cast<int>(wert) zur Zahl (an enum class needs "
                  "static_cast<int>(wert) first)");
    static_assert(((intern::WertartVon<WertTypen>() != intern::Wertart::kUnpassend) && ...),
                  "FormatiertAusgeben nimmt Zahlen, Wahrheitswerte, Texte und Zeiger (FormatiertAusgeben takes "
                  "numbers, truth values, texts and pointers)");
  }

  std::string_view text_;
  // Without a plan (a Laufzeitformat, or a literal that does not fit one),
  // the format is read when the call runs.
  intern::Formatplan<sizeof...(WertTypen)> plan_{};
};

// The types of the values decide the format's type; the format itself takes
// no part in working them out.
template <class... WertTypen>
using FormatFuer = Format<std::type_identity_t<WertTypen>...>;

}  // namespace einUndAusgabe

#include "intern/Kopfende.h"

#endif  // C++20
