// SPDX-License-Identifier: MIT
// Calls of FormatiertAusgeben and Ausgeben that must not compile: each must
// stop the compiler with the message that names its problem and the number
// of its conversion or value, among the first lines it prints. The build
// compiles this file once per case (FALL, with the expected message in
// CMakeLists.txt); FALL 0 must compile, and FALL 100 is compiled as C++17.
#include <cstdint>
#include <string>

#include "einUndAusgabe/EinUndAusgabe.h"

enum Farbe { Rot, Gruen };

void aufruf(const EinUndAusgabe& io) {
  [[maybe_unused]] std::string text = "%d\n";
  [[maybe_unused]] const char* zeiger = "%d\n";
#if FALL == 0 || FALL == 100
  io.FormatiertAusgeben("Wert: %d, Schnitt: %f, Name: %s %c %x %% %5.2e %-8s %lld %lf %s\n", 42, 0.75, "Anna", 'x',
                        255u, 1.5f, std::string("Bob"), 7LL, 0.5, true);
  io.FormatiertAusgeben(einUndAusgabe::Laufzeitformat{text}, 1);
  io.FormatiertAusgeben("%4096d%.4096f%-4096s\n", 1, 2.0, "x");
  io.FormatiertAusgeben("%d %x %c % d 100%%\n", Gruen, std::int16_t{-2}, 'x', 5);
  io.FormatiertAusgeben("%d %c %s %u\n", 4294967295u, std::int64_t{65}, zeiger, std::int8_t{-19});
  io.Ausgeben(Gruen);
#elif FALL == 1
  io.FormatiertAusgeben("%d und %d\n", 42);
#elif FALL == 2
  io.FormatiertAusgeben("%d\n", 42, 43);
#elif FALL == 3
  io.FormatiertAusgeben("%f\n", 42);
#elif FALL == 4
  io.FormatiertAusgeben("x %d\n", 0.5);
#elif FALL == 5
  io.FormatiertAusgeben("%d %d %d %d %s\n", 1, 2, 3, 4, 5);
#elif FALL == 6
  io.FormatiertAusgeben("%n\n", 42);
#elif FALL == 7
  io.FormatiertAusgeben("%p", 42);
#elif FALL == 8
  io.FormatiertAusgeben("%*d\n", 5, 42);
#elif FALL == 9
  io.FormatiertAusgeben("%.*d\n", 5, 42);
#elif FALL == 10
  io.FormatiertAusgeben("%hhd\n", 300);
#elif FALL == 11
  io.FormatiertAusgeben("%hd", 3);
#elif FALL == 12
  io.FormatiertAusgeben("%#d\n", 42);
#elif FALL == 13
  io.FormatiertAusgeben("%#c", 'x');
#elif FALL == 14
  io.FormatiertAusgeben("%05c", 'x');
#elif FALL == 15
  io.FormatiertAusgeben("%#s", "a");
#elif FALL == 16
  io.FormatiertAusgeben("%05s", "a");
#elif FALL == 17
  io.FormatiertAusgeben("%.0c", 'x');
#elif FALL == 18
  io.FormatiertAusgeben("%.c", 'x');
#elif FALL == 19
  io.FormatiertAusgeben("%5\n", 42);
#elif FALL == 20
  io.FormatiertAusgeben("%b", 1);
#elif FALL == 21
  io.FormatiertAusgeben("%'d", 1);
#elif FALL == 22
  io.FormatiertAusgeben("%1$d", 1);
#elif FALL == 23
  io.FormatiertAusgeben("%S", "a");
#elif FALL == 24
  io.FormatiertAusgeben("%4097d\n", 42);
#elif FALL == 25
  io.FormatiertAusgeben("%.4097d", 42);
#elif FALL == 26
  io.FormatiertAusgeben("%.5000f", 1.0);
#elif FALL == 27
  io.FormatiertAusgeben("%d %", 1);
#elif FALL == 28
  io.FormatiertAusgeben("%", 1.5);
#elif FALL == 29
  io.FormatiertAusgeben("%-5", 1);
#elif FALL == 30
  io.FormatiertAusgeben("%Ld", 1);
#elif FALL == 31
  io.FormatiertAusgeben("%llf", 1.0);
#elif FALL == 32
  io.FormatiertAusgeben("%jf", 1.0);
#elif FALL == 33
  io.FormatiertAusgeben("%ls", "a");
#elif FALL == 34
  io.FormatiertAusgeben("%lc", 'a');
#elif FALL == 35
  io.FormatiertAusgeben("%Lf", 1.0);
#elif FALL == 36
  io.FormatiertAusgeben("%5%");
#elif FALL == 37
  io.FormatiertAusgeben("%-5%");
#elif FALL == 38
  io.FormatiertAusgeben("%.3%");
#elif FALL == 39
  io.FormatiertAusgeben("%#%");
#elif FALL == 40
  io.FormatiertAusgeben("%0%");
#elif FALL == 41
  struct Eigenes {};
  io.FormatiertAusgeben("%d\n", Eigenes{});
#elif FALL == 42
  io.FormatiertAusgeben("%d %Lf\n", 1, 1.0L);
#elif FALL == 43
  io.FormatiertAusgeben(text, 1);
#elif FALL == 44
  io.FormatiertAusgeben(zeiger, 1);
#elif FALL == 45
  io.FormatiertAusgeben("%d %s", 1, 2.5);
#elif FALL == 46
  io.FormatiertAusgeben("Größe: %d und %d Euro\n", 1, 1.5);
#elif FALL == 47
  io.FormatiertAusgeben("Gr: %d und %d Euro\n", 1, 1.5);
#elif FALL == 48
  io.FormatiertAusgeben("Summe: %d%n", 5);
#elif FALL == 49
  io.FormatiertAusgeben("Antwort: %b\n", true);
#elif FALL == 50
  io.FormatiertAusgeben("Rabatt 10%\n");
#elif FALL == 51
  io.FormatiertAusgeben("10% Rabatt auf %d Euro\n", 5);
#elif FALL == 52
  io.FormatiertAusgeben("%d%% von %d sind %f\n", 1, 2, 3);
#elif FALL == 53
  enum class Ampel { Rot };
  io.FormatiertAusgeben("%d\n", Ampel::Rot);
#elif FALL == 54
  enum class Ampel { Rot };
  io.Ausgeben(Ampel::Rot);
#elif FALL == 55
  enum class Ampel { Rot };
  io.FormatiertAusgeben(einUndAusgabe::Laufzeitformat{text}, Ampel::Rot);
#elif FALL == 56
  io.FormatiertAusgeben("Größe: äöüß ÄÖÜ € %d %s %d\n", 1, "x", "y");
#endif
}
