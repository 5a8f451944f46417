// SPDX-License-Identifier: MIT
// Starting the built program as a child process, shared by the stream runner
// (Prozess.h) and the terminal driver (Terminal.h).
#pragma once

#include <chrono>
#include <string>

using Uhr = std::chrono::steady_clock;

// The command that starts a program under test, with the starter in front
// of it if there is one: the environment's STATISTIK_STARTER, or the build's
// emulator (qemu-user for another CPU), which runs the program given to it as
// its first argument.
struct Befehl {
  const char* argumente[4] = {nullptr, nullptr, nullptr, nullptr};  // ended by a null pointer
};

// statistik: the program built beside the tests, or the one the
// environment's STATISTIK_PROGRAMM names.
const Befehl& Programm();

// The learner's program built beside the tests (Lernprogramm.cpp), doing what
// art names.
Befehl Lernprogramm(const char* art);

// The test itself may run with standard streams closed (as under CI); then
// the next pipe would take descriptor 0, 1 or 2 and land in the child in the
// wrong place. Fills such gaps with /dev/null, and keeps a write to a child
// that has ended from killing the test.
void BelegeStandardkanaele();

// Makes a pipe whose ends are closed in every program the test starts.
void Rohr(int (&enden)[2]);

// In a child just forked, with its standard streams in place: the signal
// handling of an ordinary shell command (default actions, nothing blocked,
// whatever the test process had set), then the command (from Programm(),
// asked before the fork). Makes only calls that are safe after fork in a
// process with threads.
[[noreturn]] void WerdeZumProgramm(const Befehl& befehl);

// Milliseconds until the time point, at least 0, for poll.
int MillisekundenBis(Uhr::time_point zeitpunkt);
