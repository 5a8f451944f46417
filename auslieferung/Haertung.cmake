# SPDX-License-Identifier: MIT
# Hardening of the optimised builds, as Debian's build flags have it: a stack
# protector for functions with arrays, the checked variants of the C
# library's string and memory functions, and on ELF systems a relocation
# table that is made read-only at start-up. On Windows the linker's ASLR,
# DEP and high-entropy flags are on by default and are asked for anyway.
# Each option is used only where the toolchain takes it. Included before the
# targets, which take these options.
include(CheckCXXCompilerFlag)
include(${PROJECT_SOURCE_DIR}/cmake/Linkeroption.cmake)

if(NOT STATISTIK_HAERTUNG)
  return()
endif()

set(optimiert "$<NOT:$<CONFIG:Debug>>")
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
