// SPDX-License-Identifier: MIT
// Runs a program under test with prepared standard streams and collects every
// byte it writes.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

#include "Kind.h"

enum class Eingabeart {
  Datei,             // a regular file holding the input
  Pipe,              // a pipe the test writes the input into
  NichtBlockierend,  // the same pipe with O_NONBLOCK set on the program's end
  Geschlossen,       // descriptor 0 not open
  Verzeichnis,       // a directory opened for reading
};

enum class Ausgabeart {
  Pipe,              // a pipe the test reads
  NichtBlockierend,  // the same pipe with O_NONBLOCK set on the program's end
  Geschlossen,       // descriptor 1 not open
  Voll,              // /dev/full: every write fails with ENOSPC
};

// A pause of the test's side of a pipe, at a point of its data.
struct Pause {
  std::size_t nachBytes = 0;
  std::chrono::milliseconds dauer{0};
};

struct Aufruf {
  Befehl programm;  // the program to start
  std::string eingabe;
  Eingabeart eingabeart = Eingabeart::Datei;
  Ausgabeart ausgabeart = Ausgabeart::Pipe;
  // With a pipe: pieces of random size up to this, with short pauses between
  // them, so lines arrive split at random points; 0 writes all in one go.
  std::size_t groesstesStueck = 0;
  // With a pipe: the writer stops once for a while after so many bytes.
  std::optional<Pause> eingabePause;
  // The reader stops once for a while after so many bytes of output.
  std::optional<Pause> ausgabePause;
  // The test closes its end of the output pipe after this many bytes.
  std::optional<std::size_t> leserGehtNach;
};

struct Lauf {
  std::string ausgabe;
  std::string fehler;
  int status = -1;           // as waitpid gives it
  bool abgebrochen = false;  // killed because it did not end in time
  std::chrono::duration<double> wandzeit{0};
  std::chrono::duration<double> rechenzeit{0};  // user and system time of the program
};

// Everything a run should end with: exit status 0 and nothing on standard
// error.
bool SauberBeendet(const Lauf& lauf);

Lauf Starte(const Aufruf& aufruf);
