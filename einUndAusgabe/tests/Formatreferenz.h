// SPDX-License-Identifier: MIT
// What C's printf writes, worked out without the program's formatter: which
// formats are well defined for which values, by C's rules, and the text of
// each conversion by the C library's snprintf, where it follows C. glibc
// 2.36 does not for %#g and %#G when rounding carries the exponent up to the
// precision ("%#.2g" of 99.96 gives "1.e+02", C's rule "1.0e+02"); those are
// worked out by C's rule itself, on top of snprintf's %e and %f, which are
// right. Where the library's documented rules go beyond C, the rule written
// out: widths and precisions of %s count UTF-8 characters, by Unicode's table
// of well-formed byte sequences; %p writes 0x and hexadecimal digits; a *
// beyond 4096 in size is refused; %s of a value that is no text writes what
// Ausgeben writes (the library's number text, which ZahltextTest.cpp checks
// against Python's repr and the rule of shortest digits); a whole number for
// a floating conversion is its exact value, as a double where a double holds
// it, else as a long double, which holds every 64-bit integer where it has
// 64 digits, and for %a beyond 2^53 by the rule written out on a long
// double's exact arithmetic. Shared by the format tests and the format fuzz
// target.
#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Zahltext.h"

// A value of a format call as its C++ type has it: an integer of its type
// (signed or unsigned, of 8 to 64 bits), a double (a float is passed as one),
// or a text, which may be a null pointer.
struct Referenzwert {
  enum Art { Ganzzahl, Gleitkomma, Text, Wahrheitswert, Zeiger } art = Ganzzahl;
  bool vorzeichen = false;
  int bits = 32;
  std::uint64_t ganz = 0;  // also a pointer's bits
  double zahl = 0;
  std::string text;
  bool nullzeiger = false;
  bool lang = false;  // a long double, in langzahl
  long double langzahl = 0;
  bool zeichen = false;  // a char, which %s writes as the character
  bool einfach = false;  // a float, which %s writes with a float's fewest digits
};

inline Referenzwert Gleitkommawert(double zahl) {
  Referenzwert erg;
  erg.art = Referenzwert::Gleitkomma;
  erg.zahl = zahl;
  return erg;
}

// The integer as printf receives it: a value narrower than int arrives as an
// int (C's integer promotions), any other at its own width.
inline Referenzwert AlsArgument(Referenzwert wert) {
  constexpr int intBits = static_cast<int>(sizeof(int) * CHAR_BIT);
  if (wert.bits >= intBits) return wert;
  const std::uint64_t maske = (std::uint64_t{1} << wert.bits) - 1;
  std::uint64_t bits = wert.ganz & maske;
  if (wert.vorzeichen && (bits >> (wert.bits - 1)) != 0) bits |= ~maske;  // sign-extended
  wert.vorzeichen = true;
  wert.bits = intBits;
  wert.ganz = bits;
  return wert;
}

// One conversion of a format as C reads it.
struct Referenzumwandlung {
  std::string schalter;
  std::string breite;
  std::string genauigkeit;  // with its point, or empty
  std::string laenge;
  char art = 0;
};

// %d and %i show the value itself, as its own type has it (the documented
// choice where C leaves the call undefined): for an unsigned value beyond the
// largest long long, which no printf conversion takes, by C's rule for a
// signed conversion of that value: precision, then sign, then width.
inline std::string GrosseOhneVorzeichen(const Referenzumwandlung& u, std::uint64_t wert) {
  char puffer[32];
  std::string ziffern(puffer, static_cast<std::size_t>(std::snprintf(puffer, sizeof puffer, "%llu",
                                                                     static_cast<unsigned long long>(wert))));
  const auto hat = [&](char schalter) { return u.schalter.find(schalter) != std::string::npos; };
  const long genauigkeit = u.genauigkeit.empty() ? -1 : std::atol(u.genauigkeit.c_str() + 1);
  if (genauigkeit > static_cast<long>(ziffern.size())) ziffern.insert(0, static_cast<std::size_t>(genauigkeit) - ziffern.size(), '0');
  const std::string vorne = hat('+') ? "+" : hat(' ') ? " " : "";
  const std::size_t breite = static_cast<std::size_t>(std::atol(u.breite.c_str()));
  const std::size_t fehlend = breite > vorne.size() + ziffern.size() ? breite - vorne.size() - ziffern.size() : 0;
  if (hat('-')) return vorne + ziffern + std::string(fehlend, ' ');
  if (hat('0') && genauigkeit < 0) return vorne + std::string(fehlend, '0') + ziffern;
  return std::string(fehlend, ' ') + vorne + ziffern;
}

// The text of one conversion by snprintf, with the length modifier that the
// value's C type needs in place of the written one.
inline std::string MitSnprintf(const Referenzumwandlung& u, const Referenzwert& gegeben, char art) {
  const Referenzwert wert = gegeben.art == Referenzwert::Ganzzahl ? AlsArgument(gegeben) : gegeben;
  std::string format = "%" + u.schalter + u.breite + u.genauigkeit;
  std::vector<char> text(16'384);
  int laenge = 0;
  if (wert.art == Referenzwert::Gleitkomma && wert.lang) {
    format += 'L';
    format += art;
    laenge = std::snprintf(text.data(), text.size(), format.c_str(), wert.langzahl);
  } else if (wert.art == Referenzwert::Gleitkomma) {
    format += art;
    laenge = std::snprintf(text.data(), text.size(), format.c_str(), wert.zahl);
  } else if (wert.art == Referenzwert::Text || (wert.art == Referenzwert::Wahrheitswert && art == 's')) {
    format += 's';
    // A null pointer is the empty text, the documented choice where C leaves it undefined.
    const std::string inhalt = wert.art == Referenzwert::Text ? (wert.nullzeiger ? "" : wert.text)
                                                              : std::string(wert.ganz ? "true" : "false");
    laenge = std::snprintf(text.data(), text.size(), format.c_str(), inhalt.c_str());
  } else if (art == 'c') {
    // The lowest byte, as C writes an int and the documented choice for wider values.
    format += 'c';
    laenge = std::snprintf(text.data(), text.size(), format.c_str(), static_cast<int>(static_cast<unsigned char>(wert.ganz)));
  } else {
    // The value at its own width, as printf reads an argument of that type.
    const std::uint64_t maske = wert.bits >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << wert.bits) - 1;
    std::uint64_t bits = wert.ganz & maske;
    format += "ll";
    format += art;
    if (wert.vorzeichen && wert.bits < 64 && (bits >> (wert.bits - 1)) != 0) bits |= ~maske;  // sign-extended
    if ((art == 'd' || art == 'i') && !wert.vorzeichen && bits > static_cast<std::uint64_t>(LLONG_MAX)) {
      return GrosseOhneVorzeichen(u, bits);
    }
    if (art == 'd' || art == 'i') {
      laenge = std::snprintf(text.data(), text.size(), format.c_str(), static_cast<long long>(bits));
    } else {
      laenge = std::snprintf(text.data(), text.size(), format.c_str(), static_cast<unsigned long long>(bits & maske));
    }
  }
  return std::string(text.data(), static_cast<std::size_t>(laenge));
}

// %g and %G by C's rule: P significant digits (6 without a precision, 1 for
// 0); X the exponent of the value written so in the e style; style f with
// precision P - 1 - X if P > X >= -4, else style e with precision P - 1; then
// without trailing zeros and point, unless # keeps them.
inline std::string AllgemeinNachRegel(const Referenzumwandlung& u, const Referenzwert& wert) {
  const bool gross = u.art == 'G';
  int p = u.genauigkeit.size() > 1 ? std::atoi(u.genauigkeit.c_str() + 1) : u.genauigkeit.empty() ? 6 : 0;
  if (p == 0) p = 1;
  std::vector<char> exponent(8'192);
  if (wert.lang) {
    std::snprintf(exponent.data(), exponent.size(), "%.*Le", p - 1, wert.langzahl);
  } else {
    std::snprintf(exponent.data(), exponent.size(), "%.*e", p - 1, wert.zahl);
  }
  const char* e = std::strchr(exponent.data(), 'e');
  if (e == nullptr) return MitSnprintf(u, wert, u.art);
  const int x = std::atoi(e + 1);
  Referenzumwandlung umgeschrieben = u;
  char stil = 0;
  if (p > x && x >= -4) {
    umgeschrieben.genauigkeit = "." + std::to_string(p - 1 - x);
    stil = gross ? 'F' : 'f';
  } else {
    umgeschrieben.genauigkeit = "." + std::to_string(p - 1);
    stil = gross ? 'E' : 'e';
  }
  return MitSnprintf(umgeschrieben, wert, stil);
}

// The bytes of the UTF-8 character at the front of text, by Unicode's table
// 3-7 of well-formed byte sequences: the range of the first byte, that of
// the second, and the sequence's length, each later byte in 80..BF. Any
// other byte is a character of its own.
inline std::size_t Utf8Zeichenlaenge(std::string_view text) {
  struct Folge {
    unsigned char erstesVon, erstesBis, zweitesVon, zweitesBis;
    std::size_t laenge;
  };
  static constexpr Folge kWohlgeformt[] = {
      {0x00, 0x7f, 0x00, 0x00, 1}, {0xc2, 0xdf, 0x80, 0xbf, 2}, {0xe0, 0xe0, 0xa0, 0xbf, 3},
      {0xe1, 0xec, 0x80, 0xbf, 3}, {0xed, 0xed, 0x80, 0x9f, 3}, {0xee, 0xef, 0x80, 0xbf, 3},
      {0xf0, 0xf0, 0x90, 0xbf, 4}, {0xf1, 0xf3, 0x80, 0xbf, 4}, {0xf4, 0xf4, 0x80, 0x8f, 4},
  };
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  for (const Folge& folge : kWohlgeformt) {
    if (byte(0) < folge.erstesVon || byte(0) > folge.erstesBis) continue;
    if (folge.laenge == 1) return 1;
    if (text.size() < folge.laenge || byte(1) < folge.zweitesVon || byte(1) > folge.zweitesBis) return 1;
    for (std::size_t i = 2; i < folge.laenge; ++i) {
      if (byte(i) < 0x80 || byte(i) > 0xbf) return 1;
    }
    return folge.laenge;
  }
  return 1;
}

// %s by C's rule, with width and precision counted in characters.
inline std::string TextNachZeichen(const Referenzumwandlung& u, const std::string& inhalt) {
  const long genauigkeit = u.genauigkeit.empty() ? -1 : std::atol(u.genauigkeit.c_str() + 1);
  std::size_t bytes = 0;
  std::size_t zeichen = 0;
  while (bytes < inhalt.size() && (genauigkeit < 0 || zeichen < static_cast<std::size_t>(genauigkeit))) {
    bytes += Utf8Zeichenlaenge(std::string_view(inhalt).substr(bytes));
    ++zeichen;
  }
  const auto breite = static_cast<std::size_t>(std::atol(u.breite.c_str()));
  const std::string fuellung(breite > zeichen ? breite - zeichen : 0, ' ');
  const bool links = u.schalter.find('-') != std::string::npos;
  return links ? inhalt.substr(0, bytes) + fuellung : fuellung + inhalt.substr(0, bytes);
}

// %p by the documented rule: 0x and the small hexadecimal digits of the
// pointer's bits, in its width.
inline std::string ZeigerNachRegel(const Referenzumwandlung& u, std::uint64_t bits) {
  char puffer[32];
  const std::string ziffern =
      "0x" + std::string(puffer, static_cast<std::size_t>(std::snprintf(puffer, sizeof puffer, "%llx",
                                                                        static_cast<unsigned long long>(bits))));
  const auto breite = static_cast<std::size_t>(std::atol(u.breite.c_str()));
  const std::string fuellung(breite > ziffern.size() ? breite - ziffern.size() : 0, ' ');
  return u.schalter.find('-') != std::string::npos ? ziffern + fuellung : fuellung + ziffern;
}

// The text Ausgeben writes for a whole number or a floating value: a char
// as its character, any other whole number in decimal, a floating value in
// the library's number text.
inline std::string WieAusgeben(const Referenzwert& wert) {
  char puffer[einUndAusgabe::quellen::kZahltextLaenge];
  char* ende = puffer;
  if (wert.art == Referenzwert::Gleitkomma) {
    ende = wert.lang      ? einUndAusgabe::quellen::SchreibeZahl(puffer, wert.langzahl)
           : wert.einfach ? einUndAusgabe::quellen::SchreibeZahl(puffer, static_cast<float>(wert.zahl))
                          : einUndAusgabe::quellen::SchreibeZahl(puffer, wert.zahl);
  } else if (wert.zeichen) {
    return std::string(1, static_cast<char>(wert.ganz & 0xff));
  } else {
    const Referenzwert argument = AlsArgument(wert);
    const std::uint64_t maske = argument.bits >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << argument.bits) - 1;
    std::uint64_t bits = argument.ganz & maske;
    if (argument.vorzeichen && argument.bits < 64 && (bits >> (argument.bits - 1)) != 0) bits |= ~maske;
    ende += argument.vorzeichen ? std::snprintf(puffer, sizeof puffer, "%lld", static_cast<long long>(bits))
                                : std::snprintf(puffer, sizeof puffer, "%llu", static_cast<unsigned long long>(bits));
  }
  return std::string(puffer, static_cast<std::size_t>(ende - puffer));
}

// A whole number's sign and size, as its own type has it.
struct GanzerBetrag {
  bool negativ = false;
  std::uint64_t betrag = 0;
};
inline GanzerBetrag BetragVon(const Referenzwert& gegeben) {
  const Referenzwert wert = AlsArgument(gegeben);
  const std::uint64_t maske = wert.bits >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << wert.bits) - 1;
  std::uint64_t bits = wert.ganz & maske;
  if (wert.vorzeichen && wert.bits < 64 && (bits >> (wert.bits - 1)) != 0) bits |= ~maske;
  const bool negativ = wert.vorzeichen && (bits >> 63) != 0;
  return {negativ, negativ ? 0 - bits : bits};
}

// A whole number as the floating value of the same size: a double up to
// 2^53, which holds it exactly, else a long double.
inline Referenzwert GanzAlsGleitkomma(const Referenzwert& gegeben) {
  const GanzerBetrag ganz = BetragVon(gegeben);
  Referenzwert erg;
  erg.art = Referenzwert::Gleitkomma;
  if (ganz.betrag <= (std::uint64_t{1} << 53)) {
    erg.zahl = ganz.negativ ? -static_cast<double>(ganz.betrag) : static_cast<double>(ganz.betrag);
  } else {
    erg.lang = true;
    erg.langzahl = ganz.negativ ? -static_cast<long double>(ganz.betrag) : static_cast<long double>(ganz.betrag);
  }
  return erg;
}

// The sign or prefix, zeros and the digits at the width, by C's rule.
inline std::string InBreite(const Referenzumwandlung& u, const std::string& vorne, const std::string& ziffern) {
  const auto hat = [&](char schalter) { return u.schalter.find(schalter) != std::string::npos; };
  const auto breite = static_cast<std::size_t>(std::atol(u.breite.c_str()));
  const std::size_t fehlend = breite > vorne.size() + ziffern.size() ? breite - vorne.size() - ziffern.size() : 0;
  if (hat('-')) return vorne + ziffern + std::string(fehlend, ' ');
  if (hat('0')) return vorne + std::string(fehlend, '0') + ziffern;
  return std::string(fehlend, ' ') + vorne + ziffern;
}

// %a of a whole number beyond 2^53 by C's rule, in the form printf gives a
// double: 1, the fraction's hexadecimal digits (as many as it needs, or the
// precision's, rounded to nearest, ties to even), p and the exponent. The
// fraction's digits come from the long double's exact arithmetic: each step
// multiplies the rest by 16 and takes its whole part.
inline std::string HexGanzNachRegel(const Referenzumwandlung& u, const GanzerBetrag& ganz) {
  const auto hat = [&](char schalter) { return u.schalter.find(schalter) != std::string::npos; };
  int exponent = 0;
  long double bruch = std::frexp(static_cast<long double>(ganz.betrag), &exponent) * 2 - 1;  // 1.bruch * 2^(exponent - 1)
  --exponent;
  std::vector<int> ziffern;
  while (bruch != 0) {
    bruch *= 16;
    const int ziffer = static_cast<int>(bruch);
    ziffern.push_back(ziffer);
    bruch -= ziffer;
  }
  int fuehrend = 1;
  if (!u.genauigkeit.empty()) {
    const auto stellen = static_cast<std::size_t>(std::atol(u.genauigkeit.c_str() + 1));
    if (stellen < ziffern.size()) {
      // The digits dropped, as a fraction of one unit of the last digit kept.
      long double rest = 0;
      for (std::size_t i = ziffern.size(); i > stellen; --i) rest = (rest + ziffern[i - 1]) / 16;
      ziffern.resize(stellen);
      const int letzte = stellen == 0 ? fuehrend : ziffern.back();
      if (rest > 0.5L || (rest == 0.5L && letzte % 2 == 1)) {
        std::size_t i = stellen;
        while (i > 0 && ziffern[i - 1] == 15) ziffern[--i] = 0;
        if (i == 0) ++fuehrend; else ++ziffern[i - 1];
      }
    }
    ziffern.resize(stellen, 0);
  }
  const char* hex = u.art == 'A' ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string text(1, hex[fuehrend]);
  if (!ziffern.empty() || hat('#')) text += '.';
  for (const int ziffer : ziffern) text += hex[ziffer];
  text += (u.art == 'A' ? "P+" : "p+") + std::to_string(exponent);
  const std::string vorne = std::string(ganz.negativ ? "-" : hat('+') ? "+" : hat(' ') ? " " : "") + (u.art == 'A' ? "0X" : "0x");
  return InBreite(u, vorne, text);
}

// The reference text of one conversion, and which reference gave it.
struct Referenztext {
  std::string text;
  const char* quelle = "snprintf";
};

inline Referenztext Referenz(const Referenzumwandlung& u, const Referenzwert& gegeben) {
  const bool gleitkommaArt = std::string_view("fFeEgGaA").find(u.art) != std::string_view::npos;
  if (u.art == 's' && (gegeben.art == Referenzwert::Ganzzahl || gegeben.art == Referenzwert::Gleitkomma)) {
    return {TextNachZeichen(u, WieAusgeben(gegeben)), "the text of Ausgeben, padded by C's rule for %s"};
  }
  if (gleitkommaArt && gegeben.art == Referenzwert::Ganzzahl) {
    const GanzerBetrag ganz = BetragVon(gegeben);
    if ((u.art == 'a' || u.art == 'A') && ganz.betrag > (std::uint64_t{1} << 53)) {
      return {HexGanzNachRegel(u, ganz), "the rule for %a of a whole number beyond 2^53"};
    }
  }
  const Referenzwert wert = gleitkommaArt && gegeben.art == Referenzwert::Ganzzahl ? GanzAlsGleitkomma(gegeben) : gegeben;
  if ((u.art == 'g' || u.art == 'G') && u.schalter.find('#') != std::string::npos) {
    return {AllgemeinNachRegel(u, wert), "C's rule for %#g on snprintf's %e and %f"};
  }
  if ((u.art == 'd' || u.art == 'i') && !wert.vorzeichen && wert.art == Referenzwert::Ganzzahl && wert.bits == 64 &&
      wert.ganz > static_cast<std::uint64_t>(LLONG_MAX)) {
    return {MitSnprintf(u, wert, u.art), "C's rule for a signed conversion"};
  }
  if (u.art == 'p') return {ZeigerNachRegel(u, wert.ganz), "the rule for %p"};
  if (u.art == 's' && wert.art == Referenzwert::Text) {
    const std::string inhalt = wert.nullzeiger ? "" : wert.text;
    if (std::any_of(inhalt.begin(), inhalt.end(), [](char zeichen) { return (zeichen & 0x80) != 0; })) {
      return {TextNachZeichen(u, inhalt), "C's rule for %s, counting UTF-8 characters"};
    }
  }
  return {MitSnprintf(u, wert, u.art), "snprintf"};
}

// Whether C defines the conversion for a value of that kind, by the rules
// that FormatiertAusgeben promises: conversions d i u o x X c s p f F e E g
// G a A; # only with o x X and floating point; + and space only with d i
// and floating point; 0 not with c, s and p; no precision with c and p;
// width and precision up to 4096; lengths l ll j z t with integers, l L
// with floating point, none else; a truth value takes the integer
// conversions and s; s takes every value but a pointer, the floating
// conversions whole numbers too but characters; a pointer takes only p.
inline bool Definiert(const Referenzumwandlung& u, Referenzwert::Art art, bool zeichen = false) {
  const std::string_view ganz = "diuoxX";
  const std::string_view gleitkomma = "fFeEgGaA";
  const bool istGanz = ganz.find(u.art) != std::string_view::npos;
  const bool istGleitkomma = gleitkomma.find(u.art) != std::string_view::npos;
  const bool mitVorzeichen = u.art == 'd' || u.art == 'i' || istGleitkomma;
  if (!istGanz && !istGleitkomma && u.art != 'c' && u.art != 's' && u.art != 'p') return false;
  const auto hat = [&](char schalter) { return u.schalter.find(schalter) != std::string::npos; };
  if (hat('#') && !(u.art == 'o' || u.art == 'x' || u.art == 'X' || istGleitkomma)) return false;
  if ((hat('+') || hat(' ')) && !mitVorzeichen) return false;
  if (hat('0') && (u.art == 'c' || u.art == 's' || u.art == 'p')) return false;
  if (!u.genauigkeit.empty() && (u.art == 'c' || u.art == 'p')) return false;
  // Digits read as a number, held at a bound far above the largest allowed.
  const auto zahl = [](std::string_view ziffern) {
    long wert = 0;
    for (const char ziffer : ziffern) wert = std::min(wert * 10 + (ziffer - '0'), 100'000L);
    return wert;
  };
  if (zahl(u.breite) > 4096) return false;
  if (!u.genauigkeit.empty() && zahl(std::string_view(u.genauigkeit).substr(1)) > 4096) return false;
  const bool laengeGanz = u.laenge.empty() || u.laenge == "l" || u.laenge == "ll" || u.laenge == "j" ||
                          u.laenge == "z" || u.laenge == "t";
  if (istGanz && !laengeGanz) return false;
  if (istGleitkomma && !(u.laenge.empty() || u.laenge == "l" || u.laenge == "L")) return false;
  if ((u.art == 'c' || u.art == 's' || u.art == 'p') && !u.laenge.empty()) return false;
  switch (art) {
    case Referenzwert::Ganzzahl: return istGanz || u.art == 'c' || u.art == 's' || (istGleitkomma && !zeichen);
    case Referenzwert::Wahrheitswert: return istGanz || u.art == 'c' || u.art == 's';
    case Referenzwert::Gleitkomma: return istGleitkomma || u.art == 's';
    case Referenzwert::Text: return u.art == 's';
    case Referenzwert::Zeiger: return u.art == 'p';
  }
  return false;
}

// A width or precision given by *, from the value as C reads an int: the
// value's own number, refused if it is not a whole number or beyond 4096 in
// size (the documented rule).
inline std::optional<long long> SternWert(const Referenzwert& gegeben) {
  if (gegeben.art != Referenzwert::Ganzzahl) return std::nullopt;
  const Referenzwert wert = AlsArgument(gegeben);
  const std::uint64_t maske = wert.bits >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << wert.bits) - 1;
  std::uint64_t bits = wert.ganz & maske;
  if (wert.vorzeichen && wert.bits < 64 && (bits >> (wert.bits - 1)) != 0) bits |= ~maske;
  if (!wert.vorzeichen && bits > 4096) return std::nullopt;
  const auto zahl = static_cast<long long>(bits);
  if (zahl > 4096 || zahl < -4096) return std::nullopt;
  return zahl;
}

// A whole format with its values, as C reads it: the text C writes, or
// nothing where C leaves the call undefined (or printf has no %n).
struct Formatreferenz {
  std::optional<std::string> text;
  std::string quellen;  // the references used, for a failure message
};

inline Formatreferenz ReferenzFuerFormat(std::string_view format, const std::vector<Referenzwert>& werte) {
  Formatreferenz erg;
  std::string text;
  std::size_t naechster = 0;
  std::size_t stelle = 0;
  const auto nimm = [&](std::string_view zeichen) {
    const std::size_t anfang = stelle;
    while (stelle < format.size() && zeichen.find(format[stelle]) != std::string_view::npos) ++stelle;
    return std::string(format.substr(anfang, stelle - anfang));
  };
  while (stelle < format.size()) {
    if (format[stelle] != '%') {
      text += format[stelle++];
      continue;
    }
    ++stelle;
    const std::size_t anfangDerUmwandlung = stelle;
    Referenzumwandlung u;
    u.schalter = nimm("-+ #0");
    if (stelle < format.size() && format[stelle] == '*') {
      ++stelle;
      if (naechster == werte.size()) return erg;
      const std::optional<long long> breite = SternWert(werte[naechster++]);
      if (!breite) return erg;
      if (*breite < 0) u.schalter += '-';
      u.breite = std::to_string(*breite < 0 ? -*breite : *breite);
    } else {
      u.breite = nimm("0123456789");
    }
    if (stelle < format.size() && format[stelle] == '.') {
      ++stelle;
      if (stelle < format.size() && format[stelle] == '*') {
        ++stelle;
        if (naechster == werte.size()) return erg;
        const std::optional<long long> genauigkeit = SternWert(werte[naechster++]);
        if (!genauigkeit) return erg;
        u.genauigkeit = *genauigkeit < 0 ? std::string() : "." + std::to_string(*genauigkeit);
        // A precision that C takes as none still means nothing where C gives it no meaning.
        if (*genauigkeit < 0 && stelle < format.size() && (format[stelle] == 'c' || format[stelle] == 'p')) return erg;
      } else {
        u.genauigkeit = "." + nimm("0123456789");
      }
    }
    for (const std::string_view laenge : {"hh", "ll", "h", "l", "j", "z", "t", "L"}) {
      if (format.substr(stelle, laenge.size()) == laenge) {
        u.laenge = laenge;
        stelle += laenge.size();
        break;
      }
    }
    if (stelle == format.size()) return erg;
    u.art = format[stelle++];
    if (u.art == '%') {
      const bool stern = format.substr(anfangDerUmwandlung, stelle - anfangDerUmwandlung).find('*') != std::string_view::npos;
      if (!u.schalter.empty() || !u.breite.empty() || !u.genauigkeit.empty() || !u.laenge.empty() || stern) return erg;
      text += '%';
      continue;
    }
    if (naechster == werte.size() || !Definiert(u, werte[naechster].art, werte[naechster].zeichen)) return erg;
    const Referenztext teil = Referenz(u, werte[naechster++]);
    text += teil.text;
    if (erg.quellen.find(teil.quelle) == std::string::npos) erg.quellen += std::string(erg.quellen.empty() ? "" : ", ") + teil.quelle;
  }
  if (naechster != werte.size()) return erg;
  erg.text = text;
  if (erg.quellen.empty()) erg.quellen = "the format's own text";
  return erg;
}
