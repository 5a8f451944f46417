# SPDX-License-Identifier: MIT
# Writes the English manual page: the frame of EinUndAusgabe.3.in with each
# line "@REGELN Kopf.h@" replaced by the rules that the public header states
# in its comments, so that each rule stands once in English, in the header.
#   cmake -DVORLAGE=EinUndAusgabe.3.in -DKOEPFE=<folder of the headers>
#         -DZIEL=EinUndAusgabe.3 -DDATUM=2026-01-31 -DVERSION=1.2.3 -P Handbuch.cmake
#
# What is taken from a header: its first comment, after the licence line, as
# the section's text; then each comment that stands directly before a
# declaration a program may use (in the class EinUndAusgabe, in the
# namespace einUndAusgabe, or outside any), as an entry named by that
# declaration. Comments in einUndAusgabe::intern, in other classes and in
# function bodies are the library's own and stay out.
#
# The comments are plain text: "//" and one blank, an empty "//" between
# paragraphs, list items that start with "- " and go on indented by two
# blanks, and code indented by two blanks or more after a paragraph.
cmake_minimum_required(VERSION 3.25)

# The characters beyond ASCII that the comments may hold, with the roff
# escape of each; any other stops the build with its line, as a page must
# not carry bytes that its reader's locale may show wrongly.
set(zeichen "ä=\\(:a" "ö=\\(:o" "ü=\\(:u" "Ä=\\(:A" "Ö=\\(:O" "Ü=\\(:U" "ß=\\(ss" "é=\\('e"
  "€=\\(Eu" "–=\\(en" "—=\\(em" "…=.\\|.\\|." "„=\\(Bq" "“=\\(lq" "”=\\(rq" "‘=\\(oq" "’=\\(cq" "×=\\(mu")

# Lists here hold lines: a ";" or a bracket in a line would split it or join
# it with the next, so they stand in for each other while the lines are lists.
set(semikolon "<SEMIKOLON>")
set(auf "<AUF>")
set(zu "<ZU>")

function(als_zeilen text ergebnis)
  string(REPLACE ";" "${semikolon}" text "${text}")
  string(REPLACE "[" "${auf}" text "${text}")
  string(REPLACE "]" "${zu}" text "${text}")
  string(REGEX REPLACE "\n$" "" text "${text}")
  string(REPLACE "\n" ";" text "${text}")
  set(${ergebnis} "${text}" PARENT_SCOPE)
endfunction()

function(als_text zeile ergebnis)
  string(REPLACE "${semikolon}" ";" zeile "${zeile}")
  string(REPLACE "${auf}" "[" zeile "${zeile}")
  string(REPLACE "${zu}" "]" zeile "${zeile}")
  set(${ergebnis} "${zeile}" PARENT_SCOPE)
endfunction()

# One line of a comment as roff text: backslashes and minus signs escaped.
function(als_roff zeile ort ergebnis)
  als_text("${zeile}" zeile)
  string(REPLACE "\\" "\\e" zeile "${zeile}")
  string(REPLACE "-" "\\-" zeile "${zeile}")
  foreach(paar ${zeichen})
    string(REGEX MATCH "^[^=]+" ein "${paar}")
    string(LENGTH "${ein}=" laenge)
    string(SUBSTRING "${paar}" ${laenge} -1 aus)
    string(REPLACE "${ein}" "${aus}" zeile "${zeile}")
  endforeach()
  if(zeile MATCHES "[^ -~]")
    message(FATAL_ERROR "${ort}: a character that the manual page has no escape for (Handbuch.cmake lists them): ${zeile}")
  endif()
  set(${ergebnis} "${zeile}" PARENT_SCOPE)
endfunction()

# A dot or quote at the start of an output line would be read as a request.
macro(schuetze_anfang zeile)
  if(${zeile} MATCHES "^[.']")
    set(${zeile} "\\&${${zeile}}")
  endif()
endmacro()

# The roff of a comment's lines (without "//"), the first of them line
# anfang of the header kopf, as a section's text (absatz .PP) or as an
# entry's (absatz .IP, which keeps the entry's indent).
function(als_absaetze zeilen kopf anfang absatz ergebnis)
  set(aus "")
  set(nummer ${anfang})
  set(offen "")  # the block the last line was in: text, liste or code
  set(leer OFF)  # whether an empty line came after it
  foreach(zeile IN LISTS zeilen)
    set(ort "${kopf}:${nummer}")
    math(EXPR nummer "${nummer} + 1")
    # A REGEX REPLACE with "^" would take off every blank, not just the first.
    if(zeile MATCHES "^ (.*)$")
      set(zeile "${CMAKE_MATCH_1}")
    endif()
    if(zeile STREQUAL "")
      set(leer ON)
      continue()
    endif()
    als_roff("${zeile}" "${ort}" roff)
    if(zeile MATCHES "^- ")
      set(art liste)
      string(SUBSTRING "${roff}" 3 -1 roff)
    elseif(zeile MATCHES "^  " AND offen STREQUAL "liste" AND NOT leer)
      set(art weiter)  # the list item goes on
      string(STRIP "${roff}" roff)
    elseif(zeile MATCHES "^  ")
      set(art code)
      string(SUBSTRING "${roff}" 2 -1 roff)
    else()
      set(art text)
    endif()
    schuetze_anfang(roff)

    # What the line does not go on with ends; a new block begins.
    if(offen STREQUAL "code" AND NOT art STREQUAL "code")
      string(APPEND aus ".EE\n.RE\n")
    elseif(offen STREQUAL "liste" AND NOT art MATCHES "^(liste|weiter)$")
      string(APPEND aus ".RE\n")
    endif()
    if(art STREQUAL "liste")
      if(NOT offen STREQUAL "liste")
        string(APPEND aus ".RS\n")
      endif()
      string(APPEND aus ".IP \\(bu 2\n")
    elseif(art STREQUAL "code" AND offen STREQUAL "code" AND leer)
      string(APPEND aus "\\&\n")  # an empty line within the code
    elseif(art STREQUAL "code" AND NOT offen STREQUAL "code")
      # Code stands apart, in an entry at the entry's indent, in a section a
      # little in.
      if(absatz STREQUAL ".IP")
        string(APPEND aus ".sp\n.RS\n.EX\n")
      else()
        string(APPEND aus ".PP\n.RS 2\n.EX\n")
      endif()
    elseif(art STREQUAL "text" AND (leer OR offen MATCHES "^(liste|code)$"))
      string(APPEND aus "${absatz}\n")
    endif()
    string(APPEND aus "${roff}\n")
    if(NOT art STREQUAL "weiter")
      set(offen "${art}")
    endif()
    set(leer OFF)
  endforeach()
  if(offen STREQUAL "code")
    string(APPEND aus ".EE\n.RE\n")
  elseif(offen STREQUAL "liste")
    string(APPEND aus ".RE\n")
  endif()
  set(${ergebnis} "${aus}" PARENT_SCOPE)
endfunction()

# The name of an entry, from its declaration: a function with the names of
# its parameters ("Zufall(von, bis)", "FormatiertAusgeben(format, werte...)"),
# a class, a constant or an alias by its name.
function(eintragsname deklaration ergebnis)
  als_text("${deklaration}" deklaration)
  if(deklaration MATCHES "^(class|struct) +([A-Za-z_][A-Za-z0-9_]*)")
    set(name "${CMAKE_MATCH_2}")
  elseif(deklaration MATCHES "^using +([A-Za-z_][A-Za-z0-9_]*)")
    set(name "${CMAKE_MATCH_1}")
  elseif(deklaration MATCHES "^[^(]*[ ]([A-Za-z_][A-Za-z0-9_]*) *=")
    set(name "${CMAKE_MATCH_1}")
  elseif(deklaration MATCHES "^[^(]*[ *&]([A-Za-z_][A-Za-z0-9_]*)[(](.*)[)][^)]*$")
    set(name "${CMAKE_MATCH_1}")
    set(parameter "${CMAKE_MATCH_2}")
    # Commas within <> belong to a type.
    string(REGEX REPLACE "<[^<>]*>" "" parameter "${parameter}")
    string(REPLACE "," ";" parameter "${parameter}")
    set(namen)
    foreach(teil IN LISTS parameter)
      string(REGEX REPLACE " *=.*$" "" teil "${teil}")
      if(teil MATCHES "([A-Za-z_][A-Za-z0-9_]*) *$")
        # The headers end their own names in an underscore, so that a
        # program's macros cannot touch them; the page names the parameter.
        string(REGEX REPLACE "_$" "" pname "${CMAKE_MATCH_1}")
        if(teil MATCHES "[.][.][.]")
          string(APPEND pname "...")
        endif()
        list(APPEND namen "${pname}")
      endif()
    endforeach()
    list(JOIN namen ", " namen)
    string(APPEND name "(${namen})")
  else()
    message(FATAL_ERROR "no name found in the declaration '${deklaration}'")
  endif()
  set(${ergebnis} "${name}" PARENT_SCOPE)
endfunction()

# The rules of one header as roff.
function(regeln_aus kopf ergebnis)
  file(READ "${KOEPFE}/${kopf}" text)
  als_zeilen("${text}" zeilen)
  list(LENGTH zeilen anzahl)
  set(aus "")
  set(ebenen)         # the open braces: namespace:NAME, class:NAME, block
  set(oeffentlich)    # for each open class, whether its members are public
  set(kommentar)      # the comment just read, without "//"
  set(anfang "")      # the number of its first line
  set(erster ON)      # the header's first comment is still to come
  set(i 0)
  while(i LESS anzahl)
    list(GET zeilen ${i} zeile)
    math(EXPR nummer "${i} + 1")
    math(EXPR i "${i} + 1")
    string(STRIP "${zeile}" ohne_rand)
    if(ohne_rand MATCHES "^// SPDX-License-Identifier")
      continue()
    endif()
    if(ohne_rand MATCHES "^//(.*)$")
      if(anfang STREQUAL "")
        set(anfang ${nummer})
      endif()
      list(APPEND kommentar "${CMAKE_MATCH_1}")
      continue()
    endif()
    if(kommentar AND erster)
      als_absaetze("${kommentar}" "${kopf}" ${anfang} ".PP" teil)
      string(APPEND aus "${teil}")
      set(erster OFF)
      set(kommentar)
      set(anfang "")
    endif()

    # Where the line stands: documented are the class EinUndAusgabe's public
    # members and what stands in the namespace einUndAusgabe or outside any.
    set(dokumentiert ON)
    set(namensraum "")
    set(k 0)
    foreach(ebene IN LISTS ebenen)
      list(GET oeffentlich ${k} offen)
      math(EXPR k "${k} + 1")
      if(ebene STREQUAL "namespace:einUndAusgabe")
        set(namensraum "einUndAusgabe::")
      elseif(NOT (ebene STREQUAL "class:EinUndAusgabe" AND offen))
        set(dokumentiert OFF)
      endif()
    endforeach()

    # A comment right before a declaration there is that declaration's entry.
    if(kommentar AND dokumentiert AND NOT ohne_rand STREQUAL "" AND NOT ohne_rand MATCHES "^(#|namespace |}|public:|private:|protected:)")
      set(deklaration "${ohne_rand}")
      set(j ${i})
      while(deklaration MATCHES "^(template|requires)" OR NOT deklaration MATCHES "(${semikolon}|{)")
        if(deklaration MATCHES "^(template|requires)")
          set(deklaration "")
        endif()
        if(j GREATER_EQUAL anzahl)
          break()
        endif()
        list(GET zeilen ${j} weiter)
        string(STRIP "${weiter}" weiter)
        string(STRIP "${deklaration} ${weiter}" deklaration)
        math(EXPR j "${j} + 1")
      endwhile()
      eintragsname("${deklaration}" name)
      als_absaetze("${kommentar}" "${kopf}" ${anfang} ".IP" teil)
      string(APPEND aus ".TP\n.B \"${namensraum}${name}\"\n${teil}")
    endif()
    set(kommentar)
    set(anfang "")

    # The braces of the line, outside texts and characters and a comment at its end.
    string(REGEX REPLACE "\"([^\"\\\\]|\\\\.)*\"" "\"\"" code "${ohne_rand}")
    string(REGEX REPLACE "'([^'\\\\]|\\\\.)*'" "''" code "${code}")
    string(REGEX REPLACE "//.*$" "" code "${code}")
    set(art "block")
    set(offen OFF)
    if(code MATCHES "^namespace +([A-Za-z_:]+) *{")
      set(art "namespace:${CMAKE_MATCH_1}")
      set(offen ON)
    elseif(code MATCHES "^(class|struct) +([A-Za-z_][A-Za-z0-9_]*)[^{${semikolon}]*{")
      set(art "class:${CMAKE_MATCH_2}")
      if(CMAKE_MATCH_1 STREQUAL "struct")
        set(offen ON)
      else()
        set(offen OFF)
      endif()
    endif()
    if(code MATCHES "^(public|private|protected):" AND ebenen)
      list(LENGTH oeffentlich tiefe)
      math(EXPR letzte "${tiefe} - 1")
      list(REMOVE_AT oeffentlich ${letzte})
      if(CMAKE_MATCH_1 STREQUAL "public")
        list(APPEND oeffentlich ON)
      else()
        list(APPEND oeffentlich OFF)
      endif()
    endif()
    string(REGEX MATCHALL "[{}]" klammern "${code}")
    foreach(klammer IN LISTS klammern)
      if(klammer STREQUAL "{")
        list(APPEND ebenen "${art}")
        list(APPEND oeffentlich ${offen})
        set(art "block")
        set(offen OFF)
      elseif(ebenen)
        list(POP_BACK ebenen)
        list(POP_BACK oeffentlich)
      endif()
    endforeach()
  endwhile()
  set(${ergebnis} "${aus}" PARENT_SCOPE)
endfunction()

file(READ "${VORLAGE}" vorlage)
string(REPLACE "@DATUM@" "${DATUM}" vorlage "${vorlage}")
string(REPLACE "@VERSION@" "${VERSION}" vorlage "${vorlage}")
string(REGEX MATCHALL "@REGELN [A-Za-z0-9_./]+@" stellen "${vorlage}")
foreach(stelle IN LISTS stellen)
  string(REGEX REPLACE "^@REGELN (.*)@$" "\\1" kopf "${stelle}")
  regeln_aus("${kopf}" regeln)
  string(REGEX REPLACE "\n$" "" regeln "${regeln}")
  string(REPLACE "${stelle}" "${regeln}" vorlage "${vorlage}")
endforeach()
file(WRITE "${ZIEL}" "${vorlage}")
