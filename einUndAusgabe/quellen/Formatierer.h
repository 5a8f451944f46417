// SPDX-License-Identifier: MIT
// The formatter behind FormatiertAusgeben, and the text it writes into.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "einUndAusgabe/intern/Formatlesen.h"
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
    std::memcpy(platz(stueck.size()), stueck.data(), stueck.size());
    laenge += stueck.size();
  }
  void Anhaengen(std::size_t anzahl, char zeichen) {
    std::memset(platz(anzahl), zeichen, anzahl);
    laenge += anzahl;
  }
  std::string_view Text() const { return {anfang, laenge}; }

 private:
  // Room for mehr more bytes behind the text.
  char* platz(std::size_t mehr) {
    if (kapazitaet - laenge < mehr) wachse(mehr);
    return anfang + laenge;
  }
  void wachse(std::size_t mehr);

  char eigen[1024];
  std::unique_ptr<char[]> gross;
  char* anfang = eigen;
  std::size_t laenge = 0;
  std::size_t kapazitaet = sizeof eigen;
};

// Appends the formatted text; false, with part of it appended, if the format
// does not fit the values.
bool Formatiere(Ausgabetext& ziel, std::string_view format, std::span<const Formatwert> werte);

// The same into a string, which stays as it was if the format does not fit.
inline bool Formatiere(std::string& ziel, std::string_view format, std::span<const Formatwert> werte) {
  Ausgabetext text;
  if (!Formatiere(text, format, werte)) return false;
  ziel.append(text.Text());
  return true;
}

}  // namespace einUndAusgabe::intern
