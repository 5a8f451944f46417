// SPDX-License-Identifier: MIT
// Internal to EinUndAusgabe, not part of its interface: the conversions of
// FormatiertAusgeben, one row each, with what each takes, allows and which
// writer writes it. The format reader, the compiler's check, the plan and
// the formatter all read this table; a new conversion is a row here and its
// writer in the formatter.
#pragma once

// Warnings: as in Format.h.
#if defined(__GNUC__) && !defined(EINUNDAUSGABE_KOPFWARNUNGEN)
#pragma GCC system_header
#endif

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace einUndAusgabe::intern {

// The kinds of values. A scoped enum (enum class) has no kind of its own to
// be written as: it must be cast first, as C++ asks everywhere else.
enum class Wertart : unsigned char { Ganzzahl, Wahrheitswert, Gleitkomma, Text, Zeiger, Aufzaehlungsklasse, Unpassend };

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
inline constexpr unsigned kGleitkommaartig = Bit(Wertart::Gleitkomma);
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

struct Formatwert;
struct Umwandlung;

// Writes one value by its conversion at ziel, which has room for
// GroessteLaenge bytes, and gives the end of what it wrote.
using Schreiber = char* (*)(char* ziel, const Umwandlung& umwandlung, const Formatwert& wert);

// The writers, one per way of writing (Formatierer.cpp).
char* SchreibeMitVorzeichen(char*, const Umwandlung&, const Formatwert&);
char* SchreibeDezimal(char*, const Umwandlung&, const Formatwert&);
char* SchreibeOktal(char*, const Umwandlung&, const Formatwert&);
char* SchreibeHexadezimal(char*, const Umwandlung&, const Formatwert&);
char* SchreibeHexadezimalGross(char*, const Umwandlung&, const Formatwert&);
char* SchreibeZeichen(char*, const Umwandlung&, const Formatwert&);
char* SchreibeText(char*, const Umwandlung&, const Formatwert&);
char* SchreibeZeiger(char*, const Umwandlung&, const Formatwert&);
char* SchreibeFestkomma(char*, const Umwandlung&, const Formatwert&);
char* SchreibeFestkommaGross(char*, const Umwandlung&, const Formatwert&);
char* SchreibeExponent(char*, const Umwandlung&, const Formatwert&);
char* SchreibeExponentGross(char*, const Umwandlung&, const Formatwert&);
char* SchreibeAllgemein(char*, const Umwandlung&, const Formatwert&);
char* SchreibeAllgemeinGross(char*, const Umwandlung&, const Formatwert&);
char* SchreibeHexGleitkomma(char*, const Umwandlung&, const Formatwert&);
char* SchreibeHexGleitkommaGross(char*, const Umwandlung&, const Formatwert&);

struct Umwandlungsregel {
  char buchstabe = 0;          // none for a letter without a row
  unsigned werte = 0;          // the kinds of value it takes
  unsigned char schalter = 0;  // the flags that mean something for it; the others are refused
  unsigned laengen = 0;        // the length modifiers it takes
  bool genauigkeit = false;    // whether it takes a precision
  Schreiber schreibe = nullptr;
};

// C's conversions, each with what C defines for it.
inline constexpr Umwandlungsregel kUmwandlungen[] = {
    // letter values            flags                        lengths             precision writer
    {'d', kGanzzahlig,      kAlleSchalter & ~kAlternativ, kGanzzahllaengen,   true,  SchreibeMitVorzeichen},
    {'i', kGanzzahlig,      kAlleSchalter & ~kAlternativ, kGanzzahllaengen,   true,  SchreibeMitVorzeichen},
    {'u', kGanzzahlig,      kLinks | kNullen,             kGanzzahllaengen,   true,  SchreibeDezimal},
    {'o', kGanzzahlig,      kLinks | kNullen | kAlternativ, kGanzzahllaengen, true,  SchreibeOktal},
    {'x', kGanzzahlig,      kLinks | kNullen | kAlternativ, kGanzzahllaengen, true,  SchreibeHexadezimal},
    {'X', kGanzzahlig,      kLinks | kNullen | kAlternativ, kGanzzahllaengen, true,  SchreibeHexadezimalGross},
    {'c', kGanzzahlig,      kLinks,                       0,                  false, SchreibeZeichen},
    {'s', kTextartig,       kLinks,                       0,                  true,  SchreibeText},
    {'p', kZeigerartig,     kLinks,                       0,                  false, SchreibeZeiger},
    {'f', kGleitkommaartig, kAlleSchalter,                kGleitkommalaengen, true,  SchreibeFestkomma},
    {'F', kGleitkommaartig, kAlleSchalter,                kGleitkommalaengen, true,  SchreibeFestkommaGross},
    {'e', kGleitkommaartig, kAlleSchalter,                kGleitkommalaengen, true,  SchreibeExponent},
    {'E', kGleitkommaartig, kAlleSchalter,                kGleitkommalaengen, true,  SchreibeExponentGross},
    {'g', kGleitkommaartig, kAlleSchalter,                kGleitkommalaengen, true,  SchreibeAllgemein},
    {'G', kGleitkommaartig, kAlleSchalter,                kGleitkommalaengen, true,  SchreibeAllgemeinGross},
    {'a', kGleitkommaartig, kAlleSchalter,                kGleitkommalaengen, true,  SchreibeHexGleitkomma},
    {'A', kGleitkommaartig, kAlleSchalter,                kGleitkommalaengen, true,  SchreibeHexGleitkommaGross},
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
