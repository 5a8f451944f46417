// SPDX-License-Identifier: MIT
// The retry loops of the console, written against a system whose calls
// answer as Antwort: SystemPosix.h and SystemWindows.h make the answers of
// each kind of system from its calls, which the tests play (a kernel that
// takes one byte at a time, interrupts every call or runs full) and
// StandardkanaelePosix.cpp and StandardkanaeleWindows.cpp make for real.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>

namespace einUndAusgabe::quellen::kanal {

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

}  // namespace einUndAusgabe::quellen::kanal
