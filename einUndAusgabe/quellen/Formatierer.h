// SPDX-License-Identifier: MIT
// The formatter behind FormatiertAusgeben, and the text it writes into.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "einUndAusgabe/intern/Formatpruefung.h"
#include "einUndAusgabe/intern/Formatwert.h"

namespace einUndAusgabe::intern {

// The text of one call, in a block of its own for the usual short line and
// on the heap beyond it.
class Ausgabetext {
 public:
  Ausgabetext() = default;
  Ausgabetext(const Ausgabetext&) = delete;
  Ausgabetext& operator=(const Ausgabetext&) = delete;

  void Anhaengen(std::string_view stueck) {
    if (stueck.empty()) return;
    std::memcpy(Platz(stueck.size()), stueck.data(), stueck.size());
    laenge += stueck.size();
  }
  // Room for mehr more bytes behind the text, to be written there and
  // taken with Bis.
  char* Platz(std::size_t mehr) {
    if (kapazitaet - laenge < mehr) [[unlikely]] wachse(mehr);
    return anfang + laenge;
  }
  void Bis(const char* ende) { laenge = static_cast<std::size_t>(ende - anfang); }
  std::string_view Text() const { return {anfang, laenge}; }

 private:
  void wachse(std::size_t mehr);

  char eigen[1024];
  std::unique_ptr<char[]> gross;
  char* anfang = eigen;
  std::size_t laenge = 0;
  std::size_t kapazitaet = sizeof eigen;
};

// Appends the text of the values by the format, read now; false, with part
// of it appended, if the format does not fit the values or a width or
// precision from a value is too large.
bool Formatiere(Ausgabetext& ziel, std::string_view format, std::span<const Formatwert> werte);

// The same by the plan the compiler made of a format, which fits the values.
bool Formatiere(Ausgabetext& ziel, const Planansicht& plan, const Formatwert* werte);

// Each of them into a string, which stays as it was if the text is refused.
template <class Format, class... Mehr>
bool Formatiere(std::string& ziel, const Format& format, const Mehr&... mehr) {
  Ausgabetext text;
  if (!Formatiere(text, format, mehr...)) return false;
  ziel.append(text.Text());
  return true;
}

}  // namespace einUndAusgabe::intern
