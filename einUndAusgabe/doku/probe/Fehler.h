// SPDX-License-Identifier: MIT
// Fehler: a header with a character that the manual page has no escape for.
#pragma once

// Writes s,
// in a colour of its own: ç.
void Schreibe(int s);
