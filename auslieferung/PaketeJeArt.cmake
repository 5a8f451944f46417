# SPDX-License-Identifier: MIT
# Read by cpack once for each kind of package: which parts go into it. The
# library's go in where the build installs it (EINUNDAUSGABE_INSTALLIEREN).
if(CPACK_GENERATOR STREQUAL "DEB")
  # Debian's copyright file stands for the licence and the notices.
  set(CPACK_COMPONENTS_ALL programm debian-statistik)
  if(CPACK_STATISTIK_MIT_BIBLIOTHEK)
    list(APPEND CPACK_COMPONENTS_ALL EinUndAusgabe debian-libeinundausgabe-dev)
  endif()
  # Each package's description brings its own first line; the common summary
  # would come before it otherwise.
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CPACK_DEFAULT_PACKAGE_DESCRIPTION_SUMMARY}")
else()
  # One archive or installer with all of it.
  set(CPACK_MONOLITHIC_INSTALL ON)
  set(CPACK_COMPONENTS_ALL programm lizenz)
  if(CPACK_STATISTIK_MIT_BIBLIOTHEK)
    list(APPEND CPACK_COMPONENTS_ALL EinUndAusgabe)
  endif()
endif()
