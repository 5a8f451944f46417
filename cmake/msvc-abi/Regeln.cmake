# SPDX-License-Identifier: MIT
# Read after CMake's rules for MSVC. There a program is linked through
# "cmake -E vs_link_exe", which embeds the manifest with Microsoft's mt; here
# lld-link embeds it itself, with the manifests given as sources, as MSVC's
# linker does by default.
foreach(sprache C CXX)
  string(REPLACE "${_CMAKE_VS_LINK_EXE}<CMAKE_LINKER>" "<CMAKE_LINKER> /MANIFEST:EMBED <MANIFESTS>"
    CMAKE_${sprache}_LINK_EXECUTABLE "${CMAKE_${sprache}_LINK_EXECUTABLE}")
  string(REPLACE "${_CMAKE_VS_LINK_DLL}<CMAKE_LINKER>" "<CMAKE_LINKER> /MANIFEST:EMBED <MANIFESTS>"
    CMAKE_${sprache}_CREATE_SHARED_LIBRARY "${CMAKE_${sprache}_CREATE_SHARED_LIBRARY}")
  set(CMAKE_${sprache}_CREATE_SHARED_MODULE "${CMAKE_${sprache}_CREATE_SHARED_LIBRARY}")
  set(CMAKE_${sprache}_LINKER_MANIFEST_FLAG "/MANIFESTINPUT:")
endforeach()
