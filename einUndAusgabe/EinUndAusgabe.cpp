// SPDX-License-Identifier: MIT
#include "einUndAusgabe/EinUndAusgabe.h"

#include "Konsole.h"
#include "Zahl.h"
#include "Zeilenleser.h"
#include "Zufallsquelle.h"
#include "einUndAusgabe/intern/Zeichen.h"

namespace {

using namespace einUndAusgabe::intern;

// What the number readings give for a line that is no number, as in the
// statistics dialogue, where it ends the input like a typed -1.
constexpr double kFehlwert = -1;
constexpr std::int64_t kGanzzahlFehlwert = -1;

// Standard input has one reader for the whole process, made at its first
// use: what one reading fetched ahead belongs to the next reading, whichever
// object makes it, even one made while the program's globals are built. It
// is never destroyed, so that a reading from a global's destructor works too.
constinit Zeilenleser* leser = nullptr;

[[gnu::noinline]] Zeilenleser* macheLeser() { return new Zeilenleser(LeseStandardeingabe); }

Zeilenleser& standardeingabe() {
  if (leser == nullptr) [[unlikely]] leser = macheLeser();
  return *leser;
}

}  // namespace

std::string EinUndAusgabe::LeseString() const { return standardeingabe().LeseZeile(); }

double EinUndAusgabe::LeseDouble() const { return ZahlAusText(standardeingabe().LeseAnsicht()).value_or(kFehlwert); }

float EinUndAusgabe::LeseFloat() const {
  return ZahlAusText<float>(standardeingabe().LeseAnsicht()).value_or(static_cast<float>(kFehlwert));
}

std::int64_t EinUndAusgabe::LeseInteger() const {
  return GanzzahlAusText(standardeingabe().LeseAnsicht()).value_or(kGanzzahlFehlwert);
}

bool EinUndAusgabe::LeseBoolean() const { return GleichBisAufGross(standardeingabe().LeseAnsicht(), "true"); }

bool EinUndAusgabe::EingabeZuEnde() const { return standardeingabe().ZuEnde(); }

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

void EinUndAusgabe::LegeZufallFest(std::uint64_t saat) const { einUndAusgabe::intern::LegeZufallFest(saat); }

void EinUndAusgabe::Schliessen() const {
  Ausgeben("\nDamit sich dieses Fenster nicht sofort schliesst");
  Ausgeben("\nmuss anders als bei Ihrem Java-Programm die ");
  Ausgeben("\n<Return>-Taste zum Beenden und Schliessen des Fensters");
  Ausgeben("\ngedrueckt werden.\n");
  LeseString();
}

EinUndAusgabe New() { return EinUndAusgabe{}; }

void einUndAusgabe::Schreibe(std::string_view text) { SchreibeStandardausgabe(text); }
