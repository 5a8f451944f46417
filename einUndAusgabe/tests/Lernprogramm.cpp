// SPDX-License-Identifier: MIT
// Programs as a learner writes them with the library, which the tests run as
// processes on files, pipes and a terminal:
//   lernprogramm zeilen        reads whole numbers until input ends, writing
//                              each line's number and value, then how many
//                              lines came;
//   lernprogramm lesen PLAN    first what EingabeGueltig and EingabeZuEnde
//                              say before any reading, then one reading per
//                              letter of PLAN (d LeseDouble, f LeseFloat,
//                              i LeseInteger, b LeseBoolean, s LeseString),
//                              each with its value and what the two say;
//   lernprogramm endlos        writes the squares 1, 4, 9, ... and never stops;
//   lernprogramm zufall        writes four random numbers over the whole range.
#include <cstdint>
#include <string_view>

#include <einUndAusgabe/EinUndAusgabe.h>

namespace {

void zeigeStand(const EinUndAusgabe& io) {
  io.FormatiertAusgeben(" gueltig=%d ende=%d\n", io.EingabeGueltig(), io.EingabeZuEnde());
}

void lies(const EinUndAusgabe& io, std::string_view plan) {
  io.Ausgeben("vorher");
  zeigeStand(io);
  for (const char art : plan) {
    io.Ausgeben(art);
    io.Ausgeben(':');
    switch (art) {
      case 'd': io.Ausgeben(io.LeseDouble()); break;
      case 'f': io.Ausgeben(io.LeseFloat()); break;
      case 'i': io.Ausgeben(io.LeseInteger()); break;
      case 'b': io.Ausgeben(io.LeseBoolean()); break;
      default: io.FormatiertAusgeben("[%s]", io.LeseString()); break;
    }
    zeigeStand(io);
  }
}

}  // namespace

int main(int argc, char** argv) {
  EinUndAusgabe io = New();
  const std::string_view art = argc > 1 ? argv[1] : "zeilen";
  if (art == "lesen" && argc > 2) {
    lies(io, argv[2]);
    return 0;
  }
  if (art == "endlos") {
    for (std::uint64_t i = 1;; ++i) io.FormatiertAusgeben("%u\n", i * i);
  }
  if (art == "zufall") {
    for (int i = 0; i < 4; ++i) io.FormatiertAusgeben("%d\n", io.Zufall(INT64_MIN, INT64_MAX));
    return 0;
  }
  std::int64_t zeilen = 0;
  for (;;) {
    const std::int64_t wert = io.LeseInteger();
    if (io.EingabeZuEnde()) break;
    ++zeilen;
    io.FormatiertAusgeben("%d:%d\n", zeilen, wert);
  }
  io.FormatiertAusgeben("Ende nach %d Zeilen\n", zeilen);
}
