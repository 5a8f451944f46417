// SPDX-License-Identifier: MIT
// A learner's program that defines the macros of a first course before it
// includes the library, and then uses them with every operation that takes
// a value: the library's headers must not care. The macros are the
// constants a course writes in capitals, and the German words a learner
// gives a number or a text as a macro, in both letter cases; each is
// defined as a number, which no declaration of a header could take in
// place of a name. Compiled once with the standard headers alone
// (KOPF_STANDARD) to compare.
#define N 10
#define T int
#define MAX 100
#define MIN 0
#define SIZE 5
#define WERT 3
#define ANZAHL 4
#define LAENGE 7

#define Alle 1
#define alle 1
#define Anfang 1
#define anfang 1
#define Anzahl 10
#define anzahl 10
#define Art 1
#define art 1
#define Ausgabe 1
#define ausgabe 1
#define Befund 1
#define befund 1
#define Bit 1
#define bit 1
#define Bits 1
#define bits 1
#define Breite 80
#define breite 80
#define Buchstabe 1
#define buchstabe 1
#define Daten 1
#define daten 1
#define Eingabe 1
#define eingabe 1
#define Ende 1
#define ende 1
#define Ergebnis 1
#define ergebnis 1
#define erg 1
#define Feld 1
#define feld 1
#define Fehler 1
#define fehler 1
#define Folge 1
#define folge 1
#define format 1
#define Ganz 1
#define ganz 1
#define Genauigkeit 2
#define genauigkeit 2
#define Grenze 1
#define grenze 1
#define Gross 1
#define gross 1
#define Groesse 5
#define groesse 5
#define Hoehe 24
#define hoehe 24
#define Keine 0
#define keine 0
#define Klein 1
#define klein 1
#define Laenge 20
#define laenge 20
#define Laufzeit 1
#define laufzeit 1
#define Letzter 1
#define letzter 1
#define Liste 1
#define liste 1
#define Name 1
#define name 1
#define Nummer 1
#define nummer 1
#define Offen 1
#define offen 1
#define Plan 1
#define plan 1
#define Platz 1
#define platz 1
#define Preis 2
#define preis 2
#define Problem 1
#define problem 1
#define Puffer 1
#define puffer 1
#define Punkt 1
#define punkt 1
#define Regel 1
#define regel 1
#define Schalter 1
#define schalter 1
#define Spalte 1
#define spalte 1
#define Sprung 1
#define sprung 1
#define Stelle 1
#define stelle 1
#define Stellen 1
#define stellen 1
#define Stern 1
#define stern 1
#define Sterne 1
#define sterne 1
#define Stueck 1
#define stueck 1
#define Summe 0
#define summe 0
#define Text 1
#define text 1
#define Typ 1
#define typ 1
#define Umwandlung 1
#define umwandlung 1
#define Vorzeichen 1
#define vorzeichen 1
#define Weise 1
#define weise 1
#define Wert 3
#define wert 3
#define Werte 3
#define Wort 1
#define wort 1
#define Zahl 7
#define zahl 7
#define Zahlen 7
#define zahlen 7
#define Zaehler 0
#define zaehler 0
#define Zeichen 1
#define zeichen 1
#define Zeiger 1
#define zeiger 1
#define Zeile 1
#define zeile 1
#define Zeilen 25
#define zeilen 25
#define Ziel 1
#define ziel 1
#define Ziffer 1
#define ziffer 1

#ifdef KOPF_STANDARD
#include <cstdint>
#include <string>
#include <string_view>

int main() {
  const T feld_[N] = {MIN, WERT, ANZAHL, LAENGE, SIZE, MAX};
  return feld_[1] - WERT;
}
#else
#include <einUndAusgabe/EinUndAusgabe.h>

int main() {
  EinUndAusgabe io = New();
  const T liste_[N] = {MIN, WERT, ANZAHL, LAENGE, SIZE, MAX};
  io.FormatiertAusgeben("%d %d %d %d %d %d %d\n", liste_[0], liste_[1], liste_[2], liste_[3], liste_[4], liste_[5], N);
  io.FormatiertAusgeben("%s %5.1f %-4s|%c %x %p %*d %.*s %e\n", Anzahl + Laenge, 0.5 * Breite, u8"ä", 'x', 255u,
                        static_cast<const void*>(nullptr), Groesse, Zahl, 2, "Text", 1.0 * Zahlen);
  io.FormatiertAusgeben(einUndAusgabe::Laufzeitformat{"%d %s\n"}, Wert, true);
  io.Ausgeben(liste_[1] * LAENGE);
  io.Ausgeben(' ');
  io.Ausgeben(io.WandleDouble("2.5") * Hoehe);
  io.Ausgeben(io.LetztesFormatproblem());
  io.Ausgeben('\n');
  return 0;
}
#endif
