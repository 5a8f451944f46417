# SPDX-License-Identifier: MIT
# Hardening of the optimised builds, as Debian's build flags have it: a stack
# protector for functions with arrays, the checked variants of the C
# library's string and memory functions, and on ELF systems a relocation
# table that is made read-only at start-up. On Windows the linker's ASLR,
# DEP and high-entropy flags are on by default and are asked for anyway.
# Each option is used only where the toolchain takes it; MSVC's compiler and
# linker take theirs in their own words, and its C runtime has no checked
# variants of that kind. Included before the targets, which take these
# options.
include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(${PROJECT_SOURCE_DIR}/cmake/Linkeroption.cmake)

if(NOT STATISTIK_HAERTUNG)
  return()
endif()

set(optimiert "$<NOT:$<CONFIG:Debug>>")
if(MSVC)
  # The stack protector (cl's default) needs the runtime's static part, which
  # a program linked with it shows.
  set(CMAKE_REQUIRED_FLAGS /GS)
  check_cxx_source_compiles([[
int main(int anzahl, char** argumente) {
  char feld[64] = {};
  for (int i = 0; i < 63 && argumente[0][i] != 0; ++i) feld[i] = argumente[0][i];
  return feld[anzahl % 64];
}]] STATISTIK_KANN_GS)
  unset(CMAKE_REQUIRED_FLAGS)
  if(STATISTIK_KANN_GS)
    add_compile_options("$<${optimiert}:/GS>")
  else()
    message(STATUS "No stack protector: the C runtime lacks the support of /GS")
  endif()
  statistik_linkeroption(STATISTIK_KANN_ASLR "/DYNAMICBASE,/NXCOMPAT,/HIGHENTROPYVA")
  return()
endif()

check_cxx_compiler_flag(-fstack-protector-strong STATISTIK_KANN_STACK_PROTECTOR)
if(STATISTIK_KANN_STACK_PROTECTOR)
  add_compile_options("$<${optimiert}:-fstack-protector-strong>")
  add_link_options("$<${optimiert}:-fstack-protector-strong>")
endif()
# Only with optimisation does the compiler see the sizes the checks need. A
# compiler that sets a level of its own keeps quiet about ours.
add_compile_options("$<${optimiert}:-U_FORTIFY_SOURCE>" "$<${optimiert}:-D_FORTIFY_SOURCE=2>")

if(CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
  statistik_linkeroption(STATISTIK_KANN_RELRO "-z,relro,-z,now")
endif()
if(WIN32)
  statistik_linkeroption(STATISTIK_KANN_ASLR "--dynamicbase,--nxcompat,--high-entropy-va")
endif()
