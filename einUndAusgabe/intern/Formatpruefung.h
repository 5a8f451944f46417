// SPDX-License-Identifier: MIT
// Internal to EinUndAusgabe, not part of its interface: the check of a
// format against the kinds of its values, and the plan that the compiler
// makes of a format written in the call, so that at run time one walker
// writes the values by it without reading the format again.
#pragma once

// Warnings: as in Format.h.
#if defined(__GNUC__) && !defined(EINUNDAUSGABE_KOPFWARNUNGEN)
#pragma GCC system_header
#endif

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Formatfehler.h"
#include "Formatlesen.h"
#include "Umwandlungen.h"

namespace einUndAusgabe::intern {

// The kinds of the values, each taken by the next conversion or *, which
// must take it.
class Wertfolge {
 public:
  constexpr Wertfolge(const Wertart* arten, std::size_t anzahl) : arten(arten), anzahl(anzahl) {}

  constexpr Formatproblem Nimm(const Umwandlung& umwandlung) {
    for (unsigned char sterne = umwandlung.sterne; sterne != 0; sterne &= static_cast<unsigned char>(sterne - 1)) {
      if (naechster == anzahl) return Formatfehler::mehr_Umwandlungen_als_Werte_ab_Umwandlung_Nummer;
      if ((kSternartig & Bit(arten[naechster++])) == 0) return Formatfehler::Stern_nimmt_eine_ganze_Zahl_Umwandlung_Nummer;
    }
    if (naechster == anzahl) return Formatfehler::mehr_Umwandlungen_als_Werte_ab_Umwandlung_Nummer;
    const Wertart art = arten[naechster++];
    if ((umwandlung.werte & Bit(art)) != 0) return nullptr;
    if (art == Wertart::Text && umwandlung.werte == kZeigerartig) {
      return Formatfehler::Text_als_Zeiger_erst_mit_static_cast_const_void_Umwandlung_Nummer;
    }
    return Formatfehler::Wert_passt_nicht_zur_Umwandlung_Nummer;
  }
  constexpr std::size_t Genommen() const { return naechster; }

 private:
  const Wertart* arten;
  std::size_t anzahl;
  std::size_t naechster = 0;
};

// Room in a plan for this many "%%" beyond one per conversion: a line of
// percentages has a few. A format with more is written by reading it at run
// time, as a Laufzeitformat is.
inline constexpr std::size_t kProzentzeichenImPlan = 8;
// A piece of text is told by its place in the format, in 16 bits; a longer
// format is read at run time.
inline constexpr std::size_t kLaengstesFormatImPlan = UINT16_MAX;

// A piece of the format's own text, and whether a conversion follows it.
struct Textstueck {
  std::uint16_t anfang = 0;
  std::uint16_t laenge = 0;
  bool umwandlung = false;
};

// What the formatter's walker reads of a plan, whatever its size.
struct Planansicht {
  const char* text = nullptr;
  const Textstueck* stuecke = nullptr;
  std::size_t stueckzahl = 0;
  const Umwandlung* umwandlungen = nullptr;
};

// The plan of a format for wertzahl values: each conversion takes at least
// one of them, so there are at most as many, and a piece of text before
// each, one after the last, and one more after each "%%".
template <std::size_t wertzahl>
struct Formatplan {
  Textstueck stuecke[wertzahl + 1 + kProzentzeichenImPlan]{};
  Umwandlung umwandlungen[wertzahl == 0 ? 1 : wertzahl]{};
  std::uint8_t stueckzahl = 0;
  bool verdaut = false;  // if not, the format is read at run time
  static_assert(sizeof stuecke / sizeof stuecke[0] <= UINT8_MAX);
};

// The walk of the check, noting the plan as it goes.
template <std::size_t wertzahl>
struct Formatplaner {
  std::string_view format;
  Wertfolge werte;
  Formatplan<wertzahl> plan{};
  std::size_t umwandlungszahl = 0;
  bool passt = format.size() <= kLaengstesFormatImPlan;

  constexpr void text(std::string_view stueck) {
    const auto anfang = static_cast<std::size_t>(stueck.data() - format.data());
    if (!passt) return;
    if (plan.stueckzahl > 0) {
      Textstueck& letztes = plan.stuecke[plan.stueckzahl - 1];
      if (!letztes.umwandlung && letztes.anfang + letztes.laenge == anfang) {
        letztes.laenge = static_cast<std::uint16_t>(letztes.laenge + stueck.size());
        return;
      }
    }
    neuesStueck(anfang, stueck.size());
  }
  constexpr Formatproblem umwandlung(const Umwandlung& umwandlung) {
    const Formatproblem problem = werte.Nimm(umwandlung);
    if (problem != nullptr || !passt) return problem;
    if (plan.stueckzahl == 0 || plan.stuecke[plan.stueckzahl - 1].umwandlung) neuesStueck(0, 0);
    if (passt) {
      plan.stuecke[plan.stueckzahl - 1].umwandlung = true;
      plan.umwandlungen[umwandlungszahl++] = umwandlung;
    }
    return nullptr;
  }

 private:
  constexpr void neuesStueck(std::size_t anfang, std::size_t laenge) {
    if (plan.stueckzahl == sizeof plan.stuecke / sizeof plan.stuecke[0]) {
      passt = false;
      return;
    }
    plan.stuecke[plan.stueckzahl++] = {static_cast<std::uint16_t>(anfang), static_cast<std::uint16_t>(laenge), false};
  }
};

// Checks the format against the kinds of its values; with a plan, notes it
// there when the format fits.
template <std::size_t wertzahl>
constexpr Formatbefund PruefeFormat(std::string_view format, const Wertart (&arten)[wertzahl + 1],
                                    Formatplan<wertzahl>* plan = nullptr) {
  for (std::size_t wert = 0; wert < wertzahl; ++wert) {
    if (arten[wert] == Wertart::Unpassend) return {Formatfehler::Wert_laesst_sich_nicht_formatieren_Wert_Nummer, wert + 1};
    if (arten[wert] == Wertart::Aufzaehlungsklasse) {
      return {Formatfehler::enum_class_erst_mit_static_cast_umwandeln_Wert_Nummer, wert + 1};
    }
  }
  Formatplaner<wertzahl> planer{format, Wertfolge(arten, wertzahl)};
  const Formatbefund befund = GeheDurchFormat(format, planer);
  if (befund.problem != nullptr) return befund;
  if (planer.werte.Genommen() != wertzahl) {
    return {Formatfehler::weniger_Umwandlungen_als_Werte_ab_Wert_Nummer, planer.werte.Genommen() + 1};
  }
  if (plan != nullptr) {
    *plan = planer.plan;
    plan->verdaut = planer.passt;
  }
  return {};
}

}  // namespace einUndAusgabe::intern
