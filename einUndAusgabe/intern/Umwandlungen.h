// SPDX-License-Identifier: MIT
// Internal to EinUndAusgabe, not part of its interface: the conversions of
// FormatiertAusgeben, one row each, with what each takes, allows and which
// writer writes it. The format reader, the compiler's check, the plan and
// the formatter all read this table; a new conversion is a row here and its
// writer in the formatter.
#pragma once

// Warnings: as in Format.h.
#if !defined(EINUNDAUSGABE_KOPFWARNUNGEN) && (defined(__GNUC__) || defined(__clang__))
#pragma GCC system_header
#elif !defined(EINUNDAUSGABE_KOPFWARNUNGEN) && defined(_MSC_VER)
#pragma warning(push, 0)
#endif

#include <cstddef>
#include <cfloat>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace einUndAusgabe::intern {

// The kinds of values. A scoped enum (enum class) has no kind of its own to
// be written as: it must be cast first, as C++ asks everywhere else.
enum class Wertart : unsigned char {
  Ganzzahl,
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
  } else if constexpr (std::is_integral_v<Wert>) {
    // Wider than 64 bits (__int128 where the compiler counts it among the
    // integers) is refused as it is where the compiler does not.
    return sizeof(Wert) <= sizeof(std::uint64_t) ? Wertart::Ganzzahl : Wertart::Unpassend;
  } else if constexpr (std::is_enum_v<Wert>) {
    // An unscoped enum is its integer, as in C.
    if constexpr (!std::is_convertible_v<Wert, std::underlying_type_t<Wert>>) return Wertart::Aufzaehlungsklasse;
    return WertartVon<std::underlying_type_t<Wert>>();
  } else if constexpr (std::is_same_v<Wert, long double>) {
    return Wertart::LangGleitkomma;
  } else if constexpr (std::is_floating_point_v<Wert>) {
    return Wertart::Gleitkomma;
  } else if constexpr (std::is_null_pointer_v<Wert>) {
    return Wertart::Zeiger;
  } else if constexpr (std::is_convertible_v<const Wert&, std::string_view>) {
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
inline constexpr unsigned kGanzzahlig = Bit(Wertart::Ganzzahl) | Bit(Wertart::Wahrheitswert);
inline constexpr unsigned kTextartig = Bit(Wertart::Text) | Bit(Wertart::Wahrheitswert);
inline constexpr unsigned kGleitkommaartig = Bit(Wertart::Gleitkomma) | Bit(Wertart::LangGleitkomma);
inline constexpr unsigned kZeigerartig = Bit(Wertart::Zeiger);
// What a width or precision given by * takes: a whole number, as C's int.
inline constexpr unsigned kSternartig = Bit(Wertart::Ganzzahl);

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

// The flags, as bits of a set.
enum Schalterbit : unsigned char {
  kLinks = 1,       // -
  kPlus = 2,        // +
  kLeer = 4,        // space
  kAlternativ = 8,  // #
  kNullen = 16      // 0
};
inline constexpr unsigned char kAlleSchalter = kLinks | kPlus | kLeer | kAlternativ | kNullen;
// + and space give a sign, which C defines only for signed conversions.
inline constexpr unsigned char kVorzeichenSchalter = kPlus | kLeer;

// How a conversion writes its value: each way has one writer in the
// formatter (Formatierer.cpp, in this order).
enum class Schreibweise : unsigned char {
  Keine,  // "%%", which writes no value
  MitVorzeichen,
  Dezimal,
  Oktal,
  Hexadezimal,
  HexadezimalGross,
  Zeichen,
  Text,
  Zeiger,
  Festkomma,
  FestkommaGross,
  Exponent,
  ExponentGross,
  Allgemein,
  AllgemeinGross,
  HexGleitkomma,
  HexGleitkommaGross,
  // %f of a float or a double without flags and width, with 0 to 6
  // decimals (none means 6): straight to the fixed-point writer.
  Festkomma0,
  Festkomma6 = Festkomma0 + 6,
  Anzahl
};

struct Umwandlungsregel {
  char buchstabe = 0;          // none for a letter without a row
  unsigned werte = 0;          // the kinds of value it takes
  unsigned char schalter = 0;  // the flags that mean something for it; the others are refused
  unsigned laengen = 0;        // the length modifiers it takes
  bool genauigkeit = false;    // whether it takes a precision
  Schreibweise weise = Schreibweise::Keine;
  // Without flags and width, for a float or double: the ways of writing it
  // with 0, 1, ... decimals from this one on, 6 for none (%f's Festkomma0).
  Schreibweise schlicht = Schreibweise::Keine;
};

// C's conversions, each with what C defines for it.
inline constexpr Umwandlungsregel kUmwandlungen[] = {
    // letter values            flags                        lengths             precision written as, without flags and width
    {'d', kGanzzahlig,      kAlleSchalter & ~kAlternativ, kGanzzahllaengen,   true,  Schreibweise::MitVorzeichen},
    {'i', kGanzzahlig,      kAlleSchalter & ~kAlternativ, kGanzzahllaengen,   true,  Schreibweise::MitVorzeichen},
    {'u', kGanzzahlig,      kLinks | kNullen,             kGanzzahllaengen,   true,  Schreibweise::Dezimal},
    {'o', kGanzzahlig,      kLinks | kNullen | kAlternativ, kGanzzahllaengen, true,  Schreibweise::Oktal},
    {'x', kGanzzahlig,      kLinks | kNullen | kAlternativ, kGanzzahllaengen, true,  Schreibweise::Hexadezimal},
    {'X', kGanzzahlig,      kLinks | kNullen | kAlternativ, kGanzzahllaengen, true,  Schreibweise::HexadezimalGross},
    {'c', kGanzzahlig,      kLinks,                       0,                  false, Schreibweise::Zeichen},
    {'s', kTextartig,       kLinks,                       0,                  true,  Schreibweise::Text},
    {'p', kZeigerartig,     kLinks,                       0,                  false, Schreibweise::Zeiger},
    {'f', kGleitkommaartig, kAlleSchalter,                kGleitkommalaengen, true,  Schreibweise::Festkomma, Schreibweise::Festkomma0},
    {'F', kGleitkommaartig, kAlleSchalter,                kGleitkommalaengen, true,  Schreibweise::FestkommaGross},
    {'e', kGleitkommaartig, kAlleSchalter,                kGleitkommalaengen, true,  Schreibweise::Exponent},
    {'E', kGleitkommaartig, kAlleSchalter,                kGleitkommalaengen, true,  Schreibweise::ExponentGross},
    {'g', kGleitkommaartig, kAlleSchalter,                kGleitkommalaengen, true,  Schreibweise::Allgemein},
    {'G', kGleitkommaartig, kAlleSchalter,                kGleitkommalaengen, true,  Schreibweise::AllgemeinGross},
    {'a', kGleitkommaartig, kAlleSchalter,                kGleitkommalaengen, true,  Schreibweise::HexGleitkomma},
    {'A', kGleitkommaartig, kAlleSchalter,                kGleitkommalaengen, true,  Schreibweise::HexGleitkommaGross},
};

// The row of a conversion letter, or an empty row. By value and by index:
// g++ cannot compare pointers into the table at compile time when a program
// is built with -fsanitize=undefined.
// The way of writing a conversion of the row without flags and width, with
// that precision (-1: none), for a value of that kind.
constexpr Schreibweise SchlichteWeise(const Umwandlungsregel& regel, int genauigkeit, Wertart art) {
  constexpr int kStellen = static_cast<int>(Schreibweise::Festkomma6) - static_cast<int>(Schreibweise::Festkomma0);
  if (regel.schlicht == Schreibweise::Keine || art != Wertart::Gleitkomma || genauigkeit > kStellen) return regel.weise;
  return static_cast<Schreibweise>(static_cast<int>(regel.schlicht) + (genauigkeit < 0 ? kStellen : genauigkeit));
}

inline constexpr std::size_t kKeineZeile = sizeof kUmwandlungen / sizeof kUmwandlungen[0];
constexpr std::size_t ZeileFuer(char buchstabe) {
  for (std::size_t zeile = 0; zeile < kKeineZeile; ++zeile) {
    if (kUmwandlungen[zeile].buchstabe == buchstabe) return zeile;
  }
  return kKeineZeile;
}
constexpr Umwandlungsregel RegelFuer(char buchstabe) {
  const std::size_t zeile = ZeileFuer(buchstabe);
  return zeile == kKeineZeile ? Umwandlungsregel{} : kUmwandlungen[zeile];
}

// Room for what a conversion of a number writes beyond its precision: the
// integer digits of the largest value of its type, a point, a sign, a
// prefix and an exponent; at least the 22 octal digits of a 64-bit integer.
template <class Zahl>
inline constexpr std::size_t kZahlraum = ((std::is_same_v<Zahl, long double> ? LDBL_MAX_10_EXP : DBL_MAX_10_EXP) + 1) + 16;
static_assert(kZahlraum<double> >= 22 + 2);

}  // namespace einUndAusgabe::intern

#if !defined(EINUNDAUSGABE_KOPFWARNUNGEN) && !defined(__GNUC__) && !defined(__clang__) && defined(_MSC_VER)
#pragma warning(pop)
#endif
