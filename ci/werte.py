#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes COUNT random lines that all read as numbers other than -1, in every
form the program takes, then -1: the input for comparing two builds byte for
byte. Fixed seed, so every run writes the same bytes.

    ci/werte.py 20000 > werte.txt
"""
import random
import sys


def dezimal(zufall):
    ganz = str(zufall.randrange(10 ** zufall.randrange(1, 4)))
    bruch = "".join(zufall.choice("0123456789") for _ in range(zufall.randrange(0, 25)))
    text = ganz + ("." + bruch if bruch or zufall.random() < 0.1 else "")
    if zufall.random() < 0.2:
        text += zufall.choice("eE") + zufall.choice(["", "+", "-"]) + str(zufall.randrange(0, 30))
    return text


def hexadezimal(zufall):
    return zufall.uniform(0, 200).hex()


def mit_trennern(zufall, text):
    """Single underscores between two digits here and there."""
    erg = text[0]
    for vorher, zeichen in zip(text, text[1:]):
        if vorher.isdigit() and zeichen.isdigit() and zufall.random() < 0.1:
            erg += "_"
        erg += zeichen
    return erg


def zeile(zufall):
    wahl = zufall.random()
    if wahl < 0.02:
        return zufall.choice(["inf", "-Infinity", "nan", "NaN", "1e-400", "-0"])
    text = hexadezimal(zufall) if wahl < 0.3 else dezimal(zufall)
    if zufall.random() < 0.2:
        text = mit_trennern(zufall, text)
    return zufall.choice(["", "-", "+"]) + text


def wert(text):
    ohne = text.replace("_", "")
    return float.fromhex(ohne) if "0x" in ohne else float(ohne)


def main():
    zufall = random.Random(20261221)
    anzahl = int(sys.argv[1])
    zeilen = []
    while len(zeilen) < anzahl:
        text = zeile(zufall)
        if wert(text) != -1:
            zeilen.append(text)
    sys.stdout.write("\n".join(zeilen) + "\n-1\n")


if __name__ == "__main__":
    main()
