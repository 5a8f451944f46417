# SPDX-License-Identifier: MIT
# einUndAusgabe_probe(ERGEBNIS QUELLE): whether the C++ source QUELLE
# compiles and links for the target, as C++20 (some compilers default to
# C++14, MSVC's among them, where <charconv> holds no floating point), with
# the build's flags and CMAKE_REQUIRED_FLAGS. The answer is cached as
# ERGEBNIS; where it is no, what the compiler or linker said, its lines of
# errors, is cached too, so that a message built on the probe says what it
# saw rather than guess a cause:
#   einUndAusgabe_gesehen(ERGEBNIS TEXT)
# gives them in TEXT, one indented line each.
include_guard(GLOBAL)
function(einUndAusgabe_probe ergebnis quelle)
  if(DEFINED CACHE{${ergebnis}})
    return()
  endif()
  message(CHECK_START "EinUndAusgabe: ${ergebnis}")
  set(ordner "${CMAKE_BINARY_DIR}${CMAKE_FILES_DIRECTORY}/EinUndAusgabeProben")
  file(WRITE "${ordner}/${ergebnis}.cpp" "${quelle}\n")
  separate_arguments(flaggen NATIVE_COMMAND "${CMAKE_REQUIRED_FLAGS}")
  try_compile(erfolg "${ordner}/${ergebnis}" "${ordner}/${ergebnis}.cpp" COMPILE_DEFINITIONS ${flaggen}
    CXX_STANDARD 20 CXX_STANDARD_REQUIRED ON CXX_EXTENSIONS OFF OUTPUT_VARIABLE ausgabe)
  set(${ergebnis} ${erfolg} CACHE INTERNAL "EinUndAusgabe's probe ${ergebnis}")
  if(erfolg)
    message(CHECK_PASS "yes")
    return()
  endif()
  # The build tool's own lines about the failed step say nothing of the
  # cause, and the source lines that clang quotes repeat the probe.
  # A cached value holds no line breaks, and its list no semicolons.
  string(REPLACE ";" "," ausgabe "${ausgabe}")
  string(REGEX REPLACE "\r?\n" ";" zeilen "${ausgabe}")
  set(gesehen)
  foreach(zeile IN LISTS zeilen)
    string(STRIP "${zeile}" zeile)
    if(zeile MATCHES "([Ee]rror|undefined|unresolved)" AND NOT zeile MATCHES "^(FAILED:|ninja:|make|gmake|.*subcommand failed|[0-9]+ errors? generated|[0-9]+ \\|)")
      list(APPEND gesehen "${zeile}")
    endif()
  endforeach()
  if(NOT gesehen)
    set(gesehen "no line of errors, the whole output is in ${CMAKE_BINARY_DIR}${CMAKE_FILES_DIRECTORY}/CMakeError.log")
    string(REPLACE "," ";" ausgabe "${ausgabe}")
    file(APPEND "${CMAKE_BINARY_DIR}${CMAKE_FILES_DIRECTORY}/CMakeError.log" "EinUndAusgabe's probe ${ergebnis}:\n${ausgabe}\n")
  endif()
  set(${ergebnis}_GESEHEN "${gesehen}" CACHE INTERNAL "What the probe ${ergebnis} saw")
  einUndAusgabe_gesehen(${ergebnis} text)
  message(CHECK_FAIL "no:${text}")
endfunction()

function(einUndAusgabe_gesehen ergebnis text)
  list(JOIN ${ergebnis}_GESEHEN "\n    " zeilen)
  set(${text} "\n    ${zeilen}" PARENT_SCOPE)
endfunction()
