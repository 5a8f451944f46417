# SPDX-License-Identifier: MIT
# einUndAusgabe_double_genau(ERGEBNIS): whether the target computes doubles
# as doubles, each operation rounded once (FLT_EVAL_METHOD 0), with the
# compiler flags the check is made with; the x87 unit of 32-bit x86 computes
# them in a wider type and rounds twice, and flags such as /fp:fast and
# -ffast-math leave the precision open. The library's probes and the
# program's ask it alike; where it is no, ERGEBNIS_GESEHEN says which value
# the target has.
include(${CMAKE_CURRENT_LIST_DIR}/Probe.cmake)
function(einUndAusgabe_double_genau ergebnis)
  einUndAusgabe_probe(${ergebnis} [[
#include <cfloat>
#if FLT_EVAL_METHOD == -1
#error FLT_EVAL_METHOD is -1: floating-point operations have no fixed precision (as under /fp:fast or -ffast-math)
#elif FLT_EVAL_METHOD == 1
#error FLT_EVAL_METHOD is 1: floats are computed as doubles
#elif FLT_EVAL_METHOD == 2
#error FLT_EVAL_METHOD is 2: doubles are computed as long double and rounded twice (as by the x87 unit)
#elif FLT_EVAL_METHOD != 0
#error FLT_EVAL_METHOD is neither 0 nor -1, 1 or 2
#endif
int main() { return 0; }]])
endfunction()
