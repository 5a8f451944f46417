# SPDX-License-Identifier: MIT
# What the platform offers the library, found by trying it at configure time
# rather than guessed from the system's name (Probe.cmake). Every probe is
# built as C++20, as the library is, whatever the project around it asks for.
# A configuration the library cannot build in stops with what its probes saw.
include(${CMAKE_CURRENT_LIST_DIR}/Probe.cmake)

# The console: POSIX read, write and poll where they are, else the standard
# handles of Windows, with the console's own calls for UTF-16.
einUndAusgabe_probe(EINUNDAUSGABE_HAT_POSIX [[
#include <poll.h>
#include <unistd.h>
int main() {
  pollfd abfrage{STDIN_FILENO, POLLIN, 0};
  char zeichen = 0;
  return static_cast<int>(::poll(&abfrage, 1, 0) + ::read(STDIN_FILENO, &zeichen, 0) + ::write(STDOUT_FILENO, &zeichen, 0));
}]])
einUndAusgabe_probe(EINUNDAUSGABE_HAT_WINDOWS [[
#include <windows.h>
int main() {
  DWORD anzahl = 0;
  char zeichen = 0;
  wchar_t einheit = 0;
  const HANDLE ein = ::GetStdHandle(STD_INPUT_HANDLE);
  const HANDLE aus = ::GetStdHandle(STD_OUTPUT_HANDLE);
  return ::ReadFile(ein, &zeichen, 0, &anzahl, nullptr) && ::WriteFile(aus, &zeichen, 0, &anzahl, nullptr) &&
         ::GetConsoleMode(ein, &anzahl) && ::ReadConsoleW(ein, &einheit, 0, &anzahl, nullptr) &&
         ::WriteConsoleW(aus, &einheit, 0, &anzahl, nullptr) ? 0 : 1;
}]])
if(EINUNDAUSGABE_HAT_POSIX)
  set(EINUNDAUSGABE_KANAELE StandardkanaelePosix.cpp)
elseif(EINUNDAUSGABE_HAT_WINDOWS)
  set(EINUNDAUSGABE_KANAELE StandardkanaeleWindows.cpp)
else()
  einUndAusgabe_gesehen(EINUNDAUSGABE_HAT_POSIX posix)
  einUndAusgabe_gesehen(EINUNDAUSGABE_HAT_WINDOWS windows)
  message(FATAL_ERROR "The console needs POSIX read, write and poll, or the ReadFile, WriteFile, ReadConsoleW and "
                      "WriteConsoleW of Windows. The probe of POSIX saw:${posix}\nThe probe of Windows saw:${windows}")
endif()

# Numbers are rounded by std::from_chars where the standard library has it for
# double and float, and otherwise by strtod_l in the C locale with an exact
# hexadecimal path of the library's own (RundungErsatz.cpp). The standard
# library's from_chars is not used where the target's own arithmetic rounds
# doubles twice (x87): the prebuilt standard library was compiled for that
# arithmetic, and its fast path then misrounds some decimals.
einUndAusgabe_probe(EINUNDAUSGABE_HAT_FROM_CHARS [[
#include <charconv>
int main() {
  const char text[] = "1.5";
  double d = 0;
  float f = 0;
  return std::from_chars(text, text + 3, d).ec == std::errc{} && std::from_chars(text, text + 3, f).ec == std::errc{} ? 0 : 1;
}]])
einUndAusgabe_probe(EINUNDAUSGABE_HAT_STRTOD_L [[
#include <locale.h>
#include <stdlib.h>
#if __has_include(<xlocale.h>)
#include <xlocale.h>
#endif
int main() {
  const locale_t c = newlocale(LC_ALL_MASK, "C", (locale_t)0);
  return strtod_l("1.5", 0, c) == 1.5 && strtof_l("1.5", 0, c) == 1.5f ? 0 : 1;
}]])
include(${CMAKE_CURRENT_LIST_DIR}/DoubleGenau.cmake)
einUndAusgabe_double_genau(EINUNDAUSGABE_DOUBLE_GENAU)
if(EINUNDAUSGABE_HAT_FROM_CHARS AND EINUNDAUSGABE_DOUBLE_GENAU AND NOT EINUNDAUSGABE_OHNE_FROM_CHARS)
  set(EINUNDAUSGABE_RUNDUNG RundungStandard.cpp)
elseif(EINUNDAUSGABE_HAT_STRTOD_L)
  set(EINUNDAUSGABE_RUNDUNG RundungErsatz.cpp)
else()
  # Why std::from_chars is not taken, and what the probe of strtod_l saw.
  if(NOT EINUNDAUSGABE_HAT_FROM_CHARS)
    einUndAusgabe_gesehen(EINUNDAUSGABE_HAT_FROM_CHARS gesehen)
    set(warum "the probe of std::from_chars saw:${gesehen}")
  elseif(NOT EINUNDAUSGABE_DOUBLE_GENAU)
    einUndAusgabe_gesehen(EINUNDAUSGABE_DOUBLE_GENAU gesehen)
    string(CONCAT warum "std::from_chars is there, but it rounds correctly only where each double operation is "
                        "rounded once, to double, and the probe of FLT_EVAL_METHOD saw:${gesehen}")
  else()
    set(warum "std::from_chars is there, but EINUNDAUSGABE_OHNE_FROM_CHARS is on")
  endif()
  # MSVC's runtime names them _strtod_l and _create_locale.
  einUndAusgabe_gesehen(EINUNDAUSGABE_HAT_STRTOD_L strtod_l)
  message(FATAL_ERROR "Converting numbers needs std::from_chars for double and float, or strtod_l, strtof_l and "
                      "newlocale: ${warum}\nThe probe of strtod_l saw:${strtod_l}")
endif()
message(STATUS "EinUndAusgabe: numbers are rounded by ${EINUNDAUSGABE_RUNDUNG}, the console is ${EINUNDAUSGABE_KANAELE}")

# A long double is written with std::to_chars where the standard library
# writes it at its own precision. libc++ writes it as the nearest double, and
# there the library finds its digits through streams in the C locale. Found
# by writing the long double next above 1, which such a library writes as "1";
# a build for another system, which cannot run the check, trusts to_chars.
include(CheckCXXSourceRuns)
function(einUndAusgabe_to_chars_lang_genau ergebnis)
  if(CMAKE_CROSSCOMPILING)
    set(${ergebnis} ON PARENT_SCOPE)
    return()
  endif()
  # As C++20, for the function alone.
  set(CMAKE_CXX_STANDARD 20)
  check_cxx_source_runs([[
#include <charconv>
#include <cmath>
int main() {
  char text[64];
  const std::to_chars_result erg = std::to_chars(text, text + sizeof text, std::nextafter(1.0L, 2.0L));
  return erg.ec == std::errc{} && erg.ptr - text > 1 ? 0 : 1;
}]] ${ergebnis})
endfunction()
einUndAusgabe_to_chars_lang_genau(EINUNDAUSGABE_TO_CHARS_LANG_GENAU)

# Whether the C library holds the stack protector's runtime (glibc and macOS
# do; with MinGW it is libssp, which -fstack-protector brings at link time).
einUndAusgabe_probe(EINUNDAUSGABE_STACK_PROTECTOR_IN_LIBC
  [[extern "C" void __stack_chk_fail(); int main() { __stack_chk_fail(); }]])
