# SPDX-License-Identifier: MIT
# Cross-compiles for 64-bit Windows with the ABI of Visual Studio's compiler
# (MSVC), on Linux, with a stand-in for Visual Studio's toolchain: clang-cl
# and lld-link (Debian's clang-22 and lld-22), Visual Studio's open-source
# standard library, Wine's C runtime and Windows headers, and small
# stand-ins for the runtime's parts that are not open. The stand-in lies in
# ../shared/msvc-abi beside the source tree, or where STATISTIK_MSVC_ABI
# (environment or cache) says; its setup makes the import libraries of
# Wine's DLLs and the start-up code once per build folder. The programs run
# under Wine (packages clang-22 lld-22 llvm-14 libwine-dev wine wine64
# binutils-mingw-w64-x86-64).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

# The kit and the folder of its setup, handed on to the checks' test projects.
if(NOT STATISTIK_MSVC_ABI)
  if(DEFINED ENV{STATISTIK_MSVC_ABI})
    set(STATISTIK_MSVC_ABI "$ENV{STATISTIK_MSVC_ABI}")
  else()
    get_filename_component(STATISTIK_MSVC_ABI "${CMAKE_CURRENT_LIST_DIR}/../../shared/msvc-abi" ABSOLUTE)
  endif()
endif()
if(NOT EXISTS "${STATISTIK_MSVC_ABI}/einrichten.sh")
  message(FATAL_ERROR "The stand-in for Visual Studio's toolchain is not in ${STATISTIK_MSVC_ABI}; "
                      "name its folder with -DSTATISTIK_MSVC_ABI=... or in the environment's STATISTIK_MSVC_ABI")
endif()
if(NOT STATISTIK_MSVC_ABI_BAU)
  set(STATISTIK_MSVC_ABI_BAU "${CMAKE_BINARY_DIR}/msvc-abi")
endif()
set(STATISTIK_MSVC_ABI "${STATISTIK_MSVC_ABI}" CACHE PATH "Folder of the stand-in for Visual Studio's toolchain")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES STATISTIK_MSVC_ABI STATISTIK_MSVC_ABI_BAU)

find_program(STATISTIK_CLANG_CL NAMES clang-cl-22 REQUIRED)
find_program(STATISTIK_LLD_LINK NAMES lld-link-22 REQUIRED)
find_program(STATISTIK_LLVM_LIB NAMES llvm-lib-22 llvm-lib-14 llvm-lib REQUIRED)
find_program(STATISTIK_LLVM_RC NAMES llvm-rc-22 llvm-rc-14 llvm-rc REQUIRED)
find_program(STATISTIK_PYTHON NAMES python3 REQUIRED)
set(CMAKE_C_COMPILER "${STATISTIK_CLANG_CL}")
set(CMAKE_CXX_COMPILER "${STATISTIK_CLANG_CL}")
set(CMAKE_LINKER "${STATISTIK_LLD_LINK}")
set(CMAKE_AR "${STATISTIK_LLVM_LIB}")
set(CMAKE_RC_COMPILER "${STATISTIK_LLVM_RC}")

set(kit "${STATISTIK_MSVC_ABI}")
set(bau "${STATISTIK_MSVC_ABI_BAU}")
# The project's own sources for the stand-in.
get_filename_component(ersatz_quellen "${CMAKE_CURRENT_LIST_DIR}/../ci/msvc-abi" ABSOLUTE)
file(GLOB wine_koepfe LIST_DIRECTORIES true /usr/include/wine/wine/msvcrt /usr/include/wine/msvcrt)
file(GLOB wine_windows LIST_DIRECTORIES true /usr/include/wine/wine/windows /usr/include/wine/windows)
if(NOT wine_koepfe OR NOT wine_windows)
  message(FATAL_ERROR "Wine's headers are missing (Debian: libwine-dev)")
endif()
list(GET wine_koepfe 0 wine_koepfe)
list(GET wine_windows 0 wine_windows)

# The target and the headers: the project's own stand-ins first (the
# runtime's mbstate_t), then the kit's, Visual Studio's standard library,
# Wine's C runtime and Windows headers, with WCHAR as wchar_t, as in the
# SDK's; /X keeps Linux's headers out. /GS-,
# /Zc:threadSafeInit- and _USE_STD_VECTOR_ALGORITHMS=0 switch off helpers
# that live only in the runtime's static libraries, which the kit lacks.
set(koepfe "${ersatz_quellen}" "${kit}/shim" "${kit}/stl/inc" "${wine_koepfe}" "${wine_windows}")
list(TRANSFORM koepfe PREPEND "-imsvc ")
list(JOIN koepfe " " koepfe)
set(gemeinsam "--target=x86_64-pc-windows-msvc -fms-compatibility-version=19.51 /GS- /X ${koepfe} -DWINE_UNICODE_NATIVE")

# The setup, once per build folder and again when its sources change: the
# kit's import libraries and start-up code; the tables of std::to_chars that
# Visual Studio's runtime keeps in its DLL and Wine's lacks (made by
# tabellen.py); what the runtime's static part adds beside the kit's
# start-up code (laufzeit.cpp).
set(stand "")
foreach(datei "${kit}/einrichten.sh" "${kit}/crt/crt0.cpp" ${CMAKE_CURRENT_LIST_FILE} "${ersatz_quellen}/tabellen.py"
    "${ersatz_quellen}/laufzeit.cpp" "${ersatz_quellen}/wchar.h")
  file(SHA256 "${datei}" pruefsumme)
  string(APPEND stand "${pruefsumme}\n")
endforeach()
set(bisher "")
if(EXISTS "${bau}/stand")
  file(READ "${bau}/stand" bisher)
endif()
if(NOT bisher STREQUAL stand)
  execute_process(COMMAND "${kit}/einrichten.sh" "${bau}" RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE meldungen)
  if(status EQUAL 0)
    execute_process(COMMAND "${STATISTIK_PYTHON}" "${ersatz_quellen}/tabellen.py" "${bau}/xcharconv_tabellen.cpp"
      RESULT_VARIABLE status ERROR_VARIABLE meldungen)
  endif()
  separate_arguments(optionen UNIX_COMMAND "${gemeinsam} /std:c++20 /O2 /MD /EHsc /W4 /WX")
  foreach(quelle "${bau}/xcharconv_tabellen.cpp" "${ersatz_quellen}/laufzeit.cpp")
    if(status EQUAL 0)
      get_filename_component(name "${quelle}" NAME_WE)
      execute_process(COMMAND "${STATISTIK_CLANG_CL}" ${optionen} /c "/Fo${bau}/${name}.obj" -- "${quelle}"
        RESULT_VARIABLE status OUTPUT_VARIABLE meldungen ERROR_VARIABLE meldungen)
    endif()
  endforeach()
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "The setup of the stand-in for Visual Studio's toolchain failed:\n${meldungen}")
  endif()
  file(WRITE "${bau}/stand" "${stand}")
endif()

set(CMAKE_C_FLAGS_INIT "${gemeinsam}")
set(CMAKE_CXX_FLAGS_INIT "${gemeinsam} /Zc:threadSafeInit- -D_USE_STD_VECTOR_ALGORITHMS=0")
set(CMAKE_RC_FLAGS_INIT "-I ${wine_windows} -I ${wine_koepfe}")

# Wine has the release runtime only (no ucrtbased.dll, no static libraries):
# every configuration links it as DLLs, under policy CMP0091 through CMake's
# choice of runtime, before it in the flags of each configuration, which are
# those CMake gives cl (Regeln.cmake).
set(CMAKE_MSVC_RUNTIME_LIBRARY MultiThreadedDLL)

# The kit's start-up code and import libraries in place of the runtime's
# static libraries and the SDK's, in every link (CMake's check of the
# compiler links without the standard libraries): nothing else is linked.
set(bibliotheken "${bau}/crt0.obj" "${bau}/charconv.obj" "${bau}/xcharconv_ryu_tables.obj" "${bau}/xcharconv_tabellen.obj"
  "${bau}/laufzeit.obj" "${bau}/msvcp140.lib" "${bau}/vcruntime140.lib" "${bau}/ucrtbase.lib" "${bau}/kernel32.lib")
list(JOIN bibliotheken " " bibliotheken)
foreach(art EXE SHARED MODULE)
  set(CMAKE_${art}_LINKER_FLAGS_INIT "/nodefaultlib ${bibliotheken}")
endforeach()
set(CMAKE_C_STANDARD_LIBRARIES "" CACHE STRING "")
set(CMAKE_CXX_STANDARD_LIBRARIES "" CACHE STRING "")
set(CMAKE_USER_MAKE_RULES_OVERRIDE "${CMAKE_CURRENT_LIST_DIR}/msvc-abi/Regeln.cmake")

# Headers and libraries of the target come from the kit alone; programs from the host.
set(CMAKE_FIND_ROOT_PATH "${bau}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
