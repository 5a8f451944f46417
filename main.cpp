// SPDX-License-Identifier: MIT
// statistik: asks for one number after another and, after each one between
// -100 and 100, writes the smallest, the largest and the average so far.
// -1, a line that is no number, or the end of input ends the dialogue.

#include <bit>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <string_view>

#include <einUndAusgabe/EinUndAusgabe.h>
#include <einUndAusgabe/Festkomma.h>

namespace {

// Values outside these bounds are skipped without a word.
constexpr double kUntergrenze = -100;
constexpr double kObergrenze = 100;
// The value that ends the dialogue; every unreadable line reads as it, too.
constexpr double kEnde = -1;

// Remembers the "%f" text of the last value it was asked for, and makes it
// anew only when the value changes, told by its bits so that -0 and 0 stay
// apart: the smallest and the largest value change far less often than they
// are shown.
class FestkommaMerker {
 public:
  std::string_view textVon(double wert) {
    if (std::bit_cast<std::uint64_t>(wert) != bits) schreibe(wert);
    return {text, laenge};
  }

 private:
  void schreibe(double wert) {
    bits = std::bit_cast<std::uint64_t>(wert);
    laenge = static_cast<std::size_t>(einUndAusgabe::SchreibeFestkomma(text, wert) - text);
  }

  char text[einUndAusgabe::kFestkommaLaenge];
  std::size_t laenge = static_cast<std::size_t>(einUndAusgabe::SchreibeFestkomma(text, 0.0) - text);
  std::uint64_t bits = 0;  // of +0.0
};

char* haengeAn(char* ziel, std::string_view text) {
  std::memcpy(ziel, text.data(), text.size());
  return ziel + text.size();
}

// "Minimum: %f  Maximum: %f  Schnitt: %f\n", put together here and written in
// one piece straight to standard output; a failed write is lost.
void gibStatistikAus(std::string_view min, std::string_view max, double schnitt) {
  char zeile[3 * einUndAusgabe::kFestkommaLaenge + 32];  // the three numbers and the words
  char* ende = haengeAn(zeile, "Minimum: ");
  ende = haengeAn(ende, min);
  ende = haengeAn(ende, "  Maximum: ");
  ende = haengeAn(ende, max);
  ende = haengeAn(ende, "  Schnitt: ");
  ende = einUndAusgabe::SchreibeFestkomma(ende, schnitt);
  *ende++ = '\n';
  einUndAusgabe::Ausgeben({zeile, static_cast<std::size_t>(ende - zeile)});
}

void werteAuswerten() {
  EinUndAusgabe io = New();
  std::int64_t anzahl = 0;
  double summe = 0;
  double min = 0;
  double max = 0;
  double eingabe = 0;
  FestkommaMerker minText;
  FestkommaMerker maxText;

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
      gibStatistikAus(minText.textVon(min), maxText.textVon(max), summe / static_cast<double>(anzahl));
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
