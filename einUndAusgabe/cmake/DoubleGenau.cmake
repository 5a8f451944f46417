# SPDX-License-Identifier: MIT
# einUndAusgabe_double_genau(ERGEBNIS): whether the target computes doubles
# as doubles, each operation rounded once (FLT_EVAL_METHOD 0), with the
# compiler flags the check is made with; the x87 unit of 32-bit x86 computes
# them in a wider type and rounds twice. The library's probes and the
# program's ask it alike.
include(CheckCXXSourceCompiles)
function(einUndAusgabe_double_genau ergebnis)
  check_cxx_source_compiles([[
#include <cfloat>
#if FLT_EVAL_METHOD != 0
#error doubles are computed in a wider type
#endif
int main() { return 0; }
]] ${ergebnis})
endfunction()
