# SPDX-License-Identifier: MIT
# The same bytes from every build of a commit: no path of the build machine
# in the objects, and no time stamp in a Windows program's header. Included
# before the targets, which take these options.
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
include(${PROJECT_SOURCE_DIR}/cmake/Linkeroption.cmake)

if(MSVC)
  # MSVC's compiler and linker stamp objects and programs with a hash of
  # their contents in place of the time (/Brepro). Paths are mapped by
  # clang-cl with clang's option; cl has no such option, and its objects
  # keep the build's folders (a Release program holds none of them).
  check_cxx_compiler_flag(/Brepro STATISTIK_KANN_BREPRO)
  if(STATISTIK_KANN_BREPRO)
    add_compile_options(/Brepro)
  endif()
  statistik_linkeroption(STATISTIK_KANN_BREPRO_BINDEN "/Brepro")
  check_cxx_compiler_flag("/clang:-ffile-prefix-map=a=b" STATISTIK_KANN_PFADE_ERSETZEN)
  if(STATISTIK_KANN_PFADE_ERSETZEN)
    add_compile_options("/clang:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=." "/clang:-ffile-prefix-map=${PROJECT_BINARY_DIR}=build")
  else()
    message(STATUS "This compiler maps no paths: its objects hold the build's folders")
  endif()
  return()
endif()

check_cxx_compiler_flag("-ffile-prefix-map=a=b" STATISTIK_KANN_PFADE_ERSETZEN)
if(STATISTIK_KANN_PFADE_ERSETZEN)
  add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}=." "-ffile-prefix-map=${PROJECT_BINARY_DIR}=build")
endif()
if(WIN32)
  statistik_linkeroption(STATISTIK_KANN_OHNE_ZEITSTEMPEL "--no-insert-timestamp")
  # The released program carries no symbols; strip would stamp the time anew.
  check_linker_flag(CXX "-s" STATISTIK_KANN_OHNE_SYMBOLE)
  if(STATISTIK_KANN_OHNE_SYMBOLE)
    add_link_options("$<$<CONFIG:Release,MinSizeRel>:-s>")
  endif()
endif()
