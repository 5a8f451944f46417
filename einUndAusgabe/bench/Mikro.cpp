// SPDX-License-Identifier: MIT
// Micro-benchmarks: reading a line as a number, for each kind of benchmark
// input; reading the lines of input as numbers, in one pass and the full
// way; and writing a line of three numbers with six decimals.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "Eingaben.h"
#include "Festkomma.h"
#include "Zahl.h"
#include "Zeilenleser.h"

using namespace einUndAusgabe::quellen;

namespace {

// Enough different lines that branch predictors cannot learn them.
constexpr std::size_t kZeilen = 1 << 16;
// The size of most numbers a console program shows.
constexpr std::uint64_t kAlltagsgrenze = 100;

std::vector<std::string> zeilen(Zeilenart art) {
  Eingaben eingaben(art, kAlltagsgrenze);
  std::vector<std::string> erg(kZeilen);
  for (std::string& zeile : erg) zeile = eingaben.Naechste();
  return erg;
}

void Umwandlung(benchmark::State& zustand, Zeilenart art) {
  const std::vector<std::string> texte = zeilen(art);
  std::size_t i = 0;
  for (auto _ : zustand) {
    benchmark::DoNotOptimize(ZahlAusText(texte[i++ % kZeilen]));
  }
  zustand.SetItemsProcessed(zustand.iterations());
}
BENCHMARK_CAPTURE(Umwandlung, realistisch, Zeilenart::Realistisch);
BENCHMARK_CAPTURE(Umwandlung, langziffern, Zeilenart::Langziffern);
BENCHMARK_CAPTURE(Umwandlung, hexadezimal, Zeilenart::Hexadezimal);

// The realistic lines as input without end, each read as a number by the
// line reader as the library's readings read standard input: with LiesZahl,
// which takes a plain line in one pass, or the full way.
void Lesen(benchmark::State& zustand, bool inEinemZug) {
  std::string eingabe;
  for (const std::string& zeile : zeilen(Zeilenart::Realistisch)) eingabe += zeile + "\n";
  std::size_t stelle = 0;
  Zeilenleser leser([&eingabe, &stelle](std::span<char> puffer) {
    if (stelle == eingabe.size()) stelle = 0;
    const std::size_t anzahl = std::min(puffer.size(), eingabe.size() - stelle);
    std::memcpy(puffer.data(), eingabe.data() + stelle, anzahl);
    stelle += anzahl;
    return static_cast<std::ptrdiff_t>(anzahl);
  });
  for (auto _ : zustand) {
    benchmark::DoNotOptimize(inEinemZug ? LiesZahl(leser) : ZahlAusText(leser.LiesAnsicht()));
  }
  zustand.SetItemsProcessed(zustand.iterations());
}
BENCHMARK_CAPTURE(Lesen, inEinemZug, true);
BENCHMARK_CAPTURE(Lesen, ganzerWeg, false);

// The values of the realistic input within the everyday bound.
std::vector<double> alltagswerte() {
  std::vector<double> erg;
  for (const std::string& zeile : zeilen(Zeilenart::Realistisch)) {
    const auto wert = ZahlAusText(zeile);
    if (wert && std::abs(*wert) <= static_cast<double>(kAlltagsgrenze)) erg.push_back(*wert);
  }
  return erg;
}

// Three numbers in a row, as a line of results holds them.
template <class Schreibe>
void DreiZahlen(benchmark::State& zustand, Schreibe schreibe) {
  const std::vector<double> werte = alltagswerte();
  char text[3 * kFestkommaLaenge];
  std::size_t i = 0;
  for (auto _ : zustand) {
    char* ende = text;
    for (int zahl = 0; zahl < 3; ++zahl) ende = schreibe(ende, werte[i++ % werte.size()]);
    benchmark::DoNotOptimize(ende);
    benchmark::ClobberMemory();
  }
  zustand.SetItemsProcessed(zustand.iterations());
}
void DreiZahlenFestkomma(benchmark::State& zustand) {
  DreiZahlen(zustand, [](char* ziel, double wert) { return SchreibeFestkommazahl(ziel, wert, 6); });
}
void DreiZahlenToChars(benchmark::State& zustand) {
  DreiZahlen(zustand, [](char* ziel, double wert) {
    return std::to_chars(ziel, ziel + kFestkommaLaenge, wert, std::chars_format::fixed, 6).ptr;
  });
}
BENCHMARK(DreiZahlenFestkomma);
BENCHMARK(DreiZahlenToChars);

}  // namespace

BENCHMARK_MAIN();
