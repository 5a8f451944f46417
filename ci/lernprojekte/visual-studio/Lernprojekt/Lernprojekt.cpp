// SPDX-License-Identifier: MIT
// A learner's first program with umlauts in its source, saved as UTF-8.
#include "Lernprojekt.h"

int main() {
  EinUndAusgabe io = New();
  io.Ausgeben("Wie heißen Sie? ");
  const std::string name = io.LeseString();
  io.FormatiertAusgeben("Grüß Gott, %s! Ihr Name hat %d Bytes.\n", name, name.size());
}
