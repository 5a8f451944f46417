// statistik: asks for one number after another and, after each one between
// -100 and 100, writes the smallest, the largest and the average so far.
// -1, a line that is no number, or the end of input ends the dialogue.

#include <charconv>
#include <cstdint>
#include <string>

#include "einUndAusgabe/EinUndAusgabe.h"
#include "einUndAusgabe/Konsole.h"

namespace {

// Values outside these bounds are skipped without a word.
constexpr double kUntergrenze = -100;
constexpr double kObergrenze = 100;
// The value that ends the dialogue; every unreadable line reads as it, too.
constexpr double kEnde = -1;

// Six decimals, as "%f" gives them, independent of the locale.
void haengeFestAn(std::string& zeile, double wert) {
  char text[320];  // sign, 309 integer digits, point and six decimals
  const auto [ende, fehler] = std::to_chars(text, text + sizeof text, wert, std::chars_format::fixed, 6);
  if (fehler == std::errc{}) zeile.append(text, ende);
}

// Written in one piece straight to standard output; a failed write is lost.
void schreibeStatistik(double min, double max, double schnitt) {
  std::string zeile = "Minimum: ";
  haengeFestAn(zeile, min);
  zeile += "  Maximum: ";
  haengeFestAn(zeile, max);
  zeile += "  Schnitt: ";
  haengeFestAn(zeile, schnitt);
  zeile += '\n';
  SchreibeStandardausgabe(zeile);
}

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
      schreibeStatistik(min, max, summe / static_cast<double>(anzahl));
    }
  }
}

}  // namespace

int main() {
  werteAuswerten();
  EinUndAusgabe io = New();
  io.Schliessen();
}
