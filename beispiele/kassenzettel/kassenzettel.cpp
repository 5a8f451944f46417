// SPDX-License-Identifier: MIT
// Kassenzettel: liest Waren und Preise, bis eine leere Zeile kommt, und
// schreibt sie als Zettel in Spalten, mit Summe und auf Wunsch mit der darin
// enthaltenen Mehrwertsteuer.
#include <string>
#include <vector>

#include <einUndAusgabe/EinUndAusgabe.h>

struct Posten {
  std::string ware;
  double preis;
};

int main() {
  EinUndAusgabe io = New();
  std::vector<Posten> posten;
  for (;;) {
    io.Ausgeben("Ware (leer zum Beenden): ");
    std::string ware = io.LeseString();
    if (ware.empty()) break;
    io.Ausgeben("Preis in Euro: ");
    const double preis = io.LeseDouble();
    if (preis < 0) {
      io.Ausgeben("Das ist kein Preis; die Ware zaehlt nicht.\n");
      continue;
    }
    posten.push_back({ware, preis});
  }
  io.Ausgeben("Mehrwertsteuer ausweisen? (true/false): ");
  const bool steuer = io.LeseBoolean();

  double summe = 0;
  io.Ausgeben("\n");
  for (const Posten& p : posten) {
    io.FormatiertAusgeben("%-20s %8.2f EUR\n", p.ware, p.preis);
    summe += p.preis;
  }
  io.FormatiertAusgeben("%-20s %8.2f EUR\n", "Summe", summe);
  if (steuer) io.FormatiertAusgeben("%-20s %8.2f EUR\n", "darin 19 % MwSt.", summe - summe / 1.19);
  io.Schliessen();
}
