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

// Covers what a test does on both sides of a fork: beforehand the command is put together and gaps
// in descriptors 0 to 2 are filled, afterwards the child resets its signals and replaces itself
// with the program. WerdeZumProgramm never returns, since a failed execve ends the child with
// status 127.
extern char** environ;

const char* AusDerUmgebung(const char* name, const char* sonst) {
  const char* wert = std::getenv(name);
  return wert != nullptr && *wert != '\0' ? wert : sonst;
}

Befehl MitStarter(const char* programm, const char* argument, const char* zweites) {
  static const char* const starter = AusDerUmgebung("EINUNDAUSGABE_STARTER", EINUNDAUSGABE_STARTER);
  Befehl erg;
  std::size_t stelle = 0;
  // With a starter and two arguments, slots 0 to 3 are filled and slot 4 stays null as the end
  // mark.
  if (*starter != '\0') erg.argumente[stelle++] = starter;
  erg.argumente[stelle++] = programm;
  if (argument != nullptr) {
    erg.argumente[stelle++] = argument;
    erg.argumente[stelle] = zweites;
  }
  return erg;
}

void BelegeStandardkanaele() {
  for (int kanal = 0; kanal <= 2; ++kanal) {
    // open gives the lowest free descriptor, which is kanal itself because the loop goes upwards.
    if (::fcntl(kanal, F_GETFD) < 0) ::open("/dev/null", O_RDWR);
  }
  std::signal(SIGPIPE, SIG_IGN);
}

void OeffnePipe(int (&enden)[2]) {
  // pipe2 with O_CLOEXEC would do it in one step, but macOS lacks it.
  if (::pipe(enden) < 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
  for (const int ende : enden) ::fcntl(ende, F_SETFD, FD_CLOEXEC);
}

void WerdeZumProgramm(const Befehl& befehl) {
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  // Ignored signals stay ignored across execve, so without this the program would inherit the
  // ignored SIGPIPE.
  for (int signal = 1; signal < NSIG; ++signal) ::sigaction(signal, &standard, nullptr);
  sigset_t keine;
  sigemptyset(&keine);
  ::sigprocmask(SIG_SETMASK, &keine, nullptr);
  ::execve(befehl.argumente[0], const_cast<char* const*>(befehl.argumente), environ);
  ::_exit(127);
}

int MillisekundenBis(Uhr::time_point zeitpunkt) {
  // Rounded up, so that 0.4 ms left gives 1 and poll does not spin with a timeout of 0.
  const auto rest = std::chrono::ceil<std::chrono::milliseconds>(zeitpunkt - Uhr::now()).count();
  return static_cast<int>(std::max<decltype(rest)>(rest, 0));
}
