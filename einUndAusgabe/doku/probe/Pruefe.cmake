# SPDX-License-Identifier: MIT
# The generator of the English manual page on a header of every comment
# style the public headers use (Probe.h), against the page written out by
# hand from the rules in Handbuch.cmake (Probe.3): what stands where, which
# comments stay out, and what is escaped. Probe.h holds every character of
# the generator's escape table, and a formatter (groff or mandoc, where one
# is installed) shows each of them as it stands there. On a header with a
# character it has no escape for (Fehler.h), the generator stops and names
# that character's line.
#   cmake -DHANDBUCH=Handbuch.cmake -DZIEL=<file> -P Pruefe.cmake
set(probe "${CMAKE_CURRENT_LIST_DIR}")
execute_process(COMMAND "${CMAKE_COMMAND}" "-DVORLAGE=${probe}/Probe.3.in" "-DKOEPFE=${probe}"
  "-DZIEL=${ZIEL}" -DDATUM=2026-01-01 -DVERSION=1.0 -P "${HANDBUCH}" RESULT_VARIABLE ergebnis)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "the generator failed")
endif()
file(READ "${ZIEL}" erhalten)
file(READ "${probe}/Probe.3" erwartet)
if(NOT erhalten STREQUAL erwartet)
  message(FATAL_ERROR "the page differs from Probe.3:\n${erhalten}")
endif()

# Every character of the escape table stands in the line of Probe.h that
# lists them.
file(READ "${HANDBUCH}" generator)
string(REGEX MATCH "\nset[(]zeichen ([^\n]*(\n  [^\n]*)*)[)]\n" tabelle "${generator}")
string(REGEX MATCHALL "\"[^=\"]+=" eintraege "${CMAKE_MATCH_1}")
file(READ "${probe}/Probe.h" probetext)
string(REGEX MATCH "Every character with an escape: [^\n]*" zeichenzeile "${probetext}")
string(REGEX MATCH "Brackets [^\n]*" klammerzeile "${probetext}")
set(fehlend)
foreach(eintrag ${eintraege})
  string(REGEX REPLACE "^\"(.*)=$" "\\1" zeichen "${eintrag}")
  string(FIND "${zeichenzeile}" "${zeichen}" stelle)
  if(stelle EQUAL -1)
    list(APPEND fehlend "${zeichen}")
  endif()
endforeach()
list(LENGTH eintraege anzahl)
if(anzahl LESS 2 OR fehlend)
  message(FATAL_ERROR "Probe.h lacks characters of the escape table (${anzahl} read from Handbuch.cmake): ${fehlend}")
endif()

# A formatter shows the escaped lines as Probe.h writes them, but for the
# ellipsis, which the page writes as three dots; its lines are long enough
# for a paragraph each.
find_program(formatierer NAMES groff mandoc)
if(formatierer)
  if(formatierer MATCHES "groff$")
    set(aufruf "${formatierer}" -man -T utf8 -P -c -rLL=1000n)
  else()
    set(aufruf "${formatierer}" -T utf8 -O width=1000)
  endif()
  execute_process(COMMAND ${aufruf} "${ZIEL}" RESULT_VARIABLE ergebnis OUTPUT_VARIABLE gezeigt ERROR_VARIABLE meldungen)
  if(NOT ergebnis EQUAL 0 OR NOT meldungen STREQUAL "")
    message(FATAL_ERROR "${formatierer} takes the page with status ${ergebnis}:\n${meldungen}")
  endif()
  string(REPLACE "…" "..." zeichenzeile "${zeichenzeile}")
  string(FIND "${gezeigt}" "${zeichenzeile}" zeichenstelle)
  string(FIND "${gezeigt}" "${klammerzeile}" klammerstelle)
  if(zeichenstelle EQUAL -1 OR klammerstelle EQUAL -1)
    message(FATAL_ERROR "${formatierer} does not show \"${zeichenzeile}\" and \"${klammerzeile}\" from the page:\n${gezeigt}")
  endif()
else()
  message(STATUS "Neither groff nor mandoc is installed: the page is not shown")
endif()

# The character without an escape, by the number of its line in Fehler.h.
file(READ "${probe}/Fehler.h" fehlerkopf)
string(FIND "${fehlerkopf}" "ç" stelle)
string(SUBSTRING "${fehlerkopf}" 0 ${stelle} davor)
string(REGEX MATCHALL "\n" umbrueche "${davor}")
list(LENGTH umbrueche zeile)
math(EXPR zeile "${zeile} + 1")
file(WRITE "${ZIEL}-Fehler.3.in" ".TH FEHLER 3\n@REGELN Fehler.h@\n")
execute_process(COMMAND "${CMAKE_COMMAND}" "-DVORLAGE=${ZIEL}-Fehler.3.in" "-DKOEPFE=${probe}"
  "-DZIEL=${ZIEL}-Fehler.3" -DDATUM=2026-01-01 -DVERSION=1.0 -P "${HANDBUCH}"
  RESULT_VARIABLE ergebnis OUTPUT_VARIABLE ausgabe ERROR_VARIABLE ausgabe)
if(ergebnis EQUAL 0 OR NOT ausgabe MATCHES "Fehler[.]h:${zeile}: a character that the manual page has no escape for")
  message(FATAL_ERROR "the generator, on a character it has no escape for in line ${zeile} of Fehler.h, "
                      "ends with ${ergebnis}:\n${ausgabe}")
endif()
