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

constexpr bool IstDezimalziffer(char zeichen_) { return zeichen_ >= '0' && zeichen_ <= '9'; }

constexpr bool IstGrossbuchstabe(char zeichen_) { return zeichen_ >= 'A' && zeichen_ <= 'Z'; }

constexpr bool IstKleinbuchstabe(char zeichen_) { return zeichen_ >= 'a' && zeichen_ <= 'z'; }

constexpr bool IstBuchstabe(char zeichen_) { return IstGrossbuchstabe(zeichen_) || IstKleinbuchstabe(zeichen_); }

constexpr bool IstHexziffer(char zeichen_) {
  return IstDezimalziffer(zeichen_) || (zeichen_ >= 'a' && zeichen_ <= 'f') || (zeichen_ >= 'A' && zeichen_ <= 'F');
}

constexpr char Grossbuchstabe(char zeichen_) { return IstKleinbuchstabe(zeichen_) ? static_cast<char>(zeichen_ - 'a' + 'A') : zeichen_; }

constexpr char Kleinbuchstabe(char zeichen_) { return IstGrossbuchstabe(zeichen_) ? static_cast<char>(zeichen_ - 'A' + 'a') : zeichen_; }

// Whether text is wort (written in small letters) in any letter case.
constexpr bool GleichBisAufGross(std::string_view text_, std::string_view wort_) {
  if (text_.size() != wort_.size()) return false;
  for (std::size_t stelle_ = 0; stelle_ < text_.size(); ++stelle_) {
    if (Kleinbuchstabe(text_[stelle_]) != wort_[stelle_]) return false;
  }
  return true;
}

// The value of a decimal or hexadecimal digit, hexadecimal in either case.
constexpr unsigned Ziffernwert(char ziffer_) {
  if (IstDezimalziffer(ziffer_)) return static_cast<unsigned>(ziffer_ - '0');
  return static_cast<unsigned>(Kleinbuchstabe(ziffer_) - 'a' + 10);
}

}  // namespace einUndAusgabe::intern

#include "Kopfende.h"
