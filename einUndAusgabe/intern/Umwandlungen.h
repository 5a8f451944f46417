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
  kGanzzahl,
  kZeichen,  // char, which Ausgeben writes as the character
  kWahrheitswert,
  kGleitkomma,      // float and double
  kLangGleitkomma,  // long double
  kText,
  kZeiger,
  kAufzaehlungsklasse,
  kUnpassend
};

template <class WertTyp>
constexpr Wertart WertartVon() {
  using NackterTyp = std::remove_cvref_t<WertTyp>;
  if constexpr (std::is_same_v<NackterTyp, bool>) {
    return Wertart::kWahrheitswert;
  } else if constexpr (std::is_same_v<NackterTyp, char>) {
    return Wertart::kZeichen;
  } else if constexpr (std::is_integral_v<NackterTyp>) {
    // Wider than 64 bits (__int128 where the compiler counts it among the
    // integers) is refused as it is where the compiler does not.
    return sizeof(NackterTyp) <= sizeof(std::uint64_t) ? Wertart::kGanzzahl : Wertart::kUnpassend;
  } else if constexpr (std::is_enum_v<NackterTyp>) {
    // An unscoped enum is its integer, promoted as in C, whatever type it
    // rests on (bool and char too), as Ausgeben writes it.
    if constexpr (!std::is_convertible_v<NackterTyp, std::underlying_type_t<NackterTyp>>) return Wertart::kAufzaehlungsklasse;
    return sizeof(NackterTyp) <= sizeof(std::uint64_t) ? Wertart::kGanzzahl : Wertart::kUnpassend;
  } else if constexpr (std::is_same_v<NackterTyp, long double>) {
    return Wertart::kLangGleitkomma;
  } else if constexpr (std::is_floating_point_v<NackterTyp>) {
    return Wertart::kGleitkomma;
  } else if constexpr (std::is_null_pointer_v<NackterTyp>) {
    return Wertart::kZeiger;
  } else if constexpr (std::is_convertible_v<const NackterTyp&, std::string_view> ||
                       std::is_convertible_v<const NackterTyp&, std::u8string_view>) {
    return Wertart::kText;
  } else if constexpr (std::is_pointer_v<NackterTyp> && (std::is_object_v<std::remove_pointer_t<NackterTyp>> ||
                                                   std::is_void_v<std::remove_pointer_t<NackterTyp>>)) {
    return Wertart::kZeiger;
  } else {
    return Wertart::kUnpassend;
  }
}

// Sets of kinds, as bits.
constexpr unsigned WertartBit(Wertart art_) { return 1u << static_cast<unsigned>(art_); }
// What the integer conversions take: whole numbers, characters as their
// code, truth values as 1 and 0, as C passes them to printf.
inline constexpr unsigned kGanzzahlig = WertartBit(Wertart::kGanzzahl) | WertartBit(Wertart::kZeichen) | WertartBit(Wertart::kWahrheitswert);
inline constexpr unsigned kGleitkommaartig = WertartBit(Wertart::kGleitkomma) | WertartBit(Wertart::kLangGleitkomma);
// What %s takes: every value that Ausgeben writes, as it writes it.
inline constexpr unsigned kTextartig =
    WertartBit(Wertart::kText) | WertartBit(Wertart::kWahrheitswert) | WertartBit(Wertart::kZeichen) | WertartBit(Wertart::kGanzzahl) | kGleitkommaartig;
// What the floating conversions take: floating values, and whole numbers,
// converted exactly ("%.1f" of 20 writes 20.0, as in Python).
inline constexpr unsigned kZahlartig = kGleitkommaartig | WertartBit(Wertart::kGanzzahl);
inline constexpr unsigned kZeigerartig = WertartBit(Wertart::kZeiger);
// What a width or precision given by * takes: a whole number, as C's int.
inline constexpr unsigned kSternartig = WertartBit(Wertart::kGanzzahl) | WertartBit(Wertart::kZeichen);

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
  kKeine,  // "%%", or a piece of text without a conversion after it
  kMitVorzeichen,
  kDezimal,
  kOktal,
  kHexadezimal,
  kZeichen,
  kText,
  kZeiger,
  kFestkomma,
  // %f of a float or a double without flags and width, with at most
  // kSchlichteStellen decimals: straight to the fixed-point writer.
  kSchlichtesFestkomma,
  kExponent,
  kAllgemein,
  kHexGleitkomma,
};
// The ways of writing fit in this many bits of a plan's place.
inline constexpr unsigned kSchreibweiseBits = 4;
static_assert(static_cast<unsigned>(Schreibweise::kHexGleitkomma) < (1u << kSchreibweiseBits));

// The decimals that the fixed-point writer takes on its fast integer path.
inline constexpr int kSchlichteStellen = 6;

struct Umwandlungsregel {
  char buchstabe_ = 0;          // none for a letter without a row
  unsigned werte_ = 0;          // the kinds of value it takes
  unsigned char schalter_ = 0;  // the flags that mean something for it; the others are refused
  unsigned laengen_ = 0;        // the length modifiers it takes
  bool genauigkeit_ = false;    // whether it takes a precision
  Schreibweise weise_ = Schreibweise::kKeine;
  bool gross_ = false;          // written in capitals: digits, prefix, exponent, inf and nan
};

// C's conversions, each with what C defines for it.
inline constexpr Umwandlungsregel kUmwandlungen[] = {
    // letter values            flags                          lengths             precision written as               capitals
    {'d', kGanzzahlig,      kAlleSchalter & ~kAlternativ,   kGanzzahllaengen,   true,  Schreibweise::kMitVorzeichen},
    {'i', kGanzzahlig,      kAlleSchalter & ~kAlternativ,   kGanzzahllaengen,   true,  Schreibweise::kMitVorzeichen},
    {'u', kGanzzahlig,      kLinks | kNullen,               kGanzzahllaengen,   true,  Schreibweise::kDezimal},
    {'o', kGanzzahlig,      kLinks | kNullen | kAlternativ, kGanzzahllaengen,   true,  Schreibweise::kOktal},
    {'x', kGanzzahlig,      kLinks | kNullen | kAlternativ, kGanzzahllaengen,   true,  Schreibweise::kHexadezimal},
    {'X', kGanzzahlig,      kLinks | kNullen | kAlternativ, kGanzzahllaengen,   true,  Schreibweise::kHexadezimal,   true},
    {'c', kGanzzahlig,      kLinks,                         0,                  false, Schreibweise::kZeichen},
    {'s', kTextartig,       kLinks,                         0,                  true,  Schreibweise::kText},
    {'p', kZeigerartig,     kLinks,                         0,                  false, Schreibweise::kZeiger},
    {'f', kZahlartig,       kAlleSchalter,                  kGleitkommalaengen, true,  Schreibweise::kFestkomma},
    {'F', kZahlartig,       kAlleSchalter,                  kGleitkommalaengen, true,  Schreibweise::kFestkomma,     true},
    {'e', kZahlartig,       kAlleSchalter,                  kGleitkommalaengen, true,  Schreibweise::kExponent},
    {'E', kZahlartig,       kAlleSchalter,                  kGleitkommalaengen, true,  Schreibweise::kExponent,      true},
    {'g', kZahlartig,       kAlleSchalter,                  kGleitkommalaengen, true,  Schreibweise::kAllgemein},
    {'G', kZahlartig,       kAlleSchalter,                  kGleitkommalaengen, true,  Schreibweise::kAllgemein,     true},
    {'a', kZahlartig,       kAlleSchalter,                  kGleitkommalaengen, true,  Schreibweise::kHexGleitkomma},
    {'A', kZahlartig,       kAlleSchalter,                  kGleitkommalaengen, true,  Schreibweise::kHexGleitkomma, true},
};

// The row of each conversion letter by its code, kKeineZeile for none,
// looked up at once: the compiler checks a format in few steps. By index:
// g++ cannot compare pointers into the table at compile time when a
// program is built with -fsanitize=undefined.
inline constexpr std::size_t kKeineZeile = sizeof kUmwandlungen / sizeof kUmwandlungen[0];
struct Zeilentafel {
  unsigned char zeile_[128];
};
inline constexpr Zeilentafel kZeileVon = [] {
  Zeilentafel erg_{};
  for (unsigned char& zeile_ : erg_.zeile_) zeile_ = static_cast<unsigned char>(kKeineZeile);
  for (std::size_t zeile_ = 0; zeile_ < kKeineZeile; ++zeile_) {
    erg_.zeile_[static_cast<unsigned char>(kUmwandlungen[zeile_].buchstabe_)] = static_cast<unsigned char>(zeile_);
  }
  return erg_;
}();
constexpr std::size_t ZeileFuer(char buchstabe_) {
  const auto code_ = static_cast<unsigned char>(buchstabe_);
  return code_ < sizeof kZeileVon.zeile_ ? kZeileVon.zeile_[code_] : kKeineZeile;
}

}  // namespace einUndAusgabe::intern

#include "Kopfende.h"
