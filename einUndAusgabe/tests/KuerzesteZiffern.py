# SPDX-License-Identifier: MIT
# The reference for the tables of ZahltextTest.cpp: the text of a binary
# floating-point value with the fewest significant digits that read back as
# the same value, by the rule written out with exact fractions. For p = 1, 2,
# ... the value of p digits nearest to it that lies within its rounding
# interval (the half-way points included where the mantissa is even, as
# reading rounds ties to even; the interval below a power of two half as
# wide); of two as near, the one with the even last digit. Then written as
# Python's repr writes a float: positionally where the first digit's decimal
# exponent lies from -4 to 15, with an exponent of at least two digits
# elsewhere. Unlike repr, a whole number gets no ".0".
#
# For doubles it gives repr's text (less the ".0") for every power of two and
# for thousands of random doubles: compare with repr before trusting a change.
#
#   printf '%s\n' 0.1 1/3 0x1p-149 | python3 KuerzesteZiffern.py float
# Each line of input is a decimal, a fraction a/b or a hexadecimal 0x...p...;
# it is first rounded to the nearest value of the format, as a compiler
# rounds a literal.
import sys
from fractions import Fraction

sys.set_int_max_str_digits(0)

# Bits of the mantissa and the exponent of its lowest bit in the smallest
# subnormal, per format.
FORMATE = {"float": (24, -149), "double": (53, -1074), "x87": (64, -16445), "quad": (113, -16494)}


def runde(x, bits, kleinster):
    """The nearest value m * 2^e to x > 0, ties to even, as (m, e)."""
    e = x.numerator.bit_length() - x.denominator.bit_length() - (bits - 1)
    while Fraction(2) ** (e + bits - 1) > x:
        e -= 1
    while Fraction(2) ** (e + bits) <= x:
        e += 1
    e = max(e, kleinster)
    q = x / Fraction(2) ** e
    m = q.numerator // q.denominator
    rest = q - m
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and m % 2 == 1):
        m += 1
    if m == 2**bits:
        m //= 2
        e += 1
    return m, e


def wissenschaftlich(m, e, bits, kleinster):
    """The shortest digits of m * 2^e, as "d.ddde+XX"."""
    if m == 0:
        return "0e+00"
    x = Fraction(m) * Fraction(2) ** e
    oben = Fraction(2) ** e / 2
    unten = oben / 2 if m == 2 ** (bits - 1) and e > kleinster else oben
    gerade = m % 2 == 0

    def liestZurueck(d):
        return x - unten < d < x + oben or (gerade and d in (x - unten, x + oben))

    exponent = len(str(x.numerator)) - len(str(x.denominator))
    while Fraction(10) ** exponent > x:
        exponent -= 1
    while Fraction(10) ** (exponent + 1) <= x:
        exponent += 1
    for p in range(1, 60):
        beste = None
        for ex in (exponent, exponent + 1):
            schritt = Fraction(10) ** (ex - p + 1)
            k = (x / schritt).numerator // (x / schritt).denominator
            for kk in (k - 1, k, k + 1, k + 2):
                if len(str(kk)) != p or not liestZurueck(kk * schritt):
                    continue
                abstand = abs(kk * schritt - x)
                if beste is None or abstand < beste[0] or (abstand == beste[0] and kk % 2 == 0):
                    beste = (abstand, kk, ex)
        if beste:
            _, kk, ex = beste
            ziffern = str(kk)
            mantisse = ziffern[0] + ("." + ziffern[1:] if len(ziffern) > 1 else "")
            return f"{mantisse}e{'+' if ex >= 0 else '-'}{abs(ex):02d}"
    raise ValueError(x)


def wieRepr(text):
    mantisse, exponent = text.split("e")
    exponent = int(exponent)
    if exponent < -4 or exponent > 15:
        return text
    ziffern = mantisse.replace(".", "")
    if exponent < 0:
        return "0." + "0" * (-exponent - 1) + ziffern
    if len(ziffern) <= exponent + 1:
        return ziffern + "0" * (exponent + 1 - len(ziffern))
    return ziffern[: exponent + 1] + "." + ziffern[exponent + 1 :]


def wert(text):
    negativ = text.startswith("-")
    text = text.lstrip("-")
    if text.startswith("0x"):
        mantisse, exponent = text[2:].split("p")
        ganz, _, bruch = mantisse.partition(".")
        x = Fraction(int(ganz + bruch, 16), 16 ** len(bruch)) * Fraction(2) ** int(exponent)
    else:
        x = Fraction(text)
    return negativ, x


if __name__ == "__main__":
    bits, kleinster = FORMATE[sys.argv[1]]
    for zeile in sys.stdin:
        zeile = zeile.strip()
        if zeile:
            negativ, x = wert(zeile)
            m, e = runde(x, bits, kleinster) if x else (0, kleinster)
            print(f"{zeile:40} {'-' if negativ else ''}{wieRepr(wissenschaftlich(m, e, bits, kleinster))}")
