# SPDX-License-Identifier: MIT
# Run by cpack once a package is made. cpack gives the three members of a
# .deb the permissions that the umask gave their files; they are packed again
# in the archiver's deterministic mode (owner root, mode 0644, time 0), so
# that the package is the same under every umask.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
foreach(paket ${CPACK_PACKAGE_FILES})
  if(NOT paket MATCHES "\\.deb$")
    continue()
  endif()
  set(teile "${paket}.teile")
  file(REMOVE_RECURSE "${teile}")
  file(MAKE_DIRECTORY "${teile}")
  execute_process(COMMAND "${CPACK_STATISTIK_AR}" t "${paket}" OUTPUT_VARIABLE mitglieder COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX REPLACE "\n$" "" mitglieder "${mitglieder}")
  string(REPLACE "\n" ";" mitglieder "${mitglieder}")
  execute_process(COMMAND "${CPACK_STATISTIK_AR}" x "${paket}" WORKING_DIRECTORY "${teile}" COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE "${paket}")
  execute_process(COMMAND "${CPACK_STATISTIK_AR}" rcSD "${paket}" ${mitglieder} WORKING_DIRECTORY "${teile}"
    COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE "${teile}")
endforeach()
