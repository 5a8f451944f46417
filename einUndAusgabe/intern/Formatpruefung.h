// SPDX-License-Identifier: MIT
// Internal to EinUndAusgabe, not part of its interface: the check of a
// format against the kinds of its values, and the plan that the compiler
// makes of a format written in the call, so that at run time the library
// writes the values by it without reading the format again.
#pragma once
#if !defined(EINUNDAUSGABE_KOPFWARNUNGEN) && (defined(__GNUC__) || defined(__clang__))
#pragma GCC system_header
#endif
#include "Kopfanfang.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "../Formatfehler.h"
#include "Formatlesen.h"
#include "Umwandlungen.h"

namespace einUndAusgabe::intern {

// The most values one call takes: far more than a line has, and few enough
// that the compiler's check of the longest format stays within the budget
// of constant evaluation that cl gives by default.
inline constexpr std::size_t kGroessteWertzahl = 100;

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
    if ((Bit(art) & kGleitkommaartig) != 0 && nimmt == kGanzzahlig && umwandlung.weise != Schreibweise::Zeichen) {
      return Formatfehler::Gleitkommazahl_mit_Punkt_0f_oder_erst_static_cast_Umwandlung_Nummer;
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

// The way of writing a conversion of a value of that kind: %f of a float or
// a double without flags, width and capitals, with few decimals, goes
// straight to the fixed-point writer.
constexpr Schreibweise SchlichteWeise(const Umwandlung& umwandlung, Wertart art) {
  const bool schlicht = umwandlung.weise == Schreibweise::Festkomma && art == Wertart::Gleitkomma &&
                        umwandlung.schalter == 0 && umwandlung.breite == 0 && umwandlung.sterne == 0 &&
                        umwandlung.genauigkeit <= kSchlichteStellen;
  return schlicht ? Schreibweise::SchlichtesFestkomma : umwandlung.weise;
}

// One place of a plan, in one word: a piece of the format's own text, the
// conversion that follows it (or none), and how many bytes of the format
// come after the piece before the next place's piece: the conversion's own
// text, or the second sign of a "%%" whose first ends the piece. Its fields,
// from the lowest bit up, each as wide as its largest value needs.
class Platz {
 public:
  constexpr Platz() = default;
  constexpr Platz(std::size_t stueck, std::size_t sprung, const Umwandlung& umwandlung, bool letzter)
      : wort(static_cast<std::uint64_t>(umwandlung.weise) | std::uint64_t{letzter} << kLetzterAb |
             std::uint64_t{umwandlung.sterne} << kSterneAb | std::uint64_t{umwandlung.schalter} << kSchalterAb |
             static_cast<std::uint64_t>(umwandlung.breite) << kBreiteAb |
             static_cast<std::uint64_t>(umwandlung.genauigkeit + 1) << kGenauigkeitAb |
             std::uint64_t{sprung} << kSprungAb | std::uint64_t{stueck} << kStueckAb) {}

  // What a plan holds that the compiler could not make: its format is read
  // when the call runs.
  static constexpr Platz Unverdaut() { return Platz(~std::uint64_t{0}); }
  constexpr bool IstUnverdaut() const { return wort == ~std::uint64_t{0}; }

  constexpr std::size_t Stueck() const { return static_cast<std::size_t>(wort >> kStueckAb); }
  constexpr std::size_t Sprung() const { return feld(kSprungAb, kSprungBits); }
  constexpr bool Letzter() const { return feld(kLetzterAb, 1) != 0; }
  constexpr Schreibweise Weise() const { return static_cast<Schreibweise>(feld(0, kSchreibweiseBits)); }
  constexpr std::size_t Breite() const { return feld(kBreiteAb, kFormatzahlBits); }
  // The precision, -1 for none.
  constexpr int Genauigkeit() const { return static_cast<int>(feld(kGenauigkeitAb, kFormatzahlBits)) - 1; }
  constexpr unsigned Sterne() const { return static_cast<unsigned>(feld(kSterneAb, kSterneBits)); }
  constexpr unsigned Schalter() const { return static_cast<unsigned>(feld(kSchalterAb, kSchalterBits)); }
  // The precision, 6 where none is given: what %f writes.
  constexpr int Stellen() const {
    const auto genauigkeit = static_cast<int>(feld(kGenauigkeitAb, kFormatzahlBits)) - 1;
    return genauigkeit < 0 ? 6 : genauigkeit;
  }
  constexpr Umwandlung AlsUmwandlung() const {
    Umwandlung erg;
    erg.weise = Weise();
    erg.sterne = static_cast<unsigned char>(feld(kSterneAb, kSterneBits));
    erg.schalter = static_cast<unsigned char>(feld(kSchalterAb, kSchalterBits));
    erg.breite = static_cast<std::int16_t>(feld(kBreiteAb, kFormatzahlBits));
    erg.genauigkeit = static_cast<std::int16_t>(static_cast<int>(feld(kGenauigkeitAb, kFormatzahlBits)) - 1);
    return erg;
  }

  // What fits: the longest piece and the longest text of a conversion.
  static constexpr std::size_t kLaengstesStueck = (std::size_t{1} << (64 - 47)) - 1;
  static constexpr std::size_t kLaengsterSprung = (std::size_t{1} << 8) - 1;

 private:
  explicit constexpr Platz(std::uint64_t bits) : wort(bits) {}
  constexpr std::size_t feld(unsigned ab, unsigned bits) const {
    return static_cast<std::size_t>((wort >> ab) & ((std::uint64_t{1} << bits) - 1));
  }

  static constexpr unsigned kLetzterAb = kSchreibweiseBits;
  static constexpr unsigned kSterneAb = kLetzterAb + 1;
  static constexpr unsigned kSterneBits = 2;  // Sternbit
  static constexpr unsigned kSchalterAb = kSterneAb + kSterneBits;
  static constexpr unsigned kSchalterBits = 6;  // Schalterbit
  static constexpr unsigned kBreiteAb = kSchalterAb + kSchalterBits;
  // A width, or a precision plus one (0 for none), up to the largest.
  static constexpr unsigned kFormatzahlBits = 13;
  static constexpr unsigned kGenauigkeitAb = kBreiteAb + kFormatzahlBits;
  static constexpr unsigned kSprungAb = kGenauigkeitAb + kFormatzahlBits;
  static constexpr unsigned kSprungBits = 8;
  static constexpr unsigned kStueckAb = kSprungAb + kSprungBits;
  static_assert(kStueckAb == 47 && (kGross | kAlleSchalter) < (1u << kSchalterBits) &&
                (kBreiteVomWert | kGenauigkeitVomWert) < (1u << kSterneBits) &&
                kGroessteFormatzahl + 1 < (1 << kFormatzahlBits));

  std::uint64_t wort = 0;
};

// Room in a plan for this many "%%" beyond one per conversion: a line of
// percentages has a few. A format with more is written by reading it at run
// time, as a Laufzeitformat is.
inline constexpr std::size_t kProzentzeichenImPlan = 4;

// The plan of a format for wertzahl values: each conversion takes at least
// one of them, so there are at most as many, each a place, one more for the
// text after the last, and one more for the text after each "%%". Made by
// the compiler's check; without it (a Laufzeitformat), or where the format
// does not fit it, it holds Platz::Unverdaut.
template <std::size_t wertzahl>
struct Formatplan {
  Platz plaetze[wertzahl + 1 + kProzentzeichenImPlan] = {Platz::Unverdaut()};
  constexpr bool Verdaut() const { return !plaetze[0].IstUnverdaut(); }
  // The places it fills, up to the last.
  constexpr std::size_t Platzzahl() const {
    std::size_t erg = 0;
    while (Verdaut() && !plaetze[erg++].Letzter()) {}
    return erg;
  }
};

// The walk of the check, noting the plan as it goes: the place it fills, and
// where that place's piece starts in the format.
template <std::size_t wertzahl>
struct Formatplaner {
  std::string_view format;
  Wertfolge werte;
  Formatplan<wertzahl> plan{};
  std::size_t platzzahl = 0;
  std::size_t anfang = 0;
  std::size_t laenge = 0;
  Umwandlung offen{};  // the conversion of the place being filled
  bool passt = true;

  constexpr void text(std::string_view stueck) {
    if (!passt) return;
    const auto stelle = static_cast<std::size_t>(stueck.data() - format.data());
    if (offen.weise != Schreibweise::Keine || stelle != anfang + laenge) neuerPlatz(stelle);
    laenge += stueck.size();
  }
  constexpr Formatproblem umwandlung(const Umwandlung& gelesen, std::string_view zeichen) {
    const Formatproblem problem = werte.Nimm(gelesen);
    if (problem || !passt) return problem;
    if (offen.weise != Schreibweise::Keine) neuerPlatz(static_cast<std::size_t>(zeichen.data() - format.data()));
    offen = gelesen;
    offen.weise = SchlichteWeise(gelesen, werte.Letzte());
    return {};
  }
  // The plan, once the walk has gone through the whole format.
  constexpr void schliesse() {
    neuerPlatz(format.size(), true);
    if (!passt) plan = {};
  }

 private:
  // Closes the place being filled, whose sprung reaches to the next piece at
  // stelle, and begins that one.
  constexpr void neuerPlatz(std::size_t stelle, bool letzter = false) {
    const std::size_t sprung = stelle - (anfang + laenge);
    if (platzzahl == sizeof plan.plaetze / sizeof plan.plaetze[0] || laenge > Platz::kLaengstesStueck ||
        sprung > Platz::kLaengsterSprung) {
      passt = false;
    } else {
      plan.plaetze[platzzahl++] = Platz(laenge, sprung, offen, letzter);
    }
    anfang = stelle;
    laenge = 0;
    offen = {};
  }
};

// Checks the format against the kinds of its values; with a plan, notes it
// there when the format fits.
template <std::size_t wertzahl>
constexpr Formatbefund PruefeFormat(std::string_view format, const Wertart (&arten)[wertzahl + 1],
                                    Formatplan<wertzahl>* plan = nullptr) {
  if (wertzahl > kGroessteWertzahl) return {Formatfehler::mehr_Werte_als_ein_Aufruf_nimmt_ab_Wert_Nummer, kGroessteWertzahl + 1};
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
    planer.schliesse();
    *plan = planer.plan;
  }
  return {};
}

}  // namespace einUndAusgabe::intern

#include "Kopfende.h"
