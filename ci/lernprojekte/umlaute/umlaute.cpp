// SPDX-License-Identifier: MIT
// A learner's program with umlauts in its UTF-8 source: it writes a line of
// them, reads a name and writes its bytes, writes a word byte by byte, then
// reads once more and says whether the input had ended.
#include <string>
#include <string_view>

#include <einUndAusgabe/EinUndAusgabe.h>

int main() {
  EinUndAusgabe io = New();
  io.Ausgeben("Größe: äöüß ÄÖÜ €\n");
  const std::string name = io.LeseString();
  io.FormatiertAusgeben("%d Bytes: ", name.size());
  for (const char byte : name) io.FormatiertAusgeben("%02x", static_cast<unsigned char>(byte));
  io.Ausgeben('\n');
  for (const char byte : std::string_view("Größe €\n")) io.Ausgeben(byte);
  io.LeseString();
  io.FormatiertAusgeben("Ende: %s\n", io.EingabeZuEnde());
}
