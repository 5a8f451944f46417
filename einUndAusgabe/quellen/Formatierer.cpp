// SPDX-License-Identifier: MIT
// The text of FormatiertAusgeben, conversion by conversion, as C's printf
// writes it in the C locale: the digits come from std::to_chars, which gives
// the same digits as printf on every platform, or for %f from the
// fixed-point writer, which gives the same as std::to_chars; signs,
// prefixes and padding are added here. The walker of a plan and the reader
// of a format known only at run time hand each conversion to the same
// writer, so both write the same text.
#include "Formatierer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>

#include "Festkomma.h"
#include "Standardkanaele.h"
#include "Utf8.h"

namespace einUndAusgabe::intern {
namespace {

using quellen::Ausgabetext;

// Room for the digits of any conversion of the type: the digits of its
// largest value, with the largest precision of digits or of zeros in front.
template <class Zahl>
constexpr std::size_t kZiffernraum = kZahlraum<Zahl> + kGroessteFormatzahl;

// The most bytes a conversion writes of the value.
std::size_t groessteLaenge(const Umwandlung& umwandlung, const Formatwert& wert) {
  return GroessteLaenge(umwandlung, wert.art) + (wert.art == Wertart::Text ? wert.Text().size() : 0);
}

constexpr bool hat(const Umwandlung& umwandlung, unsigned char schalter) { return (umwandlung.schalter & schalter) != 0; }

char* kopiere(char* ziel, std::string_view text) {
  if (!text.empty()) std::memcpy(ziel, text.data(), text.size());
  return ziel + text.size();
}

// The parts of one conversion put together at its width: the sign or prefix,
// then zeros where they are asked for and allowed, then the digits; or
// blanks before or after all of it. The width counts characters; zeichen is
// how many the digits are, where they are not all ASCII.
char* setzeZusammen(char* ziel, const Umwandlung& umwandlung, std::string_view vorne, std::string_view ziffern,
                    bool nullenErlaubt, std::size_t zeichen = std::string_view::npos) {
  const std::size_t laenge = vorne.size() + (zeichen == std::string_view::npos ? ziffern.size() : zeichen);
  const auto breite = static_cast<std::size_t>(umwandlung.breite);
  const std::size_t fehlend = breite > laenge ? breite - laenge : 0;
  if (hat(umwandlung, kLinks)) {
    ziel = kopiere(kopiere(ziel, vorne), ziffern);
    std::memset(ziel, ' ', fehlend);
    return ziel + fehlend;
  }
  const bool nullen = hat(umwandlung, kNullen) && nullenErlaubt;
  if (!nullen) {
    std::memset(ziel, ' ', fehlend);
    ziel += fehlend;
  }
  ziel = kopiere(ziel, vorne);
  if (nullen) {
    std::memset(ziel, '0', fehlend);
    ziel += fehlend;
  }
  return kopiere(ziel, ziffern);
}

// How an integer conversion writes: its base, its letters, and what # puts
// in front (for o a zero that counts as a digit, for x and X 0x and 0X
// before nonzero values).
struct Ganzzahlart {
  int basis;
  bool mitVorzeichen;
  bool gross;
  std::string_view praefix;
  bool praefixIstZiffer;
};

char* schreibeGanzzahl(char* ziel, const Umwandlung& umwandlung, const Formatwert& wert, const Ganzzahlart& art) {
  const std::uint64_t maske = wert.bits >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << wert.bits) - 1;
  // d and i show the value itself; u, o, x and X the bits of the value's own
  // width, read without a sign, as printf does with a negative int.
  const bool negativ = art.mitVorzeichen && wert.vorzeichen && (wert.ganz >> 63) != 0;
  const std::uint64_t betrag = negativ ? 0 - wert.ganz : art.mitVorzeichen ? wert.ganz : wert.ganz & maske;
  if (umwandlung.schalter == 0 && umwandlung.breite == 0 && umwandlung.genauigkeit < 0) [[likely]] {
    if (negativ) *ziel++ = '-';
    char* ende = std::to_chars(ziel, ziel + kZahlraum<double>, betrag, art.basis).ptr;
    if (art.gross) std::transform(ziel, ende, ziel, Gross);
    return ende;
  }

  char puffer[kZiffernraum<double>];
  char* const anfang = puffer + kGroessteFormatzahl + 1;  // room for zeros in front
  char* ende = std::to_chars(anfang, puffer + sizeof puffer, betrag, art.basis).ptr;
  if (art.gross) std::transform(anfang, ende, anfang, Gross);
  char* erste = anfang;
  if (umwandlung.genauigkeit == 0 && betrag == 0) ende = erste;  // no digit at all
  while (ende - erste < umwandlung.genauigkeit) *--erste = '0';
  std::string_view vorne;
  if (negativ) {
    vorne = "-";
  } else if (hat(umwandlung, kPlus)) {
    vorne = "+";
  } else if (hat(umwandlung, kLeer)) {
    vorne = " ";
  } else if (hat(umwandlung, kAlternativ) && art.praefixIstZiffer) {
    if (erste == ende || *erste != '0') *--erste = '0';
  } else if (hat(umwandlung, kAlternativ) && betrag != 0) {
    vorne = art.praefix;
  }
  return setzeZusammen(ziel, umwandlung, vorne, {erste, static_cast<std::size_t>(ende - erste)},
                       umwandlung.genauigkeit < 0);
}

// The text cut after at most hoechstens characters, and how many it holds.
struct Zeichenzahl {
  std::size_t bytes = 0;
  std::size_t zeichen = 0;
};
Zeichenzahl zaehle(std::string_view text, std::size_t hoechstens) {
  Zeichenzahl erg;
  while (erg.bytes < text.size() && erg.zeichen < hoechstens) {
    erg.bytes += quellen::Utf8Zeichenlaenge(text.substr(erg.bytes));
    ++erg.zeichen;
  }
  return erg;
}

char* schreibeTextwert(char* ziel, const Umwandlung& umwandlung, std::string_view wert) {
  if (umwandlung.breite == 0 && umwandlung.genauigkeit < 0) return kopiere(ziel, wert);
  const std::size_t hoechstens =
      umwandlung.genauigkeit < 0 ? std::string_view::npos : static_cast<std::size_t>(umwandlung.genauigkeit);
  const Zeichenzahl teil = zaehle(wert, hoechstens);
  return setzeZusammen(ziel, umwandlung, {}, wert.substr(0, teil.bytes), false, teil.zeichen);
}

// How a floating conversion writes its digits, for a value of type Zahl
// that is finite and not negative, between anfang and ende.
template <class Zahl>
using Gleitkommaziffern = char* (*)(char* anfang, char* ende, Zahl betrag, const Umwandlung& umwandlung);

int genauigkeitOder6(const Umwandlung& umwandlung) {
  return umwandlung.genauigkeit < 0 ? 6 : umwandlung.genauigkeit;
}

template <class Zahl>
char* schreibeFesteZiffern(char* anfang, char* ende, Zahl betrag, const Umwandlung& umwandlung) {
  if constexpr (std::is_same_v<Zahl, double>) {
    static_cast<void>(ende);
    return quellen::SchreibeFestkommazahl(anfang, betrag, genauigkeitOder6(umwandlung));
  } else {
    return std::to_chars(anfang, ende, betrag, std::chars_format::fixed, genauigkeitOder6(umwandlung)).ptr;
  }
}

template <class Zahl>
char* schreibeExponentenziffern(char* anfang, char* ende, Zahl betrag, const Umwandlung& umwandlung) {
  return std::to_chars(anfang, ende, betrag, std::chars_format::scientific, genauigkeitOder6(umwandlung)).ptr;
}

// %g: %e or %f, whichever C's rule picks for the exponent the value has
// when written with p significant digits, then without trailing zeros
// unless # keeps them.
template <class Zahl>
char* schreibeAllgemeineZiffern(char* anfang, char* ende, Zahl betrag, const Umwandlung& umwandlung) {
  const int p = umwandlung.genauigkeit < 0 ? 6 : umwandlung.genauigkeit == 0 ? 1 : umwandlung.genauigkeit;
  char* schluss = std::to_chars(anfang, ende, betrag, std::chars_format::scientific, p - 1).ptr;
  const char* e = std::find(anfang, schluss, 'e');
  int exponent = 0;
  std::from_chars(e + (e[1] == '+' ? 2 : 1), schluss, exponent);
  if (p > exponent && exponent >= -4) {
    schluss = std::to_chars(anfang, ende, betrag, std::chars_format::fixed, p - 1 - exponent).ptr;
  }
  char* const exponentteil = std::find(anfang, schluss, 'e');
  char* mantissenende = exponentteil;
  const bool punkt = std::find(anfang, exponentteil, '.') != exponentteil;
  if (!hat(umwandlung, kAlternativ) && punkt) {
    while (mantissenende[-1] == '0') --mantissenende;
    if (mantissenende[-1] == '.') --mantissenende;
  }
  const std::size_t exponentlaenge = static_cast<std::size_t>(schluss - exponentteil);
  std::copy(exponentteil, schluss, mantissenende);
  schluss = mantissenende + exponentlaenge;
  if (hat(umwandlung, kAlternativ) && !punkt) {
    std::copy_backward(mantissenende, schluss, schluss + 1);
    *mantissenende = '.';
    ++schluss;
  }
  return schluss;
}

template <class Zahl>
char* schreibeHexziffern(char* anfang, char* ende, Zahl betrag, const Umwandlung& umwandlung) {
  if (umwandlung.genauigkeit < 0) return std::to_chars(anfang, ende, betrag, std::chars_format::hex).ptr;
  return std::to_chars(anfang, ende, betrag, std::chars_format::hex, umwandlung.genauigkeit).ptr;
}

// How a floating conversion writes: its digits, the letter of its exponent,
// what stands before the digits, and its letters.
template <class Zahl>
struct Gleitkommaart {
  Gleitkommaziffern<Zahl> ziffern;
  char trenner;
  std::string_view praefix;
  bool gross;
};

template <class Zahl>
char* schreibeGleitkommawert(char* ziel, const Umwandlung& umwandlung, Zahl wert, const Gleitkommaart<Zahl>& art) {
  const std::string_view vorzeichen = std::signbit(wert) ? "-" : hat(umwandlung, kPlus) ? "+" : hat(umwandlung, kLeer) ? " " : "";
  if (!std::isfinite(wert)) {
    const std::string_view wort = std::isnan(wert) ? (art.gross ? "NAN" : "nan") : (art.gross ? "INF" : "inf");
    return setzeZusammen(ziel, umwandlung, vorzeichen, wort, false);
  }
  char vorne[4] = {};
  const std::size_t vornelaenge = static_cast<std::size_t>(kopiere(kopiere(vorne, vorzeichen), art.praefix) - vorne);
  char puffer[kZiffernraum<Zahl> + 1];
  char* const anfang = puffer;
  char* schluss = art.ziffern(anfang, puffer + kZiffernraum<Zahl>, std::fabs(wert), umwandlung);
  // # keeps the point even where no digit follows it.
  if (hat(umwandlung, kAlternativ) && std::find(anfang, schluss, '.') == schluss) {
    char* const exponentteil = std::find(anfang, schluss, art.trenner);
    std::copy_backward(exponentteil, schluss, schluss + 1);
    *exponentteil = '.';
    ++schluss;
  }
  if (art.gross) std::transform(anfang, schluss, anfang, Gross);
  return setzeZusammen(ziel, umwandlung, {vorne, vornelaenge}, {anfang, static_cast<std::size_t>(schluss - anfang)}, true);
}

template <class Zahl>
constexpr Gleitkommaart<Zahl> kFest = {schreibeFesteZiffern<Zahl>, 'e', "", false};
template <class Zahl>
constexpr Gleitkommaart<Zahl> kExponent = {schreibeExponentenziffern<Zahl>, 'e', "", false};
template <class Zahl>
constexpr Gleitkommaart<Zahl> kAllgemein = {schreibeAllgemeineZiffern<Zahl>, 'e', "", false};
template <class Zahl>
constexpr Gleitkommaart<Zahl> kHex = {schreibeHexziffern<Zahl>, 'p', "0x", false};

// The value by its way of writing, as a double or a long double; in capitals
// where gross.
template <const Gleitkommaart<double>& kurz, const Gleitkommaart<long double>& lang, bool gross>
char* schreibeGleitkomma(char* ziel, const Umwandlung& umwandlung, const Formatwert& wert) {
  constexpr auto mitGross = [](auto art) {
    art.gross = gross;
    if (gross) art.praefix = art.praefix.empty() ? "" : "0X";
    return art;
  };
  if (wert.art == Wertart::LangGleitkomma) return schreibeGleitkommawert(ziel, umwandlung, *wert.langzahl, mitGross(lang));
  return schreibeGleitkommawert(ziel, umwandlung, wert.zahl, mitGross(kurz));
}

// Reads a width or precision from the next value: false if it is too large.
bool nimmStern(const Formatwert*& wert, int& ziel) {
  const Formatwert& stern = *wert++;
  const bool negativ = stern.vorzeichen && (stern.ganz >> 63) != 0;
  const std::uint64_t betrag = negativ ? 0 - stern.ganz : stern.ganz;
  if (betrag > static_cast<std::uint64_t>(kGroessteFormatzahl)) return false;
  ziel = negativ ? -static_cast<int>(betrag) : static_cast<int>(betrag);
  return true;
}

// A conversion with its width and precision from the values, as C takes
// them: a negative width is the flag - and its size, a negative precision
// none at all.
bool loeseSterneAuf(Umwandlung& umwandlung, const Formatwert*& wert) {
  int zahl = 0;
  if ((umwandlung.sterne & kBreiteVomWert) != 0) {
    if (!nimmStern(wert, zahl)) return false;
    if (zahl < 0) umwandlung.schalter |= kLinks;
    umwandlung.breite = static_cast<std::int16_t>(zahl < 0 ? -zahl : zahl);
  }
  if ((umwandlung.sterne & kGenauigkeitVomWert) != 0) {
    if (!nimmStern(wert, zahl)) return false;
    umwandlung.genauigkeit = static_cast<std::int16_t>(zahl < 0 ? -1 : zahl);
  }
  umwandlung.sterne = 0;
  return true;
}

// One conversion with the values from wert on, which fit it; false where a
// width or precision from a value is too large.
bool schreibeUmwandlung(Ausgabetext& ziel, const Umwandlung& umwandlung, const Formatwert*& wert) {
  if (umwandlung.sterne != 0) [[unlikely]] {
    Umwandlung aufgeloest = umwandlung;
    return loeseSterneAuf(aufgeloest, wert) && schreibeUmwandlung(ziel, aufgeloest, wert);
  }
  const Formatwert& dieser = *wert++;
  const Schreiber schreiber = kSchreiber[static_cast<std::size_t>(umwandlung.weise)];
  ziel.Bis(schreiber(ziel.Platz(groessteLaenge(umwandlung, dieser)), umwandlung, dieser));
  return true;
}

// The formatter's walk through a format read now: each conversion takes the
// next values, whose kinds it checks first.
struct Laufzeitschreiber {
  Ausgabetext& ziel;
  std::span<const Formatwert> werte;
  const Formatwert* naechster = werte.data();

  void text(std::string_view stueck) { ziel.Anhaengen(stueck); }
  Formatproblem umwandlung(const Umwandlung& umwandlung) {
    std::array<Wertart, 3> arten{};
    const auto verfuegbar = static_cast<std::size_t>(werte.data() + werte.size() - naechster);
    const std::size_t anzahl = std::min(verfuegbar, arten.size());
    for (std::size_t i = 0; i < anzahl; ++i) arten[i] = naechster[i].art;
    Wertfolge folge(arten.data(), anzahl);
    if (const Formatproblem problem = folge.Nimm(umwandlung)) return problem;
    if (!schreibeUmwandlung(ziel, umwandlung, naechster)) return Formatfehler::Breite_ueber_Hoechstwert_Umwandlung_Nummer;
    return {};
  }
};

}  // namespace

// The pointer's bits in hexadecimal, as std::format writes a pointer.
char* SchreibeZeiger(char* ziel, Umwandlung umwandlung, const Formatwert& wert) {
  char ziffern[2 + 2 * sizeof(std::uintptr_t)] = {'0', 'x'};
  const auto bits = reinterpret_cast<std::uintptr_t>(wert.zeiger);
  char* const ende = std::to_chars(ziffern + 2, ziffern + sizeof ziffern, bits, 16).ptr;
  return setzeZusammen(ziel, umwandlung, {}, {ziffern, static_cast<std::size_t>(ende - ziffern)}, false);
}

char* SchreibeMitVorzeichen(char* ziel, Umwandlung umwandlung, const Formatwert& wert) {
  return schreibeGanzzahl(ziel, umwandlung, wert, {10, true, false, {}, false});
}
char* SchreibeDezimal(char* ziel, Umwandlung umwandlung, const Formatwert& wert) {
  return schreibeGanzzahl(ziel, umwandlung, wert, {10, false, false, {}, false});
}
char* SchreibeOktal(char* ziel, Umwandlung umwandlung, const Formatwert& wert) {
  return schreibeGanzzahl(ziel, umwandlung, wert, {8, false, false, "0", true});
}
char* SchreibeHexadezimal(char* ziel, Umwandlung umwandlung, const Formatwert& wert) {
  return schreibeGanzzahl(ziel, umwandlung, wert, {16, false, false, "0x", false});
}
char* SchreibeHexadezimalGross(char* ziel, Umwandlung umwandlung, const Formatwert& wert) {
  return schreibeGanzzahl(ziel, umwandlung, wert, {16, false, true, "0X", false});
}

char* SchreibeZeichen(char* ziel, Umwandlung umwandlung, const Formatwert& wert) {
  const char byte = static_cast<char>(wert.ganz & 0xff);
  return setzeZusammen(ziel, umwandlung, {}, std::string_view(&byte, 1), false);
}

char* SchreibeText(char* ziel, Umwandlung umwandlung, const Formatwert& wert) {
  if (wert.art == Wertart::Wahrheitswert) return schreibeTextwert(ziel, umwandlung, wert.ganz != 0 ? "true" : "false");
  return schreibeTextwert(ziel, umwandlung, wert.Text());
}

char* SchreibeFestkomma(char* ziel, Umwandlung umwandlung, const Formatwert& wert) {
  return schreibeGleitkomma<kFest<double>, kFest<long double>, false>(ziel, umwandlung, wert);
}
char* SchreibeFestkommaGross(char* ziel, Umwandlung umwandlung, const Formatwert& wert) {
  return schreibeGleitkomma<kFest<double>, kFest<long double>, true>(ziel, umwandlung, wert);
}
char* SchreibeExponent(char* ziel, Umwandlung umwandlung, const Formatwert& wert) {
  return schreibeGleitkomma<kExponent<double>, kExponent<long double>, false>(ziel, umwandlung, wert);
}
char* SchreibeExponentGross(char* ziel, Umwandlung umwandlung, const Formatwert& wert) {
  return schreibeGleitkomma<kExponent<double>, kExponent<long double>, true>(ziel, umwandlung, wert);
}
char* SchreibeAllgemein(char* ziel, Umwandlung umwandlung, const Formatwert& wert) {
  return schreibeGleitkomma<kAllgemein<double>, kAllgemein<long double>, false>(ziel, umwandlung, wert);
}
char* SchreibeAllgemeinGross(char* ziel, Umwandlung umwandlung, const Formatwert& wert) {
  return schreibeGleitkomma<kAllgemein<double>, kAllgemein<long double>, true>(ziel, umwandlung, wert);
}
char* SchreibeHexGleitkomma(char* ziel, Umwandlung umwandlung, const Formatwert& wert) {
  return schreibeGleitkomma<kHex<double>, kHex<long double>, false>(ziel, umwandlung, wert);
}
char* SchreibeHexGleitkommaGross(char* ziel, Umwandlung umwandlung, const Formatwert& wert) {
  return schreibeGleitkomma<kHex<double>, kHex<long double>, true>(ziel, umwandlung, wert);
}


char* SchreibeMitSternen(char* ziel, Umwandlung umwandlung, const Formatwert*& wert) {
  if (!loeseSterneAuf(umwandlung, wert)) return nullptr;
  return kSchreiber[static_cast<std::size_t>(umwandlung.weise)](ziel, umwandlung, *wert++);
}

void GibFormatiertAus(std::string_view format, const Formatwert* werte, std::size_t anzahl) {
  quellen::Ausgabetext text;
  if (quellen::Formatiere(text, format, {werte, anzahl})) quellen::GibAus(text.Text());
}

}  // namespace einUndAusgabe::intern

namespace einUndAusgabe::quellen {

void Ausgabetext::wachse(std::size_t mehr) {
  kapazitaet = std::max(2 * kapazitaet, laenge + mehr);
  std::unique_ptr<char[]> neu(new char[kapazitaet]);
  std::memcpy(neu.get(), anfang, laenge);
  gross = std::move(neu);
  anfang = gross.get();
}

bool Formatiere(Ausgabetext& ziel, std::string_view format, std::span<const intern::Formatwert> werte) {
  intern::Laufzeitschreiber schreiber{ziel, werte};
  return !intern::GeheDurchFormat(format, schreiber).problem && schreiber.naechster == werte.data() + werte.size();
}

}  // namespace einUndAusgabe::quellen
