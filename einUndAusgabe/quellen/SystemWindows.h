// SPDX-License-Identifier: MIT
// How the calls of Windows answer, for the loops of Kanalschleifen.h,
// given as a template parameter, so that the tests can play them. A pipe, a
// file or NUL takes and gives bytes (ReadFile, WriteFile), byte for byte; a
// console takes and gives UTF-16 (ReadConsoleW, WriteConsoleW), which this
// carries to and from the UTF-8 of the program, whatever the console's code
// page, without changing it. What a standard handle is costs the console a
// round trip to ask, and is asked once per handle.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "Kanalschleifen.h"
#include "Konsolentext.h"

namespace einUndAusgabe::quellen::kanal {

inline constexpr unsigned long kWindowsPipeZu = 109;       // ERROR_BROKEN_PIPE
inline constexpr unsigned long kWindowsAbgebrochen = 995;  // ERROR_OPERATION_ABORTED
inline constexpr unsigned long kWindowsKeinHandle = 6;     // ERROR_INVALID_HANDLE
inline constexpr unsigned long kWindowsZeichentyp = 2;     // FILE_TYPE_CHAR, of GetFileType
// ReadFile and WriteFile take a 32-bit count; larger requests are split.
inline constexpr std::size_t kWindowsGroessterAuftrag = std::size_t{1} << 30;
// UTF-16 units per console call: a console line is far shorter, and the
// units of one call fit on the stack.
inline constexpr std::size_t kKonsolenblock = 4'096;
// The end-of-input key of a Windows console: Ctrl-Z at the start of a line.
inline constexpr char16_t kStrgZ = 0x1A;

// What a standard handle is: a console; a character device that may be one
// (GetConsoleMode refuses a console opened for writing alone, as it needs
// read access, and refuses NUL); or what takes and gives bytes (a pipe, a
// file, no handle).
enum class Handleart : unsigned char { Konsole, Zeichengeraet, Bytes };

// What a handle is, by what Windows says of it: whether GetConsoleMode takes
// it, and the type GetFileType gives (a missing handle: neither).
constexpr Handleart HandleartAus(bool konsolenmodus, unsigned long dateityp) {
  if (konsolenmodus) return Handleart::Konsole;
  return dateityp == kWindowsZeichentyp ? Handleart::Zeichengeraet : Handleart::Bytes;
}

// What is known of a standard handle: the one last seen, and what it is.
struct Handlewissen {
  std::uintptr_t handle = 0;
  bool bekannt = false;
  Handleart art = Handleart::Bytes;
};

// What the console keeps between calls, for the whole process: what the
// standard handles are, the start of a character whose end has not been
// written yet, a high surrogate whose low one has not been read yet, bytes
// of a reading that did not fit its buffer, and whether the next reading
// starts a line.
struct Konsolenzustand {
  Handlewissen eingabeart;
  Handlewissen ausgabeart;
  Utf8Wandler ausgabe;
  Utf16Wandler eingabe;
  char uebrig[8] = {};
  std::size_t uebrigAnfang = 0;
  std::size_t uebrigEnde = 0;
  bool zeilenanfang = true;
};

// Systemaufrufe gives the calls on the standard handles as
//   lies(char*, count, &done) and schreibe(const char*, count, &done): ReadFile, WriteFile
//   liesKonsole(char16_t*, count, &done) and schreibeKonsole(const char16_t*, count, &done):
//     ReadConsoleW, WriteConsoleW
//   letzterFehler(): GetLastError
// with their BOOL, and
//   eingabeHandle(), ausgabeHandle(): the standard handles, as numbers (GetStdHandle)
//   artDerEingabe(), artDerAusgabe(): what they are (HandleartAus of
//     GetConsoleMode and GetFileType), each a round trip
// None of them interrupts or asks to wait.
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
    if (eingabeart() == Handleart::Konsole) return liesKonsole(ziel);
    unsigned long gelesen = 0;
    if (aufrufe.lies(ziel.data(), auftrag(ziel.size()), gelesen)) return {gelesen, Stoerung::Keine};
    return fehlerBeimLesen();
  }

  Antwort schreibe(std::string_view text) {
    if (ausgabeart() == Handleart::Bytes) return schreibeBytes(text);
    return schreibeKonsole(text);
  }

  void warteAufEingabe() {}
  void warteAufAusgabe() {}

  // Shows a character left unfinished as U+FFFD, at a console.
  void schliesseAusgabe() {
    char16_t ersatz[1];
    if (zustand.ausgabe.HatRest() && ausgabeart() != Handleart::Bytes) {
      schreibeEinheiten(ersatz, zustand.ausgabe.Schliesse(ersatz));
    }
  }

 private:
  Handleart eingabeart() {
    const std::uintptr_t handle = aufrufe.eingabeHandle();
    Handlewissen& wissen = zustand.eingabeart;
    if (!wissen.bekannt || wissen.handle != handle) wissen = {handle, true, aufrufe.artDerEingabe()};
    return wissen.art;
  }
  Handleart ausgabeart() {
    const std::uintptr_t handle = aufrufe.ausgabeHandle();
    Handlewissen& wissen = zustand.ausgabeart;
    if (!wissen.bekannt || wissen.handle != handle) wissen = {handle, true, aufrufe.artDerAusgabe()};
    return wissen.art;
  }

  Antwort schreibeBytes(std::string_view text) {
    unsigned long geschrieben = 0;
    if (!aufrufe.schreibe(text.data(), auftrag(text.size()), geschrieben)) return {0, Stoerung::Fehler};
    return {geschrieben, Stoerung::Keine};
  }

  Antwort fehlerBeimLesen() {
    switch (aufrufe.letzterFehler()) {
      // The writing end of a pipe was closed: that is the pipe's end of input.
      case kWindowsPipeZu: return {0, Stoerung::Keine};
      // Ctrl-C cancels a console read before its handler ends the process;
      // asking again keeps the reading from mistaking it for end of input.
      case kWindowsAbgebrochen: return {0, Stoerung::Unterbrochen};
      default: return {0, Stoerung::Fehler};
    }
  }

  // The text as UTF-16, a block at a time; the answer counts the bytes the
  // block took, however many units the console took per call. A character
  // device not known to be a console is one once a call takes units; one
  // that refuses the first as no console (NUL) takes bytes from then on,
  // the start of a character kept for it included.
  Antwort schreibeKonsole(std::string_view text) {
    const std::string_view block = text.substr(0, kKonsolenblock);
    char16_t einheiten[kKonsolenblock + kUtf8Rest];
    const Utf8Wandler vorher = zustand.ausgabe;
    const std::size_t anzahl = zustand.ausgabe.Wandle(block, einheiten);
    const std::size_t fertig = schreibeEinheiten(einheiten, anzahl);
    Handlewissen& wissen = zustand.ausgabeart;
    if (wissen.art == Handleart::Zeichengeraet) {
      if (fertig > 0) {
        wissen.art = Handleart::Konsole;
      } else if (anzahl > 0 && aufrufe.letzterFehler() == kWindowsKeinHandle) {
        wissen.art = Handleart::Bytes;
        zustand.ausgabe = Utf8Wandler{};
        if (!schreibeAlles(vorher.Rest())) return {0, Stoerung::Fehler};
        return schreibeBytes(text);
      }
    }
    if (fertig < anzahl) return {0, Stoerung::Fehler};
    return {block.size(), Stoerung::Keine};
  }

  // The units, past calls that take only some; gives how many went out
  // before a call failed or took none.
  std::size_t schreibeEinheiten(const char16_t* einheiten, std::size_t anzahl) {
    std::size_t fertig = 0;
    while (fertig < anzahl) {
      unsigned long geschrieben = 0;
      if (!aufrufe.schreibeKonsole(einheiten + fertig, static_cast<unsigned long>(anzahl - fertig), geschrieben) ||
          geschrieben == 0) {
        break;
      }
      fertig += std::min<std::size_t>(geschrieben, anzahl - fertig);
    }
    return fertig;
  }

  // A few bytes, whole, past writes that take only some.
  bool schreibeAlles(std::string_view bytes) {
    while (!bytes.empty()) {
      const Antwort antwort = schreibeBytes(bytes);
      if (antwort.stoerung != Stoerung::Keine || antwort.anzahl == 0) return false;
      bytes.remove_prefix(std::min(antwort.anzahl, bytes.size()));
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

}  // namespace einUndAusgabe::quellen::kanal
