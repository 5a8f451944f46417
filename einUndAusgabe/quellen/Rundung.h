// SPDX-License-Identifier: MIT
// The one correctly rounded step of the converter, behind a plain interface
// with two builds: RundungStandard.cpp hands it to std::from_chars, and
// RundungErsatz.cpp serves standard libraries without floating-point
// from_chars (libc++ before version 20, as on macOS and FreeBSD). The build
// picks one by a check at configure time.
#pragma once

#include <cstdint>
#include <string_view>

namespace einUndAusgabe::quellen {

// The nearest T (double or float) to the digits read as one integer times
// 10^exponent (RundeDezimal) or 2^exponent (RundeHexadezimal), ties to even:
// infinity beyond the largest finite T, and zero or a subnormal value below
// the smallest normal one. The digits are ASCII digits of their base, at
// least one and none of them a leading zero; the caller has made sure that the
// value lies within a few powers of the base of the range of T.
template <class T>
T RundeDezimal(std::string_view ziffern, std::int64_t exponent);

template <class T>
T RundeHexadezimal(std::string_view ziffern, std::int64_t exponent);

}  // namespace einUndAusgabe::quellen
