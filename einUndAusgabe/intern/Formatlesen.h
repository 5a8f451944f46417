// SPDX-License-Identifier: MIT
// Internal to EinUndAusgabe, not part of its interface: reading a format.
// One walker reads it conversion by conversion, by the rows of
// Umwandlungen.h; the compiler runs it on a format written in the call to
// check it and make its plan, the formatter on a format known only at run
// time.
#pragma once
#if !defined(EINUNDAUSGABE_KOPFWARNUNGEN) && (defined(__GNUC__) || defined(__clang__))
#pragma GCC system_header
#endif
#include "Kopfanfang.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "../Formatfehler.h"
#include "Umwandlungen.h"
#include "Zeichen.h"

namespace einUndAusgabe::intern {

// A problem: the function that stops the compiler with its name, or none.
// Whether there is one is a truth value of its own: g++ cannot compare a
// function's address at compile time when a program is built with
// -fsanitize=undefined.
struct Formatproblem {
  constexpr Formatproblem() = default;
  constexpr Formatproblem(const char* (*funktion)(std::size_t nummer)) : melde(funktion), da(true) {}
  constexpr explicit operator bool() const { return da; }

  const char* (*melde)(std::size_t nummer) = nullptr;
  bool da = false;
};

// Widths and precisions up to this: far more than any console line needs,
// and small enough that one call's text stays small.
inline constexpr int kGroessteFormatzahl = 4'096;

// The most "%%" in one format: far more than a line has, and few enough
// that the compiler's check of the longest format, with the most values a
// call takes, stays within the budget of constant evaluation that cl gives
// by default.
inline constexpr std::size_t kGroessteProzentzeichenzahl = 1'000;

// Where a width or precision comes from the next value (*).
enum Sternbit : unsigned char { kBreiteVomWert = 1, kGenauigkeitVomWert = 2 };

// One conversion of a format, as read from its text.
struct Umwandlung {
  std::int16_t breite = 0;
  std::int16_t genauigkeit = -1;  // -1: none
  unsigned char schalter = 0;     // Schalterbit, with kGross for a capital letter
  unsigned char sterne = 0;       // Sternbit
  unsigned char zeile = 0;        // its row in kUmwandlungen
  Schreibweise weise = Schreibweise::Keine;
};
static_assert(kGroessteFormatzahl <= INT16_MAX, "a width or precision fits Umwandlung");

namespace lesen {

// The length modifier at the front of text, as a bit of Laengenbit, and how
// many characters it has; 0 and 0 for none.
struct Laengenangabe {
  unsigned bit = 0;
  std::size_t zeichen = 0;
};

constexpr Laengenangabe LiesLaenge(std::string_view text) {
  const char erstes = text.empty() ? '\0' : text[0];
  const bool doppelt = text.size() > 1 && text[1] == erstes;
  switch (erstes) {
    case 'h': return doppelt ? Laengenangabe{kLaengeHH, 2} : Laengenangabe{kLaengeH, 1};
    case 'l': return doppelt ? Laengenangabe{kLaengeLL, 2} : Laengenangabe{kLaengeL, 1};
    case 'j': return {kLaengeJ, 1};
    case 'z': return {kLaengeZ, 1};
    case 't': return {kLaengeT, 1};
    case 'L': return {kLaengeGrossL, 1};
    default: return {};
  }
}

// The letters without a row that a habit from another language explains.
struct Gewohnheit {
  char buchstabe;
  Formatproblem problem;
};
inline constexpr Gewohnheit kGewohnheiten[] = {
    {'n', Formatfehler::n_ist_kein_Zeilenumbruch_schreibe_Backslash_n_Umwandlung_Nummer},  // Java's line end
    {'b', Formatfehler::b_gibt_es_nicht_s_schreibt_true_und_false_Umwandlung_Nummer},     // Java's truth value
};

constexpr Formatproblem OhneRegel(char buchstabe) {
  for (const Gewohnheit& gewohnheit : kGewohnheiten) {
    if (gewohnheit.buchstabe == buchstabe) return gewohnheit.problem;
  }
  return Formatfehler::unbekannte_Umwandlung_Nummer;
}

constexpr bool MeintProzentzeichen(char danach) { return danach == ' ' || danach == '\n' || danach == '\0'; }

constexpr unsigned char SchalterFuer(char zeichen) {
  switch (zeichen) {
    case '-': return kLinks;
    case '+': return kPlus;
    case ' ': return kLeer;
    case '#': return kAlternativ;
    case '0': return kNullen;
    default: return 0;
  }
}

// Where the next zeichen from stelle on stands, or the end: by the
// compiler's own search where it has one, which costs it a step where a
// loop costs one for each byte (find of some standard libraries is such a
// loop when the compiler runs it): the compiler's steps for a long format
// stay few.
constexpr std::size_t NaechstesZeichen(std::string_view format, std::size_t stelle, char zeichen) {
#if defined(__has_builtin)
#if __has_builtin(__builtin_char_memchr)
#define EINUNDAUSGABE_SUCHE_DES_UEBERSETZERS
#endif
#endif
#ifdef EINUNDAUSGABE_SUCHE_DES_UEBERSETZERS
#undef EINUNDAUSGABE_SUCHE_DES_UEBERSETZERS
  const char* const gefunden = __builtin_char_memchr(format.data() + stelle, zeichen, format.size() - stelle);
  return gefunden == nullptr ? format.size() : static_cast<std::size_t>(gefunden - format.data());
#else
  const std::size_t gefunden = format.find(zeichen, stelle);
  return gefunden == std::string_view::npos ? format.size() : gefunden;
#endif
}

}  // namespace lesen

// Reads the conversion that starts at format[stelle], just after its '%',
// and moves stelle past it. Gives the problem, or none; a "%%" gives none
// and a conversion that writes no value.
constexpr Formatproblem LiesUmwandlung(std::string_view format, std::size_t& stelle, Umwandlung& umwandlung) {
  const auto zeichen = [&]() { return stelle < format.size() ? format[stelle] : '\0'; };
  // Digits, or a * that takes the value; false beyond the largest number.
  const auto zahl = [&](std::int16_t& ziel, unsigned char stern) {
    if (zeichen() == '*') {
      ++stelle;
      umwandlung.sterne |= stern;
      return true;
    }
    int wert = 0;
    for (; IstDezimalziffer(zeichen()); ++stelle) {
      wert = wert * 10 + (zeichen() - '0');
      if (wert > kGroessteFormatzahl) return false;
    }
    ziel = static_cast<std::int16_t>(wert);
    return true;
  };
  umwandlung = {};
  const std::size_t anfang = stelle;
  // A '%' that stands alone in the text (before a blank, a line feed or the
  // end) was meant as a percent sign, unless what follows reads as a
  // conversion ("% d").
  const bool vielleichtAllein = lesen::MeintProzentzeichen(zeichen());
  for (; lesen::SchalterFuer(zeichen()) != 0; ++stelle) umwandlung.schalter |= lesen::SchalterFuer(zeichen());
  if (!zahl(umwandlung.breite, kBreiteVomWert)) return Formatfehler::Breite_ueber_Hoechstwert_Umwandlung_Nummer;
  if (zeichen() == '.') {
    ++stelle;
    umwandlung.genauigkeit = 0;
    if (!zahl(umwandlung.genauigkeit, kGenauigkeitVomWert)) {
      return Formatfehler::Genauigkeit_ueber_Hoechstwert_Umwandlung_Nummer;
    }
  }
  const lesen::Laengenangabe laenge = lesen::LiesLaenge({format.data() + stelle, format.size() - stelle});
  stelle += laenge.zeichen;
  if (stelle >= format.size()) {
    return vielleichtAllein ? Formatfehler::ein_Prozentzeichen_schreibt_man_als_zwei_Prozentzeichen_Umwandlung_Nummer
                            : Formatfehler::Umwandlung_ohne_Buchstaben_am_Ende_Nummer;
  }
  const char buchstabe = format[stelle++];
  if (buchstabe == '%') {
    return stelle - anfang == 1 ? Formatproblem{} : Formatfehler::Prozent_Prozent_nimmt_keine_Angaben_Umwandlung_Nummer;
  }
  const std::size_t zeile = ZeileFuer(buchstabe);
  if (zeile == kKeineZeile) {
    return vielleichtAllein ? Formatfehler::ein_Prozentzeichen_schreibt_man_als_zwei_Prozentzeichen_Umwandlung_Nummer
                            : lesen::OhneRegel(buchstabe);
  }
  const Umwandlungsregel& regel = kUmwandlungen[zeile];
  if (laenge.bit != 0 && (regel.laengen & laenge.bit) == 0) {
    // h and hh cut what only integers are written by.
    const bool kuerzt = (laenge.bit == kLaengeH || laenge.bit == kLaengeHH) && regel.werte == kGanzzahlig;
    return kuerzt ? Formatfehler::h_und_hh_wuerden_den_Wert_kuerzen_Umwandlung_Nummer
                  : Formatfehler::Laengenangabe_passt_nicht_zur_Umwandlung_Nummer;
  }
  const unsigned char verboten = static_cast<unsigned char>(umwandlung.schalter & ~regel.schalter);
  if ((verboten & kVorzeichenSchalter) != 0) return Formatfehler::Plus_und_Leerzeichen_nur_bei_d_i_und_Gleitkomma_Umwandlung_Nummer;
  if (verboten != 0) return Formatfehler::Schalter_bedeutet_hier_nichts_Umwandlung_Nummer;
  if (umwandlung.genauigkeit >= 0 && !regel.genauigkeit) return Formatfehler::Genauigkeit_bedeutet_hier_nichts_Umwandlung_Nummer;
  if ((umwandlung.sterne & kGenauigkeitVomWert) != 0 && !regel.genauigkeit) {
    return Formatfehler::Genauigkeit_bedeutet_hier_nichts_Umwandlung_Nummer;
  }
  umwandlung.weise = regel.weise;
  if (regel.gross) umwandlung.schalter |= kGross;
  umwandlung.zeile = static_cast<unsigned char>(zeile);
  return {};
}

// Where a walk through a format stopped: at its end (no problem), or at the
// first problem, with the number of the conversion it lies in (counted from
// 1, "%%" not among them), or of the value for a problem of the values.
struct Formatbefund {
  Formatproblem problem{};
  std::size_t nummer = 0;
};

// Walks through the format from its start: each piece of plain text goes to
// besucher.text as a part of the format (a "%%" as its first sign), each
// conversion to besucher.umwandlung with its own text in the format. A
// problem of the syntax, or one that besucher.umwandlung gives, ends the
// walk.
template <class Besucher>
constexpr Formatbefund GeheDurchFormat(std::string_view format, Besucher& besucher) {
  std::size_t stelle = 0;
  std::size_t nummer = 0;
  std::size_t prozentzeichen = 0;
  while (stelle < format.size()) {
    const std::size_t prozent = lesen::NaechstesZeichen(format, stelle, '%');
    if (prozent > stelle) besucher.text({format.data() + stelle, prozent - stelle});
    if (prozent == format.size()) break;
    if (prozent + 1 < format.size() && format[prozent + 1] == '%') {
      if (++prozentzeichen > kGroessteProzentzeichenzahl) {
        return {Formatfehler::mehr_Prozentzeichen_als_ein_Format_nimmt_Umwandlung_Nummer, nummer + 1};
      }
      besucher.text({format.data() + prozent, 1});
      stelle = prozent + 2;
      continue;
    }
    stelle = prozent + 1;
    Umwandlung umwandlung;
    Formatproblem problem = LiesUmwandlung(format, stelle, umwandlung);
    if (!problem && umwandlung.weise == Schreibweise::Keine) {
      besucher.text({format.data() + prozent, 1});
      continue;
    }
    ++nummer;
    if (!problem) problem = besucher.umwandlung(umwandlung, {format.data() + prozent, stelle - prozent});
    if (problem) return {problem, nummer};
  }
  return {};
}

}  // namespace einUndAusgabe::intern

#include "Kopfende.h"
