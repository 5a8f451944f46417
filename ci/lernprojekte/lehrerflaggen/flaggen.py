#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks from a build's compile_commands.json where a teacher's warning options
went: the learner's source is compiled with every one of them, and no other
source (the library's own, where the project builds it) with any of them or
with any -Werror.

    flaggen.py BAU QUELLE OPTION...
    flaggen.py bau notenschnitt.cpp -Wall -Wshadow -Werror
"""
import json
import shlex
import sys
from pathlib import Path


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    bau, quelle, optionen = Path(sys.argv[1]), sys.argv[2], sys.argv[3:]
    fehler = []
    andere = 0
    lernende = 0
    for befehl in json.loads((bau / "compile_commands.json").read_text()):
        teile = befehl["arguments"] if "arguments" in befehl else shlex.split(befehl["command"])
        if Path(befehl["file"]).name == quelle:
            lernende += 1
            fehlend = [option for option in optionen if option not in teile]
            if fehlend:
                fehler.append(f"{befehl['file']} is compiled without {' '.join(fehlend)}")
        else:
            andere += 1
            da = sorted({teil for teil in teile if teil in optionen or teil.startswith("-Werror")})
            if da:
                fehler.append(f"{befehl['file']} is compiled with {' '.join(da)}")
    if lernende != 1:
        fehler.append(f"{quelle} is compiled {lernende} times, not once")
    if fehler:
        sys.exit("\n".join(fehler))
    print(f"the teacher's options reach {quelle}, and none of the {andere} other sources")


if __name__ == "__main__":
    main()
