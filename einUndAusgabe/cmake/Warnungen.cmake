# SPDX-License-Identifier: MIT
# The warnings the library holds its own code to, its tests, fuzz targets and
# benchmarks included; the program in this repository takes them for its
# code too. Never passed on to a program that uses the library. With
# EINUNDAUSGABE_WARNUNGEN off the function gives none, so that every target
# may call it.
#   einUndAusgabe_warnungen(ZIEL PRIVATE|INTERFACE)
function(einUndAusgabe_warnungen ziel art)
  if(NOT EINUNDAUSGABE_WARNUNGEN)
    return()
  endif()
  set(gcc_artig "$<OR:$<COMPILE_LANG_AND_ID:CXX,GNU,Clang,AppleClang>,$<COMPILE_LANG_AND_ID:C,GNU,Clang,AppleClang>>")
  target_compile_options(${ziel} ${art}
    "$<${gcc_artig}:-Wall;-Wextra;-Wconversion;-Wpedantic>" "$<$<COMPILE_LANG_AND_ID:CXX,MSVC>:/W4>")
endfunction()
