// SPDX-License-Identifier: MIT
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "Konsole.h"
#include "Konsolenschleifen.h"

namespace einUndAusgabe::intern {
namespace {

static_assert(konsole::kWindowsRohrZu == ERROR_BROKEN_PIPE && konsole::kWindowsAbgebrochen == ERROR_OPERATION_ABORTED);

// Reads and writes go to the standard handles themselves, past the C
// runtime, so that its text mode can neither add nor drop a carriage
// return: the bytes are those of the POSIX build. A missing handle makes
// every call fail.
struct Aufrufe {
  static bool gueltig(HANDLE handle) { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }

  bool lies(char* ziel, unsigned long anzahl, unsigned long& gelesen) {
    const HANDLE eingabe = ::GetStdHandle(STD_INPUT_HANDLE);
    DWORD fertig = 0;
    if (!gueltig(eingabe)) {
      ::SetLastError(ERROR_INVALID_HANDLE);
      return false;
    }
    const bool erfolg = ::ReadFile(eingabe, ziel, anzahl, &fertig, nullptr);
    gelesen = fertig;
    return erfolg;
  }
  bool schreibe(const char* text, unsigned long anzahl, unsigned long& geschrieben) {
    const HANDLE ausgabe = ::GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD fertig = 0;
    if (!gueltig(ausgabe)) return false;
    const bool erfolg = ::WriteFile(ausgabe, text, anzahl, &fertig, nullptr);
    geschrieben = fertig;
    return erfolg;
  }
  unsigned long letzterFehler() { return ::GetLastError(); }
};

}  // namespace

std::ptrdiff_t LeseStandardeingabe(std::span<char> puffer) {
  Aufrufe aufrufe;
  konsole::Windows<Aufrufe> system{aufrufe};
  return konsole::Lies(system, puffer);
}

void GibAus(std::string_view text) {
  Aufrufe aufrufe;
  konsole::Windows<Aufrufe> system{aufrufe};
  konsole::GibAus(system, text);
}

}  // namespace einUndAusgabe::intern
