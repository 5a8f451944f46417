// SPDX-License-Identifier: MIT
// The standard streams: raw reads from standard input and raw writes to
// standard output, with no buffering in between, the only place that reads
// or writes them. StandardkanaelePosix.cpp and StandardkanaeleWindows.cpp
// give them for each kind of system.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace einUndAusgabe::quellen {

// Reads at most puffer.size() bytes from standard input. Gives the number of
// bytes read, 0 at end of input and a negative number when reading fails.
// Interrupted calls are retried; a non-blocking descriptor is waited on.
std::ptrdiff_t LiesStandardeingabe(std::span<char> puffer);

// Hands the whole text to standard output, continuing after partial writes
// and interrupted calls. A failing write loses the rest of the text silently.
void GibAus(std::string_view text);

}  // namespace einUndAusgabe::quellen
