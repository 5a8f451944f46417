#include "einUndAusgabe/Konsole.h"

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <unistd.h>

namespace {

void warteAuf(int deskriptor, short ereignis) {
  pollfd abfrage{deskriptor, ereignis, 0};
  ::poll(&abfrage, 1, -1);
}

bool mussWarten(int fehler) { return fehler == EAGAIN || fehler == EWOULDBLOCK; }

// A write to a pipe without a reader would otherwise kill the process with
// SIGPIPE; ignored, the write just fails with EPIPE like any other.
void ignoriereSigpipe() {
  static const bool erledigt = [] {
    std::signal(SIGPIPE, SIG_IGN);
    return true;
  }();
  (void)erledigt;
}

// Goes on after a write of the text that gave geschrieben: past a partial
// write, after an interruption, and once the descriptor can take more.
// Gives up at the first real failure.
void schreibeRest(std::string_view text, ssize_t geschrieben) {
  for (;;) {
    if (geschrieben > 0) {
      text.remove_prefix(static_cast<std::size_t>(geschrieben));
      if (text.empty()) return;
    } else if (geschrieben < 0 && mussWarten(errno)) {
      warteAuf(STDOUT_FILENO, POLLOUT);
    } else if (geschrieben == 0 || errno != EINTR) {
      return;
    }
    geschrieben = ::write(STDOUT_FILENO, text.data(), text.size());
  }
}

}  // namespace

std::ptrdiff_t LeseStandardeingabe(std::span<char> puffer) {
  for (;;) {
    const ssize_t gelesen = ::read(STDIN_FILENO, puffer.data(), puffer.size());
    if (gelesen >= 0) return gelesen;
    if (errno == EINTR) continue;
    if (mussWarten(errno)) {
      warteAuf(STDIN_FILENO, POLLIN);
      continue;
    }
    return -1;
  }
}

void SchreibeStandardausgabe(std::string_view text) {
  ignoriereSigpipe();
  if (text.empty()) return;
  const ssize_t geschrieben = ::write(STDOUT_FILENO, text.data(), text.size());
  // The usual case, kept short: the whole text went in one go.
  if (geschrieben == static_cast<ssize_t>(text.size())) return;
  schreibeRest(text, geschrieben);
}
