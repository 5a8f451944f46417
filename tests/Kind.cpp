// SPDX-License-Identifier: MIT
#include "Kind.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

// Chooses the program under test and prepares descriptors and signals on both sides of a fork.
// Choices read from the environment are made once and kept, so later changes to it go unnoticed.
extern char** environ;

const char* Programm() {
  static const char* const pfad = [] {
    const char* anderes = std::getenv("STATISTIK_PROGRAMM");
    return anderes != nullptr && *anderes != '\0' ? anderes : STATISTIK_PROGRAMM;
  }();
  return pfad;
}

bool UnterWine() {
  static const bool ja = [] {
    const char* wert = std::getenv("STATISTIK_UNTER_WINE");
    return wert != nullptr && *wert != '\0';
  }();
  return ja;
}

void BelegeStandardkanaele() {
  for (int kanal = 0; kanal <= 2; ++kanal) {
    // open takes the lowest free descriptor, so going upwards fills each gap with its own number.
    if (::fcntl(kanal, F_GETFD) < 0) ::open("/dev/null", O_RDWR);
  }
  std::signal(SIGPIPE, SIG_IGN);
}

void Rohr(int (&enden)[2]) {
  // pipe2 with O_CLOEXEC would do it in one step, but macOS lacks it.
  if (::pipe(enden) < 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
  for (const int ende : enden) ::fcntl(ende, F_SETFD, FD_CLOEXEC);
}

void WerdeZumProgramm(const char* pfad) {
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  // An ignored signal stays ignored across execve, so SIGPIPE must be reset here; the calls for
  // SIGKILL and SIGSTOP merely fail.
  for (int signal = 1; signal < NSIG; ++signal) ::sigaction(signal, &standard, nullptr);
  sigset_t keine;
  sigemptyset(&keine);
  ::sigprocmask(SIG_SETMASK, &keine, nullptr);
  char* argumente[] = {const_cast<char*>(pfad), nullptr};
  ::execve(pfad, argumente, environ);
  ::_exit(127);
}

int MillisekundenBis(Uhr::time_point zeitpunkt) {
  // Rounding up turns 0.4 ms into 1, so poll does not spin on 0; a past time gives 0, since a
  // negative timeout would wait forever.
  const auto rest = std::chrono::ceil<std::chrono::milliseconds>(zeitpunkt - Uhr::now()).count();
  return static_cast<int>(std::max<decltype(rest)>(rest, 0));
}
