// SPDX-License-Identifier: MIT
// Internal to EinUndAusgabe, not part of its interface: the compiler's check
// of a format written in the call, the kinds of its values against its
// conversions.
#pragma once

#include <cstddef>
#include <string_view>

#include "Formatlesen.h"
#include "Umwandlungen.h"

namespace einUndAusgabe::intern {

// The walk of the check: each conversion takes the next value's kind. One
// place more than there are values, so that a call without values has an
// array too.
template <std::size_t wertzahl>
struct Formatpruefer {
  Wertart arten[wertzahl + 1];
  std::size_t naechster = 0;

  constexpr void text(std::string_view) {}
  constexpr Formatproblem umwandlung(const Umwandlung& umwandlung) {
    if (naechster == wertzahl) return Formatproblem::MehrUmwandlungen;
    if ((umwandlung.regel.werte & Bit(arten[naechster++])) == 0) return Formatproblem::WertPasstNicht;
    return Formatproblem::Keins;
  }
};

template <class... Werte>
constexpr Formatbefund PruefeFormat(std::string_view format) {
  constexpr std::size_t wertzahl = sizeof...(Werte);
  Formatpruefer<wertzahl> pruefer{{WertartVon<Werte>()..., Wertart::Unpassend}};
  for (std::size_t wert = 0; wert < wertzahl; ++wert) {
    if (pruefer.arten[wert] == Wertart::Unpassend) return {Formatproblem::Unformatierbar, wert + 1};
    if (pruefer.arten[wert] == Wertart::Aufzaehlungsklasse) return {Formatproblem::Aufzaehlungsklasse, wert + 1};
  }
  const Formatbefund befund = GeheDurchFormat(format, pruefer);
  if (befund.problem != Formatproblem::Keins) return befund;
  if (pruefer.naechster != wertzahl) return {Formatproblem::WenigerUmwandlungen, pruefer.naechster + 1};
  return {};
}

}  // namespace einUndAusgabe::intern
