# SPDX-License-Identifier: MIT
# Packages of what `cmake --install` puts in place, made by `cpack --preset
# linux` (or `windows`):
#   Linux:   statistik_<version>_<arch>.deb (the program),
#            libeinundausgabe-dev_<version>_<arch>.deb (the library),
#            statistik-<version>-Linux.tar.gz (both, with licence and notices);
#   Windows: statistik-<version>-windows-x86_64.zip and an installer
#            statistik-<version>-windows-x86_64.exe (program, library, licence,
#            notices and a short guide).
# Every package is the same to the byte from every build of a commit
# (PaketeVorbereiten.cmake).
set(CPACK_PACKAGE_NAME statistik)
set(CPACK_PACKAGE_VENDOR "the statistik authors")
set(CPACK_PACKAGE_CONTACT "${STATISTIK_BETREUER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "smallest, largest and average of the values entered")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}/pakete")
# Linux programs are stripped here; a Windows program is stripped by its
# linker, as the strip tool would write a new time stamp into its header.
if(NOT WIN32)
  set(CPACK_STRIP_FILES ON)
endif()
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/PaketeVorbereiten.cmake")
set(CPACK_POST_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/PaketeAbschliessen.cmake")
set(CPACK_STATISTIK_AR "${CMAKE_AR}")
set(CPACK_STATISTIK_ZEITSTEMPEL "${STATISTIK_ZEITSTEMPEL}")
set(CPACK_STATISTIK_MIT_BIBLIOTHEK "${EINUNDAUSGABE_INSTALLIEREN}")
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/PaketeJeArt.cmake")
set(CPACK_VERBATIM_VARIABLES ON)

# The source package is what git tracks: nothing of a build, of git itself
# or of an editor.
set(CPACK_SOURCE_GENERATOR TGZ)
# The patterns match whole paths, so each is anchored at the top folder: a
# checkout that lies inside a folder named build is packed all the same. The
# library's presets build in its own build folder.
string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" oben "${PROJECT_SOURCE_DIR}")
set(CPACK_SOURCE_IGNORE_FILES "^${oben}/\\.git(/|$)" "^${oben}/(einUndAusgabe/)?build/" "^${oben}/\\.cache/" "~$"
    "\\.swp$")

set(CPACK_COMPONENT_PROGRAMM_DISPLAY_NAME "statistik")
set(CPACK_COMPONENT_EINUNDAUSGABE_DISPLAY_NAME "EinUndAusgabe")
set(CPACK_COMPONENT_LIZENZ_DISPLAY_NAME "Lizenz")

if(WIN32)
  set(CPACK_GENERATOR ZIP NSIS)
  set(CPACK_SYSTEM_NAME windows-x86_64)
  # The .zip holds the program at its top, ready for a double-click.
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
  # The installer puts everything into Program Files and adds a Start-menu
  # entry "Statistik"; a console program started from there gets a console
  # window of its own. Its uninstaller takes away all of it.
  set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
  set(CPACK_PACKAGE_INSTALL_DIRECTORY "statistik")
  set(CPACK_NSIS_DISPLAY_NAME "statistik ${PROJECT_VERSION}")
  set(CPACK_NSIS_PACKAGE_NAME "statistik ${PROJECT_VERSION}")
  set(CPACK_PACKAGE_EXECUTABLES statistik Statistik)
  # The icon of the entry in Windows' list of programs is the program's own.
  set(CPACK_NSIS_INSTALLED_ICON_NAME statistik.exe)
  set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
  set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
  # NSIS stores the time of every file it packs, and CPack writes one of
  # them, its page of install options, at build time: the installer stores
  # no times, so that every build of a commit gives the same bytes. The
  # installed files take the time of their installation.
  set(CPACK_NSIS_DEFINES "SetDateSave off")
  # The installer keeps its folder under the vendor's key, which the
  # uninstaller would otherwise leave behind, empty.
  set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS [[
  DeleteRegKey SHCTX "Software\the statistik authors\statistik"
  DeleteRegKey /ifempty SHCTX "Software\the statistik authors"]])
else()
  set(CPACK_GENERATOR DEB TGZ)
  # Two Debian packages: the program, and the library for programs of one's
  # own, each with its Debian documents.
  set(CPACK_DEB_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENT_PROGRAMM_GROUP statistik)
  set(CPACK_COMPONENT_DEBIAN-STATISTIK_GROUP statistik)
  set(CPACK_COMPONENT_EINUNDAUSGABE_GROUP libeinundausgabe-dev)
  set(CPACK_COMPONENT_DEBIAN-LIBEINUNDAUSGABE-DEV_GROUP libeinundausgabe-dev)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SOURCE statistik)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_STATISTIK_PACKAGE_NAME statistik)
  set(CPACK_DEBIAN_STATISTIK_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_STATISTIK_DESCRIPTION [[
smallest, largest and average of the values entered
statistik is a small interactive console program with German texts. It
asks for one number per line and, after each value from -100 to 100,
writes the smallest, the largest and the average of the values so far.
It stops at -1, at a line that is no number, or at the end of input,
writes a closing note and waits for Return, so that a console window on
Windows stays open.
.
Deutsch: statistik fragt nach einer Zahl nach der anderen und schreibt
nach jedem Wert zwischen -100 und 100 das Minimum, das Maximum und den
Durchschnitt der bisher eingegebenen Werte.]])
  set(CPACK_DEBIAN_LIBEINUNDAUSGABE-DEV_PACKAGE_NAME libeinundausgabe-dev)
  set(CPACK_DEBIAN_LIBEINUNDAUSGABE-DEV_PACKAGE_SECTION libdevel)
  set(CPACK_DEBIAN_LIBEINUNDAUSGABE-DEV_DESCRIPTION [[
console input and output for small C++ programs
EinUndAusgabe is the small C++20 library that statistik is built on,
for learners who write console programs of their own, as plain as in a
first Java course: writing a value or a formatted text (printf formats,
checked by the compiler), reading a line, a number, a whole number or a
truth value, a random number in a range, and a closing pause. It comes
with a CMake package (find_package(EinUndAusgabe)) and a pkg-config
file.
.
Deutsch: Ein- und Ausgabe an der Konsole fuer eigene kleine Programme.]])
  # A static program needs no other package; otherwise ask dpkg-shlibdeps.
  if(NOT STATISTIK_STATISCH)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  endif()
endif()

include(CPack)
