// SPDX-License-Identifier: MIT
// Any bytes, cut into reads of any size with ends of input and failed reads
// between them: the reader's lines must be the ones worked out on the whole
// input, and they must hold no line feed and no more bytes than came in.
// Read as numbers, in one pass where a plain line lies ready, the same bytes
// must give what the full way gives, whichever readings come between.
//
// Input layout: the first byte sets the line limit (1 to 256); then records,
// each a header byte h: 0 is an end of input, 1 a failed read, anything else
// a read of the next h - 1 bytes (fewer at the end of the input).

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "Lesungen.h"
#include "Zeilenmodell.h"
#include "Zeilenleser.h"

using namespace einUndAusgabe::quellen;

namespace {

[[noreturn]] void verstoss(const char* regel) {
  std::fprintf(stderr, "%s\n", regel);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  if (groesse == 0) return 0;
  std::string_view rest(reinterpret_cast<const char*>(daten), groesse);
  const std::size_t grenze = 1 + static_cast<std::uint8_t>(rest.front());
  rest.remove_prefix(1);

  std::vector<Stueck> stuecke;
  std::size_t eingang = 0;
  while (!rest.empty()) {
    const auto kopf = static_cast<std::uint8_t>(rest.front());
    rest.remove_prefix(1);
    if (kopf == 0) {
      stuecke.push_back({Stueck::Ende, {}});
    } else if (kopf == 1) {
      stuecke.push_back({Stueck::Fehler, {}});
    } else {
      const std::string_view bytes = rest.substr(0, kopf - 1u);
      rest.remove_prefix(bytes.size());
      eingang += bytes.size();
      stuecke.push_back({Stueck::Daten, std::string(bytes)});
    }
  }

  Stueckquelle quelle(stuecke);
  Zeilenleser leser([&quelle](std::span<char> puffer) { return quelle.Lies(puffer); }, grenze);
  const std::vector<std::string> zeilen = AlleZeilen(leser, quelle);

  std::size_t ausgang = 0;
  for (const std::string& zeile : zeilen) {
    if (zeile.find('\n') != std::string::npos) verstoss("a line holds a line feed");
    if (zeile.size() >= grenze) verstoss("a line reaches the limit");
    ausgang += zeile.size();
  }
  if (ausgang > eingang) verstoss("the lines hold more bytes than came in");
  if (zeilen != ErwarteteZeilen(quelle.Abschnitte(), grenze)) verstoss("lines differ from the whole-input model");

  const std::vector<Leseart> artenFolgen[] = {{Leseart::Double}, {Leseart::Zeile, Leseart::Float, Leseart::Double}};
  for (const std::vector<Leseart>& arten : artenFolgen) {
    if (LiesAlles(stuecke, grenze, arten, true) != LiesAlles(stuecke, grenze, arten, false)) {
      verstoss("numbers read in one pass differ from the full way");
    }
  }
  return 0;
}
