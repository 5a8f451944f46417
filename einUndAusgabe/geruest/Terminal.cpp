// SPDX-License-Identifier: MIT
#include "Terminal.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utility>
// forkpty's header differs between systems; the build names the one there is.
#include EINUNDAUSGABE_PTY_KOPF

#include "Kind.h"

// Starts a program on a pseudo-terminal of 24 rows and 80 columns and drives it from the
// controlling side. What the program shows is gathered in neu by liesEinmal; Lies hands out a
// given length from its front, Sammle all of it. LaeuftNoch fills status when waitpid collects the
// child, and Ende and the destructor go by that.
Terminal::Terminal(const Befehl& befehl) {
  BelegeStandardkanaele();
  winsize groesse{};
  groesse.ws_row = 24;
  groesse.ws_col = 80;
  prozess = ::forkpty(&steuerung, nullptr, nullptr, &groesse);
  if (prozess < 0) throw std::runtime_error(std::string("forkpty: ") + std::strerror(errno));
  if (prozess == 0) WerdeZumProgramm(befehl);
  ::fcntl(steuerung, F_SETFD, FD_CLOEXEC);
}

Terminal::~Terminal() {
  // Once status is set the child has been collected, and its process number may already belong to
  // another process.
  if (!status) {
    ::kill(prozess, SIGKILL);
    ::waitpid(prozess, nullptr, 0);
  }
  ::close(steuerung);
}

void Terminal::Tippe(std::string_view tasten) {
  while (!tasten.empty()) {
    const ssize_t n = ::write(steuerung, tasten.data(), tasten.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw std::runtime_error(std::string("write to terminal: ") + std::strerror(errno));
    // A write may take only part of the keys; the rest goes out in the next round.
    tasten.remove_prefix(static_cast<std::size_t>(n));
  }
}

bool Terminal::liesEinmal(std::chrono::milliseconds warte) {
  pollfd abfrage{steuerung, POLLIN, 0};
  if (::poll(&abfrage, 1, static_cast<int>(warte.count())) <= 0) return false;
  char puffer[4096];
  const ssize_t n = ::read(steuerung, puffer, sizeof puffer);
  // Once the program has ended and the terminal's other side is closed, reads fail with EIO.
  if (n <= 0) return false;
  neu.append(puffer, static_cast<std::size_t>(n));
  return true;
}

std::string Terminal::Lies(std::size_t laenge, std::chrono::milliseconds frist) {
  const auto ende = Uhr::now() + frist;
  while (neu.size() < laenge && Uhr::now() < ende) {
    // A failed read alone does not end the wait, since it may be a mere timeout; it ends once the
    // program has ended too.
    if (!liesEinmal(std::chrono::milliseconds(MillisekundenBis(ende))) && !LaeuftNoch()) break;
  }
  // Bytes beyond laenge stay for the next call: from "abcde", a length of 3 gives "abc" and keeps
  // "de".
  std::string teil = neu.substr(0, laenge);
  neu.erase(0, teil.size());
  return teil;
}

std::string Terminal::Sammle(std::chrono::milliseconds dauer) {
  const auto ende = Uhr::now() + dauer;
  while (Uhr::now() < ende) liesEinmal(std::chrono::milliseconds(MillisekundenBis(ende)));
  return std::exchange(neu, {});
}

bool Terminal::LaeuftNoch() {
  if (status) return false;
  int ergebnis = 0;
  // waitpid gives the status of a child only once, so it is kept here.
  if (::waitpid(prozess, &ergebnis, WNOHANG) == prozess) status = ergebnis;
  return !status;
}

std::optional<int> Terminal::Ende(std::chrono::milliseconds frist) {
  const auto ende = Uhr::now() + frist;
  while (LaeuftNoch() && Uhr::now() < ende) {
    // Keep reading so that the program never blocks on a full terminal.
    if (!liesEinmal(std::chrono::milliseconds(10))) ::usleep(1000);
  }
  // Empty if the time ran out, with the program still running. Output read meanwhile stays in neu
  // for Lies or Sammle.
  return status;
}
