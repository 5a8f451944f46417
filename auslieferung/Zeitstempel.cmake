# SPDX-License-Identifier: MIT
# The one time of a build: everything that carries a date (the manual pages,
# the changelog, the files in the packages) takes it from SOURCE_DATE_EPOCH,
# and where that is not set from the last commit, so that every build of one
# commit gives the same bytes, whenever and wherever it runs. A source tree
# without git (an unpacked source package) takes the time of CMakeLists.txt,
# which the package keeps.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(STATISTIK_ZEITSTEMPEL "$ENV{SOURCE_DATE_EPOCH}")
else()
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND "${GIT_EXECUTABLE}" log -1 --format=%ct
      WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}" OUTPUT_VARIABLE STATISTIK_ZEITSTEMPEL
      OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  if(NOT STATISTIK_ZEITSTEMPEL MATCHES "^[0-9]+$")
    file(TIMESTAMP "${PROJECT_SOURCE_DIR}/CMakeLists.txt" STATISTIK_ZEITSTEMPEL "%s" UTC)
  endif()
endif()
# string(TIMESTAMP) reads it from the environment.
set(ENV{SOURCE_DATE_EPOCH} "${STATISTIK_ZEITSTEMPEL}")
string(TIMESTAMP STATISTIK_DATUM "%Y-%m-%d" UTC)
string(TIMESTAMP STATISTIK_DATUM_RFC2822 "%a, %d %b %Y %H:%M:%S +0000" UTC)
string(TIMESTAMP STATISTIK_JAHR "%Y" UTC)
