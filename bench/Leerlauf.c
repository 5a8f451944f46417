/* SPDX-License-Identifier: MIT */
/* The floor for the throughput benchmark: the reads and writes that statistik
 * makes for decimals without an exponent, and next to no computing. It reads
 * 4 KiB at a time, writes the prompt before each line and a statistics line
 * of typical length after each value within [-100, 100], stops at -1, then
 * writes the closing note in its four pieces and reads once more. A line cut
 * by a read is moved to the front and completed by the next read. */
#include <string.h>
#include <unistd.h>

enum { kLeseblock = 4096 };

static const char kFrage[] = "Geben Sie einen Wert ein: ";
static const char kStatistik[] = "Minimum: -99.999000  Maximum: 99.999968  Schnitt: 0.134931\n";
static const char* const kSchluss[] = {
    "\nDamit sich dieses Fenster nicht sofort schliesst",
    "\nmuss anders als bei Ihrem Java-Programm die ",
    "\n<Return>-Taste zum Beenden und Schliessen des Fensters",
    "\ngedrueckt werden.\n",
};

static void schreibe(const char* text, size_t laenge) { (void)!write(1, text, laenge); }

/* Within [-100, 100], judged by the integer part and whether any fraction
 * digit is not zero. */
static int imBereich(const char* zeile, const char* ende) {
  if (zeile < ende && *zeile == '-') ++zeile;
  unsigned ganz = 0;
  while (zeile < ende && *zeile >= '0' && *zeile <= '9' && ganz <= 100) ganz = ganz * 10 + (unsigned)(*zeile++ - '0');
  if (ganz < 100) return 1;
  if (ganz > 100) return 0;
  for (; zeile < ende; ++zeile) {
    if (*zeile >= '1' && *zeile <= '9') return 0;
  }
  return 1;
}

int main(void) {
  static char puffer[2 * kLeseblock];
  size_t rest = 0;
  int weiter = 1;
  while (weiter) {
    const ssize_t gelesen = read(0, puffer + rest, kLeseblock);
    if (gelesen <= 0) {
      schreibe(kFrage, sizeof kFrage - 1);
      break;
    }
    const char* zeile = puffer;
    const char* const ende = puffer + rest + gelesen;
    while (weiter && zeile < ende) {
      const char* zeilenende = memchr(zeile, '\n', (size_t)(ende - zeile));
      if (zeilenende == NULL) break;
      schreibe(kFrage, sizeof kFrage - 1);
      if (zeilenende - zeile == 2 && zeile[0] == '-' && zeile[1] == '1') {
        weiter = 0;
      } else if (imBereich(zeile, zeilenende)) {
        schreibe(kStatistik, sizeof kStatistik - 1);
      }
      zeile = zeilenende + 1;
    }
    rest = (size_t)(ende - zeile);
    memmove(puffer, zeile, rest);
  }
  for (size_t i = 0; i < sizeof kSchluss / sizeof kSchluss[0]; ++i) schreibe(kSchluss[i], strlen(kSchluss[i]));
  (void)!read(0, puffer, sizeof puffer);
  return 0;
}
