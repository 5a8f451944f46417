// statistik: asks for one number after another and, after each one between
// -100 and 100, writes the smallest, the largest and the average so far.
// -1, a line that is no number, or the end of input ends the dialogue.

#include <cstdint>
#include <cstring>
#include <string_view>

#include "einUndAusgabe/EinUndAusgabe.h"
#include "einUndAusgabe/Festkomma.h"
#include "einUndAusgabe/Konsole.h"

namespace {

// Values outside these bounds are skipped without a word.
constexpr double kUntergrenze = -100;
constexpr double kObergrenze = 100;
// The value that ends the dialogue; every unreadable line reads as it, too.
constexpr double kEnde = -1;

// A value in the text of the statistics line: six decimals, as "%f" gives
// them, independent of the locale. Kept for the smallest and the largest
// value, which change far less often than they are written.
class Festtext {
 public:
  void Setze(double wert) { laenge = static_cast<std::size_t>(SchreibeFestkomma(text, wert) - text); }
  std::string_view Ansicht() const { return {text, laenge}; }

 private:
  char text[kFestkommaLaenge]{};
  std::size_t laenge = 0;
};

char* haengeAn(char* ziel, std::string_view text) {
  std::memcpy(ziel, text.data(), text.size());
  return ziel + text.size();
}

// Written in one piece straight to standard output; a failed write is lost.
void schreibeStatistik(const Festtext& min, const Festtext& max, double schnitt) {
  char zeile[3 * kFestkommaLaenge + 32];  // the three numbers and the words
  char* ende = haengeAn(zeile, "Minimum: ");
  ende = haengeAn(ende, min.Ansicht());
  ende = haengeAn(ende, "  Maximum: ");
  ende = haengeAn(ende, max.Ansicht());
  ende = haengeAn(ende, "  Schnitt: ");
  ende = SchreibeFestkomma(ende, schnitt);
  *ende++ = '\n';
  SchreibeStandardausgabe({zeile, static_cast<std::size_t>(ende - zeile)});
}

void werteAuswerten() {
  EinUndAusgabe io = New();
  std::int64_t anzahl = 0;
  double summe = 0;
  double min = 0;
  double max = 0;
  double eingabe = 0;
  Festtext minText;
  Festtext maxText;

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
        minText.Setze(min);
        maxText = minText;
      } else {
        if (eingabe < min) {
          min = eingabe;
          minText.Setze(min);
        }
        if (eingabe > max) {
          max = eingabe;
          maxText.Setze(max);
        }
      }
      schreibeStatistik(minText, maxText, summe / static_cast<double>(anzahl));
    }
  }
}

}  // namespace

int main() {
  werteAuswerten();
  EinUndAusgabe io = New();
  io.Schliessen();
}
