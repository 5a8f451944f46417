// SPDX-License-Identifier: MIT
// A learner's program that defines the macros of a first course before it
// includes the library, and then uses them with every operation that takes
// a value: the library's headers must not care. Compiled once with the
// standard headers alone (KOPF_STANDARD) to compare.
#define N 10
#define T int
#define MAX 100
#define MIN 0
#define SIZE 5
#define WERT 3
#define ANZAHL 4
#define LAENGE 7

#ifdef KOPF_STANDARD
#include <cstdint>
#include <string>
#include <string_view>

int main() {
  const T feld[N] = {MIN, WERT, ANZAHL, LAENGE, SIZE, MAX};
  return feld[1] - WERT;
}
#else
#include <einUndAusgabe/EinUndAusgabe.h>

int main() {
  EinUndAusgabe io = New();
  const T feld[N] = {MIN, WERT, ANZAHL, LAENGE, SIZE, MAX};
  io.FormatiertAusgeben("%d %d %d %d %d %d %d\n", feld[0], feld[1], feld[2], feld[3], feld[4], feld[5], N);
  io.Ausgeben(feld[1] * LAENGE);
  io.Ausgeben('\n');
  return 0;
}
#endif
