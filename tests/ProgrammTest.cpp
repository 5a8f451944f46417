// SPDX-License-Identifier: MIT
// The built program, fed real bytes on its standard input; every byte it
// writes is compared.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Programm.h"
#include "Texte.h"

namespace {

struct Dialog {
  const char* name;
  std::string eingabe;
  std::string ausgabe;
};

std::string wiederhole(std::string_view text, std::size_t mal) {
  std::string ergebnis;
  ergebnis.reserve(text.size() * mal);
  for (std::size_t i = 0; i < mal; ++i) ergebnis += text;
  return ergebnis;
}

const std::string kFuenf = Statistik("5.000000", "5.000000", "5.000000");
const std::string kSieben = Statistik("7.000000", "7.000000", "7.000000");

std::vector<Dialog> dialoge() {
  const std::string F = kFrage;
  return {
      {"Beispiel", "5\n200\n-3.5\n-1\n",
       "Geben Sie einen Wert ein: Minimum: 5.000000  Maximum: 5.000000  Schnitt: 5.000000\n"
       "Geben Sie einen Wert ein: "
       "Geben Sie einen Wert ein: Minimum: -3.500000  Maximum: 5.000000  Schnitt: 0.750000\n"
       "Geben Sie einen Wert ein: " + kSchluss},
      {"MinusEinsZuerst", "-1\n", F + kSchluss},
      {"FuenfSiebenMinusEins", "5\n7\n-1\n", F + kFuenf + F + Statistik("5.000000", "7.000000", "6.000000") + F + kSchluss},
      // Each of these reads as -1 and ends the dialogue; the closing pause takes the 5.
      {"MinusEinsPunktNull", "-1.0\n5\n", F + kSchluss},
      {"MinusEinsMitExponent", "-1e0\n5\n", F + kSchluss},
      {"MinusZehnMalZehnHochMinusEins", "-10e-1\n5\n", F + kSchluss},
      {"MinusNullKommaEinsMalZehn", "-0.1e1\n5\n", F + kSchluss},
      {"MinusEinsHexadezimal", "-0x1p0\n5\n", F + kSchluss},
      {"GrenzenEingeschlossen", "100\n-100\n100.000001\n-100.5\n-1\n",
       F + Statistik("100.000000", "100.000000", "100.000000") + F +
           Statistik("-100.000000", "100.000000", "0.000000") + F + F + F + kSchluss},
      {"LeereZeileBeendet", "5\n\n7\n", F + kFuenf + F + kSchluss},
      {"LeerzeichenDavorBeendet", "5\n 7\n7\n", F + kFuenf + F + kSchluss},
      {"LeerzeichenDanachBeendet", "5\n7 \n7\n", F + kFuenf + F + kSchluss},
      {"WortBeendet", "5\nabc\n7\n", F + kFuenf + F + kSchluss},
      {"UeberlaufBeendet", "5\n1e400\n7\n", F + kFuenf + F + kSchluss},
      {"KommaBeendet", "3,5\n7\n", F + kSchluss},
      {"NegativeNullBleibtMinimumUndMaximum", "-0\n0\n-1\n",
       F + Statistik("-0.000000", "-0.000000", "0.000000") + F +
           Statistik("-0.000000", "-0.000000", "0.000000") + F + kSchluss},
      {"NanUndUnendlichUndGrosseWerteUebersprungen", "nan\ninf\n-inf\n1e308\n5\n-1\n",
       F + F + F + F + F + kFuenf + F + kSchluss},
      {"LeereEingabe", "", F + kSchluss},
      {"LetzteZeileOhneZeilenvorschub", "5\n7", F + kFuenf + F + Statistik("5.000000", "7.000000", "6.000000") + F + kSchluss},
      {"WagenruecklaufVorZeilenvorschubEntfaellt", "12\r\n-1\r\n",
       F + Statistik("12.000000", "12.000000", "12.000000") + F + kSchluss},
      {"ZweiWagenruecklaeufeBeenden", "12\r\r\n7\n", F + kSchluss},
      {"EinzelnerWagenruecklaufBleibtImText", "5\r7\n7\n", F + kSchluss},
      {"WagenruecklaufAmDateiende", "7\r", F + kSieben + F + kSchluss},
      {"NullbyteBeendet", std::string("5\n5\0\n7\n", 7), F + kFuenf + F + kSchluss},
      {"UngueltigesUtf8Beendet", "5\n\xc3\x28\n7\n", F + kFuenf + F + kSchluss},
      {"ZeilenNachDemEndeBleibenUngelesen", "-1\n5\n6\n", F + kSchluss},
      // The statistics line rounds the exact binary value to six decimals, ties to even.
      {"RundungAufSechsStellen", "0.0000005\n0.0000015\n-1\n",
       F + Statistik("0.000000", "0.000000", "0.000000") + F + Statistik("0.000000", "0.000002", "0.000001") + F +
           kSchluss},
      {"RundungBeiGleichstandZurGeraden", "0.0078125\n0.0390625\n-1\n",
       F + Statistik("0.007812", "0.007812", "0.007812") + F + Statistik("0.007812", "0.039062", "0.023438") + F +
           kSchluss},
      {"NegativeWerteNaheNull", "0.0000001\n-0.0000002\n-1\n",
       F + Statistik("0.000000", "0.000000", "0.000000") + F + Statistik("-0.000000", "0.000000", "-0.000000") + F +
           kSchluss},
      {"SchnittMitPeriode", "1\n0\n0\n-1\n",
       F + Statistik("1.000000", "1.000000", "1.000000") + F + Statistik("0.000000", "1.000000", "0.500000") + F +
           Statistik("0.000000", "1.000000", "0.333333") + F + kSchluss},
      // Each sum is rounded once, to double: 2^-6 + 2^-59 + 2^-76 lies just
      // above the midpoint 2^-6 + 2^-59 and rounds up. Rounded twice, first to
      // the 64 bits of the x87 unit, it would land on the midpoint and then on
      // 2^-6, and the average would read 0.007812.
      {"SummeEinmalGerundet", "0x1p-6\n0x1.00008p-59\n-1\n",
       F + Statistik("0.015625", "0.015625", "0.015625") + F + Statistik("0.000000", "0.015625", "0.007813") + F +
           kSchluss},
      {"HexadezimalUndTrenner", "0x1.8p3\n1_0\n-1\n",
       F + Statistik("12.000000", "12.000000", "12.000000") + F + Statistik("10.000000", "12.000000", "11.000000") +
           F + kSchluss},
      // 65,535 bytes before the line feed are still a line; 65,536 are not.
      {"LaengsteZeile", wiederhole("0", 65'534) + "7\n-1\n", F + kSieben + F + kSchluss},
      {"ZuLangeZeileBeendet", wiederhole("0", 65'535) + "7\n5\n", F + kSchluss},
      {"VieleZeilen", wiederhole("5\n", 30'000) + "-1\n", wiederhole(F + kFuenf, 30'000) + F + kSchluss},
  };
}

void PrintTo(const Dialog& dialog, std::ostream* aus) { *aus << dialog.name; }

struct Zufuhr {
  const char* name;
  Eingabeart art;
  bool stueckweise;
};

// Every dialogue must give the same bytes from a file, a pipe, a pipe fed in
// pieces of random size with pauses, and a non-blocking pipe fed so.
const Zufuhr kZufuhren[] = {
    {"Datei", Eingabeart::Datei, false},
    {"Pipe", Eingabeart::Pipe, false},
    {"PipeStueckweise", Eingabeart::Pipe, true},
    {"NichtBlockierendStueckweise", Eingabeart::NichtBlockierend, true},
};

class DialogTest : public testing::TestWithParam<Dialog> {};

TEST_P(DialogTest, GibtJedesByteWieErwartet) {
  const Dialog& dialog = GetParam();
  for (const Zufuhr& zufuhr : kZufuhren) {
    SCOPED_TRACE(zufuhr.name);
    Aufruf aufruf = ProgrammAufruf();
    aufruf.eingabe = dialog.eingabe;
    aufruf.eingabeart = zufuhr.art;
    // Small pieces split lines everywhere; long inputs get larger ones so the pauses stay short.
    if (zufuhr.stueckweise) aufruf.groesstesStueck = std::max<std::size_t>(7, dialog.eingabe.size() / 64);
    const Lauf lauf = Starte(aufruf);
    EXPECT_TRUE(SauberBeendet(lauf)) << "status " << lauf.status << ", stderr: " << lauf.fehler;
    EXPECT_EQ(lauf.ausgabe, dialog.ausgabe);
  }
}

INSTANTIATE_TEST_SUITE_P(Dialoge, DialogTest, testing::ValuesIn(dialoge()),
                         [](const testing::TestParamInfo<Dialog>& info) { return info.param.name; });

struct Eingabezustand {
  const char* name;
  Eingabeart art;
};

void PrintTo(const Eingabezustand& zustand, std::ostream* aus) { *aus << zustand.name; }

class EingabezustandTest : public testing::TestWithParam<Eingabezustand> {};

// Input that cannot be read at all ends the dialogue and the closing pause at once.
TEST_P(EingabezustandTest, EndetMitSchlusstext) {
  Aufruf aufruf = ProgrammAufruf();
  aufruf.eingabeart = GetParam().art;
  const Lauf lauf = Starte(aufruf);
  EXPECT_TRUE(SauberBeendet(lauf)) << "status " << lauf.status << ", stderr: " << lauf.fehler;
  EXPECT_EQ(lauf.ausgabe, kFrage + kSchluss);
}

INSTANTIATE_TEST_SUITE_P(Eingabezustaende, EingabezustandTest,
                         testing::Values(Eingabezustand{"Geschlossen", Eingabeart::Geschlossen},
                                         Eingabezustand{"Verzeichnis", Eingabeart::Verzeichnis}),
                         [](const testing::TestParamInfo<Eingabezustand>& info) { return info.param.name; });

class AusgabezustandTest : public testing::TestWithParam<Ausgabeart> {};

// Writes that fail are lost without a word, and the program runs on to its end.
TEST_P(AusgabezustandTest, LaeuftOhneMeldungZuEnde) {
  Aufruf aufruf = ProgrammAufruf();
  aufruf.eingabe = "5\n200\n-3.5\n-1\n\n";
  aufruf.ausgabeart = GetParam();
  const Lauf lauf = Starte(aufruf);
  EXPECT_TRUE(SauberBeendet(lauf)) << "status " << lauf.status << ", stderr: " << lauf.fehler;
  EXPECT_EQ(lauf.ausgabe, "");
}

INSTANTIATE_TEST_SUITE_P(Ausgabezustaende, AusgabezustandTest,
                         testing::Values(Ausgabeart::Geschlossen, Ausgabeart::Voll),
                         [](const testing::TestParamInfo<Ausgabeart>& info) {
                           return info.param == Ausgabeart::Geschlossen ? "Geschlossen" : "GeraetVoll";
                         });

// A reader that goes away early must neither kill the program by SIGPIPE nor
// keep it from working through the rest of its input.
TEST(Ausgabezustand, LeserGehtFrueh) {
  for (const Eingabeart art : {Eingabeart::Datei, Eingabeart::Pipe}) {
    Aufruf aufruf = ProgrammAufruf();
    aufruf.eingabe = wiederhole("5\n", 200'000) + "-1\n";
    aufruf.eingabeart = art;
    aufruf.leserGehtNach = 100;
    const Lauf lauf = Starte(aufruf);
    EXPECT_TRUE(SauberBeendet(lauf)) << "status " << lauf.status << ", stderr: " << lauf.fehler;
    ASSERT_GE(lauf.ausgabe.size(), 100u);
    EXPECT_EQ(lauf.ausgabe.substr(0, 100), wiederhole(kFrage + kFuenf, 2).substr(0, 100));
  }
}

// While the other side of a non-blocking stream pauses, the program waits
// for it instead of trying again and again: it uses far less CPU time than
// the run takes.
struct Warten {
  const char* name;
  Eingabeart eingabeart;
  Ausgabeart ausgabeart;
  std::string eingabe;
  std::optional<Pause> eingabePause;
  std::optional<Pause> ausgabePause;
};

void PrintTo(const Warten& fall, std::ostream* aus) { *aus << fall.name; }

class WartenTest : public testing::TestWithParam<Warten> {};

TEST_P(WartenTest, VerbrauchtKaumRechenzeit) {
  const Warten& fall = GetParam();
  Aufruf aufruf = ProgrammAufruf();
  aufruf.eingabe = fall.eingabe;
  aufruf.eingabeart = fall.eingabeart;
  aufruf.ausgabeart = fall.ausgabeart;
  aufruf.eingabePause = fall.eingabePause;
  aufruf.ausgabePause = fall.ausgabePause;
  const Lauf lauf = Starte(aufruf);
  EXPECT_TRUE(SauberBeendet(lauf)) << "status " << lauf.status << ", stderr: " << lauf.fehler;
  EXPECT_GE(lauf.wandzeit.count(), 1.0);
  EXPECT_LT(lauf.rechenzeit.count(), lauf.wandzeit.count() / 4)
      << "the program used " << lauf.rechenzeit.count() << " s of CPU time in a run of " << lauf.wandzeit.count() << " s";
  EXPECT_EQ(lauf.ausgabe.size(), (kFrage.size() + kFuenf.size()) * 30'000 + kFrage.size() + kSchluss.size());
}

const std::string kVieleFuenfen = wiederhole("5\n", 30'000) + "-1\n";

INSTANTIATE_TEST_SUITE_P(
    Warten, WartenTest,
    testing::Values(Warten{"AufDieEingabe", Eingabeart::NichtBlockierend, Ausgabeart::Pipe, kVieleFuenfen,
                           Pause{2, std::chrono::seconds(1)}, std::nullopt},
                    Warten{"AufDieAusgabe", Eingabeart::Datei, Ausgabeart::NichtBlockierend, kVieleFuenfen,
                           std::nullopt, Pause{0, std::chrono::seconds(1)}}),
    [](const testing::TestParamInfo<Warten>& info) { return info.param.name; });

}  // namespace
