// SPDX-License-Identifier: MIT
// Reading a whole line as a number: the syntax and the correctly rounded value.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "Zahlhilfen.h"
#include "Zahl.h"
#include "Zeilenleser.h"
#include "Zeilenmodell.h"

using namespace einUndAusgabe::quellen;

namespace {

constexpr double kUnendlich = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kGroesste = std::numeric_limits<double>::max();
constexpr double kKleinsteSubnormale = std::numeric_limits<double>::denorm_min();
constexpr std::optional<double> kScheitert = std::nullopt;

// Equal as doubles go for numbers, but telling the zeros apart and NaN equal to NaN.
testing::AssertionResult gleich(std::optional<double> ist, std::optional<double> soll) {
  if (!ist && !soll) return testing::AssertionSuccess();
  const bool beideNaN = ist && soll && std::isnan(*ist) && std::isnan(*soll);
  if (ist && soll && (beideNaN || std::bit_cast<std::uint64_t>(*ist) == std::bit_cast<std::uint64_t>(*soll))) {
    return testing::AssertionSuccess();
  }
  const auto text = [](std::optional<double> wert) {
    if (!wert) return std::string("failure");
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%a", *wert);
    return std::string(puffer);
  };
  return testing::AssertionFailure() << "gives " << text(ist) << ", expected " << text(soll);
}

struct Fall {
  std::string zeile;
  std::optional<double> wert;
};

// The line as the program reads it from its input, with LiesZahl, which
// takes a plain line in one pass: ended by a line feed, by a carriage return
// and a line feed, and by the end of input, before a line "7" that the next
// reading must find. The limit leaves room for the longest case.
void pruefeAlsEingabe(const Fall& fall) {
  const std::size_t grenze = std::max(kZeilengrenze, fall.zeile.size() + 2);
  for (const std::vector<Stueck>& stuecke : std::vector<std::vector<Stueck>>{
           {{Stueck::Daten, fall.zeile + "\n7\n"}},
           {{Stueck::Daten, fall.zeile + "\r\n7\n"}},
           {{Stueck::Daten, fall.zeile}, {Stueck::Ende, {}}, {Stueck::Daten, "7\n"}}}) {
    Stueckquelle quelle(stuecke);
    Zeilenleser leser([&quelle](std::span<char> puffer) { return quelle.Lies(puffer); }, grenze);
    EXPECT_TRUE(gleich(LiesZahl(leser), fall.wert)) << "input \"" << stuecke[0].bytes << "\"";
    EXPECT_TRUE(gleich(LiesZahl(leser), 7)) << "after input \"" << stuecke[0].bytes << "\"";
  }
}

// In the program a line is a view into the read buffer, with whatever bytes
// came before still behind it; every case is also read so, with bytes behind
// it that would change its meaning if the scanner looked past its end. Every
// case that is a line as it stands (no line feed, no carriage return at its
// end, which the line's end would take) is read from input too.
void pruefeFaelle(const std::vector<Fall>& faelle) {
  for (const Fall& fall : faelle) {
    EXPECT_TRUE(gleich(ZahlAusText(fall.zeile), fall.wert)) << "line \"" << fall.zeile << "\"";
    for (const std::string& dahinter : HinterDerZeile()) {
      const std::string puffer = fall.zeile + dahinter;
      const std::string_view zeile = std::string_view(puffer).substr(0, fall.zeile.size());
      EXPECT_TRUE(gleich(ZahlAusText(zeile), fall.wert)) << "line \"" << fall.zeile << "\" before \"" << dahinter << "\"";
    }
    if (fall.zeile.find('\n') == std::string::npos && !fall.zeile.ends_with('\r')) pruefeAlsEingabe(fall);
  }
}

TEST(Zahl, Beispieltabelle) {
  pruefeFaelle({
      {"5", 5}, {"+5", 5}, {"5.", 5}, {"05", 5},
      {".5", 0.5},
      {"1e2", 100}, {"1E+2", 100}, {"1_0_0", 100}, {"1e0_2", 100},
      {"0x1.8p3", 12}, {"0X1P-2", 0.25},
      {"-0x1p0", -1}, {"-10e-1", -1}, {"-0.1e1", -1},
      {"-0", -0.0},
      {"1e-400", 0.0}, {"-1e-400", -0.0},
      {"100.000000000000001", 100},
      {"inf", kUnendlich}, {"INF", kUnendlich}, {"+Infinity", kUnendlich}, {"-inf", -kUnendlich},
      {"nan", kNaN}, {"NaN", kNaN},
      {"1.7976931348623158e308", kGroesste},
      {"1.7976931348623159e308", kScheitert}, {"1e400", kScheitert}, {"-1e400", kScheitert},
      {"", kScheitert}, {" 5", kScheitert}, {"5 ", kScheitert},
      {"3,5", kScheitert}, {"1.2.3", kScheitert}, {"abc", kScheitert}, {".", kScheitert},
      {"1e", kScheitert}, {"1e+", kScheitert},
      {"0x10", kScheitert}, {"0x1.8", kScheitert}, {"0xp1", kScheitert},
      {"_1", kScheitert}, {"1_", kScheitert}, {"1__0", kScheitert}, {"1_.5", kScheitert}, {"1e_5", kScheitert},
      {"+nan", kScheitert}, {"-nan", kScheitert}, {"infin", kScheitert}, {"infx", kScheitert},
  });
}

TEST(Zahl, VorzeichenUndPunkt) {
  pruefeFaelle({
      {"-5", -5}, {"-.5", -0.5}, {"+.5e1", 5}, {"5.e1", 50}, {"-0.0", -0.0}, {"+0", 0.0}, {"000.5e-0001", 0.05},
      {"-", kScheitert}, {"+", kScheitert}, {"--5", kScheitert}, {"+-5", kScheitert}, {"5-", kScheitert},
      {"5+", kScheitert}, {"- 5", kScheitert}, {"-.", kScheitert}, {".e1", kScheitert}, {"1..2", kScheitert},
      {"..5", kScheitert}, {"1.5.", kScheitert},
  });
}

TEST(Zahl, Exponent) {
  pruefeFaelle({
      {"1e-2", 0.01}, {"1E5", 1e5}, {"1e+0", 1}, {"1e-0", 1}, {"2e0010", 2e10}, {"1.5E-3", 1.5e-3},
      {"e5", kScheitert}, {"1e-", kScheitert}, {"1e5.5", kScheitert}, {"1ee5", kScheitert},
      {"1e5e5", kScheitert}, {"1e+-5", kScheitert}, {"1e 5", kScheitert}, {"1d5", kScheitert},
      {"1p5", kScheitert},
  });
}

TEST(Zahl, Hexadezimal) {
  pruefeFaelle({
      {"0x1p0", 1}, {"0xA.8p0", 10.5}, {"0xa.8P+1", 21}, {"0x.8p1", 1}, {"0x1.p1", 2}, {"+0x1p0", 1},
      {"0x1e1p0", 481}, {"0xFFp-4", 15.9375}, {"0x0p0", 0.0}, {"-0x0p0", -0.0},
      {"0x1p-1074", kKleinsteSubnormale}, {"0x1p-1075", 0.0}, {"0x1.8p-1075", kKleinsteSubnormale},
      {"-0x1p-1076", -0.0}, {"0x1.fffffffffffffp1023", kGroesste},
      {"0x1p1024", kScheitert}, {"0x1.fffffffffffff8p1023", kScheitert},
      {"0x", kScheitert}, {"0xp0", kScheitert}, {"0x.p0", kScheitert}, {"0x1", kScheitert},
      {"0x1p", kScheitert}, {"0x1p+", kScheitert}, {"0x1e1", kScheitert}, {"0xg1p0", kScheitert},
      {"0x1pA", kScheitert}, {"0x1p0x1", kScheitert}, {"x1p0", kScheitert}, {"00x1p0", kScheitert},
      {"0x-1p0", kScheitert}, {"0x1p0.5", kScheitert}, {"0x1.8.p0", kScheitert}, {"0 x1p0", kScheitert},
      {"0x1P1e", kScheitert},
  });
}

// Subnormal values with more digits than a double holds, each exactly
// rounded (checked with exact rational arithmetic); glibc's strtod is one
// unit off on all of them.
// The characters that stand next to the ranges of hexadecimal digits in
// ASCII are no digits, anywhere in a hexadecimal number.
TEST(Zahl, ZeichenNebenDenHexziffern) {
  for (const char zeichen : std::string("/:@G`g")) {
    const std::string z(1, zeichen);
    for (const std::string& zeile : {"0x" + z + "p0", "0x1" + z + "p0", "0x" + z + "1p0", "0x1." + z + "p0",
                                     "0x1_" + z + "p0", "0x1" + z + "1p0"}) {
      EXPECT_TRUE(gleich(ZahlAusText(zeile), kScheitert)) << "line \"" << zeile << "\"";
    }
    for (const std::string& zeile : {"0x" + z, "0x1" + z, "0x" + z + "1", "-0x1" + z + "1"}) {
      EXPECT_EQ(GanzzahlAusText(zeile), std::nullopt) << "line \"" << zeile << "\"";
    }
  }
  // The ends of the ranges themselves are digits.
  EXPECT_TRUE(gleich(ZahlAusText("0x09afAFp0"), 0x09afAF));
  EXPECT_EQ(GanzzahlAusText("0x09afAF"), 0x09afAF);
}

// A long hexadecimal mantissa whose value lies far below the smallest
// double: it reads as a zero of its sign, not as a value too large. The
// mantissa 1 0...0 1 with 1,073 zeros is about 2^4296; times 2^-5372 it is
// about 2^-1076, below half the smallest subnormal 2^-1074.
TEST(Zahl, LangeHexadezimaleUnterlaufenZuNull) {
  const std::string mantisse = "0x1" + std::string(1'073, '0') + "1";
  pruefeFaelle({
      {mantisse + "p-5372", 0.0},
      {"-" + mantisse + "p-5372", -0.0},
      // 2^4296 * 2^-5370 = 2^-1074 and a little more: the smallest subnormal.
      {mantisse + "p-5370", kKleinsteSubnormale},
  });
}

// Long decimals at the ends of the range, which the rounding weighs by the
// count of their digits: below half the smallest subnormal a zero of their
// sign, and valid (1.11...e-324 lies below 2.47e-324 for double, 1.11...e-46
// below 7.0e-46 for float); just beyond the largest double, a failure.
TEST(Zahl, LangeDezimaleAmRandDesBereichs) {
  const std::string einsen = "1." + std::string(340, '1');
  pruefeFaelle({
      {einsen + "e-324", 0.0},
      {"-" + einsen + "e-324", -0.0},
      {"1.8" + std::string(400, '1') + "e308", kScheitert},
  });
  const std::string kurz = "1." + std::string(60, '1') + "e-46";
  const auto alsFloat = ZahlAusText<float>(kurz);
  ASSERT_TRUE(alsFloat) << kurz;
  EXPECT_EQ(std::bit_cast<std::uint32_t>(*alsFloat), 0u) << kurz;
  const auto negativ = ZahlAusText<float>("-" + kurz);
  ASSERT_TRUE(negativ) << kurz;
  EXPECT_EQ(std::bit_cast<std::uint32_t>(*negativ), std::bit_cast<std::uint32_t>(-0.0f)) << kurz;
}

TEST(Zahl, LangeHexadezimaleSubnormaleRundenGenau) {
  const auto aus = [](std::uint64_t bits) { return std::bit_cast<double>(bits); };
  pruefeFaelle({
      {"0X79110384931156P-1077", aus(0x000F'2220'7092'622B)},
      {"0x342e378f190641p-1081", aus(0x0000'685C'6F1E'320D)},
      {"0x9a0b3e2d1e79ccp-1078", aus(0x0009'A0B3'E2D1'E79D)},
      {"0x3058470e5107f3p-1076", aus(0x000C'1611'C394'41FD)},
  });
}

TEST(Zahl, Trennzeichen) {
  pruefeFaelle({
      {"1_000.000_1", 1000.0001}, {"1e1_0", 1e10}, {"-1_5", -15}, {"0x_1p0", 1}, {"0x1_0p0", 16},
      {"0x1p1_0", 1024}, {"0xa_b.c_dp0", 0xabcd / 256.0}, {"1_2.3_4e-5_6", 12.34e-56},
      {"0x__1p0", kScheitert}, {"0x1_p0", kScheitert}, {"0x1p_1", kScheitert}, {"0x_p1", kScheitert},
      {"0x_.8p1", kScheitert}, {"0x1._8p0", kScheitert}, {"0x1_.8p0", kScheitert}, {"1._5", kScheitert},
      {"-_1", kScheitert}, {"+_1", kScheitert}, {"_-1", kScheitert}, {"1e-_5", kScheitert},
      {"1e+5_", kScheitert}, {"1_e5", kScheitert}, {"_", kScheitert}, {"__", kScheitert},
      {"_0x1p0", kScheitert}, {"0_x1p0", kScheitert}, {"0x1p-_1", kScheitert}, {"inf_", kScheitert},
      {"n_an", kScheitert}, {"1_000_", kScheitert}, {"._5", kScheitert},
  });
}

TEST(Zahl, Woerter) {
  pruefeFaelle({
      {"iNf", kUnendlich}, {"InFiNiTy", kUnendlich}, {"-Infinity", -kUnendlich}, {"+inf", kUnendlich},
      {"-INFINITY", -kUnendlich}, {"nAN", kNaN},
      {"in", kScheitert}, {"na", kScheitert}, {"infinit", kScheitert}, {"infinityy", kScheitert},
      {"nan()", kScheitert}, {"nan(1)", kScheitert}, {"nans", kScheitert}, {" inf", kScheitert},
      {"inf ", kScheitert}, {"+-inf", kScheitert}, {"--inf", kScheitert}, {"0xinf", kScheitert},
      {"infe1", kScheitert}, {"\xc4nf", kScheitert},
  });
}

// Every word in every mix of letter case, with each sign it may take; and
// the words with any one letter changed, in both cases, which are no number.
// Letters outside the words stand in capitals as well as in small letters,
// so that a letter test that lets all capitals through shows.
TEST(Zahl, WoerterInJederSchreibung) {
  const auto schreibungen = [](const std::string& wort) {
    std::vector<std::string> alle;
    for (unsigned maske = 0; maske < (1u << wort.size()); ++maske) {
      std::string text = wort;
      for (std::size_t i = 0; i < text.size(); ++i) {
        if ((maske >> i) & 1) text[i] = static_cast<char>(text[i] - 'a' + 'A');
      }
      alle.push_back(text);
    }
    return alle;
  };
  std::vector<Fall> faelle;
  for (const std::string wort : {"inf", "infinity", "nan"}) {
    const bool unendlich = wort != "nan";
    for (const std::string& text : schreibungen(wort)) {
      faelle.push_back({text, unendlich ? kUnendlich : kNaN});
      faelle.push_back({"-" + text, unendlich ? std::optional<double>(-kUnendlich) : kScheitert});
      faelle.push_back({"+" + text, unendlich ? std::optional<double>(kUnendlich) : kScheitert});
    }
    for (std::size_t i = 0; i < wort.size(); ++i) {
      for (const char anderer : {'a', 'm', 'x', 'z', 'A', 'M', 'X', 'Z', '@', '[', '`', '{'}) {
        if (anderer == wort[i] || anderer - 'A' + 'a' == wort[i]) continue;
        std::string text = wort;
        text[i] = anderer;
        faelle.push_back({text, kScheitert});
        for (char& zeichen : text) {
          if (zeichen >= 'a' && zeichen <= 'z') zeichen = static_cast<char>(zeichen - 'a' + 'A');
        }
        faelle.push_back({text, kScheitert});
      }
    }
  }
  for (const std::string text : {"XYZ", "ABC", "ABCD", "NAM", "IMF", "INFINITE", "INFINITZ", "NANA", "INFF", "NA", "IN"}) {
    faelle.push_back({text, kScheitert});
  }
  pruefeFaelle(faelle);
}

TEST(Zahl, AndereZeichenUndSteuerzeichen) {
  pruefeFaelle({
      {"\t5", kScheitert}, {"5\t", kScheitert}, {"5\r", kScheitert}, {"\r5", kScheitert}, {"5\n", kScheitert},
      {std::string("5\0", 2), kScheitert}, {std::string("\0" "5", 2), kScheitert},
      {std::string(1, '\0'), kScheitert}, {"\xef\xbc\x95", kScheitert}, {"\xff", kScheitert},
      {"5\xc2\xa0", kScheitert}, {"1'000", kScheitert}, {"1 000", kScheitert},
  });
}

TEST(Zahl, Wertebereich) {
  pruefeFaelle({
      {"4.9406564584124654e-324", kKleinsteSubnormale},
      // Half the smallest subnormal is 2.47032822920623272088...e-324.
      {"2.4703282292062328e-324", kKleinsteSubnormale},
      {"2.4703282292062327e-324", 0.0},
      {"-2.4703282292062327e-324", -0.0},
      {"2.2250738585072014e-308", std::numeric_limits<double>::min()},
      {"1e308", 1e308}, {"-1.7976931348623158e308", -kGroesste},
      {"1.797693134862315807e308", kGroesste}, {"1.797693134862315808e308", kScheitert},
      {"0.000000000000000000000000000000001e341", 1e308},
  });
}

TEST(Zahl, ExponentenJederLaenge) {
  pruefeFaelle({
      {"1e-9223372036854775809", 0.0},
      {"-1e-9223372036854775809", -0.0},
      {"0e99999999999", 0.0},
      {"-0e99999999999", -0.0},
      {"0x0p99999999999999999999999", 0.0},
      {"1e18446744073709551616", kScheitert},
      {"-1e18446744073709551616", kScheitert},
      {"0x1p18446744073709551616", kScheitert},
      {"0x1p-18446744073709551616", 0.0},
      {"1e" + std::string(5000, '9'), kScheitert},
      {"1e-" + std::string(5000, '9'), 0.0},
      {"1e000000000000000000000000000000000002", 100},
  });
}

// The digits far behind the first ones still decide the rounding.
TEST(Zahl, TausendeZiffernRundenRichtig) {
  const std::string nullen(3000, '0');
  // 2^53 + 1 lies exactly halfway between two doubles: ties go to the even one.
  const std::string mitte = "9007199254740993";
  pruefeFaelle({
      {mitte, 9007199254740992.0},
      {mitte + nullen + "e-3000", 9007199254740992.0},
      {mitte + "." + nullen, 9007199254740992.0},
      {mitte + "." + nullen + "1", 9007199254740994.0},
      {mitte + nullen + "1e-3001", 9007199254740994.0},
      {"9007199254740992." + std::string(5000, '9'), 9007199254740992.0},
      {"1" + nullen + "e-3000", 1},
      {"0." + nullen + "1e3001", 1},
      {"0." + std::string(70000, '0') + "1e70001", 1},
      {std::string(70000, '0') + "1", 1},
      {"0x" + nullen + "1p0", 1},
      // 2^53 + 1 in hexadecimal, and a set bit far behind it that breaks the tie.
      {"0x20000000000001p0", 9007199254740992.0},
      {"0x20000000000001." + nullen + "1p0", 9007199254740994.0},
      {"0x1." + nullen + "1p0", 1},
  });
}

// The parts the scanner hands to the converter.
TEST(Zahl, ErkannteTeile) {
  const struct {
    const char* text;
    Zahlart art;
    bool negativ;
    std::string_view mantisse;
    std::int64_t exponent;
    std::size_t ziffernanzahl;
    std::uint64_t ganzzahl;  // compared for decimals only
  } faelle[] = {
      {"5", Zahlart::Dezimal, false, "5", 0, 1, 5},
      {"-12.50", Zahlart::Dezimal, true, "12.50", -2, 4, 1250},
      {"+.5", Zahlart::Dezimal, false, ".5", -1, 1, 5},
      {"7.", Zahlart::Dezimal, false, "7.", 0, 1, 7},
      {"007", Zahlart::Dezimal, false, "007", 0, 3, 7},
      {"1_0.2_5e-3", Zahlart::Dezimal, false, "1_0.2_5", -5, 4, 1025},
      {"2E+1_0", Zahlart::Dezimal, false, "2", 10, 1, 2},
      {"18446744073709551615", Zahlart::Dezimal, false, "18446744073709551615", 0, 20, 0},
      {"0x1.8p3", Zahlart::Hexadezimal, false, "1.8", -1, 2, 0},
      {"-0X_fFp-2", Zahlart::Hexadezimal, true, "_fF", -2, 2, 0},
      {"0x.0_1p1_0", Zahlart::Hexadezimal, false, ".0_1", 2, 2, 0},
      {"-inf", Zahlart::Unendlich, true, "", 0, 0, 0},
      {"Infinity", Zahlart::Unendlich, false, "", 0, 0, 0},
      {"NaN", Zahlart::NaN, false, "", 0, 0, 0},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.text);
    const auto zahl = ScanneZahl(fall.text);
    ASSERT_TRUE(zahl);
    EXPECT_EQ(zahl->art, fall.art);
    EXPECT_EQ(zahl->negativ, fall.negativ);
    EXPECT_EQ(zahl->mantisse, fall.mantisse);
    EXPECT_EQ(zahl->exponent, fall.exponent);
    EXPECT_EQ(zahl->ziffernanzahl, fall.ziffernanzahl);
    if (fall.art == Zahlart::Dezimal && fall.ziffernanzahl <= kGanzzahlZiffern) {
      EXPECT_EQ(zahl->ganzzahl, fall.ganzzahl);
    }
  }
}

// The one-pass scanner of plain decimals and the whole syntax must agree:
// on every text of signs, digits and points, both accept it or neither does,
// with the same parts.
TEST(Zahl, SchlichteZahlenWieDieGanzeSyntax) {
  std::mt19937 zufall(5);
  const std::string zeichen = "0123456789.+-";
  for (int runde = 0; runde < 200'000; ++runde) {
    std::string text(std::uniform_int_distribution<std::size_t>(0, 25)(zufall), ' ');
    for (char& c : text) c = zeichen[std::uniform_int_distribution<std::size_t>(0, runde % 2 == 0 ? 9 : zeichen.size() - 1)(zufall)];
    if (runde % 3 == 0 && !text.empty()) text[0] = "+-."[runde % 9 / 3];
    const auto schlicht = ScanneSchlichteZahl(text);
    const auto ganz = ScanneZahlVollstaendig(text);
    ASSERT_EQ(schlicht.has_value(), ganz.has_value()) << text;
    if (schlicht) {
      ASSERT_TRUE(*schlicht == *ganz) << text;
    }
    // As a line ahead of another, as the reader has them: with its line
    // end, and a zero byte behind all (that of the string).
    for (const std::string zeilenende : {"\n", "\r\n"}) {
      const std::string vorrat = text + zeilenende + "5\n";
      const auto zeile = ScanneSchlichteZeile(vorrat);
      ASSERT_EQ(zeile.has_value(), ganz.has_value()) << text;
      if (zeile) {
        ASSERT_TRUE(zeile->zahl == *ganz) << text;
        ASSERT_EQ(zeile->laenge, vorrat.find('\n')) << text;
      }
    }
  }
}

// Rounded once, directly to float: these values lie just beside the midpoint
// of two floats, so close that rounding them to double first lands on the
// midpoint, and the tie then goes the wrong way.
TEST(Zahl, FloatWirdEinmalGerundet) {
  const struct {
    std::string text;
    float wert;
  } faelle[] = {
      {"1.000000059604644776257986737988403547205962240695953369140625", 0x1.000002p0f},  // 1 + 2^-24 + 2^-60
      {"1.000000178813934325304513262011596452794037759304046630859375", 0x1.000002p0f},  // 1 + 3 * 2^-24 - 2^-60
      {"0x1.000001000000001p0", 0x1.000002p0f},
      {"0x1.000002fffffffffp0", 0x1.000002p0f},
      {"-0x1.000001000000001p0", -0x1.000002p0f},
  };
  for (const auto& fall : faelle) {
    const auto wert = ZahlAusText<float>(fall.text);
    ASSERT_TRUE(wert) << fall.text;
    EXPECT_EQ(std::bit_cast<std::uint32_t>(*wert), std::bit_cast<std::uint32_t>(fall.wert)) << fall.text;
    EXPECT_NE(static_cast<float>(*ZahlAusText<double>(fall.text)), fall.wert) << fall.text << " would not show double rounding";
  }
  // The range of float: beyond it a failure, below it zero with the sign written.
  EXPECT_FALSE(ZahlAusText<float>("3.4028236e38"));
  EXPECT_FALSE(ZahlAusText<float>("1e39"));
  EXPECT_EQ(ZahlAusText<float>("3.4028234e38"), std::numeric_limits<float>::max());
  EXPECT_EQ(std::bit_cast<std::uint32_t>(*ZahlAusText<float>("-1e-46")), std::bit_cast<std::uint32_t>(-0.0f));
  EXPECT_EQ(ZahlAusText<float>("1e-45"), std::numeric_limits<float>::denorm_min());
  EXPECT_TRUE(std::isnan(*ZahlAusText<float>("nan")));
}

// Whole numbers: the rules of the numbers above where they apply, and the
// ends of int64.
TEST(Ganzzahl, Regeln) {
  constexpr auto kKleinsteGanzzahl = std::numeric_limits<std::int64_t>::min();
  constexpr auto kGroessteGanzzahl = std::numeric_limits<std::int64_t>::max();
  const struct {
    std::string text;
    std::optional<std::int64_t> wert;
  } faelle[] = {
      {"0", 0}, {"42", 42}, {"-7", -7}, {"+5", 5}, {"-0", 0}, {"007", 7}, {"1_000", 1000}, {"-1_2_3", -123},
      {"0x10", 16}, {"0XfF", 255}, {"-0x1", -1}, {"+0x_7f", 127}, {"0x1_0", 16},
      {"9223372036854775807", kGroessteGanzzahl}, {"-9223372036854775808", kKleinsteGanzzahl},
      {"0x7fffffffffffffff", kGroessteGanzzahl}, {"-0x8000000000000000", kKleinsteGanzzahl},
      {"9223372036854775808", std::nullopt}, {"-9223372036854775809", std::nullopt},
      {"0x8000000000000000", std::nullopt}, {"99999999999999999999999", std::nullopt},
      {"000000000000000000000000000000042", 42},
      {"", std::nullopt}, {"-", std::nullopt}, {"+", std::nullopt}, {" 5", std::nullopt}, {"5 ", std::nullopt},
      {"5.", std::nullopt}, {"5.0", std::nullopt}, {"1e3", std::nullopt}, {"0x1p0", std::nullopt},
      {"_1", std::nullopt}, {"1_", std::nullopt}, {"1__0", std::nullopt}, {"0x", std::nullopt}, {"0x_", std::nullopt},
      {"0x__1", std::nullopt}, {"0_x1", std::nullopt}, {"--1", std::nullopt}, {"+-1", std::nullopt},
      {"0xg", std::nullopt}, {"12a", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt},
      {"5\r", std::nullopt}, {std::string("5\0", 2), std::nullopt}, {"\xef\xbc\x95", std::nullopt},
  };
  for (const auto& fall : faelle) {
    EXPECT_EQ(GanzzahlAusText(fall.text), fall.wert) << "\"" << fall.text << "\"";
    for (const std::string& dahinter : HinterDerZeile()) {
      const std::string puffer = fall.text + dahinter;
      EXPECT_EQ(GanzzahlAusText(std::string_view(puffer).substr(0, fall.text.size())), fall.wert)
          << "\"" << fall.text << "\" before \"" << dahinter << "\"";
    }
  }
}

// Random texts of digits and signs, decimal and hexadecimal, against from_chars.
TEST(Ganzzahl, WieFromChars) {
  std::mt19937_64 zufall(11);
  for (int runde = 0; runde < 300'000; ++runde) {
    const bool hex = runde % 2 == 1;
    const bool minus = zufall() % 2 == 0;
    std::string ziffern;
    const auto anzahl = 1 + zufall() % (zufall() % 4 == 0 ? 40 : (hex ? 17 : 20));
    for (std::uint64_t i = 0; i < anzahl; ++i) ziffern += (hex ? "0123456789abcdefABCDEF" : "0123456789")[zufall() % (hex ? 22 : 10)];
    const std::string text = (minus ? "-" : "") + std::string(hex ? "0x" : "") + ziffern;
    const std::string referenzText = (minus ? "-" : "") + ziffern;
    std::int64_t erwartet = 0;
    const auto [ende, fehler] = std::from_chars(referenzText.data(), referenzText.data() + referenzText.size(), erwartet, hex ? 16 : 10);
    ASSERT_EQ(ende, referenzText.data() + referenzText.size());
    const auto wert = GanzzahlAusText(text);
    if (fehler == std::errc::result_out_of_range) {
      ASSERT_FALSE(wert) << text << " (from_chars: out of range)";
    } else {
      ASSERT_EQ(wert, erwartet) << text << " (from_chars)";
    }
  }
}

}  // namespace
