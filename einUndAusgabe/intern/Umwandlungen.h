// SPDX-License-Identifier: MIT
// Internal to EinUndAusgabe, not part of its interface: the conversions of
// FormatiertAusgeben, one row each, with what each takes, allows and how it
// writes. The format reader, the compiler's check, the plan and the
// formatter all read this table; a new conversion is a row here, and a new
// way of writing a case in the formatter's one switch (Formatierer.cpp).
#pragma once
#if !defined(EINUNDAUSGABE_KOPFWARNUNGEN) && (defined(__GNUC__) || defined(__clang__))
#pragma GCC system_header
#endif
#include "Kopfanfang.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace einUndAusgabe::intern {

// The kinds of values. A scoped enum (enum class) has no kind of its own to
// be written as: it must be cast first, as C++ asks everywhere else.
enum class Wertart : unsigned char {
  Ganzzahl,
  Zeichen,  // char, which Ausgeben writes as the character
  Wahrheitswert,
  Gleitkomma,      // float and double
  LangGleitkomma,  // long double
  Text,
  Zeiger,
  Aufzaehlungsklasse,
  Unpassend
};

template <class Typ>
constexpr Wertart WertartVon() {
  using Wert = std::remove_cvref_t<Typ>;
  if constexpr (std::is_same_v<Wert, bool>) {
    return Wertart::Wahrheitswert;
  } else if constexpr (std::is_same_v<Wert, char>) {
    return Wertart::Zeichen;
  } else if constexpr (std::is_integral_v<Wert>) {
    // Wider than 64 bits (__int128 where the compiler counts it among the
    // integers) is refused as it is where the compiler does not.
    return sizeof(Wert) <= sizeof(std::uint64_t) ? Wertart::Ganzzahl : Wertart::Unpassend;
  } else if constexpr (std::is_enum_v<Wert>) {
    // An unscoped enum is its integer, promoted as in C, whatever type it
    // rests on (bool and char too), as Ausgeben writes it.
    if constexpr (!std::is_convertible_v<Wert, std::underlying_type_t<Wert>>) return Wertart::Aufzaehlungsklasse;
    return sizeof(Wert) <= sizeof(std::uint64_t) ? Wertart::Ganzzahl : Wertart::Unpassend;
  } else if constexpr (std::is_same_v<Wert, long double>) {
    return Wertart::LangGleitkomma;
  } else if constexpr (std::is_floating_point_v<Wert>) {
    return Wertart::Gleitkomma;
  } else if constexpr (std::is_null_pointer_v<Wert>) {
    return Wertart::Zeiger;
  } else if constexpr (std::is_convertible_v<const Wert&, std::string_view> ||
                       std::is_convertible_v<const Wert&, std::u8string_view>) {
    return Wertart::Text;
  } else if constexpr (std::is_pointer_v<Wert> && (std::is_object_v<std::remove_pointer_t<Wert>> ||
                                                   std::is_void_v<std::remove_pointer_t<Wert>>)) {
    return Wertart::Zeiger;
  } else {
    return Wertart::Unpassend;
  }
}

// Sets of kinds, as bits.
constexpr unsigned Bit(Wertart art) { return 1u << static_cast<unsigned>(art); }
// What the integer conversions take: whole numbers, characters as their
// code, truth values as 1 and 0, as C passes them to printf.
inline constexpr unsigned kGanzzahlig = Bit(Wertart::Ganzzahl) | Bit(Wertart::Zeichen) | Bit(Wertart::Wahrheitswert);
inline constexpr unsigned kGleitkommaartig = Bit(Wertart::Gleitkomma) | Bit(Wertart::LangGleitkomma);
// What %s takes: every value that Ausgeben writes, as it writes it.
inline constexpr unsigned kTextartig =
    Bit(Wertart::Text) | Bit(Wertart::Wahrheitswert) | Bit(Wertart::Zeichen) | Bit(Wertart::Ganzzahl) | kGleitkommaartig;
// What the floating conversions take: floating values, and whole numbers,
// converted exactly ("%.1f" of 20 writes 20.0, as in Python).
inline constexpr unsigned kZahlartig = kGleitkommaartig | Bit(Wertart::Ganzzahl);
inline constexpr unsigned kZeigerartig = Bit(Wertart::Zeiger);
// What a width or precision given by * takes: a whole number, as C's int.
inline constexpr unsigned kSternartig = Bit(Wertart::Ganzzahl) | Bit(Wertart::Zeichen);

// Length modifiers, as bits of a set; the value's own type is known, so none
// changes what is written.
enum Laengenbit : unsigned {
  kLaengeL = 1,
  kLaengeLL = 2,
  kLaengeJ = 4,
  kLaengeZ = 8,
  kLaengeT = 16,
  kLaengeGrossL = 32,
  kLaengeH = 64,   // never taken: it would cut the value
  kLaengeHH = 128  // never taken: it would cut the value
};
inline constexpr unsigned kGanzzahllaengen = kLaengeL | kLaengeLL | kLaengeJ | kLaengeZ | kLaengeT;
inline constexpr unsigned kGleitkommalaengen = kLaengeL | kLaengeGrossL;

// The flags, as bits of a set; kGross is no flag of the format's text but
// the case of its letter (X, F, E, G, A).
enum Schalterbit : unsigned char {
  kLinks = 1,       // -
  kPlus = 2,        // +
  kLeer = 4,        // space
  kAlternativ = 8,  // #
  kNullen = 16,     // 0
  kGross = 32
};
inline constexpr unsigned char kAlleSchalter = kLinks | kPlus | kLeer | kAlternativ | kNullen;
// + and space give a sign, which C defines only for signed conversions.
inline constexpr unsigned char kVorzeichenSchalter = kPlus | kLeer;

// How a conversion writes its value: each way is one case of the
// formatter's switch, which states there the longest text it writes.
enum class Schreibweise : unsigned char {
  Keine,  // "%%", or a piece of text without a conversion after it
  MitVorzeichen,
  Dezimal,
  Oktal,
  Hexadezimal,
  Zeichen,
  Text,
  Zeiger,
  Festkomma,
  // %f of a float or a double without flags and width, with at most
  // kSchlichteStellen decimals: straight to the fixed-point writer.
  SchlichtesFestkomma,
  Exponent,
  Allgemein,
  HexGleitkomma,
};
// The ways of writing fit in this many bits of a plan's place.
inline constexpr unsigned kSchreibweiseBits = 4;
static_assert(static_cast<unsigned>(Schreibweise::HexGleitkomma) < (1u << kSchreibweiseBits));

// The decimals that the fixed-point writer takes on its fast integer path.
inline constexpr int kSchlichteStellen = 6;

struct Umwandlungsregel {
  char buchstabe = 0;          // none for a letter without a row
  unsigned werte = 0;          // the kinds of value it takes
  unsigned char schalter = 0;  // the flags that mean something for it; the others are refused
  unsigned laengen = 0;        // the length modifiers it takes
  bool genauigkeit = false;    // whether it takes a precision
  Schreibweise weise = Schreibweise::Keine;
  bool gross = false;          // written in capitals: digits, prefix, exponent, inf and nan
};

// C's conversions, each with what C defines for it.
inline constexpr Umwandlungsregel kUmwandlungen[] = {
    // letter values            flags                          lengths             precision written as               capitals
    {'d', kGanzzahlig,      kAlleSchalter & ~kAlternativ,   kGanzzahllaengen,   true,  Schreibweise::MitVorzeichen},
    {'i', kGanzzahlig,      kAlleSchalter & ~kAlternativ,   kGanzzahllaengen,   true,  Schreibweise::MitVorzeichen},
    {'u', kGanzzahlig,      kLinks | kNullen,               kGanzzahllaengen,   true,  Schreibweise::Dezimal},
    {'o', kGanzzahlig,      kLinks | kNullen | kAlternativ, kGanzzahllaengen,   true,  Schreibweise::Oktal},
    {'x', kGanzzahlig,      kLinks | kNullen | kAlternativ, kGanzzahllaengen,   true,  Schreibweise::Hexadezimal},
    {'X', kGanzzahlig,      kLinks | kNullen | kAlternativ, kGanzzahllaengen,   true,  Schreibweise::Hexadezimal,   true},
    {'c', kGanzzahlig,      kLinks,                         0,                  false, Schreibweise::Zeichen},
    {'s', kTextartig,       kLinks,                         0,                  true,  Schreibweise::Text},
    {'p', kZeigerartig,     kLinks,                         0,                  false, Schreibweise::Zeiger},
    {'f', kZahlartig,       kAlleSchalter,                  kGleitkommalaengen, true,  Schreibweise::Festkomma},
    {'F', kZahlartig,       kAlleSchalter,                  kGleitkommalaengen, true,  Schreibweise::Festkomma,     true},
    {'e', kZahlartig,       kAlleSchalter,                  kGleitkommalaengen, true,  Schreibweise::Exponent},
    {'E', kZahlartig,       kAlleSchalter,                  kGleitkommalaengen, true,  Schreibweise::Exponent,      true},
    {'g', kZahlartig,       kAlleSchalter,                  kGleitkommalaengen, true,  Schreibweise::Allgemein},
    {'G', kZahlartig,       kAlleSchalter,                  kGleitkommalaengen, true,  Schreibweise::Allgemein,     true},
    {'a', kZahlartig,       kAlleSchalter,                  kGleitkommalaengen, true,  Schreibweise::HexGleitkomma},
    {'A', kZahlartig,       kAlleSchalter,                  kGleitkommalaengen, true,  Schreibweise::HexGleitkomma, true},
};

// The row of each conversion letter by its code, kKeineZeile for none,
// looked up at once: the compiler checks a format in few steps. By index:
// g++ cannot compare pointers into the table at compile time when a
// program is built with -fsanitize=undefined.
inline constexpr std::size_t kKeineZeile = sizeof kUmwandlungen / sizeof kUmwandlungen[0];
struct Zeilentafel {
  unsigned char zeile[128];
};
inline constexpr Zeilentafel kZeileVon = [] {
  Zeilentafel erg{};
  for (unsigned char& zeile : erg.zeile) zeile = static_cast<unsigned char>(kKeineZeile);
  for (std::size_t zeile = 0; zeile < kKeineZeile; ++zeile) {
    erg.zeile[static_cast<unsigned char>(kUmwandlungen[zeile].buchstabe)] = static_cast<unsigned char>(zeile);
  }
  return erg;
}();
constexpr std::size_t ZeileFuer(char buchstabe) {
  const auto code = static_cast<unsigned char>(buchstabe);
  return code < sizeof kZeileVon.zeile ? kZeileVon.zeile[code] : kKeineZeile;
}

}  // namespace einUndAusgabe::intern

#include "Kopfende.h"
