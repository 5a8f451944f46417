// SPDX-License-Identifier: MIT
// statistik: asks for one number after another and, after each one between
// -100 and 100, writes the smallest, the largest and the average so far.
// -1, a line that is no number, or the end of input ends the dialogue.

#include <csignal>
#include <cstdint>

#include <einUndAusgabe/EinUndAusgabe.h>

namespace {

// Values outside these bounds are skipped without a word.
constexpr double kUntergrenze = -100;
constexpr double kObergrenze = 100;
// The value that ends the dialogue; every unreadable line reads as it, too.
constexpr double kEnde = -1;

void werteAuswerten() {
  EinUndAusgabe io = New();
  std::int64_t anzahl = 0;
  double summe = 0;
  double min = 0;
  double max = 0;
  double eingabe = 0;

  while (eingabe != kEnde) {
    io.Ausgeben("Geben Sie einen Wert ein: ");
    eingabe = io.LeseDouble();
    // Also false for NaN, which compares unequal to everything.
    if (eingabe != kEnde && eingabe >= kUntergrenze && eingabe <= kObergrenze) {
      ++anzahl;
      summe += eingabe;
      if (anzahl == 1) {
        min = eingabe;
        max = eingabe;
      } else {
        if (eingabe < min) min = eingabe;
        if (eingabe > max) max = eingabe;
      }
      // Straight to standard output, in one write; a failed write is lost.
      einUndAusgabe::FormatiertAusgeben("Minimum: %f  Maximum: %f  Schnitt: %f\n", min, max,
                                        summe / static_cast<double>(anzahl));
    }
  }
}

}  // namespace

int main() {
#ifdef SIGPIPE
  // When the reader of a pipe on standard output goes away, the writes fail
  // and are lost, and the dialogue runs on to its end, as with any other
  // output that fails: with endless input (yes 5 | statistik | head -c1) it
  // runs until its input ends.
  std::signal(SIGPIPE, SIG_IGN);
#endif
  werteAuswerten();
  EinUndAusgabe io = New();
  io.Schliessen();
}
