// SPDX-License-Identifier: MIT
// The text of a Windows console, which takes and gives UTF-16, against the
// library's byte strings, which are UTF-8: whole characters across calls,
// and U+FFFD for what is no UTF-8, one for each maximal subpart of an
// ill-formed sequence, as Unicode recommends (chapter 3.9). Portable code,
// so that the tests check it on every system.
#pragma once

#include <cstddef>
#include <string_view>

#include "Utf8.h"

namespace einUndAusgabe::quellen::kanal {

inline constexpr char16_t kErsatzzeichen = 0xFFFD;

// The longest UTF-8 sequence less its last byte: what one call may leave for
// the next.
inline constexpr std::size_t kUtf8Rest = kUtf8Laengste - 1;

// UTF-8 into UTF-16 across writes: a sequence that the end of one text cuts
// off waits for the next text, which completes it or shows it as U+FFFD.
class Utf8Wandler {
 public:
  // The UTF-16 of what is left of the last call and then of text, at ziel,
  // which has room for text.size() + kUtf8Rest units; gives the number of
  // units. A cut-off sequence at the end is kept.
  std::size_t Wandle(std::string_view text, char16_t* ziel);

  // What is kept, as U+FFFD at ziel, when nothing will complete it: gives
  // the number of units (0 or 1).
  std::size_t Schliesse(char16_t* ziel);

  bool HatRest() const { return restLaenge != 0; }
  // The bytes kept, as they came.
  std::string_view Rest() const { return {rest, restLaenge}; }

 private:
  char rest[kUtf8Rest] = {};
  std::size_t restLaenge = 0;
};

// UTF-16 into UTF-8 across reads: a high surrogate at the end of one read
// waits for the low one at the start of the next; an unpaired surrogate is
// U+FFFD.
class Utf16Wandler {
 public:
  // The UTF-8 of the units at ziel, which has room for 3 bytes per unit and
  // 3 more (a surrogate left unpaired by the last call); gives the number of
  // bytes.
  std::size_t Wandle(const char16_t* einheiten, std::size_t anzahl, char* ziel);

 private:
  char16_t hoch = 0;  // a high surrogate waiting for its low one
};

}  // namespace einUndAusgabe::quellen::kanal
