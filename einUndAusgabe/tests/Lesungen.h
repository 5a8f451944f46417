// SPDX-License-Identifier: MIT
// The readings of a byte source as the library makes them, a line or a
// number at a time, each with what the reader says after it: read once with
// LiesZahl, which takes a plain line in one pass, and once the full way
// (ZahlAusText of LiesAnsicht), the same pieces must give the same readings
// and the same reads. Shared by the unit tests and the fuzz target.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "Zahl.h"
#include "Zeilenleser.h"
#include "Zeilenmodell.h"

enum class Leseart { Zeile, Double, Float };

struct Lesung {
  std::string zeile;                  // what a reading of a line gave
  std::optional<std::uint64_t> bits;  // the value a reading of a number gave
  bool zuEnde = false;
  bool ganz = false;

  bool operator==(const Lesung&) const = default;
};

struct Lesungen {
  std::vector<Lesung> lesungen;
  std::vector<std::size_t> anfragen;  // the sizes of the reads the source was asked for

  bool operator==(const Lesungen&) const = default;
};

// For the message of a test that fails.
inline std::ostream& operator<<(std::ostream& aus, const Lesung& lesung) {
  aus << "{\"" << lesung.zeile << "\", ";
  if (lesung.bits) {
    aus << "bits " << std::hex << *lesung.bits << std::dec;
  } else {
    aus << "no value";
  }
  return aus << (lesung.zuEnde ? ", at the end" : "") << (lesung.ganz ? ", whole" : "") << "}";
}

inline std::ostream& operator<<(std::ostream& aus, const Lesungen& lesungen) {
  for (const Lesung& lesung : lesungen.lesungen) aus << lesung << " ";
  aus << "reads:";
  for (const std::size_t anfrage : lesungen.anfragen) aus << " " << anfrage;
  return aus;
}

// Reads the pieces with that limit, one reading of each kind of arten in
// turn and over again, until the source has reported its final end.
inline Lesungen LiesAlles(const std::vector<Stueck>& stuecke, std::size_t grenze, const std::vector<Leseart>& arten,
                          bool inEinemZug) {
  using namespace einUndAusgabe::quellen;
  Stueckquelle quelle(stuecke);
  Zeilenleser leser([&quelle](std::span<char> puffer) { return quelle.Lies(puffer); }, grenze);
  const auto zahl = [&]<class T>(T) {
    return inEinemZug ? LiesZahl<T>(leser) : ZahlAusText<T>(leser.LiesAnsicht());
  };
  Lesungen erg;
  for (std::size_t i = 0; !quelle.erschoepft; ++i) {
    Lesung lesung;
    switch (arten[i % arten.size()]) {
      case Leseart::Zeile:
        lesung.zeile = leser.LiesZeile();
        break;
      case Leseart::Double:
        if (const auto wert = zahl(0.0)) lesung.bits = std::bit_cast<std::uint64_t>(*wert);
        break;
      case Leseart::Float:
        if (const auto wert = zahl(0.0f)) lesung.bits = std::bit_cast<std::uint32_t>(*wert);
        break;
    }
    lesung.zuEnde = leser.ZuEnde();
    lesung.ganz = leser.ZeileGanz();
    erg.lesungen.push_back(std::move(lesung));
  }
  erg.anfragen = quelle.anfragen;
  return erg;
}
