# SPDX-License-Identifier: MIT
# statistik_linkeroption(MERKER OPTIONEN): adds the linker options, in the
# linker's own words and separated by commas, to everything linked from here
# on, where the linker takes them.
include_guard(GLOBAL)
include(CheckLinkerFlag)

function(statistik_linkeroption merker optionen)
  check_linker_flag(CXX "LINKER:${optionen}" ${merker})
  if(${merker})
    add_link_options("LINKER:${optionen}")
  endif()
endfunction()
