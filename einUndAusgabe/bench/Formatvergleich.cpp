// SPDX-License-Identifier: MIT
// The library's formatted output beside its peers, line for line, for two
// lines: the statistics line "Minimum: %f  Maximum: %f  Schnitt: %f\n" and
// the mixed line "%-10s %5d %8.2f\n" of a text, an int and a double. Each
// variant writes each line to standard output in one write of its own.
//   einUndAusgabeFormatvergleich pruefe          every variant writes the same
//                                                bytes as snprintf (status 1 if not)
//   einUndAusgabeFormatvergleich VARIANTE ZEILEN writes that many lines
// formatvergleich.py runs the second under callgrind, which counts the
// instructions of Formatvergleich_messen alone, and prints the table.

#include <fmt/compile.h>
#include <fmt/format.h>
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <einUndAusgabe/EinUndAusgabe.h>

#include "Eingaben.h"
#include "Festkomma.h"
#include "Zahl.h"

namespace {

constexpr std::size_t kWerte = 1 << 14;  // values that repeat, different enough
// The values a statistics program takes: from -100 to 100, the size of most
// numbers a console program shows.
constexpr std::uint64_t kGrenze = 100;

// The statistics after each accepted value of the realistic input, as a
// program of statistics keeps them.
struct Statistik {
  double min, max, schnitt;
};
std::vector<Statistik> statistiken() {
  Eingaben eingaben(Zeilenart::Realistisch, kGrenze);
  std::vector<Statistik> erg;
  double summe = 0, min = 0, max = 0;
  long anzahl = 0;
  while (erg.size() < kWerte) {
    const auto wert = einUndAusgabe::quellen::ZahlAusText(eingaben.Naechste());
    if (!wert || *wert < -static_cast<double>(kGrenze) || *wert > static_cast<double>(kGrenze)) continue;
    summe += *wert;
    ++anzahl;
    min = anzahl == 1 || *wert < min ? *wert : min;
    max = anzahl == 1 || *wert > max ? *wert : max;
    erg.push_back({min, max, summe / static_cast<double>(anzahl)});
  }
  return erg;
}

struct Gemischt {
  std::string name;
  int menge;
  double preis;
};
std::vector<Gemischt> gemischte() {
  const char* namen[] = {"Anna", "Bernd", "Claudia", "Dieter", "Eva", "Friedrich", "Gustav", "Hannelore", "Ida", "Jo"};
  const std::vector<Statistik> werte = statistiken();
  std::vector<Gemischt> erg;
  for (std::size_t i = 0; i < kWerte; ++i) {
    erg.push_back({namen[i % 10], static_cast<int>(i * 37 % 20'000) - 10'000, werte[i].schnitt * 10});
  }
  return erg;
}

const std::vector<Statistik> kStatistiken = statistiken();
const std::vector<Gemischt> kGemischte = gemischte();

// Every variant, and the floor, writes each line as the library does: the
// same retry loop around write, so that the figures differ by the making of
// the line alone.
void schreibe(const char* text, std::size_t laenge) { einUndAusgabe::intern::GibTextAus({text, laenge}); }

char* haengeAn(char* ziel, std::string_view text) {
  std::memcpy(ziel, text.data(), text.size());
  return ziel + text.size();
}

// One line of each variant, for the i-th values.
using Zeile = void (*)(std::size_t i);

// The reference's bytes of every line, made before; the floor writes them.
std::vector<std::string> vorher;
void leer(std::size_t i) { schreibe(vorher[i].data(), vorher[i].size()); }

namespace statistik {

constexpr const char* kFormat = "Minimum: %f  Maximum: %f  Schnitt: %f\n";

void mitSnprintf(std::size_t i) {
  const Statistik& s = kStatistiken[i];
  char zeile[1024];
  const int laenge = std::snprintf(zeile, sizeof zeile, kFormat, s.min, s.max, s.schnitt);
  schreibe(zeile, static_cast<std::size_t>(laenge));
}
void vonHand(std::size_t i) {
  const Statistik& s = kStatistiken[i];
  char zeile[3 * einUndAusgabe::quellen::kFestkommaLaenge + 32];
  char* ende = haengeAn(zeile, "Minimum: ");
  ende = einUndAusgabe::quellen::SchreibeFestkommazahl<6>(ende, s.min);
  ende = haengeAn(ende, "  Maximum: ");
  ende = einUndAusgabe::quellen::SchreibeFestkommazahl<6>(ende, s.max);
  ende = haengeAn(ende, "  Schnitt: ");
  ende = einUndAusgabe::quellen::SchreibeFestkommazahl<6>(ende, s.schnitt);
  *ende++ = '\n';
  schreibe(zeile, static_cast<std::size_t>(ende - zeile));
}
void mitToChars(std::size_t i) {
  const Statistik& s = kStatistiken[i];
  char zeile[3 * einUndAusgabe::quellen::kFestkommaLaenge + 32];
  char* const grenze = zeile + sizeof zeile;
  char* ende = haengeAn(zeile, "Minimum: ");
  ende = std::to_chars(ende, grenze, s.min, std::chars_format::fixed, 6).ptr;
  ende = haengeAn(ende, "  Maximum: ");
  ende = std::to_chars(ende, grenze, s.max, std::chars_format::fixed, 6).ptr;
  ende = haengeAn(ende, "  Schnitt: ");
  ende = std::to_chars(ende, grenze, s.schnitt, std::chars_format::fixed, 6).ptr;
  *ende++ = '\n';
  schreibe(zeile, static_cast<std::size_t>(ende - zeile));
}
void bibliothek(std::size_t i) {
  const Statistik& s = kStatistiken[i];
  einUndAusgabe::FormatiertAusgeben("Minimum: %f  Maximum: %f  Schnitt: %f\n", s.min, s.max, s.schnitt);
}
void laufzeitformat(std::size_t i) {
  const Statistik& s = kStatistiken[i];
  einUndAusgabe::FormatiertAusgeben(einUndAusgabe::Laufzeitformat{kFormat}, s.min, s.max, s.schnitt);
}
void fmtKompiliert(std::size_t i) {
  const Statistik& s = kStatistiken[i];
  char zeile[1024];
  const auto ende = fmt::format_to(zeile, FMT_COMPILE("Minimum: {:f}  Maximum: {:f}  Schnitt: {:f}\n"), s.min, s.max, s.schnitt);
  schreibe(zeile, static_cast<std::size_t>(ende - zeile));
}
void fmtGeprueft(std::size_t i) {
  const Statistik& s = kStatistiken[i];
  char zeile[1024];
  const auto ende = fmt::format_to(zeile, "Minimum: {:f}  Maximum: {:f}  Schnitt: {:f}\n", s.min, s.max, s.schnitt);
  schreibe(zeile, static_cast<std::size_t>(ende - zeile));
}

}  // namespace statistik

namespace gemischt {

constexpr const char* kFormat = "%-10s %5d %8.2f\n";

void mitSnprintf(std::size_t i) {
  const Gemischt& g = kGemischte[i];
  char zeile[1024];
  const int laenge = std::snprintf(zeile, sizeof zeile, kFormat, g.name.c_str(), g.menge, g.preis);
  schreibe(zeile, static_cast<std::size_t>(laenge));
}
void bibliothek(std::size_t i) {
  const Gemischt& g = kGemischte[i];
  einUndAusgabe::FormatiertAusgeben("%-10s %5d %8.2f\n", g.name, g.menge, g.preis);
}
void laufzeitformat(std::size_t i) {
  const Gemischt& g = kGemischte[i];
  einUndAusgabe::FormatiertAusgeben(einUndAusgabe::Laufzeitformat{kFormat}, g.name, g.menge, g.preis);
}
void fmtKompiliert(std::size_t i) {
  const Gemischt& g = kGemischte[i];
  char zeile[1024];
  const auto ende = fmt::format_to(zeile, FMT_COMPILE("{:<10} {:5} {:8.2f}\n"), g.name, g.menge, g.preis);
  schreibe(zeile, static_cast<std::size_t>(ende - zeile));
}
void fmtGeprueft(std::size_t i) {
  const Gemischt& g = kGemischte[i];
  char zeile[1024];
  const auto ende = fmt::format_to(zeile, "{:<10} {:5} {:8.2f}\n", g.name, g.menge, g.preis);
  schreibe(zeile, static_cast<std::size_t>(ende - zeile));
}

}  // namespace gemischt

using Referenz = std::string (*)(std::size_t i);
std::string statistikText(std::size_t i) {
  const Statistik& s = kStatistiken[i];
  char zeile[1024];
  return {zeile, static_cast<std::size_t>(std::snprintf(zeile, sizeof zeile, statistik::kFormat, s.min, s.max, s.schnitt))};
}
std::string gemischtText(std::size_t i) {
  const Gemischt& g = kGemischte[i];
  char zeile[1024];
  return {zeile, static_cast<std::size_t>(std::snprintf(zeile, sizeof zeile, gemischt::kFormat, g.name.c_str(), g.menge, g.preis))};
}

struct Variante {
  const char* name;
  Zeile zeile;
  Referenz referenz;  // snprintf's text of the same line
};
const Variante kVarianten[] = {
    {"statistik-leer", leer, statistikText},
    {"statistik-hand", statistik::vonHand, statistikText},
    {"statistik-bibliothek", statistik::bibliothek, statistikText},
    {"statistik-laufzeitformat", statistik::laufzeitformat, statistikText},
    {"statistik-fmt-compile", statistik::fmtKompiliert, statistikText},
    {"statistik-fmt", statistik::fmtGeprueft, statistikText},
    {"statistik-snprintf", statistik::mitSnprintf, statistikText},
    {"statistik-to_chars", statistik::mitToChars, statistikText},
    {"gemischt-leer", leer, gemischtText},
    {"gemischt-bibliothek", gemischt::bibliothek, gemischtText},
    {"gemischt-laufzeitformat", gemischt::laufzeitformat, gemischtText},
    {"gemischt-fmt-compile", gemischt::fmtKompiliert, gemischtText},
    {"gemischt-fmt", gemischt::fmtGeprueft, gemischtText},
    {"gemischt-snprintf", gemischt::mitSnprintf, gemischtText},
};

// What the lines write to standard output, caught in a file.
std::string aufgefangen(Zeile zeile, std::size_t anzahl) {
  std::fflush(stdout);
  std::FILE* datei = std::tmpfile();
  const int gerettet = ::dup(STDOUT_FILENO);
  ::dup2(::fileno(datei), STDOUT_FILENO);
  for (std::size_t i = 0; i < anzahl; ++i) zeile(i % kWerte);
  ::dup2(gerettet, STDOUT_FILENO);
  ::close(gerettet);
  std::string erg;
  std::rewind(datei);
  char block[4096];
  for (std::size_t gelesen; (gelesen = std::fread(block, 1, sizeof block, datei)) > 0;) erg.append(block, gelesen);
  std::fclose(datei);
  return erg;
}

// The floor of a kind of line writes the reference's bytes, made before.
void bereiteVor(const Variante& variante) {
  vorher.clear();
  for (std::size_t i = 0; i < kWerte; ++i) vorher.push_back(variante.referenz(i));
}

}  // namespace

// The lines that callgrind counts, and nothing else.
extern "C" [[gnu::noinline]] void Formatvergleich_messen(Zeile zeile, std::size_t anzahl) {
  for (std::size_t i = 0; i < anzahl; ++i) zeile(i % kWerte);
}

int main(int argc, char** argv) {
  const std::string_view auftrag = argc > 1 ? argv[1] : "";
  if (auftrag == "pruefe") {
    bool gleich = true;
    for (const Variante& variante : kVarianten) {
      bereiteVor(variante);
      std::string soll;
      for (std::size_t i = 0; i < kWerte; ++i) soll += variante.referenz(i);
      const std::string ist = aufgefangen(variante.zeile, kWerte);
      std::printf("%-26s %s\n", variante.name, ist == soll ? "same bytes as snprintf" : "DIFFERS from snprintf");
      gleich = gleich && ist == soll;
    }
    return gleich ? 0 : 1;
  }
  for (const Variante& variante : kVarianten) {
    if (argc == 3 && auftrag == variante.name) {
      bereiteVor(variante);
      Formatvergleich_messen(variante.zeile, std::strtoul(argv[2], nullptr, 10));
      return 0;
    }
  }
  std::fprintf(stderr, "usage: %s pruefe | VARIANTE ZEILEN\n", argv[0]);
  return 2;
}
