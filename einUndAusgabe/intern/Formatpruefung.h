// SPDX-License-Identifier: MIT
// Internal to EinUndAusgabe, not part of its interface: the check of a
// format against the kinds of its values, and the plan that the compiler
// makes of a format written in the call, so that at run time one walker
// writes the values by it without reading the format again.
#pragma once

// Warnings: as in Format.h.
#if !defined(EINUNDAUSGABE_KOPFWARNUNGEN) && (defined(__GNUC__) || defined(__clang__))
#pragma GCC system_header
#elif !defined(EINUNDAUSGABE_KOPFWARNUNGEN) && defined(_MSC_VER)
#pragma warning(push, 0)
#endif

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "../Formatfehler.h"
#include "Formatlesen.h"
#include "Umwandlungen.h"

namespace einUndAusgabe::intern {

// The kinds of the values, each taken by the next conversion or *, which
// must take it.
class Wertfolge {
 public:
  constexpr Wertfolge(const Wertart* folge, std::size_t zahl) : arten(folge), anzahl(zahl) {}

  constexpr Formatproblem Nimm(const Umwandlung& umwandlung) {
    for (unsigned char sterne = umwandlung.sterne; sterne != 0; sterne &= static_cast<unsigned char>(sterne - 1)) {
      if (naechster == anzahl) return Formatfehler::mehr_Umwandlungen_als_Werte_ab_Umwandlung_Nummer;
      if ((kSternartig & Bit(arten[naechster++])) == 0) return Formatfehler::Stern_nimmt_eine_ganze_Zahl_Umwandlung_Nummer;
    }
    if (naechster == anzahl) return Formatfehler::mehr_Umwandlungen_als_Werte_ab_Umwandlung_Nummer;
    const Wertart art = arten[naechster++];
    const unsigned nimmt = kUmwandlungen[umwandlung.zeile].werte;
    if ((nimmt & Bit(art)) != 0) return {};
    if (art == Wertart::Text && nimmt == kZeigerartig) {
      return Formatfehler::Text_als_Zeiger_erst_mit_static_cast_const_void_Umwandlung_Nummer;
    }
    return Formatfehler::Wert_passt_nicht_zur_Umwandlung_Nummer;
  }
  constexpr std::size_t Genommen() const { return naechster; }
  // The kind of the value taken last.
  constexpr Wertart Letzte() const { return arten[naechster - 1]; }

 private:
  const Wertart* arten;
  std::size_t anzahl;
  std::size_t naechster = 0;
};

// Room in a plan for this many "%%" beyond one per conversion: a line of
// percentages has a few. A format with more is written by reading it at run
// time, as a Laufzeitformat is.
inline constexpr std::size_t kProzentzeichenImPlan = 4;
// A piece of text is told by its place in the format and its length, in 16
// bits with one for whether a conversion follows; a longer format is read at
// run time.
inline constexpr std::size_t kLaengstesFormatImPlan = 0x7fff;

// A piece of the format's own text, and whether a conversion follows it.
struct Textstueck {
  static constexpr std::uint16_t kUmwandlung = 0x8000;
  std::uint16_t anfang = 0;
  std::uint16_t laengeUndArt = 0;

  constexpr std::size_t Laenge() const { return laengeUndArt & kLaengstesFormatImPlan; }
  constexpr bool Umwandlung() const { return (laengeUndArt & kUmwandlung) != 0; }
};
static_assert(kLaengstesFormatImPlan < Textstueck::kUmwandlung);

// The plan of a format for wertzahl values: each conversion takes at least
// one of them, so there are at most as many, and a piece of text before
// each, one after the last, and one more after each "%%".
template <std::size_t wertzahl>
struct Formatplan {
  Textstueck stuecke[wertzahl + 1 + kProzentzeichenImPlan]{};
  Umwandlung umwandlungen[wertzahl == 0 ? 1 : wertzahl]{};
  // The most bytes the text takes, but for the bytes of the texts among the
  // values.
  std::uint32_t grenze = 0;
  std::uint8_t stueckzahl = 0;
  bool verdaut = false;  // if not, the format is read at run time
  static_assert(sizeof stuecke / sizeof stuecke[0] <= UINT8_MAX);
};
// The bound of a plan's text: pieces of the format and numbers of the
// largest width and precision, far within 32 bits.
static_assert(kLaengstesFormatImPlan + 255 * (2 * kGroessteFormatzahl + kZahlraum<long double>) <= UINT32_MAX);

// The most bytes a conversion writes of a value of that kind, with the
// largest width and precision where they come from the values.
constexpr std::size_t GroessteGeplanteLaenge(const Umwandlung& umwandlung, Wertart art) {
  Umwandlung groesste = umwandlung;
  if ((umwandlung.sterne & kBreiteVomWert) != 0) groesste.breite = kGroessteFormatzahl;
  if ((umwandlung.sterne & kGenauigkeitVomWert) != 0) groesste.genauigkeit = kGroessteFormatzahl;
  return GroessteLaenge(groesste, art);
}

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
    plan.grenze += static_cast<std::uint32_t>(stueck.size());
    if (plan.stueckzahl > 0) {
      Textstueck& letztes = plan.stuecke[plan.stueckzahl - 1];
      if (!letztes.Umwandlung() && letztes.anfang + letztes.Laenge() == anfang) {
        letztes.laengeUndArt = static_cast<std::uint16_t>(letztes.Laenge() + stueck.size());
        return;
      }
    }
    neuesStueck(anfang, stueck.size());
  }
  constexpr Formatproblem umwandlung(const Umwandlung& umwandlung) {
    const Formatproblem problem = werte.Nimm(umwandlung);
    if (problem || !passt) return problem;
    if (plan.stueckzahl == 0 || plan.stuecke[plan.stueckzahl - 1].Umwandlung()) neuesStueck(0, 0);
    if (!passt) return {};
    // The way of writing this conversion of this kind of value.
    const Wertart art = werte.Letzte();
    Umwandlung geplant = umwandlung;
    if (umwandlung.schalter == 0 && umwandlung.breite == 0 && umwandlung.sterne == 0) {
      geplant.weise = SchlichteWeise(kUmwandlungen[umwandlung.zeile], umwandlung.genauigkeit, art);
    }
    plan.grenze += static_cast<std::uint32_t>(GroessteGeplanteLaenge(umwandlung, art));
    plan.stuecke[plan.stueckzahl - 1].laengeUndArt |= Textstueck::kUmwandlung;
    plan.umwandlungen[umwandlungszahl++] = geplant;
    return {};
  }

 private:
  constexpr void neuesStueck(std::size_t anfang, std::size_t laenge) {
    if (plan.stueckzahl == sizeof plan.stuecke / sizeof plan.stuecke[0]) {
      passt = false;
      return;
    }
    plan.stuecke[plan.stueckzahl++] = {static_cast<std::uint16_t>(anfang), static_cast<std::uint16_t>(laenge)};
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
  if (befund.problem) return befund;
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

#if !defined(EINUNDAUSGABE_KOPFWARNUNGEN) && !defined(__GNUC__) && !defined(__clang__) && defined(_MSC_VER)
#pragma warning(pop)
#endif
