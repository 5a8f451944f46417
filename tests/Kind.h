// SPDX-License-Identifier: MIT
// Starting the built program as a child process, shared by the stream runner
// (Prozess.h) and the terminal driver (Terminal.h).
#pragma once

#include <chrono>
#include <string>

using Uhr = std::chrono::steady_clock;

// The program under test: the one built beside the tests, unless the
// environment's STATISTIK_PROGRAMM names another (such as a starter that runs
// the Windows build under Wine).
const char* Programm();

// Set when the program runs under Wine (STATISTIK_UNTER_WINE): standard error
// then carries Wine's own messages, and Wine now and then fails to start a
// program at all.
bool UnterWine();

// The test itself may run with standard streams closed (as under CI); then
// the next pipe would take descriptor 0, 1 or 2 and land in the child in the
// wrong place. Fills such gaps with /dev/null, and keeps a write to a child
// that has ended from killing the test.
void BelegeStandardkanaele();

// Makes a pipe whose ends are closed in every program the test starts.
void Rohr(int (&enden)[2]);

// In a child just forked, with its standard streams in place: the signal
// handling of an ordinary shell command (default actions, nothing blocked,
// whatever the test process had set), then the program at pfad (from
// Programm(), asked before the fork). Makes only calls that
// are safe after fork in a process with threads.
[[noreturn]] void WerdeZumProgramm(const char* pfad);

// Milliseconds until the time point, at least 0, for poll.
int MillisekundenBis(Uhr::time_point zeitpunkt);
