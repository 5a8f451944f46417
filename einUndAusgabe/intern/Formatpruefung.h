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
// bits with two for whether a conversion follows and whether 16 bytes may be
// read from its start; a longer format is read at run time.
inline constexpr std::size_t kLaengstesFormatImPlan = 0x3fff;
// What a piece of that length at most is copied as, in one move.
inline constexpr std::size_t kKurzesStueck = 16;

// A piece of the format's own text, and whether a conversion follows it.
struct Textstueck {
  static constexpr std::uint16_t kUmwandlung = 0x8000;
  static constexpr std::uint16_t kWeitLesbar = 0x4000;  // the format holds 16 bytes from its start on
  std::uint16_t anfang = 0;
  std::uint16_t laengeUndArt = 0;

  constexpr std::size_t Laenge() const { return laengeUndArt & kLaengstesFormatImPlan; }
  constexpr bool Umwandlung() const { return (laengeUndArt & kUmwandlung) != 0; }
  constexpr bool WeitLesbar() const { return (laengeUndArt & kWeitLesbar) != 0; }
};
static_assert(kLaengstesFormatImPlan < Textstueck::kWeitLesbar);

// What the formatter's walker reads of a plan, whatever its size.
struct Planansicht {
  const char* text = nullptr;  // the format
  const Textstueck* stuecke = nullptr;
  const Umwandlung* umwandlungen = nullptr;
  std::uint32_t grenze = 0;  // with schlicht: the most bytes the whole text takes
  std::uint8_t stueckzahl = 0;
  bool schlicht = false;  // no text values and no *: the room for all of it is known
};

// The sizes of a plan in one word, as the walker takes them: its bound,
// the number of its pieces, whether it is schlicht, and whether there is a
// plan at all.
struct Planmasse {
  static constexpr std::uint64_t kSchlicht = std::uint64_t{1} << 40;
  static constexpr std::uint64_t kVerdaut = std::uint64_t{1} << 41;
  static constexpr std::uint64_t Packe(std::uint32_t grenze, std::uint8_t stueckzahl, bool schlicht, bool verdaut) {
    return grenze | std::uint64_t{stueckzahl} << 32 | (schlicht ? kSchlicht : 0) | (verdaut ? kVerdaut : 0);
  }
};

// The plan of a format for wertzahl values: each conversion takes at least
// one of them, so there are at most as many, and a piece of text before
// each, one after the last, and one more after each "%%".
template <std::size_t wertzahl>
struct Formatplan {
  Textstueck stuecke[wertzahl + 1 + kProzentzeichenImPlan]{};
  Umwandlung umwandlungen[wertzahl == 0 ? 1 : wertzahl]{};
  std::uint32_t grenze = 0;
  std::uint8_t stueckzahl = 0;
  bool schlicht = true;
  bool verdaut = false;  // if not, the format is read at run time
  static_assert(sizeof stuecke / sizeof stuecke[0] <= UINT8_MAX);
};
// The bound of a plan's text: pieces of the format and numbers of the
// largest width and precision, far within 32 bits.
static_assert(kLaengstesFormatImPlan + 255 * (2 * kGroessteFormatzahl + kZahlraum<long double>) <= UINT32_MAX);

// The walk of the check, noting the plan as it goes.
template <std::size_t wertzahl>
struct Formatplaner {
  std::string_view format;
  std::size_t lesbar;  // the bytes that may be read from the format's start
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
        letztes.laengeUndArt = weitLesbar(letztes.anfang, letztes.Laenge() + stueck.size());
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
    if (art == Wertart::Text || umwandlung.sterne != 0) plan.schlicht = false;
    plan.grenze += static_cast<std::uint32_t>(GroessteLaenge(umwandlung, art));
    plan.stuecke[plan.stueckzahl - 1].laengeUndArt |= Textstueck::kUmwandlung;
    plan.umwandlungen[umwandlungszahl++] = geplant;
    return {};
  }

 private:
  // The length, and whether a piece that short has 16 bytes that may be
  // read from its start on.
  constexpr std::uint16_t weitLesbar(std::size_t anfang, std::size_t laenge) const {
    const bool weit = laenge <= kKurzesStueck && anfang + kKurzesStueck <= lesbar;
    return static_cast<std::uint16_t>(laenge | (weit ? Textstueck::kWeitLesbar : 0));
  }
  constexpr void neuesStueck(std::size_t anfang, std::size_t laenge) {
    if (plan.stueckzahl == sizeof plan.stuecke / sizeof plan.stuecke[0]) {
      passt = false;
      return;
    }
    plan.stuecke[plan.stueckzahl++] = {static_cast<std::uint16_t>(anfang), weitLesbar(anfang, laenge)};
  }
};

// Checks the format against the kinds of its values; with a plan, notes it
// there when the format fits. lesbar bytes may be read from the format's
// start: a literal's closing zero among them.
template <std::size_t wertzahl>
constexpr Formatbefund PruefeFormat(std::string_view format, const Wertart (&arten)[wertzahl + 1],
                                    Formatplan<wertzahl>* plan = nullptr, std::size_t lesbar = 0) {
  for (std::size_t wert = 0; wert < wertzahl; ++wert) {
    if (arten[wert] == Wertart::Unpassend) return {Formatfehler::Wert_laesst_sich_nicht_formatieren_Wert_Nummer, wert + 1};
    if (arten[wert] == Wertart::Aufzaehlungsklasse) {
      return {Formatfehler::enum_class_erst_mit_static_cast_umwandeln_Wert_Nummer, wert + 1};
    }
  }
  Formatplaner<wertzahl> planer{format, lesbar, Wertfolge(arten, wertzahl)};
  const Formatbefund befund = GeheDurchFormat(format, planer);
  if (befund.problem) return befund;
  if (planer.werte.Genommen() != wertzahl) {
    return {Formatfehler::weniger_Umwandlungen_als_Werte_ab_Wert_Nummer, planer.werte.Genommen() + 1};
  }
  if (plan != nullptr) {
    *plan = planer.plan;
    plan->grenze += kKurzesStueck;  // what a piece's one move writes beyond it
    plan->verdaut = planer.passt;
  }
  return {};
}

}  // namespace einUndAusgabe::intern
