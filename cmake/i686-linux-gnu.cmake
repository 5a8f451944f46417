# SPDX-License-Identifier: MIT
# Cross-compiles for 32-bit x86 Linux with Debian's i686 cross compiler. The
# programs, statically linked, run on an x86-64 kernel as they are.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(ziel i686-linux-gnu)
set(CMAKE_C_COMPILER ${ziel}-gcc)
set(CMAKE_CXX_COMPILER ${ziel}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${ziel})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
