# SPDX-License-Identifier: MIT
# The warnings the library holds its own code to, its tests, fuzz targets and
# benchmarks included; the program in this repository takes them for its
# code too. Never passed on to a program that uses the library. With
# EINUNDAUSGABE_WARNUNGEN off the function gives none, so that every target
# may call it.
#   einUndAusgabe_warnungen(ZIEL PRIVATE|INTERFACE)
# Each compiler gets them in the options of its command line: cl and clang-cl
# take MSVC's (/W4; clang-cl reads -Wall as -Weverything), clang-cl with the
# conversions that g++ and clang++ warn of besides.
function(einUndAusgabe_warnungen ziel art)
  if(NOT EINUNDAUSGABE_WARNUNGEN)
    return()
  endif()
  foreach(sprache C CXX)
    if(CMAKE_${sprache}_COMPILER_ID STREQUAL "MSVC" OR CMAKE_${sprache}_COMPILER_FRONTEND_VARIANT STREQUAL "MSVC")
      set(optionen /W4)
      if(CMAKE_${sprache}_COMPILER_ID STREQUAL "Clang")
        list(APPEND optionen -Wconversion)
      endif()
    elseif(CMAKE_${sprache}_COMPILER_ID MATCHES "^(GNU|Clang|AppleClang)$")
      set(optionen -Wall -Wextra -Wconversion -Wpedantic)
    else()
      set(optionen)
    endif()
    target_compile_options(${ziel} ${art} "$<$<COMPILE_LANGUAGE:${sprache}>:${optionen}>")
  endforeach()
endfunction()
