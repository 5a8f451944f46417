// SPDX-License-Identifier: MIT
// Splits a byte stream into lines. Bytes fetched beyond the line returned are
// kept for the next call, so no line is lost whatever sizes the reads have.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace einUndAusgabe::quellen {

// A line may hold this many bytes before its line feed, less one; once this
// many have come without a line feed, the reading gives up on the line.
inline constexpr std::size_t kZeilengrenze = 65'536;

// Bytes asked for per read: one page. That is one read per 4 KiB of input,
// few beside the writes (one or two per line), and a short input reaches as
// much of the buffer as a long one, so memory does not depend on its length.
inline constexpr std::size_t kLeseblock = 4'096;

class Zeilenleser {
 public:
  // Fills the start of the buffer it is given; gives the number of bytes,
  // 0 at end of input and a negative number when reading fails.
  using Quelle = std::function<std::ptrdiff_t(std::span<char>)>;

  explicit Zeilenleser(Quelle bytequelle, std::size_t zeilengrenze = kZeilengrenze);

  // The next line without its line feed and without one carriage return
  // directly before it. At end of input or a failed read: the bytes that came
  // so far (one final carriage return dropped), or the empty text. A line that
  // reaches the limit gives the empty text and consumes exactly the limit.
  // End of input is not remembered: the next call asks the source again.
  std::string LiesZeile();

  // The same line, left where it lies: valid until the next call.
  std::string_view LiesAnsicht();

  // For a reading that finds the end of its line in the same pass as what it
  // reads from it: the bytes fetched ahead and not yet handed out, and behind
  // them a zero byte, at which a scan that takes no zero byte stops.
  std::string_view Vorrat() const { return {puffer.get() + anfang, fuellung - anfang}; }

  // Takes the line whose line feed stands at position laenge of the Vorrat,
  // as LiesAnsicht would take it, and gives true; false, with nothing taken,
  // where that line reaches the limit, which LiesAnsicht would not give.
  bool NimmZeile(std::size_t laenge) {
    if (laenge >= grenze) return false;
    anfang += laenge + 1;
    stand = Stand::Zeile;
    return true;
  }

  // Whether the last call got no line because the source ended or failed
  // before any byte of one came.
  bool ZuEnde() const { return stand == Stand::Ende; }

  // Whether the last call gave a whole line: not at the end, and not the
  // empty text for a line that reached the limit.
  bool ZeileGanz() const { return stand == Stand::Zeile; }

 private:
  // The line of the given length at the front, of which with its line end
  // verbraucht bytes are consumed.
  std::string_view zeileVorne(std::size_t laenge, std::size_t verbraucht);

  Quelle quelle;
  std::size_t grenze;
  // Less than a line, one read block behind it, and the zero byte behind the
  // bytes read. Not filled in advance: pages no read reaches cost neither
  // time nor memory.
  std::unique_ptr<char[]> puffer;
  std::size_t anfang = 0;   // first byte not yet handed out
  std::size_t fuellung = 0; // one past the last byte read
  std::size_t geprueft = 0; // bytes after anfang known to hold no line feed
  // What the last call got; a reader that has not been asked is at no end.
  enum class Stand : unsigned char { Zeile, ZuLang, Ende } stand = Stand::Zeile;
};

}  // namespace einUndAusgabe::quellen
