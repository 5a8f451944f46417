// SPDX-License-Identifier: MIT
// Internal to EinUndAusgabe, not part of its interface: reading a format.
// One walker reads it conversion by conversion, by the rows of
// Umwandlungen.h; the compiler runs it on a format written in the call to
// check it and make its plan, the formatter on a format known only at run
// time.
#pragma once
#if !defined(EINUNDAUSGABE_KOPFWARNUNGEN) && (defined(__GNUC__) || defined(__clang__))
#pragma GCC system_header
#endif
#include "Kopfanfang.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "../Formatfehler.h"
#include "Umwandlungen.h"
#include "Zeichen.h"

namespace einUndAusgabe::intern {

// A problem: the function that stops the compiler with its name, or none.
// Whether there is one is a truth value of its own: g++ cannot compare a
// function's address at compile time when a program is built with
// -fsanitize=undefined.
struct Formatproblem {
  constexpr Formatproblem() = default;
  constexpr Formatproblem(const char* (*funktion_)(std::size_t nummer_)) : melde_(funktion_), da_(true) {}
  constexpr explicit operator bool() const { return da_; }

  const char* (*melde_)(std::size_t nummer_) = nullptr;
  bool da_ = false;
};

// Widths and precisions up to this: far more than any console line needs,
// and small enough that one call's text stays small.
inline constexpr int kGroessteFormatzahl = 4'096;

// The most "%%" in one format: far more than a line has, and few enough
// that the compiler's check of the longest format, with the most values a
// call takes, stays within the budget of constant evaluation that cl gives
// by default.
inline constexpr std::size_t kGroessteProzentzeichenzahl = 1'000;

// Where a width or precision comes from the next value (*).
enum Sternbit : unsigned char { kBreiteVomWert = 1, kGenauigkeitVomWert = 2 };

// One conversion of a format, as read from its text.
struct Formatumwandlung {
  std::int16_t breite_ = 0;
  std::int16_t genauigkeit_ = -1;  // -1: none
  unsigned char schalter_ = 0;     // Schalterbit, with kGross for a capital letter
  unsigned char sterne_ = 0;       // Sternbit
  unsigned char zeile_ = 0;        // its row in kUmwandlungen
  Schreibweise weise_ = Schreibweise::kKeine;
};
static_assert(kGroessteFormatzahl <= INT16_MAX, "a width or precision fits Umwandlung");

namespace formatlesen {

// The length modifier at the front of text, as a bit of Laengenbit, and how
// many characters it has; 0 and 0 for none.
struct Laengenangabe {
  unsigned bit_ = 0;
  std::size_t zeichen_ = 0;
};

constexpr Laengenangabe LiesLaenge(std::string_view text_) {
  const char erstes = text_.empty() ? '\0' : text_[0];
  const bool doppelt = text_.size() > 1 && text_[1] == erstes;
  switch (erstes) {
    case 'h': return doppelt ? Laengenangabe{kLaengeHH, 2} : Laengenangabe{kLaengeH, 1};
    case 'l': return doppelt ? Laengenangabe{kLaengeLL, 2} : Laengenangabe{kLaengeL, 1};
    case 'j': return {kLaengeJ, 1};
    case 'z': return {kLaengeZ, 1};
    case 't': return {kLaengeT, 1};
    case 'L': return {kLaengeGrossL, 1};
    default: return {};
  }
}

// The letters without a row that a habit from another language explains.
struct Formatgewohnheit {
  char buchstabe_;
  Formatproblem problem_;
};
inline constexpr Formatgewohnheit kGewohnheiten[] = {
    {'n', Formatfehler::n_ist_kein_Zeilenumbruch_schreibe_Backslash_n_Umwandlung_Nummer},  // Java's line end
    {'b', Formatfehler::b_gibt_es_nicht_s_schreibt_true_und_false_Umwandlung_Nummer},     // Java's truth value
};

constexpr Formatproblem OhneRegel(char buchstabe_) {
  for (const Formatgewohnheit& gewohnheit_ : kGewohnheiten) {
    if (gewohnheit_.buchstabe_ == buchstabe_) return gewohnheit_.problem_;
  }
  return Formatfehler::unbekannte_Umwandlung_Nummer;
}

constexpr bool MeintProzentzeichen(char danach_) { return danach_ == ' ' || danach_ == '\n' || danach_ == '\0'; }

constexpr unsigned char SchalterFuer(char zeichen_) {
  switch (zeichen_) {
    case '-': return kLinks;
    case '+': return kPlus;
    case ' ': return kLeer;
    case '#': return kAlternativ;
    case '0': return kNullen;
    default: return 0;
  }
}

// Where the next zeichen from stelle on stands, or the end: by the
// compiler's own search where it has one, which costs it a step where a
// loop costs one for each byte (find of some standard libraries is such a
// loop when the compiler runs it): the compiler's steps for a long format
// stay few.
constexpr std::size_t NaechstesZeichen(std::string_view format_, std::size_t stelle_, char zeichen_) {
#if defined(__has_builtin)
#if __has_builtin(__builtin_char_memchr)
#define EINUNDAUSGABE_SUCHE_DES_UEBERSETZERS
#endif
#endif
#ifdef EINUNDAUSGABE_SUCHE_DES_UEBERSETZERS
#undef EINUNDAUSGABE_SUCHE_DES_UEBERSETZERS
  const char* const gefunden_ = __builtin_char_memchr(format_.data() + stelle_, zeichen_, format_.size() - stelle_);
  return gefunden_ == nullptr ? format_.size() : static_cast<std::size_t>(gefunden_ - format_.data());
#else
  const std::size_t gefunden_ = format_.find(zeichen_, stelle_);
  return gefunden_ == std::string_view::npos ? format_.size() : gefunden_;
#endif
}

}  // namespace lesen

// Reads the conversion that starts at format[stelle], just after its '%',
// and moves stelle past it. Gives the problem, or none; a "%%" gives none
// and a conversion that writes no value.
constexpr Formatproblem LiesUmwandlung(std::string_view format_, std::size_t& stelle_, Formatumwandlung& umwandlung_) {
  const auto zeichen_ = [&]() { return stelle_ < format_.size() ? format_[stelle_] : '\0'; };
  // Digits, or a * that takes the value; false beyond the largest number.
  const auto zahl_ = [&](std::int16_t& ziel_, unsigned char stern_) {
    if (zeichen_() == '*') {
      ++stelle_;
      umwandlung_.sterne_ |= stern_;
      return true;
    }
    int wert_ = 0;
    for (; IstDezimalziffer(zeichen_()); ++stelle_) {
      wert_ = wert_ * 10 + (zeichen_() - '0');
      if (wert_ > kGroessteFormatzahl) return false;
    }
    ziel_ = static_cast<std::int16_t>(wert_);
    return true;
  };
  umwandlung_ = {};
  const std::size_t anfang_ = stelle_;
  // A '%' that stands alone in the text (before a blank, a line feed or the
  // end) was meant as a percent sign, unless what follows reads as a
  // conversion ("% d").
  const bool vielleichtAllein_ = formatlesen::MeintProzentzeichen(zeichen_());
  for (; formatlesen::SchalterFuer(zeichen_()) != 0; ++stelle_) umwandlung_.schalter_ |= formatlesen::SchalterFuer(zeichen_());
  if (!zahl_(umwandlung_.breite_, kBreiteVomWert)) return Formatfehler::Breite_ueber_Hoechstwert_Umwandlung_Nummer;
  if (zeichen_() == '.') {
    ++stelle_;
    umwandlung_.genauigkeit_ = 0;
    if (!zahl_(umwandlung_.genauigkeit_, kGenauigkeitVomWert)) {
      return Formatfehler::Genauigkeit_ueber_Hoechstwert_Umwandlung_Nummer;
    }
  }
  const formatlesen::Laengenangabe laenge_ = formatlesen::LiesLaenge({format_.data() + stelle_, format_.size() - stelle_});
  stelle_ += laenge_.zeichen_;
  if (stelle_ >= format_.size()) {
    return vielleichtAllein_ ? Formatfehler::ein_Prozentzeichen_schreibt_man_als_zwei_Prozentzeichen_Umwandlung_Nummer
                            : Formatfehler::Umwandlung_ohne_Buchstaben_am_Ende_Nummer;
  }
  const char buchstabe_ = format_[stelle_++];
  if (buchstabe_ == '%') {
    return stelle_ - anfang_ == 1 ? Formatproblem{} : Formatfehler::Prozent_Prozent_nimmt_keine_Angaben_Umwandlung_Nummer;
  }
  const std::size_t zeile_ = ZeileFuer(buchstabe_);
  if (zeile_ == kKeineZeile) {
    return vielleichtAllein_ ? Formatfehler::ein_Prozentzeichen_schreibt_man_als_zwei_Prozentzeichen_Umwandlung_Nummer
                            : formatlesen::OhneRegel(buchstabe_);
  }
  const Umwandlungsregel& regel_ = kUmwandlungen[zeile_];
  if (laenge_.bit_ != 0 && (regel_.laengen_ & laenge_.bit_) == 0) {
    // h and hh cut what only integers are written by.
    const bool kuerzt_ = (laenge_.bit_ == kLaengeH || laenge_.bit_ == kLaengeHH) && regel_.werte_ == kGanzzahlig;
    return kuerzt_ ? Formatfehler::h_und_hh_wuerden_den_Wert_kuerzen_Umwandlung_Nummer
                  : Formatfehler::Laengenangabe_passt_nicht_zur_Umwandlung_Nummer;
  }
  const unsigned char verboten_ = static_cast<unsigned char>(umwandlung_.schalter_ & ~regel_.schalter_);
  if ((verboten_ & kVorzeichenSchalter) != 0) return Formatfehler::Plus_und_Leerzeichen_nur_bei_d_i_und_Gleitkomma_Umwandlung_Nummer;
  if (verboten_ != 0) return Formatfehler::Schalter_bedeutet_hier_nichts_Umwandlung_Nummer;
  if (umwandlung_.genauigkeit_ >= 0 && !regel_.genauigkeit_) return Formatfehler::Genauigkeit_bedeutet_hier_nichts_Umwandlung_Nummer;
  if ((umwandlung_.sterne_ & kGenauigkeitVomWert) != 0 && !regel_.genauigkeit_) {
    return Formatfehler::Genauigkeit_bedeutet_hier_nichts_Umwandlung_Nummer;
  }
  umwandlung_.weise_ = regel_.weise_;
  if (regel_.gross_) umwandlung_.schalter_ |= kGross;
  umwandlung_.zeile_ = static_cast<unsigned char>(zeile_);
  return {};
}

// Where a walk through a format stopped: at its end (no problem), or at the
// first problem, with the number of the conversion it lies in (counted from
// 1, "%%" not among them), or of the value for a problem of the values.
struct Formatbefund {
  Formatproblem problem_{};
  std::size_t nummer_ = 0;
};

// Walks through the format from its start: each piece of plain text goes to
// besucher.NimmText as a part of the format (a "%%" as its first sign), each
// conversion to besucher.NimmUmwandlung with its own text in the format. A
// problem of the syntax, or one that besucher.NimmUmwandlung gives, ends the
// walk.
template <class BesucherTyp>
constexpr Formatbefund GeheDurchFormat(std::string_view format_, BesucherTyp& besucher_) {
  std::size_t stelle_ = 0;
  std::size_t nummer_ = 0;
  std::size_t prozentzeichen_ = 0;
  while (stelle_ < format_.size()) {
    const std::size_t prozent_ = formatlesen::NaechstesZeichen(format_, stelle_, '%');
    if (prozent_ > stelle_) besucher_.NimmText({format_.data() + stelle_, prozent_ - stelle_});
    if (prozent_ == format_.size()) break;
    if (prozent_ + 1 < format_.size() && format_[prozent_ + 1] == '%') {
      if (++prozentzeichen_ > kGroessteProzentzeichenzahl) {
        return {Formatfehler::mehr_Prozentzeichen_als_ein_Format_nimmt_Umwandlung_Nummer, nummer_ + 1};
      }
      besucher_.NimmText({format_.data() + prozent_, 1});
      stelle_ = prozent_ + 2;
      continue;
    }
    stelle_ = prozent_ + 1;
    Formatumwandlung umwandlung_;
    Formatproblem problem_ = LiesUmwandlung(format_, stelle_, umwandlung_);
    if (!problem_ && umwandlung_.weise_ == Schreibweise::kKeine) {
      besucher_.NimmText({format_.data() + prozent_, 1});
      continue;
    }
    ++nummer_;
    if (!problem_) problem_ = besucher_.NimmUmwandlung(umwandlung_, {format_.data() + prozent_, stelle_ - prozent_});
    if (problem_) return {problem_, nummer_};
  }
  return {};
}

}  // namespace einUndAusgabe::intern

#include "Kopfende.h"
