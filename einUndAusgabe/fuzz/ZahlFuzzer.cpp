// SPDX-License-Identifier: MIT
// Any bytes as one line, read as a double, a float and an integer, each
// against a reference of its own: an accepted number must have the value the
// reference gives the same text without its separators (the exact
// hexadecimal reference for hexadecimal texts, strtod or strtof in the C
// locale for decimal ones, from_chars for integers); over the characters of
// plain decimal numbers the program and strtod must agree on which lines are
// numbers. The line is read as a view with bytes behind it that would change
// its meaning if the scanner looked past its end, and, where it is a line as
// it stands, from input as the program reads it (in one pass where it is
// plain), where it must give the same. The text that the library writes for
// each value it reads must read back as that value.

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "Referenz.h"
#include "Zahlhilfen.h"
#include "Zahl.h"
#include "Zahltext.h"
#include "Zeilenleser.h"
#include "Zeilenmodell.h"

using namespace einUndAusgabe::quellen;

namespace {

[[noreturn]] void verstoss(const char* regel, const char* referenz, std::string_view text) {
  std::fprintf(stderr, "%s (reference: %s): \"%.*s\"\n", regel, referenz, static_cast<int>(text.size()), text.data());
  std::abort();
}

std::string ohneTrenner(std::string_view text) {
  std::string ergebnis;
  for (const char zeichen : text) {
    if (zeichen != '_') ergebnis += zeichen;
  }
  return ergebnis;
}

bool istHexadezimal(const std::string& text) {
  const std::size_t anfang = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  return text.size() > anfang + 1 && text[anfang] == '0' && (text[anfang + 1] == 'x' || text[anfang + 1] == 'X');
}

// The text as a line of input before a line "7", ended by a line feed or
// by a carriage return and a line feed: LiesZahl gives what ZahlAusText
// gives for the text, and the next reading finds the 7.
template <class T>
void pruefeAlsEingabe(std::string_view text) {
  if (text.find('\n') != std::string_view::npos || text.ends_with('\r')) return;
  using Bits = std::conditional_t<sizeof(T) == 8, std::uint64_t, std::uint32_t>;
  const auto erwartet = ZahlAusText<T>(text);
  for (const char* zeilenende : {"\n", "\r\n"}) {
    Stueckquelle quelle({{Stueck::Daten, std::string(text) + zeilenende + "7\n"}});
    Zeilenleser leser([&quelle](std::span<char> puffer) { return quelle.Lies(puffer); },
                      std::max(kZeilengrenze, text.size() + 2));
    const auto wert = LiesZahl<T>(leser);
    if (wert.has_value() != erwartet.has_value() || (wert && std::bit_cast<Bits>(*wert) != std::bit_cast<Bits>(*erwartet))) {
      verstoss("read from input, the line gives another value", "the text read as a whole", text);
    }
    const auto danach = LiesZahl<T>(leser);
    if (!danach || *danach != 7) verstoss("the reading after the line does not find the next line", "the line 7", text);
  }
}

template <class T>
void pruefeGleitkomma(std::string_view text) {
  pruefeAlsEingabe<T>(text);
  const auto wert = ZahlAusText<T>(text);
  if (!wert) {
    if (!text.empty() && text.find_first_not_of("0123456789.eE+-") == std::string_view::npos) {
      const auto erwartet = DezimalReferenz<T>(std::string(text));
      if (erwartet) verstoss("refused, but the reference reads it as a finite number", "strtod", text);
    }
    return;
  }
  const std::string text2 = ohneTrenner(text);
  if (text2.find('\0') != std::string::npos) verstoss("a line with a NUL byte was accepted", "none", text);
  if (std::isnan(*wert) || std::isinf(*wert)) {
    // Words: the C library reads inf, infinity and nan alike.
    char* ende = nullptr;
    const double wort = std::strtod(text2.c_str(), &ende);
    const bool gleich = std::isnan(*wert) ? std::isnan(wort) : static_cast<double>(*wert) == wort;
    if (ende != text2.c_str() + text2.size() || !gleich || text2.find_first_of("nN") == std::string::npos) {
      verstoss("infinity or NaN for what is no such word", "strtod", text);
    }
    return;
  }
  const bool hex = istHexadezimal(text2);
  const char* referenz = hex ? "exact hexadecimal" : "strtod";
  const auto erwartet = hex ? HexReferenz<T>(text2) : DezimalReferenz<T>(text2);
  if (!erwartet) verstoss("accepted, but the reference does not read it as a finite number", referenz, text);
  using Bits = std::conditional_t<sizeof(T) == 8, std::uint64_t, std::uint32_t>;
  if (std::bit_cast<Bits>(*wert) != std::bit_cast<Bits>(*erwartet)) {
    verstoss(sizeof(T) == 8 ? "double differs from the reference" : "float differs from the reference", referenz, text);
  }
  char puffer[kZahltextLaenge];
  const std::string_view geschrieben(puffer, static_cast<std::size_t>(SchreibeZahl(puffer, *wert) - puffer));
  const auto zurueck = ZahlAusText<T>(geschrieben);
  if (!zurueck || std::bit_cast<Bits>(*zurueck) != std::bit_cast<Bits>(*wert)) {
    verstoss("the library's text of the value reads back as another", "the value read", text);
  }
}

void pruefeGanzzahl(std::string_view text) {
  const auto wert = GanzzahlAusText(text);
  if (!wert) {
    // A plain decimal integer within the range must not be refused.
    std::string_view ziffern = text;
    const bool minus = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) ziffern.remove_prefix(1);
    if (!ziffern.empty() && ziffern.find_first_not_of("0123456789") == std::string_view::npos) {
      const std::string text2 = (minus ? "-" : "") + std::string(ziffern);
      std::int64_t erwartet = 0;
      const auto [ende, fehler] = std::from_chars(text2.data(), text2.data() + text2.size(), erwartet);
      if (fehler == std::errc{}) verstoss("refused, but the reference reads it as an integer", "from_chars", text);
    }
    return;
  }
  std::string text2 = ohneTrenner(text);
  // from_chars takes neither a plus sign nor "0x": both are taken off here.
  const bool minus = !text2.empty() && text2[0] == '-';
  if (!text2.empty() && (text2[0] == '-' || text2[0] == '+')) text2.erase(0, 1);
  const bool hex = text2.size() > 1 && text2[0] == '0' && (text2[1] == 'x' || text2[1] == 'X');
  if (hex) text2.erase(0, 2);
  if (minus) text2.insert(0, "-");
  std::int64_t erwartet = 0;
  const auto [ende, fehler] = std::from_chars(text2.data(), text2.data() + text2.size(), erwartet, hex ? 16 : 10);
  if (fehler != std::errc{} || ende != text2.data() + text2.size() || erwartet != *wert) {
    verstoss("integer differs from the reference", "from_chars", text);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::string_view eingabe(reinterpret_cast<const char*>(daten), groesse);
  // The bytes behind the line come from the input's own first byte.
  const std::string& dahinter = HinterDerZeile()[groesse == 0 ? 0 : daten[0] % HinterDerZeile().size()];
  const std::string puffer = std::string(eingabe) + dahinter;
  const std::string_view text = std::string_view(puffer).substr(0, groesse);
  pruefeGleitkomma<double>(text);
  pruefeGleitkomma<float>(text);
  pruefeGanzzahl(text);
  return 0;
}
