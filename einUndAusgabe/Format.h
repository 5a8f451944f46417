// SPDX-License-Identifier: MIT
// The format of EinUndAusgabe::FormatiertAusgeben: printf's conversions
//   %[flags][width][.precision][length]conversion
// with the flags - + space # 0, a width and a precision as digits, the
// conversions d i u o x X c s f F e E g G a A and %%, written in the C locale
// whatever locale the program runs in. Length modifiers (l, ll, j, z, t, L)
// may stand but change nothing: the value's own type is known. A format
// written in the call is checked against the values by the compiler; a format
// that does not fit them does not compile. Everything a C printf leaves
// undefined is refused the same way: %n, %p, *, h and hh, more or fewer values
// than conversions, a value of the wrong kind, and flags that mean nothing for
// their conversion (# with d i u c s, 0 with c s, a precision with c).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace einUndAusgabe {

// Widths and precisions up to this: far more than any console line needs,
// and small enough that one call's text stays small.
inline constexpr int kGroessteFormatzahl = 4'096;

// The kinds of values a conversion takes.
enum class Wertart : unsigned char { Ganzzahl, Gleitkomma, Text, Unpassend };

template <class T>
constexpr Wertart WertartVon() {
  using Typ = std::remove_cvref_t<T>;
  if constexpr (std::is_integral_v<Typ>) {
    return Wertart::Ganzzahl;
  } else if constexpr (std::is_same_v<Typ, float> || std::is_same_v<Typ, double>) {
    return Wertart::Gleitkomma;
  } else if constexpr (std::is_convertible_v<const Typ&, std::string_view>) {
    return Wertart::Text;
  } else {
    return Wertart::Unpassend;
  }
}

// One conversion of a format, as read from its text.
struct Umwandlung {
  bool links = false;       // -
  bool plus = false;        // +
  bool leer = false;        // space
  bool alternativ = false;  // #
  bool nullen = false;      // 0
  int breite = 0;
  int genauigkeit = -1;     // none
  char art = 0;             // the conversion letter, or '%'
};

enum class Formatproblem { Keins, Unvollstaendig, Unbekannt, Stern, Kuerzung, ZuGross, Sinnlos };

// Reads the conversion that starts at format[stelle], just after its '%',
// and moves stelle past it.
constexpr Formatproblem LiesUmwandlung(std::string_view format, std::size_t& stelle, Umwandlung& umwandlung) {
  const auto zeichen = [&]() { return stelle < format.size() ? format[stelle] : '\0'; };
  const auto zahl = [&](int& ziel) {
    ziel = 0;
    for (; zeichen() >= '0' && zeichen() <= '9'; ++stelle) {
      ziel = ziel * 10 + (zeichen() - '0');
      if (ziel > kGroessteFormatzahl) return false;
    }
    return true;
  };
  umwandlung = {};
  for (;; ++stelle) {
    const char schalter = zeichen();
    if (schalter == '-') umwandlung.links = true;
    else if (schalter == '+') umwandlung.plus = true;
    else if (schalter == ' ') umwandlung.leer = true;
    else if (schalter == '#') umwandlung.alternativ = true;
    else if (schalter == '0') umwandlung.nullen = true;
    else break;
  }
  if (zeichen() == '*') return Formatproblem::Stern;
  if (!zahl(umwandlung.breite)) return Formatproblem::ZuGross;
  if (zeichen() == '.') {
    ++stelle;
    if (zeichen() == '*') return Formatproblem::Stern;
    if (!zahl(umwandlung.genauigkeit)) return Formatproblem::ZuGross;
  }
  if (zeichen() == 'h') return Formatproblem::Kuerzung;
  if (zeichen() == 'l') {
    ++stelle;
    if (zeichen() == 'l') ++stelle;
  } else if (zeichen() == 'j' || zeichen() == 'z' || zeichen() == 't' || zeichen() == 'L') {
    ++stelle;
  }
  if (stelle == format.size()) return Formatproblem::Unvollstaendig;
  umwandlung.art = format[stelle++];
  switch (umwandlung.art) {
    case 'd': case 'i': case 'u':
      if (umwandlung.alternativ) return Formatproblem::Sinnlos;
      break;
    case 'o': case 'x': case 'X':
    case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A':
      break;
    case 'c':
      if (umwandlung.alternativ || umwandlung.nullen || umwandlung.genauigkeit >= 0) return Formatproblem::Sinnlos;
      break;
    case 's':
      if (umwandlung.alternativ || umwandlung.nullen) return Formatproblem::Sinnlos;
      break;
    case '%':
      break;
    default:
      return Formatproblem::Unbekannt;
  }
  return Formatproblem::Keins;
}

constexpr Wertart WertartFuer(char art) {
  switch (art) {
    case 'd': case 'i': case 'u': case 'o': case 'x': case 'X': case 'c':
      return Wertart::Ganzzahl;
    case 's':
      return Wertart::Text;
    default:
      return Wertart::Gleitkomma;
  }
}

// Never defined: a call in a format check stops the compiler with the
// function's name as the message.
void Formatfehler_unvollstaendige_Umwandlung_am_Ende();
void Formatfehler_unbekannte_Umwandlung_n_und_p_gibt_es_nicht();
void Formatfehler_Stern_statt_Zahl_nicht_erlaubt();
void Formatfehler_h_und_hh_wuerden_den_Wert_kuerzen();
void Formatfehler_Breite_oder_Genauigkeit_zu_gross();
void Formatfehler_Schalter_oder_Genauigkeit_bedeutet_hier_nichts();
void Formatfehler_mehr_Umwandlungen_als_Werte();
void Formatfehler_weniger_Umwandlungen_als_Werte();
void Formatfehler_Wert_passt_nicht_zur_Umwandlung();
void Formatfehler_Wert_laesst_sich_nicht_formatieren();

// A format that is to be checked only when the program runs, for a text
// that the compiler cannot see. If it does not fit the values, nothing at
// all is written.
struct Laufzeitformat {
  std::string_view text;
};

// The format of a call with values of the types Werte, checked by the
// compiler where it is written in the call.
template <class... Werte>
class Format {
 public:
  template <class Text>
    requires std::is_convertible_v<const Text&, std::string_view>
  consteval Format(const Text& format) : text(format) {
    constexpr std::array<Wertart, sizeof...(Werte)> arten = {WertartVon<Werte>()...};
    for (const Wertart art : arten) {
      if (art == Wertart::Unpassend) Formatfehler_Wert_laesst_sich_nicht_formatieren();
    }
    std::size_t wert = 0;
    for (std::size_t stelle = 0; stelle < text.size();) {
      if (text[stelle++] != '%') continue;
      Umwandlung umwandlung;
      switch (LiesUmwandlung(text, stelle, umwandlung)) {
        case Formatproblem::Keins: break;
        case Formatproblem::Unvollstaendig: Formatfehler_unvollstaendige_Umwandlung_am_Ende(); break;
        case Formatproblem::Unbekannt: Formatfehler_unbekannte_Umwandlung_n_und_p_gibt_es_nicht(); break;
        case Formatproblem::Stern: Formatfehler_Stern_statt_Zahl_nicht_erlaubt(); break;
        case Formatproblem::Kuerzung: Formatfehler_h_und_hh_wuerden_den_Wert_kuerzen(); break;
        case Formatproblem::ZuGross: Formatfehler_Breite_oder_Genauigkeit_zu_gross(); break;
        case Formatproblem::Sinnlos: Formatfehler_Schalter_oder_Genauigkeit_bedeutet_hier_nichts(); break;
      }
      if (umwandlung.art == '%') continue;
      if (wert == arten.size()) Formatfehler_mehr_Umwandlungen_als_Werte();
      if (arten[wert++] != WertartFuer(umwandlung.art)) Formatfehler_Wert_passt_nicht_zur_Umwandlung();
    }
    if (wert != arten.size()) Formatfehler_weniger_Umwandlungen_als_Werte();
  }

  Format(Laufzeitformat format) : text(format.text) {}

  std::string_view text;
};

// The types of the values decide the format's type; the format itself takes
// no part in working them out.
template <class... Werte>
using FormatFuer = Format<std::type_identity_t<Werte>...>;

// A value as the formatting sees it.
struct Formatwert {
  Wertart art = Wertart::Unpassend;
  bool vorzeichen = false;  // of a signed integer type
  int bits = 0;             // of an integer type
  std::uint64_t ganz = 0;   // an integer in two's complement
  double zahl = 0;
  std::string_view text;

  template <class T>
  static Formatwert Aus(const T& wert) {
    Formatwert ergebnis;
    ergebnis.art = WertartVon<T>();
    if constexpr (std::is_integral_v<T>) {
      ergebnis.vorzeichen = std::is_signed_v<T>;
      ergebnis.bits = static_cast<int>(sizeof(T) * 8);
      ergebnis.ganz = static_cast<std::uint64_t>(wert);
    } else if constexpr (std::is_floating_point_v<T>) {
      ergebnis.zahl = wert;
    } else if constexpr (std::is_convertible_v<const T&, const char*>) {
      const char* text = wert;
      if (text != nullptr) ergebnis.text = text;
    } else {
      ergebnis.text = std::string_view(wert);
    }
    return ergebnis;
  }
};

// Appends the formatted text to ziel; false, with ziel as it was, if the
// format does not fit the values.
bool Formatiere(std::string& ziel, std::string_view format, std::span<const Formatwert> werte);

}  // namespace einUndAusgabe
