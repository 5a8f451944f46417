# SPDX-License-Identifier: MIT
# A project that takes the library in (add_subdirectory, FetchContent) keeps
# its warnings to its own code: a teacher's -Wshadow -Werror for the whole
# project holds the learner's program to them, while the library's own
# sources are held to the library's own warnings only (EINUNDAUSGABE_WARNUNGEN),
# and outside its developer mode none of them is an error, so that a
# compiler newer than the library cannot stop a learner's build.
#   einUndAusgabe_ohne_fremde_warnungen()
# Called in the library's folder, before its first probe and target: it takes
# the warning options out of what that folder inherits (CMAKE_CXX_FLAGS,
# CMAKE_CXX_FLAGS_<CONFIG>, the folder's COMPILE_OPTIONS) and, outside
# developer mode, turns CMAKE_COMPILE_WARNING_AS_ERROR off, there and in the
# folders below it; every other option (optimisation, sanitizers, -stdlib=,
# hardening) stays, as it may change what the library's code is compiled to.
# The project's own folders keep all of theirs.

# einUndAusgabe_ohne_warnungsoptionen(OPTIONEN MSVC ERGEBNIS): the list of
# options without those that ask for warnings or make them errors, in the
# words of GCC and clang (-W..., -w, -pedantic) and, with MSVC true, of MSVC's
# compilers too (/W4, /WX, /wd4996 ...). -Wl, -Wa and -Wp with a comma pass
# options on to the linker, assembler and preprocessor and stay. An option of
# a generator expression of its own ($<$<CONFIG:Debug>:-Wall>) counts as the
# option inside it.
function(einUndAusgabe_ohne_warnungsoptionen optionen msvc ergebnis)
  set(uebrig)
  foreach(option IN LISTS optionen)
    set(kern "${option}")
    if(kern MATCHES "^\\$<.*:([^:]*)>$")
      set(kern "${CMAKE_MATCH_1}")
    endif()
    if(kern MATCHES "^-W([^,]([^,].*)?)?$" OR kern MATCHES "^--?(w|pedantic|pedantic-errors)$")
      continue()
    endif()
    if(msvc AND kern MATCHES "^[-/](W[0-4]|Wall|WX-?|w|w[1-4deo][0-9]+)$")
      continue()
    endif()
    list(APPEND uebrig "${option}")
  endforeach()
  set(${ergebnis} "${uebrig}" PARENT_SCOPE)
endfunction()

# A command line's flags without the warning options, or unchanged where it
# has none; the flags are split at blanks, as the compiler's command line is.
function(einUndAusgabe_flaggen_ohne_warnungen variable msvc)
  string(REGEX MATCHALL "[^ \t\r\n]+" flaggen "${${variable}}")
  einUndAusgabe_ohne_warnungsoptionen("${flaggen}" ${msvc} uebrig)
  if(NOT uebrig STREQUAL flaggen)
    list(JOIN uebrig " " uebrig)
    set(${variable} "${uebrig}" PARENT_SCOPE)
  endif()
endfunction()

macro(einUndAusgabe_ohne_fremde_warnungen)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "MSVC" OR CMAKE_CXX_COMPILER_FRONTEND_VARIANT STREQUAL "MSVC")
    set(einUndAusgabe_msvc ON)
  else()
    set(einUndAusgabe_msvc OFF)
  endif()
  set(einUndAusgabe_arten DEBUG RELEASE RELWITHDEBINFO MINSIZEREL ${CMAKE_BUILD_TYPE} ${CMAKE_CONFIGURATION_TYPES})
  string(TOUPPER "${einUndAusgabe_arten}" einUndAusgabe_arten)
  list(REMOVE_DUPLICATES einUndAusgabe_arten)
  einUndAusgabe_flaggen_ohne_warnungen(CMAKE_CXX_FLAGS ${einUndAusgabe_msvc})
  foreach(einUndAusgabe_art IN LISTS einUndAusgabe_arten)
    if(DEFINED CMAKE_CXX_FLAGS_${einUndAusgabe_art})
      einUndAusgabe_flaggen_ohne_warnungen(CMAKE_CXX_FLAGS_${einUndAusgabe_art} ${einUndAusgabe_msvc})
    endif()
  endforeach()
  get_directory_property(einUndAusgabe_optionen COMPILE_OPTIONS)
  einUndAusgabe_ohne_warnungsoptionen("${einUndAusgabe_optionen}" ${einUndAusgabe_msvc} einUndAusgabe_optionen)
  set_directory_properties(PROPERTIES COMPILE_OPTIONS "${einUndAusgabe_optionen}")
  if(NOT EINUNDAUSGABE_ENTWICKLUNG)
    set(CMAKE_COMPILE_WARNING_AS_ERROR OFF)
  endif()
  unset(einUndAusgabe_msvc)
  unset(einUndAusgabe_arten)
  unset(einUndAusgabe_art)
  unset(einUndAusgabe_optionen)
endmacro()
