// SPDX-License-Identifier: MIT
// The formatter behind FormatiertAusgeben, and the text it writes into.
#pragma once

#include <cstddef>
#include <cstdint>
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
  explicit Ausgabetext(bool ohneReserve = false)
      : grenze(ohneReserve ? eigen : eigen + sizeof eigen), knapp(ohneReserve) {}
  Ausgabetext(const Ausgabetext&) = delete;
  Ausgabetext& operator=(const Ausgabetext&) = delete;

  void Anhaengen(std::string_view stueck) {
    char* const ziel = Platz(stueck.size());
    kopiere(ziel, stueck.data(), stueck.size());
    ende = ziel + stueck.size();
  }
  // Room for mehr more bytes behind the text, to be written there and
  // taken with Bis. Kept knapp, the room ends at the text's start, so that
  // every request grows it.
  char* Platz(std::size_t mehr) {
    if (grenze - ende < static_cast<std::ptrdiff_t>(mehr)) [[unlikely]] wachse(mehr);
    return ende;
  }
  void Bis(char* neuesEnde) { ende = neuesEnde; }
  // The end of the room that the last Platz gave.
  char* Grenze() const { return grenze; }
  std::string_view Text() const { return {anfang, static_cast<std::size_t>(ende - anfang)}; }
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
  // A few blanks or zeros of a width, the same way.
  static void fuelle(char* ziel, char zeichen, std::size_t anzahl) {
    const std::uint64_t acht = 0x0101010101010101u * static_cast<unsigned char>(zeichen);
    if (anzahl >= 8 && anzahl <= 16) {
      std::memcpy(ziel, &acht, 8);
      std::memcpy(ziel + anzahl - 8, &acht, 8);
    } else if (anzahl >= 4 && anzahl < 8) {
      std::memcpy(ziel, &acht, 4);
      std::memcpy(ziel + anzahl - 4, &acht, 4);
    } else if (anzahl > 0 && anzahl < 4) {
      ziel[0] = zeichen;
      ziel[anzahl / 2] = zeichen;
      ziel[anzahl - 1] = zeichen;
    } else if (anzahl > 16) {
      std::memset(ziel, zeichen, anzahl);
    }
  }

 private:
  void wachse(std::size_t mehr);

  char eigen[1024];
  std::unique_ptr<char[]> gross;
  char* anfang = eigen;
  char* ende = eigen;
  char* grenze;
  bool knapp;
};

// The problem of the last formatted output that wrote nothing, by its name
// and number; the empty text after one that wrote its text.
std::string LetztesFormatproblem();

// For the tests: the text of the values by the format read now, or by the
// plan the compiler made of it (or read now where it has none), appended to
// ziel, which stays as it was if the values do not fit; in a text kept
// knapp.
bool Formatiere(std::string& ziel, std::string_view format, std::span<const intern::Formatwert> werte);
bool FormatiereNachPlan(std::string& ziel, std::string_view format, const intern::Planplatz* plan,
                        const intern::Formatwert* werte, std::size_t anzahl);
template <std::size_t wertzahl>
bool FormatiereNachPlan(std::string& ziel, std::string_view format, const intern::Formatplan<wertzahl>& plan,
                        const intern::Formatwert* werte) {
  return FormatiereNachPlan(ziel, format, plan.plaetze_, werte, wertzahl);
}

}  // namespace einUndAusgabe::quellen
