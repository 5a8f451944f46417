// SPDX-License-Identifier: MIT
#include "Zahltext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <ios>
#include <locale>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

namespace einUndAusgabe::intern {
namespace {

char* kopiere(char* ziel, std::string_view text) { return std::copy(text.begin(), text.end(), ziel); }

// A scientific text of std::to_chars ("-1.25e+03", or "inf") as it is, or
// positionally where its exponent lies from kStellenweiseAb to
// kStellenweiseBis: the digits keep their order, the point moves.
char* schreibeStellenweise(char* ziel, std::string_view text) {
  const std::size_t e = text.find('e');
  if (e == std::string_view::npos) return kopiere(ziel, text);
  const char* exponentAnfang = text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0);
  int exponent = 0;
  std::from_chars(exponentAnfang, text.data() + text.size(), exponent);
  if (exponent < kStellenweiseAb || exponent > kStellenweiseBis) return kopiere(ziel, text);

  std::string_view mantisse = text.substr(0, e);
  if (mantisse.front() == '-') {
    *ziel++ = '-';
    mantisse.remove_prefix(1);
  }
  const char erste = mantisse.front();
  const std::string_view weitere = mantisse.size() > 1 ? mantisse.substr(2) : std::string_view{};
  if (exponent < 0) {
    ziel = kopiere(ziel, "0.");
    ziel = std::fill_n(ziel, -exponent - 1, '0');
    *ziel++ = erste;
    return kopiere(ziel, weitere);
  }
  *ziel++ = erste;
  const std::size_t ganze = std::min(weitere.size(), static_cast<std::size_t>(exponent));
  ziel = kopiere(ziel, weitere.substr(0, ganze));
  ziel = std::fill_n(ziel, static_cast<std::size_t>(exponent) - ganze, '0');
  if (ganze == weitere.size()) return ziel;
  *ziel++ = '.';
  return kopiere(ziel, weitere.substr(ganze));
}

template <class Zahl>
char* schreibeWissenschaftlich(char* ziel, Zahl wert) {
  return std::to_chars(ziel, ziel + kZahltextLaenge, wert, std::chars_format::scientific).ptr;
}

#ifdef EINUNDAUSGABE_LANG_PER_STROM
char* schreibeWissenschaftlich(char* ziel, long double wert) {
  if (!std::isfinite(wert)) return std::to_chars(ziel, ziel + kZahltextLaenge, static_cast<double>(wert)).ptr;
  return SchreibeLangWissenschaftlichPerStrom(ziel, wert);
}
#endif

template <class Zahl>
char* schreibeGleitkomma(char* ziel, Zahl wert) {
  if (std::isnan(wert)) return kopiere(ziel, "nan");
  char text[kZahltextLaenge];
  return schreibeStellenweise(ziel, std::string_view(text, static_cast<std::size_t>(schreibeWissenschaftlich(text, wert) - text)));
}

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

char* SchreibeZahl(char* ziel, float wert) { return schreibeGleitkomma(ziel, wert); }
char* SchreibeZahl(char* ziel, double wert) { return schreibeGleitkomma(ziel, wert); }
char* SchreibeZahl(char* ziel, long double wert) { return schreibeGleitkomma(ziel, wert); }
char* SchreibeZahl(char* ziel, long long wert) { return std::to_chars(ziel, ziel + kZahltextLaenge, wert).ptr; }
char* SchreibeZahl(char* ziel, unsigned long long wert) { return std::to_chars(ziel, ziel + kZahltextLaenge, wert).ptr; }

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
  return kopiere(ziel, kuerzeste);
}

}  // namespace einUndAusgabe::intern
