// SPDX-License-Identifier: MIT
#include "einUndAusgabe/EinUndAusgabe.h"

#include "einUndAusgabe/Konsole.h"
#include "einUndAusgabe/Zahl.h"
#include "einUndAusgabe/Zeilenleser.h"

namespace {

// What LeseDouble gives for a line that is no number.
constexpr double kFehlwert = -1;

// Standard input has one reader for the whole process: what one reading
// fetched ahead belongs to the next reading, whichever object makes it.
Zeilenleser standardeingabe(LeseStandardeingabe);

}  // namespace

std::string EinUndAusgabe::LeseString() const { return standardeingabe.LeseZeile(); }

double EinUndAusgabe::LeseDouble() const { return ZahlAusText(standardeingabe.LeseAnsicht()).value_or(kFehlwert); }

void EinUndAusgabe::Schliessen() const {
  Ausgeben("\nDamit sich dieses Fenster nicht sofort schliesst");
  Ausgeben("\nmuss anders als bei Ihrem Java-Programm die ");
  Ausgeben("\n<Return>-Taste zum Beenden und Schliessen des Fensters");
  Ausgeben("\ngedrueckt werden.\n");
  LeseString();
}

void EinUndAusgabe::schreibe(std::string_view text) const { SchreibeStandardausgabe(text); }

EinUndAusgabe New() { return EinUndAusgabe{}; }
