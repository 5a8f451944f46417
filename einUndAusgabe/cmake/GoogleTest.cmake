# SPDX-License-Identifier: MIT
# GoogleTest for the tests, as GTest::gtest_main: the installed one, or one
# built here from the sources that EINUNDAUSGABE_GOOGLETEST_QUELLEN names,
# for a target or a standard library the installed one was not built for (a
# cross build, libc++ on Linux). Built once, whichever tests ask first.
if(EINUNDAUSGABE_GOOGLETEST_QUELLEN)
  if(NOT TARGET gtest_main)
    set(INSTALL_GTEST OFF)
    add_subdirectory("${EINUNDAUSGABE_GOOGLETEST_QUELLEN}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
    # Not our code: its warnings are not ours to turn into errors.
    set_target_properties(gtest gtest_main PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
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
    message(FATAL_ERROR "The tests need GoogleTest (Debian: libgtest-dev; macOS: brew install googletest). "
                        "To build without the tests, configure with -DBUILD_TESTING=OFF (the library alone: -DEINUNDAUSGABE_TESTS=OFF).")
  endif()
endif()
find_package(Threads REQUIRED)
include(GoogleTest)
