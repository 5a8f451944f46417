// SPDX-License-Identifier: MIT
// The console object: writes to standard output and reads lines and numbers
// from standard input, with nothing buffered on the way out.
#pragma once

#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>

class EinUndAusgabe {
 public:
  // Writes the text form of s in one go and adds nothing. Texts are written
  // byte for byte, numbers in their shortest form that reads back the same,
  // truth values as "true" or "false". A failed write is lost silently.
  template <class T>
  void Ausgeben(const T& s) const;

  // The next line of standard input without its line feed and without one
  // carriage return before it. The empty text for an empty line, at end of
  // input, after a failed read, and for a line of 65,536 bytes or more (of
  // which exactly 65,536 are consumed). Bytes read ahead are kept for the
  // next reading of any console object.
  std::string LeseString() const;

  // The next line read as a number; -1 if it is none or lies beyond the
  // range of a double.
  double LeseDouble() const;

  // Writes the closing note and waits for one line of input.
  void Schliessen() const;

 private:
  void schreibe(std::string_view text) const;
};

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
