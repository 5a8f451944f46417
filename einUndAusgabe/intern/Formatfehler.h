// SPDX-License-Identifier: MIT
// Internal to EinUndAusgabe, not part of its interface: what the compiler
// says when a format written in the call does not fit its values. Each
// problem is a function named by it, with the conversion's number (or the
// value's) as its argument; it reads an array of one element at that number,
// which stops the compiler. g++ then names the function, and the array with
// the number as its subscript, clang the function with its argument:
//   in 'constexpr' expansion of 'einUndAusgabe::Formatfehler::Wert_passt_nicht_zur_Umwandlung_Nummer(...)'
//   error: array subscript value '2' is outside the bounds of array
//          'einUndAusgabe::Formatfehler::Nummer::Wert_passt_nicht_zur_Umwandlung_Nummer'
//   note: in call to 'Wert_passt_nicht_zur_Umwandlung_Nummer(2)'
#pragma once

#include <cstddef>

#include "Formatlesen.h"

namespace einUndAusgabe::Formatfehler {
namespace Nummer {

// Each array has exactly one element, so 0 is the only subscript a constant expression can read.
// Problems are numbered from 1, so the read fails for the first conversion too: number 1 is
// already one past the end. A larger array would let small numbers through without an error, and
// number 0 would always pass. inline lets the header stand in several translation units with one
// definition of each array.
inline constexpr char ein_Prozentzeichen_schreibt_man_als_zwei_Prozentzeichen_Umwandlung_Nummer[1] = {};
inline constexpr char Umwandlung_ohne_Buchstaben_am_Ende_Nummer[1] = {};
inline constexpr char n_ist_kein_Zeilenumbruch_schreibe_Backslash_n_Umwandlung_Nummer[1] = {};
inline constexpr char b_gibt_es_nicht_s_schreibt_true_und_false_Umwandlung_Nummer[1] = {};
inline constexpr char p_und_Zeiger_gibt_es_nicht_Umwandlung_Nummer[1] = {};
inline constexpr char unbekannte_Umwandlung_Nummer[1] = {};
inline constexpr char Stern_statt_Zahl_gibt_es_nicht_Umwandlung_Nummer[1] = {};
// The limit is spelled out in the name, here and in the next array, so it does not follow
// kGroessteFormatzahl. When that constant changes, these names, their functions and the cases that
// call them have to change by hand.
inline constexpr char Breite_ueber_4096_Umwandlung_Nummer[1] = {};
inline constexpr char Genauigkeit_ueber_4096_Umwandlung_Nummer[1] = {};
inline constexpr char Prozent_Prozent_nimmt_keine_Angaben_Umwandlung_Nummer[1] = {};
inline constexpr char h_und_hh_wuerden_den_Wert_kuerzen_Umwandlung_Nummer[1] = {};
inline constexpr char L_und_long_double_gibt_es_nicht_Umwandlung_Nummer[1] = {};
inline constexpr char Laengenangabe_passt_nicht_zur_Umwandlung_Nummer[1] = {};
inline constexpr char Schalter_bedeutet_hier_nichts_Umwandlung_Nummer[1] = {};
inline constexpr char Genauigkeit_bedeutet_hier_nichts_Umwandlung_Nummer[1] = {};
inline constexpr char mehr_Umwandlungen_als_Werte_ab_Umwandlung_Nummer[1] = {};
inline constexpr char Wert_passt_nicht_zur_Umwandlung_Nummer[1] = {};
// From here on the names end in Wert_Nummer: the number that shows up as the subscript counts the
// values of the call, not the conversions of the format.
inline constexpr char weniger_Umwandlungen_als_Werte_ab_Wert_Nummer[1] = {};
inline constexpr char Wert_laesst_sich_nicht_formatieren_Wert_Nummer[1] = {};
inline constexpr char enum_class_erst_mit_static_cast_umwandeln_Wert_Nummer[1] = {};

}  // namespace Nummer

// Array and function share one name, so the array has to be qualified with Nummer:: in the body;
// the bare name would find the function itself. The subscript is a parameter, so the definition
// compiles, and the error comes only when a constant expression calls it. A call at run time would
// read past the array instead of being stopped. LiesUmwandlung picks this one for "50 %", where
// the sign stands before the end of the format.
constexpr char ein_Prozentzeichen_schreibt_man_als_zwei_Prozentzeichen_Umwandlung_Nummer(std::size_t nummer) {
  return Nummer::ein_Prozentzeichen_schreibt_man_als_zwei_Prozentzeichen_Umwandlung_Nummer[nummer];
}
// The format ends before a letter comes, and the '%' was not followed by a blank, a line feed or
// the end. In "%5" the width takes the last character, so no letter is left.
constexpr char Umwandlung_ohne_Buchstaben_am_Ende_Nummer(std::size_t nummer) {
  return Nummer::Umwandlung_ohne_Buchstaben_am_Ende_Nummer[nummer];
}
constexpr char n_ist_kein_Zeilenumbruch_schreibe_Backslash_n_Umwandlung_Nummer(std::size_t nummer) {
  return Nummer::n_ist_kein_Zeilenumbruch_schreibe_Backslash_n_Umwandlung_Nummer[nummer];
}
constexpr char b_gibt_es_nicht_s_schreibt_true_und_false_Umwandlung_Nummer(std::size_t nummer) {
  return Nummer::b_gibt_es_nicht_s_schreibt_true_und_false_Umwandlung_Nummer[nummer];
}
constexpr char p_und_Zeiger_gibt_es_nicht_Umwandlung_Nummer(std::size_t nummer) {
  return Nummer::p_und_Zeiger_gibt_es_nicht_Umwandlung_Nummer[nummer];
}
// The fallback of OhneRegel: a letter that has no row in the table and no entry in kGewohnheiten
// ends here.
constexpr char unbekannte_Umwandlung_Nummer(std::size_t nummer) {
  return Nummer::unbekannte_Umwandlung_Nummer[nummer];
}
constexpr char Stern_statt_Zahl_gibt_es_nicht_Umwandlung_Nummer(std::size_t nummer) {
  return Nummer::Stern_statt_Zahl_gibt_es_nicht_Umwandlung_Nummer[nummer];
}
constexpr char Breite_ueber_4096_Umwandlung_Nummer(std::size_t nummer) {
  return Nummer::Breite_ueber_4096_Umwandlung_Nummer[nummer];
}
constexpr char Genauigkeit_ueber_4096_Umwandlung_Nummer(std::size_t nummer) {
  return Nummer::Genauigkeit_ueber_4096_Umwandlung_Nummer[nummer];
}
// LiesUmwandlung tells the cases apart by the characters read after the first '%': "%%" reads one
// and is fine, "%5%" reads two and is a problem.
constexpr char Prozent_Prozent_nimmt_keine_Angaben_Umwandlung_Nummer(std::size_t nummer) {
  return Nummer::Prozent_Prozent_nimmt_keine_Angaben_Umwandlung_Nummer[nummer];
}
// Chosen over the general length problem when the modifier is h or hh and the letter's row takes
// integers but not that modifier.
constexpr char h_und_hh_wuerden_den_Wert_kuerzen_Umwandlung_Nummer(std::size_t nummer) {
  return Nummer::h_und_hh_wuerden_den_Wert_kuerzen_Umwandlung_Nummer[nummer];
}
constexpr char L_und_long_double_gibt_es_nicht_Umwandlung_Nummer(std::size_t nummer) {
  return Nummer::L_und_long_double_gibt_es_nicht_Umwandlung_Nummer[nummer];
}
constexpr char Laengenangabe_passt_nicht_zur_Umwandlung_Nummer(std::size_t nummer) {
  return Nummer::Laengenangabe_passt_nicht_zur_Umwandlung_Nummer[nummer];
}
constexpr char Schalter_bedeutet_hier_nichts_Umwandlung_Nummer(std::size_t nummer) {
  return Nummer::Schalter_bedeutet_hier_nichts_Umwandlung_Nummer[nummer];
}
// A point without digits counts as a precision too, because it sets the precision to 0; a row that
// takes none refuses it just like ".0".
constexpr char Genauigkeit_bedeutet_hier_nichts_Umwandlung_Nummer(std::size_t nummer) {
  return Nummer::Genauigkeit_bedeutet_hier_nichts_Umwandlung_Nummer[nummer];
}
constexpr char mehr_Umwandlungen_als_Werte_ab_Umwandlung_Nummer(std::size_t nummer) {
  return Nummer::mehr_Umwandlungen_als_Werte_ab_Umwandlung_Nummer[nummer];
}
constexpr char Wert_passt_nicht_zur_Umwandlung_Nummer(std::size_t nummer) {
  return Nummer::Wert_passt_nicht_zur_Umwandlung_Nummer[nummer];
}
constexpr char weniger_Umwandlungen_als_Werte_ab_Wert_Nummer(std::size_t nummer) {
  return Nummer::weniger_Umwandlungen_als_Werte_ab_Wert_Nummer[nummer];
}
constexpr char Wert_laesst_sich_nicht_formatieren_Wert_Nummer(std::size_t nummer) {
  return Nummer::Wert_laesst_sich_nicht_formatieren_Wert_Nummer[nummer];
}
constexpr char enum_class_erst_mit_static_cast_umwandeln_Wert_Nummer(std::size_t nummer) {
  return Nummer::enum_class_erst_mit_static_cast_umwandeln_Wert_Nummer[nummer];
}

}  // namespace einUndAusgabe::Formatfehler

namespace einUndAusgabe::intern {

// Stops the compiler with the function of the problem.
constexpr char MeldeFormatfehler(Formatproblem problem, std::size_t nummer) {
  // Only the chosen branch is evaluated, so the compiler's error names one function, though every
  // case holds a call that could fail. A new problem needs its array, its function and a case
  // here.
  switch (problem) {
    // No array is read here, so the call stays a constant expression whatever nummer is, and a
    // format that fits compiles.
    case Formatproblem::Keins: return 0;
    case Formatproblem::ProzentAllein: return Formatfehler::ein_Prozentzeichen_schreibt_man_als_zwei_Prozentzeichen_Umwandlung_Nummer(nummer);
    case Formatproblem::AmEnde: return Formatfehler::Umwandlung_ohne_Buchstaben_am_Ende_Nummer(nummer);
    case Formatproblem::NwieJava: return Formatfehler::n_ist_kein_Zeilenumbruch_schreibe_Backslash_n_Umwandlung_Nummer(nummer);
    case Formatproblem::BwieJava: return Formatfehler::b_gibt_es_nicht_s_schreibt_true_und_false_Umwandlung_Nummer(nummer);
    case Formatproblem::Zeiger: return Formatfehler::p_und_Zeiger_gibt_es_nicht_Umwandlung_Nummer(nummer);
    case Formatproblem::Unbekannt: return Formatfehler::unbekannte_Umwandlung_Nummer(nummer);
    case Formatproblem::Stern: return Formatfehler::Stern_statt_Zahl_gibt_es_nicht_Umwandlung_Nummer(nummer);
    case Formatproblem::BreiteZuGross: return Formatfehler::Breite_ueber_4096_Umwandlung_Nummer(nummer);
    case Formatproblem::GenauigkeitZuGross: return Formatfehler::Genauigkeit_ueber_4096_Umwandlung_Nummer(nummer);
    case Formatproblem::ProzentMitAngaben: return Formatfehler::Prozent_Prozent_nimmt_keine_Angaben_Umwandlung_Nummer(nummer);
    case Formatproblem::Kuerzung: return Formatfehler::h_und_hh_wuerden_den_Wert_kuerzen_Umwandlung_Nummer(nummer);
    case Formatproblem::LongDouble: return Formatfehler::L_und_long_double_gibt_es_nicht_Umwandlung_Nummer(nummer);
    case Formatproblem::Laenge: return Formatfehler::Laengenangabe_passt_nicht_zur_Umwandlung_Nummer(nummer);
    case Formatproblem::Schalter: return Formatfehler::Schalter_bedeutet_hier_nichts_Umwandlung_Nummer(nummer);
    case Formatproblem::Genauigkeit: return Formatfehler::Genauigkeit_bedeutet_hier_nichts_Umwandlung_Nummer(nummer);
    case Formatproblem::MehrUmwandlungen: return Formatfehler::mehr_Umwandlungen_als_Werte_ab_Umwandlung_Nummer(nummer);
    case Formatproblem::WertPasstNicht: return Formatfehler::Wert_passt_nicht_zur_Umwandlung_Nummer(nummer);
    // For this case and the two below, nummer has to be the number of a value, as their messages
    // say.
    case Formatproblem::WenigerUmwandlungen: return Formatfehler::weniger_Umwandlungen_als_Werte_ab_Wert_Nummer(nummer);
    case Formatproblem::Unformatierbar: return Formatfehler::Wert_laesst_sich_nicht_formatieren_Wert_Nummer(nummer);
    case Formatproblem::Aufzaehlungsklasse: return Formatfehler::enum_class_erst_mit_static_cast_umwandeln_Wert_Nummer(nummer);
  }
  // Reached only by a value without a case above. It returns 0 just as Keins does, so an
  // enumerator added without its case would let the format compile without an error.
  return 0;
}

}  // namespace einUndAusgabe::intern
