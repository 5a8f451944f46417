// SPDX-License-Identifier: MIT
// The formatter of formats known only at run time, and of conversions off
// the fast path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "einUndAusgabe/intern/Formatregeln.h"

namespace einUndAusgabe::intern {

// The text of one call, in a block of its own for the usual short line and
// on the heap beyond it, so that a statistics line costs no allocation.
class Ausgabetext {
 public:
  Ausgabetext() = default;
  Ausgabetext(const Ausgabetext&) = delete;
  Ausgabetext& operator=(const Ausgabetext&) = delete;

  // Room for mehr more bytes behind the text; Weiter takes the end of what
  // was written there.
  char* Platz(std::size_t mehr) {
    if (kapazitaet - laenge < mehr) wachse(mehr);
    return anfang + laenge;
  }
  void Weiter(char* ende) { laenge = static_cast<std::size_t>(ende - anfang); }
  void Anhaengen(std::string_view stueck) {
    KopiereKurz(Platz(stueck.size()), stueck);
    laenge += stueck.size();
  }
  void Anhaengen(std::size_t anzahl, char zeichen) {
    std::memset(Platz(anzahl), zeichen, anzahl);
    laenge += anzahl;
  }
  std::string_view Text() const { return {anfang, laenge}; }

  // Copies the bytes to ziel; pieces of up to 16 bytes, as between the
  // conversions of a console line, in two overlapping moves of a word or
  // half a word each, without a call.
  static void KopiereKurz(char* ziel, std::string_view stueck) {
    const std::size_t n = stueck.size();
    const char* quelle = stueck.data();
    if (n >= 8 && n <= 16) {
      std::uint64_t vorne;
      std::uint64_t hinten;
      std::memcpy(&vorne, quelle, 8);
      std::memcpy(&hinten, quelle + n - 8, 8);
      std::memcpy(ziel, &vorne, 8);
      std::memcpy(ziel + n - 8, &hinten, 8);
    } else if (n >= 4 && n < 8) {
      std::uint32_t vorne;
      std::uint32_t hinten;
      std::memcpy(&vorne, quelle, 4);
      std::memcpy(&hinten, quelle + n - 4, 4);
      std::memcpy(ziel, &vorne, 4);
      std::memcpy(ziel + n - 4, &hinten, 4);
    } else if (n > 0 && n < 4) {
      ziel[0] = quelle[0];
      ziel[n / 2] = quelle[n / 2];
      ziel[n - 1] = quelle[n - 1];
    } else if (n > 16) {
      std::memcpy(ziel, quelle, n);
    }
  }

 private:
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
