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
  Wertart art_ = Wertart::kUnpassend;
  bool vorzeichen_;     // of a signed integer type
  unsigned char bits_;  // of an integer type, or of a float (32) or a double (64)
  // A text as its bytes, which a union can hold.
  struct Textbytes {
    const char* daten_;
    std::size_t laenge_;
  };
  // The one that art names.
  union {
    std::uint64_t ganz_;  // an integer or a character in two's complement, or a truth value
    double zahl_;
    const long double* langzahl_;  // the caller's, which lives through the call
    const void* zeiger_;
    Textbytes text_;
  };

  std::string_view AlsText() const { return {text_.daten_, text_.laenge_}; }

  template <class WertTyp>
  static Formatwert AusWert(const WertTyp& wert_) {
    constexpr Wertart art_ = WertartVon<WertTyp>();
    Formatwert erg_;
    erg_.art_ = art_;
    if constexpr (art_ == Wertart::kUnpassend || art_ == Wertart::kAufzaehlungsklasse) {
      // Refused by the format's check, with its own message.
    } else if constexpr (std::is_same_v<WertTyp, bool>) {
      erg_.ganz_ = wert_ ? 1 : 0;
      erg_.vorzeichen_ = true;
      erg_.bits_ = kIntBits;
    } else if constexpr (std::is_enum_v<WertTyp>) {
      erg_.ganz_ = AusGanzzahl(+static_cast<std::underlying_type_t<WertTyp>>(wert_), erg_.vorzeichen_, erg_.bits_);
    } else if constexpr (std::is_integral_v<WertTyp>) {
      erg_.ganz_ = AusGanzzahl(+wert_, erg_.vorzeichen_, erg_.bits_);
    } else if constexpr (std::is_same_v<WertTyp, long double>) {
      erg_.langzahl_ = &wert_;
    } else if constexpr (std::is_floating_point_v<WertTyp>) {
      erg_.zahl_ = static_cast<double>(wert_);
      erg_.bits_ = static_cast<unsigned char>(sizeof(WertTyp) * 8);
    } else if constexpr (art_ == Wertart::kZeiger) {
      erg_.zeiger_ = static_cast<const void*>(wert_);
    } else if constexpr (std::is_convertible_v<const WertTyp&, std::string_view>) {
      erg_.text_ = AusText(wert_);
    } else {
      // UTF-8 texts of C++20 hold the same bytes as their char kind.
      const std::u8string_view ansicht_ = AusText8(wert_);
      erg_.text_ = {reinterpret_cast<const char*>(ansicht_.data()), ansicht_.size()};
    }
    return erg_;
  }

 private:
  static constexpr unsigned char kIntBits = static_cast<unsigned char>(sizeof(int) * 8);

  // An integer as C passes it to printf, promoted to int where it is
  // narrower (%x of a short -2 shows the bits of the int -2), at its own
  // width where it is not.
  template <class ZahlTyp>
  static std::uint64_t AusGanzzahl(ZahlTyp wert_, bool& vorzeichen_, unsigned char& bits_) {
    vorzeichen_ = std::is_signed_v<ZahlTyp>;
    bits_ = static_cast<unsigned char>(sizeof(ZahlTyp) * 8);
    return static_cast<std::uint64_t>(wert_);
  }
  // A null text is the empty text, as Ausgeben writes it.
  template <class WertTyp>
  static Textbytes AusText(const WertTyp& wert_) {
    if constexpr (std::is_convertible_v<const WertTyp&, const char*>) {
      const char* zeiger_ = wert_;
      if (zeiger_ == nullptr) return {"", 0};
    }
    const std::string_view ansicht_(wert_);
    return {ansicht_.data(), ansicht_.size()};
  }
  template <class WertTyp>
  static std::u8string_view AusText8(const WertTyp& wert_) {
    if constexpr (std::is_convertible_v<const WertTyp&, const char8_t*>) {
      const char8_t* zeiger_ = wert_;
      if (zeiger_ == nullptr) return {};
    }
    return std::u8string_view(wert_);
  }
};

}  // namespace einUndAusgabe::intern

#include "Kopfende.h"
