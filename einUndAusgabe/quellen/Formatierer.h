// SPDX-License-Identifier: MIT
// The formatter behind FormatiertAusgeben, and the text it writes into.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "einUndAusgabe/intern/Formatschreiber.h"
#include "einUndAusgabe/intern/Formatwert.h"

namespace einUndAusgabe::quellen {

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
bool Formatiere(Ausgabetext& ziel, std::string_view format, std::span<const intern::Formatwert> werte);

// The text of the values by the plan that the compiler made of a format,
// appended to ziel in a block of just the bound's size, so that a bound too
// small shows under AddressSanitizer; false, with nothing appended, where a
// width or precision from a value is beyond the largest.
template <std::size_t wertzahl>
bool FormatiereNachPlan(std::string& ziel, std::string_view format, const intern::Formatplan<wertzahl>& plan,
                        const intern::Formatwert* werte) {
  const std::size_t laenge = intern::Planlaenge(plan, werte);
  const std::unique_ptr<char[]> text(new char[laenge == 0 ? 1 : laenge]);
  const char* const ende = intern::SchreibeNachPlan(text.get(), format.data(), plan, plan.umwandlungen, werte);
  if (ende == nullptr) return false;
  ziel.append(text.get(), static_cast<std::size_t>(ende - text.get()));
  return true;
}

// The text of the values by the format read now into a string, which stays
// as it was if the text is refused.
inline bool Formatiere(std::string& ziel, std::string_view format, std::span<const intern::Formatwert> werte) {
  Ausgabetext text;
  if (!Formatiere(text, format, werte)) return false;
  ziel.append(text.Text());
  return true;
}

}  // namespace einUndAusgabe::quellen
