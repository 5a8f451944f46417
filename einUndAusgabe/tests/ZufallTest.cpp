// SPDX-License-Identifier: MIT
// Zufall: the range and its ends, and uniformity by a chi-square test, with
// the generator's seed fixed so that every run draws the same numbers.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <ios>
#include <limits>
#include <map>
#include <vector>

#include "einUndAusgabe/EinUndAusgabe.h"
#include "Zufallsquelle.h"


using namespace einUndAusgabe::intern;
using namespace einUndAusgabe::quellen;

namespace {

constexpr std::int64_t kKleinste = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kGroesste = std::numeric_limits<std::int64_t>::max();

TEST(Zufall, BleibtImBereichUndTrifftBeideEnden) {
  const EinUndAusgabe io = New();
  io.LegeZufallFest(1);
  const struct {
    std::int64_t von;
    std::int64_t bis;
  } bereiche[] = {{1, 6}, {-3, 3}, {0, 1}, {-100, 100}, {kGroesste - 2, kGroesste}, {kKleinste, kKleinste + 2}};
  for (const auto& bereich : bereiche) {
    bool unten = false;
    bool oben = false;
    for (int i = 0; i < 10'000; ++i) {
      const std::int64_t zahl = io.Zufall(bereich.von, bereich.bis);
      ASSERT_GE(zahl, bereich.von);
      ASSERT_LE(zahl, bereich.bis);
      unten = unten || zahl == bereich.von;
      oben = oben || zahl == bereich.bis;
    }
    EXPECT_TRUE(unten && oben) << "[" << bereich.von << ", " << bereich.bis << "]";
  }
}

TEST(Zufall, EinzelneZahlUndLeererBereich) {
  const EinUndAusgabe io = New();
  EXPECT_EQ(io.Zufall(7, 7), 7);
  EXPECT_EQ(io.Zufall(kKleinste, kKleinste), kKleinste);
  EXPECT_EQ(io.Zufall(10, 1), 10);
  EXPECT_EQ(io.Zufall(kGroesste, kKleinste), kGroesste);
}

// Over the whole range of int64 both signs come, and both halves equally.
TEST(Zufall, GanzerBereich) {
  const EinUndAusgabe io = New();
  io.LegeZufallFest(2);
  int negativ = 0;
  for (int i = 0; i < 100'000; ++i) negativ += io.Zufall(kKleinste, kGroesste) < 0 ? 1 : 0;
  EXPECT_NEAR(negativ, 50'000, 1'000);
}

// Chi-square with k - 1 degrees of freedom, against a bound that a uniform
// source exceeds once in about ten thousand runs. The range 3 * 2^62 draws
// again 2^62 of the 2^64 raw numbers: without that, the low quarter of its
// results would come twice as often.
TEST(Zufall, GleichverteiltNachChiQuadrat) {
  const EinUndAusgabe io = New();
  io.LegeZufallFest(3);
  const auto chiQuadrat = [&](std::int64_t von, std::int64_t bis, int klassen, auto klasseVon) {
    std::vector<double> haeufigkeit(static_cast<std::size_t>(klassen));
    constexpr int kZuege = 200'000;
    for (int i = 0; i < kZuege; ++i) ++haeufigkeit[static_cast<std::size_t>(klasseVon(io.Zufall(von, bis)))];
    const double erwartet = static_cast<double>(kZuege) / klassen;
    double summe = 0;
    for (const double h : haeufigkeit) summe += (h - erwartet) * (h - erwartet) / erwartet;
    return summe;
  };
  // Bounds for p = 0.0001 with 5, 9 and 99 degrees of freedom.
  EXPECT_LT(chiQuadrat(1, 6, 6, [](std::int64_t z) { return z - 1; }), 25.74);
  EXPECT_LT(chiQuadrat(-5, 4, 10, [](std::int64_t z) { return z + 5; }), 33.72);
  EXPECT_LT(chiQuadrat(0, 99, 100, [](std::int64_t z) { return z; }), 157.0);
  const std::int64_t bis = (std::int64_t{1} << 62) - 1;  // -2^63 + 3 * 2^62 - 1
  EXPECT_LT(chiQuadrat(kKleinste, bis, 6,
                       [](std::int64_t z) {
                         return static_cast<int>((static_cast<std::uint64_t>(z) - static_cast<std::uint64_t>(kKleinste)) >> 61);
                       }),
            25.74);
}

// The first outputs of splitmix64 from the seed 0, as its authors'
// reference implementation gives them.
constexpr std::uint64_t kSplitmixAusNull[] = {0xe220a8397b1dcdaf, 0x6e789e6aa1b965f4, 0x06c45d188009454f,
                                              0xf88bb8a8724c81ec, 0x1b39896a51a8749b};

// The seed from the system's source is two of its draws, all 64 bits of
// them, played here: the first is the seed's upper half, the second its lower.
TEST(Zufall, SaatAusZweiZuegen) {
  const struct {
    std::uint32_t erster;
    std::uint32_t zweiter;
    std::uint64_t saat;
  } faelle[] = {
      {0x89ab'cdef, 0x0123'4567, 0x89ab'cdef'0123'4567},
      {0xffff'ffff, 0, 0xffff'ffff'0000'0000},
      {0, 0xffff'ffff, 0x0000'0000'ffff'ffff},
      {0x8000'0000, 1, 0x8000'0000'0000'0001},
  };
  for (const auto& fall : faelle) {
    std::size_t zuege = 0;
    auto quelle = [&] { return zuege++ == 0 ? fall.erster : fall.zweiter; };
    EXPECT_EQ(SaatAus(quelle), fall.saat) << std::hex << fall.erster << " " << fall.zweiter;
    EXPECT_EQ(zuege, 2u);
  }
}

TEST(Zufall, Splitmix64WieVeroeffentlicht) {
  Splitmix64 erzeuger(0);
  for (const std::uint64_t zahl : kSplitmixAusNull) EXPECT_EQ(erzeuger.Naechste(), zahl);
}

// Zufall draws from that stream: over the whole range of int64 it gives the
// raw numbers (shifted by 2^63), over 1 to 6 the raw numbers mod 6, less the
// four of 2^64 that would make the low results likelier.
TEST(Zufall, ZiehtAusDemStromDerSaat) {
  const EinUndAusgabe io = New();
  io.LegeZufallFest(0);
  for (const std::uint64_t zahl : kSplitmixAusNull) {
    EXPECT_EQ(static_cast<std::uint64_t>(io.Zufall(kKleinste, kGroesste)), zahl ^ (std::uint64_t{1} << 63));
  }
  io.LegeZufallFest(0);
  for (const std::uint64_t zahl : kSplitmixAusNull) EXPECT_EQ(io.Zufall(1, 6), static_cast<std::int64_t>(1 + zahl % 6));
  Splitmix64 erzeuger(0);
  io.LegeZufallFest(0);
  int gezogen = 0;
  for (std::uint64_t zahl = erzeuger.Naechste(); gezogen < 1'000; zahl = erzeuger.Naechste()) {
    if (zahl < 4) continue;  // 2^64 mod 6
    ASSERT_EQ(io.Zufall(1, 6), static_cast<std::int64_t>(1 + zahl % 6));
    ++gezogen;
  }
}

// Seeds whose first raw number lies at the edge of what is drawn again. The
// first: splitmix64 adds its increment 0x9e3779b97f4a7c15 before it mixes,
// so the seed 0 - increment makes the first state 0, which the mixing maps
// to 0, and the state after it that of the seed 0. The other two were found
// in Python by undoing the mixing (each xorshift undone by repeating it, each
// product by the inverse factor mod 2^64).
constexpr std::uint64_t kSaatErsteNull = 0 - std::uint64_t{0x9e3779b97f4a7c15};
constexpr std::uint64_t kSaatErsteDrei = 0x8692f6950ca2a279;
constexpr std::uint64_t kSaatErsteVier = 0xbb7f855425049b55;

TEST(Zufall, SaatenMitBekanntenErstenZahlen) {
  Splitmix64 erzeuger(kSaatErsteNull);
  EXPECT_EQ(erzeuger.Naechste(), 0u);
  for (const std::uint64_t zahl : kSplitmixAusNull) EXPECT_EQ(erzeuger.Naechste(), zahl);
  EXPECT_EQ(Splitmix64(kSaatErsteDrei).Naechste(), 3u);
  EXPECT_EQ(Splitmix64(kSaatErsteVier).Naechste(), 4u);
}

// A range of n numbers draws again the raw numbers below 2^64 mod n (0 for
// n = 1 and 2, 4 for n = 6), each case counted here by hand, and takes one
// raw number for a range of one number too: the next draw shows how many
// raw numbers the first one took.
TEST(Zufall, ZiehtNochmalGenauUnterDerSchwelle) {
  const EinUndAusgabe io = New();
  const struct {
    std::uint64_t saat;
    std::int64_t von;
    std::int64_t bis;
    bool nochmal;
  } faelle[] = {
      {kSaatErsteNull, 5, 5, false},  {kSaatErsteNull, 0, 1, false},
      {kSaatErsteNull, 1, 6, true},   {kSaatErsteDrei, 1, 6, true},
      {kSaatErsteVier, 1, 6, false},  {kSaatErsteNull, kKleinste, kGroesste, false},
      {kSaatErsteNull, kGroesste, kGroesste, false},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(testing::Message() << "seed " << fall.saat << ", [" << fall.von << ", " << fall.bis << "]");
    Splitmix64 erzeuger(fall.saat);
    std::uint64_t roh = erzeuger.Naechste();
    if (fall.nochmal) roh = erzeuger.Naechste();
    const std::uint64_t anzahl = static_cast<std::uint64_t>(fall.bis) - static_cast<std::uint64_t>(fall.von) + 1;
    const std::uint64_t erwartet = static_cast<std::uint64_t>(fall.von) + (anzahl == 0 ? roh : roh % anzahl);
    io.LegeZufallFest(fall.saat);
    EXPECT_EQ(io.Zufall(fall.von, fall.bis), static_cast<std::int64_t>(erwartet));
    EXPECT_EQ(static_cast<std::uint64_t>(io.Zufall(kKleinste, kGroesste)), erzeuger.Naechste() ^ (std::uint64_t{1} << 63));
  }
}

TEST(Zufall, FesteSaatGibtJedesMalDieselbenZahlen) {
  const EinUndAusgabe io = New();
  const auto ziehe = [&] {
    io.LegeZufallFest(20261221);
    std::vector<std::int64_t> zahlen;
    for (int i = 0; i < 10; ++i) zahlen.push_back(io.Zufall(1, 1'000'000));
    return zahlen;
  };
  EXPECT_EQ(ziehe(), ziehe());
}

}  // namespace
