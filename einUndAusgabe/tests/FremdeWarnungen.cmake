# SPDX-License-Identifier: MIT
# The options that a project taking the library in keeps from the library's
# code (cmake/FremdeWarnungen.cmake): a table of options as the compilers'
# manuals describe them, each with what becomes of it for GCC and clang and
# for a compiler with MSVC's options, weg (it asks for warnings or makes them
# errors) or bleibt; what stays, stays in its order.
#   cmake -P FremdeWarnungen.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/FremdeWarnungen.cmake)

set(faelle
  "-Wall weg weg"
  "-Wextra weg weg"
  "-W weg weg"
  "-Wshadow=local weg weg"
  "-Wformat=2 weg weg"
  "-Weverything weg weg"
  "-Wno-c++98-compat weg weg"
  "-Werror weg weg"
  "-Werror=shadow weg weg"
  "-Wno-error weg weg"
  "-w weg weg"
  "-pedantic weg weg"
  "-pedantic-errors weg weg"
  "$<$<CONFIG:Debug>:-Wshadow> weg weg"
  "-Wl,-z,now bleibt bleibt"
  "-Wl,--as-needed bleibt bleibt"
  "-Wa,--noexecstack bleibt bleibt"
  "-Wp,-D_FORTIFY_SOURCE=2 bleibt bleibt"
  "-O2 bleibt bleibt"
  "-g bleibt bleibt"
  "-stdlib=libc++ bleibt bleibt"
  "-fsanitize=address,undefined bleibt bleibt"
  "-fstack-protector-strong bleibt bleibt"
  "$<$<NOT:$<CONFIG:Debug>>:-fstack-protector-strong> bleibt bleibt"
  "-DGRENZE=-Wall bleibt bleibt"
  "-msse2 bleibt bleibt"
  "-fdiagnostics-color=always bleibt bleibt"
  "/W4 bleibt weg"
  "/W3 bleibt weg"
  "/Wall bleibt weg"
  "/WX bleibt weg"
  "/WX- bleibt weg"
  "/wd4996 bleibt weg"
  "/we4100 bleibt weg"
  "/w14996 bleibt weg"
  "/w bleibt weg"
  "/utf-8 bleibt bleibt"
  "/EHsc bleibt bleibt"
  "/MDd bleibt bleibt"
  "/permissive- bleibt bleibt"
  "/std:c++20 bleibt bleibt")

set(alle)
set(bleibt_gnu)
set(bleibt_msvc)
foreach(fall IN LISTS faelle)
  string(REPLACE " " ";" fall "${fall}")
  list(GET fall 0 option)
  list(GET fall 1 gnu)
  list(GET fall 2 msvc)
  list(APPEND alle "${option}")
  if(gnu STREQUAL "bleibt")
    list(APPEND bleibt_gnu "${option}")
  endif()
  if(msvc STREQUAL "bleibt")
    list(APPEND bleibt_msvc "${option}")
  endif()
endforeach()

set(fehler)
foreach(dialekt gnu msvc)
  if(dialekt STREQUAL "msvc")
    set(ist_msvc ON)
  else()
    set(ist_msvc OFF)
  endif()
  einUndAusgabe_ohne_warnungsoptionen("${alle}" ${ist_msvc} uebrig)
  if(NOT uebrig STREQUAL bleibt_${dialekt})
    string(APPEND fehler "\n${dialekt}: kept\n  ${uebrig}\nnot\n  ${bleibt_${dialekt}}")
  endif()
endforeach()

# A command line: split at blanks and joined with one where an option goes,
# and left as it is, blanks and all, where none does.
set(flaggen "-O2  -Wall -DTEXT=\"a b\" -Wl,--as-needed -Werror")
einUndAusgabe_flaggen_ohne_warnungen(flaggen OFF)
if(NOT flaggen STREQUAL "-O2 -DTEXT=\"a b\" -Wl,--as-needed")
  string(APPEND fehler "\nthe flags with warnings became [${flaggen}]")
endif()
set(flaggen " -O2  -g ")
einUndAusgabe_flaggen_ohne_warnungen(flaggen OFF)
if(NOT flaggen STREQUAL " -O2  -g ")
  string(APPEND fehler "\nthe flags without warnings became [${flaggen}]")
endif()

if(fehler)
  message(FATAL_ERROR "${fehler}")
endif()
list(LENGTH alle anzahl)
message(STATUS "${anzahl} options, each kept or taken out as its compiler means it")
