#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks an installation against ci/installiert.txt: every file of the given
installations and components is there, and with --ohne none of the other
components' files.

    ci/installiert.py ARTEN KOMPONENTEN ORDNER [--ohne KOMPONENTEN]
    ci/installiert.py linux,tar programm,EinUndAusgabe /tmp/prefix
    ci/installiert.py linux EinUndAusgabe /tmp/prefix --ohne programm
"""
import fnmatch
import sys
from pathlib import Path

LISTE = Path(__file__).resolve().parent / "installiert.txt"


def erwartet(arten, komponenten):
    """The paths (patterns) that the installations ARTEN hold of the components."""
    pfade = []
    for zeile in LISTE.read_text().splitlines():
        if not zeile.strip() or zeile.startswith("#"):
            continue
        art, komponente, pfad = zeile.split()
        if art in arten and komponente in komponenten:
            pfade.append(pfad)
    return pfade


def fehlend(muster, vorhanden):
    """The patterns that match none of the paths present."""
    return [m for m in muster if not any(fnmatch.fnmatchcase(p, m) for p in vorhanden)]


def main():
    argumente = sys.argv[1:]
    ohne = []
    if "--ohne" in argumente:
        stelle = argumente.index("--ohne")
        ohne = argumente[stelle + 1].split(",")
        del argumente[stelle:stelle + 2]
    if len(argumente) != 3:
        sys.exit(__doc__)
    arten, komponenten, ordner = argumente[0].split(","), argumente[1].split(","), Path(argumente[2])
    vorhanden = [str(p.relative_to(ordner)) for p in ordner.rglob("*") if p.is_file()]
    fehler = [f"{ordner}: no {m}" for m in fehlend(erwartet(arten, komponenten), vorhanden)]
    # A file of another component counts in whichever installation holds it.
    fremd = [m for m in erwartet(arten + ["tar"] * ("linux" in arten), ohne) if not fehlend([m], vorhanden)]
    fehler += [f"{ordner}: {m} should not be there" for m in fremd]
    if fehler:
        sys.exit("\n".join(fehler))


if __name__ == "__main__":
    main()
