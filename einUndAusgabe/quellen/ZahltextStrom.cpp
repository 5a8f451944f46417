// SPDX-License-Identifier: MIT
// The shortest digits of a long double found through streams, for a
// standard library whose std::to_chars writes a long double only as the
// nearest double (libc++). A file of its own, so that a program built where
// std::to_chars serves does not take in the streams with it.
#include "Zahltext.h"

#include <algorithm>
#include <iomanip>
#include <ios>
#include <limits>
#include <locale>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

namespace einUndAusgabe::quellen {
namespace {

// The text of as many digits next above in size ("1.25e+03" to "1.26e+03");
// false where the carry would pass the first digit, as "1e+04" is then
// shorter and was tried before.
bool erhoeheLetzteZiffer(std::string& text) {
  for (std::size_t i = text.find('e'); i-- > 0;) {
    if (text[i] == '.') continue;
    if (text[i] < '0' || text[i] > '9') return false;
    if (text[i] != '9') {
      ++text[i];
      return true;
    }
    text[i] = '0';
  }
  return false;
}

}  // namespace

char* SchreibeLangWissenschaftlichPerStrom(char* ziel, long double wert) {
  std::ostringstream aus;
  std::istringstream ein;
  aus.imbue(std::locale::classic());
  ein.imbue(std::locale::classic());
  aus << std::scientific;
  // A tiny value reads back with failbit set (out of range), but with its value.
  const auto liestSichZurueck = [&](const std::string& text) {
    ein.clear();
    ein.str(text);
    long double zurueck = 0;
    ein >> zurueck;
    return zurueck == wert;
  };
  // The text of so many digits nearest to the value, if it reads back. Just
  // above a power of two the values lie twice as far apart as just below it,
  // so there the nearest text may lie below and miss while the next one above
  // reads back.
  const auto textMit = [&](int ziffern) -> std::optional<std::string> {
    aus.str("");
    aus << std::setprecision(ziffern - 1) << wert;
    std::string text = aus.str();
    if (liestSichZurueck(text)) return text;
    if (erhoeheLetzteZiffer(text) && liestSichZurueck(text)) return text;
    return std::nullopt;
  };
  // If some number of digits reads back, so does every larger one, whose
  // texts lie at least as near: the shortest is found by halving.
  int kuerzer = 0;
  int laenger = std::numeric_limits<long double>::max_digits10;
  std::string kuerzeste = *textMit(laenger);
  while (laenger - kuerzer > 1) {
    const int mitte = (kuerzer + laenger) / 2;
    if (auto text = textMit(mitte)) {
      kuerzeste = std::move(*text);
      laenger = mitte;
    } else {
      kuerzer = mitte;
    }
  }
  return std::copy(kuerzeste.begin(), kuerzeste.end(), ziel);
}

}  // namespace einUndAusgabe::quellen
