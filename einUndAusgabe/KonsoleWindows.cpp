// SPDX-License-Identifier: MIT
#include "einUndAusgabe/Konsole.h"

#include <algorithm>
#include <cstdio>

#include <fcntl.h>
#include <io.h>
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

// ReadFile and WriteFile take a DWORD count; larger requests are split.
constexpr std::size_t kGroessterAuftrag = 1u << 30;

bool gueltig(HANDLE handle) { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }

// Reads and writes below go to the handles themselves, past the C runtime.
// Its descriptors are switched to binary mode as well, at start-up, so that
// nothing in the process can add or drop a CR on these streams: the bytes
// are those of the POSIX build. A missing stream has no descriptor to switch,
// and asking the runtime about one would trip its parameter checks.
void schalteBinaer(DWORD welcher, std::FILE* strom) {
  if (gueltig(::GetStdHandle(welcher))) _setmode(_fileno(strom), _O_BINARY);
}
const bool binaer = [] {
  schalteBinaer(STD_INPUT_HANDLE, stdin);
  schalteBinaer(STD_OUTPUT_HANDLE, stdout);
  return true;
}();

}  // namespace

std::ptrdiff_t LeseStandardeingabe(std::span<char> puffer) {
  const HANDLE eingabe = ::GetStdHandle(STD_INPUT_HANDLE);
  if (!gueltig(eingabe)) return -1;
  const auto umfang = static_cast<DWORD>(std::min(puffer.size(), kGroessterAuftrag));
  for (;;) {
    DWORD gelesen = 0;
    if (::ReadFile(eingabe, puffer.data(), umfang, &gelesen, nullptr)) return gelesen;
    switch (::GetLastError()) {
      // The writing end of a pipe was closed: that is the pipe's end of input.
      case ERROR_BROKEN_PIPE:
        return 0;
      // Ctrl-C cancels a console read before its handler ends the process;
      // asking again keeps the dialogue from mistaking it for end of input.
      case ERROR_OPERATION_ABORTED:
        continue;
      default:
        return -1;
    }
  }
}

void SchreibeStandardausgabe(std::string_view text) {
  const HANDLE ausgabe = ::GetStdHandle(STD_OUTPUT_HANDLE);
  if (!gueltig(ausgabe)) return;
  while (!text.empty()) {
    const auto umfang = static_cast<DWORD>(std::min(text.size(), kGroessterAuftrag));
    DWORD geschrieben = 0;
    if (!::WriteFile(ausgabe, text.data(), umfang, &geschrieben, nullptr) || geschrieben == 0) return;
    text.remove_prefix(geschrieben);
  }
}
