// SPDX-License-Identifier: MIT
// Calls of FormatiertAusgeben and Ausgeben that must not compile: each must
// stop the compiler with the message that names its problem and the number
// of its conversion or value, among the first lines it prints, and no other
// error. The build compiles this file once per case, FALL, and reads each
// case's expected message beside it ("erwartet:", after the options that
// case is compiled with in place of -std=c++20); FALL 0 must compile.
#include <cstdint>
#include <string>

#include "einUndAusgabe/EinUndAusgabe.h"

enum Farbe { Rot, Gruen };

// 128-bit integers, which g++ counts among the integers under -std=gnu++20
// and not under -std=c++20; where the compiler has none, a type that no
// conversion takes either, with the same message.
#ifdef __SIZEOF_INT128__
__extension__ typedef __int128 Ganz128;
__extension__ typedef unsigned __int128 Ganz128OhneVorzeichen;
#else
struct Ganz128 {};
struct Ganz128OhneVorzeichen {};
#endif

void aufruf(const EinUndAusgabe& io) {
  [[maybe_unused]] std::string text = "%d\n";
  [[maybe_unused]] const char* zeiger = "%d\n";
// The calls of FALL 0 compiled as C++17 must stop first of all with the message that C++20 is needed:
// FALL == 100  // mit -std=c++17 -Wfatal-errors erwartet: EinUndAusgabe needs C[+][+]20: compile with -std=c[+][+]20
#if FALL == 0 || FALL == 100
  io.FormatiertAusgeben("Wert: %d, Schnitt: %f, Name: %s %c %x %% %5.2e %-8s %lld %lf %s\n", 42, 0.75, "Anna", 'x',
                        255u, 1.5f, std::string("Bob"), 7LL, 0.5, true);
  io.FormatiertAusgeben(einUndAusgabe::Laufzeitformat{text}, 1);
  io.FormatiertAusgeben("%4096d%.4096f%-4096s\n", 1, 2.0, "x");
  io.FormatiertAusgeben("%d %x %c % d 100%%\n", Gruen, std::int16_t{-2}, 'x', 5);
  io.FormatiertAusgeben("%d %c %s %u\n", 4294967295u, std::int64_t{65}, zeiger, std::int8_t{-19});
  io.FormatiertAusgeben("%*d|%-*s|%.*f|%*.*e|%Lf %Le %lf %f\n", 5, 42, 8, "Anna", 2, 0.5, 12, 3, 1.25, 1.5L, 2.5L, 3.5L, 4.5L);
  io.FormatiertAusgeben("%p %p %-20p %p\n", &text, static_cast<const void*>(zeiger), nullptr, &io);
  io.FormatiertAusgeben("%s %-8s|%.3s|%5c\n", "Jürgen", "Jürgen", "äöüß", 'x');
  einUndAusgabe::FormatiertAusgeben("Minimum: %f  Maximum: %f  Schnitt: %f\n", 1.0, 2.0, 1.5);
  io.Ausgeben(Gruen);
  // As Java and Python take them: %s of every value Ausgeben writes, and a
  // whole number for the floating conversions; C++20's UTF-8 texts.
  io.FormatiertAusgeben("%s %s %s %s %-6s|%.1f %e %g %a\n", 42, 2.5, true, 'x', 1.5f, 20, 7LL, 5u, -3);
  io.FormatiertAusgeben("%s %s %s %-8s|\n", u8"Jürgen", std::u8string(u8"Größe"), std::u8string_view(u8"ä"),
                        static_cast<const char8_t*>(u8"x"));
  io.Ausgeben(u8"Größe");
  io.Ausgeben(std::u8string(u8"Größe"));
  // Values up to the most one call takes.
  io.FormatiertAusgeben("%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d"
                        "%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d"
                        "%d%d%d%d%d%d%d%d\n",
                        1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2,
                        3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4,
                        5, 6, 7, 8, 9, 10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4, 5, 6,
                        7, 8, 9, 10);
#elif FALL == 1  // erwartet: mehr_Umwandlungen_als_Werte_ab_Umwandlung_Nummer 2
  io.FormatiertAusgeben("%d und %d\n", 42);
#elif FALL == 2  // erwartet: weniger_Umwandlungen_als_Werte_ab_Wert_Nummer 2
  io.FormatiertAusgeben("%d\n", 42, 43);
#elif FALL == 3  // erwartet: Wert_passt_nicht_zur_Umwandlung_Nummer 1
  io.FormatiertAusgeben("%f\n", "42");
#elif FALL == 4  // erwartet: Gleitkommazahl_mit_Punkt_0f_oder_erst_static_cast_Umwandlung_Nummer 1
  io.FormatiertAusgeben("x %d\n", 0.5);
#elif FALL == 5  // erwartet: Wert_passt_nicht_zur_Umwandlung_Nummer 5
  io.FormatiertAusgeben("%d %d %d %d %p\n", 1, 2, 3, 4, 5);
#elif FALL == 6  // erwartet: n_ist_kein_Zeilenumbruch_schreibe_Backslash_n_Umwandlung_Nummer 1
  io.FormatiertAusgeben("%n\n", 42);
#elif FALL == 7  // erwartet: Wert_passt_nicht_zur_Umwandlung_Nummer 1
  io.FormatiertAusgeben("%p", 42);
#elif FALL == 8  // erwartet: Stern_nimmt_eine_ganze_Zahl_Umwandlung_Nummer 1
  io.FormatiertAusgeben("%*d\n", 1.5, 42);
#elif FALL == 9  // erwartet: mehr_Umwandlungen_als_Werte_ab_Umwandlung_Nummer 1
  io.FormatiertAusgeben("%*d\n", 5);
#elif FALL == 10  // erwartet: h_und_hh_wuerden_den_Wert_kuerzen_Umwandlung_Nummer 1
  io.FormatiertAusgeben("%hhd\n", 300);
#elif FALL == 11  // erwartet: h_und_hh_wuerden_den_Wert_kuerzen_Umwandlung_Nummer 1
  io.FormatiertAusgeben("%hd", 3);
#elif FALL == 12  // erwartet: Schalter_bedeutet_hier_nichts_Umwandlung_Nummer 1
  io.FormatiertAusgeben("%#d\n", 42);
#elif FALL == 13  // erwartet: Schalter_bedeutet_hier_nichts_Umwandlung_Nummer 1
  io.FormatiertAusgeben("%#c", 'x');
#elif FALL == 14  // erwartet: Schalter_bedeutet_hier_nichts_Umwandlung_Nummer 1
  io.FormatiertAusgeben("%05c", 'x');
#elif FALL == 15  // erwartet: Schalter_bedeutet_hier_nichts_Umwandlung_Nummer 1
  io.FormatiertAusgeben("%#s", "a");
#elif FALL == 16  // erwartet: Schalter_bedeutet_hier_nichts_Umwandlung_Nummer 1
  io.FormatiertAusgeben("%05s", "a");
#elif FALL == 17  // erwartet: Genauigkeit_bedeutet_hier_nichts_Umwandlung_Nummer 1
  io.FormatiertAusgeben("%.0c", 'x');
#elif FALL == 18  // erwartet: Genauigkeit_bedeutet_hier_nichts_Umwandlung_Nummer 1
  io.FormatiertAusgeben("%.c", 'x');
#elif FALL == 19  // erwartet: unbekannte_Umwandlung_Nummer 1
  io.FormatiertAusgeben("%5\n", 42);
#elif FALL == 20  // erwartet: b_gibt_es_nicht_s_schreibt_true_und_false_Umwandlung_Nummer 1
  io.FormatiertAusgeben("%b", 1);
#elif FALL == 21  // erwartet: unbekannte_Umwandlung_Nummer 1
  io.FormatiertAusgeben("%'d", 1);
#elif FALL == 22  // erwartet: unbekannte_Umwandlung_Nummer 1
  io.FormatiertAusgeben("%1$d", 1);
#elif FALL == 23  // erwartet: unbekannte_Umwandlung_Nummer 1
  io.FormatiertAusgeben("%S", "a");
#elif FALL == 24  // erwartet: Breite_ueber_Hoechstwert_Umwandlung_Nummer 1
  io.FormatiertAusgeben("%4097d\n", 42);
#elif FALL == 25  // erwartet: Genauigkeit_ueber_Hoechstwert_Umwandlung_Nummer 1
  io.FormatiertAusgeben("%.4097d", 42);
#elif FALL == 26  // erwartet: Genauigkeit_ueber_Hoechstwert_Umwandlung_Nummer 1
  io.FormatiertAusgeben("%.5000f", 1.0);
#elif FALL == 27  // erwartet: ein_Prozentzeichen_schreibt_man_als_zwei_Prozentzeichen_Umwandlung_Nummer 2
  io.FormatiertAusgeben("%d %", 1);
#elif FALL == 28  // erwartet: ein_Prozentzeichen_schreibt_man_als_zwei_Prozentzeichen_Umwandlung_Nummer 1
  io.FormatiertAusgeben("%", 1.5);
#elif FALL == 29  // erwartet: Umwandlung_ohne_Buchstaben_am_Ende_Nummer 1
  io.FormatiertAusgeben("%-5", 1);
#elif FALL == 30  // erwartet: Laengenangabe_passt_nicht_zur_Umwandlung_Nummer 1
  io.FormatiertAusgeben("%Ld", 1);
#elif FALL == 31  // erwartet: Laengenangabe_passt_nicht_zur_Umwandlung_Nummer 1
  io.FormatiertAusgeben("%llf", 1.0);
#elif FALL == 32  // erwartet: Laengenangabe_passt_nicht_zur_Umwandlung_Nummer 1
  io.FormatiertAusgeben("%jf", 1.0);
#elif FALL == 33  // erwartet: Laengenangabe_passt_nicht_zur_Umwandlung_Nummer 1
  io.FormatiertAusgeben("%ls", "a");
#elif FALL == 34  // erwartet: Laengenangabe_passt_nicht_zur_Umwandlung_Nummer 1
  io.FormatiertAusgeben("%lc", 'a');
#elif FALL == 35  // erwartet: Laengenangabe_passt_nicht_zur_Umwandlung_Nummer 1
  io.FormatiertAusgeben("%hf", 1.0);
#elif FALL == 36  // erwartet: Prozent_Prozent_nimmt_keine_Angaben_Umwandlung_Nummer 1
  io.FormatiertAusgeben("%5%");
#elif FALL == 37  // erwartet: Prozent_Prozent_nimmt_keine_Angaben_Umwandlung_Nummer 1
  io.FormatiertAusgeben("%-5%");
#elif FALL == 38  // erwartet: Prozent_Prozent_nimmt_keine_Angaben_Umwandlung_Nummer 1
  io.FormatiertAusgeben("%.3%");
#elif FALL == 39  // erwartet: Prozent_Prozent_nimmt_keine_Angaben_Umwandlung_Nummer 1
  io.FormatiertAusgeben("%#%");
#elif FALL == 40  // erwartet: Prozent_Prozent_nimmt_keine_Angaben_Umwandlung_Nummer 1
  io.FormatiertAusgeben("%0%");
#elif FALL == 41  // erwartet: Wert_laesst_sich_nicht_formatieren_Wert_Nummer 1
  struct Eigenes {};
  io.FormatiertAusgeben("%d\n", Eigenes{});
#elif FALL == 42  // erwartet: Wert_laesst_sich_nicht_formatieren_Wert_Nummer 2
  io.FormatiertAusgeben("%d %p\n", 1, &aufruf);
#elif FALL == 43  // erwartet: Nur ein Format in Anfuehrungszeichen
  io.FormatiertAusgeben(text, 1);
#elif FALL == 44  // erwartet: Nur ein Format in Anfuehrungszeichen
  io.FormatiertAusgeben(zeiger, 1);
#elif FALL == 45  // erwartet: Wert_passt_nicht_zur_Umwandlung_Nummer 2
  io.FormatiertAusgeben("%d %c", 1, 2.5);
#elif FALL == 46  // erwartet: Gleitkommazahl_mit_Punkt_0f_oder_erst_static_cast_Umwandlung_Nummer 2
  io.FormatiertAusgeben("Größe: %d und %d Euro\n", 1, 1.5);
#elif FALL == 47  // erwartet: Gleitkommazahl_mit_Punkt_0f_oder_erst_static_cast_Umwandlung_Nummer 2
  io.FormatiertAusgeben("Gr: %d und %x Euro\n", 1, 1.5f);
#elif FALL == 48  // erwartet: n_ist_kein_Zeilenumbruch_schreibe_Backslash_n_Umwandlung_Nummer 2
  io.FormatiertAusgeben("Summe: %d%n", 5);
#elif FALL == 49  // erwartet: b_gibt_es_nicht_s_schreibt_true_und_false_Umwandlung_Nummer 1
  io.FormatiertAusgeben("Antwort: %b\n", true);
#elif FALL == 50  // erwartet: ein_Prozentzeichen_schreibt_man_als_zwei_Prozentzeichen_Umwandlung_Nummer 1
  io.FormatiertAusgeben("Rabatt 10%\n");
#elif FALL == 51  // erwartet: ein_Prozentzeichen_schreibt_man_als_zwei_Prozentzeichen_Umwandlung_Nummer 1
  io.FormatiertAusgeben("10% Rabatt auf %d Euro\n", 5);
#elif FALL == 52  // erwartet: Wert_passt_nicht_zur_Umwandlung_Nummer 3
  io.FormatiertAusgeben("%d%% von %d sind %f\n", 1, 2, true);
#elif FALL == 53  // erwartet: enum_class_erst_mit_static_cast_umwandeln_Wert_Nummer 1
  enum class Ampel { Rot };
  io.FormatiertAusgeben("%d\n", Ampel::Rot);
#elif FALL == 54  // erwartet: Eine enum class wird erst mit static_cast
  enum class Ampel { Rot };
  io.Ausgeben(Ampel::Rot);
#elif FALL == 55  // erwartet: Eine enum class wird erst mit static_cast
  enum class Ampel { Rot };
  io.FormatiertAusgeben(einUndAusgabe::Laufzeitformat{text}, Ampel::Rot);
#elif FALL == 56  // erwartet: Wert_passt_nicht_zur_Umwandlung_Nummer 3
  io.FormatiertAusgeben("Größe: äöüß ÄÖÜ € %d %s %d\n", 1, "x", "y");
#elif FALL == 57  // erwartet: weniger_Umwandlungen_als_Werte_ab_Wert_Nummer 1
  io.FormatiertAusgeben("ohne Umwandlung\n", 42);
#elif FALL == 58  // erwartet: Plus_und_Leerzeichen_nur_bei_d_i_und_Gleitkomma_Umwandlung_Nummer 1
  io.FormatiertAusgeben("%+u\n", 1u);
#elif FALL == 59  // erwartet: Plus_und_Leerzeichen_nur_bei_d_i_und_Gleitkomma_Umwandlung_Nummer 2
  io.FormatiertAusgeben("%d % c\n", 1, 'x');
#elif FALL == 60  // erwartet: Plus_und_Leerzeichen_nur_bei_d_i_und_Gleitkomma_Umwandlung_Nummer 1
  io.FormatiertAusgeben("%+s", "a");
#elif FALL == 61  // erwartet: Plus_und_Leerzeichen_nur_bei_d_i_und_Gleitkomma_Umwandlung_Nummer 1
  io.FormatiertAusgeben("%+x % o", 1, 2);
#elif FALL == 62  // erwartet: Text_als_Zeiger_erst_mit_static_cast_const_void_Umwandlung_Nummer 1
  io.FormatiertAusgeben("%p\n", zeiger);
#elif FALL == 63  // erwartet: Schalter_bedeutet_hier_nichts_Umwandlung_Nummer 1
  io.FormatiertAusgeben("%08p\n", &text);
#elif FALL == 64  // erwartet: Genauigkeit_bedeutet_hier_nichts_Umwandlung_Nummer 1
  io.FormatiertAusgeben("%.2p\n", &text);
#elif FALL == 65  // erwartet: Genauigkeit_bedeutet_hier_nichts_Umwandlung_Nummer 2
  io.FormatiertAusgeben("%d %.*c\n", 1, 2, 'x');
#elif FALL == 66  // erwartet: Stern_nimmt_eine_ganze_Zahl_Umwandlung_Nummer 2
  io.FormatiertAusgeben("%d %-*s\n", 1, "breit", "Anna");
#elif FALL == 67  // erwartet: Stern_nimmt_eine_ganze_Zahl_Umwandlung_Nummer 1
  io.FormatiertAusgeben("%.*f\n", true, 0.5);
#elif FALL == 68  // erwartet: mehr_Umwandlungen_als_Werte_ab_Umwandlung_Nummer 2
  io.FormatiertAusgeben("%d %*.*f\n", 1, 8, 2);
#elif FALL == 69  // mit -std=gnu++20 erwartet: Wert_laesst_sich_nicht_formatieren_Wert_Nummer 1
  io.FormatiertAusgeben("%d %x\n", Ganz128{}, 1);
#elif FALL == 70  // erwartet: Wert_laesst_sich_nicht_formatieren_Wert_Nummer 2
  io.FormatiertAusgeben("%d %x\n", 1, Ganz128OhneVorzeichen{});
#elif FALL == 71  // mit -std=gnu++20 erwartet: Ausgeben nimmt Texte, Zeichen, Wahrheitswerte und Zahlen
  io.Ausgeben(Ganz128OhneVorzeichen{});
#elif FALL == 72  // erwartet: Ausgeben nimmt Texte, Zeichen, Wahrheitswerte und Zahlen
  io.Ausgeben(Ganz128{});
#elif FALL == 73  // erwartet: FormatiertAusgeben nimmt Zahlen, Wahrheitswerte, Texte und Zeiger
  struct Eigenes {};
  io.FormatiertAusgeben(einUndAusgabe::Laufzeitformat{text}, Eigenes{});
#elif FALL == 74  // erwartet: Gleitkommazahl_mit_Punkt_0f_oder_erst_static_cast_Umwandlung_Nummer 1
  einUndAusgabe::FormatiertAusgeben("%d\n", 0.5);
#elif FALL == 75  // erwartet: Wert_passt_nicht_zur_Umwandlung_Nummer 1
  io.FormatiertAusgeben("%s\n", &text);
#elif FALL == 76  // erwartet: mehr_Werte_als_ein_Aufruf_nimmt_ab_Wert_Nummer 101
#define ZEHN_D "%d%d%d%d%d%d%d%d%d%d"
#define ZEHN_W 1, 2, 3, 4, 5, 6, 7, 8, 9, 10
  io.FormatiertAusgeben(ZEHN_D ZEHN_D ZEHN_D ZEHN_D ZEHN_D ZEHN_D ZEHN_D ZEHN_D ZEHN_D ZEHN_D "%d\n", ZEHN_W, ZEHN_W,
                        ZEHN_W, ZEHN_W, ZEHN_W, ZEHN_W, ZEHN_W, ZEHN_W, ZEHN_W, ZEHN_W, 11);
#elif FALL == 77  // erwartet: Wert_passt_nicht_zur_Umwandlung_Nummer 2
  io.FormatiertAusgeben("%.1f %a\n", 20, true);
#elif FALL == 78  // erwartet: mehr_Prozentzeichen_als_ein_Format_nimmt_Umwandlung_Nummer 1
  // Written out, not by macros: clang's notes on each macro's expansion
  // would come before the problem's.
  io.FormatiertAusgeben(
      "%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%"
      "%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%"
      "%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%"
      "%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%"
      "%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%"
      "%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%"
      "%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%"
      "%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%"
      "%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%"
      "%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%"
      "%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%"
      "%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%"
      "%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%"
      "%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%"
      "%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%"
      "%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%"
      "%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%"
      "%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%"
      "%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%"
      "%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%"
      "%% %d\n",
      1);
#elif FALL == 200
  // The largest format the limits allow, with the most costly conversions:
  // the compiler checks it within cl's default budget of constant
  // evaluation (the build compiles this case with clang held to it).
#define ZEHN_P "%%%%%%%%%%%%%%%%%%%%"
#define HUNDERT_P ZEHN_P ZEHN_P ZEHN_P ZEHN_P ZEHN_P ZEHN_P ZEHN_P ZEHN_P ZEHN_P ZEHN_P
#define TAUSEND_P HUNDERT_P HUNDERT_P HUNDERT_P HUNDERT_P HUNDERT_P HUNDERT_P HUNDERT_P HUNDERT_P HUNDERT_P HUNDERT_P
#define ZEHN_F "%-+ 0#12.6f %-+ 0#12.6f %-+ 0#12.6f %-+ 0#12.6f %-+ 0#12.6f %-+ 0#12.6f %-+ 0#12.6f %-+ 0#12.6f %-+ 0#12.6f %-+ 0#12.6f "
#define HUNDERT_F ZEHN_F ZEHN_F ZEHN_F ZEHN_F ZEHN_F ZEHN_F ZEHN_F ZEHN_F ZEHN_F ZEHN_F
#define ZEHN_W 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0
  io.FormatiertAusgeben(TAUSEND_P HUNDERT_F "\n", ZEHN_W, ZEHN_W, ZEHN_W, ZEHN_W, ZEHN_W, ZEHN_W, ZEHN_W, ZEHN_W, ZEHN_W,
                        ZEHN_W);
#endif
}
