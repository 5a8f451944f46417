// SPDX-License-Identifier: MIT
#include "einUndAusgabe/Konsole.h"

#include <csignal>
#include <unistd.h>

#include "einUndAusgabe/KonsolePosix.h"

namespace {

struct Kernel {
  ssize_t lies(int deskriptor, char* ziel, std::size_t laenge) { return ::read(deskriptor, ziel, laenge); }
  ssize_t schreibe(int deskriptor, const char* text, std::size_t laenge) { return ::write(deskriptor, text, laenge); }
  void warte(int deskriptor, short ereignis) {
    pollfd abfrage{deskriptor, ereignis, 0};
    ::poll(&abfrage, 1, -1);
  }
};

// A write to a pipe without a reader would otherwise kill the process with
// SIGPIPE; ignored, the write just fails with EPIPE like any other.
void ignoriereSigpipe() {
  static const bool erledigt = [] {
    std::signal(SIGPIPE, SIG_IGN);
    return true;
  }();
  (void)erledigt;
}

}  // namespace

std::ptrdiff_t LeseStandardeingabe(std::span<char> puffer) {
  Kernel kernel;
  return konsole::Lies(kernel, STDIN_FILENO, puffer.data(), puffer.size());
}

void SchreibeStandardausgabe(std::string_view text) {
  ignoriereSigpipe();
  Kernel kernel;
  konsole::Schreibe(kernel, STDOUT_FILENO, text);
}
