// SPDX-License-Identifier: MIT
// The text of FormatiertAusgeben, conversion by conversion, as C's printf
// writes it in the C locale: the digits come from std::to_chars, which gives
// the same digits as printf on every platform, and signs, prefixes and
// padding are added here.
#include "Formatierer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "Konsole.h"

namespace einUndAusgabe::intern {
namespace {

// Room for the digits of any conversion: the 309 integer digits of the
// largest double, a point and the largest precision, or the largest
// precision of zeros before the 22 octal digits of a 64-bit integer.
constexpr std::size_t kZiffernRaum = (std::numeric_limits<double>::max_exponent10 + 1) + 1 + kGroessteFormatzahl;
static_assert(kZiffernRaum == 4'406 && kZiffernRaum >= kGroessteFormatzahl + 1 + 22);

// The parts of one conversion put together at its width: the sign or prefix,
// then zeros where they are asked for and allowed, then the digits; or
// blanks before or after all of it.
void setzeZusammen(Ausgabetext& ziel, const Umwandlung& umwandlung, std::string_view vorne, std::string_view ziffern,
                   bool nullenErlaubt) {
  const std::size_t laenge = vorne.size() + ziffern.size();
  const auto breite = static_cast<std::size_t>(umwandlung.breite);
  const std::size_t fehlend = breite > laenge ? breite - laenge : 0;
  if (umwandlung.links) {
    ziel.Anhaengen(vorne);
    ziel.Anhaengen(ziffern);
    ziel.Anhaengen(fehlend, ' ');
  } else if (umwandlung.nullen && nullenErlaubt) {
    ziel.Anhaengen(vorne);
    ziel.Anhaengen(fehlend, '0');
    ziel.Anhaengen(ziffern);
  } else {
    ziel.Anhaengen(fehlend, ' ');
    ziel.Anhaengen(vorne);
    ziel.Anhaengen(ziffern);
  }
}

void ganzzahl(Ausgabetext& ziel, const Umwandlung& umwandlung, const Formatwert& wert) {
  const Umwandlungsregel& regel = umwandlung.regel;
  const std::uint64_t maske = wert.bits >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << wert.bits) - 1;
  const bool mitVorzeichen = regel.schreibart == Schreibart::MitVorzeichen;
  // d and i show the value itself; u, o, x and X the bits of the value's own
  // width, read without a sign, as printf does with a negative int.
  const bool negativ = mitVorzeichen && wert.vorzeichen && (wert.ganz >> 63) != 0;
  const std::uint64_t betrag = negativ ? 0 - wert.ganz : mitVorzeichen ? wert.ganz : wert.ganz & maske;
  const bool gross = IstGrossbuchstabe(regel.buchstabe);

  char puffer[kZiffernRaum];
  char* const anfang = puffer + kGroessteFormatzahl + 1;  // room for zeros in front
  char* ende = std::to_chars(anfang, puffer + sizeof puffer, betrag, regel.basis).ptr;
  if (gross) std::transform(anfang, ende, anfang, Gross);
  char* erste = anfang;
  if (umwandlung.genauigkeit == 0 && betrag == 0) ende = erste;  // no digit at all
  while (ende - erste < umwandlung.genauigkeit) *--erste = '0';
  // # with o: the first digit is a zero.
  if (umwandlung.alternativ && regel.basis == 8 && (erste == ende || *erste != '0')) *--erste = '0';

  std::string_view vorne;
  if (negativ) {
    vorne = "-";
  } else if (mitVorzeichen && umwandlung.plus) {
    vorne = "+";
  } else if (mitVorzeichen && umwandlung.leer) {
    vorne = " ";
  } else if (umwandlung.alternativ && betrag != 0 && regel.basis == 16) {
    vorne = gross ? "0X" : "0x";
  }
  setzeZusammen(ziel, umwandlung, vorne, {erste, static_cast<std::size_t>(ende - erste)}, umwandlung.genauigkeit < 0);
}

void zeichen(Ausgabetext& ziel, const Umwandlung& umwandlung, const Formatwert& wert) {
  const char byte = static_cast<char>(wert.ganz & 0xff);
  setzeZusammen(ziel, umwandlung, {}, std::string_view(&byte, 1), false);
}

// The digits of %g: %e or %f, whichever C's rule picks for the exponent the
// value has when written with p significant digits, then without trailing
// zeros unless # keeps them.
char* allgemein(char* anfang, char* ende, double betrag, int genauigkeit, bool alternativ) {
  const int p = genauigkeit < 0 ? 6 : genauigkeit == 0 ? 1 : genauigkeit;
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
  if (!alternativ && punkt) {
    while (mantissenende[-1] == '0') --mantissenende;
    if (mantissenende[-1] == '.') --mantissenende;
  }
  const std::size_t exponentlaenge = static_cast<std::size_t>(schluss - exponentteil);
  std::copy(exponentteil, schluss, mantissenende);
  schluss = mantissenende + exponentlaenge;
  if (alternativ && !punkt) {
    std::copy_backward(mantissenende, schluss, schluss + 1);
    *mantissenende = '.';
    ++schluss;
  }
  return schluss;
}

void gleitkomma(Ausgabetext& ziel, const Umwandlung& umwandlung, double wert) {
  const bool grossbuchstaben = IstGrossbuchstabe(umwandlung.regel.buchstabe);
  const char art = Klein(umwandlung.regel.buchstabe);
  std::string vorne = std::signbit(wert) ? "-" : umwandlung.plus ? "+" : umwandlung.leer ? " " : "";
  if (!std::isfinite(wert)) {
    const std::string_view wort = std::isnan(wert) ? (grossbuchstaben ? "NAN" : "nan") : (grossbuchstaben ? "INF" : "inf");
    setzeZusammen(ziel, umwandlung, vorne, wort, false);
    return;
  }
  const double betrag = std::fabs(wert);
  char puffer[kZiffernRaum + 1];
  char* const anfang = puffer;
  char* const ende = puffer + kZiffernRaum;
  const int genauigkeit = umwandlung.genauigkeit;
  char* schluss = anfang;
  char trenner = 'e';
  switch (art) {
    case 'f':
      schluss = std::to_chars(anfang, ende, betrag, std::chars_format::fixed, genauigkeit < 0 ? 6 : genauigkeit).ptr;
      break;
    case 'e':
      schluss = std::to_chars(anfang, ende, betrag, std::chars_format::scientific, genauigkeit < 0 ? 6 : genauigkeit).ptr;
      break;
    case 'g':
      schluss = allgemein(anfang, ende, betrag, genauigkeit, umwandlung.alternativ);
      break;
    default:  // 'a'
      vorne += grossbuchstaben ? "0X" : "0x";
      trenner = 'p';
      schluss = genauigkeit < 0 ? std::to_chars(anfang, ende, betrag, std::chars_format::hex).ptr
                                : std::to_chars(anfang, ende, betrag, std::chars_format::hex, genauigkeit).ptr;
      break;
  }
  // # keeps the point even where no digit follows it.
  if (umwandlung.alternativ && std::find(anfang, schluss, '.') == schluss) {
    char* const exponentteil = std::find(anfang, schluss, trenner);
    std::copy_backward(exponentteil, schluss, schluss + 1);
    *exponentteil = '.';
    ++schluss;
  }
  if (grossbuchstaben) std::transform(anfang, schluss, anfang, Gross);
  setzeZusammen(ziel, umwandlung, vorne, {anfang, static_cast<std::size_t>(schluss - anfang)}, true);
}

void text(Ausgabetext& ziel, const Umwandlung& umwandlung, std::string_view wert) {
  if (umwandlung.genauigkeit >= 0) wert = wert.substr(0, static_cast<std::size_t>(umwandlung.genauigkeit));
  setzeZusammen(ziel, umwandlung, {}, wert, false);
}

// One value by its conversion, which it fits.
void schreibeWert(Ausgabetext& ziel, const Umwandlung& umwandlung, const Formatwert& wert) {
  switch (umwandlung.regel.schreibart) {
    case Schreibart::MitVorzeichen:
    case Schreibart::OhneVorzeichen: ganzzahl(ziel, umwandlung, wert); break;
    case Schreibart::Zeichen: zeichen(ziel, umwandlung, wert); break;
    case Schreibart::Text: text(ziel, umwandlung, wert.text); break;
    case Schreibart::Gleitkomma: gleitkomma(ziel, umwandlung, wert.zahl); break;
  }
}

// The formatter's walk through a format: each conversion takes the next value.
struct Schreiber {
  Ausgabetext& ziel;
  std::span<const Formatwert> werte;
  std::size_t naechster = 0;

  void text(std::string_view stueck) { ziel.Anhaengen(stueck); }
  Formatproblem umwandlung(const Umwandlung& umwandlung) {
    if (naechster == werte.size()) return Formatproblem::MehrUmwandlungen;
    const Formatwert& wert = werte[naechster++];
    if ((umwandlung.regel.werte & Bit(wert.art)) == 0) return Formatproblem::WertPasstNicht;
    schreibeWert(ziel, umwandlung, wert);
    return Formatproblem::Keins;
  }
};

}  // namespace

void Ausgabetext::wachse(std::size_t mehr) {
  kapazitaet = std::max(2 * kapazitaet, laenge + mehr);
  std::unique_ptr<char[]> neu(new char[kapazitaet]);
  std::memcpy(neu.get(), anfang, laenge);
  gross = std::move(neu);
  anfang = gross.get();
}

bool Formatiere(Ausgabetext& ziel, std::string_view format, std::span<const Formatwert> werte) {
  Schreiber schreiber{ziel, werte};
  return GeheDurchFormat(format, schreiber).problem == Formatproblem::Keins && schreiber.naechster == werte.size();
}

void GibFormatiertAus(std::string_view format, const Formatwert* werte, std::size_t anzahl) {
  Ausgabetext text;
  if (Formatiere(text, format, {werte, anzahl})) GibAus(text.Text());
}

}  // namespace einUndAusgabe::intern
