// SPDX-License-Identifier: MIT
#include "einUndAusgabe/EinUndAusgabe.h"

#include <optional>

#include "Formatierer.h"
#include "Standardkanaele.h"
#include "Uebersetzer.h"
#include "Zahl.h"
#include "Zahltext.h"
#include "Zeilenleser.h"
#include "Zufallsquelle.h"
#include "einUndAusgabe/intern/Zeichen.h"

namespace {

using namespace einUndAusgabe::quellen;
using einUndAusgabe::intern::GleichBisAufGross;

// What the number readings and conversions give for a text that is no number of their kind.
constexpr double kFehlwert = -1;
constexpr std::int64_t kGanzzahlFehlwert = -1;

// Standard input has one reader for the whole process, made at its first
// use: what one reading fetched ahead belongs to the next reading, whichever
// object makes it, even one made while the program's globals are built. It
// is never destroyed, so that a reading from a global's destructor works too.
constinit Zeilenleser* leser = nullptr;

EINUNDAUSGABE_NICHT_EINGEBETTET Zeilenleser* macheLeser() { return new Zeilenleser(LiesStandardeingabe); }

Zeilenleser& standardeingabe() {
  if (leser == nullptr) [[unlikely]] leser = macheLeser();
  return *leser;
}

// Whether the last reading or conversion, of any object, got a value of its kind.
constinit bool letzteGueltig = false;

// The value of a conversion, noted as valid or not, or the failure value.
template <class Wert>
Wert gewandelt(std::optional<Wert> wert, Wert fehlwert) {
  letzteGueltig = wert.has_value();
  return wert.value_or(fehlwert);
}

}  // namespace

std::string EinUndAusgabe::LeseString() const {
  std::string zeile = standardeingabe().LiesZeile();
  letzteGueltig = standardeingabe().ZeileGanz();
  return zeile;
}

// Each reading is the conversion of its line; a plain number line is found
// and converted in one pass (LiesZahl), which gives the same.
double EinUndAusgabe::LeseDouble() const { return gewandelt(LiesZahl(standardeingabe()), kFehlwert); }

float EinUndAusgabe::LeseFloat() const { return gewandelt(LiesZahl<float>(standardeingabe()), static_cast<float>(kFehlwert)); }

std::int64_t EinUndAusgabe::LeseInteger() const { return WandleInteger(standardeingabe().LiesAnsicht()); }

bool EinUndAusgabe::LeseBoolean() const { return WandleBoolean(standardeingabe().LiesAnsicht()); }

double EinUndAusgabe::WandleDouble(std::string_view s) const { return gewandelt(ZahlAusText(s), kFehlwert); }

float EinUndAusgabe::WandleFloat(std::string_view s) const {
  return gewandelt(ZahlAusText<float>(s), static_cast<float>(kFehlwert));
}

std::int64_t EinUndAusgabe::WandleInteger(std::string_view s) const {
  return gewandelt(GanzzahlAusText(s), kGanzzahlFehlwert);
}

bool EinUndAusgabe::WandleBoolean(std::string_view s) const {
  const bool wahr = GleichBisAufGross(s, "true");
  letzteGueltig = wahr || GleichBisAufGross(s, "false");
  return wahr;
}

bool EinUndAusgabe::EingabeZuEnde() const { return standardeingabe().ZuEnde(); }

bool EinUndAusgabe::EingabeGueltig() const { return letzteGueltig; }

std::int64_t EinUndAusgabe::Zufall(std::int64_t von, std::int64_t bis) const {
  if (bis < von) return von;
  // The count of numbers in the range, less one; it fits only unsigned.
  const std::uint64_t spanne = static_cast<std::uint64_t>(bis) - static_cast<std::uint64_t>(von);
  std::uint64_t zahl = NaechsteZufallszahl();
  if (spanne != ~std::uint64_t{0}) {
    // 2^64 mod n of the 2^64 raw numbers are drawn again: the rest divide
    // evenly among the n results, so none is more likely than another.
    const std::uint64_t anzahl = spanne + 1;
    const std::uint64_t ueberzaehlig = (0 - anzahl) % anzahl;
    while (zahl < ueberzaehlig) zahl = NaechsteZufallszahl();
    zahl %= anzahl;
  }
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(von) + zahl);
}

std::string EinUndAusgabe::LetztesFormatproblem() const { return einUndAusgabe::quellen::LetztesFormatproblem(); }

void EinUndAusgabe::LegeZufallFest(std::uint64_t saat) const { einUndAusgabe::quellen::LegeZufallFest(saat); }

void EinUndAusgabe::Schliessen() const {
  Ausgeben("\nDamit sich dieses Fenster nicht sofort schliesst");
  Ausgeben("\nmuss anders als bei Ihrem Java-Programm die ");
  Ausgeben("\n<Return>-Taste zum Beenden und Schliessen des Fensters");
  Ausgeben("\ngedrueckt werden.\n");
  LeseString();
}

EinUndAusgabe New() { return EinUndAusgabe{}; }

void einUndAusgabe::intern::GibTextAus(std::string_view text) { quellen::GibAus(text); }

namespace einUndAusgabe::intern {
namespace {

template <class Zahl>
void gibZahlAus(Zahl wert) {
  char text[quellen::kZahltextLaenge];
  quellen::GibAus(std::string_view(text, static_cast<std::size_t>(quellen::SchreibeZahl(text, wert) - text)));
}

}  // namespace

void GibZahlAus(float wert) { gibZahlAus(wert); }
void GibZahlAus(double wert) { gibZahlAus(wert); }
void GibZahlAus(long double wert) { gibZahlAus(wert); }
void GibGanzzahlAus(long long wert) { gibZahlAus(wert); }
void GibGanzzahlAus(unsigned long long wert) { gibZahlAus(wert); }

}  // namespace einUndAusgabe::intern
