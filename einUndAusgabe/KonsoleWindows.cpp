#include "einUndAusgabe/Konsole.h"

#include <algorithm>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

// ReadFile and WriteFile take a DWORD count; larger requests are split.
constexpr std::size_t kGroessterAuftrag = 1u << 30;

bool gueltig(HANDLE handle) { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }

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
