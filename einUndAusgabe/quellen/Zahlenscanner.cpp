// SPDX-License-Identifier: MIT
#include "Zahl.h"
#include "einUndAusgabe/intern/Zeichen.h"

#include <algorithm>
#include <limits>

namespace einUndAusgabe::quellen {

using intern::GleichBisAufGross;
using intern::Grossbuchstabe;
using intern::IstBuchstabe;
using intern::IstDezimalziffer;
using intern::IstHexziffer;

namespace {

// Exponents are counted up to this and no further: far beyond every exponent
// that gives a finite non-zero double even after shifting it by the digits of
// any text in memory, and small enough that the shifting cannot overflow.
constexpr std::int64_t kExponentGrenze = 100'000'000'000'000'000;
// Counting takes one more digit at the limit; the converter then moves the
// exponent by up to four times the digits of a text, and no text in memory
// has 2^60 of them.
static_assert(kExponentGrenze <= (std::numeric_limits<std::int64_t>::max() - 9) / 10);
static_assert(kExponentGrenze <= std::numeric_limits<std::int64_t>::max() - 4 * (std::int64_t{1} << 60));

// Each hexadecimal digit after the point moves the value by 2^-4.
constexpr std::int64_t kBitsJeHexziffer = 4;

template <bool hex>
bool istZiffer(char zeichen) {
  return hex ? IstHexziffer(zeichen) : IstDezimalziffer(zeichen);
}

class Scanner {
 public:
  explicit Scanner(std::string_view zeile) : text(zeile) {}

  bool amEnde() const { return stelle == text.size(); }
  std::size_t position() const { return stelle; }
  std::string_view rest() const { return text.substr(stelle); }

  // Takes the next character if it is the given one.
  bool nimm(char zeichen) {
    if (amEnde() || text[stelle] != zeichen) return false;
    ++stelle;
    return true;
  }
  // Takes the next character if it is the letter in either case.
  bool nimmBuchstaben(char klein) { return nimm(klein) || nimm(Grossbuchstabe(klein)); }

  // Takes a run of digits in which a single underscore may stand between two
  // digits, and before the first one if trennerVorne is set. Hands each digit
  // to verarbeite and gives how many there were; nothing for a misplaced
  // underscore (first, last, doubled, or touching anything but digits).
  template <bool hex, class Verarbeite>
  std::optional<std::size_t> nimmZiffern(bool trennerVorne, Verarbeite verarbeite) {
    if (trennerVorne && !amEnde() && text[stelle] == '_') {
      if (!zifferDanach<hex>()) return std::nullopt;
      ++stelle;
    }
    std::size_t anzahl = 0;
    for (;;) {
      const std::size_t anfang = stelle;
      for (; !amEnde() && istZiffer<hex>(text[stelle]); ++stelle) verarbeite(text[stelle]);
      anzahl += stelle - anfang;
      if (amEnde() || text[stelle] != '_') return anzahl;
      // A digit follows every underscore taken, so only an underscore before
      // any digit at all lacks one in front.
      if (anzahl == 0 || !zifferDanach<hex>()) return std::nullopt;
      ++stelle;
    }
  }

 private:
  template <bool hex>
  bool zifferDanach() const {
    return stelle + 1 < text.size() && istZiffer<hex>(text[stelle + 1]);
  }

  std::string_view text;
  std::size_t stelle = 0;
};

// The words start with a letter that no digit, point or "0x" starts with.
std::optional<GeschriebeneZahl> scanneWort(std::string_view wort, bool minus, bool vorzeichen) {
  GeschriebeneZahl zahl;
  zahl.negativ = minus;
  if (GleichBisAufGross(wort, "inf") || GleichBisAufGross(wort, "infinity")) {
    zahl.art = Zahlart::Unendlich;
    return zahl;
  }
  if (GleichBisAufGross(wort, "nan") && !vorzeichen) {
    zahl.art = Zahlart::NaN;
    return zahl;
  }
  return std::nullopt;
}

// Takes the digits before and after the point, counting them and, for a
// decimal mantissa, reading them as one integer (which wraps around beyond
// kGanzzahlZiffern digits, where it is not used). Gives the number of digits
// after the point; nothing for a misplaced separator. A hexadecimal mantissa
// may have a separator before its first digit.
template <bool hex>
std::optional<std::size_t> nimmMantisse(Scanner& scanner, GeschriebeneZahl& zahl) {
  const auto addiere = [&zahl](char ziffer) {
    if (!hex) zahl.ganzzahl = zahl.ganzzahl * 10 + static_cast<std::uint64_t>(ziffer - '0');
  };
  const auto vorkomma = scanner.nimmZiffern<hex>(hex, addiere);
  if (!vorkomma) return std::nullopt;
  std::optional<std::size_t> nachkomma = 0;
  if (scanner.nimm('.')) nachkomma = scanner.nimmZiffern<hex>(false, addiere);
  if (nachkomma) zahl.ziffernanzahl = *vorkomma + *nachkomma;
  return nachkomma;
}

// The sign and the "0x" of a number or an integer, taken from the front.
struct Anfang {
  bool minus = false;
  bool vorzeichen = false;
  bool hex = false;
};

Anfang nimmAnfang(Scanner& scanner) {
  Anfang anfang;
  anfang.minus = scanner.nimm('-');
  anfang.vorzeichen = anfang.minus || scanner.nimm('+');
  const std::string_view rest = scanner.rest();
  anfang.hex = rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X');
  if (anfang.hex) {
    scanner.nimm('0');
    scanner.nimmBuchstaben('x');
  }
  return anfang;
}

// Takes the plain form from the front of the bytes: an optional sign, then
// decimal digits with at most one point and at least one digit. Stops at
// the first byte that does not fit, or where amEnde says the bytes end, and
// gives where it stopped; nothing without a digit.
template <class AmEnde>
const char* nimmSchlichteZahl(const char* zeichen, AmEnde amEnde, GeschriebeneZahl& zahl) {
  if (!amEnde(zeichen) && (*zeichen == '-' || *zeichen == '+')) zahl.negativ = *zeichen++ == '-';
  const char* const anfang = zeichen;
  std::uint64_t ganzzahl = 0;
  const auto nimmZiffern = [&zeichen, amEnde, &ganzzahl] {
    const char* const erste = zeichen;
    for (; !amEnde(zeichen) && IstDezimalziffer(*zeichen); ++zeichen) {
      ganzzahl = ganzzahl * 10 + static_cast<unsigned char>(*zeichen - '0');
    }
    return static_cast<std::size_t>(zeichen - erste);
  };
  const std::size_t vorkomma = nimmZiffern();
  std::size_t nachkomma = 0;
  if (!amEnde(zeichen) && *zeichen == '.') {
    ++zeichen;
    nachkomma = nimmZiffern();
  }
  if (vorkomma + nachkomma == 0) return nullptr;
  zahl.mantisse = std::string_view(anfang, static_cast<std::size_t>(zeichen - anfang));
  zahl.ziffernanzahl = vorkomma + nachkomma;
  zahl.ganzzahl = ganzzahl;
  zahl.exponent = -static_cast<std::int64_t>(nachkomma);
  return zeichen;
}

}  // namespace

std::optional<GeschriebeneZahl> ScanneSchlichteZahl(std::string_view text) {
  const char* const ende = text.data() + text.size();
  GeschriebeneZahl zahl;
  const char* const stopp = nimmSchlichteZahl(text.data(), [ende](const char* zeichen) { return zeichen == ende; }, zahl);
  if (stopp == nullptr || stopp != ende) return std::nullopt;
  return zahl;
}

std::optional<SchlichteZeile> ScanneSchlichteZeile(std::string_view bytes) {
  // The zero byte behind the bytes stops the scan, which so needs no bound;
  // a carriage return it stops at lies before that byte, so the byte behind
  // the carriage return is there to look at.
  SchlichteZeile zeile;
  const char* zeichen = nimmSchlichteZahl(bytes.data(), [](const char*) { return false; }, zeile.zahl);
  if (zeichen == nullptr) return std::nullopt;
  if (*zeichen == '\r') ++zeichen;
  if (*zeichen != '\n') return std::nullopt;
  zeile.laenge = static_cast<std::size_t>(zeichen - bytes.data());
  return zeile;
}

std::optional<GeschriebeneZahl> ScanneZahl(std::string_view text) {
  // One object returned on both ways, built where the caller wants it.
  std::optional<GeschriebeneZahl> zahl = ScanneSchlichteZahl(text);
  if (!zahl) zahl = ScanneZahlVollstaendig(text);
  return zahl;
}

std::optional<GeschriebeneZahl> ScanneZahlVollstaendig(std::string_view text) {
  Scanner scanner(text);
  const Anfang vorne = nimmAnfang(scanner);
  const std::string_view rest = scanner.rest();
  if (!vorne.hex && !rest.empty() && IstBuchstabe(rest[0])) return scanneWort(rest, vorne.minus, vorne.vorzeichen);

  GeschriebeneZahl zahl;
  zahl.negativ = vorne.minus;
  const bool hex = vorne.hex;
  if (hex) zahl.art = Zahlart::Hexadezimal;
  const std::size_t anfang = scanner.position();
  const auto nachkomma = hex ? nimmMantisse<true>(scanner, zahl) : nimmMantisse<false>(scanner, zahl);
  if (!nachkomma || zahl.ziffernanzahl == 0) return std::nullopt;
  zahl.mantisse = text.substr(anfang, scanner.position() - anfang);

  std::int64_t exponent = 0;
  if (scanner.nimmBuchstaben(hex ? 'p' : 'e')) {
    const bool negativ = scanner.nimm('-');
    if (!negativ) scanner.nimm('+');
    const auto ziffern = scanner.nimmZiffern<false>(false, [&exponent](char ziffer) {
      exponent = std::min(exponent * 10 + (ziffer - '0'), kExponentGrenze);
    });
    if (!ziffern || *ziffern == 0) return std::nullopt;
    if (negativ) exponent = -exponent;
  } else if (hex) {
    return std::nullopt;
  }
  if (!scanner.amEnde()) return std::nullopt;

  zahl.exponent = exponent - static_cast<std::int64_t>(*nachkomma) * (hex ? kBitsJeHexziffer : 1);
  return zahl;
}

std::optional<GeschriebeneGanzzahl> ScanneGanzzahl(std::string_view text) {
  Scanner scanner(text);
  const Anfang vorne = nimmAnfang(scanner);
  GeschriebeneGanzzahl zahl;
  zahl.negativ = vorne.minus;
  zahl.hex = vorne.hex;
  const std::size_t anfang = scanner.position();
  const auto keineArbeit = [](char) {};
  const auto ziffern = vorne.hex ? scanner.nimmZiffern<true>(true, keineArbeit) : scanner.nimmZiffern<false>(false, keineArbeit);
  if (!ziffern || *ziffern == 0 || !scanner.amEnde()) return std::nullopt;
  zahl.ziffern = text.substr(anfang);
  return zahl;
}

}  // namespace einUndAusgabe::quellen
