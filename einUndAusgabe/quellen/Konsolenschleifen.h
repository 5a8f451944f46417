// SPDX-License-Identifier: MIT
// The retry loops of the console, and how the calls of each kind of system
// answer, written against those calls as template parameters: the tests hand
// them a kernel that takes one byte at a time, interrupts every call or runs
// full, and KonsolePosix.cpp and KonsoleWindows.cpp give them the real ones.
#pragma once

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <span>
#include <string_view>

namespace einUndAusgabe::intern::konsole {

// How a call ended besides the bytes it moved.
enum class Stoerung : unsigned char {
  Keine,         // done; for a read, no bytes mean the end of input
  Unterbrochen,  // to be made again at once
  MussWarten,    // a non-blocking stream that cannot go on now
  Fehler,        // failed for good
};

struct Antwort {
  std::size_t anzahl = 0;
  Stoerung stoerung = Stoerung::Keine;
};

// Reads into ziel: the number of bytes, 0 at end of input, -1 when reading
// fails. An interrupted call is made again; a stream that must wait is
// waited on until data comes.
template <class System>
std::ptrdiff_t Lies(System& system, std::span<char> ziel) {
  for (;;) {
    const Antwort antwort = system.lies(ziel);
    switch (antwort.stoerung) {
      case Stoerung::Keine: return static_cast<std::ptrdiff_t>(antwort.anzahl);
      case Stoerung::Unterbrochen: break;
      case Stoerung::MussWarten: system.warteAufEingabe(); break;
      case Stoerung::Fehler: return -1;
    }
  }
}

// Hands over the whole text: past partial writes of any size, after an
// interruption, and once a stream that must wait can take more. Gives up at
// the first real failure, and at a write that takes nothing.
template <class System>
void GibAus(System& system, std::string_view text) {
  while (!text.empty()) {
    const Antwort antwort = system.schreibe(text);
    switch (antwort.stoerung) {
      case Stoerung::Keine:
        if (antwort.anzahl == 0) return;
        text.remove_prefix(std::min(antwort.anzahl, text.size()));
        break;
      case Stoerung::Unterbrochen: break;
      case Stoerung::MussWarten: system.warteAufAusgabe(); break;
      case Stoerung::Fehler: return;
    }
  }
}

// POSIX: read, write and poll on descriptors 0 and 1. Aufrufe gives them as
// lies(char*, size) and schreibe(const char*, size) with the system's result,
// fehler() as errno after a call that failed, and warte(for writing).
inline Antwort AusPosix(std::ptrdiff_t ergebnis, int fehler) {
  if (fehler == EINTR) return {0, Stoerung::Unterbrochen};
  if (fehler == EAGAIN || fehler == EWOULDBLOCK) return {0, Stoerung::MussWarten};
  return {static_cast<std::size_t>(ergebnis), Stoerung::Fehler};
}

template <class Aufrufe>
struct Posix {
  Aufrufe& aufrufe;

  Antwort lies(std::span<char> ziel) { return antwort(aufrufe.lies(ziel.data(), ziel.size())); }
  Antwort schreibe(std::string_view text) { return antwort(aufrufe.schreibe(text.data(), text.size())); }
  void warteAufEingabe() { aufrufe.warte(false); }
  void warteAufAusgabe() { aufrufe.warte(true); }

 private:
  // errno is asked only after a call that failed.
  Antwort antwort(std::ptrdiff_t ergebnis) {
    if (ergebnis >= 0) return {static_cast<std::size_t>(ergebnis), Stoerung::Keine};
    return AusPosix(ergebnis, aufrufe.fehler());
  }
};

// Windows: ReadFile and WriteFile on the standard handles, which never
// interrupt and never ask to wait. Aufrufe gives them as lies(char*, count,
// &done) and schreibe(const char*, count, &done) with their BOOL, and
// letzterFehler() as GetLastError.
inline constexpr unsigned long kWindowsRohrZu = 109;         // ERROR_BROKEN_PIPE
inline constexpr unsigned long kWindowsAbgebrochen = 995;    // ERROR_OPERATION_ABORTED
// ReadFile and WriteFile take a 32-bit count; larger requests are split.
inline constexpr std::size_t kWindowsGroessterAuftrag = std::size_t{1} << 30;

template <class Aufrufe>
struct Windows {
  Aufrufe& aufrufe;

  static unsigned long auftrag(std::size_t anzahl) {
    return static_cast<unsigned long>(std::min(anzahl, kWindowsGroessterAuftrag));
  }

  Antwort lies(std::span<char> ziel) {
    unsigned long gelesen = 0;
    if (aufrufe.lies(ziel.data(), auftrag(ziel.size()), gelesen)) return {gelesen, Stoerung::Keine};
    switch (aufrufe.letzterFehler()) {
      // The writing end of a pipe was closed: that is the pipe's end of input.
      case kWindowsRohrZu: return {0, Stoerung::Keine};
      // Ctrl-C cancels a console read before its handler ends the process;
      // asking again keeps the reading from mistaking it for end of input.
      case kWindowsAbgebrochen: return {0, Stoerung::Unterbrochen};
      default: return {0, Stoerung::Fehler};
    }
  }
  Antwort schreibe(std::string_view text) {
    unsigned long geschrieben = 0;
    if (!aufrufe.schreibe(text.data(), auftrag(text.size()), geschrieben)) return {0, Stoerung::Fehler};
    return {geschrieben, Stoerung::Keine};
  }
  void warteAufEingabe() {}
  void warteAufAusgabe() {}
};

}  // namespace einUndAusgabe::intern::konsole
