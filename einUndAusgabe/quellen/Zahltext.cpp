// SPDX-License-Identifier: MIT
#include "Zahltext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace einUndAusgabe::quellen {
namespace {

// Writes numbers as text into a caller's buffer, each function returning the end of what it wrote
// and adding no terminating zero. Integers go straight through std::to_chars. A floating-point
// value is first written in scientific form to a local buffer, then copied as it is or rearranged
// into positional form, depending on its exponent.
char* kopiere(char* ziel, std::string_view text) { return std::copy(text.begin(), text.end(), ziel); }

// A scientific text of std::to_chars ("-1.25e+03", or "inf") as it is, or
// positionally where its exponent lies from kStellenweiseAb to
// kStellenweiseBis: the digits keep their order, the point moves.
char* schreibeStellenweise(char* ziel, std::string_view text) {
  const std::size_t e = text.find('e');
  if (e == std::string_view::npos) return kopiere(ziel, text);
  // std::from_chars accepts a minus sign but no plus, so the plus is stepped over.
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
    // The first digit of 1.25e-03 stands at the third decimal place, so two zeros go before it:
    // 0.00125.
    ziel = std::fill_n(ziel, -exponent - 1, '0');
    *ziel++ = erste;
    return kopiere(ziel, weitere);
  }
  *ziel++ = erste;
  // So many of the further digits belong before the point, and zeros fill what is missing.
  // 1.25e+03 takes both and adds one zero, giving 1250; 1.25e+01 takes one and leaves the 5 for
  // after the point, 12.5.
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
  // The stream version takes finite values only; the cast to double keeps an infinity and its
  // sign.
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

}  // namespace

char* SchreibeZahl(char* ziel, float wert) { return schreibeGleitkomma(ziel, wert); }
char* SchreibeZahl(char* ziel, double wert) { return schreibeGleitkomma(ziel, wert); }
char* SchreibeZahl(char* ziel, long double wert) { return schreibeGleitkomma(ziel, wert); }
char* SchreibeZahl(char* ziel, long long wert) { return std::to_chars(ziel, ziel + kZahltextLaenge, wert).ptr; }
char* SchreibeZahl(char* ziel, unsigned long long wert) { return std::to_chars(ziel, ziel + kZahltextLaenge, wert).ptr; }

}  // namespace einUndAusgabe::quellen
