// SPDX-License-Identifier: MIT
// The line reader against a controlled byte source.

#include <gtest/gtest.h>

#include <random>

#include "Lesungen.h"
#include "Umfang.h"
#include "Zeilenmodell.h"
#include "Zeilenleser.h"

using namespace einUndAusgabe::quellen;

namespace {

using Zeilen = std::vector<std::string>;

Zeilen lies(std::vector<Stueck> stuecke, std::size_t grenze = kZeilengrenze) {
  Stueckquelle quelle(std::move(stuecke));
  Zeilenleser leser([&quelle](std::span<char> puffer) { return quelle.Lies(puffer); }, grenze);
  return AlleZeilen(leser, quelle);
}

std::vector<Stueck> inStuecken(std::string_view bytes, std::size_t groesse) {
  std::vector<Stueck> stuecke;
  for (std::size_t i = 0; i < bytes.size(); i += groesse) {
    stuecke.push_back({Stueck::Daten, std::string(bytes.substr(i, groesse))});
  }
  return stuecke;
}

struct Fall {
  std::string eingabe;
  Zeilen zeilen;  // the last one is what the reading that meets the end gives
};

// Every case read as one piece, byte by byte, and split in two at every point
// (so a carriage return ends one read and its line feed starts the next).
TEST(Zeilenleser, ZeilenregelnBeiJederAufteilung) {
  const std::vector<Fall> faelle = {
      {"a\nb\n", {"a", "b", ""}},
      {"5\n7\n-1\n", {"5", "7", "-1", ""}},
      {"12\r\n", {"12", ""}},
      {"12\r\r\n", {"12\r", ""}},
      {"a\rb\n", {"a\rb", ""}},
      {"\r\n\n", {"", "", ""}},
      {"\r", {""}},
      {"\r\r", {"\r"}},
      {"7", {"7"}},
      {"7\r", {"7"}},
      {"x\r\ry\n\r", {"x\r\ry", ""}},
      {std::string("a\0b\n\0", 5), {std::string("a\0b", 3), std::string(1, '\0')}},
      {"\xff\xfe\n\n", {"\xff\xfe", "", ""}},
      {"", {""}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE("input \"" + fall.eingabe + "\"");
    EXPECT_EQ(lies({{Stueck::Daten, fall.eingabe}}), fall.zeilen);
    EXPECT_EQ(lies(inStuecken(fall.eingabe, 1)), fall.zeilen);
    for (std::size_t teilung = 1; teilung < fall.eingabe.size(); ++teilung) {
      EXPECT_EQ(lies({{Stueck::Daten, fall.eingabe.substr(0, teilung)}, {Stueck::Daten, fall.eingabe.substr(teilung)}}),
                fall.zeilen)
          << "split after byte " << teilung;
    }
  }
}

TEST(Zeilenleser, GrenzeVon65536Bytes) {
  const auto a = [](std::size_t anzahl) { return std::string(anzahl, 'a'); };
  const std::vector<Fall> faelle = {
      {a(65'535) + "\n", {a(65'535), ""}},
      {a(65'534) + "\r\n", {a(65'534), ""}},
      {a(65'535), {a(65'535)}},
      {a(65'534) + "\r", {a(65'534)}},
      {a(65'535) + "\r", {"", ""}},
      // 65,536 bytes without a line feed: the empty text, exactly those bytes gone.
      {a(65'536) + "\n", {"", "", ""}},
      {a(65'536) + "xyz\n", {"", "xyz", ""}},
      {a(65'535) + "\r\n", {"", "", ""}},
      {a(65'536), {"", ""}},
      {a(65'537), {"", "a"}},
      {a(3 * 65'536 + 5) + "\n" + "5\n", {"", "", "", a(5), "5", ""}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE("input of " + std::to_string(fall.eingabe.size()) + " bytes");
    EXPECT_EQ(lies({{Stueck::Daten, fall.eingabe}}), fall.zeilen);
    for (const std::size_t groesse : {1'000u, 4'096u, 65'535u, 65'536u, 65'537u}) {
      EXPECT_EQ(lies(inStuecken(fall.eingabe, groesse)), fall.zeilen) << "pieces of " << groesse;
    }
  }
}

// At a terminal the end-of-input key ends just the reading in progress, and a
// failed read ends it alike; later readings ask the source again.
TEST(Zeilenleser, EndeDerEingabeWirdNichtGemerkt) {
  EXPECT_EQ(lies({{Stueck::Daten, "5"}, {Stueck::Ende, {}}, {Stueck::Daten, "7\n"}, {Stueck::Ende, {}}, {Stueck::Ende, {}},
                  {Stueck::Daten, "8"}}),
            (Zeilen{"5", "7", "", "", "8"}));
  EXPECT_EQ(lies({{Stueck::Daten, "5\r"}, {Stueck::Fehler, {}}, {Stueck::Daten, "7\n"}, {Stueck::Fehler, {}}}),
            (Zeilen{"5", "7", "", ""}));
}

// What the reader says of its last reading: a fresh one is at no end; the
// end of input and a line that reached the limit are no whole line, and only
// the first is the end.
TEST(Zeilenleser, StandNachJederLesung) {
  Stueckquelle quelle({{Stueck::Daten, "5\n"}, {Stueck::Ende, {}}, {Stueck::Daten, "abcdefgh\n"}, {Stueck::Ende, {}}});
  Zeilenleser leser([&quelle](std::span<char> puffer) { return quelle.Lies(puffer); }, 8);
  EXPECT_FALSE(leser.ZuEnde());
  const struct {
    std::string zeile;
    bool zuEnde;
    bool ganz;
  } erwartet[] = {{"5", false, true}, {"", true, false}, {"", false, false}, {"", false, true}, {"", true, false}};
  for (const auto& lesung : erwartet) {
    EXPECT_EQ(leser.LiesZeile(), lesung.zeile);
    EXPECT_EQ(leser.ZuEnde(), lesung.zuEnde) << "after \"" << lesung.zeile << "\"";
    EXPECT_EQ(leser.ZeileGanz(), lesung.ganz) << "after \"" << lesung.zeile << "\"";
  }
}

// A long input takes few reads, however short its lines: the reader asks for
// whole blocks and keeps what comes beyond the line.
TEST(Zeilenleser, LiestInGrossenBloecken) {
  const std::string eingabe = std::string(200'000, 'x') + "\n" + std::string(300'000, '\n');
  Stueckquelle quelle(inStuecken(eingabe, 100'000));
  Zeilenleser leser([&quelle](std::span<char> puffer) { return quelle.Lies(puffer); });
  EXPECT_EQ(AlleZeilen(leser, quelle), ErwarteteZeilen(quelle.Abschnitte(), kZeilengrenze));
  EXPECT_LE(quelle.anfragen.size(), eingabe.size() / 1'024 + 2) << "reads of less than 1 KiB on average";
}

// Random bytes rich in line ends, cut into pieces of random size with ends of
// input and failed reads between them, against the lines worked out whole.
TEST(Zeilenleser, ZufaelligeAufteilungenWieImGanzen) {
  std::mt19937 zufall(20261221);
  const std::string zeichen("ab\r\n\n\0\xff", 7);
  for (std::int64_t runde = 0; runde < Zufallsfaelle(3'000); ++runde) {
    // Mostly short inputs against a small limit; now and then the real limit.
    const bool echteGrenze = runde % 100 == 0;
    const std::size_t grenze =
        echteGrenze ? kZeilengrenze : std::uniform_int_distribution<std::size_t>(1, 20)(zufall);
    const std::size_t laenge = std::uniform_int_distribution<std::size_t>(0, echteGrenze ? 300'000 : 200)(zufall);
    const std::size_t groesstes = std::uniform_int_distribution<std::size_t>(1, laenge / 4 + 2)(zufall);
    std::vector<Stueck> stuecke;
    std::size_t gesamt = 0;
    while (gesamt < laenge) {
      const auto wahl = std::uniform_int_distribution<int>(0, 19)(zufall);
      if (wahl == 0) {
        stuecke.push_back({Stueck::Ende, {}});
      } else if (wahl == 1) {
        stuecke.push_back({Stueck::Fehler, {}});
      } else {
        std::string bytes(std::uniform_int_distribution<std::size_t>(1, groesstes)(zufall), 'a');
        for (char& byte : bytes) byte = zeichen[std::uniform_int_distribution<std::size_t>(0, zeichen.size() - 1)(zufall)];
        // Long runs without a line feed, so the limit is met too.
        if (wahl == 2) std::fill(bytes.begin(), bytes.end(), 'x');
        gesamt += bytes.size();
        stuecke.push_back({Stueck::Daten, std::move(bytes)});
      }
    }
    const Stueckquelle vorlage(stuecke);
    ASSERT_EQ(lies(stuecke, grenze), ErwarteteZeilen(vorlage.Abschnitte(), grenze)) << "round " << runde;
  }
}

// Numbers read in one pass where a plain line lies ready, against the same
// readings the full way: lines of plain numbers and of near misses, with a
// carriage return before the line feed or without one, cut into pieces of
// random size with ends of input and failed reads between them, read with
// small limits and the real one, each kind of reading before and after each
// other. Both ways must give the same values, lines and ends, and ask the
// source for the same reads.
TEST(Zeilenleser, ZahlenInEinemZugWieAufDemGanzenWeg) {
  std::mt19937 zufall(20270102);
  const auto bis = [&zufall](std::size_t grenze) { return std::uniform_int_distribution<std::size_t>(0, grenze)(zufall); };
  const std::vector<std::string> teile = {"-", "+", ".", "0", "7", "12", "99.5", "1234567890123456789", "e5", "_",
                                          "x", "\r", std::string(1, '\0'), " ", "9007199254740993", "0.000001"};
  const std::vector<Leseart> alleArten = {Leseart::Zeile, Leseart::Double, Leseart::Float};
  for (std::int64_t runde = 0; runde < Zufallsfaelle(3'000); ++runde) {
    std::string eingabe;
    for (std::size_t zeile = bis(12); zeile > 0; --zeile) {
      for (std::size_t teil = 1 + bis(3); teil > 0; --teil) eingabe += teile[bis(teile.size() - 1)];
      eingabe += bis(4) == 0 ? "\r\n" : "\n";
    }
    if (bis(3) == 0) eingabe.resize(bis(eingabe.size()));
    std::vector<Stueck> stuecke;
    for (std::size_t anfang = 0; anfang < eingabe.size();) {
      const std::size_t laenge = 1 + bis(eingabe.size() / 2);
      stuecke.push_back({Stueck::Daten, eingabe.substr(anfang, laenge)});
      anfang += laenge;
      if (bis(9) == 0) stuecke.push_back({bis(1) == 0 ? Stueck::Ende : Stueck::Fehler, {}});
    }
    const std::size_t grenze = runde % 50 == 0 ? kZeilengrenze : 1 + bis(24);
    std::vector<Leseart> arten(1 + bis(3));
    for (Leseart& art : arten) art = alleArten[bis(alleArten.size() - 1)];
    ASSERT_EQ(LiesAlles(stuecke, grenze, arten, true), LiesAlles(stuecke, grenze, arten, false))
        << "round " << runde << ", input \"" << eingabe << "\", limit " << grenze;
  }
}

}  // namespace
