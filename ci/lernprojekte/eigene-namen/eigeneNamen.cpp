// SPDX-License-Identifier: MIT
// A learner's program whose own functions carry names that the library uses
// inside: they must neither clash with the library's nor take its place.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include <einUndAusgabe/EinUndAusgabe.h>

int geschrieben = 0;

void GibAus(std::string_view) { ++geschrieben; }
std::ptrdiff_t LiesStandardeingabe(std::span<char>) { return 0; }
std::uint64_t NaechsteZufallszahl() { return 4; }
char* SchreibeFestkomma(char* ziel, double) { return ziel; }

int main() {
  EinUndAusgabe io = New();
  const std::int64_t n = io.LeseInteger();
  const std::string s = io.LeseString();
  io.FormatiertAusgeben("%d %s|", n + 1, s.c_str());
  const std::int64_t zufall = io.Zufall(1, 1'000'000'000);
  io.FormatiertAusgeben("%d\n", geschrieben + (zufall >= 1 ? 0 : 1));
}
