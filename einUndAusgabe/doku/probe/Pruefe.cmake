# SPDX-License-Identifier: MIT
# The generator of the English manual page on a header of every comment
# style the public headers use (Probe.h), against the page written out by
# hand from the rules in Handbuch.cmake (Probe.3): what stands where, which
# comments stay out, and what is escaped.
#   cmake -DHANDBUCH=Handbuch.cmake -DZIEL=<file> -P Pruefe.cmake
execute_process(COMMAND "${CMAKE_COMMAND}" "-DVORLAGE=${CMAKE_CURRENT_LIST_DIR}/Probe.3.in" "-DKOEPFE=${CMAKE_CURRENT_LIST_DIR}"
  "-DZIEL=${ZIEL}" -DDATUM=2026-01-01 -DVERSION=1.0 -P "${HANDBUCH}" RESULT_VARIABLE ergebnis)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "the generator failed")
endif()
file(READ "${ZIEL}" erhalten)
file(READ "${CMAKE_CURRENT_LIST_DIR}/Probe.3" erwartet)
if(NOT erhalten STREQUAL erwartet)
  message(FATAL_ERROR "the page differs from Probe.3:\n${erhalten}")
endif()
