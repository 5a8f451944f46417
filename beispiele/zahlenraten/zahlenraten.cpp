// SPDX-License-Identifier: MIT
// Zahlenraten: der Rechner denkt sich eine Zahl von 1 bis 100, man raet, bis
// sie getroffen ist oder die Eingabe zu Ende ist, und erfaehrt nach jedem
// Versuch, ob sie groesser oder kleiner ist.
#include <cstdint>

#include <einUndAusgabe/EinUndAusgabe.h>

int main() {
  EinUndAusgabe io = New();
  const std::int64_t gesucht = io.Zufall(1, 100);
  io.Ausgeben("Ich denke mir eine Zahl von 1 bis 100.\n");
  for (int versuche = 1;; ++versuche) {
    io.Ausgeben("Ihr Tipp: ");
    const std::int64_t tipp = io.LeseInteger();
    if (io.EingabeZuEnde()) {
      io.FormatiertAusgeben("\nSchade, es war die %d.\n", gesucht);
      break;
    }
    if (tipp < 1 || tipp > 100) {
      io.Ausgeben("Bitte eine ganze Zahl von 1 bis 100.\n");
    } else if (tipp < gesucht) {
      io.Ausgeben("Zu klein.\n");
    } else if (tipp > gesucht) {
      io.Ausgeben("Zu gross.\n");
    } else {
      io.FormatiertAusgeben("Richtig, es war die %d, gefunden mit %d Versuchen.\n", gesucht, versuche);
      break;
    }
  }
  io.Schliessen();
}
