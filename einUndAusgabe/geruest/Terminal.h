// SPDX-License-Identifier: MIT
// A program under test on a new pseudo-terminal, typed at as a person would.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

#include "Kind.h"

class Terminal {
 public:
  explicit Terminal(const Befehl& befehl);
  ~Terminal();
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  void Tippe(std::string_view tasten);
  // What the terminal shows next, waiting until it holds laenge bytes or the
  // time is up (then whatever came).
  std::string Lies(std::size_t laenge, std::chrono::milliseconds frist = std::chrono::seconds(20));
  // Whatever appears within the given time.
  std::string Sammle(std::chrono::milliseconds dauer);
  bool LaeuftNoch();
  // The wait status once the program has ended; nothing if it does not end in time.
  std::optional<int> Ende(std::chrono::milliseconds frist = std::chrono::seconds(20));

 private:
  bool liesEinmal(std::chrono::milliseconds warte);

  int steuerung = -1;
  pid_t prozess = -1;
  std::optional<int> status;
  std::string neu;
};
