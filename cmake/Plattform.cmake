# SPDX-License-Identifier: MIT
# What the platform offers the program, found by trying it at configure time
# rather than guessed from its name: doubles rounded once, and static linking.
include(CheckLinkerFlag)

# Every double operation must be rounded once, to double, as the statistics
# line's sums and averages require. The x87 unit of 32-bit x86 rounds to 64
# bits first and then again to 53, which now and then gives a different
# result; SSE2 (every x86 processor since the Pentium 4) rounds once.
include(${PROJECT_SOURCE_DIR}/einUndAusgabe/cmake/DoubleGenau.cmake)
einUndAusgabe_double_genau(STATISTIK_DOUBLE_GENAU)
if(NOT STATISTIK_DOUBLE_GENAU)
  set(CMAKE_REQUIRED_FLAGS "-msse2 -mfpmath=sse")
  einUndAusgabe_double_genau(STATISTIK_DOUBLE_GENAU_MIT_SSE2)
  unset(CMAKE_REQUIRED_FLAGS)
  if(NOT STATISTIK_DOUBLE_GENAU_MIT_SSE2)
    einUndAusgabe_gesehen(STATISTIK_DOUBLE_GENAU gesehen)
    einUndAusgabe_gesehen(STATISTIK_DOUBLE_GENAU_MIT_SSE2 mit_sse2)
    message(FATAL_ERROR "The program needs each double operation rounded once, to double. The probe of "
                        "FLT_EVAL_METHOD saw:${gesehen}\nWith -msse2 -mfpmath=sse it saw:${mit_sse2}")
  endif()
  message(STATUS "Doubles are computed with SSE2 (-msse2 -mfpmath=sse): rounded once, as the program needs")
  add_compile_options(-msse2 -mfpmath=sse)
endif()

# With STATISTIK_STATISCH every program is linked statically where the
# toolchain can: as a static PIE where it supports that, so the addresses stay
# random, otherwise fully static (on Windows this takes MinGW's runtime into
# the program). A statically linked program runs alone on a machine without
# the compiler's runtime and starts without loading and relocating shared
# libraries. macOS links nothing statically; there programs stay dynamic. A
# static PIE is a kind of ELF file; MinGW's linker takes the option for PE
# files and ignores it. MSVC names the runtime to link instead.
if(STATISTIK_STATISCH AND MSVC)
  # MSVC links its runtime statically with /MT (/MTd in Debug). A runtime
  # chosen already, by the toolchain or the one who configures, stays.
  if(CMAKE_MSVC_RUNTIME_LIBRARY MATCHES "DLL")
    message(FATAL_ERROR "STATISTIK_STATISCH asks for the static runtime (/MT), but CMAKE_MSVC_RUNTIME_LIBRARY is "
                        "${CMAKE_MSVC_RUNTIME_LIBRARY}: configure with -DSTATISTIK_STATISCH=OFF, or without that runtime")
  endif()
  if(NOT DEFINED CMAKE_MSVC_RUNTIME_LIBRARY)
    set(CMAKE_MSVC_RUNTIME_LIBRARY "MultiThreaded$<$<CONFIG:Debug>:Debug>")
  endif()
elseif(STATISTIK_STATISCH)
  if(CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
    check_linker_flag(CXX -static-pie STATISTIK_KANN_STATIC_PIE)
  endif()
  if(STATISTIK_KANN_STATIC_PIE)
    # As a static PIE, everything it links must be position independent.
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    add_link_options(-static-pie)
  else()
    check_linker_flag(CXX -static STATISTIK_KANN_STATIC)
    if(STATISTIK_KANN_STATIC)
      add_link_options(-static)
    else()
      message(WARNING "This toolchain cannot link statically; the programs are linked dynamically")
    endif()
  endif()
endif()
