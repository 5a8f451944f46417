// SPDX-License-Identifier: MIT
#include "Konsolentext.h"

#include <cstring>

namespace einUndAusgabe::quellen::kanal {
namespace {

// What a lead byte starts: the number of bytes of its sequence (0 for a byte
// that starts none) and the range its second byte must lie in (Unicode's
// table of well-formed UTF-8, which leaves out overlong forms, surrogates
// and values beyond U+10FFFF); every later byte lies in 80..BF.
struct Anfang {
  std::size_t laenge = 0;
  unsigned char zweitesVon = 0x80;
  unsigned char zweitesBis = 0xBF;
};

constexpr Anfang anfangVon(unsigned char byte) {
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

// A sequence this table starts fits the bytes looked at, and less its last
// byte the rest kept between calls.
constexpr std::size_t laengsteSequenz() {
  std::size_t laengste = 0;
  for (unsigned byte = 0; byte < 256; ++byte) {
    const std::size_t laenge = anfangVon(static_cast<unsigned char>(byte)).laenge;
    if (laenge > laengste) laengste = laenge;
  }
  return laengste;
}
static_assert(laengsteSequenz() == kUtf8Laengste && kUtf8Rest >= laengsteSequenz() - 1);

// How many bytes from the front of a sequence are well formed, up to its
// length or the end of the bytes: the maximal subpart.
std::size_t gueltigeBytes(const unsigned char* bytes, std::size_t anzahl, const Anfang& anfang) {
  std::size_t gut = 1;
  for (; gut < anfang.laenge && gut < anzahl; ++gut) {
    const unsigned char von = gut == 1 ? anfang.zweitesVon : 0x80;
    const unsigned char bis = gut == 1 ? anfang.zweitesBis : 0xBF;
    if (bytes[gut] < von || bytes[gut] > bis) break;
  }
  return gut;
}

std::size_t alsUtf16(char32_t zeichen, char16_t* ziel) {
  if (zeichen < 0x10000) {
    ziel[0] = static_cast<char16_t>(zeichen);
    return 1;
  }
  zeichen -= 0x10000;
  ziel[0] = static_cast<char16_t>(0xD800 + (zeichen >> 10));
  ziel[1] = static_cast<char16_t>(0xDC00 + (zeichen & 0x3FF));
  return 2;
}

char32_t wert(const unsigned char* bytes, std::size_t laenge) {
  static constexpr unsigned char kNutzbits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t zeichen = bytes[0] & kNutzbits[laenge];
  for (std::size_t i = 1; i < laenge; ++i) zeichen = (zeichen << 6) | (bytes[i] & 0x3Fu);
  return zeichen;
}

std::size_t alsUtf8(char32_t zeichen, char* ziel) {
  const auto byte = [](char32_t wert) { return static_cast<char>(static_cast<unsigned char>(wert)); };
  if (zeichen < 0x80) {
    ziel[0] = byte(zeichen);
    return 1;
  }
  if (zeichen < 0x800) {
    ziel[0] = byte(0xC0 | (zeichen >> 6));
    ziel[1] = byte(0x80 | (zeichen & 0x3F));
    return 2;
  }
  if (zeichen < 0x10000) {
    ziel[0] = byte(0xE0 | (zeichen >> 12));
    ziel[1] = byte(0x80 | ((zeichen >> 6) & 0x3F));
    ziel[2] = byte(0x80 | (zeichen & 0x3F));
    return 3;
  }
  ziel[0] = byte(0xF0 | (zeichen >> 18));
  ziel[1] = byte(0x80 | ((zeichen >> 12) & 0x3F));
  ziel[2] = byte(0x80 | ((zeichen >> 6) & 0x3F));
  ziel[3] = byte(0x80 | (zeichen & 0x3F));
  return 4;
}

bool istHoch(char16_t einheit) { return einheit >= 0xD800 && einheit <= 0xDBFF; }
bool istTief(char16_t einheit) { return einheit >= 0xDC00 && einheit <= 0xDFFF; }

}  // namespace

std::size_t Utf8Wandler::Wandle(std::string_view text, char16_t* ziel) {
  // The kept bytes come first, then the text.
  const std::size_t gesamt = restLaenge + text.size();
  const auto byteBei = [&](std::size_t i) {
    return static_cast<unsigned char>(i < restLaenge ? rest[i] : text[i - restLaenge]);
  };
  std::size_t einheiten = 0;
  std::size_t stelle = 0;
  while (stelle < gesamt) {
    unsigned char sequenz[kUtf8Laengste];
    const std::size_t blick = gesamt - stelle < kUtf8Laengste ? gesamt - stelle : kUtf8Laengste;
    for (std::size_t i = 0; i < blick; ++i) sequenz[i] = byteBei(stelle + i);
    const Anfang anfang = anfangVon(sequenz[0]);
    const std::size_t gut = anfang.laenge == 0 ? 1 : gueltigeBytes(sequenz, blick, anfang);
    if (gut == anfang.laenge) {
      einheiten += alsUtf16(wert(sequenz, gut), ziel + einheiten);
    } else if (anfang.laenge != 0 && gut == blick && blick < anfang.laenge) {
      // Cut off by the end of the text: kept for the next call.
      std::memcpy(rest, sequenz, gut);
      restLaenge = gut;
      return einheiten;
    } else {
      ziel[einheiten++] = kErsatzzeichen;
    }
    stelle += gut;
  }
  restLaenge = 0;
  return einheiten;
}

std::size_t Utf8Wandler::Schliesse(char16_t* ziel) {
  if (restLaenge == 0) return 0;
  restLaenge = 0;
  ziel[0] = kErsatzzeichen;
  return 1;
}

std::size_t Utf16Wandler::Wandle(const char16_t* einheiten, std::size_t anzahl, char* ziel) {
  std::size_t bytes = 0;
  for (std::size_t i = 0; i < anzahl; ++i) {
    const char16_t einheit = einheiten[i];
    if (hoch != 0) {
      const char16_t vorher = hoch;
      hoch = 0;
      if (istTief(einheit)) {
        bytes += alsUtf8(0x10000 + ((char32_t{vorher} - 0xD800) << 10) + (char32_t{einheit} - 0xDC00), ziel + bytes);
        continue;
      }
      bytes += alsUtf8(kErsatzzeichen, ziel + bytes);
    }
    if (istHoch(einheit)) {
      hoch = einheit;
    } else {
      bytes += alsUtf8(istTief(einheit) ? char32_t{kErsatzzeichen} : char32_t{einheit}, ziel + bytes);
    }
  }
  return bytes;
}

}  // namespace einUndAusgabe::quellen::kanal
