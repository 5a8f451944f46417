// SPDX-License-Identifier: MIT
// What a line reader must give, worked out on the whole input at once, and a
// byte source that hands out prepared pieces as reads of a terminal, a pipe or
// a file would. Shared by the unit tests and the fuzz targets.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

inline void entferneWagenruecklauf(std::string& zeile) {
  if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
}

// The lines of one stretch of input that ends with an end of input (or a
// failed read): one line per line feed, a line for every full limit of bytes
// without one, and the rest up to the end as the last line, even if empty.
inline void zeilenEinesAbschnitts(std::string_view abschnitt, std::size_t grenze, std::vector<std::string>& zeilen) {
  for (;;) {
    const std::string_view fenster = abschnitt.substr(0, grenze);
    if (const auto zeilenende = fenster.find('\n'); zeilenende != std::string_view::npos) {
      std::string zeile(abschnitt.substr(0, zeilenende));
      entferneWagenruecklauf(zeile);
      zeilen.push_back(std::move(zeile));
      abschnitt.remove_prefix(zeilenende + 1);
    } else if (abschnitt.size() >= grenze) {
      zeilen.emplace_back();
      abschnitt.remove_prefix(grenze);
    } else {
      std::string zeile(abschnitt);
      entferneWagenruecklauf(zeile);
      zeilen.push_back(std::move(zeile));
      return;
    }
  }
}

inline std::vector<std::string> ErwarteteZeilen(const std::vector<std::string>& abschnitte, std::size_t grenze) {
  std::vector<std::string> zeilen;
  for (const std::string& abschnitt : abschnitte) zeilenEinesAbschnitts(abschnitt, grenze, zeilen);
  return zeilen;
}

struct Stueck {
  enum Art { Daten, Ende, Fehler };
  Art art = Daten;
  std::string bytes;
};

class Stueckquelle {
 public:
  // Empty pieces are dropped: a read that gives no bytes is an end of input.
  explicit Stueckquelle(std::vector<Stueck> folge) : stuecke(std::move(folge)) {
    std::erase_if(stuecke, [](const Stueck& stueck) { return stueck.art == Stueck::Daten && stueck.bytes.empty(); });
  }

  // One read: the next piece, or as much of it as fits; after the last piece,
  // end of input for good.
  std::ptrdiff_t Lies(std::span<char> puffer) {
    anfragen.push_back(puffer.size());
    if (naechstes == stuecke.size()) {
      erschoepft = true;
      return 0;
    }
    Stueck& stueck = stuecke[naechstes];
    if (stueck.art != Stueck::Daten) {
      ++naechstes;
      return stueck.art == Stueck::Ende ? 0 : -1;
    }
    const std::size_t anzahl = std::min(puffer.size(), stueck.bytes.size() - schonGegeben);
    std::copy_n(stueck.bytes.data() + schonGegeben, anzahl, puffer.data());
    // What lies behind the bytes read is no input: line ends and digits there
    // catch a reader that looks past what it was given.
    const std::string_view gift = "\n\r7_\n";
    for (std::size_t i = anzahl; i < std::min(puffer.size(), anzahl + 64); ++i) puffer[i] = gift[i % gift.size()];
    schonGegeben += anzahl;
    if (schonGegeben == stueck.bytes.size()) {
      ++naechstes;
      schonGegeben = 0;
    }
    return static_cast<std::ptrdiff_t>(anzahl);
  }

  // The stretches of data between the ends of input, as ErwarteteZeilen takes them.
  std::vector<std::string> Abschnitte() const {
    std::vector<std::string> abschnitte(1);
    for (const Stueck& stueck : stuecke) {
      if (stueck.art == Stueck::Daten) {
        abschnitte.back() += stueck.bytes;
      } else {
        abschnitte.emplace_back();
      }
    }
    return abschnitte;
  }

  bool erschoepft = false;
  std::vector<std::size_t> anfragen;

 private:
  std::vector<Stueck> stuecke;
  std::size_t naechstes = 0;
  std::size_t schonGegeben = 0;
};

// Reads lines until the source has reported its final end.
template <class Leser>
std::vector<std::string> AlleZeilen(Leser& leser, const Stueckquelle& quelle) {
  std::vector<std::string> zeilen;
  while (!quelle.erschoepft) zeilen.push_back(leser.LiesZeile());
  return zeilen;
}
