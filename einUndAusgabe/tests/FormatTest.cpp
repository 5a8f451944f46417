// SPDX-License-Identifier: MIT
// The text of FormatiertAusgeben against the C library's snprintf,
// conversion by conversion, over combinations of flags, widths, precisions
// and values, and what it does with formats that do not fit. (On standard
// output and in a German locale: EinUndAusgabeTest.cpp.)

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <type_traits>
#include <string>
#include <vector>

#include "Formatierer.h"
#include "Formatreferenz.h"
#include "Utf8.h"

namespace {

using einUndAusgabe::intern::Formatbefund;
using einUndAusgabe::quellen::Formatiere;
using einUndAusgabe::intern::Formatplan;
using einUndAusgabe::intern::Formatwert;
using einUndAusgabe::quellen::FormatiereNachPlan;
using einUndAusgabe::intern::PruefeFormat;
using einUndAusgabe::intern::Wertart;
using einUndAusgabe::intern::WertartVon;

// The text of the values by the format read at run time, and the same by
// the plan that the compiler makes of a literal format, made here of the
// same text: both must agree.
template <class... Werte>
std::string formatiert(const std::string& format, const Werte&... werte) {
  const std::vector<Formatwert> alle = {Formatwert::AusWert(werte)...};
  std::string text;
  EXPECT_TRUE(Formatiere(text, format, alle)) << format;
  const Wertart arten[] = {WertartVon<Werte>()..., Wertart::kUnpassend};
  Formatplan<sizeof...(Werte)> plan;
  const Formatbefund befund = PruefeFormat<sizeof...(Werte)>(format, arten, &plan);
  EXPECT_FALSE(befund.problem_) << format;
  if (!befund.problem_ && plan.IstVerdaut()) {
    std::string nachPlan;
    EXPECT_TRUE(FormatiereNachPlan(nachPlan, format, plan, alle.data())) << format;
    EXPECT_EQ(nachPlan, text) << format << " by its plan";
  }
  return text;
}

template <class... T>
std::string mitSnprintf(const std::string& format, T... werte) {
  const int laenge = std::snprintf(nullptr, 0, format.c_str(), werte...);
  std::string text(static_cast<std::size_t>(laenge) + 1, '\0');
  std::snprintf(text.data(), text.size(), format.c_str(), werte...);
  text.resize(static_cast<std::size_t>(laenge));
  return text;
}

// snprintf serves as the reference only where it writes what C prescribes;
// MinGW's, for one, puts a blank before an unsigned %u with the space flag
// and drops the width of some %g. Gives what it gets wrong, or nothing.
std::optional<std::string> snprintfWeichtAb() {
  const struct {
    std::string format;
    double wert;
    bool ganz;
    const char* soll;
  } proben[] = {
      {"% u", 0, true, "0"},
      {"%27.40g", 1e21, false, "     1000000000000000000000"},
      {"%e", 1, false, "1.000000e+00"},
      {"%a", 1, false, "0x1p+0"},
      {"%#.3g", 1, false, "1.00"},
      {"%-+8.2f|", 2.5, false, "+2.50   |"},
  };
  for (const auto& probe : proben) {
    const std::string ist = probe.ganz ? mitSnprintf(probe.format, static_cast<unsigned>(probe.wert)) : mitSnprintf(probe.format, probe.wert);
    if (ist != probe.soll) return "\"" + probe.format + "\" gives \"" + ist + "\" instead of \"" + probe.soll + "\"";
  }
  return std::nullopt;
}

#define REFERENZ_PRUEFEN()                                                                          \
  if (const auto abweichung = snprintfWeichtAb()) {                                                  \
    GTEST_SKIP() << "this C library's snprintf is no reference: " << *abweichung;                    \
  }

const std::vector<std::string> kSchalter = {"", "-", "+", " ", "#", "0", "-+", "+0", " 0", "#0", "-#", "+ ", "-0", "#+0"};
const std::vector<std::string> kBreiten = {"", "1", "8", "27"};

// The flags that C leaves undefined for a conversion are refused, so they are not compared.
bool erlaubt(const std::string& schalter, char art, const std::string& genauigkeit) {
  const bool alternativ = schalter.find('#') != std::string::npos;
  const bool nullen = schalter.find('0') != std::string::npos;
  const bool vorzeichen = schalter.find_first_of("+ ") != std::string::npos;
  switch (art) {
    case 'd': case 'i': return !alternativ;
    case 'u': return !alternativ && !vorzeichen;
    case 'o': case 'x': case 'X': return !vorzeichen;
    case 'c': return !alternativ && !nullen && !vorzeichen && genauigkeit.empty();
    case 's': return !alternativ && !nullen && !vorzeichen;
    default: return true;
  }
}

TEST(Format, GanzzahlenWieSnprintf) {
  REFERENZ_PRUEFEN();
  const std::vector<long long> werte = {0, 1, -1, 7, 42, -42, 255, -255, 65'536, std::numeric_limits<long long>::max(),
                                        std::numeric_limits<long long>::min()};
  std::size_t verglichen = 0;
  for (const char art : std::string("diuoxX")) {
    for (const auto& schalter : kSchalter) {
      for (const auto& breite : kBreiten) {
        for (const std::string genauigkeit : {"", ".", ".0", ".1", ".5", ".30"}) {
          if (!erlaubt(schalter, art, genauigkeit)) continue;
          const std::string format = "<%" + schalter + breite + genauigkeit;
          for (const long long wert : werte) {
            ++verglichen;
            if (art == 'd' || art == 'i') {
              ASSERT_EQ(formatiert(format + art + ">", wert), mitSnprintf(format + "ll" + art + ">", wert)) << format << art;
            } else {
              const auto ohne = static_cast<unsigned long long>(wert);
              ASSERT_EQ(formatiert(format + art + ">", ohne), mitSnprintf(format + "ll" + art + ">", ohne)) << format << art;
            }
          }
        }
      }
    }
  }
  EXPECT_GT(verglichen, 10'000u);
}

TEST(Format, SubnormaleHexadezimalUndNegativesNaN) {
  const double klein = std::numeric_limits<double>::denorm_min();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(formatiert("%a %A %.3a %+a", klein, -klein, 1e-310, 1e-310), "0x0.0000000000001p-1022 -0X0.0000000000001P-1022 0x0.012p-1022 +0x0.012688b70e62bp-1022");
  EXPECT_EQ(formatiert("%f %F %6.2e|%-6g|", -nan, -nan, nan, -nan), "-nan -NAN    nan|-nan  |");
}

enum Farbe { kRot, kGruen, kBlau = -3, kA = 65 };
enum Klein : signed char { kKleinMinus = -2 };

// Where C leaves the text to the value's type, the documented choices of
// Format.h, each against a reference that does not go through the formatter:
// snprintf with the value passed as C passes it (a value narrower than int
// arrives as an int), or the rule written out.
TEST(Format, WasCDemWertUeberlaesst) {
  REFERENZ_PRUEFEN();
  const char* keinText = nullptr;
  const struct {
    std::string format;
    std::string ist;
    std::string soll;
  } faelle[] = {
      // Narrower than int: promoted to int, then read as C reads an int.
      {"%x", formatiert("%x", std::int16_t{-2}), mitSnprintf("%x", std::int16_t{-2})},
      {"%X", formatiert("%X", std::int16_t{-2}), mitSnprintf("%X", std::int16_t{-2})},
      {"%u", formatiert("%u", std::int8_t{-19}), mitSnprintf("%u", std::int8_t{-19})},
      {"%o", formatiert("%o", char(-1)), mitSnprintf("%o", char(-1))},
      {"%#x", formatiert("%#x", static_cast<signed char>(-128)), mitSnprintf("%#x", static_cast<signed char>(-128))},
      {"%x", formatiert("%x", std::uint16_t{65'535}), mitSnprintf("%x", std::uint16_t{65'535})},
      {"%u", formatiert("%u", std::uint8_t{255}), mitSnprintf("%u", std::uint8_t{255})},
      {"%d", formatiert("%d", std::int8_t{-5}), mitSnprintf("%d", std::int8_t{-5})},
      {"%x", formatiert("%x", true), mitSnprintf("%x", true)},
      // int's width and wider: read at the value's own width.
      {"%x", formatiert("%x", -1), mitSnprintf("%x", -1)},
      {"%x", formatiert("%x", -2LL), mitSnprintf("%llx", -2LL)},
      {"%o", formatiert("%o", std::int64_t{-1}), mitSnprintf("%llo", -1LL)},
      // Unscoped enums as their integers, promoted the same way.
      {"%d", formatiert("%d %d", kGruen, kBlau), mitSnprintf("%d", 1) + " " + mitSnprintf("%d", -3)},
      {"%x", formatiert("%x", kKleinMinus), mitSnprintf("%x", -2)},
      {"%c", formatiert("%c", kA), mitSnprintf("%c", 65)},
      // %d and %i: the value itself, beyond the signed range too.
      {"%d", formatiert("%d", 4'294'967'295u), std::to_string(4'294'967'295u)},
      {"%+lld", formatiert("%+lld", std::numeric_limits<std::uint64_t>::max()),
       "+" + std::to_string(std::numeric_limits<std::uint64_t>::max())},
      {"%i", formatiert("%.22i", std::numeric_limits<std::uint64_t>::max()),
       "00" + std::to_string(std::numeric_limits<std::uint64_t>::max())},
      // %c: the lowest byte, of an int as C has it, and of every wider value.
      {"%c", formatiert("%c", 321), mitSnprintf("%c", 321)},
      {"%c", formatiert("%c", std::int64_t{0x7'0000'0141}), std::string(1, static_cast<char>(0x41))},
      {"%c", formatiert("%c", std::uint32_t{0x8000'0042}), std::string(1, static_cast<char>(0x42))},
      // %s of a null pointer: the empty text, padded like any other.
      {"%s", formatiert("[%s]", keinText), "[]"},
      {"%3s", formatiert("[%3s|%-2s]", keinText, keinText), "[   |  ]"},
  };
  for (const auto& fall : faelle) EXPECT_EQ(fall.ist, fall.soll) << fall.format;
}

TEST(Format, GleitkommazahlenWieSnprintf) {
  REFERENZ_PRUEFEN();
  const double kKlein = std::numeric_limits<double>::denorm_min();
  const std::vector<double> werte = {0.0, -0.0, 1, -1.5, 0.1, 0.5, 2.5, 123.456, 1e-5, 9.9999995, 0.00001234, 99999.95,
                                     123456789.0, 1e21, 1e300, -1e-300, kKlein, std::numeric_limits<double>::max(),
                                     std::numeric_limits<double>::min(), 1.0 / 3, static_cast<double>(0.1f),
                                     std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                                     std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN()};
  std::size_t verglichen = 0;
  for (const char art : std::string("fFeEgGaA")) {
    for (const auto& schalter : kSchalter) {
      for (const auto& breite : kBreiten) {
        for (const std::string genauigkeit : {"", ".", ".0", ".1", ".3", ".6", ".17", ".40"}) {
          const std::string format = "<%" + schalter + breite + genauigkeit + art + ">";
          for (const double wert : werte) {
            // C leaves open how %a writes a subnormal value and whether a NaN
            // shows its sign; the tests below fix glibc's way, which is ours.
            const bool offen = ((art == 'a' || art == 'A') && std::fpclassify(wert) == FP_SUBNORMAL) ||
                               (std::isnan(wert) && std::signbit(wert));
            if (offen) continue;
            ++verglichen;
            ASSERT_EQ(formatiert(format, wert), mitSnprintf(format, wert)) << format << " with " << mitSnprintf("%a", wert);
          }
        }
      }
    }
  }
  EXPECT_GT(verglichen, 50'000u);
}

TEST(Format, TexteUndZeichenWieSnprintf) {
  REFERENZ_PRUEFEN();
  for (const std::string schalter : {"", "-"}) {
    for (const auto& breite : kBreiten) {
      for (const std::string genauigkeit : {"", ".", ".0", ".2", ".10"}) {
        const std::string format = "<%" + schalter + breite + genauigkeit + "s>";
        for (const char* wert : {"", "a", "Anna", "Geben Sie einen Wert ein: "}) {
          ASSERT_EQ(formatiert(format, wert), mitSnprintf(format, wert)) << format;
          ASSERT_EQ(formatiert(format, std::string(wert)), mitSnprintf(format, wert)) << format;
        }
      }
      const std::string format = "<%" + schalter + breite + "c>";
      ASSERT_EQ(formatiert(format, 'x'), mitSnprintf(format, 'x')) << format;
    }
  }
  EXPECT_EQ(formatiert("100%% %s%%", "sicher"), "100% sicher%");
  EXPECT_EQ(formatiert("%lld %ld %zu %jd %lf", 1, 2, 3u, 4, 0.25), "1 2 3 4 0.250000");
  EXPECT_EQ(formatiert("ohne Umwandlung"), "ohne Umwandlung");
}

// A value as the reference sees it, from the same value as the formatter does.
template <class T>
Referenzwert alsReferenzwert(const T& wert) {
  Referenzwert erg;
  if constexpr (std::is_same_v<T, bool>) {
    erg.art = Referenzwert::Wahrheitswert;
    erg.ganz = wert ? 1 : 0;
    erg.bits = 8;
  } else if constexpr (std::is_integral_v<T>) {
    erg.zeichen = std::is_same_v<T, char>;
    erg.vorzeichen = std::is_signed_v<T>;
    erg.bits = static_cast<int>(sizeof(T) * 8);
    erg.ganz = static_cast<std::uint64_t>(wert);
  } else if constexpr (std::is_same_v<T, long double>) {
    erg.art = Referenzwert::Gleitkomma;
    erg.lang = true;
    erg.langzahl = wert;
  } else if constexpr (std::is_floating_point_v<T>) {
    erg.art = Referenzwert::Gleitkomma;
    erg.einfach = std::is_same_v<T, float>;
    erg.zahl = wert;
  } else if constexpr (std::is_pointer_v<T> && !std::is_convertible_v<T, std::string_view>) {
    erg.art = Referenzwert::Zeiger;
    erg.ganz = reinterpret_cast<std::uintptr_t>(wert);
  } else {
    erg.art = Referenzwert::Text;
    erg.text = wert;
  }
  return erg;
}

template <class T>
void pruefeGegenReferenz(const std::string& format, const T& wert) {
  const Formatreferenz referenz = ReferenzFuerFormat(format, {alsReferenzwert(wert)});
  ASSERT_TRUE(referenz.text) << format << " is refused by the reference";
  const std::string ist = formatiert(format, wert);
  ASSERT_TRUE(ist == *referenz.text) << format << ": " << ist.size() << " bytes, " << referenz.text->size()
                                     << " from the reference (" << referenz.quellen << ")"
                                     << (ist.size() < 200 ? "\n  " + ist + "\n  " + *referenz.text : "");
}

// Plain %f goes straight to the fixed-point writer at every precision it
// takes, and by the plan as by the format read at run time: each precision
// from none and 0 to 6 (and 7, which the plan writes the general way)
// against snprintf, over ties, their neighbours and every size of value.
TEST(Format, SchlichtesFestkommaJederGenauigkeit) {
  REFERENZ_PRUEFEN();
  std::vector<double> werte = {0.0, -0.0, 0.5, 1.5, 2.5, -2.5, 0.125, 0.0625, 99.9999995, 123456.5, 1e15, 1e300,
                               -1e-300, std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max(),
                               std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
  for (int stellen = 0; stellen <= 7; ++stellen) {
    // The ties at this precision below 100, and the doubles beside them.
    for (int zaehler = 1; zaehler < 400; zaehler += 7) {
      const double gleichstand = (zaehler + 0.5) / std::pow(10.0, stellen);
      werte.insert(werte.end(), {gleichstand, std::nextafter(gleichstand, 0.0), std::nextafter(gleichstand, 1e300)});
    }
  }
  for (const std::string genauigkeit : {"", ".0", ".1", ".2", ".3", ".4", ".5", ".6", ".7"}) {
    const std::string format = "[%" + genauigkeit + "f]";
    Formatplan<1> plan;
    const Wertart arten[] = {Wertart::kGleitkomma, Wertart::kUnpassend};
    ASSERT_FALSE(PruefeFormat<1>(format, arten, &plan).problem_);
    ASSERT_TRUE(plan.IstVerdaut()) << format;
    for (const double wert : werte) ASSERT_EQ(formatiert(format, wert), mitSnprintf(format, wert)) << format;
  }
}

// A plan whose every place is taken (one per value, one after the last, and
// one after each of the %% it has room for) writes all of them; one %% more
// and the format is read when the call runs, writing the same.
TEST(Format, VollerPlan) {
  const std::string voll = "%d%% / %d%% / %d%% / %d%%\n";
  Formatplan<4> plan;
  const Wertart arten[] = {Wertart::kGanzzahl, Wertart::kGanzzahl, Wertart::kGanzzahl, Wertart::kGanzzahl,
                           Wertart::kUnpassend};
  ASSERT_FALSE(PruefeFormat<4>(voll, arten, &plan).problem_);
  ASSERT_TRUE(plan.IstVerdaut());
  EXPECT_EQ(plan.Platzzahl(), sizeof plan.plaetze_ / sizeof plan.plaetze_[0] - 1);  // all but its head
  EXPECT_EQ(formatiert(voll, 10, 20, 30, 40), "10% / 20% / 30% / 40%\n");
  const std::string mehr = voll + "%% %%";
  ASSERT_FALSE(PruefeFormat<4>(mehr, arten, &plan).problem_);
  EXPECT_FALSE(plan.IstVerdaut());
  EXPECT_EQ(formatiert(mehr, 10, 20, 30, 40), "10% / 20% / 30% / 40%\n% %");
}

// Every value that Ausgeben writes, %s writes as Ausgeben does (the library's
// number text, checked in ZahltextTest.cpp), counted in characters for its
// width and precision, as Java and Python write a number by %s.
TEST(Format, TextJederArt) {
  const struct {
    std::string ist;
    std::string soll;
  } faelle[] = {
      {formatiert("%s|%s|%s", 42, -7LL, 18446744073709551615ULL), "42|-7|18446744073709551615"},
      {formatiert("%s|%s|%s|%s", 2.5, 0.1f, 1e16, -0.0), "2.5|0.1|1e+16|-0"},
      {formatiert("%s|%s|%s", 'x', true, std::int8_t{-5}), "x|true|-5"},
      {formatiert("%6s|%-6s|%.2s|%-4.3s|", 42, 2.5, 12345, 0.125), "    42|2.5   |12|0.1 |"},
  };
  for (const auto& fall : faelle) EXPECT_EQ(fall.ist, fall.soll);
}

// A whole number by a floating conversion is its exact value ("%.1f" of 20
// writes 20.0, as in Python): against snprintf of the same value as a double
// where one holds it, and beyond 2^53 against the reference's long double,
// which holds every 64-bit integer where it has 64 digits, and its rule for
// %a.
TEST(Format, GanzzahlenAlsGleitkomma) {
  REFERENZ_PRUEFEN();
  if (std::numeric_limits<long double>::digits < 64) GTEST_SKIP() << "no long double holds every 64-bit integer here";
  const std::vector<long long> mitVorzeichen = {0, 1, -1, 20, -7, 255, 1LL << 53, (1LL << 53) + 1, -(1LL << 53) - 3,
                                                999'999'999'999'999'999, std::numeric_limits<long long>::max(),
                                                std::numeric_limits<long long>::min()};
  const std::vector<unsigned long long> ohne = {std::numeric_limits<unsigned long long>::max(), 0x8000'0000'0000'0001ULL,
                                                0xffff'ffff'ffff'f800ULL, 12'345'678'901'234'567'890ULL};
  std::size_t verglichen = 0;
  for (const std::string art : {"f", "F", "e", "E", "g", "G", "a", "A"}) {
    for (const std::string angabe : {"", ".0", ".1", ".3", ".17", ".20", "#", "+.2", "-30.4", "030.5", "#.0"}) {
      const std::string format = "<%" + angabe + art + ">";
      for (const long long wert : mitVorzeichen) pruefeGegenReferenz(format, wert);
      for (const unsigned long long wert : ohne) pruefeGegenReferenz(format, wert);
      verglichen += mitVorzeichen.size() + ohne.size();
    }
  }
  EXPECT_EQ(formatiert("%.1f %g %e %a", 20, 20, 20, 20), mitSnprintf("%.1f %g %e %a", 20.0, 20.0, 20.0, 20.0));
  EXPECT_EQ(formatiert("%.1f", std::int8_t{-5}), "-5.0");
  EXPECT_GT(verglichen, 1'000u);
}

// C++20's UTF-8 texts write their bytes, as the char texts of the same
// literal.
TEST(Format, Utf8Texte) {
  const char8_t* zeiger = u8"Jürgen";
  const char8_t* keiner = nullptr;
  EXPECT_EQ(formatiert("%s|%-8s|%.2s|%s|%s|[%s]", u8"Größe", std::u8string(u8"Jürgen"), std::u8string_view(u8"äöü"),
                       zeiger, u8"€", keiner),
            formatiert("%s|%-8s|%.2s|%s|%s|[%s]", "Größe", std::string("Jürgen"), std::string_view("äöü"), "Jürgen",
                       "€", ""));
}

// The largest width and precision, 4,096, each with the longest and the
// shortest text its conversions can give: the 309 integer digits of the
// largest double before 4,096 decimals, 4,096 digits of a 64-bit integer
// after a sign or prefix, a text cut to 4,096 bytes. One more is refused
// (UnpassendesLaufzeitformatGibtNichts).
TEST(Format, GroessteBreiteUndGenauigkeit) {
  REFERENZ_PRUEFEN();
  const double kGroesste = std::numeric_limits<double>::max();
  // Every integer conversion, with and without #, at the largest width and
  // precision, with the longest digits and the shortest: the shortest need
  // the most zeros in front.
  for (const char art : std::string("diuoxX")) {
    for (const std::string schalter : {"", "#", "-", "+", " ", "0", "#0"}) {
      if (!erlaubt(schalter, art, "")) continue;
      for (const std::string groesse : {"4096", ".4096", "4096.4096"}) {
        const std::string format = "%" + schalter + groesse + art;
        if (art == 'd' || art == 'i') {
          for (const long long wert : {std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max(), 0LL,
                                       1LL, -1LL}) {
            pruefeGegenReferenz(format, wert);
          }
        } else {
          for (const unsigned long long wert : {std::numeric_limits<unsigned long long>::max(), 0ULL, 1ULL, 7ULL}) {
            pruefeGegenReferenz(format, wert);
          }
        }
      }
    }
  }
  for (const int wert : {0, int{'x'}}) pruefeGegenReferenz("%4096c", wert);
  for (const std::string format : {"%.4096f", "%4096.4096f", "%#.4096e", "%+.4096E", "%.4096g", "%#.4096G", "%.4096a",
                                   "%-4096a", "%04096.4096F", "%#4096.4096g"}) {
    for (const double wert : {-kGroesste, kGroesste, 1e300, -std::numeric_limits<double>::min(), 0.1}) {
      pruefeGegenReferenz(format, wert);
    }
  }
  const std::string lang(5'000, 'x');
  for (const std::string format : {"%4096s", "%.4096s", "%-4096s", "%4096.4096s"}) pruefeGegenReferenz(format, lang.c_str());
}

// Widths and precisions of %s count UTF-8 characters, and a precision cuts
// no character in two; each byte that begins no valid character is one.
// Worked out by hand from that rule and Unicode's table of well-formed
// sequences, and for many texts against the rule written out in
// Formatreferenz.h, which agrees with snprintf where every byte is a letter.
TEST(Format, TexteZaehlenZeichen) {
  const struct {
    const char* format;
    const char* text;
    const char* soll;
  } faelle[] = {
      {"%-8s|", "Jürgen", "Jürgen  |"},
      {"%8s|", "Jürgen", "  Jürgen|"},
      {"%.3s|", "äöüß", "äöü|"},
      {"%-5.1s|", "€uro", "€    |"},                   // three bytes, one character
      {"%-3.2s|", "😀😀😀", "😀😀 |"},                 // four bytes each
      {"%.2s|", "\xff\xfe" "abc", "\xff\xfe|"},     // no UTF-8 at all: a character per byte
      {"%4s|", "\xe2\x82", "  \xe2\x82|"},          // a sequence cut short: two characters
      {"%.1s|", "\xed\xa0\x80x", "\xed|"},          // a surrogate's three bytes: three characters
      {"%.1s|", "\xc0\xafx", "\xc0|"},              // an overlong form: two characters
      {"%.1s|", "\xf4\x90\x80\x80", "\xf4|"},      // beyond U+10FFFF
      {"%-4s|", "日本", "日本  |"},                    // wide characters count one each
      {"%.0s|", "ä", "|"},
      {"%s|", "äöü", "äöü|"},
  };
  for (const auto& fall : faelle) EXPECT_EQ(formatiert(fall.format, fall.text), fall.soll) << fall.format;
  EXPECT_EQ(formatiert("%-3c|%3c|", 'x', static_cast<char>(0xc3)), "x  |  \xc3|");

  std::size_t verglichen = 0;
  for (const char* text : {"", "Jürgen", "äöüß", "Straße €", "\xff\xc3", "a\xe2\x82\xac" "b\xe2\x82", "😀x\xf0\x9f", "日本語"}) {
    for (const std::string schalter : {"", "-"}) {
      for (const std::string breite : {"", "1", "3", "9"}) {
        for (const std::string genauigkeit : {"", ".0", ".1", ".2", ".5"}) {
          pruefeGegenReferenz("<%" + schalter + breite + genauigkeit + "s>", text);
          ++verglichen;
        }
      }
    }
  }
  EXPECT_GT(verglichen, 300u);
}

// Each edge of Unicode's table of well-formed sequences (3-7), a byte inside
// it and one outside, with the characters that the text counts, worked out by
// hand: a sequence is one character, and so is each byte that starts none
// there. Counted by the one rule (Utf8.h) and seen in the width (%-Ns, %Ns)
// and the precision (%.1s) of the formatted text.
TEST(Format, ZeichenAnDenGrenzenDerUtf8Bereiche) {
  const struct {
    const char* bytes;
    std::size_t zeichen;
    std::size_t erstesZeichen;  // bytes of the first character
  } faelle[] = {
      {"\x7f", 1, 1},
      {"\x80", 1, 1},                 // a lone continuation byte
      {"\xbf", 1, 1},
      {"\xc0\x80", 2, 1},             // overlong
      {"\xc1\xbf", 2, 1},             // overlong
      {"\xc2\x80", 1, 2},             // U+0080
      {"\xc2\x80\x80", 2, 2},         // a continuation byte after a whole character
      {"\xc2\x7f", 2, 1},             // second byte below its range
      {"\xc2\xc0", 2, 1},             // and above it
      {"\xdf\xbf", 1, 2},             // U+07FF
      {"\xd0\xbf", 1, 2},             // Cyrillic pe
      {"25\xc2\xb0" "C", 4, 1},       // 25 degrees Celsius
      {"\xc3\x41", 2, 1},             // a lead byte before ASCII
      {"\xc4" "rger", 5, 1},           // Latin-1, not UTF-8
      {"\xe0\xa0\x80", 1, 3},         // U+0800
      {"\xe0\x9f\x80", 3, 1},         // overlong
      {"\xe0\xb8\x81", 1, 3},         // Thai ko kai
      {"\xe1\x80\x80", 1, 3},         // U+1000
      {"\xe1\x80\xc0", 3, 1},         // third byte beyond its range
      {"\xe1\x80", 2, 1},             // cut short
      {"\xec\xbf\xbf", 1, 3},         // U+CFFF
      {"\xed\x9f\xbf", 1, 3},         // U+D7FF
      {"\xed\xa0\x80", 3, 1},         // a surrogate
      {"\xee\x80\x80", 1, 3},         // U+E000
      {"\xef\xbf\xbf", 1, 3},         // U+FFFF
      {"\xf0\x90\x80\x80", 1, 4},     // U+10000
      {"\xf0\x8f\xbf\xbf", 4, 1},     // overlong
      {"\xf0\x9f\x98", 3, 1},         // cut short
      {"\xf1\x80\x80\x80", 1, 4},     // U+40000
      {"\xf3\xbf\xbf\xbf", 1, 4},     // U+FFFFF
      {"\xf4\x80\x80\x80", 1, 4},     // U+100000
      {"\xf4\x8f\xbf\xbf", 1, 4},     // U+10FFFF
      {"\xf4\x90\x80\x80", 4, 1},     // beyond U+10FFFF
      {"\xf5\x80\x80\x80", 4, 1},
      {"\xff", 1, 1},
  };
  for (const auto& fall : faelle) {
    const std::string text = fall.bytes;
    std::size_t gezaehlt = 0;
    for (std::size_t stelle = 0; stelle < text.size(); ++gezaehlt) {
      stelle += einUndAusgabe::quellen::Utf8Zeichenlaenge(std::string_view(text).substr(stelle));
    }
    EXPECT_EQ(gezaehlt, fall.zeichen) << text;
    EXPECT_EQ(einUndAusgabe::quellen::Utf8Zeichenlaenge(text), fall.erstesZeichen) << text;
    EXPECT_EQ(formatiert("%-" + std::to_string(fall.zeichen + 2) + "s|", text), text + "  |") << text;
    EXPECT_EQ(formatiert("%" + std::to_string(fall.zeichen + 1) + "s|", text), " " + text + "|") << text;
    EXPECT_EQ(formatiert("%.1s|", text), text.substr(0, fall.erstesZeichen) + "|") << text;
  }
}

// * takes the width or precision from the value before the converted one,
// as snprintf does with an int; a negative width is left-justified, a
// negative precision none. Any whole number type serves.
TEST(Format, SternWieSnprintf) {
  REFERENZ_PRUEFEN();
  std::size_t verglichen = 0;
  for (const int breite : {-12, -1, 0, 1, 7, 4096, -4096}) {
    for (const int genauigkeit : {-3, 0, 2, 10}) {
      ASSERT_EQ(formatiert("<%*d>", breite, 42), mitSnprintf("<%*d>", breite, 42));
      ASSERT_EQ(formatiert("<%0*d>", breite, -42), mitSnprintf("<%0*d>", breite, -42));
      ASSERT_EQ(formatiert("<%-*s>", breite, "Anna"), mitSnprintf("<%-*s>", breite, "Anna"));
      ASSERT_EQ(formatiert("<%*c>", breite, 'x'), mitSnprintf("<%*c>", breite, 'x'));
      ASSERT_EQ(formatiert("<%.*f>", genauigkeit, 2.675), mitSnprintf("<%.*f>", genauigkeit, 2.675));
      ASSERT_EQ(formatiert("<%*.*e>", breite, genauigkeit, -0.5), mitSnprintf("<%*.*e>", breite, genauigkeit, -0.5));
      ASSERT_EQ(formatiert("<%*.*x>", breite, genauigkeit, 255u), mitSnprintf("<%*.*x>", breite, genauigkeit, 255u));
      ASSERT_EQ(formatiert("<%.*s>", genauigkeit, "Kaesebrot"), mitSnprintf("<%.*s>", genauigkeit, "Kaesebrot"));
      verglichen += 8;
    }
  }
  // A width of another type, as its number.
  EXPECT_EQ(formatiert("%*d|%*d|%-*d|", std::int64_t{5}, 1, std::uint8_t{3}, 2, short{-4}, 3), "    1|  2|3   |");
  EXPECT_EQ(formatiert("%*s|", std::size_t{6}, "Jürgen"), "Jürgen|");
  EXPECT_EQ(formatiert("%*s|", 7, "Jürgen"), " Jürgen|");
  EXPECT_GT(verglichen, 200u);
}

// %p: 0x and the address in small hexadecimal digits, 0x0 for null, in its
// width; the rule written out (Formatreferenz.h) from the pointer's bits.
TEST(Format, ZeigerAls0xUndHexadezimal) {
  static const int zahl = 5;
  const char* const text = "Text";
  const void* const kein = nullptr;
  for (const std::string format : {"%p", "%20p|", "%-20p|", "%1p"}) {
    pruefeGegenReferenz(format, &zahl);
    pruefeGegenReferenz(format, static_cast<const void*>(text));
    pruefeGegenReferenz(format, kein);
  }
  EXPECT_EQ(formatiert("%p %p|%4p|", kein, nullptr, nullptr), "0x0 0x0| 0x0|");
  char erwartet[64];
  std::snprintf(erwartet, sizeof erwartet, "0x%llx", static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(&zahl)));
  EXPECT_EQ(formatiert("%p", &zahl), erwartet);
}

// A long double by every floating conversion, against snprintf with L,
// where the standard library's std::to_chars writes long double exactly.
TEST(Format, LangeGleitkommazahlenWieSnprintf) {
  REFERENZ_PRUEFEN();
  char mitToChars[64];
  *std::to_chars(mitToChars, mitToChars + sizeof mitToChars - 1, 0.1L, std::chars_format::fixed, 25).ptr = '\0';
  if (mitSnprintf("%.25Lf", 0.1L) != mitToChars) {
    GTEST_SKIP() << "this standard library's std::to_chars writes a long double as a double: " << mitToChars;
  }
  const std::vector<long double> werte = {0.0L, -0.0L, 0.1L, -1.5L, 1.0L / 3, 2.5L, 1e-30L, 123456789.125L, 1e300L,
                                          std::numeric_limits<long double>::max(), std::numeric_limits<long double>::min(),
                                          std::numeric_limits<long double>::denorm_min(),
                                          std::numeric_limits<long double>::infinity(),
                                          -std::numeric_limits<long double>::infinity(),
                                          std::numeric_limits<long double>::quiet_NaN()};
  std::size_t verglichen = 0;
  for (const char art : std::string("fFeEgGaA")) {
    for (const std::string schalter : {"", "-", "+", " 0", "#", "#0"}) {
      for (const std::string breite : {"", "12"}) {
        for (const std::string genauigkeit : {"", ".0", ".3", ".20"}) {
          const std::string format = "<%" + schalter + breite + genauigkeit;
          for (const long double wert : werte) {
            if ((art == 'a' || art == 'A') && std::fpclassify(wert) == FP_SUBNORMAL) continue;
            ASSERT_EQ(formatiert(format + art + ">", wert), mitSnprintf(format + "L" + art + ">", wert)) << format << art;
            ++verglichen;
          }
        }
      }
    }
  }
  // L changes nothing, as the value's own type is known.
  EXPECT_EQ(formatiert("%Lf %f %Le", 0.5, 0.25L, 1.0f), "0.500000 0.250000 1.000000e+00");
  EXPECT_GT(verglichen, 4'000u);
}

// %g and %G switch between the fixed and the exponent form where the value,
// rounded to P significant digits, reaches 10^-4 and 10^P: at every power of
// ten from 10^-7 to 10^18, at the largest value below it that rounds up to
// it, and at their neighbours, for every precision from none and 0 to 17,
// with and without #.
TEST(Format, AllgemeinAnJederUmschaltung) {
  REFERENZ_PRUEFEN();
  std::size_t verglichen = 0;
  for (int p = -1; p <= 17; ++p) {
    const std::string genauigkeit = p < 0 ? "" : "." + std::to_string(p);
    const int stellen = p < 0 ? 6 : p == 0 ? 1 : p;
    for (int x = -7; x <= 18; ++x) {
      const double potenz = std::strtod(("1e" + std::to_string(x)).c_str(), nullptr);
      // 10^x * (1 - 5 * 10^-(stellen + 1)): the midpoint that rounds up to 10^x.
      const double mitte = std::strtod(("9." + std::string(static_cast<std::size_t>(stellen - 1), '9') + "5e" +
                                        std::to_string(x - 1)).c_str(), nullptr);
      for (const double basis : {potenz, mitte}) {
        for (const double wert : {std::nextafter(basis, 0.0), basis, std::nextafter(basis, 1e300)}) {
          for (const std::string art : {"g", "G", "#g", "#G"}) {
            const std::string format = "%" + art.substr(0, art.size() - 1) + genauigkeit + art.back();
            pruefeGegenReferenz(format, wert);
            pruefeGegenReferenz(format, -wert);
            verglichen += 2;
          }
        }
      }
    }
  }
  EXPECT_GT(verglichen, 10'000u);
}

// Where glibc's own %#g drops the zeros that # keeps, after rounding carried
// the exponent up to the precision; worked out by hand from C's rule and
// agreeing with Python's '%#.2g' % 99.96.
TEST(Format, AllgemeinMitRauteNachUebertrag) {
  EXPECT_EQ(formatiert("%#.2g", 99.96), "1.0e+02");
  EXPECT_EQ(formatiert("%#.3g", 999.9), "1.00e+03");
  EXPECT_EQ(formatiert("%#.1g", 9.5), "1.e+01");
  EXPECT_EQ(formatiert("%#.3G", -999.96), "-1.00E+03");
  EXPECT_EQ(formatiert("%#8.2g|", 99.96), " 1.0e+02|");
  EXPECT_EQ(formatiert("%#.3g", 99999.95), "1.00e+05");
  EXPECT_EQ(formatiert("%#.2g", 100.0), "1.0e+02");
}

// Truth values: "true" and "false" with %s, as Ausgeben writes them; 1 and 0
// with the integer conversions, as printf writes a bool.
TEST(Format, Wahrheitswerte) {
  EXPECT_EQ(formatiert("%s %s|%-6s|%.1s", true, false, true, false), "true false|true  |f");
  EXPECT_EQ(formatiert("%d %d %x %u", true, false, true, false), "1 0 1 0");
}

const char kText[] = "x";

// A format known only at run time that does not fit its values writes nothing.
TEST(Format, UnpassendesLaufzeitformatGibtNichts) {
  const std::vector<std::pair<std::string_view, std::vector<Formatwert>>> faelle = {
      {"%d %d", {Formatwert::AusWert(1)}},
      {"%d", {Formatwert::AusWert(1), Formatwert::AusWert(2)}},
      {"%d", {Formatwert::AusWert(1.5)}},
      {"%n", {Formatwert::AusWert(1)}},
      {"%p", {Formatwert::AusWert(1)}},
      {"%hd", {Formatwert::AusWert(1)}},
      {"%#d", {Formatwert::AusWert(1)}},
      {"%05s", {Formatwert::AusWert("a")}},
      {"%.2c", {Formatwert::AusWert('a')}},
      {"%99999d", {Formatwert::AusWert(1)}},
      {"%.99999f", {Formatwert::AusWert(1.0)}},
      {"abc %", {}},
      {"Rabatt 10%\n", {}},
      {"10% Rabatt auf %d", {Formatwert::AusWert(1)}},
      {"%d%n", {Formatwert::AusWert(1)}},
      {"%b", {Formatwert::AusWert(true)}},
      {"%l", {Formatwert::AusWert(1)}},
      {std::string_view("%d", 1), {Formatwert::AusWert(1)}},
      {"%4097d", {Formatwert::AusWert(1)}},
      {"%.4097d", {Formatwert::AusWert(1)}},
      {"%4097.1f", {Formatwert::AusWert(1.0)}},
      {"%5%", {}},
      {"%-5%", {}},
      {"%.3%", {}},
      {"%#%", {}},
      {"%0%", {}},
      {"%Ld", {Formatwert::AusWert(1)}},
      {"%llf", {Formatwert::AusWert(1.0)}},
      {"%jf", {Formatwert::AusWert(1.0)}},
      {"%hf", {Formatwert::AusWert(1.0)}},
      {"%ls", {Formatwert::AusWert("a")}},
      {"%lc", {Formatwert::AusWert('a')}},
      {"%b", {Formatwert::AusWert(1)}},
      {"%'d", {Formatwert::AusWert(1)}},
      {"%1$d", {Formatwert::AusWert(1)}},
      {"%S", {Formatwert::AusWert("a")}},
      {"%#c", {Formatwert::AusWert('a')}},
      {"%.c", {Formatwert::AusWert('a')}},
      {"%#s", {Formatwert::AusWert("a")}},
      {"%f", {Formatwert::AusWert(true)}},
      // + and space mean nothing without a sign.
      {"%+u", {Formatwert::AusWert(1u)}},
      {"% x", {Formatwert::AusWert(1)}},
      {"%+X", {Formatwert::AusWert(1)}},
      {"% o", {Formatwert::AusWert(1)}},
      {"%+s", {Formatwert::AusWert("a")}},
      {"% c", {Formatwert::AusWert('a')}},
      {"%+c", {Formatwert::AusWert('a')}},
      {"% p", {Formatwert::AusWert(&kText)}},
      // %p takes a pointer and only a width.
      {"%p", {Formatwert::AusWert("a")}},
      {"%p", {Formatwert::AusWert(1)}},
      {"%0p", {Formatwert::AusWert(&kText)}},
      {"%#p", {Formatwert::AusWert(&kText)}},
      {"%.2p", {Formatwert::AusWert(&kText)}},
      {"%lp", {Formatwert::AusWert(&kText)}},
      {"%d", {Formatwert::AusWert(&kText)}},
      {"%s", {Formatwert::AusWert(&kText)}},
      // * takes a whole number within the largest width, before its value.
      {"%*d", {Formatwert::AusWert(1)}},
      {"%*d", {Formatwert::AusWert(1.5), Formatwert::AusWert(2)}},
      {"%*d", {Formatwert::AusWert(true), Formatwert::AusWert(2)}},
      {"%*d", {Formatwert::AusWert("5"), Formatwert::AusWert(2)}},
      {"%.*f", {Formatwert::AusWert(2.0), Formatwert::AusWert(2.0)}},
      {"%*d", {Formatwert::AusWert(4097), Formatwert::AusWert(2)}},
      {"%*d", {Formatwert::AusWert(-4097), Formatwert::AusWert(2)}},
      {"%.*f", {Formatwert::AusWert(4097), Formatwert::AusWert(2.0)}},
      {"%*.*f", {Formatwert::AusWert(1), Formatwert::AusWert(-4097), Formatwert::AusWert(2.0)}},
      {"%*d", {Formatwert::AusWert(4'294'967'295u), Formatwert::AusWert(2)}},
      {"%*d", {Formatwert::AusWert(std::numeric_limits<long long>::min()), Formatwert::AusWert(2)}},
      {"%.*c", {Formatwert::AusWert(1), Formatwert::AusWert('a')}},
      {"%.*p", {Formatwert::AusWert(1), Formatwert::AusWert(&kText)}},
      {"%*%", {Formatwert::AusWert(1)}},
  };
  for (const auto& [format, werte] : faelle) {
    std::string text = "vorher";
    EXPECT_FALSE(Formatiere(text, format, werte)) << format;
    EXPECT_EQ(text, "vorher") << format;
  }
}

}  // namespace
