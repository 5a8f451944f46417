#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Measures the library's formatted output beside its peers and prints the
tables for ERGEBNISSE.md, each figure beside its goal:

- per line: callgrind's instructions of each variant (einUndAusgabeFormatvergleich,
  built with the micro-benchmarks where fmt is found), less those of the
  floor, which writes the same bytes and does nothing else; first it checks
  that every variant writes the same bytes;
- per call: a file of 50 calls of one format, compiled with g++ and clang at
  -O0 and -O2, beside the same calls of fmt's printf: the time to compile
  it (the median of three) and the code of the function that holds the
  calls, per call.

    einUndAusgabe/bench/formatvergleich.py [--klein] [PROGRAM]

PROGRAM defaults to the build of ./bench/messen.py (build/programm). With
--klein the lines are fewer and the compile times are shown but not judged
(the instructions and the code are the same on every run; the times are
not). The exit status is 1 if a judged figure misses its goal.
"""

import re
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

OBEN = Path(__file__).resolve().parent.parent.parent
PROGRAMM = OBEN / "build" / "programm" / "einUndAusgabe" / "bench" / "einUndAusgabeFormatvergleich"
KOEPFE = OBEN / "build" / "programm" / "einUndAusgabe" / "oeffentlich"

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

# The goals. Instructions per line above the floor, for the literal format:
# what the library's one walk of a plan reaches (ERGEBNISSE.md: 349 and 880),
# with a little room for another processor's memcpy.
ZIEL_STATISTIK = 360
ZIEL_GEMISCHT = 900
# at least this many times fewer than fmt's compiled format, for the
# statistics line; the mixed line takes fewer than it.
ZIEL_GEGEN_FMT = 5
# A call of FormatiertAusgeben compiles in at most this many times fmt's time
# for printf, and takes at most this much code.
ZIEL_UEBERSETZUNG = 1.5
ZIEL_CODE_JE_AUFRUF = 500
# The calls of the file that is compiled, and its format.
AUFRUFE = 50
FORMAT = "Zeile {i}: %5d %-8s %.2f|\\n"


def befehle(programm, variante, zeilen):
    lauf = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null",
                           "--toggle-collect=Formatvergleich_messen", str(programm), variante, str(zeilen)],
                          stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, check=True)
    return int(re.search(r"Collected : (\d+)", lauf.stderr).group(1)) / zeilen


def je_zeile(programm, zeilen):
    """The instructions per line above the floor of each variant that the
    program has, for each kind of line."""
    erg = {}
    for zeile in ZEILEN:
        boden = befehle(programm, f"{zeile}-leer", zeilen)
        for variante in VARIANTEN:
            if subprocess.run([str(programm), f"{zeile}-{variante}", "0"], capture_output=True).returncode == 0:
                erg[(zeile, variante)] = befehle(programm, f"{zeile}-{variante}", zeilen) - boden
        erg[(zeile, "boden")] = boden
    return erg


def quelle(art):
    """A file of AUFRUFE calls of the format, for the library or for fmt."""
    if art == "bibliothek":
        kopf, aufruf = "#include <einUndAusgabe/EinUndAusgabe.h>", 'io.FormatiertAusgeben("{f}", n + {i}, s, x * {i});'
        anfang = "  EinUndAusgabe io = New();\n"
    else:
        kopf, aufruf = "#include <fmt/printf.h>", 'fmt::printf("{f}", n + {i}, s, x * {i});'
        anfang = ""
    zeilen = [kopf, "#include <string>", "void zeilen(int n, const std::string& s, double x) {", anfang.rstrip("\n")]
    for i in range(1, AUFRUFE + 1):
        zeilen.append("  " + aufruf.format(f=FORMAT.format(i=i), i=i))
    zeilen.append("}")
    return "\n".join(z for z in zeilen if z) + "\n"


def uebersetzung(koepfe):
    """(compiler, level) -> {art: (seconds, bytes of code per call)}, or
    nothing where a compiler or fmt is missing."""
    erg = {}
    with tempfile.TemporaryDirectory() as ordner:
        for art in ("bibliothek", "fmt"):
            (Path(ordner) / f"{art}.cpp").write_text(quelle(art))
        for uebersetzer in ("g++", "clang++"):
            for stufe in ("-O0", "-O2"):
                zeilen = {}
                for art in ("bibliothek", "fmt"):
                    befehl = [uebersetzer, "-std=c++20", stufe, f"-I{koepfe}", "-c", f"{art}.cpp", "-o", f"{art}.o"]
                    zeiten = []
                    for _ in range(3):
                        beginn = time.perf_counter()
                        lauf = subprocess.run(befehl, cwd=ordner, capture_output=True, text=True)
                        zeiten.append(time.perf_counter() - beginn)
                        if lauf.returncode != 0:
                            print(f"{uebersetzer} {stufe} {art}: does not compile\n{lauf.stderr[:2000]}", file=sys.stderr)
                            return {}
                    nm = subprocess.run(["nm", "-S", "-C", f"{art}.o"], cwd=ordner, capture_output=True, text=True).stdout
                    groesse = next(int(t.split()[1], 16) for t in nm.splitlines() if " zeilen(" in t)
                    zeilen[art] = (statistics.median(zeiten), groesse / AUFRUFE)
                erg[(uebersetzer, stufe)] = zeilen
    return erg


def main():
    argumente = [a for a in sys.argv[1:] if not a.startswith("--")]
    klein = "--klein" in sys.argv
    programm = Path(argumente[0]) if argumente else PROGRAMM
    zeilen = 20_000 if klein else 200_000
    pruefung = subprocess.run([str(programm), "pruefe"], stdout=subprocess.PIPE, text=True)
    print(pruefung.stdout, end="")
    if pruefung.returncode != 0:
        sys.exit("a variant writes other bytes than snprintf")
    erfuellt = True

    def urteil(ok):
        nonlocal erfuellt
        erfuellt = erfuellt and ok
        return "ja" if ok else "**nein**"

    werte = je_zeile(programm, zeilen)
    print(f"\n{zeilen:,} lines each; instructions per line above the floor that only writes the same bytes\n")
    for zeile, beschreibung in ZEILEN.items():
        print(f"{beschreibung} (floor: {werte[(zeile, 'boden')]:.0f} per line)\n")
        print("| variant | instructions per line |")
        print("|---|---|")
        for variante, name in VARIANTEN.items():
            if (zeile, variante) in werte:
                print(f"| {name} | {werte[(zeile, variante)]:,.0f} |")
        print()
    statistik, gemischt = werte[("statistik", "bibliothek")], werte[("gemischt", "bibliothek")]
    print("| goal | figure | met |")
    print("|---|---|---|")
    print(f"| statistics line at most {ZIEL_STATISTIK} | {statistik:,.0f} | {urteil(statistik <= ZIEL_STATISTIK)} |")
    print(f"| mixed line at most {ZIEL_GEMISCHT} | {gemischt:,.0f} | {urteil(gemischt <= ZIEL_GEMISCHT)} |")
    if ("statistik", "fmt-compile") in werte:
        faktor = werte[("statistik", "fmt-compile")] / statistik
        print(f"| statistics line at least {ZIEL_GEGEN_FMT} × fewer than `FMT_COMPILE` | {faktor:.1f} × | "
              f"{urteil(faktor >= ZIEL_GEGEN_FMT)} |")
        weniger = werte[("gemischt", "fmt-compile")] > gemischt
        print(f"| mixed line fewer than `FMT_COMPILE` | {werte[('gemischt', 'fmt-compile')]:,.0f} | {urteil(weniger)} |")

    aufrufe = uebersetzung(KOEPFE)
    if aufrufe:
        print(f"\n{AUFRUFE} calls of \"{FORMAT.format(i='N')}\" in one file beside fmt's printf (the median of three "
              f"compiles{', times not judged' if klein else ''})\n")
        print("| compiler | library: time | fmt: time | ratio | library: code per call | fmt: code per call | met |")
        print("|---|---|---|---|---|---|---|")
        for (uebersetzer, stufe), arten in aufrufe.items():
            (zeit, code), (fmt_zeit, fmt_code) = arten["bibliothek"], arten["fmt"]
            ok = code <= ZIEL_CODE_JE_AUFRUF and (klein or zeit <= ZIEL_UEBERSETZUNG * fmt_zeit)
            print(f"| {uebersetzer} {stufe} | {zeit:.2f} s | {fmt_zeit:.2f} s | {zeit / fmt_zeit:.2f} | {code:.0f} B | "
                  f"{fmt_code:.0f} B | {urteil(ok)} |")
        print(f"\n(goals: at most {ZIEL_UEBERSETZUNG} × fmt's time, at most {ZIEL_CODE_JE_AUFRUF} B of code per call)")
    else:
        print("\nno compile-time comparison: a compiler or fmt is missing")
        erfuellt = False
    sys.exit(0 if erfuellt else 1)


if __name__ == "__main__":
    main()
