// SPDX-License-Identifier: MIT
// Any bytes as a runtime format with up to three values of any kind:
// integers of every width, signed and unsigned, char, char16_t and enums
// narrower than int among them, unsigned values beyond the signed range,
// truth values, floats and doubles of any bits (subnormals, infinities and
// NaN among them), texts and null texts. Where the documented rules define
// the call (C's, and the library's choices where C leaves it open), the
// formatter must accept it and write what the reference writes
// (Formatreferenz.h: snprintf with C's promotions, and C's rule for %#g where
// glibc drops zeros); where they do not, the formatter must refuse it and
// write nothing at all.
//
// Input layout: the first byte's low two bits give the number of values;
// then for each value a kind byte and its bytes (8 for an integer, 4 for a
// float or an int-sized enum or unsigned, 8 for a double, 1 for a truth
// value, 1 and then 8 or nothing for a large unsigned or a null text, 10 for
// a long double, 8 for a pointer, a length byte and up to 15 bytes for a
// text); the rest is the format.

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Formatierer.h"
#include "Formatreferenz.h"

using namespace einUndAusgabe::intern;
using namespace einUndAusgabe::quellen;

namespace {

[[noreturn]] void verstoss(const char* regel, const std::string& quellen, std::string_view format,
                           const std::string& ist, const std::string& soll) {
  // Every byte shows, a zero too.
  std::string lesbar;
  for (const char zeichen : format) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(zeichen));
    lesbar += zeichen >= 0x20 && zeichen < 0x7f ? std::string(1, zeichen) : std::string(hex);
  }
  std::fprintf(stderr, "%s (reference: %s)\n  format: \"%s\"\n  written:   \"%s\"\n  reference: \"%s\"\n", regel,
               quellen.c_str(), lesbar.c_str(), ist.c_str(), soll.c_str());
  std::abort();
}

// Takes bytes from the front of the input, zeros where it has run out.
class Leser {
 public:
  explicit Leser(std::string_view daten) : rest(daten) {}

  std::uint64_t bytes(std::size_t anzahl) {
    std::uint64_t wert = 0;
    for (std::size_t i = 0; i < anzahl; ++i) {
      const auto byte = rest.empty() ? 0u : static_cast<unsigned char>(rest.front());
      if (!rest.empty()) rest.remove_prefix(1);
      wert |= std::uint64_t{byte} << (8 * i);
    }
    return wert;
  }
  std::string_view rest;
};

// The value as the formatter takes it, from the value of its own C++ type,
// and as the reference takes it.
struct Wertpaar {
  Formatwert formatwert;
  Referenzwert referenzwert;
};

template <class T>
Wertpaar ganzzahl(std::uint64_t bits) {
  const auto wert = static_cast<T>(bits);
  using Zahl = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
  Referenzwert referenz;
  referenz.vorzeichen = std::is_signed_v<Zahl>;
  referenz.bits = static_cast<int>(sizeof(Zahl) * 8);
  referenz.ganz = static_cast<std::uint64_t>(static_cast<Zahl>(wert));
  referenz.zeichen = std::is_same_v<T, char>;
  return {Formatwert::AusWert(wert), referenz};
}

enum KurzeAufzaehlung : short {};
enum Aufzaehlung : int {};

// The top bit set: beyond the range of the signed type of the same width.
constexpr std::uint64_t kOberstesBit = std::uint64_t{1} << 63;

// Values that the formatter takes by address live as long as the input.
struct Ablage {
  std::vector<std::string> texte;
  std::vector<long double> langzahlen;
};

Wertpaar naechsterWert(Leser& leser, Ablage& ablage) {
  std::vector<std::string>& texte = ablage.texte;
  switch (leser.bytes(1) % 20) {
    case 0: return ganzzahl<std::int8_t>(leser.bytes(8));
    case 1: return ganzzahl<std::uint8_t>(leser.bytes(8));
    case 2: return ganzzahl<std::int16_t>(leser.bytes(8));
    case 3: return ganzzahl<std::uint16_t>(leser.bytes(8));
    case 4: return ganzzahl<int>(leser.bytes(8));
    case 5: return ganzzahl<unsigned>(leser.bytes(8));
    case 6: return ganzzahl<long long>(leser.bytes(8));
    case 7: return ganzzahl<unsigned long long>(leser.bytes(8));
    case 8: {
      const bool wert = (leser.bytes(1) & 1) != 0;
      Referenzwert referenz;
      referenz.art = Referenzwert::Wahrheitswert;
      referenz.ganz = wert ? 1 : 0;
      referenz.bits = 8;
      return {Formatwert::AusWert(wert), referenz};
    }
    case 9: {
      const auto wert = std::bit_cast<float>(static_cast<std::uint32_t>(leser.bytes(4)));
      Referenzwert referenz;
      referenz.art = Referenzwert::Gleitkomma;
      referenz.einfach = true;
      referenz.zahl = wert;
      return {Formatwert::AusWert(wert), referenz};
    }
    case 10: {
      const auto wert = std::bit_cast<double>(leser.bytes(8));
      Referenzwert referenz;
      referenz.art = Referenzwert::Gleitkomma;
      referenz.zahl = wert;
      return {Formatwert::AusWert(wert), referenz};
    }
    case 11: {
      // The 80 bits of an x87 long double where it has them, else as many as it has.
      long double wert = 0;
      const std::uint64_t unten = leser.bytes(8);
      const std::uint64_t oben = leser.bytes(2);
      unsigned char bytes[sizeof(long double)] = {};
      std::memcpy(bytes, &unten, std::min(sizeof bytes, sizeof unten));
      if (sizeof bytes > sizeof unten) std::memcpy(bytes + sizeof unten, &oben, std::min(sizeof bytes - sizeof unten, std::size_t{2}));
      std::memcpy(&wert, bytes, sizeof wert);
      ablage.langzahlen.push_back(wert);
      Referenzwert referenz;
      referenz.art = Referenzwert::Gleitkomma;
      referenz.lang = true;
      referenz.langzahl = wert;
      return {Formatwert::AusWert(ablage.langzahlen.back()), referenz};
    }
    case 18: {
      const auto bits = static_cast<std::uintptr_t>(leser.bytes(8));
      Referenzwert referenz;
      referenz.art = Referenzwert::Zeiger;
      referenz.ganz = bits;
      return {Formatwert::AusWert(reinterpret_cast<const void*>(bits)), referenz};
    }
    case 12: return ganzzahl<char>(leser.bytes(8));
    case 13: return ganzzahl<char16_t>(leser.bytes(8));
    case 14: return ganzzahl<KurzeAufzaehlung>(leser.bytes(8));
    case 15: return ganzzahl<Aufzaehlung>(leser.bytes(4));
    case 16: return ganzzahl<unsigned>(leser.bytes(4) | (kOberstesBit >> 32));
    case 17: {
      if ((leser.bytes(1) & 1) != 0) return ganzzahl<unsigned long long>(leser.bytes(8) | kOberstesBit);
      Referenzwert referenz;
      referenz.art = Referenzwert::Text;
      referenz.nullzeiger = true;
      const char* keinText = nullptr;
      return {Formatwert::AusWert(keinText), referenz};
    }
    default: {
      // A C string, as the reference hands it to snprintf.
      std::string text;
      for (std::uint64_t laenge = leser.bytes(1) % 16; laenge > 0; --laenge) {
        const auto zeichen = static_cast<char>(leser.bytes(1));
        text += zeichen == '\0' ? '.' : zeichen;
      }
      texte.push_back(text);
      Referenzwert referenz;
      referenz.art = Referenzwert::Text;
      referenz.text = text;
      return {Formatwert::AusWert(texte.back().c_str()), referenz};
    }
  }
}

// The compiler's check and plan, on the kinds of the same values: it takes
// what the formatter takes (and more only where a width from a value is
// beyond the largest, which the call refuses when it runs), and its plan
// writes the same.
template <std::size_t anzahl>
void vergleicheMitPlan(std::string_view format, const std::vector<Formatwert>& werte, bool angenommen,
                       const std::string& ist) {
  Wertart arten[anzahl + 1] = {};
  for (std::size_t i = 0; i < anzahl; ++i) arten[i] = werte[i].art_;
  arten[anzahl] = Wertart::kUnpassend;
  Formatplan<anzahl> plan;
  const bool geprueft = !PruefeFormat<anzahl>(format, arten, &plan).problem_;
  if (angenommen && !geprueft) verstoss("the formatter takes it, the compiler's check does not", "the check", format, ist, "");
  if (!geprueft || !plan.IstVerdaut()) return;
  std::string nachPlan;
  const bool geschrieben = FormatiereNachPlan(nachPlan, format, plan, werte.data());
  if (geschrieben != angenommen || (geschrieben && nachPlan != ist)) {
    verstoss("the plan writes otherwise than the format read at run time", "the format read at run time", format,
             nachPlan, ist);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  Leser leser(std::string_view(reinterpret_cast<const char*>(daten), groesse));
  const std::size_t anzahl = leser.bytes(1) % 4;
  Ablage ablage;
  ablage.texte.reserve(anzahl);  // their views stay valid, and so do the numbers' addresses
  ablage.langzahlen.reserve(anzahl);
  std::vector<Formatwert> werte;
  std::vector<Referenzwert> referenzwerte;
  for (std::size_t i = 0; i < anzahl; ++i) {
    const Wertpaar paar = naechsterWert(leser, ablage);
    werte.push_back(paar.formatwert);
    referenzwerte.push_back(paar.referenzwert);
  }
  const std::string_view format = leser.rest;

  const std::string vorher = "vorher";
  std::string ist = vorher;
  const bool angenommen = Formatiere(ist, format, werte);
  const Formatreferenz soll = ReferenzFuerFormat(format, referenzwerte);

  switch (anzahl) {
    case 0: vergleicheMitPlan<0>(format, werte, angenommen, ist.substr(vorher.size())); break;
    case 1: vergleicheMitPlan<1>(format, werte, angenommen, ist.substr(vorher.size())); break;
    case 2: vergleicheMitPlan<2>(format, werte, angenommen, ist.substr(vorher.size())); break;
    default: vergleicheMitPlan<3>(format, werte, angenommen, ist.substr(vorher.size())); break;
  }
  if (!soll.text) {
    if (angenommen) verstoss("accepted, but C leaves the call undefined", "C's rules", format, ist, "");
    if (ist != vorher) verstoss("refused, but wrote something", "C's rules", format, ist, vorher);
    return 0;
  }
  if (!angenommen) verstoss("refused, but C defines the call", "C's rules", format, ist, *soll.text);
  if (ist.substr(vorher.size()) != *soll.text) {
    verstoss("text differs from the reference", soll.quellen, format, ist.substr(vorher.size()), *soll.text);
  }
  return 0;
}
