// SPDX-License-Identifier: MIT
// The retry loops of the POSIX console, written against the calls they make
// (read, write and a wait for the descriptor), so that the tests can hand
// them a kernel that takes one byte at a time, interrupts every call or runs
// full. KonsolePosix.cpp gives them the real system calls.
#pragma once

#include <cerrno>
#include <cstddef>
#include <poll.h>
#include <string_view>
#include <sys/types.h>

namespace konsole {

// A non-blocking descriptor that cannot go on now.
inline bool mussWarten(int fehler) { return fehler == EAGAIN || fehler == EWOULDBLOCK; }

// Reads at most laenge bytes: their number, 0 at end of input, -1 when
// reading fails. An interrupted call is made again; a non-blocking descriptor
// is waited on until data comes.
template <class System>
std::ptrdiff_t Lies(System& system, int deskriptor, char* ziel, std::size_t laenge) {
  for (;;) {
    const ssize_t gelesen = system.lies(deskriptor, ziel, laenge);
    if (gelesen >= 0) return gelesen;
    if (errno == EINTR) continue;
    if (!mussWarten(errno)) return -1;
    system.warte(deskriptor, POLLIN);
  }
}

// Hands over the whole text: past partial writes of any size, after an
// interruption, and once a non-blocking descriptor can take more. Gives up at
// the first real failure, and at a write that takes nothing.
template <class System>
void Schreibe(System& system, int deskriptor, std::string_view text) {
  while (!text.empty()) {
    const ssize_t geschrieben = system.schreibe(deskriptor, text.data(), text.size());
    if (geschrieben > 0) {
      text.remove_prefix(static_cast<std::size_t>(geschrieben));
    } else if (geschrieben < 0 && mussWarten(errno)) {
      system.warte(deskriptor, POLLOUT);
    } else if (geschrieben == 0 || errno != EINTR) {
      return;
    }
  }
}

}  // namespace konsole
