#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Builds the benchmark helpers into the release program's build (the preset
bench, in build/programm: the program measured is the one shipped), measures
statistik against its goals and prints one table (Markdown), each figure
beside its goal, and the library's micro-benchmarks in a second one.

    bench/messen.py           the full measurement (a few minutes)
    bench/messen.py --klein   small inputs and few runs: shows that everything
                              builds and runs, and judges only the
                              instructions per value, which are the same on
                              every run and counted in full; fails above
                              their goal (for CI: a fast path switched off
                              shows here and nowhere else)
    bench/messen.py --befehle only the instructions per value, judged so

Throughput is timed here, the two programs taking turns and compared round
by round; start-up is timed with hyperfine, in blocks that take turns as
well; peak memory comes from GNU time, instructions from valgrind's callgrind;
the micro-benchmarks use Google Benchmark. Inputs come from the generator with
its fixed seed, so every run measures the same bytes.
"""

import json
import os
import platform
import re
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

OBEN = Path(__file__).resolve().parent.parent
BAU = OBEN / "build" / "programm"  # the preset bench's folder
PROGRAMM = BAU / "statistik"
LEERLAUF = BAU / "bench" / "statistikLeerlauf"
ERZEUGE = BAU / "bench" / "statistikEingaben"
MIKRO = BAU / "einUndAusgabe" / "bench" / "einUndAusgabeMikro"
# The library's formatted output beside its peers, built where fmt is found
# (einUndAusgabe/bench/formatvergleich.py measures it).
FORMATVERGLEICH = BAU / "einUndAusgabe" / "bench" / "einUndAusgabeFormatvergleich"
DATEN = BAU / "daten"

# The goals.
DURCHSATZ_ZIEL = 1.15  # times the do-nothing reference
BEFEHLE_ZIEL = 445  # user-space instructions per value (434 measured), the one bound of this figure
START_ZIEL = 1.0  # times /bin/true
START_JE_BLOCK = 100  # hyperfine runs of each command per block
SPEICHER_ZIEL_KIB = 1536  # peak resident memory
# Peak memory counts as the same for few and for many values when the two
# differ by less than one page.
SPEICHER_GLEICH_KIB = 4


class Umfang:
    def __init__(self, klein):
        self.durchsatz = 10_000 if klein else 1_000_000
        self.befehle = 100_000  # the same on every run: counted in full even when small
        self.speicher_wenig = 1_000
        self.speicher_viel = 100_000 if klein else 10_000_000
        self.laeufe = 2 if klein else 21
        self.startbloecke = 2 if klein else 10
        self.mikrozeit = "0.01" if klein else "0.5"


def eingabe(art, anzahl):
    """The input file of that kind and length, made once."""
    DATEN.mkdir(parents=True, exist_ok=True)
    datei = DATEN / f"{art}-{anzahl}.txt"
    if not datei.exists():
        with open(datei, "wb") as ziel:
            subprocess.run([str(ERZEUGE), art, str(anzahl)], stdout=ziel, check=True)
    return datei


def hyperfine(befehle, laeufe):
    """The median times in seconds of the commands, run side by side."""
    with tempfile.NamedTemporaryFile(suffix=".json") as bericht:
        aufruf = ["hyperfine", "-N", "--style", "none", "--warmup", "20", "--runs", str(laeufe),
                  "--export-json", bericht.name]
        # Its warnings (such as a slow first run) would break up the table.
        lauf = subprocess.run(aufruf + befehle, stdout=subprocess.DEVNULL,
                              stdin=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if lauf.returncode != 0:
            sys.exit(f"hyperfine failed:\n{lauf.stderr}")
        ergebnisse = json.load(open(bericht.name))["results"]
    return [ergebnis["median"] for ergebnis in ergebnisse]


def im_wechsel(messe, basis, programm, runden, aufwaermen=0):
    """Measures two commands in turn, A B, B A, A B, ..., with messe, which
    takes the commands in their order and gives their times. Gives the median
    time of each and the median ratio program / reference within a round.
    This machine's speed drifts by tens of percent over minutes; the two
    measurements of one round meet nearly the same conditions, so the ratio
    within rounds is far steadier than the times themselves. The first
    aufwaermen rounds only warm the caches."""
    zeiten = {basis: [], programm: []}
    verhaeltnisse = []
    for runde in range(aufwaermen + runden):
        reihenfolge = [basis, programm] if runde % 2 == 0 else [programm, basis]
        runde_zeiten = dict(zip(reihenfolge, messe(reihenfolge)))
        if runde < aufwaermen:
            continue
        for befehl, dauer in runde_zeiten.items():
            zeiten[befehl].append(dauer)
        verhaeltnisse.append(runde_zeiten[programm] / runde_zeiten[basis])
    return (statistics.median(zeiten[basis]), statistics.median(zeiten[programm]),
            statistics.median(verhaeltnisse))


def zeiten_mit_shell(befehle):
    """The wall-clock time in seconds of each shell command, run in turn."""
    erg = []
    for befehl in befehle:
        beginn = time.perf_counter()
        subprocess.run(["sh", "-c", befehl], check=True, stdin=subprocess.DEVNULL)
        erg.append(time.perf_counter() - beginn)
    return erg


def durchsatz(datei, laeufe):
    """(reference, statistik, ratio) to /dev/null and to a pipe."""
    ergebnisse = {}
    for ziel, umleitung in (("/dev/null", "> /dev/null"), ("Pipe", "| cat > /dev/null")):
        ergebnisse[ziel] = im_wechsel(zeiten_mit_shell, f"{LEERLAUF} < {datei} {umleitung}",
                                      f"{PROGRAMM} < {datei} {umleitung}", laeufe, aufwaermen=2)
    return ergebnisse


def start(bloecke):
    """(/bin/true, statistik, ratio), from blocks of hyperfine runs."""
    return im_wechsel(lambda befehle: hyperfine(befehle, START_JE_BLOCK), "/bin/true", str(PROGRAMM), bloecke)


def befehle(anzahl):
    """User-space instructions of one run over that many values."""
    with open(eingabe("realistisch", anzahl), "rb") as quelle:
        lauf = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null",
                               str(PROGRAMM)], stdin=quelle, stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE, text=True, check=True)
    return int(re.search(r"Collected : (\d+)", lauf.stderr).group(1))


def speicher_kib(datei):
    """Peak resident memory of one run, from GNU time. The run is pinned to one
    CPU with address randomisation off: Linux sums its memory counters per CPU
    and only roughly, and where the pieces of the program land moves the peak
    as well; together they moved one and the same run by up to 150 KiB here."""
    cpu = str(min(os.sched_getaffinity(0)))
    with open(datei, "rb") as quelle, tempfile.NamedTemporaryFile("r") as bericht:
        subprocess.run(["setarch", platform.machine(), "-R", "taskset", "-c", cpu, "/usr/bin/time",
                        "-o", bericht.name, "-f", "%M", str(PROGRAMM)],
                       stdin=quelle, stdout=subprocess.DEVNULL, check=True)
        return int(bericht.read().strip())


def mikro(mindestzeit):
    lauf = subprocess.run([str(MIKRO), "--benchmark_format=json",
                           f"--benchmark_min_time={mindestzeit}"],
                          stdout=subprocess.PIPE, text=True, check=True)
    return {b["name"]: b["real_time"] for b in json.loads(lauf.stdout)["benchmarks"]}


def maschine():
    modell = "?"
    for zeile in open("/proc/cpuinfo"):
        if zeile.startswith("model name"):
            modell = zeile.split(":", 1)[1].strip()
            break
    return f"{modell}, {os.cpu_count()} CPUs, Linux {platform.release()}"


def befehle_je_wert(anzahl):
    """Instructions of a run over that many values less those of a run over one."""
    return (befehle(anzahl) - befehle(1)) / (anzahl - 1)


def main():
    argumente = sys.argv[1:]
    klein = "--klein" in argumente
    umfang = Umfang(klein)
    subprocess.run(["cmake", "--workflow", "--preset", "bench"], cwd=OBEN, check=True,
                   stdout=subprocess.DEVNULL)

    if "--befehle" in argumente:
        je_wert = befehle_je_wert(umfang.befehle)
        print(f"{je_wert:.0f} instructions per value (at most {BEFEHLE_ZIEL})")
        sys.exit(0 if je_wert <= BEFEHLE_ZIEL else 1)

    zeilen = []

    def zeile(messung, ergebnis, ziel, erfuellt, immer_geurteilt=False):
        urteil = "–" if erfuellt is None else "ja" if erfuellt else "**nein**"
        probe = klein and erfuellt is not None and not immer_geurteilt
        zeilen.append((messung, ergebnis, ziel, "(Probelauf)" if probe else urteil))

    datei = eingabe("realistisch", umfang.durchsatz)
    for ziel, (basis, programm, verhaeltnis) in durchsatz(datei, umfang.laeufe).items():
        zeile(f"{umfang.durchsatz:,} Werte aus einer Datei nach {ziel} ({umfang.laeufe} Runden)",
              f"{verhaeltnis:.2f} × Leerlauf (Mediane: {programm:.3f} s, Leerlauf {basis:.3f} s)",
              f"≤ {DURCHSATZ_ZIEL:.2f} × Leerlauf", verhaeltnis <= DURCHSATZ_ZIEL)

    je_wert = befehle_je_wert(umfang.befehle)
    zeile(f"Befehle je Wert (callgrind, {umfang.befehle:,} minus 1 Wert)", f"{je_wert:.0f}",
          f"≤ {BEFEHLE_ZIEL}", je_wert <= BEFEHLE_ZIEL, immer_geurteilt=True)

    true, programm, verhaeltnis = start(umfang.startbloecke)
    zeile(f"Start bis Ende bei leerer Eingabe ({umfang.startbloecke} × {START_JE_BLOCK} Laeufe)",
          f"{verhaeltnis:.2f} × /bin/true (Mediane: {programm * 1e3:.2f} ms, /bin/true {true * 1e3:.2f} ms)",
          f"≤ {START_ZIEL:.2f} × /bin/true", verhaeltnis <= START_ZIEL)

    wenig = speicher_kib(eingabe("realistisch", umfang.speicher_wenig))
    viel = speicher_kib(eingabe("realistisch", umfang.speicher_viel))
    for anzahl, kib in ((umfang.speicher_wenig, wenig), (umfang.speicher_viel, viel)):
        zeile(f"Hoechster Speicher, {anzahl:,} Werte", f"{kib:,} KiB",
              f"≤ {SPEICHER_ZIEL_KIB:,} KiB, gleich", kib <= SPEICHER_ZIEL_KIB and abs(viel - wenig) < SPEICHER_GLEICH_KIB)

    print(f"Gemessen auf: {maschine()}{' (--klein: nur ein Probelauf)' if klein else ''}\n")
    print("| Messung | Ergebnis | Ziel | erfuellt |")
    print("|---|---|---|---|")
    for messung, ergebnis, ziel, erfuellt in zeilen:
        print(f"| {messung} | {ergebnis} | {ziel} | {erfuellt} |")

    print("\nMikro-Benchmarks der Bibliothek (einUndAusgabe/bench/ERGEBNISSE.md):\n")
    print("| Messung | Zeit je Zeile |")
    print("|---|---|")
    for name, ns in mikro(umfang.mikrozeit).items():
        print(f"| {name} | {ns:.1f} ns |")

    # The formatted output beside fmt, judged by its own goals; it first
    # checks that every variant writes the same bytes as snprintf.
    vergleich_ok = True
    if FORMATVERGLEICH.exists():
        print("\nFormatvergleich (einUndAusgabe/bench/ERGEBNISSE.md):\n", flush=True)
        vergleich = [sys.executable, str(OBEN / "einUndAusgabe" / "bench" / "formatvergleich.py")]
        vergleich_ok = subprocess.run(vergleich + (["--klein"] if klein else []) + [str(FORMATVERGLEICH)]).returncode == 0
    else:
        print("\nFormatvergleich: not built (fmt is missing)")
    sys.exit(0 if je_wert <= BEFEHLE_ZIEL and vergleich_ok else 1)


if __name__ == "__main__":
    main()
