// SPDX-License-Identifier: MIT
// statistik as the tests start it: the program built beside them, or the one
// the environment's STATISTIK_PROGRAMM names (the Windows build under Wine).
#pragma once

#include "Kind.h"
#include "Prozess.h"

inline const Befehl& Programm() {
  static const Befehl befehl = MitStarter(AusDerUmgebung("STATISTIK_PROGRAMM", STATISTIK_PROGRAMM));
  return befehl;
}

// A run of statistik, with the streams still to be chosen.
inline Aufruf ProgrammAufruf() {
  Aufruf aufruf;
  aufruf.programm = Programm();
  return aufruf;
}
