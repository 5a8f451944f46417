# SPDX-License-Identifier: MIT
# Cross-compiles for 64-bit ARM Linux with Debian's aarch64 cross compiler;
# the programs, statically linked, run under qemu-user (package qemu-user),
# which ctest and the test discovery call through the emulator setting.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(ziel aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${ziel}-gcc)
set(CMAKE_CXX_COMPILER ${ziel}-g++)
find_program(STATISTIK_QEMU qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${STATISTIK_QEMU})

set(CMAKE_FIND_ROOT_PATH /usr/${ziel})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
