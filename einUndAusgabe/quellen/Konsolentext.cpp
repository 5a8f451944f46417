// SPDX-License-Identifier: MIT
#include "Konsolentext.h"

#include <cstring>

namespace einUndAusgabe::quellen::kanal {
namespace {

// Converts console text between UTF-8 and UTF-16 in pieces, so that a character split between two
// calls still comes out whole. Each direction decodes to a code point and encodes that anew with
// the small helpers, which check nothing and rely on the two Wandle methods to pass only
// well-formed input. What a call cannot finish stays in the object and is taken up first by the
// next call, so one object must see the pieces of one stream in order.
std::size_t alsUtf16(char32_t zeichen, char16_t* ziel) {
  if (zeichen < 0x10000) {
    ziel[0] = static_cast<char16_t>(zeichen);
    return 1;
  }
  // U+1F600 leaves 0xF600 here, which splits into 0xD83D and 0xDE00.
  zeichen -= 0x10000;
  ziel[0] = static_cast<char16_t>(0xD800 + (zeichen >> 10));
  ziel[1] = static_cast<char16_t>(0xDC00 + (zeichen & 0x3FF));
  return 2;
}

// The length picks the mask for the lead byte, so it must be 1 to 4: E2 82 AC gives 0x2, then
// 0x82, then 0x20AC.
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
    const Utf8Anfang anfang = Utf8AnfangVon(sequenz[0]);
    // A byte that starts no sequence counts as one byte, so that the loop moves past it.
    const std::size_t gut = anfang.laenge == 0 ? 1 : GueltigeUtf8Bytes(sequenz, blick, anfang);
    if (gut == anfang.laenge) {
      einheiten += alsUtf16(wert(sequenz, gut), ziel + einheiten);
    } else if (anfang.laenge != 0 && gut == blick && blick < anfang.laenge) {
      // Cut off by the end of the text: kept for the next call.
      std::memcpy(rest, sequenz, gut);
      // Fewer bytes than a whole sequence, so at most three, which rest can hold. Set only on
      // leaving, because byteBei reads through restLaenge.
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
      // Cleared first: the waiting surrogate is used up here, whether paired or replaced. If
      // unpaired, the current unit is still handled below.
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
