// SPDX-License-Identifier: MIT
// Internal to EinUndAusgabe, not part of its interface: reading a format.
// One walker reads it conversion by conversion, by the rows of
// Umwandlungen.h; the compiler runs it on a format written in the call, the
// formatter on a format known only at run time.
#pragma once

#include <cstddef>
#include <string_view>

#include "Umwandlungen.h"
#include "Zeichen.h"

namespace einUndAusgabe::intern {

// Widths and precisions up to this: far more than any console line needs,
// and small enough that one call's text stays small.
inline constexpr int kGroessteFormatzahl = 4'096;

// One conversion of a format, as read from its text.
struct Umwandlung {
  bool links = false;       // -
  bool plus = false;        // +
  bool leer = false;        // space
  bool alternativ = false;  // #
  bool nullen = false;      // 0
  int breite = 0;
  int genauigkeit = -1;     // none
  Umwandlungsregel regel{};  // empty for "%%"
};

// Why a format does not fit its values, in the order of the checks.
enum class Formatproblem : unsigned char {
  Keins,
  ProzentAllein,        // a '%' before a blank, a line feed or the end, that meant itself
  AmEnde,               // a '%' with only flags, width and the like after it
  NwieJava,             // %n, which in Java ends a line
  BwieJava,             // %b, which in Java writes a truth value
  Zeiger,               // %p
  Unbekannt,            // a conversion letter printf does not know
  Stern,                // * for a width or precision
  BreiteZuGross,
  GenauigkeitZuGross,
  ProzentMitAngaben,    // %% with anything between its two signs
  Kuerzung,             // h and hh
  LongDouble,           // L
  Laenge,               // a length modifier that does not fit the conversion
  Schalter,             // a flag that C gives no meaning for the conversion
  Genauigkeit,          // a precision where C gives it no meaning
  MehrUmwandlungen,     // more conversions than values
  WertPasstNicht,
  WenigerUmwandlungen,  // fewer conversions than values
  Unformatierbar,       // a value of a type that no conversion takes
  Aufzaehlungsklasse,   // a value of an enum class
};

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

// Why a length is refused where the row does not take it.
constexpr Formatproblem LaengeVerweigert(unsigned bit, const Umwandlungsregel& regel) {
  if ((bit == kLaengeH || bit == kLaengeHH) && (regel.werte & Bit(Wertart::Ganzzahl)) != 0) return Formatproblem::Kuerzung;
  if (bit == kLaengeGrossL && (regel.werte & Bit(Wertart::Gleitkomma)) != 0) return Formatproblem::LongDouble;
  return Formatproblem::Laenge;
}

// What a letter without a row is, where a habit from Java explains it.
constexpr Formatproblem OhneRegel(char buchstabe) {
  switch (buchstabe) {
    case 'n': return Formatproblem::NwieJava;
    case 'b': return Formatproblem::BwieJava;
    case 'p': return Formatproblem::Zeiger;
    default: return Formatproblem::Unbekannt;
  }
}

constexpr bool MeintProzentzeichen(char danach) { return danach == ' ' || danach == '\n' || danach == '\0'; }

}  // namespace lesen

// Reads the conversion that starts at format[stelle], just after its '%',
// and moves stelle past it. A "%%" gives Keins and an empty row.
constexpr Formatproblem LiesUmwandlung(std::string_view format, std::size_t& stelle, Umwandlung& umwandlung) {
  const auto zeichen = [&]() { return stelle < format.size() ? format[stelle] : '\0'; };
  const auto zahl = [&](int& ziel) {
    ziel = 0;
    for (; IstDezimalziffer(zeichen()); ++stelle) {
      ziel = ziel * 10 + (zeichen() - '0');
      if (ziel > kGroessteFormatzahl) return false;
    }
    return true;
  };
  umwandlung = {};
  const std::size_t anfang = stelle;
  // A '%' that stands alone in the text (before a blank, a line feed or the
  // end) was meant as a percent sign, unless what follows reads as a
  // conversion ("% d").
  const bool vielleichtAllein = lesen::MeintProzentzeichen(zeichen());
  for (;; ++stelle) {
    const char schalter = zeichen();
    if (schalter == '-') umwandlung.links = true;
    else if (schalter == '+') umwandlung.plus = true;
    else if (schalter == ' ') umwandlung.leer = true;
    else if (schalter == '#') umwandlung.alternativ = true;
    else if (schalter == '0') umwandlung.nullen = true;
    else break;
  }
  if (zeichen() == '*') return Formatproblem::Stern;
  if (!zahl(umwandlung.breite)) return Formatproblem::BreiteZuGross;
  if (zeichen() == '.') {
    ++stelle;
    if (zeichen() == '*') return Formatproblem::Stern;
    if (!zahl(umwandlung.genauigkeit)) return Formatproblem::GenauigkeitZuGross;
  }
  const lesen::Laengenangabe laenge = lesen::LiesLaenge(format.substr(stelle));
  stelle += laenge.zeichen;
  if (stelle >= format.size()) return vielleichtAllein ? Formatproblem::ProzentAllein : Formatproblem::AmEnde;
  const char buchstabe = format[stelle++];
  if (buchstabe == '%') {
    return stelle - anfang == 1 ? Formatproblem::Keins : Formatproblem::ProzentMitAngaben;
  }
  umwandlung.regel = RegelFuer(buchstabe);
  const Umwandlungsregel& regel = umwandlung.regel;
  if (regel.buchstabe == 0) return vielleichtAllein ? Formatproblem::ProzentAllein : lesen::OhneRegel(buchstabe);
  if (laenge.bit != 0 && (regel.laengen & laenge.bit) == 0) return lesen::LaengeVerweigert(laenge.bit, regel);
  const auto verboten = [&](bool gesetzt, char schalter) {
    return gesetzt && regel.schalter.find(schalter) == std::string_view::npos;
  };
  if (verboten(umwandlung.links, '-') || verboten(umwandlung.plus, '+') || verboten(umwandlung.leer, ' ') ||
      verboten(umwandlung.alternativ, '#') || verboten(umwandlung.nullen, '0')) {
    return Formatproblem::Schalter;
  }
  if (umwandlung.genauigkeit >= 0 && !regel.genauigkeit) return Formatproblem::Genauigkeit;
  return Formatproblem::Keins;
}

// Where a walk through a format stopped: at its end (Keins), or at the first
// problem, with the number of the conversion it lies in (counted from 1,
// "%%" not among them), or of the value for a problem of the values.
struct Formatbefund {
  Formatproblem problem = Formatproblem::Keins;
  std::size_t nummer = 0;
};

// Walks through the format from its start: each piece of plain text goes to
// besucher.text (a "%%" as the text "%"), each conversion to
// besucher.umwandlung. A problem of the syntax, or one that
// besucher.umwandlung gives, ends the walk.
template <class Besucher>
constexpr Formatbefund GeheDurchFormat(std::string_view format, Besucher& besucher) {
  std::size_t stelle = 0;
  std::size_t nummer = 0;
  while (stelle < format.size()) {
    const std::size_t prozent = format.find('%', stelle);
    if (prozent == std::string_view::npos) {
      besucher.text(format.substr(stelle));
      break;
    }
    if (prozent > stelle) besucher.text(format.substr(stelle, prozent - stelle));
    stelle = prozent + 1;
    Umwandlung umwandlung;
    Formatproblem problem = LiesUmwandlung(format, stelle, umwandlung);
    if (problem == Formatproblem::Keins && umwandlung.regel.buchstabe == 0) {
      besucher.text("%");
      continue;
    }
    ++nummer;
    if (problem == Formatproblem::Keins) problem = besucher.umwandlung(umwandlung);
    if (problem != Formatproblem::Keins) return {problem, nummer};
  }
  return {};
}

}  // namespace einUndAusgabe::intern
