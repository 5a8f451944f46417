// SPDX-License-Identifier: MIT
// Two programs as a learner writes them with the library, which the tests
// run as processes on files, pipes and a terminal:
//   lernprogramm zeilen   reads whole numbers until input ends, writing each
//                         line's number and value, then how many lines came;
//   lernprogramm endlos   writes the squares 1, 4, 9, ... and never stops;
//   lernprogramm zufall   writes four random numbers over the whole range.
#include <cstdint>
#include <string_view>

#include <einUndAusgabe/EinUndAusgabe.h>

int main(int argc, char** argv) {
  EinUndAusgabe io = New();
  if (argc > 1 && std::string_view(argv[1]) == "endlos") {
    for (std::uint64_t i = 1;; ++i) io.FormatiertAusgeben("%u\n", i * i);
  }
  if (argc > 1 && std::string_view(argv[1]) == "zufall") {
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
