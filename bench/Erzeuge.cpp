// SPDX-License-Identifier: MIT
// Writes benchmark input: COUNT lines of the given kind, then -1.
//   statistikEingaben realistisch|langziffern|hexadezimal|formen COUNT [SEED]

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Eingaben.h"

namespace {

// The program takes values from -100 to 100.
constexpr std::uint64_t kProgrammgrenze = 100;

}  // namespace

int main(int argc, char** argv) {
  const auto art = argc >= 3 ? ZeilenartAusName(argv[1]) : std::nullopt;
  if (!art) {
    std::fprintf(stderr, "usage: %s realistisch|langziffern|hexadezimal|formen COUNT [SEED]\n", argv[0]);
    return 2;
  }
  const unsigned long long anzahl = std::strtoull(argv[2], nullptr, 10);
  Eingaben eingaben(*art, kProgrammgrenze, argc > 3 ? std::strtoull(argv[3], nullptr, 10) : kStandardsaat);
  for (unsigned long long i = 0; i < anzahl; ++i) {
    std::string zeile = eingaben.Naechste();
    zeile += '\n';
    std::fwrite(zeile.data(), 1, zeile.size(), stdout);
  }
  std::fputs("-1\n", stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
