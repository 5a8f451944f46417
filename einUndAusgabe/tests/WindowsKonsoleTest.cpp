// SPDX-License-Identifier: MIT
// The Windows console as the library meets it, played by the test: UTF-8
// written shows as its characters in UTF-16, typed UTF-16 arrives as UTF-8,
// whole characters across calls, U+FFFD for what is no UTF-8, Ctrl-Z, the
// console's calls taking less than asked or failing, a console that
// GetConsoleMode refuses, what a handle is by what Windows says of it, and
// that each handle is asked once. The expected UTF-16
// comes from the compiler's own u"" literals, or for random text from
// encoders written here from the definitions of UTF-8 and UTF-16.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "Kanalschleifen.h"
#include "Konsolentext.h"
#include "SystemWindows.h"
#include "Umfang.h"
#include "Zeilenleser.h"

using namespace einUndAusgabe::quellen;

namespace {

// GetFileType's types of a file on disk and of a pipe (FILE_TYPE_DISK,
// FILE_TYPE_PIPE), and of none (FILE_TYPE_UNKNOWN); a character device,
// console or NUL, is kanal::kWindowsZeichentyp.
constexpr unsigned long kDateityp = 1;
constexpr unsigned long kPipetyp = 3;
constexpr unsigned long kUnbekannterTyp = 0;

// A standard handle as Windows tells of it: its number, whether
// GetConsoleMode takes it, and the type GetFileType gives.
struct Handle {
  std::uintptr_t nummer;
  bool konsolenmodus = true;
  unsigned long dateityp = kanal::kWindowsZeichentyp;
};

// A console: what is written lands on its screen; each read hands out the
// next prepared piece of typed units (at most as many as asked for, the rest
// at the next read, as a console keeps the rest of its line); a write takes
// at most jeSchreiben units. Calls fail with the given errors. Standard
// input and output may be other handles, of other kinds; standard input, a
// file or pipe, then gives the bytes of datei, and standard output keeps
// what it takes as bytes, unless WriteConsoleW takes it (a console opened
// for writing alone is a character device that GetConsoleMode refuses and
// WriteConsoleW takes; NUL refuses both and takes bytes, as a file does).
struct Konsolenkernel {
  std::u16string bildschirm;
  std::string bytes;
  std::vector<std::u16string> eingaben;
  std::size_t naechste = 0;
  unsigned long jeSchreiben = ULONG_MAX;
  std::vector<unsigned long> lesefehler;  // errors of the first reads, 0 for none
  bool schreibenScheitert = false;
  std::size_t schreibaufrufe = 0;
  std::size_t leseaufrufe = 0;
  unsigned long fehler = 0;
  Handle eingabe{2};
  Handle ausgabe{1};
  std::string datei;
  bool nimmtEinheiten = true;
  std::size_t eingabefragen = 0;
  std::size_t ausgabefragen = 0;

  std::uintptr_t eingabeHandle() const { return eingabe.nummer; }
  std::uintptr_t ausgabeHandle() const { return ausgabe.nummer; }
  kanal::Handleart artDerEingabe() {
    ++eingabefragen;
    return kanal::HandleartAus(eingabe.konsolenmodus, eingabe.dateityp);
  }
  kanal::Handleart artDerAusgabe() {
    ++ausgabefragen;
    return kanal::HandleartAus(ausgabe.konsolenmodus, ausgabe.dateityp);
  }
  bool lies(char* ziel, unsigned long anzahl, unsigned long& gelesen) {
    if (eingabe.konsolenmodus) return keinHandle();
    gelesen = static_cast<unsigned long>(std::min<std::size_t>(anzahl, datei.size()));
    std::copy_n(datei.begin(), gelesen, ziel);
    datei.erase(0, gelesen);
    return true;
  }
  bool schreibe(const char* text, unsigned long anzahl, unsigned long& geschrieben) {
    if (nimmtEinheiten) return keinHandle();
    bytes.append(text, anzahl);
    geschrieben = anzahl;
    return true;
  }
  static bool keinHandle() {
    ADD_FAILURE() << "ReadFile or WriteFile on a console";
    return false;
  }
  bool liesKonsole(char16_t* ziel, unsigned long anzahl, unsigned long& gelesen) {
    gelesen = 0;
    if (!eingabe.konsolenmodus) {
      ADD_FAILURE() << "ReadConsoleW on a file";
      return false;
    }
    if (leseaufrufe < lesefehler.size() && lesefehler[leseaufrufe] != 0) {
      fehler = lesefehler[leseaufrufe++];
      return false;
    }
    ++leseaufrufe;
    if (naechste == eingaben.size()) return true;  // nothing more: as a closed console
    std::u16string& stueck = eingaben[naechste];
    gelesen = static_cast<unsigned long>(std::min<std::size_t>(anzahl, stueck.size()));
    std::copy_n(stueck.begin(), gelesen, ziel);
    stueck.erase(0, gelesen);
    if (stueck.empty()) ++naechste;
    return true;
  }
  bool schreibeKonsole(const char16_t* text, unsigned long anzahl, unsigned long& geschrieben) {
    ++schreibaufrufe;
    geschrieben = 0;
    if (!nimmtEinheiten) {
      fehler = kanal::kWindowsKeinHandle;
      return false;
    }
    if (schreibenScheitert) return false;
    geschrieben = std::min(anzahl, jeSchreiben);
    bildschirm.append(text, geschrieben);
    return true;
  }
  unsigned long letzterFehler() const { return fehler; }
};

struct Konsole {
  Konsolenkernel kernel;
  kanal::Konsolenzustand zustand;
  kanal::Windows<Konsolenkernel> system{kernel, zustand};

  void gibAus(std::string_view text) { kanal::GibAus(system, text); }
  std::ptrdiff_t lies(std::span<char> puffer) { return kanal::Lies(system, puffer); }
};

std::string alsHex(std::u16string_view text) {
  std::string erg;
  char puffer[8];
  for (const char16_t einheit : text) {
    std::snprintf(puffer, sizeof puffer, "%04x ", static_cast<unsigned>(einheit));
    erg += puffer;
  }
  return erg;
}

std::u16string gewandelt(std::string_view text) {
  kanal::Utf8Wandler wandler;
  std::u16string erg(text.size() + kanal::kUtf8Rest, u'\0');
  erg.resize(wandler.Wandle(text, erg.data()));
  char16_t rest[1];
  erg.append(rest, wandler.Schliesse(rest));
  return erg;
}

std::string bytes(std::initializer_list<int> werte) {
  std::string erg;
  for (const int wert : werte) erg += static_cast<char>(wert);
  return erg;
}

constexpr char16_t F = kanal::kErsatzzeichen;

// Valid text as its characters; ill-formed bytes as one U+FFFD for each
// maximal subpart, as Unicode's own examples have it (chapter 3.9, tables 3-8
// to 3-11): overlong forms, surrogates and values beyond U+10FFFF are no
// subparts at all, so each of their bytes is one U+FFFD.
TEST(WindowsKonsole, Utf8AlsUtf16) {
  const struct {
    std::string utf8;
    std::u16string utf16;
  } faelle[] = {
      {reinterpret_cast<const char*>(u8"Größe: äöüß ÄÖÜ €\n"), u"Größe: äöüß ÄÖÜ €\n"},
      {reinterpret_cast<const char*>(u8"\u007f\u0080\u07ff\u0800\uffff\U00010000\U0010ffff 😀"),
       u"\u007f\u0080\u07ff\u0800\uffff\U00010000\U0010ffff 😀"},
      {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
      // Table 3-8: 61 F1 80 80 E1 80 C2 62 80 63 80 BF 64.
      {bytes({0x61, 0xF1, 0x80, 0x80, 0xE1, 0x80, 0xC2, 0x62, 0x80, 0x63, 0x80, 0xBF, 0x64}),
       {u'a', F, F, F, u'b', F, u'c', F, F, u'd'}},
      // Table 3-9: C0 AF E0 80 BF F0 81 82 41, each byte alone.
      {bytes({0xC0, 0xAF, 0xE0, 0x80, 0xBF, 0xF0, 0x81, 0x82, 0x41}), {F, F, F, F, F, F, F, F, u'A'}},
      // Table 3-10: ED A0 80 ED BF BF ED AF 41 (surrogates).
      {bytes({0xED, 0xA0, 0x80, 0xED, 0xBF, 0xBF, 0xED, 0xAF, 0x41}), {F, F, F, F, F, F, F, F, u'A'}},
      // Table 3-11: F4 91 92 93 FF 41 80 BF 42 (beyond U+10FFFF).
      {bytes({0xF4, 0x91, 0x92, 0x93, 0xFF, 0x41, 0x80, 0xBF, 0x42}), {F, F, F, F, F, u'A', F, F, u'B'}},
      // Table 3-12: E1 80 E2 F0 91 92 F1 BF 41 (truncated sequences).
      {bytes({0xE1, 0x80, 0xE2, 0xF0, 0x91, 0x92, 0xF1, 0xBF, 0x41}), {F, F, F, F, u'A'}},
      // Overlong forms of '/' and of NUL.
      {bytes({0xC0, 0xAF, 0xE0, 0x80, 0xAF, 0xC1, 0x80}), {F, F, F, F, F, F, F}},
      // A cut-off sequence at the very end, shown when nothing completes it.
      {bytes({0x41, 0xE2, 0x82}), {u'A', F}},
      {bytes({0xF0, 0x9F, 0x98}), {F}},
  };
  for (const auto& fall : faelle) {
    EXPECT_EQ(alsHex(gewandelt(fall.utf8)), alsHex(fall.utf16)) << "\"" << fall.utf8 << "\"";
  }
}

// Every cut of a character of every length, as two writes and as one write
// a byte: a four-byte one (the longest) cut 3 + 1 keeps three bytes between
// the writes.
TEST(WindowsKonsole, ZeichenJederLaengeGeteilt) {
  const struct {
    std::string utf8;
    std::u16string utf16;
  } zeichen[] = {
      {reinterpret_cast<const char*>(u8"ä"), u"ä"},
      {reinterpret_cast<const char*>(u8"€"), u"€"},
      {reinterpret_cast<const char*>(u8"😀"), u"😀"},
      {reinterpret_cast<const char*>(u8"􏿿"), u"􏿿"},
  };
  for (const auto& fall : zeichen) {
    for (std::size_t schnitt = 1; schnitt < fall.utf8.size(); ++schnitt) {
      Konsole konsole;
      konsole.gibAus(std::string_view(fall.utf8).substr(0, schnitt));
      EXPECT_EQ(alsHex(konsole.kernel.bildschirm), "") << "cut after " << schnitt << " of " << fall.utf8.size() << " bytes";
      konsole.gibAus(std::string_view(fall.utf8).substr(schnitt));
      EXPECT_EQ(alsHex(konsole.kernel.bildschirm), alsHex(fall.utf16)) << "cut after " << schnitt << " of " << fall.utf8.size() << " bytes";
    }
  }
}

// Encoders from the definitions, for random characters of every length.
std::string utf8Von(char32_t zeichen) {
  const auto b = [](char32_t wert) { return static_cast<char>(wert); };
  if (zeichen < 0x80) return {b(zeichen)};
  if (zeichen < 0x800) return {b(0xC0 | (zeichen >> 6)), b(0x80 | (zeichen & 0x3F))};
  if (zeichen < 0x10000) return {b(0xE0 | (zeichen >> 12)), b(0x80 | ((zeichen >> 6) & 0x3F)), b(0x80 | (zeichen & 0x3F))};
  return {b(0xF0 | (zeichen >> 18)), b(0x80 | ((zeichen >> 12) & 0x3F)), b(0x80 | ((zeichen >> 6) & 0x3F)),
          b(0x80 | (zeichen & 0x3F))};
}

std::u16string utf16Von(char32_t zeichen) {
  if (zeichen < 0x10000) return {static_cast<char16_t>(zeichen)};
  return {static_cast<char16_t>(0xD800 + ((zeichen - 0x10000) >> 10)),
          static_cast<char16_t>(0xDC00 + ((zeichen - 0x10000) & 0x3FF))};
}

char32_t zufallszeichen(std::mt19937& zufall) {
  // Each length as often as the others; no surrogates, and no control
  // characters, which would end a line or the input.
  const std::uint32_t grenzen[][2] = {{0x20, 0x7E}, {0x80, 0x7FF}, {0x800, 0xD7FF}, {0xE000, 0xFFFF}, {0x10000, 0x10FFFF}};
  const auto& bereich = grenzen[zufall() % 5];
  return static_cast<char32_t>(bereich[0] + zufall() % (bereich[1] - bereich[0] + 1));
}

// Random valid text both ways, whole and cut at every byte into two writes,
// and one byte per write: every character arrives whole and once.
TEST(WindowsKonsole, GanzeZeichenUeberAufrufeHinweg) {
  std::mt19937 zufall(20261221);
  for (std::int64_t runde = 0; runde < Zufallsfaelle(300); ++runde) {
    std::string utf8;
    std::u16string utf16;
    for (int i = 0; i < 12; ++i) {
      const char32_t zeichen = zufallszeichen(zufall);
      utf8 += utf8Von(zeichen);
      utf16 += utf16Von(zeichen);
    }
    for (std::size_t schnitt = 0; schnitt <= utf8.size(); ++schnitt) {
      Konsole konsole;
      konsole.gibAus(std::string_view(utf8).substr(0, schnitt));
      konsole.gibAus(std::string_view(utf8).substr(schnitt));
      ASSERT_EQ(alsHex(konsole.kernel.bildschirm), alsHex(utf16)) << "cut at byte " << schnitt;
    }
    Konsole einzeln;
    for (const char byte : utf8) einzeln.gibAus(std::string_view(&byte, 1));
    ASSERT_EQ(alsHex(einzeln.kernel.bildschirm), alsHex(utf16)) << "one byte per write";

    // And back: typed in pieces of every size, read through a line reader.
    utf16 += u"\r\n";
    for (std::size_t stueck = 1; stueck <= 5; ++stueck) {
      Konsole konsole;
      for (std::size_t i = 0; i < utf16.size(); i += stueck) konsole.kernel.eingaben.push_back(utf16.substr(i, stueck));
      Zeilenleser leser([&](std::span<char> puffer) { return konsole.lies(puffer); });
      ASSERT_EQ(leser.LiesZeile(), utf8) << "typed in pieces of " << stueck << " units";
    }
  }
}

// Ill-formed bytes cut at every point show what they show written at once:
// nothing valid is lost or doubled, whatever the cut.
TEST(WindowsKonsole, UngueltigesUeberAufrufeHinwegWieAufEinmal) {
  std::mt19937 zufall(7);
  const unsigned char baustoff[] = {0x41, 0x80, 0xBF, 0xC0, 0xC2, 0xDF, 0xE0, 0xE1, 0xED, 0xA0, 0x9F, 0xF0, 0xF4, 0x90, 0x8F, 0xF5, 0xFF};
  for (std::int64_t runde = 0; runde < Zufallsfaelle(2'000); ++runde) {
    std::string text;
    for (int i = 0; i < 10; ++i) text += static_cast<char>(baustoff[zufall() % sizeof baustoff]);
    const std::u16string aufEinmal = gewandelt(text);
    for (std::size_t schnitt = 0; schnitt <= text.size(); ++schnitt) {
      Konsole konsole;
      konsole.gibAus(std::string_view(text).substr(0, schnitt));
      konsole.gibAus(std::string_view(text).substr(schnitt));
      konsole.system.schliesseAusgabe();
      ASSERT_EQ(alsHex(konsole.kernel.bildschirm), alsHex(aufEinmal)) << "cut at byte " << schnitt;
    }
  }
}

// A prompt that ends in the middle of a character, then a reading: the
// reading cannot complete it, so it shows as U+FFFD before the reading waits.
TEST(WindowsKonsole, LesenSchliesstEinBegonnenesZeichen) {
  Konsole konsole;
  konsole.kernel.eingaben = {u"5\r\n"};
  konsole.gibAus("Gr\xC3");
  EXPECT_EQ(alsHex(konsole.kernel.bildschirm), alsHex(u"Gr"));
  char puffer[16];
  EXPECT_EQ(konsole.lies(puffer), 3);
  EXPECT_EQ(alsHex(konsole.kernel.bildschirm), alsHex(u"Gr\uFFFD"));
  konsole.gibAus("\xB6");  // no longer the end of that character: alone, it is none
  EXPECT_EQ(alsHex(konsole.kernel.bildschirm), alsHex(u"Gr\uFFFD\uFFFD"));
}

// WriteConsoleW counts units and may take fewer than asked: the loop goes on
// until every unit is shown once, and gives up when a call fails or takes none.
TEST(WindowsKonsole, TeilweiseUndScheiterndeSchreibaufrufe) {
  const std::string text = reinterpret_cast<const char*>(u8"Größe: äöüß ÄÖÜ € 😀\n");
  for (const unsigned long jeSchreiben : {1ul, 2ul, 3ul, 7ul}) {
    Konsole konsole;
    konsole.kernel.jeSchreiben = jeSchreiben;
    konsole.gibAus(text);
    EXPECT_EQ(alsHex(konsole.kernel.bildschirm), alsHex(u"Größe: äöüß ÄÖÜ € 😀\n")) << jeSchreiben << " units per call";
  }
  Konsole scheitert;
  scheitert.kernel.schreibenScheitert = true;
  scheitert.gibAus(text);
  EXPECT_EQ(scheitert.kernel.schreibaufrufe, 1u);
  Konsole nimmtNichts;
  nimmtNichts.kernel.jeSchreiben = 0;
  nimmtNichts.gibAus(text);
  EXPECT_EQ(nimmtNichts.kernel.schreibaufrufe, 1u);
  // A text longer than one block goes out whole, its characters cut by no block.
  Konsole lang;
  std::string viel;
  std::u16string vielUtf16;
  for (int i = 0; i < 5'000; ++i) {
    viel += reinterpret_cast<const char*>(u8"ä€");
    vielUtf16 += u"ä€";
  }
  lang.gibAus(viel);
  EXPECT_TRUE(lang.kernel.bildschirm == vielUtf16);
}

// What the user types arrives as UTF-8: a surrogate pair split across two
// reads is one character; Ctrl-Z at the start of a line ends the input,
// after typed characters it is one of them; the line limit counts the bytes
// of UTF-8 the program gets.
TEST(WindowsKonsole, GetipptesAlsUtf8) {
  const auto zeilen = [](std::vector<std::u16string> eingaben, std::size_t anzahl) {
    Konsole konsole;
    konsole.kernel.eingaben = std::move(eingaben);
    Zeilenleser leser([&](std::span<char> puffer) { return konsole.lies(puffer); });
    std::vector<std::string> erg;
    for (std::size_t i = 0; i < anzahl; ++i) {
      std::string zeile = leser.LiesZeile();
      erg.push_back(leser.ZuEnde() ? "<Ende>" : zeile);
    }
    return erg;
  };
  const std::string juergen = reinterpret_cast<const char*>(u8"Jürgen äöüß ÄÖÜ €");
  EXPECT_EQ(juergen.size(), 27u);
  EXPECT_EQ(zeilen({u"Jürgen äöüß ÄÖÜ €\r\n"}, 1), std::vector<std::string>{juergen});
  EXPECT_EQ(zeilen({u"a\xD83D", u"\xDE00\r\n"}, 1), std::vector<std::string>{reinterpret_cast<const char*>(u8"a😀")});
  EXPECT_EQ(zeilen({u"a\xDE00\xD83D" u"b\r\n"}, 1), std::vector<std::string>{reinterpret_cast<const char*>(u8"a\uFFFD\uFFFDb")});
  EXPECT_EQ(zeilen({u"\x1a\r\n", u"5\r\n", u"\x1a\r\n"}, 4), (std::vector<std::string>{"<Ende>", "5", "<Ende>", "<Ende>"}));
  EXPECT_EQ(zeilen({u"ab\x1a\r\n", u"\x1a" u"cd\r\n"}, 2), (std::vector<std::string>{"ab\x1a", "<Ende>"}));
  // 30,000 times ä is 60,000 bytes: a line; 40,000 times are 80,000: too long,
  // and the rest of it is the next line.
  EXPECT_EQ(zeilen({std::u16string(30'000, u'ä') + u"\r\n"}, 1)[0].size(), 60'000u);
  const auto zuLang = zeilen({std::u16string(40'000, u'ä') + u"\r\n"}, 2);
  EXPECT_EQ(zuLang[0], "");
  EXPECT_EQ(zuLang[1].size(), 80'000u - kZeilengrenze);
}

// Buffers smaller than a character get it over several reads, whole.
TEST(WindowsKonsole, KleinePufferBekommenJedesByte) {
  for (const std::size_t groesse : {1u, 2u, 3u, 4u, 5u}) {
    Konsole konsole;
    konsole.kernel.eingaben = {u"€😀\xD83D", u"x\r\n"};
    std::string angekommen;
    char puffer[8];
    for (int i = 0; i < 40 && angekommen.find('\n') == std::string::npos; ++i) {
      const std::ptrdiff_t gelesen = konsole.lies(std::span<char>(puffer, groesse));
      ASSERT_GT(gelesen, 0);
      angekommen.append(puffer, static_cast<std::size_t>(gelesen));
    }
    EXPECT_EQ(angekommen, reinterpret_cast<const char*>(u8"€😀\uFFFDx\r\n")) << "buffer of " << groesse;
  }
}

// A failed ReadConsoleW fails the reading; Ctrl-C's cancelled read is asked again.
TEST(WindowsKonsole, ScheiterndeLeseaufrufe) {
  Konsole abgebrochen;
  abgebrochen.kernel.lesefehler = {kanal::kWindowsAbgebrochen, kanal::kWindowsAbgebrochen};
  abgebrochen.kernel.eingaben = {u"7\r\n"};
  char puffer[16];
  EXPECT_EQ(abgebrochen.lies(puffer), 3);
  EXPECT_EQ(abgebrochen.kernel.leseaufrufe, 3u);
  Konsole kaputt;
  kaputt.kernel.lesefehler = {6};  // ERROR_INVALID_HANDLE
  EXPECT_EQ(kaputt.lies(puffer), -1);
  EXPECT_EQ(kaputt.kernel.leseaufrufe, 1u);
}

// Ctrl-Z ends the input only at the start of a line: in a typed line longer
// than one read, a read that begins with it gets it as a character.
TEST(WindowsKonsole, StrgZMittenInDerZeileUeberLesevorgaengeHinweg) {
  Konsole konsole;
  konsole.kernel.eingaben = {u"0123456789\x1a" u"bc\r\n", u"\x1a\r\n"};
  char puffer[30];  // room for 10 units a read
  std::string angekommen;
  for (std::ptrdiff_t gelesen; (gelesen = konsole.lies(puffer)) > 0;) angekommen.append(puffer, static_cast<std::size_t>(gelesen));
  EXPECT_EQ(angekommen, "0123456789\x1a" "bc\r\n");
  EXPECT_EQ(konsole.kernel.leseaufrufe, 3u);
}

// The loop takes a span of any size: the largest read, a full block of
// three-byte characters after a high surrogate that no low one follows,
// fills the read's own buffer to its last byte.
TEST(WindowsKonsole, GroessterLesevorgang) {
  Konsole konsole;
  konsole.kernel.eingaben = {u"\xD83D", std::u16string(kanal::kKonsolenblock, u'€')};
  std::vector<char> puffer(5 * kanal::kKonsolenblock);
  std::string erwartet = reinterpret_cast<const char*>(u8"\uFFFD");
  for (std::size_t i = 0; i < kanal::kKonsolenblock; ++i) erwartet += reinterpret_cast<const char*>(u8"€");
  const std::ptrdiff_t gelesen = konsole.lies(puffer);
  ASSERT_EQ(gelesen, static_cast<std::ptrdiff_t>(erwartet.size()));
  EXPECT_TRUE(std::string(puffer.data(), erwartet.size()) == erwartet);
}

// Standard output redirected to CON, CONOUT$ or >>CON is a console opened
// for writing alone, which GetConsoleMode refuses as it needs read access:
// WriteConsoleW takes it, and its characters show whole, also one cut by
// the first write. NUL is a character device too, which WriteConsoleW
// refuses as no console: it gets every byte as it came, as a file does.
TEST(WindowsKonsole, ZeichengeraetOhneKonsolenmodus) {
  const struct {
    const char* name;
    bool konsolenmodus;
    unsigned long dateityp;
    bool nimmtEinheiten;
  } geraete[] = {
      {"a console", true, kanal::kWindowsZeichentyp, true},
      {"a console opened for writing alone", false, kanal::kWindowsZeichentyp, true},
      {"NUL", false, kanal::kWindowsZeichentyp, false},
      {"a file", false, kDateityp, false},
      {"a pipe", false, kPipetyp, false},
  };
  const struct {
    std::vector<std::string> texte;
    std::u16string bildschirm;
  } faelle[] = {
      {{"Gr\xC3", "\xB6\xC3\x9F" "e\n"}, u"Größe\n"},
      {{"\xC3", "\xA4\n"}, u"ä\n"},
      {{"\xF0\x9F\x98", "\x80", "!"}, u"😀!"},
  };
  for (const auto& geraet : geraete) {
    for (const auto& fall : faelle) {
      Konsole konsole;
      konsole.kernel.ausgabe = {1, geraet.konsolenmodus, geraet.dateityp};
      konsole.kernel.nimmtEinheiten = geraet.nimmtEinheiten;
      std::string alles;
      for (const std::string& text : fall.texte) {
        konsole.gibAus(text);
        alles += text;
      }
      if (geraet.nimmtEinheiten) {
        EXPECT_EQ(alsHex(konsole.kernel.bildschirm), alsHex(fall.bildschirm)) << geraet.name;
        EXPECT_EQ(konsole.kernel.bytes, "") << geraet.name;
      } else {
        EXPECT_EQ(konsole.kernel.bytes, alles) << geraet.name;
        EXPECT_EQ(alsHex(konsole.kernel.bildschirm), "") << geraet.name;
      }
      EXPECT_EQ(konsole.kernel.ausgabefragen, 1u) << geraet.name;
    }
  }
}

// What a handle is, from GetConsoleMode and GetFileType: what GetConsoleMode
// takes is a console, whatever its type; a character device that it refuses
// may be one (opened for writing alone) or NUL; anything else gives bytes.
TEST(WindowsKonsole, HandleartAusDenAntwortenVonWindows) {
  const struct {
    bool konsolenmodus;
    unsigned long dateityp;
    kanal::Handleart art;
  } faelle[] = {
      {true, kanal::kWindowsZeichentyp, kanal::Handleart::Konsole},
      {true, kUnbekannterTyp, kanal::Handleart::Konsole},
      {false, kanal::kWindowsZeichentyp, kanal::Handleart::Zeichengeraet},
      {false, kDateityp, kanal::Handleart::Bytes},
      {false, kPipetyp, kanal::Handleart::Bytes},
      {false, kUnbekannterTyp, kanal::Handleart::Bytes},
      {false, 0x8000, kanal::Handleart::Bytes},  // FILE_TYPE_REMOTE
  };
  for (const auto& fall : faelle) {
    EXPECT_EQ(kanal::HandleartAus(fall.konsolenmodus, fall.dateityp), fall.art)
        << fall.konsolenmodus << " " << fall.dateityp;
  }
}

// Asking what a handle is costs a round trip to the console host: each
// standard handle is asked once, however many writes and reads follow, and
// a handle that takes the place of the last is asked anew, on either side.
TEST(WindowsKonsole, JederHandleEinmalGefragt) {
  Konsole konsole;
  for (int i = 0; i < 1'000; ++i) konsole.gibAus("Zeile\n");
  konsole.kernel.eingaben = {u"1\r\n", u"2\r\n"};
  Zeilenleser leser([&](std::span<char> puffer) { return konsole.lies(puffer); });
  EXPECT_EQ(leser.LiesZeile(), "1");
  konsole.gibAus("Zeile\n");
  EXPECT_EQ(leser.LiesZeile(), "2");
  EXPECT_EQ(konsole.kernel.ausgabefragen, 1u);
  EXPECT_EQ(konsole.kernel.eingabefragen, 1u);
  EXPECT_EQ(konsole.kernel.bildschirm.size(), 1'001u * 6);

  // Output now goes to a file, through another handle.
  konsole.kernel.ausgabe = {9, false, kDateityp};
  konsole.kernel.nimmtEinheiten = false;
  konsole.gibAus("Datei\n");
  konsole.gibAus("Datei\n");
  EXPECT_EQ(konsole.kernel.ausgabefragen, 2u);
  EXPECT_EQ(konsole.kernel.bytes, "Datei\nDatei\n");

  // Input now comes from a file (SetStdHandle), every line of it.
  konsole.kernel.eingabe = {7, false, kDateityp};
  konsole.kernel.datei = "3\n4\n";
  EXPECT_EQ(leser.LiesZeile(), "3");
  EXPECT_EQ(leser.LiesZeile(), "4");
  leser.LiesZeile();
  EXPECT_TRUE(leser.ZuEnde());
  EXPECT_EQ(konsole.kernel.eingabefragen, 2u);
}

}  // namespace
