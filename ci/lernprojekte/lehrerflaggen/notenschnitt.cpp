// SPDX-License-Identifier: MIT
// A learner's program that uses every operation of the object, built under a
// teacher's strict warnings: it reads a pupil's name, age, height, weight
// and whether they do sports, then marks as lines until "ende", and writes
// what it read, the average of the marks, and a die's throw it checks.
#include <cstdint>
#include <string>

#include <einUndAusgabe/EinUndAusgabe.h>

int main() {
  EinUndAusgabe io = New();
  io.Ausgeben("Name: ");
  const std::string name = io.LeseString();
  io.Ausgeben("Alter: ");
  const std::int64_t alter = io.LeseInteger();
  io.Ausgeben("Groesse in m: ");
  const double groesse = io.LeseDouble();
  io.Ausgeben("Gewicht in kg: ");
  const float gewicht = io.LeseFloat();
  io.Ausgeben("Sportlich (true/false): ");
  const bool sportlich = io.LeseBoolean();
  io.FormatiertAusgeben("%s, %d Jahre, %.2f m, %.1f kg, BMI %.1f, sportlich: %s\n", name, alter, groesse, gewicht,
                        static_cast<double>(gewicht) / (groesse * groesse), sportlich);

  double summe = 0;
  std::int64_t anzahl = 0;
  for (;;) {
    io.Ausgeben("Note (ende zum Beenden): ");
    const std::string zeile = io.LeseString();
    if (io.EingabeZuEnde() || zeile == "ende") break;
    const double note = io.WandleDouble(zeile);
    if (!io.EingabeGueltig() || note < 1 || note > 6) {
      io.FormatiertAusgeben("%-8s ist keine Note.\n", zeile);
      continue;
    }
    summe += note;
    ++anzahl;
  }
  if (anzahl > 0) {
    io.FormatiertAusgeben("Schnitt aus %d Noten: %.2f\n", anzahl, summe / static_cast<double>(anzahl));
  }
  io.Ausgeben("Ganzzahl, Wahrheitswert: ");
  io.Ausgeben(io.WandleInteger("0x2a"));
  io.Ausgeben(' ');
  io.Ausgeben(io.WandleBoolean("TRUE"));
  io.Ausgeben('\n');

  io.LegeZufallFest(2024);
  const std::int64_t wurf = io.Zufall(1, 6);
  io.Ausgeben(wurf >= 1 && wurf <= 6 ? "Der Wuerfel zeigt 1 bis 6.\n" : "Der Wuerfel zeigt etwas anderes.\n");
  io.Schliessen();
}
