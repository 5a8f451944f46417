// SPDX-License-Identifier: MIT
// A learner's program on the library, run as a process: a loop that asks
// until input ends stops there, on files, pipes and a terminal, and counts
// every line that came; a program whose output pipe closes ends as any
// program does.

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <sys/wait.h>

#include "Prozess.h"
#include "Terminal.h"

namespace {

using namespace std::chrono_literals;

// The learner's program built beside the tests (Lernprogramm.cpp), doing what
// art names.
Befehl Lernprogramm(const char* art, const char* plan = nullptr) {
  return MitStarter(EINUNDAUSGABE_LERNPROGRAMM, art, plan);
}

struct Fall {
  const char* name;
  std::string eingabe;
  std::string ausgabe;
};

void PrintTo(const Fall& fall, std::ostream* aus) { *aus << fall.name; }

class EingabeZuEndeTest : public testing::TestWithParam<Fall> {};

// An empty line, a line that is no number, a line of a carriage return and a
// last line without a line feed are lines; a line of 65,536 bytes or more
// gives the empty text, and its rest is the next line.
TEST_P(EingabeZuEndeTest, ZaehltJedeZeileUndHaeltAmEnde) {
  const Fall& fall = GetParam();
  for (const Eingabeart art : {Eingabeart::Datei, Eingabeart::Pipe}) {
    // Small pieces split lines everywhere; long inputs get larger ones so the pauses stay short.
    for (const std::size_t stueck : {std::size_t{0}, std::max<std::size_t>(7, fall.eingabe.size() / 64)}) {
      SCOPED_TRACE(std::string(art == Eingabeart::Datei ? "file" : "pipe") + (stueck > 0 ? " in pieces" : ""));
      if (art == Eingabeart::Datei && stueck > 0) continue;
      Aufruf aufruf;
      aufruf.programm = Lernprogramm("zeilen");
      aufruf.eingabe = fall.eingabe;
      aufruf.eingabeart = art;
      aufruf.groesstesStueck = stueck;
      const Lauf lauf = Starte(aufruf);
      EXPECT_TRUE(SauberBeendet(lauf)) << "status " << lauf.status << ", stderr: " << lauf.fehler;
      EXPECT_EQ(lauf.ausgabe, fall.ausgabe);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Zeilen, EingabeZuEndeTest,
    testing::Values(Fall{"LeereEingabe", "", "Ende nach 0 Zeilen\n"},
                    Fall{"LeereUndFalscheZeilenUndLetzteOhneZeilenvorschub", "1\n\nabc\n2",
                         "1:1\n2:-1\n3:-1\n4:2\nEnde nach 4 Zeilen\n"},
                    Fall{"Wagenruecklauf", "\r\n\r", "1:-1\n2:-1\nEnde nach 2 Zeilen\n"},
                    Fall{"ZuLangeZeile", std::string(70'000, 'x') + "\n2\n", "1:-1\n2:-1\n3:2\nEnde nach 3 Zeilen\n"}),
    [](const testing::TestParamInfo<Fall>& info) { return info.param.name; });

// Input that cannot be read is at its end, too.
TEST(EingabeZuEnde, UnlesbareEingabe) {
  for (const Eingabeart art : {Eingabeart::Geschlossen, Eingabeart::Verzeichnis}) {
    Aufruf aufruf;
    aufruf.programm = Lernprogramm("zeilen");
    aufruf.eingabeart = art;
    const Lauf lauf = Starte(aufruf);
    EXPECT_TRUE(SauberBeendet(lauf)) << "status " << lauf.status << ", stderr: " << lauf.fehler;
    EXPECT_EQ(lauf.ausgabe, "Ende nach 0 Zeilen\n");
  }
}

// EingabeGueltig after each reading, on a file and a pipe: a typed -1 is a
// value, a line that is no number of the reader's kind is none, and neither
// is the end of input. Before the first reading both questions say false.
TEST(EingabeGueltig, NachJederArtZuLesen) {
  const std::string eingabe =
      "-1\nabc\n1e400\n-1.0\n"
      "-1\n9223372036854775808\n+0x10\n"
      "FALSE\nnein\nTrue\n"
      "1e39\n-0\n\n" + std::string(70'000, 'x') + "\n";
  const std::string erwartet =
      "vorher gueltig=0 ende=0\n"
      "d:-1 gueltig=1 ende=0\nd:-1 gueltig=0 ende=0\nd:-1 gueltig=0 ende=0\nd:-1 gueltig=1 ende=0\n"
      "i:-1 gueltig=1 ende=0\ni:-1 gueltig=0 ende=0\ni:16 gueltig=1 ende=0\n"
      "b:false gueltig=1 ende=0\nb:false gueltig=0 ende=0\nb:true gueltig=1 ende=0\n"
      "f:-1 gueltig=0 ende=0\nf:-0 gueltig=1 ende=0\ns:[] gueltig=1 ende=0\n"
      "s:[] gueltig=0 ende=0\ns:[" + std::string(70'000 - 65'536, 'x') + "] gueltig=1 ende=0\n"
      "d:-1 gueltig=0 ende=1\ns:[] gueltig=0 ende=1\nb:false gueltig=0 ende=1\ni:-1 gueltig=0 ende=1\n";
  for (const Eingabeart art : {Eingabeart::Datei, Eingabeart::Pipe}) {
    SCOPED_TRACE(art == Eingabeart::Datei ? "file" : "pipe");
    Aufruf aufruf;
    aufruf.programm = Lernprogramm("lesen", "ddddiiibbbffsssdsbi");
    aufruf.eingabe = eingabe;
    aufruf.eingabeart = art;
    const Lauf lauf = Starte(aufruf);
    EXPECT_TRUE(SauberBeendet(lauf)) << "status " << lauf.status << ", stderr: " << lauf.fehler;
    EXPECT_EQ(lauf.ausgabe, erwartet);
  }
}

// At a terminal the end-of-input key ends only the reading that waits: the
// next readings get lines again, and neither question still says the end.
TEST(EingabeZuEnde, AmTerminalLiestEsDanachWeiter) {
  Terminal terminal(Lernprogramm("lesen", "iiiib"));
  // Each reading's letter comes before the reading, its value after the line.
  const auto nachTippen = [&](std::string_view tasten, const std::string& danach) {
    terminal.Tippe(tasten);
    EXPECT_EQ(terminal.Lies(danach.size()), danach) << "after typing " << testing::PrintToString(std::string(tasten));
  };
  EXPECT_EQ(terminal.Lies(27), "vorher gueltig=0 ende=0\r\ni:");
  nachTippen("5\r", "5\r\n5 gueltig=1 ende=0\r\ni:");
  nachTippen("\x04", "-1 gueltig=0 ende=1\r\ni:");
  nachTippen("7\r", "7\r\n7 gueltig=1 ende=0\r\ni:");
  nachTippen("\x04", "-1 gueltig=0 ende=1\r\nb:");
  nachTippen("true\r", "true\r\ntrue gueltig=1 ende=0\r\n");
  const auto status = terminal.Ende();
  ASSERT_TRUE(status) << "the program did not end";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status;
}

// At a terminal the end-of-input key at the start of a line ends the input.
// After typed characters it hands them to the waiting read without a line
// feed, and the line goes on; pressed again on that line, it ends the line,
// which is a line like any other.
TEST(EingabeZuEnde, AmTerminal) {
  Terminal terminal(Lernprogramm("zeilen"));
  terminal.Tippe("5\r");
  EXPECT_EQ(terminal.Lies(8), "5\r\n1:5\r\n");
  terminal.Tippe("7\x04");
  EXPECT_EQ(terminal.Lies(1), "7");
  EXPECT_EQ(terminal.Sammle(300ms), "");
  terminal.Tippe("\x04");
  EXPECT_EQ(terminal.Lies(5), "2:7\r\n");
  terminal.Tippe("\x04");
  EXPECT_EQ(terminal.Lies(20), "Ende nach 2 Zeilen\r\n");
  const auto status = terminal.Ende();
  ASSERT_TRUE(status) << "the program did not end";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status;
}

// The library leaves SIGPIPE alone: an endless writer whose reader goes away
// ends at once by the signal, as any program does.
TEST(Ausgabeende, EndloseAusgabeEndetMitDemLeser) {
  Aufruf aufruf;
  aufruf.programm = Lernprogramm("endlos");
  aufruf.leserGehtNach = 9;
  const Lauf lauf = Starte(aufruf);
  EXPECT_FALSE(lauf.abgebrochen) << "the program went on writing into a pipe without a reader";
  EXPECT_TRUE(WIFSIGNALED(lauf.status) && WTERMSIG(lauf.status) == SIGPIPE) << "status " << lauf.status;
  EXPECT_EQ(lauf.ausgabe.substr(0, 9), "1\n4\n9\n16\n");
}

// Without a seed of the program's own, every run draws other numbers: two
// processes, seeded by the system, must not draw the same four.
TEST(Zufall, JederLaufZiehtAndereZahlen) {
  Aufruf aufruf;
  aufruf.programm = Lernprogramm("zufall");
  const Lauf erster = Starte(aufruf);
  const Lauf zweiter = Starte(aufruf);
  ASSERT_TRUE(SauberBeendet(erster) && SauberBeendet(zweiter));
  EXPECT_EQ(std::count(erster.ausgabe.begin(), erster.ausgabe.end(), '\n'), 4);
  EXPECT_NE(erster.ausgabe, zweiter.ausgabe);
}

}  // namespace
