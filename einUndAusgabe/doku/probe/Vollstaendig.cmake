# SPDX-License-Identifier: MIT
# The English manual page as built: an entry for every operation that its
# synopsis lists, and for New(), so that no declaration of the headers is
# lost on the way, however their comments are written.
#   cmake -DSEITE=<built page> -P Vollstaendig.cmake
file(READ "${SEITE}" seite)
string(REGEX MATCH "\n[.]SH SYNOPSIS\n.*\n[.]EE\n" uebersicht "${seite}")
string(REGEX MATCHALL "io[.][A-Za-z]+[(]" aufrufe "${uebersicht}")
list(LENGTH aufrufe anzahl)
if(anzahl LESS 16)
  message(FATAL_ERROR "the synopsis lists ${anzahl} operations, not the 16 of the class")
endif()
set(fehlend)
foreach(aufruf ${aufrufe} "io.New(")
  string(REGEX REPLACE "^io[.]" "" name "${aufruf}")
  string(FIND "${seite}" ".B \"${name}" stelle)
  if(stelle EQUAL -1)
    list(APPEND fehlend "${name})")
  endif()
endforeach()
if(fehlend)
  message(FATAL_ERROR "no entry in the page for: ${fehlend}")
endif()
