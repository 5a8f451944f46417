# SPDX-License-Identifier: MIT
# Read after CMake's rules for MSVC, before the flags of each configuration
# are set from them. There a program is linked through "cmake -E
# vs_link_exe", which embeds the manifest with Microsoft's mt; here lld-link
# embeds it itself, with the manifests given as sources, as MSVC's linker
# does by default. The flags of each configuration are those CMake gives cl,
# but for the debug runtime, which the stand-in lacks: where a project's
# policy CMP0091 is old, its runtime flag stands in them, and /MDd becomes
# the release runtime's /MD (clang-cl takes /RTC1 and ignores it).
foreach(sprache C CXX)
  string(REPLACE "${_CMAKE_VS_LINK_EXE}<CMAKE_LINKER>" "<CMAKE_LINKER> /MANIFEST:EMBED <MANIFESTS>"
    CMAKE_${sprache}_LINK_EXECUTABLE "${CMAKE_${sprache}_LINK_EXECUTABLE}")
  string(REPLACE "${_CMAKE_VS_LINK_DLL}<CMAKE_LINKER>" "<CMAKE_LINKER> /MANIFEST:EMBED <MANIFESTS>"
    CMAKE_${sprache}_CREATE_SHARED_LIBRARY "${CMAKE_${sprache}_CREATE_SHARED_LIBRARY}")
  set(CMAKE_${sprache}_CREATE_SHARED_MODULE "${CMAKE_${sprache}_CREATE_SHARED_LIBRARY}")
  set(CMAKE_${sprache}_LINKER_MANIFEST_FLAG "/MANIFESTINPUT:")
  string(REPLACE "/MDd" "/MD" CMAKE_${sprache}_FLAGS_DEBUG_INIT "${CMAKE_${sprache}_FLAGS_DEBUG_INIT}")
endforeach()
