// SPDX-License-Identifier: MIT
// EinUndAusgabe: console input and output for small programs, as plain as in
// a first Java course. Needs C++20 (g++ and clang++: -std=c++20, cl and
// clang-cl: /std:c++20).
//
//   #include <einUndAusgabe/EinUndAusgabe.h>
//
//   int main() {
//     EinUndAusgabe io = New();
//     io.Ausgeben("Wie alt sind Sie? ");
//     const std::int64_t alter = io.LeseInteger();
//     if (alter >= 0 && alter <= 150)
//       io.FormatiertAusgeben("In zehn Jahren sind Sie %d.\n", alter + 10);
//     io.Schliessen();
//   }
//
// Every operation works directly on the process's standard input and
// output, whether a console, a pipe or a file. Nothing fails loudly: there
// are no exceptions and no error codes. A failed write loses its text
// without a word; a reading that fails gives a fixed value (the empty text,
// -1, false). EingabeGueltig tells whether the last reading got a value of
// its kind (a typed -1 from a line that is no number), EingabeZuEnde whether
// it found the input at its end.
//
// Writing: every call of Ausgeben and FormatiertAusgeben hands its whole
// text to the operating system in one write before it returns; nothing is buffered, so a prompt without a
// line break is on the screen before the next reading waits. When standard
// output is a pipe whose reader has gone, the program gets the signal that
// any program gets there (SIGPIPE), which ends it unless the program has
// chosen to ignore it; the library leaves the signals alone.
//
// Reading: every reading takes one line, the bytes up to the next line feed,
// without it and without one carriage return directly before it (Windows
// line ends). A line may hold at most 65,535 bytes before its line feed: once
// 65,536 bytes have come without one, the reading gives the empty text, and
// the rest of that long line is what the next reading gets. When the input
// ends before a line feed, the reading gives what came of the line so far,
// without one carriage return at its end, or the empty text if nothing came.
// What one reading fetched beyond its line is kept for the next one, so no
// line of a file or pipe is lost; several objects may exist, and they share
// standard input.
//
// At a terminal the end-of-input key (Ctrl-D; Ctrl-Z and Return at a Windows
// console) ends only the reading that waits for it: pressed at the start of
// a line it gives that reading the end of input, and the next reading waits
// for the keyboard again, Schliessen's too. Pressed after typed characters
// (Ctrl-D only), it hands them over as they are, without a line feed; they
// are the start of the line, and a second press on that line ends it there:
// 7, Ctrl-D, Ctrl-D gives the line "7", and a third press is the end of
// input. At a Windows console a Ctrl-Z after typed characters is a
// character of the line (the byte 0x1a).
//
// At a Windows console the library writes UTF-8 as the console's UTF-16 and
// reads what is typed as UTF-8, whatever the console's code page, which it
// never changes: a program whose source file is saved as UTF-8 (as every
// current editor saves it) shows "Größe" as at a Linux terminal, and a typed
// "Jürgen" arrives as its UTF-8 bytes, so that name == "Jürgen" holds. A
// character whose bytes are written in several calls shows whole; bytes that
// are no UTF-8 show as U+FFFD. The line limit still counts bytes of UTF-8;
// widths and precisions of FormatiertAusgeben count characters (Format.h).
// Output redirected to the console (>CON, >>CON,
// >CONOUT$) is converted as the console is. Pipes, files and NUL are not
// converted: there the bytes are the program's, as on Linux.
//
// Do not mix these operations with std::cin or std::cout (or scanf and
// printf) in one program: the library reads standard input ahead in blocks,
// so std::cin would not see what it took, and std::cout keeps its text in a
// buffer of its own, so it would come out of order with the library's.
//
// One thread at a time may call these operations.
//
// The headers take none of a program's names: they include only what the
// interface needs (<cstddef>, <cstdint>, <string>, <string_view>,
// <type_traits>), so that a program's own globals such as y1 or gamma, and
// with using namespace std names such as count or array, stay free (g++ in
// its GNU dialect, CMake's default, warns of a global y1 or gamma by
// itself, with or without this library: the manual page says what avoids
// it). A program's macros cannot touch the headers either: every name of
// their own parts holds a small letter, so a macro written in capitals
// (#define N 10) misses them, and is no plain word that a learner would
// define (#define Anzahl 10, #define text "x"): the names of parameters and
// members end in an underscore (text_), constants and enumerators begin
// with k (kText), and the rest are compound words (Formatumwandlung). The
// macros of <windows.h> (min and max among them) included before miss them
// too. The names in einUndAusgabe::intern and the headers in
// <einUndAusgabe/intern/> are the library's own and may change; a program
// uses what is described here.
#pragma once

#if (defined(_MSVC_LANG) ? _MSVC_LANG : __cplusplus) < 202002L
// One message, and none of the errors that the rest would give.
#error "EinUndAusgabe needs C++20: compile with -std=c++20 (cl: /std:c++20; CMake: target_compile_features(... cxx_std_20))"
#else

// Only what the interface needs (see above).
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#if !defined(EINUNDAUSGABE_KOPFWARNUNGEN) && (defined(__GNUC__) || defined(__clang__))
#pragma GCC system_header
#endif
#include "intern/Kopfanfang.h"

// First of the library's headers, so that the compiler's message for a
// format that does not fit names one header between it and the learner's.
#include "Formatfehler.h"
#include "Format.h"
#include "intern/Formatwert.h"

class EinUndAusgabe {
 public:
  // Writes the text form of s and adds nothing: texts byte for byte (the
  // UTF-8 texts of char8_t, u8"Jürgen", too), single characters as they
  // are, truth values as "true" or "false".
  // - Whole numbers in decimal ("-42"). LeseInteger reads back each one that
  //   fits in std::int64_t, but not a larger unsigned one: it gives -1 for
  //   "18446744073709551615".
  // - Floating-point numbers with the fewest digits that read back as the
  //   same value of their type: a double by LeseDouble, a float by LeseFloat
  //   ("0.1", though the value in binary is a little more). A long double has
  //   the digits of its own precision, which is more than a double's on x86
  //   and on 64-bit ARM Linux (not with Visual C++); LeseDouble reads them as
  //   the double nearest to them.
  // - The digits stand positionally from 0.0001 up to below 1e16, as Python's
  //   repr writes them, and with an exponent of at least two digits outside
  //   that range: "100000", "1500000.25", "0.0001", "1e+16", "1e-05",
  //   "-0", "inf", "-inf", and "nan" for every NaN.
  template <class WertTyp>
  void Ausgeben(const WertTyp& s_) const;

  // Writes the values by a printf format (Format.h lists what it takes), in
  // one write:
  //   io.FormatiertAusgeben("Wert: %d, Schnitt: %.2f, Name: %s\n", 42, 0.75, "Anna");
  template <class... WertTypen>
  void FormatiertAusgeben(const einUndAusgabe::FormatFuer<WertTypen...>& format_, const WertTypen&... werte_) const;

  // Why the last FormatiertAusgeben (of any object, or the free one) wrote
  // nothing: the name and the number that the compiler gives the same
  // problem in a format written in the call (Formatfehler.h), as
  // "Wert_passt_nicht_zur_Umwandlung_Nummer 2"; the empty text when it
  // wrote its text. For a Laufzeitformat, which no compiler checks:
  //   io.FormatiertAusgeben(einUndAusgabe::Laufzeitformat{format}, 42);
  //   const std::string problem = io.LetztesFormatproblem();
  //   if (!problem.empty()) io.Ausgeben("Falsches Format: " + problem + "\n");
  std::string LetztesFormatproblem() const;

  // The next line, as described above.
  std::string LeseString() const;

  // The line as a number, rounded once to the nearest double. A number is:
  // - an optional sign (+ or -), then decimal digits with at most one point
  //   and at least one digit, then optionally an exponent: e or E, an
  //   optional sign and digits ("5", "-3.5", ".5", "5.", "1e-3", "1E+2");
  // - or an optional sign, then 0x or 0X, hexadecimal digits in either case
  //   with at most one point, and a compulsory binary exponent: p or P, an
  //   optional sign and decimal digits ("0x1.8p3" is 12);
  // - with single underscores between two digits, in the mantissa and the
  //   exponent, and directly after 0x ("1_000", "1e0_2", "0x_1p0"); not
  //   first, last, doubled, or beside a point, an exponent letter or a sign;
  // - or one of the words inf and infinity with an optional sign, or nan
  //   without one, in any letter case.
  // The whole line is the number: nothing before or after it, not a blank,
  // not a tab. A decimal comma is no number ("3,20" gives -1: write 3.20).
  // A value too small for a double gives the nearest tiny value, or a zero
  // with the sign written ("1e-400" gives 0). -1 for every other line, for a
  // value beyond the range of a double ("1e400"), and at the end of input.
  double LeseDouble() const;

  // As LeseDouble, rounded once to the nearest float (not first to a double);
  // -1 for a value beyond the range of a float.
  float LeseFloat() const;

  // The line as a whole number of the same syntax, without point and
  // exponent: "42", "-7", "+1_000", "0xff". -1 for every other line and for a
  // number outside [-9223372036854775808, 9223372036854775807].
  std::int64_t LeseInteger() const;

  // true for the line "true", in any letter case (the word Ausgeben writes
  // for true); false for every other line.
  bool LeseBoolean() const;

  // The text s as a number, by the rules of LeseDouble and with its results,
  // as if s were the line it read: the value, or -1 for a text that is no
  // number or one beyond the range of a double; EingabeGueltig then tells
  // which, as after a reading. Like Java's Double.parseDouble(s) and
  // Python's float(s), but without an exception, and stricter than they and
  // std::stod are: no blank before or after the number, nothing else behind
  // it (" 5", "5abc" and "3,5" give -1). The whole text is the number, and
  // nothing is taken off it: a line feed or carriage return in it is a
  // character no number has ("5\n" gives -1). The text may be of any length,
  // as the line limit is one of reading. It reads no input, so EingabeZuEnde
  // still tells of the last reading. For a program that reads a line with
  // LeseString and looks at it first:
  //   const std::string zeile = io.LeseString();
  //   if (zeile == "ende") break;
  //   const double wert = io.WandleDouble(zeile);
  //   if (!io.EingabeGueltig()) io.Ausgeben("Das ist keine Zahl.\n");
  double WandleDouble(std::string_view s_) const;

  // As WandleDouble, by the rules of LeseFloat: rounded once to the nearest
  // float; -1 beyond the range of a float.
  float WandleFloat(std::string_view s_) const;

  // As WandleDouble, by the rules of LeseInteger: a whole number ("42",
  // "-0x1f", "+1_000"); -1 for every other text and for a number outside the
  // range of std::int64_t.
  std::int64_t WandleInteger(std::string_view s_) const;

  // As WandleDouble, by the rules of LeseBoolean: true for the text "true" in
  // any letter case, false for every other; EingabeGueltig tells whether s
  // was "true" or "false" in any letter case.
  bool WandleBoolean(std::string_view s_) const;

  // Whether the last reading (of any object) got a line that holds a value of
  // the kind it reads: for LeseDouble, LeseFloat and LeseInteger a number of
  // their syntax within the range of their type ("-1" is one, "abc", "1e400"
  // and "9223372036854775808" for LeseInteger are not), for LeseBoolean
  // "true" or "false" in any letter case, for LeseString any line that is not
  // too long; after a conversion (WandleDouble and the others), whether its
  // text held a value of its kind. false at the end of input and before the
  // first reading. So a program that takes every number can tell a typed -1
  // from a wrong line:
  //   const double temperatur = io.LeseDouble();
  //   if (!io.EingabeGueltig()) io.Ausgeben("Das ist keine Zahl.\n");
  bool EingabeGueltig() const;

  // Whether the last reading (of any object) found no line because standard
  // input had ended (a file or pipe at its end, the end-of-input key at a
  // console) or could not be read, before any byte of a line came. An empty
  // line, a line that is no number and a last line without a line feed are
  // lines: after them it is false. So it tells of the reading before it, not
  // of the next one, as Java's hasNext does: a loop reads first and asks
  // then, and uses the value only when the input had not ended:
  //   for (;;) {
  //     const double wert = io.LeseDouble();
  //     if (io.EingabeZuEnde()) break;
  //     summe += wert;
  //     ++anzahl;
  //   }
  // Asked first, as in while (!io.EingabeZuEnde()) { summe += io.LeseDouble();
  // ++anzahl; }, it is false before the first reading and still false after
  // the last line: on the input "5", "7" that loop counts three values, the
  // third the -1 of the reading that found the end.
  bool EingabeZuEnde() const;

  // A random whole number from von to bis, both included, each one equally
  // likely. The numbers come from one generator for the whole program,
  // shared by all objects, which draws its seed from the operating system at
  // the first call. If bis is less than von, the result is von.
  std::int64_t Zufall(std::int64_t von_, std::int64_t bis_) const;

  // Starts the numbers of Zufall anew from the given seed, so that a program
  // draws the same numbers on every run and every platform: for testing a
  // game. Without it, every run draws others. It reseeds the one generator,
  // so every object draws from the new seed.
  void LegeZufallFest(std::uint64_t saat_) const;

  // Writes a closing note, then waits for one line of input (the Return key),
  // so that a console window opened for the program stays open until then.
  // The note is an empty line and four lines of text, written as four texts
  // with Ausgeben, each starting with its line feed.
  // It returns at once when a file or pipe on standard input has ended; at a
  // terminal it waits for Return even after the end-of-input key ended an
  // earlier reading, as that key ends only the reading it came to.
  void Schliessen() const;
};

// Makes an EinUndAusgabe object.
EinUndAusgabe New();

namespace einUndAusgabe {

// The same as io.FormatiertAusgeben, without an object: for a program that
// writes a line to standard output outside the dialogue of its object.
template <class... WertTypen>
void FormatiertAusgeben(const FormatFuer<WertTypen...>& format_, const WertTypen&... werte_);

}  // namespace einUndAusgabe

namespace einUndAusgabe::intern {

// Writes the text to standard output in one write.
void GibTextAus(std::string_view text_);

// The text forms of numbers, written by the library's sources.
void GibZahlAus(float wert_);
void GibZahlAus(double wert_);
void GibZahlAus(long double wert_);
void GibGanzzahlAus(long long wert_);
void GibGanzzahlAus(unsigned long long wert_);

// Writes the values by the plan of the format, or by the format read now
// where it has none, to standard output in one write; nothing at all if
// they do not fit it.
void GibFormatiertAus(std::string_view format_, const Planplatz* plan_, const Formatwert* werte_, std::size_t anzahl_);

}  // namespace einUndAusgabe::intern

template <class WertTyp>
void EinUndAusgabe::Ausgeben(const WertTyp& s_) const {
  if constexpr (std::is_same_v<WertTyp, char>) {
    einUndAusgabe::intern::GibTextAus(std::string_view(&s_, 1));
  } else if constexpr (std::is_same_v<WertTyp, bool>) {
    einUndAusgabe::intern::GibTextAus(s_ ? "true" : "false");
  } else if constexpr (std::is_floating_point_v<WertTyp>) {
    einUndAusgabe::intern::GibZahlAus(s_);
  } else if constexpr (std::is_integral_v<WertTyp> && sizeof(WertTyp) <= sizeof(unsigned long long)) {
    if constexpr (std::is_signed_v<WertTyp>) {
      einUndAusgabe::intern::GibGanzzahlAus(static_cast<long long>(s_));
    } else {
      einUndAusgabe::intern::GibGanzzahlAus(static_cast<unsigned long long>(s_));
    }
  } else if constexpr (std::is_enum_v<WertTyp>) {
    static_assert(std::is_convertible_v<WertTyp, std::underlying_type_t<WertTyp>>,
                  "Eine enum class wird erst mit static_cast<int>(wert) zur Zahl (an enum class needs "
                  "static_cast<int>(wert) first)");
    // As its integer, promoted as in C: an enum on char is a number, too.
    if constexpr (std::is_convertible_v<WertTyp, std::underlying_type_t<WertTyp>>) Ausgeben(+static_cast<std::underlying_type_t<WertTyp>>(s_));
  } else if constexpr (std::is_convertible_v<const WertTyp&, std::string_view> ||
                       std::is_convertible_v<const WertTyp&, std::u8string_view>) {
    // As FormatiertAusgeben's %s takes it: a null text writes nothing.
    einUndAusgabe::intern::GibTextAus(einUndAusgabe::intern::Formatwert::AusWert(s_).AlsText());
  } else {
    // Every other type, __int128 among them where the compiler counts it
    // among the integers: one message, as where it does not.
    static_assert(!sizeof(WertTyp),
                  "Ausgeben nimmt Texte, Zeichen, Wahrheitswerte und Zahlen (Ausgeben takes texts, characters, truth "
                  "values and numbers)");
  }
}

template <class... WertTypen>
void einUndAusgabe::FormatiertAusgeben(const FormatFuer<WertTypen...>& format_, const WertTypen&... werte_) {
  // One place where there are no values, so that a call without values has an array too.
  const intern::Formatwert alle_[sizeof...(WertTypen) == 0 ? 1 : sizeof...(WertTypen)] = {intern::Formatwert::AusWert(werte_)...};
  intern::GibFormatiertAus(format_.text_, format_.plan_.plaetze_, alle_, sizeof...(WertTypen));
}

template <class... WertTypen>
void EinUndAusgabe::FormatiertAusgeben(const einUndAusgabe::FormatFuer<WertTypen...>& format_, const WertTypen&... werte_) const {
  einUndAusgabe::FormatiertAusgeben<WertTypen...>(format_, werte_...);
}

#include "intern/Kopfende.h"

#endif  // C++20
