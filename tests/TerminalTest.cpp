// SPDX-License-Identifier: MIT
// The program on a real pseudo-terminal, typed at as a person would. The
// terminal echoes what is typed and turns every line feed into CR LF.

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>

#include "Programm.h"
#include "Terminal.h"
#include "Texte.h"

namespace {

using namespace std::chrono_literals;

constexpr char kEndeTaste = '\x04';       // Ctrl-D
constexpr char kUnterbrechung = '\x03';   // Ctrl-C

// Long enough that a program about to write would have written.
constexpr auto kStille = 300ms;

std::string amTerminal(std::string text) {
  std::string ergebnis;
  for (const char zeichen : text) {
    if (zeichen == '\n') ergebnis += '\r';
    ergebnis += zeichen;
  }
  return ergebnis;
}

void erwarte(Terminal& terminal, const std::string& text) {
  EXPECT_EQ(terminal.Lies(text.size()), text);
}

void erwarteNormalesEnde(Terminal& terminal) {
  const auto status = terminal.Ende();
  ASSERT_TRUE(status) << "the program did not end";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status;
}

TEST(Terminal, FrageStehtDaBevorGetipptWirdUndAntwortFolgtSofort) {
  Terminal terminal(Programm());
  erwarte(terminal, kFrage);
  terminal.Tippe("5\r");
  erwarte(terminal, "5\r\n" + amTerminal(Statistik("5.000000", "5.000000", "5.000000")) + kFrage);
  terminal.Tippe("200\r");
  erwarte(terminal, "200\r\n" + kFrage);
  terminal.Tippe("-3.5\r");
  erwarte(terminal, "-3.5\r\n" + amTerminal(Statistik("-3.500000", "5.000000", "0.750000")) + kFrage);
  terminal.Tippe("-1\r");
  erwarte(terminal, "-1\r\n" + amTerminal(kSchluss));
  EXPECT_EQ(terminal.Sammle(kStille), "");
  EXPECT_TRUE(terminal.LaeuftNoch()) << "the closing pause did not wait for Return";
  terminal.Tippe("\r");
  erwarte(terminal, "\r\n");
  erwarteNormalesEnde(terminal);
}

// The end-of-input key after a few characters hands them to the waiting read
// without a line feed; the line goes on until a second press ends the input.
TEST(Terminal, EndeTasteNachEinemWertWartetUndZweiteGibtIhnAb) {
  Terminal terminal(Programm());
  erwarte(terminal, kFrage);
  terminal.Tippe(std::string("7") + kEndeTaste);
  erwarte(terminal, "7");
  EXPECT_EQ(terminal.Sammle(kStille), "");
  terminal.Tippe(std::string(1, kEndeTaste));
  erwarte(terminal, amTerminal(Statistik("7.000000", "7.000000", "7.000000")) + kFrage);
  terminal.Tippe("-1\r");
  erwarte(terminal, "-1\r\n" + amTerminal(kSchluss));
  terminal.Tippe("\r");
  erwarteNormalesEnde(terminal);
}

// End of input at a terminal ends only the reading in progress: the closing
// pause asks the terminal again and waits for Return.
TEST(Terminal, EndeTasteAufLeererZeileBeendetDenDialogUndDiePauseWartet) {
  Terminal terminal(Programm());
  erwarte(terminal, kFrage);
  terminal.Tippe(std::string(1, kEndeTaste));
  erwarte(terminal, amTerminal(kSchluss));
  EXPECT_EQ(terminal.Sammle(kStille), "");
  EXPECT_TRUE(terminal.LaeuftNoch()) << "the closing pause took the end of input as remembered";
  terminal.Tippe("\r");
  erwarte(terminal, "\r\n");
  erwarteNormalesEnde(terminal);
}

struct Stelle {
  const char* name;
  std::string tasten;     // typed before Ctrl-C
  std::string bildschirm; // what is on the screen by then
};

void PrintTo(const Stelle& stelle, std::ostream* aus) { *aus << stelle.name; }

class UnterbrechungTest : public testing::TestWithParam<Stelle> {};

TEST_P(UnterbrechungTest, BeendetSofortDurchSigint) {
  const Stelle& stelle = GetParam();
  Terminal terminal(Programm());
  erwarte(terminal, kFrage);
  terminal.Tippe(stelle.tasten);
  erwarte(terminal, stelle.bildschirm);
  terminal.Tippe(std::string(1, kUnterbrechung));
  const auto status = terminal.Ende();
  ASSERT_TRUE(status) << "Ctrl-C did not end the program";
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGINT) << "status " << *status;
  // The terminal shows ^C for the key; nothing of the program follows.
  EXPECT_EQ(terminal.Sammle(100ms), "^C");
}

INSTANTIATE_TEST_SUITE_P(
    Stellen, UnterbrechungTest,
    testing::Values(
        Stelle{"BeiDerErstenFrage", "", ""},
        Stelle{"MitTeilweiseGetipptemWert", "12", "12"},
        Stelle{"NachEinemWert", "5\r", "5\r\n" + amTerminal(Statistik("5.000000", "5.000000", "5.000000")) + kFrage},
        Stelle{"InDerSchlusspause", "-1\r", "-1\r\n" + amTerminal(kSchluss)}),
    [](const testing::TestParamInfo<Stelle>& info) { return info.param.name; });

}  // namespace
