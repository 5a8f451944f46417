// SPDX-License-Identifier: MIT
// Internal to EinUndAusgabe, not part of its interface: a value of
// FormatiertAusgeben as the formatter takes it at run time.
#pragma once

// Warnings: as in Format.h.
#if !defined(EINUNDAUSGABE_KOPFWARNUNGEN) && (defined(__GNUC__) || defined(__clang__))
#pragma GCC system_header
#elif !defined(EINUNDAUSGABE_KOPFWARNUNGEN) && defined(_MSC_VER)
#pragma warning(push, 0)
#endif

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "Umwandlungen.h"

namespace einUndAusgabe::intern {

// Only what art names is set: a call builds one for each value, and writes
// no more than it needs.
struct Formatwert {
  Wertart art = Wertart::Unpassend;
  bool vorzeichen;     // of a signed integer type
  unsigned char bits;  // of an integer type
  // A text as its bytes, which a union can hold.
  struct Bytes {
    const char* daten;
    std::size_t laenge;
  };
  // The one that art names.
  union {
    std::uint64_t ganz;  // an integer in two's complement, or a truth value
    double zahl;
    const long double* langzahl;  // the caller's, which lives through the call
    const void* zeiger;
    Bytes text;
  };

  std::string_view Text() const { return {text.daten, text.laenge}; }

  template <class Typ>
  static Formatwert Aus(const Typ& wert) {
    constexpr Wertart art = WertartVon<Typ>();
    Formatwert erg;
    erg.art = art;
    if constexpr (art == Wertart::Unpassend || art == Wertart::Aufzaehlungsklasse) {
      // Refused by the format's check, with its own message.
    } else if constexpr (std::is_same_v<Typ, bool>) {
      erg.ganz = wert ? 1 : 0;
      erg.vorzeichen = true;
      erg.bits = kIntBits;
    } else if constexpr (std::is_enum_v<Typ>) {
      erg = Aus(static_cast<std::underlying_type_t<Typ>>(wert));
    } else if constexpr (std::is_integral_v<Typ> && sizeof(Typ) < sizeof(int)) {
      // Promoted to int, as C passes it to printf: %x of a short -2 shows
      // the bits of the int -2.
      erg.vorzeichen = true;
      erg.bits = kIntBits;
      erg.ganz = static_cast<std::uint64_t>(static_cast<long long>(static_cast<int>(wert)));
    } else if constexpr (std::is_integral_v<Typ>) {
      erg.vorzeichen = std::is_signed_v<Typ>;
      erg.bits = static_cast<unsigned char>(sizeof(Typ) * 8);
      erg.ganz = static_cast<std::uint64_t>(wert);
    } else if constexpr (std::is_same_v<Typ, long double>) {
      erg.langzahl = &wert;
    } else if constexpr (std::is_floating_point_v<Typ>) {
      erg.zahl = static_cast<double>(wert);
    } else if constexpr (art == Wertart::Zeiger) {
      erg.zeiger = static_cast<const void*>(wert);
    } else if constexpr (std::is_convertible_v<const Typ&, const char*>) {
      const char* zeiger = wert;
      const std::string_view ansicht = zeiger != nullptr ? std::string_view(zeiger) : std::string_view();
      erg.text = {ansicht.data(), ansicht.size()};
    } else {
      const std::string_view ansicht(wert);
      erg.text = {ansicht.data(), ansicht.size()};
    }
    return erg;
  }

 private:
  static constexpr unsigned char kIntBits = static_cast<unsigned char>(sizeof(int) * 8);
};

}  // namespace einUndAusgabe::intern

#if !defined(EINUNDAUSGABE_KOPFWARNUNGEN) && !defined(__GNUC__) && !defined(__clang__) && defined(_MSC_VER)
#pragma warning(pop)
#endif
