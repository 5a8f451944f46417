#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Measures the library's formatted output beside its peers and prints the
table for ERGEBNISSE.md: callgrind's instructions per line of each variant
(einUndAusgabeFormatvergleich, built with the micro-benchmarks where fmt is
found), less those of the floor, which writes the same bytes and does nothing
else. First it checks that every variant writes the same bytes.

    einUndAusgabe/bench/formatvergleich.py [PROGRAM] [LINES]

PROGRAM defaults to the build of ./bench/messen.py (build/bench), LINES to
200,000.
"""

import re
import subprocess
import sys
from pathlib import Path

OBEN = Path(__file__).resolve().parent.parent.parent
PROGRAMM = OBEN / "build" / "bench" / "einUndAusgabe" / "bench" / "einUndAusgabeFormatvergleich"

ZEILEN = {
    "statistik": '"Minimum: %f  Maximum: %f  Schnitt: %f\\n" with three doubles',
    "gemischt": '"%-10s %5d %8.2f\\n" with a std::string, an int and a double',
}
VARIANTEN = {
    "hand": "built by hand with the fixed-point writer",
    "bibliothek": "`FormatiertAusgeben`, literal format",
    "laufzeitformat": "`FormatiertAusgeben`, `Laufzeitformat`",
    "fmt-compile": "fmt, `FMT_COMPILE`",
    "fmt": "fmt, checked literal",
    "snprintf": "snprintf",
    "to_chars": "`std::to_chars` and `memcpy`",
}


def befehle(programm, variante, zeilen):
    lauf = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null",
                           "--toggle-collect=Formatvergleich_messen", str(programm), variante, str(zeilen)],
                          stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, check=True)
    return int(re.search(r"Collected : (\d+)", lauf.stderr).group(1)) / zeilen


def main():
    programm = Path(sys.argv[1]) if len(sys.argv) > 1 else PROGRAMM
    zeilen = int(sys.argv[2]) if len(sys.argv) > 2 else 200_000
    pruefung = subprocess.run([str(programm), "pruefe"], stdout=subprocess.PIPE, text=True)
    print(pruefung.stdout, end="")
    if pruefung.returncode != 0:
        sys.exit("a variant writes other bytes than snprintf")
    vorhanden = subprocess.run([str(programm)], stderr=subprocess.PIPE, text=True).stderr
    print(f"\n{zeilen:,} lines each; instructions per line above the floor that only writes the same bytes\n")
    for zeile, beschreibung in ZEILEN.items():
        boden = befehle(programm, f"{zeile}-leer", zeilen)
        print(f"{beschreibung} (floor: {boden:.0f} per line)\n")
        print("| variant | instructions per line |")
        print("|---|---|")
        for variante, name in VARIANTEN.items():
            lauf = subprocess.run([str(programm), f"{zeile}-{variante}", "0"], capture_output=True)
            if lauf.returncode != 0:
                continue
            print(f"| {name} | {befehle(programm, f'{zeile}-{variante}', zeilen) - boden:,.0f} |")
        print()
    del vorhanden


if __name__ == "__main__":
    main()
