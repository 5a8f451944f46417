// Runs the built program with prepared standard streams and collects every
// byte it writes.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

enum class Eingabeart {
  Datei,             // a regular file holding the input
  Rohr,              // a pipe the test writes the input into
  NichtBlockierend,  // the same pipe with O_NONBLOCK set on the program's end
  Geschlossen,       // descriptor 0 not open
  Verzeichnis,       // a directory opened for reading
};

enum class Ausgabeart {
  Rohr,         // a pipe the test reads
  Geschlossen,  // descriptor 1 not open
  Voll,         // /dev/full: every write fails with ENOSPC
};

struct Aufruf {
  std::string eingabe;
  Eingabeart eingabeart = Eingabeart::Datei;
  Ausgabeart ausgabeart = Ausgabeart::Rohr;
  // With a pipe: pieces of random size up to this, with short pauses between
  // them, so lines arrive split at random points; 0 writes all as fast as it can.
  std::size_t groesstesStueck = 0;
  // The test closes its end of the output pipe after this many bytes.
  std::optional<std::size_t> leserGehtNach;
};

struct Lauf {
  std::string ausgabe;
  std::string fehler;
  int status = -1;           // as waitpid gives it
  bool abgebrochen = false;  // killed because it did not end in time
};

// Everything a run should end with: exit status 0 and nothing on standard
// error (under Wine, which writes its own messages there, only the status).
bool SauberBeendet(const Lauf& lauf);

Lauf Starte(const Aufruf& aufruf);

// The program on a new pseudo-terminal, typed at as a person would.
class Terminal {
 public:
  Terminal();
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
