// SPDX-License-Identifier: MIT
// The text of FormatiertAusgeben, conversion by conversion, as C's printf
// writes it in the C locale: the digits come from std::to_chars, which gives
// the same digits as printf on every platform, or for %f from the
// fixed-point writer, which gives the same as std::to_chars; signs,
// prefixes and padding are added here. The walk of a plan and the reader of
// a format known only at run time hand each conversion to the same switch,
// so both write the same text.
#include "Formatierer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>

#include "Festkomma.h"
#include "Standardkanaele.h"
#include "Uebersetzer.h"
#include "Utf8.h"
#include "Zahltext.h"

namespace einUndAusgabe::quellen {
namespace {

using intern::Formatbefund;
using intern::Formatproblem;
using intern::Formatwert;
using intern::kGroessteFormatzahl;
using intern::Schreibweise;
using intern::Formatumwandlung;
using intern::Wertart;
namespace Formatfehler = einUndAusgabe::Formatfehler;

// What a conversion of a number writes beyond its width and its precision,
// at most: the integer digits of the largest value of its type (the 22
// octal digits of a 64-bit integer at least), a sign, a point, a prefix and
// an exponent.
template <class Zahl>
constexpr std::size_t kZahlraum = (std::is_same_v<Zahl, long double> ? LDBL_MAX_10_EXP : DBL_MAX_10_EXP) + 1 + 16;
static_assert(kZahlraum<double> >= 22 + 2);
// Room for the digits of any conversion of the type: those beyond the
// precision, with the largest precision of digits or of zeros in front.
template <class Zahl>
constexpr std::size_t kZiffernraum = kZahlraum<Zahl> + kGroessteFormatzahl;

constexpr bool hat(Formatumwandlung umwandlung, unsigned char schalter) { return (umwandlung.schalter_ & schalter) != 0; }

char* kopiere(char* ziel, std::string_view text) {
  Ausgabetext::kopiere(ziel, text.data(), text.size());
  return ziel + text.size();
}

char* fuelle(char* ziel, char zeichen, std::size_t anzahl) {
  Ausgabetext::fuelle(ziel, zeichen, anzahl);
  return ziel + anzahl;
}

// The parts of one conversion put together at its width: the sign or prefix,
// then zeros where they are asked for and allowed, then the digits; or
// blanks before or after all of it. The width counts characters; zeichen is
// how many the digits are, where they are not all ASCII.
char* setzeZusammen(char* ziel, Formatumwandlung umwandlung, std::string_view vorne, std::string_view ziffern,
                    bool nullenErlaubt, std::size_t zeichen = std::string_view::npos) {
  const std::size_t laenge = vorne.size() + (zeichen == std::string_view::npos ? ziffern.size() : zeichen);
  const auto breite = static_cast<std::size_t>(umwandlung.breite_);
  if (breite <= laenge) return kopiere(kopiere(ziel, vorne), ziffern);
  const std::size_t fehlend = breite - laenge;
  if (hat(umwandlung, intern::kLinks)) return fuelle(kopiere(kopiere(ziel, vorne), ziffern), ' ', fehlend);
  const bool nullen = hat(umwandlung, intern::kNullen) && nullenErlaubt;
  if (!nullen) ziel = fuelle(ziel, ' ', fehlend);
  ziel = kopiere(ziel, vorne);
  if (nullen) ziel = fuelle(ziel, '0', fehlend);
  return kopiere(ziel, ziffern);
}

void inGross(char* anfang, char* ende) { std::transform(anfang, ende, anfang, intern::Grossbuchstabe); }

// The digits of an integer: decimal ones by std::to_chars' own way of them.
char* ziffernVon(char* anfang, char* ende, std::uint64_t betrag, int basis) {
  return (basis == 10 ? std::to_chars(anfang, ende, betrag) : std::to_chars(anfang, ende, betrag, basis)).ptr;
}

// An integer by d, i, u, o, x or X: its base and whether it has a sign.
// d and i show the value itself; u, o, x and X the bits of the value's own
// width, read without a sign, as printf does with a negative int. # puts
// in front, for o, a zero that counts as a digit, for x and X 0x and 0X
// before nonzero values.
char* schreibeGanzzahl(char* ziel, Formatumwandlung umwandlung, const Formatwert& wert, int basis, bool mitVorzeichen) {
  const std::uint64_t maske = wert.bits_ >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << wert.bits_) - 1;
  const bool negativ = mitVorzeichen && wert.vorzeichen_ && (wert.ganz_ >> 63) != 0;
  const std::uint64_t betrag = negativ ? 0 - wert.ganz_ : mitVorzeichen ? wert.ganz_ : wert.ganz_ & maske;
  const bool gross = hat(umwandlung, intern::kGross);
  if ((umwandlung.schalter_ & ~intern::kGross) == 0 && umwandlung.breite_ == 0 && umwandlung.genauigkeit_ < 0) [[likely]] {
    if (negativ) *ziel++ = '-';
    char* const ende = ziffernVon(ziel, ziel + kZahlraum<double>, betrag, basis);
    if (gross) inGross(ziel, ende);
    return ende;
  }

  char puffer[kZiffernraum<double>];
  char* const anfang = puffer + kGroessteFormatzahl + 1;  // room for zeros in front
  char* ende = ziffernVon(anfang, puffer + sizeof puffer, betrag, basis);
  if (gross) inGross(anfang, ende);
  char* erste = anfang;
  if (umwandlung.genauigkeit_ == 0 && betrag == 0) ende = erste;  // no digit at all
  while (ende - erste < umwandlung.genauigkeit_) *--erste = '0';
  std::string_view vorne;
  if (negativ) {
    vorne = "-";
  } else if (hat(umwandlung, intern::kPlus)) {
    vorne = "+";
  } else if (hat(umwandlung, intern::kLeer)) {
    vorne = " ";
  } else if (hat(umwandlung, intern::kAlternativ) && basis == 8) {
    if (erste == ende || *erste != '0') *--erste = '0';
  } else if (hat(umwandlung, intern::kAlternativ) && basis == 16 && betrag != 0) {
    vorne = gross ? "0X" : "0x";
  }
  return setzeZusammen(ziel, umwandlung, vorne, {erste, static_cast<std::size_t>(ende - erste)},
                       umwandlung.genauigkeit_ < 0);
}

// The text cut after at most hoechstens characters, and how many it holds.
struct Zeichenzahl {
  std::size_t bytes = 0;
  std::size_t zeichen = 0;
};
Zeichenzahl zaehle(std::string_view text, std::size_t hoechstens) {
  Zeichenzahl erg;
  // ASCII, where each byte is a character, eight bytes at a time.
  constexpr std::uint64_t kHoheBits = 0x8080808080808080u;
  while (erg.bytes + 8 <= text.size() && erg.zeichen + 8 <= hoechstens) {
    std::uint64_t acht = 0;
    std::memcpy(&acht, text.data() + erg.bytes, 8);
    if ((acht & kHoheBits) != 0) break;
    erg.bytes += 8;
    erg.zeichen += 8;
  }
  while (erg.bytes < text.size() && erg.zeichen < hoechstens) {
    erg.bytes += static_cast<unsigned char>(text[erg.bytes]) < 0x80 ? 1 : Utf8Zeichenlaenge(text.substr(erg.bytes));
    ++erg.zeichen;
  }
  return erg;
}

char* schreibeTextwert(char* ziel, Formatumwandlung umwandlung, std::string_view wert) {
  if (umwandlung.breite_ == 0 && umwandlung.genauigkeit_ < 0) return kopiere(ziel, wert);
  const std::size_t hoechstens =
      umwandlung.genauigkeit_ < 0 ? std::string_view::npos : static_cast<std::size_t>(umwandlung.genauigkeit_);
  const Zeichenzahl teil = zaehle(wert, hoechstens);
  const auto breite = static_cast<std::size_t>(umwandlung.breite_);
  const std::size_t fehlend = breite > teil.zeichen ? breite - teil.zeichen : 0;
  if (hat(umwandlung, intern::kLinks)) return fuelle(kopiere(ziel, wert.substr(0, teil.bytes)), ' ', fehlend);
  return kopiere(fuelle(ziel, ' ', fehlend), wert.substr(0, teil.bytes));
}

// The text form of a value that is no text, as Ausgeben writes it.
std::string_view alsText(const Formatwert& wert, char (&puffer)[kZahltextLaenge]) {
  const auto gib = [&puffer](char* ende) { return std::string_view(puffer, static_cast<std::size_t>(ende - puffer)); };
  switch (wert.art_) {
    case Wertart::kWahrheitswert: return wert.ganz_ != 0 ? "true" : "false";
    case Wertart::kZeichen: puffer[0] = static_cast<char>(wert.ganz_ & 0xff); return {puffer, 1};
    case Wertart::kGanzzahl:
      if (wert.vorzeichen_) return gib(SchreibeZahl(puffer, static_cast<long long>(wert.ganz_)));
      return gib(SchreibeZahl(puffer, static_cast<unsigned long long>(wert.ganz_)));
    case Wertart::kGleitkomma:
      if (wert.bits_ == 32) return gib(SchreibeZahl(puffer, static_cast<float>(wert.zahl_)));
      return gib(SchreibeZahl(puffer, wert.zahl_));
    case Wertart::kLangGleitkomma: return gib(SchreibeZahl(puffer, *wert.langzahl_));
    case Wertart::kText: return wert.AlsText();
    case Wertart::kZeiger:
    case Wertart::kAufzaehlungsklasse:
    case Wertart::kUnpassend: break;  // refused by the check
  }
  return {};
}

// A whole number as the floating conversions take it, when a double cannot
// hold it: its digits written out and rounded here, exactly, in the forms
// of std::to_chars for a double.
struct Ganzbetrag {
  std::uint64_t wert;
};

int genauigkeitOder6(Formatumwandlung umwandlung) { return umwandlung.genauigkeit_ < 0 ? 6 : umwandlung.genauigkeit_; }

// The digits with that many decimals.
char* schreibeFest(char* anfang, char* ende, double betrag, int stellen) {
  static_cast<void>(ende);
  return SchreibeFestkommazahl(anfang, betrag, stellen);
}
char* schreibeFest(char* anfang, char* ende, long double betrag, int stellen) {
  return std::to_chars(anfang, ende, betrag, std::chars_format::fixed, stellen).ptr;
}
char* schreibeFest(char* anfang, char* ende, Ganzbetrag betrag, int stellen) {
  char* schluss = std::to_chars(anfang, ende, betrag.wert).ptr;
  if (stellen == 0) return schluss;
  *schluss++ = '.';
  return std::fill_n(schluss, stellen, '0');
}

// The digits with one before the point and that many after it, and the
// exponent: "1.25e+03".
template <class Zahl>
char* schreibeWissenschaftlich(char* anfang, char* ende, Zahl betrag, int stellen) {
  return std::to_chars(anfang, ende, betrag, std::chars_format::scientific, stellen).ptr;
}
template <>
char* schreibeWissenschaftlich(char* anfang, char* ende, Ganzbetrag betrag, int stellen) {
  char ziffern[std::numeric_limits<std::uint64_t>::digits10 + 2];
  const auto anzahl = static_cast<std::size_t>(std::to_chars(ziffern, ziffern + sizeof ziffern, betrag.wert).ptr - ziffern);
  int exponent = static_cast<int>(anzahl) - 1;
  const std::size_t behalten = static_cast<std::size_t>(stellen) + 1;
  if (behalten < anzahl) {
    // Ties to even, from the exact digits.
    const char erste = ziffern[behalten];
    const bool rest = std::any_of(ziffern + behalten + 1, ziffern + anzahl, [](char ziffer) { return ziffer != '0'; });
    const bool ungerade = ((ziffern[behalten - 1] - '0') & 1) != 0;
    if (erste > '5' || (erste == '5' && (rest || ungerade))) {
      std::size_t stelle = behalten;
      while (stelle > 0 && ziffern[stelle - 1] == '9') ziffern[--stelle] = '0';
      if (stelle == 0) {
        ziffern[0] = '1';
        ++exponent;
      } else {
        ++ziffern[stelle - 1];
      }
    }
  }
  char* schluss = anfang;
  *schluss++ = ziffern[0];
  if (stellen > 0) {
    *schluss++ = '.';
    const std::size_t vorhanden = std::min(behalten, anzahl) - 1;
    schluss = std::copy(ziffern + 1, ziffern + 1 + vorhanden, schluss);
    schluss = std::fill_n(schluss, behalten - 1 - vorhanden, '0');
  }
  static_cast<void>(ende);
  *schluss++ = 'e';
  *schluss++ = '+';
  if (exponent < 10) *schluss++ = '0';
  return std::to_chars(schluss, schluss + 4, exponent).ptr;
}

// The digits in hexadecimal, with one before the point, and the binary
// exponent: "1.8p+1"; with no precision, as many as the value needs.
template <class Zahl>
char* schreibeHex(char* anfang, char* ende, Zahl betrag, int stellen) {
  if (stellen < 0) return std::to_chars(anfang, ende, betrag, std::chars_format::hex).ptr;
  return std::to_chars(anfang, ende, betrag, std::chars_format::hex, stellen).ptr;
}
template <>
char* schreibeHex(char* anfang, char* ende, Ganzbetrag betrag, int stellen) {
  // The value is 1.f * 2^exponent; the fraction's bits, moved up to fill
  // whole hexadecimal digits.
  const int exponent = static_cast<int>(std::bit_width(betrag.wert)) - 1;
  const int ziffern = (exponent + 3) / 4;
  std::uint64_t bruch = (betrag.wert - (std::uint64_t{1} << exponent)) << (4 * ziffern - exponent);
  std::uint64_t fuehrend = 1;
  int anzahl = ziffern;
  if (stellen >= 0 && stellen < ziffern) {
    // Ties to even; a carry goes into the leading digit, as for a double.
    const int weg = 4 * (ziffern - stellen);
    const std::uint64_t rest = weg == 64 ? bruch : bruch & ((std::uint64_t{1} << weg) - 1);
    const std::uint64_t halb = std::uint64_t{1} << (weg - 1);
    bruch = weg == 64 ? 0 : bruch >> weg;
    const bool gerade = ((stellen == 0 ? fuehrend : bruch) & 1) == 0;
    if (rest > halb || (rest == halb && !gerade)) {
      ++bruch;
      if (stellen == 0 || bruch >> (4 * stellen) != 0) {
        ++fuehrend;
        bruch = 0;
      }
    }
    anzahl = stellen;
  }
  if (stellen < 0) {
    while (anzahl > 0 && (bruch & 0xf) == 0) {
      bruch >>= 4;
      --anzahl;
    }
  }
  char* schluss = anfang;
  *schluss++ = static_cast<char>('0' + fuehrend);
  const int geschrieben = stellen < 0 ? anzahl : std::min(anzahl, stellen);
  if (geschrieben > 0 || stellen > 0) *schluss++ = '.';
  for (int stelle = geschrieben - 1; stelle >= 0; --stelle) {
    *schluss++ = "0123456789abcdef"[(bruch >> (4 * stelle)) & 0xf];
  }
  if (stellen > geschrieben) schluss = std::fill_n(schluss, stellen - geschrieben, '0');
  *schluss++ = 'p';
  *schluss++ = '+';
  static_cast<void>(ende);
  return std::to_chars(schluss, schluss + 4, exponent).ptr;
}

// %g: %e or %f, whichever C's rule picks for the exponent the value has
// when written with p significant digits, then without trailing zeros
// unless # keeps them.
template <class Zahl>
char* schreibeAllgemein(char* anfang, char* ende, Zahl betrag, Formatumwandlung umwandlung) {
  const int p = umwandlung.genauigkeit_ < 0 ? 6 : umwandlung.genauigkeit_ == 0 ? 1 : umwandlung.genauigkeit_;
  char* schluss = schreibeWissenschaftlich(anfang, ende, betrag, p - 1);
  const char* e = std::find(anfang, schluss, 'e');
  int exponent = 0;
  std::from_chars(e + (e[1] == '+' ? 2 : 1), schluss, exponent);
  if (p > exponent && exponent >= -4) schluss = schreibeFest(anfang, ende, betrag, p - 1 - exponent);
  char* const exponentteil = std::find(anfang, schluss, 'e');
  char* mantissenende = exponentteil;
  const bool punkt = std::find(anfang, exponentteil, '.') != exponentteil;
  if (!hat(umwandlung, intern::kAlternativ) && punkt) {
    while (mantissenende[-1] == '0') --mantissenende;
    if (mantissenende[-1] == '.') --mantissenende;
  }
  const std::size_t exponentlaenge = static_cast<std::size_t>(schluss - exponentteil);
  std::copy(exponentteil, schluss, mantissenende);
  schluss = mantissenende + exponentlaenge;
  if (hat(umwandlung, intern::kAlternativ) && !punkt) {
    std::copy_backward(mantissenende, schluss, schluss + 1);
    *mantissenende = '.';
    ++schluss;
  }
  return schluss;
}

// A finite value that is not negative, by its way of writing, with its sign
// and prefix, # and capitals, at its width.
template <class Zahl>
char* schreibeBetrag(char* ziel, Formatumwandlung umwandlung, bool negativ, Zahl betrag) {
  const bool hex = umwandlung.weise_ == Schreibweise::kHexGleitkomma;
  const bool gross = hat(umwandlung, intern::kGross);
  char vorne[4] = {};
  char* vorneEnde = vorne;
  if (negativ) {
    *vorneEnde++ = '-';
  } else if (hat(umwandlung, intern::kPlus)) {
    *vorneEnde++ = '+';
  } else if (hat(umwandlung, intern::kLeer)) {
    *vorneEnde++ = ' ';
  }
  if (hex) vorneEnde = kopiere(vorneEnde, gross ? "0X" : "0x");

  char puffer[kZiffernraum<std::conditional_t<std::is_same_v<Zahl, long double>, long double, double>> + 1];
  char* const anfang = puffer;
  char* const ende = puffer + sizeof puffer - 1;
  char* schluss = nullptr;
  switch (umwandlung.weise_) {
    case Schreibweise::kExponent: schluss = schreibeWissenschaftlich(anfang, ende, betrag, genauigkeitOder6(umwandlung)); break;
    case Schreibweise::kAllgemein: schluss = schreibeAllgemein(anfang, ende, betrag, umwandlung); break;
    case Schreibweise::kHexGleitkomma: schluss = schreibeHex(anfang, ende, betrag, umwandlung.genauigkeit_); break;
    default: schluss = schreibeFest(anfang, ende, betrag, genauigkeitOder6(umwandlung)); break;
  }
  // # keeps the point even where no digit follows it.
  if (hat(umwandlung, intern::kAlternativ) && std::find(anfang, schluss, '.') == schluss) {
    char* const exponentteil = std::find(anfang, schluss, hex ? 'p' : 'e');
    std::copy_backward(exponentteil, schluss, schluss + 1);
    *exponentteil = '.';
    ++schluss;
  }
  if (gross) inGross(anfang, schluss);
  return setzeZusammen(ziel, umwandlung, {vorne, static_cast<std::size_t>(vorneEnde - vorne)},
                       {anfang, static_cast<std::size_t>(schluss - anfang)}, true);
}

template <class Zahl>
char* schreibeGleitkommawert(char* ziel, Formatumwandlung umwandlung, Zahl wert) {
  if (std::isfinite(wert)) return schreibeBetrag(ziel, umwandlung, std::signbit(wert), std::fabs(wert));
  const bool gross = hat(umwandlung, intern::kGross);
  const std::string_view wort = std::isnan(wert) ? (gross ? "NAN" : "nan") : (gross ? "INF" : "inf");
  const std::string_view vorzeichen = std::signbit(wert)                 ? "-"
                                      : hat(umwandlung, intern::kPlus) ? "+"
                                      : hat(umwandlung, intern::kLeer) ? " "
                                                                         : "";
  return setzeZusammen(ziel, umwandlung, vorzeichen, wort, false);
}

// A value by f, F, e, E, g, G, a or A: a double, a long double, or a whole
// number, which a double holds exactly up to 2^53.
char* schreibeGleitkomma(char* ziel, Formatumwandlung umwandlung, const Formatwert& wert) {
  if (wert.art_ == Wertart::kLangGleitkomma) return schreibeGleitkommawert(ziel, umwandlung, *wert.langzahl_);
  if (wert.art_ != Wertart::kGanzzahl) return schreibeGleitkommawert(ziel, umwandlung, wert.zahl_);
  constexpr std::uint64_t kGenauBis = std::uint64_t{1} << std::numeric_limits<double>::digits;
  const bool negativ = wert.vorzeichen_ && (wert.ganz_ >> 63) != 0;
  const std::uint64_t betrag = negativ ? 0 - wert.ganz_ : wert.ganz_;
  if (betrag <= kGenauBis) return schreibeBetrag(ziel, umwandlung, negativ, static_cast<double>(betrag));
  return schreibeBetrag(ziel, umwandlung, negativ, Ganzbetrag{betrag});
}

// The pointer's bits in hexadecimal, as std::format writes a pointer.
char* schreibeZeiger(char* ziel, Formatumwandlung umwandlung, const Formatwert& wert) {
  char ziffern[2 + 2 * sizeof(std::uintptr_t)] = {'0', 'x'};
  const auto bits = reinterpret_cast<std::uintptr_t>(wert.zeiger_);
  char* const ende = std::to_chars(ziffern + 2, ziffern + sizeof ziffern, bits, 16).ptr;
  return setzeZusammen(ziel, umwandlung, {}, {ziffern, static_cast<std::size_t>(ende - ziffern)}, false);
}

// Every byte, for a text of one.
constexpr auto kAlleBytes = [] {
  std::array<char, 256> erg{};
  for (std::size_t byte = 0; byte < erg.size(); ++byte) erg[byte] = static_cast<char>(byte);
  return erg;
}();

// How each way of writing writes a value that fits it, at ziel, which has
// room for its longest text; and that longest text, for the conversion and
// the value: each writer's longest beside it.
struct Schreibart {
  char* (*schreibe)(char* ziel, intern::Planplatz platz, const Formatwert& wert);
  std::size_t (*laengste)(intern::Planplatz platz, const Formatwert& wert);
};

// An integer's digits within the precision's zeros, or a number's digits
// beyond its decimals, each after its sign or prefix, within the width.
std::size_t zahlraum(intern::Planplatz platz, const Formatwert& wert) {
  return platz.Umwandlungsbreite() + static_cast<std::size_t>(platz.Umwandlungsgenauigkeit() + 1) +
         (wert.art_ == Wertart::kLangGleitkomma ? kZahlraum<long double> : kZahlraum<double>);
}

// How many digits the integer has in the base.
template <int basis>
std::size_t ziffernzahl(std::uint64_t betrag) {
  if constexpr (basis == 10) {
    std::size_t erg = 1;
    for (std::uint64_t grenze = 10; erg < std::numeric_limits<std::uint64_t>::digits10 + 1 && betrag >= grenze; grenze *= 10) {
      ++erg;
    }
    return erg;
  } else {
    constexpr int bitsJeZiffer = basis == 16 ? 4 : 3;
    const auto bits = static_cast<std::size_t>(std::bit_width(betrag));
    return bits == 0 ? 1 : (bits + bitsJeZiffer - 1) / bitsJeZiffer;
  }
}

// An integer within a width, padded by blanks or zeros, without a sign of
// its own and a precision: the common case, written at once; every other
// by schreibeGanzzahl.
template <int basis, bool mitVorzeichen>
char* schreibeGanz(char* ziel, intern::Planplatz platz, const Formatwert& wert) {
  constexpr unsigned kSchlicht = intern::kLinks | intern::kNullen | intern::kGross;
  const unsigned schalter = platz.Umwandlungsschalter();
  if ((schalter & ~kSchlicht) != 0 || platz.Umwandlungsgenauigkeit() >= 0) [[unlikely]] {
    return schreibeGanzzahl(ziel, platz.AlsUmwandlung(), wert, basis, mitVorzeichen);
  }
  const std::uint64_t maske = wert.bits_ >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << wert.bits_) - 1;
  const bool negativ = mitVorzeichen && wert.vorzeichen_ && (wert.ganz_ >> 63) != 0;
  const std::uint64_t betrag = negativ ? 0 - wert.ganz_ : mitVorzeichen ? wert.ganz_ : wert.ganz_ & maske;
  const std::size_t laenge = (negativ ? 1 : 0) + ziffernzahl<basis>(betrag);
  const std::size_t breite = platz.Umwandlungsbreite();
  const std::size_t fehlend = breite > laenge ? breite - laenge : 0;
  const bool links = (schalter & intern::kLinks) != 0;
  const bool nullen = !links && (schalter & intern::kNullen) != 0;
  if (!links && !nullen) ziel = fuelle(ziel, ' ', fehlend);
  if (negativ) *ziel++ = '-';
  if (nullen) ziel = fuelle(ziel, '0', fehlend);
  char* const ende = ziffernVon(ziel, ziel + std::numeric_limits<std::uint64_t>::digits, betrag, basis);
  if ((schalter & intern::kGross) != 0) inGross(ziel, ende);
  return links ? fuelle(ende, ' ', fehlend) : ende;
}

char* schreibeZeichen(char* ziel, intern::Planplatz platz, const Formatwert& wert) {
  return setzeZusammen(ziel, platz.AlsUmwandlung(), {}, {&kAlleBytes[wert.ganz_ & 0xff], 1}, false);
}
// One byte within the width.
std::size_t zeichenraum(intern::Planplatz platz, const Formatwert&) { return platz.Umwandlungsbreite() + 1; }

// The text form of a value that is no text, within the width.
EINUNDAUSGABE_NICHT_EINGEBETTET char* schreibeAlsText(char* ziel, intern::Planplatz platz, const Formatwert& wert) {
  char puffer[kZahltextLaenge];
  return schreibeTextwert(ziel, platz.AlsUmwandlung(), alsText(wert, puffer));
}

// The text, or the text form of a value that is no text, within the width.
char* schreibeText(char* ziel, intern::Planplatz platz, const Formatwert& wert) {
  if (wert.art_ != Wertart::kText) [[unlikely]] return schreibeAlsText(ziel, platz, wert);
  return schreibeTextwert(ziel, platz.AlsUmwandlung(), wert.AlsText());
}
std::size_t textraum(intern::Planplatz platz, const Formatwert& wert) {
  return platz.Umwandlungsbreite() + (wert.art_ == Wertart::kText ? wert.text_.laenge_ : kZahltextLaenge);
}

char* schreibeZeigerwert(char* ziel, intern::Planplatz platz, const Formatwert& wert) {
  return schreibeZeiger(ziel, platz.AlsUmwandlung(), wert);
}
// 0x and the hexadecimal digits of an address, within the width.
std::size_t zeigerraum(intern::Planplatz platz, const Formatwert&) { return platz.Umwandlungsbreite() + 2 + 2 * sizeof(std::uintptr_t); }

char* schreibeSchlicht(char* ziel, intern::Planplatz platz, const Formatwert& wert) {
  return SchreibeFestkommazahl(ziel, wert.zahl_, platz.Nachkommastellen());
}
// A sign, the integer digits of the largest double, a point and the decimals.
std::size_t schlichtraum(intern::Planplatz, const Formatwert&) { return kFestkommaLaenge; }
static_assert(intern::kSchlichteStellen <= kFestkommaGanzzahligBis && kFestkommaLaenge >= 1 + DBL_MAX_10_EXP + 1 + 1 + 6);

// %f of a double with a width and the flags that pad or sign it, and few
// decimals: the fixed-point writer's digits, put together at once; every
// other floating conversion by schreibeGleitkomma.
char* schreibeGleitkommazahl(char* ziel, intern::Planplatz platz, const Formatwert& wert) {
  constexpr unsigned kSchlicht = intern::kLinks | intern::kNullen | intern::kPlus | intern::kLeer;
  const unsigned schalter = platz.Umwandlungsschalter();
  if (platz.Umwandlungsweise() != Schreibweise::kFestkomma || wert.art_ != Wertart::kGleitkomma || (schalter & ~kSchlicht) != 0 ||
      platz.Umwandlungsgenauigkeit() > intern::kSchlichteStellen || !std::isfinite(wert.zahl_)) [[unlikely]] {
    return schreibeGleitkomma(ziel, platz.AlsUmwandlung(), wert);
  }
  char ziffern[kFestkommaLaenge];
  const char* const ende = SchreibeFestkommazahl(ziffern, std::fabs(wert.zahl_), platz.Nachkommastellen());
  const std::string_view vorne = std::signbit(wert.zahl_)             ? "-"
                                 : (schalter & intern::kPlus) != 0 ? "+"
                                 : (schalter & intern::kLeer) != 0 ? " "
                                                                     : "";
  return setzeZusammen(ziel, platz.AlsUmwandlung(), vorne, {ziffern, static_cast<std::size_t>(ende - ziffern)}, true);
}

char* schreibeNichts(char* ziel, intern::Planplatz, const Formatwert&) { return ziel; }
std::size_t keinRaum(intern::Planplatz, const Formatwert&) { return 0; }

constexpr Schreibart SchreibartFuer(Schreibweise weise) {
  switch (weise) {
    case Schreibweise::kKeine: return {schreibeNichts, keinRaum};
    case Schreibweise::kMitVorzeichen: return {schreibeGanz<10, true>, zahlraum};
    case Schreibweise::kDezimal: return {schreibeGanz<10, false>, zahlraum};
    case Schreibweise::kOktal: return {schreibeGanz<8, false>, zahlraum};
    case Schreibweise::kHexadezimal: return {schreibeGanz<16, false>, zahlraum};
    case Schreibweise::kZeichen: return {schreibeZeichen, zeichenraum};
    case Schreibweise::kText: return {schreibeText, textraum};
    case Schreibweise::kZeiger: return {schreibeZeigerwert, zeigerraum};
    case Schreibweise::kSchlichtesFestkomma: return {schreibeSchlicht, schlichtraum};
    case Schreibweise::kFestkomma:
    case Schreibweise::kExponent:
    case Schreibweise::kAllgemein:
    case Schreibweise::kHexGleitkomma: return {schreibeGleitkommazahl, zahlraum};
  }
  return {};
}

// The row of each way of writing, by its number, each from its case of the
// switch above, which -Wswitch (an error in the library's own builds) holds
// to every way. No test of the rows against nullptr: g++ cannot compare a
// function's address at compile time under -fsanitize=undefined.
constexpr auto kSchreibarten = [] {
  std::array<Schreibart, std::size_t{1} << intern::kSchreibweiseBits> erg{};
  for (std::size_t weise = 0; weise <= static_cast<std::size_t>(Schreibweise::kHexGleitkomma); ++weise) {
    erg[weise] = SchreibartFuer(static_cast<Schreibweise>(weise));
  }
  return erg;
}();

// One conversion of the value, which fits it, at the end of text.
void schreibeUmwandlung(Ausgabetext& text, intern::Planplatz platz, const Formatwert& wert) {
  const Schreibart& art = kSchreibarten[static_cast<std::size_t>(platz.Umwandlungsweise())];
  text.Bis(art.schreibe(text.Platz(art.laengste(platz, wert)), platz, wert));
}

// Reads a width or precision from the next value: false if it is too large.
bool nimmStern(const Formatwert*& wert, int& ziel) {
  const Formatwert& stern = *wert++;
  const bool negativ = stern.vorzeichen_ && (stern.ganz_ >> 63) != 0;
  const std::uint64_t betrag = negativ ? 0 - stern.ganz_ : stern.ganz_;
  if (betrag > static_cast<std::uint64_t>(kGroessteFormatzahl)) return false;
  ziel = negativ ? -static_cast<int>(betrag) : static_cast<int>(betrag);
  return true;
}

// A conversion with its width and precision from the values, as C takes
// them: a negative width is the flag - and its size, a negative precision
// none at all. The problem of one beyond the largest, or none.
Formatproblem loeseSterneAuf(Formatumwandlung& umwandlung, const Formatwert*& wert) {
  int zahl = 0;
  if ((umwandlung.sterne_ & intern::kBreiteVomWert) != 0) {
    if (!nimmStern(wert, zahl)) return Formatfehler::Breite_ueber_Hoechstwert_Umwandlung_Nummer;
    if (zahl < 0) umwandlung.schalter_ |= intern::kLinks;
    umwandlung.breite_ = static_cast<std::int16_t>(zahl < 0 ? -zahl : zahl);
  }
  if ((umwandlung.sterne_ & intern::kGenauigkeitVomWert) != 0) {
    if (!nimmStern(wert, zahl)) return Formatfehler::Genauigkeit_ueber_Hoechstwert_Umwandlung_Nummer;
    umwandlung.genauigkeit_ = static_cast<std::int16_t>(zahl < 0 ? -1 : zahl);
  }
  umwandlung.sterne_ = 0;
  return {};
}

// The walk through a format read now: each conversion takes the next
// values, whose kinds it checks first.
struct Laufzeitschreiber {
  Ausgabetext& ziel;
  std::span<const Formatwert> werte;
  const Formatwert* naechster = werte.data();

  void NimmText(std::string_view stueck) { ziel.Anhaengen(stueck); }
  Formatproblem NimmUmwandlung(const Formatumwandlung& gelesen, std::string_view) {
    // The value and the widths and precisions from values before it.
    std::array<Wertart, 3> arten{};
    const auto verfuegbar = static_cast<std::size_t>(werte.data() + werte.size() - naechster);
    const std::size_t anzahl = std::min(verfuegbar, arten.size());
    for (std::size_t i = 0; i < anzahl; ++i) arten[i] = naechster[i].art_;
    intern::Wertfolge folge(arten.data(), anzahl);
    if (const Formatproblem problem = folge.NimmWert(gelesen)) return problem;
    Formatumwandlung umwandlung = gelesen;
    umwandlung.weise_ = intern::SchlichteWeise(gelesen, folge.LetzteArt());
    if (const Formatproblem problem = loeseSterneAuf(umwandlung, naechster)) return problem;
    schreibeUmwandlung(ziel, intern::Planplatz(0, 0, umwandlung, true), *naechster++);
    return {};
  }
};

// The text of the values by the format read now, at the end of text; the
// problem that keeps them from fitting it, or none.
Formatbefund formatiereBeimLesen(Ausgabetext& text, std::string_view format, std::span<const Formatwert> werte) {
  Laufzeitschreiber schreiber{text, werte};
  const Formatbefund befund = intern::GeheDurchFormat(format, schreiber);
  if (befund.problem_) return befund;
  const auto genommen = static_cast<std::size_t>(schreiber.naechster - werte.data());
  if (genommen != werte.size()) return {Formatfehler::weniger_Umwandlungen_als_Werte_ab_Wert_Nummer, genommen + 1};
  return {};
}

// The number of the conversion at place in the plan that begins at erster.
std::size_t nummerBei(const intern::Planplatz* erster, const intern::Planplatz* platz) {
  std::size_t nummer = 0;
  for (const intern::Planplatz* vorher = erster; vorher <= platz; ++vorher) nummer += vorher->Umwandlungsweise() != Schreibweise::kKeine;
  return nummer;
}

// The text of the values by the plan, or where it has none by the format
// read now, handed to gib in one piece; nothing if they do not fit. The walk
// of a plan is here, once for each kind of receiver, so that it keeps its
// place in the text and its values at hand: the plain %f and the pieces
// around it are written here at once, every other conversion by the
// formatter's switch.
template <class Empfaenger>
Formatbefund formatiere(std::string_view format, const intern::Planplatz* plan, std::span<const Formatwert> werte,
                        bool knapp, Empfaenger gib) {
  Ausgabetext text(knapp);
  if (plan->IstKeinPlan()) {
    const Formatbefund befund = formatiereBeimLesen(text, format, werte);
    if (!befund.problem_) gib(text.Text());
    return befund;
  }
  // Room for every piece and every plain %f at once, which no other
  // conversion's room takes away.
  const std::size_t vorab = plan->KopfStueckbytes() + plan->KopfSchlichte() * kFestkommaLaenge;
  const intern::Planplatz* const erster = ++plan;
  const Formatwert* wert = werte.data();
  const char* quelle = format.data();
  char* ziel = text.Platz(vorab);
  char* grenze = text.Grenze();
  for (;; ++plan) {
    const intern::Planplatz platz = *plan;
    const std::size_t stueck = platz.Stuecklaenge();
    Ausgabetext::kopiere(ziel, quelle, stueck);
    ziel += stueck;
    quelle += stueck + platz.Sprunglaenge();
    if (platz.IstSchlichtesFestkommaZuSechs()) {
      ziel = SchreibeFestkommazahl<6>(ziel, wert++->zahl_);
    } else if (platz.Umwandlungsweise() == Schreibweise::kSchlichtesFestkomma) {
      ziel = SchreibeFestkommazahl(ziel, wert++->zahl_, platz.Nachkommastellen());
    } else if (platz.Umwandlungsweise() != Schreibweise::kKeine) {
      intern::Planplatz geschrieben = platz;
      if (platz.Umwandlungssterne() != 0) [[unlikely]] {
        Formatumwandlung umwandlung = platz.AlsUmwandlung();
        if (const Formatproblem problem = loeseSterneAuf(umwandlung, wert)) return {problem, nummerBei(erster, plan)};
        geschrieben = intern::Planplatz(0, 0, umwandlung, false);
      }
      const Schreibart& art = kSchreibarten[static_cast<std::size_t>(platz.Umwandlungsweise())];
      const std::size_t raum = art.laengste(geschrieben, *wert) + vorab;
      if (grenze - ziel < static_cast<std::ptrdiff_t>(raum)) [[unlikely]] {
        text.Bis(ziel);
        ziel = text.Platz(raum);
        grenze = text.Grenze();
      }
      ziel = art.schreibe(ziel, geschrieben, *wert++);
    }
    if (platz.IstLetzter()) break;
  }
  text.Bis(ziel);
  gib(text.Text());
  return {};
}

// The last formatted output's problem, for LetztesFormatproblem.
constinit Formatbefund letzterBefund{};

}  // namespace

void Ausgabetext::wachse(std::size_t mehr) {
  const auto laenge = static_cast<std::size_t>(ende - anfang);
  const auto kapazitaet = knapp ? 0 : static_cast<std::size_t>(grenze - anfang);
  const std::size_t neueKapazitaet = knapp ? laenge + mehr : std::max(2 * kapazitaet, laenge + mehr);
  std::unique_ptr<char[]> neu(new char[neueKapazitaet == 0 ? 1 : neueKapazitaet]);
  if (laenge > 0) std::memcpy(neu.get(), anfang, laenge);
  gross = std::move(neu);
  anfang = gross.get();
  ende = anfang + laenge;
  grenze = knapp ? anfang : anfang + neueKapazitaet;
}

bool Formatiere(std::string& ziel, std::string_view format, std::span<const Formatwert> werte) {
  const intern::Planplatz ohnePlan = intern::Planplatz::KeinPlan();
  return FormatiereNachPlan(ziel, format, &ohnePlan, werte.data(), werte.size());
}

bool FormatiereNachPlan(std::string& ziel, std::string_view format, const intern::Planplatz* plan, const Formatwert* werte,
                        std::size_t anzahl) {
  return !formatiere(format, plan, {werte, anzahl}, true, [&ziel](std::string_view text) { ziel.append(text); }).problem_;
}

std::string LetztesFormatproblem() {
  if (!letzterBefund.problem_) return {};
  return std::string(letzterBefund.problem_.melde_(0)) + " " + std::to_string(letzterBefund.nummer_);
}

}  // namespace einUndAusgabe::quellen

namespace einUndAusgabe::intern {

void GibFormatiertAus(std::string_view format, const Planplatz* plan, const Formatwert* werte, std::size_t anzahl) {
  quellen::letzterBefund = quellen::formatiere(format, plan, {werte, anzahl}, false, quellen::GibAus);
}

}  // namespace einUndAusgabe::intern
