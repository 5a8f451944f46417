// SPDX-License-Identifier: MIT
// A learner's program with a global of the name NAME, compiled once with the
// library's header and once with the standard headers its interface needs
// (KOPF_STANDARD): wherever the second compiles, the first must too. With
// MIT_STD it says using namespace std, as many courses teach.
#ifdef KOPF_STANDARD
#include <cstdint>
#include <string>
#include <string_view>
#else
#include <einUndAusgabe/EinUndAusgabe.h>
#endif

#ifdef MIT_STD
using namespace std;
#endif

double NAME = 3;

int main() {
  NAME = NAME * 2;
#ifndef KOPF_STANDARD
  New().Ausgeben(NAME);
#endif
  return NAME > 5 ? 0 : 1;
}
