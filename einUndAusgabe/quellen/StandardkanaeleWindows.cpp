// SPDX-License-Identifier: MIT
// Without min and max as macros, which the SDK's headers define in C++ too.
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdint>

#include "Standardkanaele.h"
#include "Kanalschleifen.h"
#include "SystemWindows.h"

namespace einUndAusgabe::quellen {
namespace {

static_assert(kanal::kWindowsPipeZu == ERROR_BROKEN_PIPE && kanal::kWindowsAbgebrochen == ERROR_OPERATION_ABORTED &&
              kanal::kWindowsKeinHandle == ERROR_INVALID_HANDLE && kanal::kWindowsZeichentyp == FILE_TYPE_CHAR);
static_assert(sizeof(wchar_t) == sizeof(char16_t));

// Reads and writes go to the standard handles themselves, past the C
// runtime, so that its text mode can neither add nor drop a carriage
// return: the bytes are those of the POSIX build. A missing handle makes
// every call fail.
struct Systemaufrufe {
  static bool gueltig(HANDLE handle) { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }
  static kanal::Handleart art(HANDLE handle) {
    DWORD modus = 0;
    if (!gueltig(handle)) return kanal::HandleartAus(false, FILE_TYPE_UNKNOWN);
    // A console's file type does not change what it is, so it is not asked.
    const bool konsolenmodus = ::GetConsoleMode(handle, &modus) != 0;
    return kanal::HandleartAus(konsolenmodus, konsolenmodus ? FILE_TYPE_CHAR : ::GetFileType(handle));
  }

  std::uintptr_t eingabeHandle() { return reinterpret_cast<std::uintptr_t>(::GetStdHandle(STD_INPUT_HANDLE)); }
  std::uintptr_t ausgabeHandle() { return reinterpret_cast<std::uintptr_t>(::GetStdHandle(STD_OUTPUT_HANDLE)); }
  kanal::Handleart artDerEingabe() { return art(::GetStdHandle(STD_INPUT_HANDLE)); }
  kanal::Handleart artDerAusgabe() { return art(::GetStdHandle(STD_OUTPUT_HANDLE)); }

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
  bool liesKonsole(char16_t* ziel, unsigned long anzahl, unsigned long& gelesen) {
    DWORD fertig = 0;
    const bool erfolg = ::ReadConsoleW(::GetStdHandle(STD_INPUT_HANDLE), ziel, anzahl, &fertig, nullptr);
    gelesen = fertig;
    return erfolg;
  }
  bool schreibeKonsole(const char16_t* text, unsigned long anzahl, unsigned long& geschrieben) {
    DWORD fertig = 0;
    const bool erfolg = ::WriteConsoleW(::GetStdHandle(STD_OUTPUT_HANDLE), reinterpret_cast<const wchar_t*>(text),
                                        anzahl, &fertig, nullptr);
    geschrieben = fertig;
    return erfolg;
  }
  unsigned long letzterFehler() { return ::GetLastError(); }
};

// The console's state for the whole process. At the end of the program a
// character the last output began and never ended is shown as U+FFFD.
struct Konsole {
  kanal::Konsolenzustand zustand;
  ~Konsole() {
    Systemaufrufe aufrufe;
    kanal::Windows<Systemaufrufe>{aufrufe, zustand}.schliesseAusgabe();
  }
};
constinit Konsole konsoleDesProzesses;

}  // namespace

std::ptrdiff_t LiesStandardeingabe(std::span<char> puffer) {
  Systemaufrufe aufrufe;
  kanal::Windows<Systemaufrufe> system{aufrufe, konsoleDesProzesses.zustand};
  return kanal::Lies(system, puffer);
}

void GibAus(std::string_view text) {
  Systemaufrufe aufrufe;
  kanal::Windows<Systemaufrufe> system{aufrufe, konsoleDesProzesses.zustand};
  kanal::GibAus(system, text);
}

}  // namespace einUndAusgabe::quellen
