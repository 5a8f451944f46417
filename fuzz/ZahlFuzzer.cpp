// Any bytes as one line: an accepted line must have the value strtod gives
// the same text without its separators (C locale), and over the characters of
// plain decimal numbers the two must agree on which lines are numbers.

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "einUndAusgabe/Zahl.h"

namespace {

[[noreturn]] void verstoss(const char* regel, std::string_view text) {
  std::fprintf(stderr, "%s: \"%.*s\"\n", regel, static_cast<int>(text.size()), text.data());
  std::abort();
}

struct Strtod {
  double wert;
  bool ganz;  // the whole text was read
};

Strtod strtod(const std::string& text) {
  char* ende = nullptr;
  errno = 0;
  const double wert = std::strtod(text.c_str(), &ende);
  return {wert, !text.empty() && ende == text.c_str() + text.size()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
  const auto wert = ZahlAusText(text);

  if (wert) {
    std::string ohneTrenner;
    for (const char zeichen : text) {
      if (zeichen == '_') continue;
      if (zeichen == '\0') verstoss("a line with a NUL byte was accepted", text);
      ohneTrenner += zeichen;
    }
    const Strtod erwartet = strtod(ohneTrenner);
    if (!erwartet.ganz) verstoss("accepted, but strtod does not read it whole", text);
    if (std::isnan(*wert) != std::isnan(erwartet.wert)) verstoss("NaN on one side only", text);
    if (!std::isnan(*wert) && std::bit_cast<std::uint64_t>(*wert) != std::bit_cast<std::uint64_t>(erwartet.wert)) {
      verstoss("value differs from strtod", text);
    }
    if (std::isinf(*wert) && text.find_first_of("nN") == std::string_view::npos) {
      verstoss("a number beyond the range was accepted", text);
    }
    return 0;
  }

  if (!text.empty() && text.find_first_not_of("0123456789.eE+-") == std::string_view::npos) {
    const Strtod erwartet = strtod(std::string(text));
    if (erwartet.ganz && !std::isinf(erwartet.wert)) verstoss("refused, but strtod reads it as a finite number", text);
  }
  return 0;
}
