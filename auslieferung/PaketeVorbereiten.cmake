# SPDX-License-Identifier: MIT
# Run by cpack once the files are in place, before it packs them: every file
# and folder gets the build's one time stamp, and every folder the usual
# permissions whatever the umask, so that two builds of a commit give the
# same package. Times in the .zip are local time, so cpack goes on in UTC.
set(ENV{TZ} UTC0)
set(ENV{SOURCE_DATE_EPOCH} "${CPACK_STATISTIK_ZEITSTEMPEL}")
string(TIMESTAMP zeit "%Y-%m-%dT%H:%M:%SZ" UTC)
file(GLOB_RECURSE alles LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
set(ordner "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
foreach(eintrag ${alles})
  if(IS_DIRECTORY "${eintrag}")
    list(APPEND ordner "${eintrag}")
  endif()
endforeach()
file(CHMOD ${ordner} DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
execute_process(COMMAND touch -h -d "${zeit}" ${alles} "${CPACK_TEMPORARY_INSTALL_DIRECTORY}" COMMAND_ERROR_IS_FATAL ANY)
