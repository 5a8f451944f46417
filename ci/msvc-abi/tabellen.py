#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the tables that Visual Studio's standard library keeps in its DLL
for std::to_chars in general notation with a precision, and that Wine's
msvcp140 does not export:
    tabellen.py OUT.cpp
For a precision P, the entry of the exponent X (from -5 up) is the bit
pattern of the largest value whose decimal form with P significant digits,
correctly rounded, has an exponent of at most X; where P is small, rounding
can raise the exponent (9.95 has the exponent 1 at P 2), so P from 1 up to a
limit has a table of its own, X from -5 to P - 1, the tables one after
another. The larger precisions share one table, X from -5 to the type's
largest exponent, whose entry X serves the precisions above X alone. Python's own formatting rounds the digits."""
import math
import struct
import sys


def exponent(wert, p):
    """The exponent of wert written with p significant digits."""
    return int(format(wert, f".{p - 1}e").split("e")[1])


def groesster(p, x, nach_oben, groesster_wert):
    """The largest value of the type whose exponent at precision p is at most x."""
    unten, oben = 0.0, groesster_wert
    if exponent(oben, p) <= x:
        return oben
    # Bisection over the values of the type, which are ordered as their bits are.
    u, o = nach_oben(unten, True), nach_oben(oben, True)
    while o - u > 1:
        mitte = (u + o) // 2
        if exponent(nach_oben(mitte, False), p) <= x:
            u = mitte
        else:
            o = mitte
    return nach_oben(u, False)


def doppelt(wert_oder_bits, zu_bits):
    if zu_bits:
        return struct.unpack("<Q", struct.pack("<d", wert_oder_bits))[0]
    return struct.unpack("<d", struct.pack("<Q", wert_oder_bits))[0]


def einfach(wert_oder_bits, zu_bits):
    if zu_bits:
        return struct.unpack("<I", struct.pack("<f", wert_oder_bits))[0]
    return struct.unpack("<f", struct.pack("<I", wert_oder_bits))[0]


def tabellen(wandle, groesster_wert, besondere, groesster_exponent):
    besonder = [groesster(p, x, wandle, groesster_wert) for p in range(1, besondere + 1) for x in range(-5, p)]
    # An entry of the shared table is read only for precisions above its exponent.
    gewoehnlich = [groesster(max(besondere + 1, x + 1), x, wandle, groesster_wert) for x in range(-5, groesster_exponent + 1)]
    return [wandle(w, True) for w in besonder], [wandle(w, True) for w in gewoehnlich]


def c_feld(typ, name, werte, breite):
    zeilen = []
    for i in range(0, len(werte), 4):
        zeilen.append("    " + ", ".join(f"0x{w:0{breite}X}u" for w in werte[i:i + 4]) + ",")
    return f"const {typ} _General_precision_tables_2<{name}>::_{{teil}}_X_table[{len(werte)}] = {{\n" + "\n".join(zeilen) + "\n};\n"


def main():
    # The limits of the special tables, as the header declares them.
    fb, fg = tabellen(einfach, struct.unpack("<f", struct.pack("<I", 0x7F7FFFFF))[0], 7, 38)
    db, dg = tabellen(doppelt, sys.float_info.max, 15, 308)
    teile = ["// SPDX-License-Identifier: MIT",
             "// Written by ci/msvc-abi/tabellen.py: the tables of std::to_chars in general",
             "// notation with a precision, which Visual Studio's runtime keeps in its DLL.",
             "#include <xcharconv_tables.h>", "", "namespace std {"]
    for typ, name, werte, breite, teil in (("uint32_t", "float", fb, 8, "Special"), ("uint32_t", "float", fg, 8, "Ordinary"),
                                          ("uint64_t", "double", db, 16, "Special"), ("uint64_t", "double", dg, 16, "Ordinary")):
        teile.append(c_feld(typ, name, werte, breite).replace("{teil}", teil))
    teile.append("}  // namespace std")
    with open(sys.argv[1], "w", encoding="ascii") as aus:
        aus.write("\n".join(teile) + "\n")


if __name__ == "__main__":
    main()
