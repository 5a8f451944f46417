// SPDX-License-Identifier: MIT
// A given text converted by the readers' rules: the value, the fixed value
// for a text that holds none, and EingabeGueltig telling which. Where a text
// is a C++ literal too, the expected value is the compiler's reading of it.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <type_traits>

#include "einUndAusgabe/EinUndAusgabe.h"

namespace {

using namespace std::string_literals;

template <class Wert>
struct Fall {
  std::string text;
  Wert wert;
  bool gueltig;
};

// Floating-point values bit for bit, so that -0 is not 0, and NaN as NaN.
template <class Wert>
bool gleich(Wert ist, Wert soll) {
  if constexpr (std::is_floating_point_v<Wert>) {
    using Bits = std::conditional_t<sizeof(Wert) == 4, std::uint32_t, std::uint64_t>;
    return std::isnan(soll) ? std::isnan(ist) : std::bit_cast<Bits>(ist) == std::bit_cast<Bits>(soll);
  } else {
    return ist == soll;
  }
}

// Each text converted by wandeln, then what EingabeGueltig says; a case
// that is valid follows one that is not and the other way round as often as
// the table has it, so that a conversion that leaves EingabeGueltig alone
// shows.
template <class Wert, class Wandeln>
void pruefe(Wandeln wandeln, std::initializer_list<Fall<Wert>> faelle) {
  const EinUndAusgabe io = New();
  for (const Fall<Wert>& fall : faelle) {
    const Wert wert = wandeln(io, fall.text);
    EXPECT_TRUE(gleich(wert, fall.wert)) << "\"" << fall.text << "\" gives " << wert;
    EXPECT_EQ(io.EingabeGueltig(), fall.gueltig) << "\"" << fall.text << "\"";
  }
}

constexpr double kUnendlich = std::numeric_limits<double>::infinity();

TEST(Wandeln, Double) {
  pruefe<double>([](const EinUndAusgabe& io, const std::string& text) { return io.WandleDouble(text); },
                 {
                     {"5", 5, true},
                     {" 5", -1, false},
                     {"-3.5", -3.5, true},
                     {"5abc", -1, false},
                     {".5", .5, true},
                     {"3,5", -1, false},
                     {"1E+2", 1E+2, true},
                     {"5 ", -1, false},
                     {"0x1.8p3", 0x1.8p3, true},
                     {"0x1.8", -1, false},
                     {"1_000", 1000, true},
                     {"1__000", -1, false},
                     {"-1", -1, true},
                     {"5\n", -1, false},
                     {"-0", -0.0, true},
                     {"5\r", -1, false},
                     {"1e-400", 0.0, true},
                     {"1e400", -1, false},
                     {"-Infinity", -kUnendlich, true},
                     {"+nan", -1, false},
                     {"NaN", std::numeric_limits<double>::quiet_NaN(), true},
                     {"", -1, false},
                     {"0.1", 0.1, true},
                     {"5\0"s, -1, false},
                 });
}

TEST(Wandeln, Float) {
  pruefe<float>([](const EinUndAusgabe& io, const std::string& text) { return io.WandleFloat(text); },
                {
                    {"0.1", 0.1f, true},
                    {"1e39", -1, false},
                    // Just above the midpoint of two floats, which a rounding
                    // to double first would make a tie.
                    {"0x1.000001000000001p0", 0x1.000001000000001p0f, true},
                    {"3.4028236e38", -1, false},
                    {"3.4028234e38", 3.4028234e38f, true},
                    {"zwei", -1, false},
                    {"-1e-46", -0.0f, true},
                    {"-1", -1, true},
                });
}

TEST(Wandeln, Integer) {
  pruefe<std::int64_t>([](const EinUndAusgabe& io, const std::string& text) { return io.WandleInteger(text); },
                       {
                           {"42", 42, true},
                           {"1.0", -1, false},
                           {"-0x1f", -0x1f, true},
                           {"1e3", -1, false},
                           {"+1_000", 1000, true},
                           {"9223372036854775808", -1, false},
                           {"9223372036854775807", std::numeric_limits<std::int64_t>::max(), true},
                           {" 7", -1, false},
                           {"-9223372036854775808", std::numeric_limits<std::int64_t>::min(), true},
                           {"7\r", -1, false},
                           {"-1", -1, true},
                           {"0x", -1, false},
                       });
}

TEST(Wandeln, Boolean) {
  pruefe<bool>([](const EinUndAusgabe& io, const std::string& text) { return io.WandleBoolean(text); },
               {
                   {"true", true, true},
                   {"ja", false, false},
                   {"TrUe", true, true},
                   {" true", false, false},
                   {"FALSE", false, true},
                   {"true\n", false, false},
                   {"false", false, true},
                   {"1", false, false},
               });
}

// The line limit is one of reading: a text longer than a line may be is
// converted as any other.
TEST(Wandeln, TexteJederLaenge) {
  const EinUndAusgabe io = New();
  const std::string nullen(70'000, '0');
  EXPECT_EQ(io.WandleDouble(nullen + "1.5"), 1.5);
  EXPECT_EQ(io.WandleDouble("1" + nullen + "e-70000"), 1);
  EXPECT_EQ(io.WandleFloat("0." + nullen + "1e70001"), 1);
  EXPECT_EQ(io.WandleInteger(nullen + "42"), 42);
  EXPECT_TRUE(io.EingabeGueltig());
}

}  // namespace
