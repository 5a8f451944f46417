// SPDX-License-Identifier: MIT
// Internal to EinUndAusgabe, not part of its interface: the format machinery
// that the templates of Format.h need in the header. One walker reads a
// format conversion by conversion; the compiler runs it on a format written
// in the call, the formatter on a format known only at run time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "Zeichen.h"

namespace einUndAusgabe::intern {

// Widths and precisions up to this: far more than any console line needs,
// and small enough that one call's text stays small.
inline constexpr int kGroessteFormatzahl = 4'096;

// The kinds of values a conversion takes.
enum class Wertart : unsigned char { Ganzzahl, Wahrheitswert, Gleitkomma, Text, Unpassend };

template <class T>
constexpr Wertart WertartVon() {
  using Typ = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<Typ, bool>) {
    return Wertart::Wahrheitswert;
  } else if constexpr (std::is_integral_v<Typ>) {
    return Wertart::Ganzzahl;
  } else if constexpr (std::is_same_v<Typ, float> || std::is_same_v<Typ, double>) {
    return Wertart::Gleitkomma;
  } else if constexpr (std::is_convertible_v<const Typ&, std::string_view>) {
    return Wertart::Text;
  } else {
    return Wertart::Unpassend;
  }
}

// One conversion of a format, as read from its text.
struct Umwandlung {
  bool links = false;       // -
  bool plus = false;        // +
  bool leer = false;        // space
  bool alternativ = false;  // #
  bool nullen = false;      // 0
  int breite = 0;
  int genauigkeit = -1;     // none
  char art = 0;             // the conversion letter, or '%'
};

// Why a format does not fit its values, in the order of the checks.
enum class Formatproblem : unsigned char {
  Keins,
  AmEnde,               // a '%' with nothing or only flags, width and the like after it
  Unbekannt,            // a conversion letter printf does not know
  NundP,                // %n and %p
  Stern,                // * for a width or precision
  Kuerzung,             // h and hh
  BreiteZuGross,
  GenauigkeitZuGross,
  Schalter,             // # or 0 where C gives them no meaning
  GenauigkeitBeiC,
  Laenge,               // a length modifier that does not fit the conversion
  LongDouble,           // L
  ProzentMitAngaben,    // %% with anything between its two signs
  MehrUmwandlungen,     // more conversions than values
  WertPasstNicht,
  WenigerUmwandlungen,  // fewer conversions than values
  Unformatierbar,       // a value of a type that no conversion takes
};

// Reads the conversion that starts at format[stelle], just after its '%',
// and moves stelle past it.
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
  const std::size_t laengeAnfang = stelle;
  if (zeichen() == 'h' || zeichen() == 'l') {
    const char erstes = zeichen();
    ++stelle;
    if (zeichen() == erstes) ++stelle;
  } else if (zeichen() == 'j' || zeichen() == 'z' || zeichen() == 't' || zeichen() == 'L') {
    ++stelle;
  }
  const std::string_view laenge = format.substr(laengeAnfang, stelle - laengeAnfang);
  if (stelle == format.size()) return Formatproblem::AmEnde;
  umwandlung.art = format[stelle++];

  const bool ganz = umwandlung.art == 'd' || umwandlung.art == 'i' || umwandlung.art == 'u' || umwandlung.art == 'o' ||
                    umwandlung.art == 'x' || umwandlung.art == 'X';
  const bool gleitkomma = umwandlung.art == 'f' || umwandlung.art == 'F' || umwandlung.art == 'e' ||
                          umwandlung.art == 'E' || umwandlung.art == 'g' || umwandlung.art == 'G' ||
                          umwandlung.art == 'a' || umwandlung.art == 'A';
  const char art = umwandlung.art;
  if (art == 'n' || art == 'p') return Formatproblem::NundP;
  if (!ganz && !gleitkomma && art != 'c' && art != 's' && art != '%') return Formatproblem::Unbekannt;
  if (art == '%') {
    return stelle - anfang == 1 ? Formatproblem::Keins : Formatproblem::ProzentMitAngaben;
  }
  // Lengths: any of l, ll, j, z and t for integers, l alone for floating
  // point (C gives it no effect there), none for characters and texts.
  if (!laenge.empty()) {
    if (laenge[0] == 'h') return ganz ? Formatproblem::Kuerzung : Formatproblem::Laenge;
    if (laenge == "L") return gleitkomma ? Formatproblem::LongDouble : Formatproblem::Laenge;
    if (!ganz && !(gleitkomma && laenge == "l")) return Formatproblem::Laenge;
  }
  const bool dezimal = art == 'd' || art == 'i' || art == 'u';
  if (umwandlung.alternativ && (dezimal || art == 'c' || art == 's')) return Formatproblem::Schalter;
  if (umwandlung.nullen && (art == 'c' || art == 's')) return Formatproblem::Schalter;
  if (umwandlung.genauigkeit >= 0 && art == 'c') return Formatproblem::GenauigkeitBeiC;
  return Formatproblem::Keins;
}

// Whether a value of this kind fits the conversion letter.
constexpr bool Passt(Wertart wert, char art) {
  switch (art) {
    case 'd': case 'i': case 'u': case 'o': case 'x': case 'X': case 'c':
      return wert == Wertart::Ganzzahl || wert == Wertart::Wahrheitswert;
    case 's':
      return wert == Wertart::Text || wert == Wertart::Wahrheitswert;
    default:
      return wert == Wertart::Gleitkomma;
  }
}

// Where a walk through a format stopped: at its end (Keins), or at the first
// problem, with the index of the '%' of the conversion it lies in.
struct Formatbefund {
  Formatproblem problem = Formatproblem::Keins;
  std::size_t stelle = 0;
};

// Walks through the format from its start: each piece of plain text goes to
// besucher.text (a "%%" as the text "%"), each conversion that takes a value
// to besucher.umwandlung. A problem of the syntax, or one that
// besucher.umwandlung gives, ends the walk.
template <class Besucher>
constexpr Formatbefund GeheDurchFormat(std::string_view format, Besucher& besucher) {
  std::size_t stelle = 0;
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
    if (problem == Formatproblem::Keins) {
      if (umwandlung.art == '%') {
        besucher.text("%");
        continue;
      }
      problem = besucher.umwandlung(umwandlung);
    }
    if (problem != Formatproblem::Keins) return {problem, prozent};
  }
  return {};
}

// A value as the formatting sees it.
struct Formatwert {
  Wertart art = Wertart::Unpassend;
  bool vorzeichen = false;  // of a signed integer type
  int bits = 0;             // of an integer type
  std::uint64_t ganz = 0;   // an integer in two's complement, or a truth value
  double zahl = 0;
  std::string_view text;

  template <class T>
  static Formatwert Aus(const T& wert) {
    Formatwert ergebnis;
    ergebnis.art = WertartVon<T>();
    if constexpr (std::is_same_v<T, bool>) {
      ergebnis.ganz = wert ? 1 : 0;
      ergebnis.bits = 8;
      ergebnis.text = wert ? "true" : "false";
    } else if constexpr (std::is_integral_v<T>) {
      ergebnis.vorzeichen = std::is_signed_v<T>;
      ergebnis.bits = static_cast<int>(sizeof(T) * 8);
      ergebnis.ganz = static_cast<std::uint64_t>(wert);
    } else if constexpr (std::is_floating_point_v<T>) {
      ergebnis.zahl = wert;
    } else if constexpr (std::is_convertible_v<const T&, const char*>) {
      const char* text = wert;
      if (text != nullptr) ergebnis.text = text;
    } else {
      ergebnis.text = std::string_view(wert);
    }
    return ergebnis;
  }
};

// Writes the values by the format to standard output in one write; nothing
// at all if they do not fit it.
void SchreibeFormatiert(std::string_view format, std::span<const Formatwert> werte);

}  // namespace einUndAusgabe::intern

// What the compiler names when a format written in the call does not fit its
// values: the problem, and where in the format it lies, as the index of an
// array that has no such element. "Stelle" counts the characters of the
// format from 1 up to the '%' of the conversion; "Wert Nummer" counts the
// values from 1.
namespace einUndAusgabe::Formatfehler {

inline constexpr char Prozentzeichen_ohne_Umwandlung_am_Ende_an_Stelle[1] = {};
inline constexpr char unbekannte_Umwandlung_an_Stelle[1] = {};
inline constexpr char n_und_p_gibt_es_nicht_Umwandlung_an_Stelle[1] = {};
inline constexpr char Stern_statt_Zahl_gibt_es_nicht_Umwandlung_an_Stelle[1] = {};
inline constexpr char h_und_hh_wuerden_den_Wert_kuerzen_Umwandlung_an_Stelle[1] = {};
inline constexpr char Breite_ueber_4096_Umwandlung_an_Stelle[1] = {};
inline constexpr char Genauigkeit_ueber_4096_Umwandlung_an_Stelle[1] = {};
inline constexpr char Schalter_bedeutet_hier_nichts_Umwandlung_an_Stelle[1] = {};
inline constexpr char Genauigkeit_bedeutet_bei_c_nichts_Umwandlung_an_Stelle[1] = {};
inline constexpr char Laengenangabe_passt_nicht_zur_Umwandlung_an_Stelle[1] = {};
inline constexpr char L_und_long_double_gibt_es_nicht_Umwandlung_an_Stelle[1] = {};
inline constexpr char Prozent_Prozent_nimmt_keine_Angaben_an_Stelle[1] = {};
inline constexpr char mehr_Umwandlungen_als_Werte_ab_Umwandlung_an_Stelle[1] = {};
inline constexpr char Wert_passt_nicht_zur_Umwandlung_an_Stelle[1] = {};
inline constexpr char weniger_Umwandlungen_als_Werte_ab_Wert_Nummer[1] = {};
inline constexpr char Wert_laesst_sich_nicht_formatieren_Wert_Nummer[1] = {};

}  // namespace einUndAusgabe::Formatfehler

namespace einUndAusgabe::intern {

// Stops the compiler with the array of the problem and the number as its index.
consteval char MeldeFormatfehler(Formatproblem problem, std::size_t nummer) {
  using namespace Formatfehler;
  switch (problem) {
    case Formatproblem::Keins: return 0;
    case Formatproblem::AmEnde: return Prozentzeichen_ohne_Umwandlung_am_Ende_an_Stelle[nummer];
    case Formatproblem::Unbekannt: return unbekannte_Umwandlung_an_Stelle[nummer];
    case Formatproblem::NundP: return n_und_p_gibt_es_nicht_Umwandlung_an_Stelle[nummer];
    case Formatproblem::Stern: return Stern_statt_Zahl_gibt_es_nicht_Umwandlung_an_Stelle[nummer];
    case Formatproblem::Kuerzung: return h_und_hh_wuerden_den_Wert_kuerzen_Umwandlung_an_Stelle[nummer];
    case Formatproblem::BreiteZuGross: return Breite_ueber_4096_Umwandlung_an_Stelle[nummer];
    case Formatproblem::GenauigkeitZuGross: return Genauigkeit_ueber_4096_Umwandlung_an_Stelle[nummer];
    case Formatproblem::Schalter: return Schalter_bedeutet_hier_nichts_Umwandlung_an_Stelle[nummer];
    case Formatproblem::GenauigkeitBeiC: return Genauigkeit_bedeutet_bei_c_nichts_Umwandlung_an_Stelle[nummer];
    case Formatproblem::Laenge: return Laengenangabe_passt_nicht_zur_Umwandlung_an_Stelle[nummer];
    case Formatproblem::LongDouble: return L_und_long_double_gibt_es_nicht_Umwandlung_an_Stelle[nummer];
    case Formatproblem::ProzentMitAngaben: return Prozent_Prozent_nimmt_keine_Angaben_an_Stelle[nummer];
    case Formatproblem::MehrUmwandlungen: return mehr_Umwandlungen_als_Werte_ab_Umwandlung_an_Stelle[nummer];
    case Formatproblem::WertPasstNicht: return Wert_passt_nicht_zur_Umwandlung_an_Stelle[nummer];
    case Formatproblem::WenigerUmwandlungen: return weniger_Umwandlungen_als_Werte_ab_Wert_Nummer[nummer];
    case Formatproblem::Unformatierbar: return Wert_laesst_sich_nicht_formatieren_Wert_Nummer[nummer];
  }
  return 0;
}

// The compiler's walk through a format written in the call: the values'
// kinds against the conversions.
template <std::size_t N>
struct Formatpruefer {
  const std::array<Wertart, N>& arten;
  std::size_t naechster = 0;

  constexpr void text(std::string_view) {}
  constexpr Formatproblem umwandlung(const Umwandlung& umwandlung) {
    if (naechster == N) return Formatproblem::MehrUmwandlungen;
    if (!Passt(arten[naechster++], umwandlung.art)) return Formatproblem::WertPasstNicht;
    return Formatproblem::Keins;
  }
};

template <class... Werte>
consteval void PruefeFormat(std::string_view format) {
  constexpr std::size_t anzahl = sizeof...(Werte);
  constexpr std::array<Wertart, anzahl> arten = {WertartVon<Werte>()...};
  for (std::size_t wert = 0; wert < anzahl; ++wert) {
    if (arten[wert] == Wertart::Unpassend) MeldeFormatfehler(Formatproblem::Unformatierbar, wert + 1);
  }
  Formatpruefer<anzahl> pruefer{arten};
  const Formatbefund befund = GeheDurchFormat(format, pruefer);
  if (befund.problem != Formatproblem::Keins) MeldeFormatfehler(befund.problem, befund.stelle + 1);
  if (pruefer.naechster != anzahl) MeldeFormatfehler(Formatproblem::WenigerUmwandlungen, pruefer.naechster + 1);
}

}  // namespace einUndAusgabe::intern
