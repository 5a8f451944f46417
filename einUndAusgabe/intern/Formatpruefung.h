// SPDX-License-Identifier: MIT
// Internal to EinUndAusgabe, not part of its interface: the check of a
// format against the kinds of its values, and the plan that the compiler
// makes of a format written in the call, so that at run time the library
// writes the values by it without reading the format again.
#pragma once
#if !defined(EINUNDAUSGABE_KOPFWARNUNGEN) && (defined(__GNUC__) || defined(__clang__))
#pragma GCC system_header
#endif
#include "Kopfanfang.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "../Formatfehler.h"
#include "Formatlesen.h"
#include "Umwandlungen.h"

namespace einUndAusgabe::intern {

// The most values one call takes: far more than a line has, and few enough
// that the compiler's check of the longest format stays within the budget
// of constant evaluation that cl gives by default.
inline constexpr std::size_t kGroessteWertzahl = 100;

// The kinds of the values, each taken by the next conversion or *, which
// must take it.
class Wertfolge {
 public:
  constexpr Wertfolge(const Wertart* folge_, std::size_t zahl_) : arten_(folge_), anzahl_(zahl_) {}

  constexpr Formatproblem NimmWert(const Formatumwandlung& umwandlung_) {
    for (unsigned char sterne_ = umwandlung_.sterne_; sterne_ != 0; sterne_ &= static_cast<unsigned char>(sterne_ - 1)) {
      if (naechster_ == anzahl_) return Formatfehler::mehr_Umwandlungen_als_Werte_ab_Umwandlung_Nummer;
      if ((kSternartig & WertartBit(arten_[naechster_++])) == 0) return Formatfehler::Stern_nimmt_eine_ganze_Zahl_Umwandlung_Nummer;
    }
    if (naechster_ == anzahl_) return Formatfehler::mehr_Umwandlungen_als_Werte_ab_Umwandlung_Nummer;
    const Wertart art_ = arten_[naechster_++];
    const unsigned nimmt_ = kUmwandlungen[umwandlung_.zeile_].werte_;
    if ((nimmt_ & WertartBit(art_)) != 0) return {};
    if (art_ == Wertart::kText && nimmt_ == kZeigerartig) {
      return Formatfehler::Text_als_Zeiger_erst_mit_static_cast_const_void_Umwandlung_Nummer;
    }
    if ((WertartBit(art_) & kGleitkommaartig) != 0 && nimmt_ == kGanzzahlig && umwandlung_.weise_ != Schreibweise::kZeichen) {
      return Formatfehler::Gleitkommazahl_mit_Punkt_0f_oder_erst_static_cast_Umwandlung_Nummer;
    }
    return Formatfehler::Wert_passt_nicht_zur_Umwandlung_Nummer;
  }
  constexpr std::size_t GenommeneWerte() const { return naechster_; }
  // The kind of the value taken last.
  constexpr Wertart LetzteArt() const { return arten_[naechster_ - 1]; }

 private:
  const Wertart* arten_;
  std::size_t anzahl_;
  std::size_t naechster_ = 0;
};

// The way of writing a conversion of a value of that kind: %f of a float or
// a double without flags, width and capitals, with few decimals, goes
// straight to the fixed-point writer.
constexpr Schreibweise SchlichteWeise(const Formatumwandlung& umwandlung_, Wertart art_) {
  const bool schlicht_ = umwandlung_.weise_ == Schreibweise::kFestkomma && art_ == Wertart::kGleitkomma &&
                        umwandlung_.schalter_ == 0 && umwandlung_.breite_ == 0 && umwandlung_.sterne_ == 0 &&
                        umwandlung_.genauigkeit_ <= kSchlichteStellen;
  return schlicht_ ? Schreibweise::kSchlichtesFestkomma : umwandlung_.weise_;
}

// One place of a plan, in one word: a piece of the format's own text, the
// conversion that follows it (or none), and how many bytes of the format
// come after the piece before the next place's piece: the conversion's own
// text, or the second sign of a "%%" whose first ends the piece. Its fields,
// from the lowest bit up, each as wide as its largest value needs.
class Planplatz {
 public:
  constexpr Planplatz() = default;
  constexpr Planplatz(std::size_t stueck_, std::size_t sprung_, const Formatumwandlung& umwandlung_, bool letzter_)
      : wort_(static_cast<std::uint64_t>(umwandlung_.weise_) | std::uint64_t{letzter_} << kLetzterAb |
             std::uint64_t{umwandlung_.sterne_} << kSterneAb | std::uint64_t{umwandlung_.schalter_} << kSchalterAb |
             static_cast<std::uint64_t>(umwandlung_.breite_) << kBreiteAb |
             static_cast<std::uint64_t>(umwandlung_.genauigkeit_ + 1) << kGenauigkeitAb |
             std::uint64_t{sprung_} << kSprungAb | std::uint64_t{stueck_} << kStueckAb) {}

  // What a plan holds that the compiler could not make: its format is read
  // when the call runs.
  static constexpr Planplatz KeinPlan() { return Planplatz(~std::uint64_t{0}); }
  constexpr bool IstKeinPlan() const { return wort_ == ~std::uint64_t{0}; }

  // The first word of a plan: the bytes of all its pieces, and how many of
  // its conversions are plain %f, so that the walk can ask for their room at
  // once.
  static constexpr Planplatz Kopf(std::size_t stueckbytes_, std::size_t schlichte_) {
    return Planplatz(std::uint64_t{stueckbytes_} | std::uint64_t{schlichte_} << kSchlichteAb);
  }
  constexpr std::size_t KopfStueckbytes() const { return static_cast<std::size_t>(wort_ & kStueckbytesMaske); }
  constexpr std::size_t KopfSchlichte() const { return static_cast<std::size_t>(wort_ >> kSchlichteAb); }
  static constexpr std::size_t kGroessteStueckbytes = std::size_t{0xffff'ffff};

  constexpr std::size_t Stuecklaenge() const { return static_cast<std::size_t>(wort_ >> kStueckAb); }
  constexpr std::size_t Sprunglaenge() const { return feld_(kSprungAb, kSprungBits); }
  constexpr bool IstLetzter() const { return feld_(kLetzterAb, 1) != 0; }
  // A plain %f without a precision, the most common conversion, told by one
  // test of the fields below the jump.
  constexpr bool IstSchlichtesFestkommaZuSechs() const {
    constexpr std::uint64_t kUmwandlungsfelder = ((std::uint64_t{1} << kSprungAb) - 1) & ~(std::uint64_t{1} << kLetzterAb);
    return (wort_ & kUmwandlungsfelder) == static_cast<std::uint64_t>(Schreibweise::kSchlichtesFestkomma);
  }
  constexpr Schreibweise Umwandlungsweise() const { return static_cast<Schreibweise>(feld_(0, kSchreibweiseBits)); }
  constexpr std::size_t Umwandlungsbreite() const { return feld_(kBreiteAb, kFormatzahlBits); }
  // The precision, -1 for none.
  constexpr int Umwandlungsgenauigkeit() const { return static_cast<int>(feld_(kGenauigkeitAb, kFormatzahlBits)) - 1; }
  constexpr unsigned Umwandlungssterne() const { return static_cast<unsigned>(feld_(kSterneAb, kSterneBits)); }
  constexpr unsigned Umwandlungsschalter() const { return static_cast<unsigned>(feld_(kSchalterAb, kSchalterBits)); }
  // The precision, 6 where none is given: what %f writes.
  constexpr int Nachkommastellen() const {
    const auto genauigkeit_ = static_cast<int>(feld_(kGenauigkeitAb, kFormatzahlBits)) - 1;
    return genauigkeit_ < 0 ? 6 : genauigkeit_;
  }
  constexpr Formatumwandlung AlsUmwandlung() const {
    Formatumwandlung erg_;
    erg_.weise_ = Umwandlungsweise();
    erg_.sterne_ = static_cast<unsigned char>(feld_(kSterneAb, kSterneBits));
    erg_.schalter_ = static_cast<unsigned char>(feld_(kSchalterAb, kSchalterBits));
    erg_.breite_ = static_cast<std::int16_t>(feld_(kBreiteAb, kFormatzahlBits));
    erg_.genauigkeit_ = static_cast<std::int16_t>(static_cast<int>(feld_(kGenauigkeitAb, kFormatzahlBits)) - 1);
    return erg_;
  }

  // What fits: the longest piece and the longest text of a conversion.
  static constexpr std::size_t kLaengstesStueck = (std::size_t{1} << (64 - 47)) - 1;
  static constexpr std::size_t kLaengsterSprung = (std::size_t{1} << 8) - 1;

 private:
  explicit constexpr Planplatz(std::uint64_t bits_) : wort_(bits_) {}
  constexpr std::size_t feld_(unsigned ab_, unsigned bits_) const {
    return static_cast<std::size_t>((wort_ >> ab_) & ((std::uint64_t{1} << bits_) - 1));
  }

  static constexpr unsigned kLetzterAb = kSchreibweiseBits;
  static constexpr unsigned kSterneAb = kLetzterAb + 1;
  static constexpr unsigned kSterneBits = 2;  // Sternbit
  static constexpr unsigned kSchalterAb = kSterneAb + kSterneBits;
  static constexpr unsigned kSchalterBits = 6;  // Schalterbit
  static constexpr unsigned kBreiteAb = kSchalterAb + kSchalterBits;
  // A width, or a precision plus one (0 for none), up to the largest.
  static constexpr unsigned kFormatzahlBits = 13;
  static constexpr unsigned kGenauigkeitAb = kBreiteAb + kFormatzahlBits;
  static constexpr unsigned kSprungAb = kGenauigkeitAb + kFormatzahlBits;
  static constexpr unsigned kSprungBits = 8;
  static constexpr unsigned kStueckAb = kSprungAb + kSprungBits;
  static constexpr unsigned kSchlichteAb = 32;
  static constexpr std::uint64_t kStueckbytesMaske = (std::uint64_t{1} << kSchlichteAb) - 1;
  static_assert(kStueckAb == 47 && (kGross | kAlleSchalter) < (1u << kSchalterBits) &&
                (kBreiteVomWert | kGenauigkeitVomWert) < (1u << kSterneBits) &&
                kGroessteFormatzahl + 1 < (1 << kFormatzahlBits));

  std::uint64_t wort_ = 0;
};

// Room in a plan for this many "%%" beyond one per conversion: a line of
// percentages has a few. A format with more is written by reading it at run
// time, as a Laufzeitformat is.
inline constexpr std::size_t kProzentzeichenImPlan = 4;

// The plan of a format for wertzahl values: its head (Planplatz::Kopf),
// then its places: each conversion takes at least one value, so there are at
// most as many, each a place, one more for the text after the last, and one
// more for the text after each "%%". Made by the compiler's check; without
// it (a Laufzeitformat), or where the format does not fit it, it begins with
// Planplatz::KeinPlan.
template <std::size_t wertzahl>
struct Formatplan {
  Planplatz plaetze_[1 + wertzahl + 1 + kProzentzeichenImPlan] = {Planplatz::KeinPlan()};
  constexpr bool IstVerdaut() const { return !plaetze_[0].IstKeinPlan(); }
  // The places it fills, up to the last.
  constexpr std::size_t Platzzahl() const {
    std::size_t erg_ = 0;
    while (IstVerdaut() && !plaetze_[1 + erg_++].IstLetzter()) {}
    return erg_;
  }
};

// The walk of the check, noting the plan as it goes: the place it fills, and
// where that place's piece starts in the format.
template <std::size_t wertzahl>
struct Formatplaner {
  std::string_view format_;
  Wertfolge werte_;
  Formatplan<wertzahl> plan_{};
  std::size_t platzzahl_ = 1;  // behind the head
  std::size_t stueckbytes_ = 0;
  std::size_t schlichte_ = 0;
  std::size_t anfang_ = 0;
  std::size_t laenge_ = 0;
  Formatumwandlung offen_{};  // the conversion of the place being filled
  bool passt_ = true;

  constexpr void NimmText(std::string_view stueck_) {
    if (!passt_) return;
    const auto stelle_ = static_cast<std::size_t>(stueck_.data() - format_.data());
    if (offen_.weise_ != Schreibweise::kKeine || stelle_ != anfang_ + laenge_) neuerPlatz(stelle_);
    laenge_ += stueck_.size();
  }
  constexpr Formatproblem NimmUmwandlung(const Formatumwandlung& gelesen_, std::string_view zeichen_) {
    const Formatproblem problem_ = werte_.NimmWert(gelesen_);
    if (problem_ || !passt_) return problem_;
    if (offen_.weise_ != Schreibweise::kKeine) neuerPlatz(static_cast<std::size_t>(zeichen_.data() - format_.data()));
    offen_ = gelesen_;
    offen_.weise_ = SchlichteWeise(gelesen_, werte_.LetzteArt());
    if (offen_.weise_ == Schreibweise::kSchlichtesFestkomma) ++schlichte_;
    return {};
  }
  // The plan, once the walk has gone through the whole format.
  constexpr void schliessePlan() {
    neuerPlatz(format_.size(), true);
    if (stueckbytes_ > Planplatz::kGroessteStueckbytes) passt_ = false;
    plan_.plaetze_[0] = Planplatz::Kopf(stueckbytes_, schlichte_);
    if (!passt_) plan_ = {};
  }

 private:
  // Closes the place being filled, whose sprung reaches to the next piece at
  // stelle, and begins that one.
  constexpr void neuerPlatz(std::size_t stelle_, bool letzter_ = false) {
    const std::size_t sprung_ = stelle_ - (anfang_ + laenge_);
    if (platzzahl_ == sizeof plan_.plaetze_ / sizeof plan_.plaetze_[0] || laenge_ > Planplatz::kLaengstesStueck ||
        sprung_ > Planplatz::kLaengsterSprung) {
      passt_ = false;
    } else {
      plan_.plaetze_[platzzahl_++] = Planplatz(laenge_, sprung_, offen_, letzter_);
      stueckbytes_ += laenge_;
    }
    anfang_ = stelle_;
    laenge_ = 0;
    offen_ = {};
  }
};

// Checks the format against the kinds of its values; with a plan, notes it
// there when the format fits.
template <std::size_t wertzahl>
constexpr Formatbefund PruefeFormat(std::string_view format_, const Wertart (&arten_)[wertzahl + 1],
                                    Formatplan<wertzahl>* plan_ = nullptr) {
  if (wertzahl > kGroessteWertzahl) return {Formatfehler::mehr_Werte_als_ein_Aufruf_nimmt_ab_Wert_Nummer, kGroessteWertzahl + 1};
  for (std::size_t wert_ = 0; wert_ < wertzahl; ++wert_) {
    if (arten_[wert_] == Wertart::kUnpassend) return {Formatfehler::Wert_laesst_sich_nicht_formatieren_Wert_Nummer, wert_ + 1};
    if (arten_[wert_] == Wertart::kAufzaehlungsklasse) {
      return {Formatfehler::enum_class_erst_mit_static_cast_umwandeln_Wert_Nummer, wert_ + 1};
    }
  }
  Formatplaner<wertzahl> planer_{format_, Wertfolge(arten_, wertzahl)};
  const Formatbefund befund_ = GeheDurchFormat(format_, planer_);
  if (befund_.problem_) return befund_;
  if (planer_.werte_.GenommeneWerte() != wertzahl) {
    return {Formatfehler::weniger_Umwandlungen_als_Werte_ab_Wert_Nummer, planer_.werte_.GenommeneWerte() + 1};
  }
  if (plan_ != nullptr) {
    planer_.schliessePlan();
    *plan_ = planer_.plan_;
  }
  return {};
}

}  // namespace einUndAusgabe::intern

#include "Kopfende.h"
