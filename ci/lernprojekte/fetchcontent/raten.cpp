// SPDX-License-Identifier: MIT
#include <cstdint>

#include <einUndAusgabe/EinUndAusgabe.h>

int main() {
  EinUndAusgabe io = New();
  io.Ausgeben("Zahl: ");
  const std::int64_t zahl = io.LeseInteger();
  // Asked after the reading, whose -1 at end of input would otherwise print as "ungerade".
  if (io.EingabeZuEnde()) return 1;
  // Tests against 0 because -3 % 2 is -1, not 1.
  io.FormatiertAusgeben("%d ist %s.\n", zahl, zahl % 2 == 0 ? "gerade" : "ungerade");
}
