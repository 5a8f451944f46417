// SPDX-License-Identifier: MIT
// Internal to EinUndAusgabe, not part of its interface. The character rules
// of the number scanner, the converters, the readings and the format reader:
// ASCII only, whatever locale the program runs in.
#pragma once
#if !defined(EINUNDAUSGABE_KOPFWARNUNGEN) && (defined(__GNUC__) || defined(__clang__))
#pragma GCC system_header
#endif
#include "Kopfanfang.h"

#include <string_view>

namespace einUndAusgabe::intern {

constexpr bool IstDezimalziffer(char zeichen) { return zeichen >= '0' && zeichen <= '9'; }

constexpr bool IstGrossbuchstabe(char zeichen) { return zeichen >= 'A' && zeichen <= 'Z'; }

constexpr bool IstKleinbuchstabe(char zeichen) { return zeichen >= 'a' && zeichen <= 'z'; }

constexpr bool IstBuchstabe(char zeichen) { return IstGrossbuchstabe(zeichen) || IstKleinbuchstabe(zeichen); }

constexpr bool IstHexziffer(char zeichen) {
  return IstDezimalziffer(zeichen) || (zeichen >= 'a' && zeichen <= 'f') || (zeichen >= 'A' && zeichen <= 'F');
}

constexpr char Gross(char zeichen) { return IstKleinbuchstabe(zeichen) ? static_cast<char>(zeichen - 'a' + 'A') : zeichen; }

constexpr char Klein(char zeichen) { return IstGrossbuchstabe(zeichen) ? static_cast<char>(zeichen - 'A' + 'a') : zeichen; }

// Whether text is wort (written in small letters) in any letter case.
constexpr bool GleichBisAufGross(std::string_view text, std::string_view wort) {
  if (text.size() != wort.size()) return false;
  for (std::size_t stelle = 0; stelle < text.size(); ++stelle) {
    if (Klein(text[stelle]) != wort[stelle]) return false;
  }
  return true;
}

// The value of a decimal or hexadecimal digit, hexadecimal in either case.
constexpr unsigned Ziffernwert(char ziffer) {
  if (IstDezimalziffer(ziffer)) return static_cast<unsigned>(ziffer - '0');
  return static_cast<unsigned>(Klein(ziffer) - 'a' + 10);
}

}  // namespace einUndAusgabe::intern

#include "Kopfende.h"
