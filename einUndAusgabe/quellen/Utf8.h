// SPDX-License-Identifier: MIT
// Well-formed UTF-8, by Unicode's table (3-7), which leaves out overlong
// forms, surrogates and values beyond U+10FFFF: the one rule that the
// Windows console's conversion (Konsolentext.cpp) and the formatter's widths
// (Formatierer.cpp) both read.
#pragma once

#include <cstddef>
#include <string_view>

namespace einUndAusgabe::quellen {

// The longest sequence, of a character up to U+10FFFF.
inline constexpr std::size_t kUtf8Laengste = 4;

// What a lead byte starts: the number of bytes of its sequence (0 for a byte
// that starts none) and the range its second byte must lie in; every later
// byte lies in 80..BF.
struct Utf8Anfang {
  std::size_t laenge = 0;
  unsigned char zweitesVon = 0x80;
  unsigned char zweitesBis = 0xBF;
};

constexpr Utf8Anfang Utf8AnfangVon(unsigned char byte) {
  if (byte < 0x80) return {1};
  if (byte >= 0xC2 && byte <= 0xDF) return {2};
  if (byte == 0xE0) return {3, 0xA0, 0xBF};
  if (byte == 0xED) return {3, 0x80, 0x9F};
  if (byte >= 0xE1 && byte <= 0xEF) return {3};
  if (byte == 0xF0) return {4, 0x90, 0xBF};
  if (byte == 0xF4) return {4, 0x80, 0x8F};
  if (byte >= 0xF1 && byte <= 0xF3) return {4};
  return {};
}

// The table starts no sequence longer than the longest, on which the room
// of those who take sequences apart is reckoned.
constexpr std::size_t LaengsteUtf8Sequenz() {
  std::size_t laengste = 0;
  for (unsigned byte = 0; byte < 256; ++byte) {
    const std::size_t laenge = Utf8AnfangVon(static_cast<unsigned char>(byte)).laenge;
    if (laenge > laengste) laengste = laenge;
  }
  return laengste;
}
static_assert(LaengsteUtf8Sequenz() == kUtf8Laengste);

// How many bytes from the front of a sequence that anfang starts are well
// formed, up to its length or the end of the bytes: the maximal subpart.
constexpr std::size_t GueltigeUtf8Bytes(const unsigned char* bytes, std::size_t anzahl, const Utf8Anfang& anfang) {
  std::size_t gut = 1;
  for (; gut < anfang.laenge && gut < anzahl; ++gut) {
    const unsigned char von = gut == 1 ? anfang.zweitesVon : 0x80;
    const unsigned char bis = gut == 1 ? anfang.zweitesBis : 0xBF;
    if (bytes[gut] < von || bytes[gut] > bis) break;
  }
  return gut;
}

// The bytes of the character at the front of text, which is not empty: 1 for
// a byte that starts no well-formed character there.
inline std::size_t Utf8Zeichenlaenge(std::string_view text) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const Utf8Anfang anfang = Utf8AnfangVon(bytes[0]);
  if (anfang.laenge <= 1) return 1;
  return GueltigeUtf8Bytes(bytes, text.size(), anfang) == anfang.laenge ? anfang.laenge : 1;
}

}  // namespace einUndAusgabe::quellen
