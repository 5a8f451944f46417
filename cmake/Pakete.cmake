# Packages of what `cmake --install` puts in place: a .deb and a .tar.gz on
# Linux, a .zip on Windows. `cpack --preset linux` (or `windows`) makes them.
set(CPACK_PACKAGE_NAME statistik)
set(CPACK_PACKAGE_VENDOR "statistik")
set(CPACK_PACKAGE_CONTACT "Die Entwickler von statistik <statistik@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
  "Fragt nach einer Zahl nach der anderen und schreibt nach jedem Wert zwischen -100 und 100 das Minimum, das Maximum und den Durchschnitt.")
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}/pakete")
set(CPACK_STRIP_FILES ON)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME windows-x86_64)
  # The .zip holds the program at its top, ready for a double-click.
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
else()
  set(CPACK_GENERATOR DEB TGZ)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  # A static program needs no other package; otherwise ask dpkg-shlibdeps.
  if(NOT STATISTIK_STATISCH)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  endif()
endif()

include(CPack)
