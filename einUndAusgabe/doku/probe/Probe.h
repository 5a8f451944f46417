// SPDX-License-Identifier: MIT
// Probe: a header in the style of the public ones.
// Größe, a backslash \n and a minus -1.
// Every character with an escape: ä ö ü Ä Ö Ü ß é € – — … „ “ ” ‘ ’ ×.
// Brackets and semicolons: [a, b]; [0] and a[i].
//
// A list:
// - first item, which goes on
//   in a second line;
// - second item.
// After the list, code:
//   int a = 1;
//
//   .b = 2;
// And text again.
#pragma once

// Not a rule: it stands before an include.
#include <cstddef>

class EinUndAusgabe {
 public:
  // Writes s.
  template <class Typ>
  void Ausgeben(const Typ& s) const;

  // Takes format and values:
  //   io.Nimm("%d", 1);
  template <class... Werte>
  void Nimm(Format<Werte...> format, const Werte&... werte) const;

 private:
  // Not a rule: a private member.
  int zaehler;
};

// Makes one.
EinUndAusgabe New();

namespace einUndAusgabe {

// A limit.
inline constexpr std::size_t kGrenze = 4 + 2;

// A text known late.
struct Laufzeit {
  // Not a rule: a member of another class.
  int text;
};

// An alias.
template <class... Werte>
using Fuer = Format<Werte...>;

// Writes ziel.
char* Schreibe(char* ziel,
               double wert);

namespace intern {

// Not a rule: the library's own.
void Geheim();

}  // namespace intern
}  // namespace einUndAusgabe

template <class Typ>
void EinUndAusgabe::Ausgeben(const Typ& s) const {
  // Not a rule: a comment in a function body.
  if (s) { return; }
}
