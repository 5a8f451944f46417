// SPDX-License-Identifier: MIT
// A correct learner's program that uses every operation with every kind of
// value, compiled with the warnings a strict teacher turns on, as errors:
// the library's headers must not give a single diagnostic, with the
// learner's globals of the names that parameters like to have declared
// before them.
#include <cstdint>
#include <string>
#include <string_view>

// These globals stand ahead of the include so that the header is compiled with them in scope;
// moved below it, they could no longer show a clash with a parameter's name. Each is used in main,
// as an unused static would itself draw a warning.
static int s = 1;
static const std::string_view text = "%d\n";
static const char* format = "%d";
static int werte = 2;
static int alle = 3;
static double wert = 4;
static int adresse = 5;
static int ziel = 6;
static int umwandlung = 7;
static int plan = 8;

#include <einUndAusgabe/EinUndAusgabe.h>

enum Farbe { Rot, Gruen };
// Scoped, so unlike Farbe it has no implicit conversion to int: main casts Gelb before handing it
// over.
enum class Ampel : short { Gelb = 2 };

int main() {
  EinUndAusgabe io = New();
  const std::string name = io.LeseString();
  const double zahl = io.LeseDouble();
  const float klein = io.LeseFloat();
  const std::int64_t ganz = io.LeseInteger();
  const bool wahr = io.LeseBoolean();
  const bool gueltig = io.EingabeGueltig();
  const bool ende = io.EingabeZuEnde();
  io.LegeZufallFest(42);
  const std::int64_t wurf = io.Zufall(1, 6);

  const char zeichen = 'x';
  const signed char sc = -1;
  const unsigned char uc = 200;
  const short kurz = -2;
  const unsigned short ukurz = 65'535;
  const int i = -3;
  const unsigned u = 3u;
  const long l = -4L;
  const unsigned long ul = 4UL;
  const long long ll = -5LL;
  const unsigned long long ull = 5ULL;
  const std::size_t groesse = name.size();
  // Views the characters of name without copying them, so name has to outlive it unchanged.
  const std::string_view ansicht = name;
  const char* zeiger = "Zeiger";
  const long double lang = 1.5L;

  io.Ausgeben(name);
  io.Ausgeben(ansicht);
  io.Ausgeben(zeiger);
  io.Ausgeben("Text");
  io.Ausgeben(zeichen);
  io.Ausgeben(wahr);
  io.Ausgeben(zahl);
  io.Ausgeben(klein);
  io.Ausgeben(lang);
  io.Ausgeben(sc);
  io.Ausgeben(uc);
  io.Ausgeben(kurz);
  io.Ausgeben(ukurz);
  io.Ausgeben(i);
  io.Ausgeben(u);
  io.Ausgeben(l);
  io.Ausgeben(ul);
  io.Ausgeben(ll);
  io.Ausgeben(ull);
  io.Ausgeben(groesse);
  io.Ausgeben(ganz);
  io.Ausgeben(Gruen);
  io.Ausgeben(static_cast<int>(Ampel::Gelb));
  // Conversions and types differ on purpose where printf would want a match: the bool goes to %s,
  // the negative short to %x, the long to %d.
  io.FormatiertAusgeben("%s %s %s %s %c %s %f %g %d %u %x %o %X %i %d %lu %lld %llu %zu %d %d %d %d %s %s %d\n", name,
                        ansicht, zeiger, "Text", zeichen, wahr, zahl, klein, sc, uc, kurz, ukurz, i, u, l, ul, ll, ull,
                        groesse, ganz, wurf, Rot, Gruen, gueltig, ende, static_cast<int>(Ampel::Gelb));
  // The format is the line read at run time, so its conversions need not match the six values.
  io.FormatiertAusgeben(einUndAusgabe::Laufzeitformat{name}, zahl, klein, ganz, wahr, zeichen, name);
  io.FormatiertAusgeben("ohne Werte 100%%\n");
  // Each star takes an int before its value: s and werte give the number 2 in width 1, alle pads
  // name to 3 on the right, werte gives zahl 2 decimals.
  io.FormatiertAusgeben("%*d|%-*s|%.*f|%p|%Lf|%s %d %s %d %d %f %d %d %d\n", s, werte, alle, name, werte, zahl, &lang, lang,
                        text, s, format, werte, alle, wert, adresse, ziel, umwandlung + plan);
  io.FormatiertAusgeben(einUndAusgabe::Laufzeitformat{text}, werte);
  einUndAusgabe::FormatiertAusgeben("%f %s\n", zahl, name);
  // Crosses kinds the other way: numbers as %s, integers in floating-point conversions.
  io.FormatiertAusgeben("%s %s %s %s %-8s|%.1f %e %g %a\n", ganz, zahl, wahr, zeichen, klein, ganz, i, u, ll);
  // In C++20 u8 text is made of char8_t, a type apart from char, here as literal, string and view.
  io.FormatiertAusgeben("%s %s %s\n", u8"Jürgen", std::u8string(u8"Größe"), std::u8string_view(u8"ä"));
  io.Ausgeben(u8"Größe");
  io.Ausgeben(io.LetztesFormatproblem());
  io.Schliessen();
  return 0;
}
