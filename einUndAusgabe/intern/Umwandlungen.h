// SPDX-License-Identifier: MIT
// Internal to EinUndAusgabe, not part of its interface: the conversions of
// FormatiertAusgeben, one row each, with what each takes and allows. The
// format reader, the compiler's check and the formatter all read this table;
// a new conversion is a row here and its writer in the formatter.
#pragma once

#include <cstddef>
#include <string_view>
#include <type_traits>

namespace einUndAusgabe::intern {

// The kinds of values. A scoped enum (enum class) has no kind of its own to
// be written as: it must be cast first, as C++ asks everywhere else.
enum class Wertart : unsigned char { Ganzzahl, Wahrheitswert, Gleitkomma, Text, Aufzaehlungsklasse, Unpassend };

template <class Typ>
constexpr Wertart WertartVon() {
  using Wert = std::remove_cvref_t<Typ>;
  if constexpr (std::is_same_v<Wert, bool>) {
    return Wertart::Wahrheitswert;
  } else if constexpr (std::is_integral_v<Wert>) {
    return Wertart::Ganzzahl;
  } else if constexpr (std::is_enum_v<Wert>) {
    // An unscoped enum is its integer, as in C.
    return std::is_convertible_v<Wert, std::underlying_type_t<Wert>> ? Wertart::Ganzzahl : Wertart::Aufzaehlungsklasse;
  } else if constexpr (std::is_same_v<Wert, float> || std::is_same_v<Wert, double>) {
    return Wertart::Gleitkomma;
  } else if constexpr (std::is_convertible_v<const Wert&, std::string_view>) {
    return Wertart::Text;
  } else {
    return Wertart::Unpassend;
  }
}

// Sets of kinds, as bits.
constexpr unsigned Bit(Wertart art) { return 1u << static_cast<unsigned>(art); }
inline constexpr unsigned kGanzzahlig = Bit(Wertart::Ganzzahl) | Bit(Wertart::Wahrheitswert);
inline constexpr unsigned kTextartig = Bit(Wertart::Text) | Bit(Wertart::Wahrheitswert);
inline constexpr unsigned kGleitkommaartig = Bit(Wertart::Gleitkomma);

// Length modifiers, as bits of a set; the value's own type is known, so none
// changes what is written.
enum Laengenbit : unsigned {
  kLaengeL = 1,
  kLaengeLL = 2,
  kLaengeJ = 4,
  kLaengeZ = 8,
  kLaengeT = 16,
  kLaengeH = 32,      // never taken: it would cut the value
  kLaengeHH = 64,     // never taken: it would cut the value
  kLaengeGrossL = 128 // never taken: long double is not supported
};
inline constexpr unsigned kGanzzahllaengen = kLaengeL | kLaengeLL | kLaengeJ | kLaengeZ | kLaengeT;

// How the formatter writes a conversion.
enum class Schreibart : unsigned char { MitVorzeichen, OhneVorzeichen, Zeichen, Text, Gleitkomma };

struct Umwandlungsregel {
  char buchstabe = 0;           // none for a letter without a row
  unsigned werte = 0;           // the kinds of value it takes
  std::string_view schalter{};  // the flags that mean something for it; the others are refused
  unsigned laengen = 0;         // the length modifiers it takes
  bool genauigkeit = false;     // whether it takes a precision
  Schreibart schreibart = Schreibart::Text;
  int basis = 0;                // of an integer's digits
};

// C's conversions, each with what C defines for it.
inline constexpr Umwandlungsregel kUmwandlungen[] = {
    // letter values           flags    lengths           precision  written as                   basis
    {'d', kGanzzahlig,      "-+ 0",  kGanzzahllaengen, true,  Schreibart::MitVorzeichen,  10},
    {'i', kGanzzahlig,      "-+ 0",  kGanzzahllaengen, true,  Schreibart::MitVorzeichen,  10},
    {'u', kGanzzahlig,      "-+ 0",  kGanzzahllaengen, true,  Schreibart::OhneVorzeichen, 10},
    {'o', kGanzzahlig,      "-+ #0", kGanzzahllaengen, true,  Schreibart::OhneVorzeichen, 8},
    {'x', kGanzzahlig,      "-+ #0", kGanzzahllaengen, true,  Schreibart::OhneVorzeichen, 16},
    {'X', kGanzzahlig,      "-+ #0", kGanzzahllaengen, true,  Schreibart::OhneVorzeichen, 16},
    {'c', kGanzzahlig,      "-+ ",   0,                false, Schreibart::Zeichen,        0},
    {'s', kTextartig,       "-+ ",   0,                true,  Schreibart::Text,           0},
    {'f', kGleitkommaartig, "-+ #0", kLaengeL,         true,  Schreibart::Gleitkomma,     10},
    {'F', kGleitkommaartig, "-+ #0", kLaengeL,         true,  Schreibart::Gleitkomma,     10},
    {'e', kGleitkommaartig, "-+ #0", kLaengeL,         true,  Schreibart::Gleitkomma,     10},
    {'E', kGleitkommaartig, "-+ #0", kLaengeL,         true,  Schreibart::Gleitkomma,     10},
    {'g', kGleitkommaartig, "-+ #0", kLaengeL,         true,  Schreibart::Gleitkomma,     10},
    {'G', kGleitkommaartig, "-+ #0", kLaengeL,         true,  Schreibart::Gleitkomma,     10},
    {'a', kGleitkommaartig, "-+ #0", kLaengeL,         true,  Schreibart::Gleitkomma,     16},
    {'A', kGleitkommaartig, "-+ #0", kLaengeL,         true,  Schreibart::Gleitkomma,     16},
};

// The row of a conversion letter, or an empty row. By value and by index:
// g++ cannot compare pointers into the table at compile time when a program
// is built with -fsanitize=undefined.
constexpr Umwandlungsregel RegelFuer(char buchstabe) {
  for (std::size_t zeile = 0; zeile < sizeof kUmwandlungen / sizeof kUmwandlungen[0]; ++zeile) {
    if (kUmwandlungen[zeile].buchstabe == buchstabe) return kUmwandlungen[zeile];
  }
  return {};
}

}  // namespace einUndAusgabe::intern
