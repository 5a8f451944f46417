// SPDX-License-Identifier: MIT
// EinUndAusgabe: console input and output for small programs, as plain as in
// a first Java course.
//
//   #include <einUndAusgabe/EinUndAusgabe.h>
//
//   int main() {
//     EinUndAusgabe io = New();
//     io.Ausgeben("Wie alt sind Sie? ");
//     const std::int64_t alter = io.LeseInteger();
//     io.FormatiertAusgeben("In zehn Jahren sind Sie %d.\n", alter + 10);
//     io.Schliessen();
//   }
//
// Every operation works directly on the process's standard input and
// output, whether a console, a pipe or a file. Nothing fails loudly: there
// are no exceptions and no error codes. A failed write loses its text
// without a word; a reading that fails gives a fixed value (the empty text,
// -1, false), which the caller cannot tell from the same value typed.
//
// Every output call hands its whole text to the operating system in one
// write before it returns; nothing is buffered, so a prompt without a line
// break is on the screen before the next reading waits.
//
// Every reading takes one line: the bytes up to the next line feed, without
// it and without one carriage return before it (Windows line ends). A line
// of 65,536 bytes or more reads as the empty line, and the rest of it as the
// next one. At the end of input (Ctrl-D at a terminal, Ctrl-Z and Return at a
// Windows console) a reading gives what came so far, or the empty text. What
// one reading fetched beyond its line is kept for the next, so no line of a
// file or pipe is lost. Several objects may exist; they share standard input.
//
// One thread at a time may call these operations.
#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "einUndAusgabe/Format.h"

class EinUndAusgabe {
 public:
  // Writes the text form of s and adds nothing: texts byte for byte, single
  // characters as they are, truth values as "true" or "false", numbers in
  // their shortest form that reads back the same ("0.1", "1e+300").
  template <class T>
  void Ausgeben(const T& s) const;

  // Writes the values by a printf format, in the C locale whatever locale
  // the program runs in (Format.h lists the conversions):
  //   io.FormatiertAusgeben("Wert: %d, Schnitt: %.2f, Name: %s\n", 42, 0.75, "Anna");
  // A format written in the call that does not fit its values does not
  // compile. A format known only at run time goes in as
  // einUndAusgabe::Laufzeitformat{text}; if it does not fit, nothing is
  // written.
  template <class... Werte>
  void FormatiertAusgeben(einUndAusgabe::FormatFuer<Werte...> format, const Werte&... werte) const;

  // The next line, as described above.
  std::string LeseString() const;

  // The line as a number: an optional sign; decimal digits with at most one
  // point and an optional exponent ("-3.5", ".5", "1e-3"); or "0x",
  // hexadecimal digits and a binary exponent ("0x1.8p3"); single underscores
  // between digits ("1_000"); "inf", "infinity" and "nan" in any letter case
  // (nan without a sign). Nothing may stand before or after it, not even a
  // blank. Rounded once to the nearest double; a value too small gives zero
  // or the nearest tiny value. -1 for every other line and for a value
  // beyond the range of a double.
  double LeseDouble() const;

  // As LeseDouble, rounded once to the nearest float (not first to a double);
  // -1 for a value beyond the range of a float.
  float LeseFloat() const;

  // The line as a whole number of the same syntax, without point and
  // exponent: "42", "-7", "+1_000", "0xff". -1 for every other line and for a
  // number outside [-9223372036854775808, 9223372036854775807].
  std::int64_t LeseInteger() const;

  // true for the line "true", in any letter case (the words Ausgeben writes
  // for truth values); false for every other line.
  bool LeseBoolean() const;

  // A random whole number from von to bis, both included, each one equally
  // likely. The numbers come from a generator that draws its seed from the
  // operating system at the first call. If bis is less than von, the result
  // is von.
  std::int64_t Zufall(std::int64_t von, std::int64_t bis) const;

  // Writes a closing note, then waits for one line of input (the Return key),
  // so that a console window opened for the program stays open until then.
  void Schliessen() const;

 private:
  void schreibe(std::string_view text) const;
  void schreibeFormatiert(std::string_view format, std::span<const einUndAusgabe::Formatwert> werte) const;
};

// Makes a console object.
EinUndAusgabe New();

template <class T>
void EinUndAusgabe::Ausgeben(const T& s) const {
  if constexpr (std::is_same_v<T, char>) {
    schreibe(std::string_view(&s, 1));
  } else if constexpr (std::is_same_v<T, bool>) {
    schreibe(s ? "true" : "false");
  } else if constexpr (std::is_arithmetic_v<T>) {
    char text[64];  // enough for the shortest form of any arithmetic value
    const auto [ende, fehler] = std::to_chars(text, text + sizeof text, s);
    if (fehler == std::errc{}) schreibe(std::string_view(text, ende));
  } else if constexpr (std::is_convertible_v<const T&, const char*>) {
    const char* text = s;
    if (text != nullptr) schreibe(text);
  } else {
    static_assert(std::is_convertible_v<const T&, std::string_view>,
                  "Ausgeben takes texts, characters, truth values and numbers");
    schreibe(std::string_view(s));
  }
}

template <class... Werte>
void EinUndAusgabe::FormatiertAusgeben(einUndAusgabe::FormatFuer<Werte...> format, const Werte&... werte) const {
  const std::array<einUndAusgabe::Formatwert, sizeof...(Werte)> alle = {einUndAusgabe::Formatwert::Aus(werte)...};
  schreibeFormatiert(format.text, alle);
}
