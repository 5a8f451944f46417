#include "einUndAusgabe/Zahl.h"

#include <algorithm>

namespace {

// Exponents are counted up to this and no further: far beyond every exponent
// that gives a finite non-zero double even after shifting it by the digits of
// any text in memory, and small enough that the shifting cannot overflow.
constexpr std::int64_t kExponentGrenze = 100'000'000'000'000'000;

// Each hexadecimal digit after the point moves the value by 2^-4.
constexpr std::int64_t kBitsJeHexziffer = 4;

bool istZiffer(char zeichen, bool hex) {
  if (zeichen >= '0' && zeichen <= '9') return true;
  return hex && ((zeichen >= 'a' && zeichen <= 'f') || (zeichen >= 'A' && zeichen <= 'F'));
}

bool gleichBisAufGross(std::string_view text, std::string_view wort) {
  return std::equal(text.begin(), text.end(), wort.begin(), wort.end(), [](char a, char b) {
    return a == b || (a >= 'A' && a <= 'Z' && a - 'A' + 'a' == b);
  });
}

class Abtaster {
 public:
  explicit Abtaster(std::string_view text) : text(text) {}

  bool amEnde() const { return stelle == text.size(); }
  std::string_view rest() const { return text.substr(stelle); }

  // Takes the next character if it is one of the given ones.
  bool nimm(std::string_view zeichen) {
    if (amEnde() || zeichen.find(text[stelle]) == std::string_view::npos) return false;
    ++stelle;
    return true;
  }

  // Takes a run of digits in which a single underscore may stand between two
  // digits, and before the first one if trennerVorne is set. Hands each digit
  // to verarbeite and gives how many there were; nothing for a misplaced
  // underscore (first, last, doubled, or touching anything but digits).
  template <class Verarbeite>
  std::optional<std::size_t> nimmZiffern(bool hex, bool trennerVorne, Verarbeite verarbeite) {
    std::size_t anzahl = 0;
    bool trennerErlaubt = trennerVorne;
    while (!amEnde()) {
      const char zeichen = text[stelle];
      if (istZiffer(zeichen, hex)) {
        verarbeite(zeichen);
        ++anzahl;
        trennerErlaubt = true;
      } else if (zeichen == '_') {
        if (!trennerErlaubt || stelle + 1 == text.size() || !istZiffer(text[stelle + 1], hex)) {
          return std::nullopt;
        }
        trennerErlaubt = false;
      } else {
        break;
      }
      ++stelle;
    }
    return anzahl;
  }

 private:
  std::string_view text;
  std::size_t stelle = 0;
};

}  // namespace

std::optional<GeschriebeneZahl> ErkenneZahl(std::string_view text) {
  GeschriebeneZahl zahl;
  Abtaster abtaster(text);
  const bool minus = abtaster.nimm("-");
  const bool vorzeichen = minus || abtaster.nimm("+");
  zahl.negativ = minus;

  const std::string_view rest = abtaster.rest();
  if (gleichBisAufGross(rest, "inf") || gleichBisAufGross(rest, "infinity")) {
    zahl.art = Zahlart::Unendlich;
    return zahl;
  }
  if (gleichBisAufGross(rest, "nan")) {
    if (vorzeichen) return std::nullopt;
    zahl.art = Zahlart::KeineZahl;
    return zahl;
  }

  const bool hex = rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X');
  if (hex) {
    zahl.art = Zahlart::Hexadezimal;
    abtaster.nimm("0");
    abtaster.nimm("xX");
  }
  const auto merke = [&zahl](char ziffer) { zahl.ziffern += ziffer; };
  const auto vorkomma = abtaster.nimmZiffern(hex, hex, merke);
  if (!vorkomma) return std::nullopt;
  std::size_t nachkomma = 0;
  if (abtaster.nimm(".")) {
    const auto ziffern = abtaster.nimmZiffern(hex, false, merke);
    if (!ziffern) return std::nullopt;
    nachkomma = *ziffern;
  }
  if (*vorkomma + nachkomma == 0) return std::nullopt;

  std::int64_t exponent = 0;
  if (abtaster.nimm(hex ? "pP" : "eE")) {
    const bool negativ = abtaster.nimm("-");
    if (!negativ) abtaster.nimm("+");
    const auto ziffern = abtaster.nimmZiffern(false, false, [&exponent](char ziffer) {
      exponent = std::min(exponent * 10 + (ziffer - '0'), kExponentGrenze);
    });
    if (!ziffern || *ziffern == 0) return std::nullopt;
    if (negativ) exponent = -exponent;
  } else if (hex) {
    return std::nullopt;
  }
  if (!abtaster.amEnde()) return std::nullopt;

  zahl.exponent = exponent - static_cast<std::int64_t>(nachkomma) * (hex ? kBitsJeHexziffer : 1);
  return zahl;
}
