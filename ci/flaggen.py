#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks that every C and C++ file of a build was compiled with the hardening
flags, from the build's compile_commands.json.

    ci/flaggen.py build/programm
"""
import json
import sys
from pathlib import Path

FLAGGEN = ["-fstack-protector-strong", "-D_FORTIFY_SOURCE=2"]


def main():
    befehle = [b for b in json.loads((Path(sys.argv[1]) / "compile_commands.json").read_text())
               if b["file"].endswith((".cpp", ".c"))]
    ohne = [b["file"] for b in befehle if not all(flagge in b["command"] for flagge in FLAGGEN)]
    if ohne:
        sys.exit(f"compiled without {' or '.join(FLAGGEN)}: " + ", ".join(ohne))
    print(f"{len(befehle)} files compiled with {' and '.join(FLAGGEN)}")


if __name__ == "__main__":
    main()
