// SPDX-License-Identifier: MIT
// Temperaturen: liest Messwerte in Grad Celsius, einen pro Zeile, bis "ende"
// oder das Ende der Eingabe kommt, und schreibt ihren Schnitt in Celsius und
// Fahrenheit. Jede Zeile kommt mit LeseString, damit das Programm "ende"
// erkennt; WandleDouble macht daraus eine Zahl nach denselben Regeln wie
// LeseDouble, und EingabeGueltig sagt, ob es eine war, so dass auch ein
// Messwert von -1 zaehlt.
#include <cstdint>
#include <string>

#include <einUndAusgabe/EinUndAusgabe.h>

int main() {
  EinUndAusgabe io = New();
  double summe = 0;
  std::int64_t anzahl = 0;
  for (;;) {
    io.Ausgeben("Messwert in Grad Celsius (ende zum Beenden): ");
    const std::string zeile = io.LeseString();
    if (io.EingabeZuEnde() || zeile == "ende") break;
    const double wert = io.WandleDouble(zeile);
    if (!io.EingabeGueltig()) {
      io.FormatiertAusgeben("\"%s\" ist keine Zahl; bitte mit Punkt und ohne Leerzeichen, etwa 21.5.\n", zeile);
      continue;
    }
    summe += wert;
    ++anzahl;
  }
  if (anzahl == 0) {
    io.Ausgeben("\nKeine Messwerte.\n");
  } else {
    const double schnitt = summe / static_cast<double>(anzahl);
    io.FormatiertAusgeben("\n%d Messwerte, im Schnitt %.1f Grad Celsius oder %.1f Grad Fahrenheit.\n", anzahl, schnitt,
                          schnitt * 9 / 5 + 32);
  }
  io.Schliessen();
}
