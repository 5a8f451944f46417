// SPDX-License-Identifier: MIT
// The retry loops of the console against kernels played by the test, with
// the answers of POSIX (one byte per write, interruptions, a full
// non-blocking pipe, failures) and of Windows (ReadFile and WriteFile with
// their errors, requests beyond what one call takes).

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Kanalschleifen.h"
#include "SystemPosix.h"
#include "SystemWindows.h"

using namespace einUndAusgabe::quellen;

namespace {

std::string muster(std::size_t laenge) {
  std::string text(laenge, '\0');
  for (std::size_t i = 0; i < laenge; ++i) text[i] = static_cast<char>('a' + i % 23);
  return text;
}

// A POSIX kernel: each call gives the next answer of its list (a byte count,
// or -1 with that errno), then the last one again; a write that succeeds
// takes at most that many bytes. It counts calls and how often a call came
// straight after "would block" without a wait in between.
struct Posixkernel {
  struct Antwort {
    std::ptrdiff_t anzahl;
    int fehler = 0;
  };
  explicit Posixkernel(std::vector<Antwort> antworten) : antworten(std::move(antworten)) {}

  std::vector<Antwort> antworten;
  std::string angekommen;
  std::size_t aufrufe = 0;
  std::size_t ohneWarten = 0;
  bool blockiert = false;
  int letzterFehler = 0;

  Antwort naechste() {
    if (blockiert) ++ohneWarten;
    const Antwort antwort = antworten[std::min(aufrufe++, antworten.size() - 1)];
    blockiert = antwort.anzahl < 0 && (antwort.fehler == EAGAIN || antwort.fehler == EWOULDBLOCK);
    letzterFehler = antwort.fehler;
    return antwort;
  }
  std::ptrdiff_t schreibe(const char* text, std::size_t laenge) {
    const Antwort antwort = naechste();
    if (antwort.anzahl <= 0) return antwort.anzahl;
    const auto genommen = std::min(static_cast<std::size_t>(antwort.anzahl), laenge);
    angekommen.append(text, genommen);
    return static_cast<std::ptrdiff_t>(genommen);
  }
  std::ptrdiff_t lies(char* ziel, std::size_t laenge) {
    const Antwort antwort = naechste();
    if (antwort.anzahl > 0) std::fill_n(ziel, std::min(static_cast<std::size_t>(antwort.anzahl), laenge), 'x');
    return antwort.anzahl;
  }
  int fehler() const { return letzterFehler; }
  void warte(bool) { blockiert = false; }
};

TEST(KanalschleifenPosix, SchreibenGibtAllesWeiterAuchByteFuerByte) {
  const std::string text = muster(1000);
  const std::vector<std::vector<Posixkernel::Antwort>> kernels = {
      {{1}},
      {{1}, {-1, EINTR}, {1}, {-1, EAGAIN}, {-1, EWOULDBLOCK}, {3}, {-1, EINTR}, {1}},
      {{999}, {1}},
      {{-1, EAGAIN}, {-1, EAGAIN}, {-1, EAGAIN}, {7}},
  };
  for (const auto& antworten : kernels) {
    Posixkernel kernel(antworten);
    kanal::Posix<Posixkernel> system{kernel};
    kanal::GibAus(system, text);
    EXPECT_TRUE(kernel.angekommen == text) << kernel.angekommen.size() << " of " << text.size() << " bytes arrived";
    EXPECT_EQ(kernel.ohneWarten, 0u) << "tried again at once after \"would block\" instead of waiting";
  }
}

TEST(KanalschleifenPosix, SchreibenGibtBeiEinemFehlerAuf) {
  for (const auto& antworten : std::vector<std::vector<Posixkernel::Antwort>>{
           {{-1, EPIPE}}, {{-1, ENOSPC}}, {{-1, EBADF}}, {{0}}, {{5}, {-1, EIO}}}) {
    Posixkernel kernel(antworten);
    kanal::Posix<Posixkernel> system{kernel};
    kanal::GibAus(system, muster(100));
    EXPECT_EQ(kernel.aufrufe, antworten.size()) << "no write after the failure";
  }
}

TEST(KanalschleifenPosix, LesenWiederholtUndWartetUndMeldetFehler) {
  const struct {
    std::vector<Posixkernel::Antwort> antworten;
    std::ptrdiff_t ergebnis;
  } faelle[] = {
      {{{5}}, 5},
      {{{0}}, 0},
      {{{-1, EINTR}, {-1, EINTR}, {3}}, 3},
      {{{-1, EAGAIN}, {-1, EINTR}, {-1, EWOULDBLOCK}, {2}}, 2},
      // A failed read is a failure, not the end of input.
      {{{-1, EIO}}, -1},
      {{{-1, EISDIR}}, -1},
      {{{-1, EINTR}, {-1, EBADF}}, -1},
  };
  for (const auto& fall : faelle) {
    Posixkernel kernel(fall.antworten);
    kanal::Posix<Posixkernel> system{kernel};
    char puffer[16];
    EXPECT_EQ(kanal::Lies(system, puffer), fall.ergebnis);
    EXPECT_EQ(kernel.aufrufe, fall.antworten.size());
    EXPECT_EQ(kernel.ohneWarten, 0u) << "tried again at once after \"would block\" instead of waiting";
  }
}

// ReadFile and WriteFile as the Windows console meets them: each call gives
// the next answer (success with at most so many bytes, or failure with that
// error), and records the count it was asked for.
struct Windowskernel {
  struct Antwort {
    bool erfolg;
    unsigned long anzahl = 0;
    unsigned long fehler = 0;
  };
  explicit Windowskernel(std::vector<Antwort> antworten) : antworten(std::move(antworten)) {}

  std::vector<Antwort> antworten;
  std::string angekommen;
  std::vector<unsigned long> auftraege;
  unsigned long fehler = 0;

  Antwort naechste(unsigned long auftrag) {
    auftraege.push_back(auftrag);
    const Antwort antwort = antworten[std::min(auftraege.size() - 1, antworten.size() - 1)];
    fehler = antwort.fehler;
    return antwort;
  }
  bool lies(char* ziel, unsigned long anzahl, unsigned long& gelesen) {
    const Antwort antwort = naechste(anzahl);
    gelesen = antwort.erfolg ? std::min(antwort.anzahl, anzahl) : 0;
    std::fill_n(ziel, gelesen, 'x');
    return antwort.erfolg;
  }
  bool schreibe(const char* text, unsigned long anzahl, unsigned long& geschrieben) {
    const Antwort antwort = naechste(anzahl);
    geschrieben = antwort.erfolg ? std::min(antwort.anzahl, anzahl) : 0;
    angekommen.append(text, geschrieben);
    return antwort.erfolg;
  }
  unsigned long letzterFehler() const { return fehler; }
  // A pipe or a file: no console, so the console's calls are never made.
  std::uintptr_t eingabeHandle() const { return 3; }
  std::uintptr_t ausgabeHandle() const { return 7; }
  kanal::Handleart artDerEingabe() const { return kanal::Handleart::Bytes; }
  kanal::Handleart artDerAusgabe() const { return kanal::Handleart::Bytes; }
  bool liesKonsole(char16_t*, unsigned long, unsigned long&) { return keineKonsole(); }
  bool schreibeKonsole(const char16_t*, unsigned long, unsigned long&) { return keineKonsole(); }
  static bool keineKonsole() {
    ADD_FAILURE() << "a console call on a handle that is no console";
    return false;
  }
};

constexpr unsigned long kUngueltigerHandle = 6;  // ERROR_INVALID_HANDLE
constexpr unsigned long kKeinPlatz = 112;        // ERROR_DISK_FULL

TEST(KanalschleifenWindows, SchreibenGibtAllesWeiterUndGibtBeimFehlerAuf) {
  const std::string text = muster(1000);
  {
    Windowskernel kernel({{true, 1}, {true, 400}, {true, 1000}});
    kanal::Konsolenzustand zustand;
    kanal::Windows<Windowskernel> system{kernel, zustand};
    kanal::GibAus(system, text);
    EXPECT_TRUE(kernel.angekommen == text) << kernel.angekommen.size() << " of " << text.size() << " bytes arrived";
    EXPECT_EQ(kernel.auftraege, (std::vector<unsigned long>{1000, 999, 599}));
  }
  for (const auto& antworten : std::vector<std::vector<Windowskernel::Antwort>>{
           {{false, 0, kKeinPlatz}}, {{false, 0, kUngueltigerHandle}}, {{true, 0}}, {{true, 5}, {false, 0, kKeinPlatz}}}) {
    Windowskernel kernel(antworten);
    kanal::Konsolenzustand zustand;
    kanal::Windows<Windowskernel> system{kernel, zustand};
    kanal::GibAus(system, text);
    EXPECT_EQ(kernel.auftraege.size(), antworten.size()) << "no write after the failure";
  }
}

TEST(KanalschleifenWindows, LesenKenntPipeendeAbbruchUndFehler) {
  const struct {
    std::vector<Windowskernel::Antwort> antworten;
    std::ptrdiff_t ergebnis;
  } faelle[] = {
      {{{true, 5}}, 5},
      {{{true, 0}}, 0},
      // The writing end of a pipe closed: end of input.
      {{{false, 0, kanal::kWindowsPipeZu}}, 0},
      // Ctrl-C cancels the read; it is asked again.
      {{{false, 0, kanal::kWindowsAbgebrochen}, {false, 0, kanal::kWindowsAbgebrochen}, {true, 3}}, 3},
      {{{false, 0, kUngueltigerHandle}}, -1},
      {{{false, 0, kanal::kWindowsAbgebrochen}, {false, 0, kKeinPlatz}}, -1},
  };
  for (const auto& fall : faelle) {
    Windowskernel kernel(fall.antworten);
    kanal::Konsolenzustand zustand;
    kanal::Windows<Windowskernel> system{kernel, zustand};
    char puffer[16];
    EXPECT_EQ(kanal::Lies(system, puffer), fall.ergebnis);
    EXPECT_EQ(kernel.auftraege.size(), fall.antworten.size());
  }
}

// One call takes a 32-bit count: a larger request asks for the most that one
// call takes, and the loop sends the rest after it.
TEST(KanalschleifenWindows, GrosseAuftraegeWerdenGeteilt) {
  using System = kanal::Windows<Windowskernel>;
  EXPECT_EQ(System::auftrag(10), 10u);
  EXPECT_EQ(System::auftrag(kanal::kWindowsGroessterAuftrag), kanal::kWindowsGroessterAuftrag);
  EXPECT_EQ(System::auftrag(kanal::kWindowsGroessterAuftrag + 10), kanal::kWindowsGroessterAuftrag);
  EXPECT_LE(kanal::kWindowsGroessterAuftrag, std::size_t{0xffff'ffff});
}

}  // namespace
