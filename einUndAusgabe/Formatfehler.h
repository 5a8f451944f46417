// SPDX-License-Identifier: MIT
// What the compiler says when a format written in the call does not fit its
// values: the names a learner reads in its message. Each problem is one
// function, named by it, with the conversion's number (or the value's) as
// its argument; it reads an array of one element at that number, named as
// the function, which stops the compiler. g++ then names the array with the
// number as its subscript, clang the function with its argument:
//   error: array subscript value '2' is outside the bounds of array 'Wert_passt_nicht_zur_Umwandlung_Nummer'
//   note: in call to 'Wert_passt_nicht_zur_Umwandlung_Nummer(2)'
// Called with 0 when the program runs, the function gives its own name:
// so the library names the problem of a format it reads at run time.
// A new problem is a new line here; the reader and the check name the
// function where they find the problem.
#pragma once
#if !defined(EINUNDAUSGABE_KOPFWARNUNGEN) && (defined(__GNUC__) || defined(__clang__))
#pragma GCC system_header
#endif
#include "intern/Kopfanfang.h"

#include <cstddef>

// The array holds the function's name, so that g++ names it too.
#define EINUNDAUSGABE_FORMATFEHLER(name) \
  constexpr const char* name(std::size_t nummer_) { \
    const char name[1] = {};                      \
    return name[nummer_] == 0 ? #name : nullptr;   \
  }

namespace einUndAusgabe::Formatfehler {

// In the order of the checks: the values' types,
EINUNDAUSGABE_FORMATFEHLER(mehr_Werte_als_ein_Aufruf_nimmt_ab_Wert_Nummer)
EINUNDAUSGABE_FORMATFEHLER(Wert_laesst_sich_nicht_formatieren_Wert_Nummer)
EINUNDAUSGABE_FORMATFEHLER(enum_class_erst_mit_static_cast_umwandeln_Wert_Nummer)
// the text of each conversion, from the first on,
EINUNDAUSGABE_FORMATFEHLER(mehr_Prozentzeichen_als_ein_Format_nimmt_Umwandlung_Nummer)
EINUNDAUSGABE_FORMATFEHLER(ein_Prozentzeichen_schreibt_man_als_zwei_Prozentzeichen_Umwandlung_Nummer)
EINUNDAUSGABE_FORMATFEHLER(Umwandlung_ohne_Buchstaben_am_Ende_Nummer)
EINUNDAUSGABE_FORMATFEHLER(n_ist_kein_Zeilenumbruch_schreibe_Backslash_n_Umwandlung_Nummer)
EINUNDAUSGABE_FORMATFEHLER(b_gibt_es_nicht_s_schreibt_true_und_false_Umwandlung_Nummer)
EINUNDAUSGABE_FORMATFEHLER(unbekannte_Umwandlung_Nummer)
EINUNDAUSGABE_FORMATFEHLER(Breite_ueber_Hoechstwert_Umwandlung_Nummer)
EINUNDAUSGABE_FORMATFEHLER(Genauigkeit_ueber_Hoechstwert_Umwandlung_Nummer)
EINUNDAUSGABE_FORMATFEHLER(Prozent_Prozent_nimmt_keine_Angaben_Umwandlung_Nummer)
EINUNDAUSGABE_FORMATFEHLER(h_und_hh_wuerden_den_Wert_kuerzen_Umwandlung_Nummer)
EINUNDAUSGABE_FORMATFEHLER(Laengenangabe_passt_nicht_zur_Umwandlung_Nummer)
EINUNDAUSGABE_FORMATFEHLER(Plus_und_Leerzeichen_nur_bei_d_i_und_Gleitkomma_Umwandlung_Nummer)
EINUNDAUSGABE_FORMATFEHLER(Schalter_bedeutet_hier_nichts_Umwandlung_Nummer)
EINUNDAUSGABE_FORMATFEHLER(Genauigkeit_bedeutet_hier_nichts_Umwandlung_Nummer)
// each with the values it takes,
EINUNDAUSGABE_FORMATFEHLER(mehr_Umwandlungen_als_Werte_ab_Umwandlung_Nummer)
EINUNDAUSGABE_FORMATFEHLER(Stern_nimmt_eine_ganze_Zahl_Umwandlung_Nummer)
EINUNDAUSGABE_FORMATFEHLER(Wert_passt_nicht_zur_Umwandlung_Nummer)
EINUNDAUSGABE_FORMATFEHLER(Gleitkommazahl_mit_Punkt_0f_oder_erst_static_cast_Umwandlung_Nummer)
EINUNDAUSGABE_FORMATFEHLER(Text_als_Zeiger_erst_mit_static_cast_const_void_Umwandlung_Nummer)
// and the values left over.
EINUNDAUSGABE_FORMATFEHLER(weniger_Umwandlungen_als_Werte_ab_Wert_Nummer)

}  // namespace einUndAusgabe::Formatfehler

#undef EINUNDAUSGABE_FORMATFEHLER

#include "intern/Kopfende.h"
