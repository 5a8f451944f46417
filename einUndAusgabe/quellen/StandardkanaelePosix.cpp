// SPDX-License-Identifier: MIT
#include <cerrno>
#include <poll.h>
#include <unistd.h>

#include "Standardkanaele.h"
#include "Kanalschleifen.h"
#include "SystemPosix.h"
#include "Uebersetzer.h"

namespace einUndAusgabe::quellen {
namespace {

struct Systemaufrufe {
  std::ptrdiff_t lies(char* ziel, std::size_t laenge) { return ::read(STDIN_FILENO, ziel, laenge); }
  std::ptrdiff_t schreibe(const char* text, std::size_t laenge) { return ::write(STDOUT_FILENO, text, laenge); }
  int fehler() { return errno; }
  // Rarely needed, and kept out of the loops so that they need no room for it.
  EINUNDAUSGABE_NICHT_EINGEBETTET void warte(bool schreiben) {
    pollfd abfrage{schreiben ? STDOUT_FILENO : STDIN_FILENO, static_cast<short>(schreiben ? POLLOUT : POLLIN), 0};
    ::poll(&abfrage, 1, -1);
  }
};

}  // namespace

std::ptrdiff_t LiesStandardeingabe(std::span<char> puffer) {
  Systemaufrufe aufrufe;
  kanal::Posix<Systemaufrufe> system{aufrufe};
  return kanal::Lies(system, puffer);
}

void GibAus(std::string_view text) {
  Systemaufrufe aufrufe;
  kanal::Posix<Systemaufrufe> system{aufrufe};
  kanal::GibAus(system, text);
}

}  // namespace einUndAusgabe::quellen
