# SPDX-License-Identifier: MIT
# The same bytes from every build of a commit: no path of the build machine
# in the objects, and no time stamp in a Windows program's header. Included
# before the targets, which take these options.
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
include(${PROJECT_SOURCE_DIR}/cmake/Linkeroption.cmake)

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
