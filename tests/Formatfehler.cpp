// SPDX-License-Identifier: MIT
// Calls of FormatiertAusgeben whose format does not fit: each must stop the
// compiler with the check's message. The build compiles this file once per
// case (FALL) and expects the message; FALL 0 must compile.
#include "einUndAusgabe/EinUndAusgabe.h"

void aufruf(const EinUndAusgabe& io) {
#if FALL == 0
  io.FormatiertAusgeben("Wert: %d, Schnitt: %f, Name: %s %c %x %% %5.2e %-8s\n", 42, 0.75, "Anna", 'x', 255u, 1.5f,
                        std::string("Bob"));
#elif FALL == 1
  io.FormatiertAusgeben("%d und %d\n", 42);
#elif FALL == 2
  io.FormatiertAusgeben("%d\n", 42, 43);
#elif FALL == 3
  io.FormatiertAusgeben("%f\n", 42);
#elif FALL == 4
  io.FormatiertAusgeben("%d\n", 0.5);
#elif FALL == 5
  io.FormatiertAusgeben("%s\n", 42);
#elif FALL == 6
  io.FormatiertAusgeben("%n\n", 42);
#elif FALL == 7
  io.FormatiertAusgeben("%*d\n", 5, 42);
#elif FALL == 8
  io.FormatiertAusgeben("%hhd\n", 300);
#elif FALL == 9
  io.FormatiertAusgeben("%#d\n", 42);
#elif FALL == 10
  io.FormatiertAusgeben("%5\n", 42);
#elif FALL == 11
  io.FormatiertAusgeben("%99999d\n", 42);
#elif FALL == 12
  struct Eigenes {};
  io.FormatiertAusgeben("%d\n", Eigenes{});
#endif
}
