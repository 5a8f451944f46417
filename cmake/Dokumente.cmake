# SPDX-License-Identifier: MIT
# The manual pages, the licence and the notices, and what the Debian and
# Windows packages carry beside them. Dates come from the build's one time
# stamp (Zeitstempel.cmake).
set(doku "${PROJECT_SOURCE_DIR}/doc")
set(doku_bau "${PROJECT_BINARY_DIR}/doc")

# Who answers for the packages: Debian's packager settings where they are
# set, otherwise the author of the last commit.
if(DEFINED ENV{DEBEMAIL})
  set(betreuer "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
else()
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND "${GIT_EXECUTABLE}" log -1 "--format=%an <%ae>"
      WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}" OUTPUT_VARIABLE betreuer OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
endif()
set(STATISTIK_BETREUER "${betreuer}" CACHE STRING "Name and mail address of the packages' maintainer")
if(NOT STATISTIK_BETREUER MATCHES "^[^<]+ <[^@>]+@[^>]+>$")
  message(WARNING "No maintainer for the packages; set STATISTIK_BETREUER to \"Name <address>\"")
endif()

if(NOT WIN32)
  # Manual pages: English in man1 and man3, German beside them in de/;
  # compressed as Debian wants them, where gzip is at hand.
  find_program(STATISTIK_GZIP gzip)
  # Compresses a file as Debian wants it: gzip -9n, no name and no time inside.
  set(gepackt)
  function(statistik_packe datei)
    add_custom_command(OUTPUT "${datei}.gz" COMMAND "${STATISTIK_GZIP}" -9nc "${datei}" > "${datei}.gz"
      DEPENDS "${datei}" VERBATIM)
    set(gepackt ${gepackt} "${datei}.gz" PARENT_SCOPE)
  endfunction()
  set(seiten
    "statistik.1.in man1 programm"
    "statistik.de.1.in de/man1 programm"
    "EinUndAusgabe.3.in man3 entwicklung"
    "EinUndAusgabe.de.3.in de/man3 entwicklung")
  foreach(seite ${seiten})
    string(REPLACE " " ";" teile "${seite}")
    list(GET teile 0 vorlage)
    list(GET teile 1 ordner)
    list(GET teile 2 komponente)
    string(REGEX REPLACE "(\\.de)?\\.([0-9])\\.in$" ".\\2" name "${vorlage}")
    configure_file("${doku}/${vorlage}" "${doku_bau}/${ordner}/${name}" @ONLY)
    if(STATISTIK_GZIP)
      statistik_packe("${doku_bau}/${ordner}/${name}")
      install(FILES "${doku_bau}/${ordner}/${name}.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/${ordner}" COMPONENT ${komponente})
    else()
      install(FILES "${doku_bau}/${ordner}/${name}" DESTINATION "${CMAKE_INSTALL_MANDIR}/${ordner}" COMPONENT ${komponente})
    endif()
  endforeach()

  # For the .deb only: the copyright file in Debian's format, the changelog
  # and the reasoned lintian override, for each of the two packages.
  configure_file("${doku}/copyright.in" "${doku_bau}/copyright" @ONLY)
  configure_file("${doku}/changelog.in" "${doku_bau}/changelog" @ONLY)
  if(STATISTIK_GZIP)
    statistik_packe("${doku_bau}/changelog")
    foreach(paket statistik libeinundausgabe-dev)
      install(FILES "${doku_bau}/copyright" "${doku_bau}/changelog.gz" DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/doc/${paket}"
        COMPONENT debian-${paket} EXCLUDE_FROM_ALL)
    endforeach()
  endif()
  install(FILES "${doku}/lintian-overrides" DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides" RENAME statistik
    COMPONENT debian-statistik EXCLUDE_FROM_ALL)
  add_custom_target(dokumente ALL DEPENDS ${gepackt})

  # For everything but the .deb, whose copyright file says it all: the
  # licence and the notices.
  install(FILES LICENSE THIRD-PARTY-NOTICES.txt lizenzen/LGPL-2.1.txt DESTINATION "${CMAKE_INSTALL_DOCDIR}"
    COMPONENT lizenz)
else()
  # Beside the program: the licence, the notices and a short German guide,
  # all with Windows line ends.
  foreach(text LICENSE THIRD-PARTY-NOTICES.txt)
    string(REGEX REPLACE "\\.txt$" "" name "${text}")
    file(READ "${PROJECT_SOURCE_DIR}/${text}" inhalt)
    string(REPLACE "\n" "\r\n" inhalt "${inhalt}")
    file(WRITE "${doku_bau}/${name}.txt" "${inhalt}")
  endforeach()
  configure_file("${doku}/LIESMICH.txt.in" "${doku_bau}/LIESMICH.txt" @ONLY NEWLINE_STYLE CRLF)
  install(FILES "${doku_bau}/LICENSE.txt" "${doku_bau}/THIRD-PARTY-NOTICES.txt" "${doku_bau}/LIESMICH.txt"
    DESTINATION . COMPONENT lizenz)
endif()
