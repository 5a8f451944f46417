# SPDX-License-Identifier: MIT
# GoogleTest for the tests, as GTest::gtest_main: the installed one, or one
# built here from the sources that EINUNDAUSGABE_GOOGLETEST_QUELLEN names,
# for a target or a standard library the installed one was not built for (a
# cross build, libc++ on Linux). Built once, whichever tests ask first.
# Included only where tests are built: without them (BUILD_TESTING or
# EINUNDAUSGABE_TESTS off) GoogleTest is not looked for at all. The tests take
# CMake 3.25 (GoogleTest's sources as a system folder, warnings as errors by
# target), more than the library itself asks for.
if(CMAKE_VERSION VERSION_LESS 3.25)
  message(FATAL_ERROR "The tests need CMake 3.25, this is ${CMAKE_VERSION}: configure with -DBUILD_TESTING=OFF "
                      "(the library alone: -DEINUNDAUSGABE_TESTS=OFF) for no tests")
endif()
if(EINUNDAUSGABE_GOOGLETEST_QUELLEN)
  if(NOT TARGET gtest_main)
    set(INSTALL_GTEST OFF)
    # Not our code: its warnings, in its sources and its headers, are not ours
    # to turn into errors.
    add_subdirectory("${EINUNDAUSGABE_GOOGLETEST_QUELLEN}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
    set_target_properties(gtest gtest_main PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
    # For MSVC it makes them errors itself and asks for the stack protector
    # (-WX, -GS): the build's own choices, which it keeps here.
    foreach(ziel gtest gtest_main)
      get_target_property(optionen ${ziel} COMPILE_FLAGS)
      if(optionen)
        string(REGEX REPLACE "(^| )[-/](WX|GS)( |$)" " " optionen "${optionen}")
        string(REGEX REPLACE "(^| )[-/](WX|GS)( |$)" " " optionen "${optionen}")
        set_target_properties(${ziel} PROPERTIES COMPILE_FLAGS "${optionen}")
      endif()
    endforeach()
    # It catches structured exceptions where the Windows headers have their
    # GetExceptionCode, as not every stand-in for Visual Studio's have.
    if(MSVC)
      include(CheckCXXSourceCompiles)
      check_cxx_source_compiles([[
#include <windows.h>
int main() {
  __try {
    return 0;
  } __except (GetExceptionCode() != 0) {
    return 1;
  }
}]] EINUNDAUSGABE_HAT_SEH)
      if(NOT EINUNDAUSGABE_HAT_SEH)
        target_compile_definitions(gtest PUBLIC GTEST_HAS_SEH=0)
      endif()
    endif()
  endif()
  # Newer sources name it themselves.
  if(NOT TARGET GTest::gtest_main)
    add_library(GTest::gtest_main ALIAS gtest_main)
  endif()
  if(NOT TARGET GTest::gtest)
    add_library(GTest::gtest ALIAS gtest)
  endif()
else()
  find_package(GTest QUIET)
  if(NOT GTest_FOUND)
    message(FATAL_ERROR "The tests need GoogleTest (Debian: libgtest-dev; macOS: brew install googletest; Windows: "
                        "vcpkg install gtest). To build without the tests, configure with -DBUILD_TESTING=OFF (the "
                        "library alone: -DEINUNDAUSGABE_TESTS=OFF); in Visual Studio, choose the preset vs-debug or vs-release.")
  endif()
endif()
find_package(Threads REQUIRED)
include(GoogleTest)
