// SPDX-License-Identifier: MIT
// Internal to EinUndAusgabe, not part of its interface: a value of
// FormatiertAusgeben as the formatter takes it at run time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "Umwandlungen.h"

namespace einUndAusgabe::intern {

struct Formatwert {
  Wertart art = Wertart::Unpassend;
  bool vorzeichen = false;  // of a signed integer type
  int bits = 0;             // of an integer type
  std::uint64_t ganz = 0;   // an integer in two's complement, or a truth value
  double zahl = 0;
  std::string_view text{};

  template <class Typ>
  static Formatwert Aus(const Typ& wert) {
    Formatwert erg;
    erg.art = WertartVon<Typ>();
    if constexpr (std::is_same_v<Typ, bool>) {
      erg.ganz = wert ? 1 : 0;
      erg.vorzeichen = true;
      erg.bits = kIntBits;
      erg.text = wert ? "true" : "false";
    } else if constexpr (std::is_enum_v<Typ>) {
      erg = Aus(static_cast<std::underlying_type_t<Typ>>(wert));
      erg.art = WertartVon<Typ>();
    } else if constexpr (std::is_integral_v<Typ> && sizeof(Typ) < sizeof(int)) {
      // Promoted to int, as C passes it to printf: %x of a short -2 shows
      // the bits of the int -2.
      erg.vorzeichen = true;
      erg.bits = kIntBits;
      erg.ganz = static_cast<std::uint64_t>(static_cast<long long>(static_cast<int>(wert)));
    } else if constexpr (std::is_integral_v<Typ>) {
      erg.vorzeichen = std::is_signed_v<Typ>;
      erg.bits = static_cast<int>(sizeof(Typ) * 8);
      erg.ganz = static_cast<std::uint64_t>(wert);
    } else if constexpr (std::is_floating_point_v<Typ>) {
      erg.zahl = static_cast<double>(wert);
    } else if constexpr (std::is_convertible_v<const Typ&, const char*>) {
      const char* zeiger = wert;
      if (zeiger != nullptr) erg.text = zeiger;
    } else {
      erg.text = std::string_view(wert);
    }
    return erg;
  }

 private:
  static constexpr int kIntBits = static_cast<int>(sizeof(int) * 8);
};

// Writes the values by the format to standard output in one write; nothing
// at all if they do not fit it.
void GibFormatiertAus(std::string_view format, const Formatwert* werte, std::size_t anzahl);

}  // namespace einUndAusgabe::intern
