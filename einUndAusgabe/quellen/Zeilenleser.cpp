// SPDX-License-Identifier: MIT
#include "Zeilenleser.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace einUndAusgabe::quellen {

// Cuts the bytes a source delivers into lines, keeping unread ones in one buffer between anfang
// and fuellung. A returned view points into that buffer, so the next call may overwrite it. A
// refill happens only with fewer than grenze bytes left, so a whole block fits behind them.
Zeilenleser::Zeilenleser(Quelle quelle, std::size_t grenze)
    : quelle(std::move(quelle)), grenze(grenze), puffer(new char[grenze + kLeseblock]) {}

std::string Zeilenleser::LiesZeile() { return std::string(LiesAnsicht()); }

std::string_view Zeilenleser::LiesAnsicht() {
  stand = Stand::Zeile;
  for (;;) {
    const std::size_t vorhanden = fuellung - anfang;
    const std::size_t suchbereich = std::min(vorhanden, grenze);
    const char* beginn = puffer.get() + anfang;
    if (const void* zeilenende = std::memchr(beginn + geprueft, '\n', suchbereich - geprueft)) {
      const auto laenge = static_cast<std::size_t>(static_cast<const char*>(zeilenende) - beginn);
      return nimmZeile(laenge, laenge + 1);
    }
    geprueft = suchbereich;
    // The newline must lie within the first grenze bytes; otherwise that many are dropped and the
    // next call goes on behind them.
    if (vorhanden >= grenze) {
      anfang += grenze;
      geprueft = 0;
      stand = Stand::ZuLang;
      return {};
    }

    // Less than a line is left: move it to the front and read behind it.
    std::memmove(puffer.get(), beginn, vorhanden);
    anfang = 0;
    fuellung = vorhanden;
    const std::ptrdiff_t gelesen = quelle(std::span(puffer.get() + fuellung, kLeseblock));
    if (gelesen <= 0) {
      // A last line without a newline still counts as a line; the end is reported once nothing is
      // left.
      if (vorhanden == 0) stand = Stand::Ende;
      return nimmZeile(vorhanden, vorhanden);
    }
    fuellung += std::min(static_cast<std::size_t>(gelesen), kLeseblock);
  }
}

std::string_view Zeilenleser::nimmZeile(std::size_t laenge, std::size_t verbraucht) {
  std::string_view zeile(puffer.get() + anfang, laenge);
  if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
  anfang += verbraucht;
  geprueft = 0;
  return zeile;
}

}  // namespace einUndAusgabe::quellen
