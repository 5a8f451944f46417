// SPDX-License-Identifier: MIT
// Internal to EinUndAusgabe, not part of its interface: a value of
// FormatiertAusgeben as the formatter takes it at run time.
#pragma once
#if !defined(EINUNDAUSGABE_KOPFWARNUNGEN) && (defined(__GNUC__) || defined(__clang__))
#pragma GCC system_header
#endif
#include "Kopfanfang.h"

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
  unsigned char bits;  // of an integer type, or of a float (32) or a double (64)
  // A text as its bytes, which a union can hold.
  struct Bytes {
    const char* daten;
    std::size_t laenge;
  };
  // The one that art names.
  union {
    std::uint64_t ganz;  // an integer or a character in two's complement, or a truth value
    double zahl;
    const long double* langzahl;  // the caller's, which lives through the call
    const void* zeiger;
    Bytes text;
  };

  std::string_view AlsText() const { return {text.daten, text.laenge}; }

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
      erg.ganz = AusGanzzahl(+static_cast<std::underlying_type_t<Typ>>(wert), erg.vorzeichen, erg.bits);
    } else if constexpr (std::is_integral_v<Typ>) {
      erg.ganz = AusGanzzahl(+wert, erg.vorzeichen, erg.bits);
    } else if constexpr (std::is_same_v<Typ, long double>) {
      erg.langzahl = &wert;
    } else if constexpr (std::is_floating_point_v<Typ>) {
      erg.zahl = static_cast<double>(wert);
      erg.bits = static_cast<unsigned char>(sizeof(Typ) * 8);
    } else if constexpr (art == Wertart::Zeiger) {
      erg.zeiger = static_cast<const void*>(wert);
    } else if constexpr (std::is_convertible_v<const Typ&, std::string_view>) {
      erg.text = AusText(wert);
    } else {
      // UTF-8 texts of C++20 hold the same bytes as their char kind.
      const std::u8string_view ansicht = AusText8(wert);
      erg.text = {reinterpret_cast<const char*>(ansicht.data()), ansicht.size()};
    }
    return erg;
  }

 private:
  static constexpr unsigned char kIntBits = static_cast<unsigned char>(sizeof(int) * 8);

  // An integer as C passes it to printf, promoted to int where it is
  // narrower (%x of a short -2 shows the bits of the int -2), at its own
  // width where it is not.
  template <class Zahl>
  static std::uint64_t AusGanzzahl(Zahl wert, bool& vorzeichen, unsigned char& bits) {
    vorzeichen = std::is_signed_v<Zahl>;
    bits = static_cast<unsigned char>(sizeof(Zahl) * 8);
    return static_cast<std::uint64_t>(wert);
  }
  // A null text is the empty text, as Ausgeben writes it.
  template <class Typ>
  static Bytes AusText(const Typ& wert) {
    if constexpr (std::is_convertible_v<const Typ&, const char*>) {
      const char* zeiger = wert;
      if (zeiger == nullptr) return {"", 0};
    }
    const std::string_view ansicht(wert);
    return {ansicht.data(), ansicht.size()};
  }
  template <class Typ>
  static std::u8string_view AusText8(const Typ& wert) {
    if constexpr (std::is_convertible_v<const Typ&, const char8_t*>) {
      const char8_t* zeiger = wert;
      if (zeiger == nullptr) return {};
    }
    return std::u8string_view(wert);
  }
};

}  // namespace einUndAusgabe::intern

#include "Kopfende.h"
