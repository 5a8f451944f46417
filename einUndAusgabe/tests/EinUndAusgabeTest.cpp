// SPDX-License-Identifier: MIT
// The EinUndAusgabe object in this process, its standard streams redirected to pipes.

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <tuple>
#include <type_traits>
#include <vector>

#include <sys/socket.h>
#include <unistd.h>

#include "Schlusstext.h"
#include "Umleitung.h"
#include "einUndAusgabe/EinUndAusgabe.h"

namespace {

using namespace std::string_literals;

enum Reihe { kErste, kZweite };
enum Zeichenreihe : char { kBuchstabeA = 'A' };

// Numbers by the references that ZahltextTest.cpp takes: doubles as Python's
// repr writes them, less its ".0" after a whole number.
TEST(EinUndAusgabe, AusgebenSchreibtTexteByteFuerByteUndZahlenMitIhrenKuerzestenZiffern) {
  const EinUndAusgabe io = New();
  const char* keinText = nullptr;
  const struct {
    std::function<void()> ausgeben;
    std::string erwartet;
  } faelle[] = {
      {[&] { io.Ausgeben("Geben Sie einen Wert ein: "); }, "Geben Sie einen Wert ein: "},
      {[&] { io.Ausgeben("a\0b\r\n\xff"s); }, "a\0b\r\n\xff"s},
      {[&] { io.Ausgeben(std::string_view("xyz").substr(1)); }, "yz"},
      {[&] { io.Ausgeben(keinText); }, ""},
      {[&] { io.Ausgeben(""); }, ""},
      {[&] { io.Ausgeben('x'); }, "x"},
      {[&] { io.Ausgeben(true); }, "true"},
      {[&] { io.Ausgeben(false); }, "false"},
      {[&] { io.Ausgeben(42); }, "42"},
      {[&] { io.Ausgeben(std::numeric_limits<std::int64_t>::min()); }, "-9223372036854775808"},
      {[&] { io.Ausgeben(std::uint8_t{200}); }, "200"},
      {[&] { io.Ausgeben(0.1); }, "0.1"},
      {[&] { io.Ausgeben(-0.0); }, "-0"},
      {[&] { io.Ausgeben(1e300); }, "1e+300"},
      {[&] { io.Ausgeben(100000.0); }, "100000"},
      {[&] { io.Ausgeben(0.0001); }, "0.0001"},
      {[&] { io.Ausgeben(1e16); }, "1e+16"},
      {[&] { io.Ausgeben(1e-5f); }, "1e-05"},
      {[&] { io.Ausgeben(16777216.0f); }, "16777216"},
      {[&] { io.Ausgeben(100000.0L); }, "100000"},
      {[&] { io.Ausgeben(1e16L); }, "1e+16"},
      {[&] { io.Ausgeben(std::numeric_limits<double>::infinity()); }, "inf"},
      {[&] { io.Ausgeben(0.1f); }, "0.1"},
      {[&] { io.Ausgeben(0.5L); }, "0.5"},
      {[&] { io.Ausgeben(std::numeric_limits<std::uint64_t>::max()); }, "18446744073709551615"},
      {[&] { io.Ausgeben(static_cast<signed char>(-5)); }, "-5"},
      // Unscoped enums as their integers, one on char too.
      {[&] { io.Ausgeben(kZweite); }, "1"},
      {[&] { io.Ausgeben(kBuchstabeA); }, "65"},
  };
  for (const auto& fall : faelle) EXPECT_EQ(FangeAusgabe(fall.ausgeben), fall.erwartet);
}

// What Ausgeben writes for a number reads back as the same value, NaN as
// NaN whatever its sign bit, and the zeros with their signs.
TEST(EinUndAusgabe, AusgegebeneZahlenLesenSichGleichZurueck) {
  const EinUndAusgabe io = New();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<double> werte = {0.1, -0.0, 0.0, 1e300, -2.5e-308, 100000.0, 0.0001, 1e-5, 9999999999999998.0, 1e16,
                                     123456789012345680.0, std::numeric_limits<double>::denorm_min(),
                                     std::numeric_limits<double>::max(), std::numeric_limits<double>::infinity(),
                                     -std::numeric_limits<double>::infinity(), nan, -nan, 1.0 / 3};
  for (const double wert : werte) {
    const std::string text = FangeAusgabe([&] { io.Ausgeben(wert); });
    Umleitung eingabe(STDIN_FILENO);
    eingabe.Fuettere(text + "\n" + text + "\n");
    const double zurueck = io.LeseDouble();
    const float alsFloat = io.LeseFloat();
    if (std::isnan(wert)) {
      EXPECT_EQ(text, "nan");
      EXPECT_TRUE(std::isnan(zurueck) && std::isnan(alsFloat)) << text;
    } else {
      EXPECT_EQ(std::bit_cast<std::uint64_t>(zurueck), std::bit_cast<std::uint64_t>(wert)) << text;
    }
  }
  for (const float wert : {0.1f, -0.0f, 1e-5f, 16777216.0f, std::numeric_limits<float>::max(),
                           -std::numeric_limits<float>::quiet_NaN()}) {
    const std::string text = FangeAusgabe([&] { io.Ausgeben(wert); });
    Umleitung eingabe(STDIN_FILENO);
    eingabe.Fuettere(text + "\n");
    const float zurueck = io.LeseFloat();
    EXPECT_TRUE(std::isnan(wert) ? std::isnan(zurueck) : std::bit_cast<std::uint32_t>(zurueck) == std::bit_cast<std::uint32_t>(wert))
        << text;
  }
}

// Two objects read the same standard input: the second one gets the lines
// the first one fetched ahead, and a failed conversion reads as -1.
TEST(EinUndAusgabe, ObjekteTeilenDasVorausgelesene) {
  Umleitung eingabe(STDIN_FILENO);
  eingabe.Fuettere("5\r\nsieben\n0x1p-2\n");

  const EinUndAusgabe erstes = New();
  const EinUndAusgabe zweites = New();
  EXPECT_EQ(erstes.LeseString(), "5");
  EXPECT_EQ(zweites.LeseDouble(), -1);
  EXPECT_EQ(New().LeseDouble(), 0.25);
  EXPECT_EQ(erstes.LeseString(), "");
  EXPECT_EQ(zweites.LeseString(), "");
}

// A line ends where its view ends, whatever stays behind it in the read
// buffer: here "1_" lands where "1_" stood before, so a digit follows it.
TEST(EinUndAusgabe, ZeileEndetAmEndeIhrerAnsicht) {
  Umleitung eingabe(STDIN_FILENO);
  eingabe.Fuettere("5\n1_");
  const EinUndAusgabe io = New();
  EXPECT_EQ(io.LeseDouble(), 5);
  EXPECT_EQ(io.LeseDouble(), -1);
}

// Each reading takes one line, with the line rules of LeseString, and gives
// its fixed value for a line that is not of its kind.
TEST(EinUndAusgabe, LesenNachArt) {
  Umleitung eingabe(STDIN_FILENO);
  eingabe.Fuettere(
      "true\nTRUE\r\nFalse\nja\n true\ntrue \ntruee\n1\n\n"
      "42\r\n-0x1f\n9223372036854775808\nzwoelf\n"
      "0.1\n-2.5e3\n1e39\n\n"
      "7");
  const EinUndAusgabe io = New();
  for (const bool erwartet : {true, true, false, false, false, false, false, false, false}) EXPECT_EQ(io.LeseBoolean(), erwartet);
  for (const std::int64_t erwartet : {42, -31, -1, -1}) EXPECT_EQ(io.LeseInteger(), erwartet);
  for (const float erwartet : {0.1f, -2500.0f, -1.0f, -1.0f}) EXPECT_EQ(io.LeseFloat(), erwartet);
  EXPECT_EQ(io.LeseInteger(), 7);
  EXPECT_EQ(io.LeseInteger(), -1);
  EXPECT_EQ(io.LeseBoolean(), false);
}

// "true" in each of its 16 mixes of letter case is true; words of its length
// with a letter changed, in capitals and in small letters, are not.
TEST(EinUndAusgabe, LeseBooleanInJederSchreibung) {
  std::string eingabe;
  for (unsigned maske = 0; maske < 16; ++maske) {
    std::string wort = "true";
    for (std::size_t i = 0; i < 4; ++i) {
      if ((maske >> i) & 1) wort[i] = static_cast<char>(wort[i] - 'a' + 'A');
    }
    eingabe += wort + "\n";
  }
  const std::vector<std::string> falsch = {"TRUF", "TRUD", "TRVE", "SRUE", "ABCD", "WXYZ", "FALSE", "TRU", "TRUEE",
                                           "truf", "trve", "@RUE", "TRU[", "tru`"};
  for (const std::string& wort : falsch) eingabe += wort + "\n";
  Umleitung umleitung(STDIN_FILENO);
  umleitung.Fuettere(eingabe);
  const EinUndAusgabe io = New();
  for (unsigned maske = 0; maske < 16; ++maske) EXPECT_TRUE(io.LeseBoolean()) << "case mix " << maske;
  for (const std::string& wort : falsch) EXPECT_FALSE(io.LeseBoolean()) << wort;
}

// Each reading gives what the conversion of its line, as LeseString gives
// it, gives: the value and EingabeGueltig, also for the lines that the line
// rules change (a carriage return before the line feed, a line too long and
// its rest, a last line without a line feed) and at the end of input. A
// conversion reads nothing: EingabeZuEnde stays as the reading left it.
TEST(EinUndAusgabe, JedesLesenWandeltSeineZeile) {
  const std::string eingabe = "5\r\n-0x1f\r\n\r\ntrue\r\nTRUE\n1e39\n" + std::string(70'000, '7') + "\n0x1p-2";
  const EinUndAusgabe io = New();
  // Fed by a thread of its own, as the input is more than the pipe holds.
  const auto fuettere = [&](Umleitung& umleitung) { return std::thread([&] { umleitung.Fuettere(eingabe); }); };
  std::vector<std::string> zeilen;
  {
    Umleitung umleitung(STDIN_FILENO);
    std::thread fuetterer = fuettere(umleitung);
    do {
      zeilen.push_back(io.LeseString());
    } while (!io.EingabeZuEnde());
    fuetterer.join();
  }
  // Nine lines, the too long one as two, and the empty text at the end.
  ASSERT_EQ(zeilen.size(), 10U);

  const auto vergleiche = [&](auto lesen, auto wandeln) {
    Umleitung umleitung(STDIN_FILENO);
    std::thread fuetterer = fuettere(umleitung);
    for (const std::string& zeile : zeilen) {
      SCOPED_TRACE("line \"" + zeile.substr(0, 12) + "\"");
      const auto gelesen = lesen();
      const bool gelesenGueltig = io.EingabeGueltig();
      const bool zuEnde = io.EingabeZuEnde();
      const auto gewandelt = wandeln(zeile);
      if constexpr (std::is_floating_point_v<decltype(gelesen)>) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(static_cast<double>(gelesen)),
                  std::bit_cast<std::uint64_t>(static_cast<double>(gewandelt)));
      } else {
        EXPECT_EQ(gelesen, gewandelt);
      }
      EXPECT_EQ(io.EingabeGueltig(), gelesenGueltig);
      EXPECT_EQ(io.EingabeZuEnde(), zuEnde);
    }
    fuetterer.join();
  };
  vergleiche([&] { return io.LeseDouble(); }, [&](const std::string& zeile) { return io.WandleDouble(zeile); });
  vergleiche([&] { return io.LeseFloat(); }, [&](const std::string& zeile) { return io.WandleFloat(zeile); });
  vergleiche([&] { return io.LeseInteger(); }, [&](const std::string& zeile) { return io.WandleInteger(zeile); });
  vergleiche([&] { return io.LeseBoolean(); }, [&](const std::string& zeile) { return io.WandleBoolean(zeile); });
}

// EingabeZuEnde tells of the reading before it: the loop that reads first
// and asks then takes the two values of "5\n7\n"; asked first, as Java's
// hasNext is, it takes a third, the -1 of the reading that found the end.
TEST(EinUndAusgabe, EingabeZuEndeNachDemLesenGefragt) {
  struct Summe {
    double summe = 0;
    int anzahl = 0;
  };
  const auto erstLesen = [](const EinUndAusgabe& io) {
    Summe s;
    for (;;) {
      const double wert = io.LeseDouble();
      if (io.EingabeZuEnde()) break;
      s.summe += wert;
      ++s.anzahl;
    }
    return s;
  };
  const auto erstFragen = [](const EinUndAusgabe& io) {
    Summe s;
    while (!io.EingabeZuEnde()) {
      s.summe += io.LeseDouble();
      ++s.anzahl;
    }
    return s;
  };
  for (const auto& [schleife, summe, anzahl] :
       {std::tuple{std::function<Summe(const EinUndAusgabe&)>(erstLesen), 12.0, 2},
        std::tuple{std::function<Summe(const EinUndAusgabe&)>(erstFragen), 11.0, 3}}) {
    // A first line, so that the reading before the loop found one, as none
    // has found the end before a program's first reading.
    Umleitung eingabe(STDIN_FILENO);
    eingabe.Fuettere("Werte\n5\n7\n");
    const EinUndAusgabe io = New();
    EXPECT_EQ(io.LeseString(), "Werte");
    const Summe s = schleife(io);
    EXPECT_EQ(s.summe, summe);
    EXPECT_EQ(s.anzahl, anzahl);
  }
}

TEST(EinUndAusgabe, SchliessenSchreibtDenSchlusstextUndNimmtEineZeile) {
  Umleitung eingabe(STDIN_FILENO);
  eingabe.Fuettere("weiter\nnoch eine\n");
  const EinUndAusgabe io = New();
  EXPECT_EQ(FangeAusgabe([&] { io.Schliessen(); }), kSchluss);
  EXPECT_EQ(io.LeseString(), "noch eine");
  EXPECT_EQ(io.LeseString(), "");
}

// The writes a call makes: standard output is a socket that keeps the bounds
// of each write (SOCK_SEQPACKET) while the call runs, standard input empty.
std::vector<std::string> Schreibaufrufe(const std::function<void()>& aufruf) {
  int enden[2];
  EXPECT_EQ(::socketpair(AF_UNIX, SOCK_SEQPACKET, 0, enden), 0);
  Umleitung eingabe(STDIN_FILENO);
  eingabe.Fuettere("");
  const int gesichert = ::dup(STDOUT_FILENO);
  ::dup2(enden[0], STDOUT_FILENO);
  aufruf();
  ::dup2(gesichert, STDOUT_FILENO);
  ::close(gesichert);
  ::close(enden[0]);
  std::vector<std::string> geschrieben;
  char puffer[1 << 16];
  for (ssize_t n; (n = ::recv(enden[1], puffer, sizeof puffer, 0)) > 0;) {
    geschrieben.emplace_back(puffer, static_cast<std::size_t>(n));
  }
  ::close(enden[1]);
  return geschrieben;
}

// Every output call hands its whole text to the system in one write;
// Schliessen writes its note as four texts, each with its own line feed first.
TEST(EinUndAusgabe, JedeAusgabeIstEinSchreibaufruf) {
  const EinUndAusgabe io = New();
  const struct {
    const char* name;
    std::function<void()> aufruf;
    std::string text;
  } faelle[] = {
      {"Ausgeben of a text", [&] { io.Ausgeben("Anna\n"); }, "Anna\n"},
      {"Ausgeben of a number", [&] { io.Ausgeben(-42); }, "-42"},
      {"FormatiertAusgeben", [&] { io.FormatiertAusgeben("%d|%5s|%c\n", 42, "Anna", 'x'); }, "42| Anna|x\n"},
      {"einUndAusgabe::FormatiertAusgeben", [] { einUndAusgabe::FormatiertAusgeben("ohne Objekt: %d\n", 7); }, "ohne Objekt: 7\n"},
  };
  for (const auto& fall : faelle) {
    EXPECT_EQ(Schreibaufrufe(fall.aufruf), std::vector<std::string>{fall.text}) << fall.name;
  }
  const std::vector<std::string> vier = {"\nDamit sich dieses Fenster nicht sofort schliesst",
                                         "\nmuss anders als bei Ihrem Java-Programm die ",
                                         "\n<Return>-Taste zum Beenden und Schliessen des Fensters",
                                         "\ngedrueckt werden.\n"};
  EXPECT_EQ(vier[0] + vier[1] + vier[2] + vier[3], kSchluss);
  EXPECT_EQ(Schreibaufrufe([&] { io.Schliessen(); }), vier);
}

// FormatiertAusgeben on standard output: one text in one piece, and a format
// known only at run time that does not fit its values writes nothing.
TEST(EinUndAusgabe, FormatiertAusgebenSchreibtDenText) {
  const EinUndAusgabe io = New();
  EXPECT_EQ(FangeAusgabe([&] { io.FormatiertAusgeben("Wert: %d, Schnitt: %f, Name: %s\n", 42, 0.75, "Anna"); }),
            "Wert: 42, Schnitt: 0.750000, Name: Anna\n");
  const std::string lang(100'000, 'x');
  EXPECT_EQ(FangeAusgabe([&] { io.FormatiertAusgeben("%s|%5.1f", lang, -2.25); }), lang + "| -2.2");
  EXPECT_EQ(FangeAusgabe([&] { io.FormatiertAusgeben(einUndAusgabe::Laufzeitformat{"%d und %d\n"}, 1); }), "");
  EXPECT_EQ(FangeAusgabe([&] { io.FormatiertAusgeben(einUndAusgabe::Laufzeitformat{"%d und %d\n"}, 1, 2); }), "1 und 2\n");
}

// A format written in the call and the same format given at run time write
// the same text.
TEST(EinUndAusgabe, LiteralUndLaufzeitformatSchreibenDasselbe) {
  const EinUndAusgabe io = New();
  const std::string text = "Anna";
#define BEIDE(format, ...)                                                           \
  {[&] { io.FormatiertAusgeben(format, __VA_ARGS__); },                               \
   [&] { io.FormatiertAusgeben(einUndAusgabe::Laufzeitformat{format}, __VA_ARGS__); }, \
   format}
  const struct {
    std::function<void()> literal;
    std::function<void()> laufzeit;
    const char* format;
  } faelle[] = {
      BEIDE("%d|%5.2f|%-6s|%c|%#x|%%|%+.3e|%g|%s\n", 42, 0.125, "Anna", 'x', 255u, -1234.5, 1e-5, text),
      BEIDE("%lld %lu %jd %zu %td %lf", -1LL, 2UL, std::int64_t{-3}, std::size_t{4}, std::ptrdiff_t{-5}, 0.5),
      BEIDE("[%#o] [%.0d] [%08.3f] [% i] [%X] [%-+5d]", 8, 0, -2.5, 7, 0xabcu, 3),
      BEIDE("%a %A %#.3g %G %.0e", 1.0, -0.1, 99.96, 1e100, 5.5f),
      BEIDE("%s %s %d|%.2s|%4096.1s|", true, false, true, "Kaese", "x"),
      BEIDE("%*d|%-*s|%.*f|%*.*e|%0*x", 5, 42, 8, "Jürgen", 2, 0.125, -12, 3, 1.5, 6, 255u),
      BEIDE("%p %-12p|%p", static_cast<const void*>(&io), nullptr, static_cast<const void*>(nullptr)),
      BEIDE("%Lf %Le %10.3Lg %La %f", 0.1L, -2.5L, 1e100L, 1.0L, 0.5L),
      BEIDE("%-8s|%.3s|%5.1s|", "Jürgen", "äöüß", "€uro"),
      // More %% than the plan has room for: the format is read when the call runs.
      BEIDE("%d%% %d%% %d%% %d%% %d%% %d%% %%%%\n", 1, 2, 3, 4, 5, 6),
      BEIDE("%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%d\n", 1),
  };
#undef BEIDE
  for (const auto& fall : faelle) {
    const std::string literal = FangeAusgabe(fall.literal);
    EXPECT_FALSE(literal.empty()) << fall.format;
    EXPECT_EQ(literal, FangeAusgabe(fall.laufzeit)) << fall.format;
  }
}

// Without an object, to standard output in one write, as the object's.
TEST(EinUndAusgabe, FormatiertAusgebenOhneObjekt) {
  EXPECT_EQ(FangeAusgabe([] { einUndAusgabe::FormatiertAusgeben("Minimum: %f  Maximum: %f  Schnitt: %f\n", -3.5, 5.0, 0.75); }),
            "Minimum: -3.500000  Maximum: 5.000000  Schnitt: 0.750000\n");
  EXPECT_EQ(FangeAusgabe([] { einUndAusgabe::FormatiertAusgeben("ohne Werte 100%%\n"); }), "ohne Werte 100%\n");
  EXPECT_EQ(FangeAusgabe([] { einUndAusgabe::FormatiertAusgeben(einUndAusgabe::Laufzeitformat{"%d"}, 1.5); }), "");
  // A width from a value beyond the largest writes nothing at all.
  EXPECT_EQ(FangeAusgabe([] { einUndAusgabe::FormatiertAusgeben("vorher %*d", 4097, 1); }), "");
  EXPECT_EQ(FangeAusgabe([] { einUndAusgabe::FormatiertAusgeben("vorher %.*f", -4097, 1.0); }), "");
}

// %s writes every value as Ausgeben writes it, whatever its type.
TEST(EinUndAusgabe, TextJederArtWieAusgeben) {
  const EinUndAusgabe io = New();
  enum Klein : bool { kNein, kJa };
  enum Farbe : char { kRot = 'r' };
  const std::string text = "Anna";
#define WIE_AUSGEBEN(wert)                                                                         \
  EXPECT_EQ(FangeAusgabe([&] { io.FormatiertAusgeben("%s", wert); }), FangeAusgabe([&] { io.Ausgeben(wert); })) \
      << #wert
  WIE_AUSGEBEN(42);
  WIE_AUSGEBEN(-42LL);
  WIE_AUSGEBEN(18446744073709551615ULL);
  WIE_AUSGEBEN(std::int8_t{-5});
  WIE_AUSGEBEN(std::uint16_t{65'535});
  WIE_AUSGEBEN(2.5);
  WIE_AUSGEBEN(0.1f);
  WIE_AUSGEBEN(1e-5);
  WIE_AUSGEBEN(-0.0);
  WIE_AUSGEBEN(1.0L / 3);
  WIE_AUSGEBEN('x');
  WIE_AUSGEBEN(true);
  WIE_AUSGEBEN(kJa);
  WIE_AUSGEBEN(kRot);
  WIE_AUSGEBEN(text);
  WIE_AUSGEBEN(u8"Jürgen");
  WIE_AUSGEBEN(std::numeric_limits<double>::infinity());
#undef WIE_AUSGEBEN
}

// Why the last formatted output wrote nothing, by the name and the number
// that the compiler gives the same problem in a literal format (the cases of
// Formatfehler.cpp); nothing once a call writes its text.
TEST(EinUndAusgabe, LetztesFormatproblem) {
  const EinUndAusgabe io = New();
  const struct {
    std::function<void()> aufruf;
    const char* problem;
  } faelle[] = {
      {[&] { io.FormatiertAusgeben(einUndAusgabe::Laufzeitformat{"%d und %d\n"}, 42); },
       "mehr_Umwandlungen_als_Werte_ab_Umwandlung_Nummer 2"},
      {[&] { io.FormatiertAusgeben(einUndAusgabe::Laufzeitformat{"%d\n"}, 42, 43); },
       "weniger_Umwandlungen_als_Werte_ab_Wert_Nummer 2"},
      {[&] { io.FormatiertAusgeben(einUndAusgabe::Laufzeitformat{"x %d\n"}, 0.5); },
       "Gleitkommazahl_mit_Punkt_0f_oder_erst_static_cast_Umwandlung_Nummer 1"},
      {[&] { io.FormatiertAusgeben(einUndAusgabe::Laufzeitformat{"Rabatt 10%\n"}); },
       "ein_Prozentzeichen_schreibt_man_als_zwei_Prozentzeichen_Umwandlung_Nummer 1"},
      {[&] { io.FormatiertAusgeben(einUndAusgabe::Laufzeitformat{"%d %-*s\n"}, 1, "breit", "Anna"); },
       "Stern_nimmt_eine_ganze_Zahl_Umwandlung_Nummer 2"},
      // At run time, a width from a value beyond the largest, in a literal too.
      {[&] { io.FormatiertAusgeben("%d %*d", 1, 4097, 2); }, "Breite_ueber_Hoechstwert_Umwandlung_Nummer 2"},
      {[&] { io.FormatiertAusgeben("%.*f", -3, 1.0); }, ""},
      {[&] { io.FormatiertAusgeben("%.*f", 4097, 1.0); }, "Genauigkeit_ueber_Hoechstwert_Umwandlung_Nummer 1"},
      {[] { einUndAusgabe::FormatiertAusgeben(einUndAusgabe::Laufzeitformat{"%b"}, true); },
       "b_gibt_es_nicht_s_schreibt_true_und_false_Umwandlung_Nummer 1"},
      {[&] { io.FormatiertAusgeben("passt %d\n", 1); }, ""},
  };
  for (const auto& fall : faelle) {
    FangeAusgabe(fall.aufruf);
    EXPECT_EQ(io.LetztesFormatproblem(), fall.problem);
  }
}

// The plan of a literal format holds its pieces and conversions, with room
// for a few %% beyond one piece per conversion; with more, there is none.
TEST(EinUndAusgabe, EinLiteralesFormatHatSeinenPlan) {
  constexpr einUndAusgabe::Format<double, double, double> statistik("Minimum: %f  Maximum: %f  Schnitt: %f\n");
  static_assert(statistik.plan_.IstVerdaut() && statistik.plan_.Platzzahl() == 4);
  constexpr einUndAusgabe::Format<int> vier("%d%% %% %% %%");
  static_assert(vier.plan_.IstVerdaut());
  constexpr einUndAusgabe::Format<int> sechs("%d%% %% %% %% %% %%");
  static_assert(!sechs.plan_.IstVerdaut());
  constexpr einUndAusgabe::Format<std::string, int, int> mitText("%s%*d");
  static_assert(mitText.plan_.IstVerdaut() && mitText.plan_.Platzzahl() == 2);
  // A format longer than a plan can tell its pieces by is read when the call
  // runs, and writes the same.
  // A literal of 40,000 bytes and then "%d", put together from one of 40,
  // which g++ evaluates at compile time under -fsanitize=undefined too, as it
  // does not a text in a constant object.
#define VIERZIG "abcdefghijklmnopqrstuvwxyz0123456789-+.,"
#define VIERHUNDERT VIERZIG VIERZIG VIERZIG VIERZIG VIERZIG VIERZIG VIERZIG VIERZIG VIERZIG VIERZIG
#define VIERTAUSEND VIERHUNDERT VIERHUNDERT VIERHUNDERT VIERHUNDERT VIERHUNDERT VIERHUNDERT VIERHUNDERT VIERHUNDERT \
  VIERHUNDERT VIERHUNDERT
#define LANG VIERTAUSEND VIERTAUSEND VIERTAUSEND VIERTAUSEND VIERTAUSEND VIERTAUSEND VIERTAUSEND VIERTAUSEND \
  VIERTAUSEND VIERTAUSEND
  static_assert(sizeof(LANG) == 40'001);
  constexpr einUndAusgabe::Format<int> langesFormat(LANG "%d");
  static_assert(langesFormat.plan_.IstVerdaut());
  const std::string geschrieben = FangeAusgabe([] { einUndAusgabe::FormatiertAusgeben(LANG "%d", 42); });
  EXPECT_EQ(geschrieben, std::string(LANG) + "42");
#undef LANG
#undef VIERTAUSEND
#undef VIERHUNDERT
#undef VIERZIG
}

// A program that takes its locale from the environment (setlocale with "")
// gets a decimal comma from printf in German; FormatiertAusgeben keeps the point.
TEST(EinUndAusgabe, FormatiertAusgebenImDeutschenGebietsschema) {
  const std::string vorher = std::setlocale(LC_ALL, nullptr);
  ::setenv("LC_ALL", "de_DE.UTF-8", 1);
  if (std::setlocale(LC_ALL, "") == nullptr) {
    ::unsetenv("LC_ALL");
    GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed (Debian: localedef -i de_DE -f UTF-8 de_DE.UTF-8)";
  }
  char deutsch[32];
  std::snprintf(deutsch, sizeof deutsch, "%.2f", 1234.5);
  const EinUndAusgabe io = New();
  const std::string text = FangeAusgabe([&] { io.FormatiertAusgeben("%.2f %e %g %#a", 1234.5, 0.25, 1e6, 3.0); });
  std::setlocale(LC_ALL, vorher.c_str());
  ::unsetenv("LC_ALL");
  EXPECT_STREQ(deutsch, "1234,50") << "the German locale is not in effect";
  EXPECT_EQ(text, "1234.50 2.500000e-01 1e+06 0x1.8p+1");
}

}  // namespace
