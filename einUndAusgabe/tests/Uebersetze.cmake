# SPDX-License-Identifier: MIT
# Compiles one learner's program as a test, run by ctest with cmake -P:
#   -DBEFEHL=compiler|argument|...   the compiler call, its parts split by |
#   -DERWARTET=stille                must compile without a single diagnostic
#   -DERWARTET=fehler -DMUSTER=...   must fail with one error, and the
#                                    first lines of its messages match every
#                                    pattern of MUSTER (split by |)
#   -DERWARTET=wie -DVERGLEICH=...   must compile, with no diagnostic but
#                                    those of the call VERGLEICH (split by |),
#                                    wherever that compiles: the same program
#                                    with only the standard headers in place
#                                    of the library
#   -DBINDEN=linker|argument|...     with stille and wie: then links the program
#                                    (split by |), which must succeed
#   -DLAUF=[starter|]program         with stille and wie: then runs the program built,
#                                    which must end with status 0 and write
#                                    -DAUSGABE=... to standard output
cmake_minimum_required(VERSION 3.25)

# The lines a learner reads first; a message further down is missed.
set(erste_zeilen 10)

function(uebersetze ergebnis ausgabe befehl)
  string(REPLACE "|" ";" befehl "${befehl}")
  execute_process(COMMAND ${befehl} RESULT_VARIABLE status OUTPUT_VARIABLE aus ERROR_VARIABLE fehler)
  set(${ergebnis} "${status}" PARENT_SCOPE)
  set(${ausgabe} "${aus}${fehler}" PARENT_SCOPE)
endfunction()

# What the compiler may say: nothing, or for wie what it says to the same
# program with the standard headers alone.
set(erlaubt "")
if(ERWARTET STREQUAL "wie")
  uebersetze(vergleich erlaubt "${VERGLEICH}")
  if(NOT vergleich EQUAL 0)
    message(STATUS "Not even the standard headers alone take it; nothing to compare")
    return()
  endif()
endif()

uebersetze(status meldungen "${BEFEHL}")
if(ERWARTET STREQUAL "stille" OR ERWARTET STREQUAL "wie")
  if(NOT status EQUAL 0 OR NOT meldungen STREQUAL erlaubt)
    message(FATAL_ERROR "expected to compile without a diagnostic of its own (status ${status}):\n${meldungen}")
  endif()
  if(BINDEN)
    uebersetze(status meldungen "${BINDEN}")
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "expected to link (status ${status}):\n${meldungen}")
    endif()
  endif()
  if(LAUF)
    string(REPLACE "|" ";" lauf "${LAUF}")
    if(CMAKE_HOST_WIN32)
      set(nichts NUL)
    else()
      set(nichts /dev/null)
    endif()
    execute_process(COMMAND ${lauf} INPUT_FILE "${nichts}" RESULT_VARIABLE status OUTPUT_VARIABLE ausgabe)
    if(NOT status EQUAL 0 OR NOT ausgabe STREQUAL "${AUSGABE}")
      message(FATAL_ERROR "the program ended with ${status} and wrote \"${ausgabe}\" instead of \"${AUSGABE}\"")
    endif()
  endif()
elseif(ERWARTET STREQUAL "fehler")
  if(status EQUAL 0)
    message(FATAL_ERROR "expected to fail, but it compiled:\n${meldungen}")
  endif()
  # One mistake, one message: a second error would hide the first.
  string(REGEX MATCHALL "error: " fehlerzeilen "${meldungen}")
  list(LENGTH fehlerzeilen fehlerzahl)
  if(NOT fehlerzahl EQUAL 1)
    message(FATAL_ERROR "expected one error, but there are ${fehlerzahl}:\n${meldungen}")
  endif()
  # The messages hold semicolons, so they are cut as a string, not a list.
  set(anfang "")
  set(rest "${meldungen}")
  foreach(zeile RANGE 1 ${erste_zeilen})
    string(FIND "${rest}" "\n" ende)
    if(ende EQUAL -1)
      string(APPEND anfang "${rest}")
      break()
    endif()
    math(EXPR ende "${ende} + 1")
    string(SUBSTRING "${rest}" 0 ${ende} teil)
    string(APPEND anfang "${teil}")
    string(SUBSTRING "${rest}" ${ende} -1 rest)
  endforeach()
  string(REPLACE "|" ";" muster "${MUSTER}")
  foreach(einzeln ${muster})
    if(NOT anfang MATCHES "${einzeln}")
      message(FATAL_ERROR "the first ${erste_zeilen} lines do not match \"${einzeln}\":\n${anfang}")
    endif()
  endforeach()
else()
  message(FATAL_ERROR "ERWARTET must be stille, fehler or wie")
endif()
