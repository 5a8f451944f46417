# SPDX-License-Identifier: MIT
# The library taken into a small project with add_subdirectory, as a
# learner's project takes it: that project gets the library alone, with
# CTest as without, and the library's tests only in its developer mode.
# Configures the project once per case with the build's compiler and
# generator, and compares the targets it sees.
#   cmake -DBIBLIOTHEK=<the library's folder> -DORDNER=<a folder to work in>
#         -DGENERATOR=... -DMAKE=... -DCXX=... [-DCXXFLAGS=...] [-DBINDEN=...]
#         [-DGOOGLETEST=...] -P Einbinden.cmake
cmake_minimum_required(VERSION 3.25)

# The targets looked for; each case names those it must have.
set(ziele einUndAusgabe EinUndAusgabe::EinUndAusgabe einUndAusgabe_quellen einUndAusgabeTest einUndAusgabe_handbuch)

# einbinden(NAME CTEST ERWARTET [-DOPTION=WERT...]): the project with or
# without include(CTest), configured with the options, must see exactly the
# targets of ERWARTET (split by |).
function(einbinden name ctest erwartet)
  set(projekt "${ORDNER}/${name}")
  file(REMOVE_RECURSE "${projekt}")
  set(vorher "")
  if(ctest)
    set(vorher "include(CTest)\n")
  endif()
  file(WRITE "${projekt}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.25)
project(nimmt LANGUAGES CXX)
${vorher}add_subdirectory(\"${BIBLIOTHEK}\" einUndAusgabe)
set(gesehen)
foreach(ziel ${ziele})
  if(TARGET \${ziel})
    list(APPEND gesehen \${ziel})
  endif()
endforeach()
list(JOIN gesehen | gesehen)
message(STATUS \"Ziele: \${gesehen}\")
")
  execute_process(COMMAND "${CMAKE_COMMAND}" -S "${projekt}" -B "${projekt}/bau" -G "${GENERATOR}"
      "-DCMAKE_MAKE_PROGRAM=${MAKE}" "-DCMAKE_CXX_COMPILER=${CXX}" "-DCMAKE_CXX_FLAGS=${CXXFLAGS}"
      "-DCMAKE_EXE_LINKER_FLAGS=${BINDEN}" "-DEINUNDAUSGABE_GOOGLETEST_QUELLEN=${GOOGLETEST}" ${ARGN}
    RESULT_VARIABLE status OUTPUT_VARIABLE ausgabe ERROR_VARIABLE ausgabe)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${name}: the project does not configure:\n${ausgabe}")
  endif()
  string(REGEX MATCH "-- Ziele: ([^\n]*)" gefunden "${ausgabe}")
  if(NOT CMAKE_MATCH_1 STREQUAL erwartet)
    message(FATAL_ERROR "${name}: the project sees the targets \"${CMAKE_MATCH_1}\", not \"${erwartet}\"")
  endif()
  message(STATUS "${name}: ${erwartet}")
  file(REMOVE_RECURSE "${projekt}")
endfunction()

set(bibliothek "einUndAusgabe|EinUndAusgabe::EinUndAusgabe")
set(mit_tests "${bibliothek}|einUndAusgabe_quellen|einUndAusgabeTest")
einbinden(nichts OFF "${bibliothek}")
einbinden(mit-ctest ON "${bibliothek}")
einbinden(entwicklung OFF "${mit_tests}" -DEINUNDAUSGABE_ENTWICKLUNG=ON)
einbinden(entwicklung-mit-ctest ON "${mit_tests}" -DEINUNDAUSGABE_ENTWICKLUNG=ON)
einbinden(entwicklung-ohne-tests ON "${bibliothek}" -DEINUNDAUSGABE_ENTWICKLUNG=ON -DBUILD_TESTING=OFF)
einbinden(nur-tests OFF "${mit_tests}" -DEINUNDAUSGABE_TESTS=ON)
einbinden(installieren OFF "${bibliothek}|einUndAusgabe_handbuch" -DEINUNDAUSGABE_INSTALLIEREN=ON)
