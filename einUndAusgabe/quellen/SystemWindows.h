// SPDX-License-Identifier: MIT
// How the calls of Windows answer, for the loops of Konsolenschleifen.h,
// given as a template parameter, so that the tests can play them. A pipe, a
// file or NUL takes and gives bytes (ReadFile, WriteFile), byte for byte; a
// console takes and gives UTF-16 (ReadConsoleW, WriteConsoleW), which this
// carries to and from the UTF-8 of the program, whatever the console's code
// page, without changing it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <span>
#include <string_view>

#include "Konsolenschleifen.h"
#include "Konsolentext.h"

namespace einUndAusgabe::intern::konsole {

inline constexpr unsigned long kWindowsRohrZu = 109;       // ERROR_BROKEN_PIPE
inline constexpr unsigned long kWindowsAbgebrochen = 995;  // ERROR_OPERATION_ABORTED
// ReadFile and WriteFile take a 32-bit count; larger requests are split.
inline constexpr std::size_t kWindowsGroessterAuftrag = std::size_t{1} << 30;
// UTF-16 units per console call: a console line is far shorter, and the
// units of one call fit on the stack.
inline constexpr std::size_t kKonsolenblock = 4'096;
// The end-of-input key of a Windows console: Ctrl-Z at the start of a line.
inline constexpr char16_t kStrgZ = 0x1A;

// What the console keeps between calls, for the whole process: the start of
// a character whose end has not been written yet, a high surrogate whose low
// one has not been read yet, bytes of a reading that did not fit its
// buffer, and whether the next reading starts a line.
struct Konsolenzustand {
  Utf8Zerleger ausgabe;
  Utf16Zerleger eingabe;
  char uebrig[8] = {};
  std::size_t uebrigAnfang = 0;
  std::size_t uebrigEnde = 0;
  bool zeilenanfang = true;
};

// Systemaufrufe gives the calls on the standard handles as
//   lies(char*, count, &done) and schreibe(const char*, count, &done): ReadFile, WriteFile
//   liesKonsole(char16_t*, count, &done) and schreibeKonsole(const char16_t*, count, &done):
//     ReadConsoleW, WriteConsoleW
//   eingabeIstKonsole(), ausgabeIstKonsole(): whether GetConsoleMode takes the handle
//   letzterFehler(): GetLastError
// with their BOOL. None of them interrupts or asks to wait.
template <class Systemaufrufe>
struct Windows {
  Systemaufrufe& aufrufe;
  Konsolenzustand& zustand;

  static unsigned long auftrag(std::size_t anzahl) {
    return static_cast<unsigned long>(std::min(anzahl, kWindowsGroessterAuftrag));
  }

  Antwort lies(std::span<char> ziel) {
    // A character that a prompt began and nothing ended is shown as what it is.
    schliesseAusgabe();
    if (zustand.uebrigAnfang < zustand.uebrigEnde) return gibUebrigesAus(ziel);
    if (aufrufe.eingabeIstKonsole()) return liesKonsole(ziel);
    unsigned long gelesen = 0;
    if (aufrufe.lies(ziel.data(), auftrag(ziel.size()), gelesen)) return {gelesen, Stoerung::Keine};
    return fehlerBeimLesen();
  }

  Antwort schreibe(std::string_view text) {
    if (aufrufe.ausgabeIstKonsole()) return schreibeKonsole(text);
    unsigned long geschrieben = 0;
    if (!aufrufe.schreibe(text.data(), auftrag(text.size()), geschrieben)) return {0, Stoerung::Fehler};
    return {geschrieben, Stoerung::Keine};
  }

  void warteAufEingabe() {}
  void warteAufAusgabe() {}

  // Shows a character left unfinished as U+FFFD, at a console.
  void schliesseAusgabe() {
    char16_t ersatz[1];
    if (zustand.ausgabe.HatRest() && aufrufe.ausgabeIstKonsole()) schreibeEinheiten(ersatz, zustand.ausgabe.Schliesse(ersatz));
  }

 private:
  Antwort fehlerBeimLesen() {
    switch (aufrufe.letzterFehler()) {
      // The writing end of a pipe was closed: that is the pipe's end of input.
      case kWindowsRohrZu: return {0, Stoerung::Keine};
      // Ctrl-C cancels a console read before its handler ends the process;
      // asking again keeps the reading from mistaking it for end of input.
      case kWindowsAbgebrochen: return {0, Stoerung::Unterbrochen};
      default: return {0, Stoerung::Fehler};
    }
  }

  // The text as UTF-16, a block at a time; the answer counts the bytes the
  // block took, however many units the console took per call.
  Antwort schreibeKonsole(std::string_view text) {
    const std::string_view block = text.substr(0, kKonsolenblock);
    char16_t einheiten[kKonsolenblock + kUtf8Rest];
    const std::size_t anzahl = zustand.ausgabe.Wandle(block, einheiten);
    if (!schreibeEinheiten(einheiten, anzahl)) return {0, Stoerung::Fehler};
    return {block.size(), Stoerung::Keine};
  }

  // All the units, past calls that take only some; false at a call that
  // fails or takes none.
  bool schreibeEinheiten(const char16_t* einheiten, std::size_t anzahl) {
    while (anzahl > 0) {
      unsigned long geschrieben = 0;
      if (!aufrufe.schreibeKonsole(einheiten, static_cast<unsigned long>(anzahl), geschrieben) || geschrieben == 0) {
        return false;
      }
      const std::size_t genommen = std::min<std::size_t>(geschrieben, anzahl);
      einheiten += genommen;
      anzahl -= genommen;
    }
    return true;
  }

  // A line as UTF-8. Each unit gives at most three bytes, so the units asked
  // for fit the buffer; the bytes that a surrogate left by the last read adds
  // may not, and wait for the next reading.
  Antwort liesKonsole(std::span<char> ziel) {
    char16_t einheiten[kKonsolenblock];
    const std::size_t gewollt = std::clamp<std::size_t>(ziel.size() / 3, 1, kKonsolenblock);
    unsigned long gelesen = 0;
    if (!aufrufe.liesKonsole(einheiten, static_cast<unsigned long>(gewollt), gelesen)) return fehlerBeimLesen();
    const std::size_t anzahl = std::min<std::size_t>(gelesen, gewollt);
    if (anzahl == 0) return {0, Stoerung::Keine};
    // Ctrl-Z and Return at the start of a line are the end of input, as
    // ReadFile has them; after typed characters Ctrl-Z is one of them.
    if (zustand.zeilenanfang && einheiten[0] == kStrgZ) return {0, Stoerung::Keine};
    zustand.zeilenanfang = einheiten[anzahl - 1] == u'\n';
    char bytes[3 * kKonsolenblock + 3];
    const std::size_t laenge = zustand.eingabe.Wandle(einheiten, anzahl, bytes);
    // Only a high surrogate came: its character is completed by the next read.
    if (laenge == 0) return {0, Stoerung::Unterbrochen};
    const std::size_t passt = std::min(laenge, ziel.size());
    std::memcpy(ziel.data(), bytes, passt);
    zustand.uebrigAnfang = 0;
    zustand.uebrigEnde = laenge - passt;
    std::memcpy(zustand.uebrig, bytes + passt, laenge - passt);
    return {passt, Stoerung::Keine};
  }

  Antwort gibUebrigesAus(std::span<char> ziel) {
    const std::size_t anzahl = std::min(zustand.uebrigEnde - zustand.uebrigAnfang, ziel.size());
    std::memcpy(ziel.data(), zustand.uebrig + zustand.uebrigAnfang, anzahl);
    zustand.uebrigAnfang += anzahl;
    return {anzahl, Stoerung::Keine};
  }
};

// What a reading leaves in Konsolenzustand::uebrig when one unit was asked
// for a buffer of one byte: at most 5 bytes, of a U+FFFD for a surrogate left
// unpaired and the unit after it.
static_assert(sizeof(Konsolenzustand::uebrig) >= 2 * 3 - 1);

}  // namespace einUndAusgabe::intern::konsole
