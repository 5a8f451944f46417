// SPDX-License-Identifier: MIT
#include "Zeilenleser.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace einUndAusgabe::quellen {

// A read comes behind less than a line, so the bytes read end one before
// the end of the buffer at the latest, and the zero byte fits behind them.
Zeilenleser::Zeilenleser(Quelle bytequelle, std::size_t zeilengrenze)
    : quelle(std::move(bytequelle)), grenze(zeilengrenze), puffer(new char[zeilengrenze + kLeseblock]) {
  puffer[fuellung] = 0;
}

std::string Zeilenleser::LiesZeile() { return std::string(LiesAnsicht()); }

std::string_view Zeilenleser::LiesAnsicht() {
  stand = Stand::Zeile;
  for (;;) {
    const std::size_t vorhanden = fuellung - anfang;
    const std::size_t suchbereich = std::min(vorhanden, grenze);
    const char* beginn = puffer.get() + anfang;
    if (const void* zeilenende = std::memchr(beginn + geprueft, '\n', suchbereich - geprueft)) {
      const auto laenge = static_cast<std::size_t>(static_cast<const char*>(zeilenende) - beginn);
      return zeileVorne(laenge, laenge + 1);
    }
    geprueft = suchbereich;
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
    if (gelesen > 0) fuellung += std::min(static_cast<std::size_t>(gelesen), kLeseblock);
    puffer[fuellung] = 0;
    if (gelesen <= 0) {
      if (vorhanden == 0) stand = Stand::Ende;
      return zeileVorne(vorhanden, vorhanden);
    }
  }
}

std::string_view Zeilenleser::zeileVorne(std::size_t laenge, std::size_t verbraucht) {
  std::string_view zeile(puffer.get() + anfang, laenge);
  if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
  anfang += verbraucht;
  geprueft = 0;
  return zeile;
}

}  // namespace einUndAusgabe::quellen
