// SPDX-License-Identifier: MIT
// Internal to EinUndAusgabe, not part of its interface: the writers of the
// ways of writing (Umwandlungen.h), defined in the library's sources, and
// the walk of a plan that the compiler made of a format written in the
// call. The walk stands here, in the header, so that the compiler sees the
// plan of each call as the constant it is: a piece of text becomes a copy
// of known bytes, a conversion a direct call of its writer, and the call
// site is left with nothing to read or decide.
#pragma once

// Warnings: as in Format.h.
#if !defined(EINUNDAUSGABE_KOPFWARNUNGEN) && (defined(__GNUC__) || defined(__clang__))
#pragma GCC system_header
#elif !defined(EINUNDAUSGABE_KOPFWARNUNGEN) && defined(_MSC_VER)
#pragma warning(push, 0)
#endif

#include <cstddef>
#include <string_view>

#include "Formatlesen.h"
#include "Formatpruefung.h"
#include "Formatwert.h"
#include "Umwandlungen.h"

// The walk goes into every call, whatever the compiler would judge of its
// size: only there is the plan a constant. EinUndAusgabe.h, whose calls
// take it too, takes the name away again at its end.
#if defined(__GNUC__)
#define EINUNDAUSGABE_IM_AUFRUF [[gnu::always_inline]] inline
#elif defined(_MSC_VER)
#define EINUNDAUSGABE_IM_AUFRUF __forceinline
#else
#define EINUNDAUSGABE_IM_AUFRUF inline
#endif

namespace einUndAusgabe::intern {

// Writes the text to standard output in one write.
void GibTextAus(std::string_view text);

// A writer writes the value by the conversion at ziel, which has room for
// GroessteLaenge of them (for a text, and its bytes), and gives the end of
// what it wrote. It takes the conversion by value, in a register: the plan
// it comes from stays the caller's own, and so a constant to the compiler.
using Schreiber = char* (*)(char* ziel, Umwandlung umwandlung, const Formatwert& wert);

char* SchreibeMitVorzeichen(char* ziel, Umwandlung umwandlung, const Formatwert& wert);
char* SchreibeDezimal(char* ziel, Umwandlung umwandlung, const Formatwert& wert);
char* SchreibeOktal(char* ziel, Umwandlung umwandlung, const Formatwert& wert);
char* SchreibeHexadezimal(char* ziel, Umwandlung umwandlung, const Formatwert& wert);
char* SchreibeHexadezimalGross(char* ziel, Umwandlung umwandlung, const Formatwert& wert);
char* SchreibeZeichen(char* ziel, Umwandlung umwandlung, const Formatwert& wert);
char* SchreibeText(char* ziel, Umwandlung umwandlung, const Formatwert& wert);
char* SchreibeZeiger(char* ziel, Umwandlung umwandlung, const Formatwert& wert);
char* SchreibeFestkomma(char* ziel, Umwandlung umwandlung, const Formatwert& wert);
char* SchreibeFestkommaGross(char* ziel, Umwandlung umwandlung, const Formatwert& wert);
char* SchreibeExponent(char* ziel, Umwandlung umwandlung, const Formatwert& wert);
char* SchreibeExponentGross(char* ziel, Umwandlung umwandlung, const Formatwert& wert);
char* SchreibeAllgemein(char* ziel, Umwandlung umwandlung, const Formatwert& wert);
char* SchreibeAllgemeinGross(char* ziel, Umwandlung umwandlung, const Formatwert& wert);
char* SchreibeHexGleitkomma(char* ziel, Umwandlung umwandlung, const Formatwert& wert);
char* SchreibeHexGleitkommaGross(char* ziel, Umwandlung umwandlung, const Formatwert& wert);
// %f of a float or a double without flags and width, with that many decimals.
template <int stellen>
char* SchreibeFestkommaSchlicht(char* ziel, Umwandlung umwandlung, const Formatwert& wert);

// The writer of each way of writing, in the order of Schreibweise.
inline constexpr Schreiber kSchreiber[] = {
    nullptr,  // Keine: "%%" writes no value
    SchreibeMitVorzeichen,
    SchreibeDezimal,
    SchreibeOktal,
    SchreibeHexadezimal,
    SchreibeHexadezimalGross,
    SchreibeZeichen,
    SchreibeText,
    SchreibeZeiger,
    SchreibeFestkomma,
    SchreibeFestkommaGross,
    SchreibeExponent,
    SchreibeExponentGross,
    SchreibeAllgemein,
    SchreibeAllgemeinGross,
    SchreibeHexGleitkomma,
    SchreibeHexGleitkommaGross,
    SchreibeFestkommaSchlicht<0>,
    SchreibeFestkommaSchlicht<1>,
    SchreibeFestkommaSchlicht<2>,
    SchreibeFestkommaSchlicht<3>,
    SchreibeFestkommaSchlicht<4>,
    SchreibeFestkommaSchlicht<5>,
    SchreibeFestkommaSchlicht<6>,
};
static_assert(sizeof kSchreiber / sizeof kSchreiber[0] == static_cast<std::size_t>(Schreibweise::Anzahl),
              "every way of writing has its writer");
static_assert(static_cast<int>(Schreibweise::Festkomma6) - static_cast<int>(Schreibweise::Festkomma0) == 6);

// A conversion whose width or precision comes from the values: takes them
// as C does (a negative width is the flag - and its size, a negative
// precision none at all), then the value itself, and moves wert past all of
// them. Gives nothing where a width or precision is beyond the largest.
char* SchreibeMitSternen(char* ziel, Umwandlung umwandlung, const Formatwert*& wert);

// A text of the call up to this long is put together on the stack; a longer
// one on the heap. The plan of a line of a few numbers fits.
inline constexpr std::size_t kStapeltext = 2'048;

// The most bytes the plan writes of these values: its own bound and the
// bytes of the texts among them.
template <std::size_t wertzahl>
EINUNDAUSGABE_IM_AUFRUF std::size_t Planlaenge(const Formatplan<wertzahl>& plan, const Formatwert* werte) {
  std::size_t erg = plan.grenze;
  for (std::size_t wert = 0; wert < wertzahl; ++wert) {
    if (werte[wert].art == Wertart::Text) erg += werte[wert].text.laenge;
  }
  return erg;
}

// Writes the pieces of the plan from the piece stueck on at ziel, which has
// room for Planlaenge bytes, each conversion taking the next values; gives
// the end of the text, or nothing where a width or precision from a value
// is beyond the largest. Unrolled over every place of the plan, so that
// each piece is one the compiler knows.
template <std::size_t stueck = 0, std::size_t wertzahl>
EINUNDAUSGABE_IM_AUFRUF char* SchreibeNachPlan(char* ziel, const char* format, const Formatplan<wertzahl>& plan, const Umwandlung* umwandlung,
                       const Formatwert* wert) {
  constexpr std::size_t kPlaetze = sizeof plan.stuecke / sizeof plan.stuecke[0];
  if (stueck >= plan.stueckzahl) return ziel;
  const Textstueck teil = plan.stuecke[stueck];
  const char* quelle = format + teil.anfang;
  for (std::size_t zeichen = 0; zeichen < teil.Laenge(); ++zeichen) ziel[zeichen] = quelle[zeichen];
  ziel += teil.Laenge();
  if (teil.Umwandlung()) {
    const Umwandlung diese = *umwandlung++;
    if (diese.sterne != 0) [[unlikely]] {
      ziel = SchreibeMitSternen(ziel, diese, wert);
      if (ziel == nullptr) return nullptr;
    } else {
      ziel = kSchreiber[static_cast<std::size_t>(diese.weise)](ziel, diese, *wert++);
    }
  }
  if constexpr (stueck + 1 < kPlaetze) {
    return SchreibeNachPlan<stueck + 1>(ziel, format, plan, umwandlung, wert);
  } else {
    return ziel;
  }
}

// Writes the values by the plan to standard output in one write; nothing at
// all where a width or precision from a value is beyond the largest.
template <std::size_t wertzahl>
EINUNDAUSGABE_IM_AUFRUF void GibNachPlanAus(const char* format, const Formatplan<wertzahl>& plan, const Formatwert* werte) {
  const std::size_t laenge = Planlaenge(plan, werte);
  char stapel[kStapeltext];
  char* const anfang = laenge <= kStapeltext ? stapel : new char[laenge];
  const char* const ende = SchreibeNachPlan(anfang, format, plan, plan.umwandlungen, werte);
  if (ende != nullptr) GibTextAus(std::string_view(anfang, static_cast<std::size_t>(ende - anfang)));
  if (anfang != stapel) delete[] anfang;
}

}  // namespace einUndAusgabe::intern

#if !defined(EINUNDAUSGABE_KOPFWARNUNGEN) && !defined(__GNUC__) && !defined(__clang__) && defined(_MSC_VER)
#pragma warning(pop)
#endif
