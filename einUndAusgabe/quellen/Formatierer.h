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

namespace einUndAusgabe::quellen {

// The text of one call, in a block of its own for the usual short line and
// on the heap beyond it. Made knapp, it keeps no room to spare: each
// request for room gets a heap block of just that size, so that a writer
// that writes more than it asked room for shows under AddressSanitizer.
class Ausgabetext {
 public:
  explicit Ausgabetext(bool knapp = false) : knapp(knapp) {}
  Ausgabetext(const Ausgabetext&) = delete;
  Ausgabetext& operator=(const Ausgabetext&) = delete;

  void Anhaengen(std::string_view stueck) {
    char* const ziel = Platz(stueck.size());
    kopiere(ziel, stueck.data(), stueck.size());
    laenge += stueck.size();
  }
  // Room for mehr more bytes behind the text, to be written there and
  // taken with Bis.
  char* Platz(std::size_t mehr) {
    if (kapazitaet - laenge < mehr || knapp) [[unlikely]] wachse(mehr);
    return anfang + laenge;
  }
  void Bis(const char* ende) { laenge = static_cast<std::size_t>(ende - anfang); }
  std::string_view Text() const { return {anfang, laenge}; }

 private:
  void wachse(std::size_t mehr);
  // A short piece of the format, in at most two moves of known size: the
  // pieces between conversions are a few bytes long.
  static void kopiere(char* ziel, const char* quelle, std::size_t anzahl) {
    if (anzahl >= 8 && anzahl <= 16) {
      std::memcpy(ziel, quelle, 8);
      std::memcpy(ziel + anzahl - 8, quelle + anzahl - 8, 8);
    } else if (anzahl >= 4 && anzahl < 8) {
      std::memcpy(ziel, quelle, 4);
      std::memcpy(ziel + anzahl - 4, quelle + anzahl - 4, 4);
    } else if (anzahl > 0 && anzahl < 4) {
      ziel[0] = quelle[0];
      ziel[anzahl / 2] = quelle[anzahl / 2];
      ziel[anzahl - 1] = quelle[anzahl - 1];
    } else if (anzahl > 16) {
      std::memcpy(ziel, quelle, anzahl);
    }
  }

  char eigen[1024];
  std::unique_ptr<char[]> gross;
  char* anfang = eigen;
  std::size_t laenge = 0;
  std::size_t kapazitaet = sizeof eigen;
  bool knapp;
};

// Appends the text of the values by the format, read now; gives the problem
// that keeps the values from fitting it (with part of the text appended),
// or none.
intern::Formatbefund Formatiere(Ausgabetext& ziel, std::string_view format, std::span<const intern::Formatwert> werte);

// Appends the text of the values by the plan that the compiler made of the
// format; the problem of a width or precision from a value beyond the
// largest (with part of the text appended), or none.
intern::Formatbefund FormatiereNachPlan(Ausgabetext& ziel, std::string_view format, const intern::Platz* plan,
                                        const intern::Formatwert* werte);

// The problem of the last formatted output that wrote nothing, by its name
// and number; the empty text after one that wrote its text.
std::string LetztesFormatproblem();

// For the tests: the same into a string, which stays as it was if the text
// is refused, in a text kept knapp.
inline bool Formatiere(std::string& ziel, std::string_view format, std::span<const intern::Formatwert> werte) {
  Ausgabetext text(true);
  if (Formatiere(text, format, werte).problem) return false;
  ziel.append(text.Text());
  return true;
}
template <std::size_t wertzahl>
bool FormatiereNachPlan(std::string& ziel, std::string_view format, const intern::Formatplan<wertzahl>& plan,
                        const intern::Formatwert* werte) {
  Ausgabetext text(true);
  if (FormatiereNachPlan(text, format, plan.plaetze, werte).problem) return false;
  ziel.append(text.Text());
  return true;
}

}  // namespace einUndAusgabe::quellen
