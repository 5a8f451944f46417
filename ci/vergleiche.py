#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs a command with a file on standard input, once from the file itself and
once through a pipe, and compares every byte it writes to standard output with
an expected file. Each run must end with status 0 and write nothing to
standard error.

    ci/vergleiche.py EINGABE ERWARTET BEFEHL [ARGUMENT...]
    ci/vergleiche.py tests/beispiel/eingabe tests/beispiel/ausgabe /usr/bin/statistik
"""
import subprocess
import sys


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    eingabe, erwartet_datei, befehl = sys.argv[1], sys.argv[2], sys.argv[3:]
    erwartet = open(erwartet_datei, "rb").read()
    fehler = False
    for art in ("file", "pipe"):
        with open(eingabe, "rb") as quelle:
            if art == "file":
                lauf = subprocess.run(befehl, stdin=quelle, capture_output=True)
            else:
                lauf = subprocess.run(befehl, input=quelle.read(), capture_output=True)
        if lauf.returncode != 0 or lauf.stderr:
            print(f"{art}: status {lauf.returncode}, standard error: {lauf.stderr[:300]!r}")
            fehler = True
        elif lauf.stdout != erwartet:
            gleich = next((i for i, (a, b) in enumerate(zip(lauf.stdout, erwartet)) if a != b),
                          min(len(lauf.stdout), len(erwartet)))
            print(f"{art}: {len(lauf.stdout)} bytes, {len(erwartet)} expected from {erwartet_datei}; "
                  f"the first difference at byte {gleich}")
            fehler = True
        else:
            print(f"{art}: every byte as in {erwartet_datei}")
    sys.exit(1 if fehler else 0)


if __name__ == "__main__":
    main()
