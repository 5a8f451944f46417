// SPDX-License-Identifier: MIT
// How the calls of a POSIX system answer, for the loops of
// Kanalschleifen.h: read, write and poll on descriptors 0 and 1, given as
// a template parameter, so that the tests can play them.
#pragma once

#include <cerrno>
#include <cstddef>
#include <span>
#include <string_view>

#include "Kanalschleifen.h"

namespace einUndAusgabe::quellen::kanal {

// Systemaufrufe gives the calls as lies(char*, size) and schreibe(const
// char*, size) with the system's result, fehler() as errno after a call that
// failed, and warte(for writing).
inline Antwort AusPosix(std::ptrdiff_t ergebnis, int fehler) {
  if (fehler == EINTR) return {0, Stoerung::Unterbrochen};
  if (fehler == EAGAIN || fehler == EWOULDBLOCK) return {0, Stoerung::MussWarten};
  return {static_cast<std::size_t>(ergebnis), Stoerung::Fehler};
}

template <class Systemaufrufe>
struct Posix {
  Systemaufrufe& aufrufe;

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

}  // namespace einUndAusgabe::quellen::kanal
