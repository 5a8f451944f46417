// SPDX-License-Identifier: MIT
// Starting a program under test as a child process, shared by the stream
// runner (Prozess.h) and the terminal driver (Terminal.h).
#pragma once

#include <chrono>
#include <string>

using Uhr = std::chrono::steady_clock;

// The command that starts a program under test.
struct Befehl {
  const char* argumente[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};  // ended by a null pointer
};

// The program with up to two arguments, with the starter in front of it if
// there is one: the environment's EINUNDAUSGABE_STARTER, or the build's
// emulator (qemu-user for another CPU, Wine), which runs the program given
// to it as its first argument.
Befehl MitStarter(const char* programm, const char* argument = nullptr, const char* zweites = nullptr);

// The program the environment variable names, if it names one, else sonst:
// how a check runs the same tests against another build of a program.
const char* AusDerUmgebung(const char* name, const char* sonst);

// The test itself may run with standard streams closed (as under CI); then
// the next pipe would take descriptor 0, 1 or 2 and land in the child in the
// wrong place. Fills such gaps with /dev/null, and keeps a write to a child
// that has ended from killing the test.
void BelegeStandardkanaele();

// Makes a pipe whose ends are closed in every program the test starts.
void OeffnePipe(int (&enden)[2]);

// In a child just forked, with its standard streams in place: the signal
// handling of an ordinary shell command (default actions, nothing blocked,
// whatever the test process had set), then the command (made before the
// fork). Makes only calls that are safe after fork in a
// process with threads.
[[noreturn]] void WerdeZumProgramm(const Befehl& befehl);

// Milliseconds until the time point, at least 0, for poll.
int MillisekundenBis(Uhr::time_point zeitpunkt);
