#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks the Windows .zip and the program in it: every file that
ci/installiert.txt lists for Windows (the program, the licence, the notices,
a short German guide, the library), the texts with Windows line ends; the
program carries its version information and its manifest.

    ci/windows_zip.py build/windows/pakete/statistik-*-windows-x86_64.zip build/windows/statistik.exe
"""
import sys
import zipfile

from installiert import erwartet, fehlend

TEXTE = ["LICENSE.txt", "THIRD-PARTY-NOTICES.txt", "LIESMICH.txt"]
VERSIONSANGABEN = ["ProductName", "ProductVersion", "FileDescription", "LegalCopyright", "the statistik authors"]


def main():
    archiv = zipfile.ZipFile(sys.argv[1])
    for name in fehlend(erwartet(["windows"], ["programm", "EinUndAusgabe"]), archiv.namelist()):
        sys.exit(f"the .zip lacks {name}")
    for name in TEXTE:
        text = archiv.read(name)
        if text.count(b"\r\n") != text.count(b"\n"):
            sys.exit(f"{name} in the .zip has lines without Windows line ends")
    programm = open(sys.argv[2], "rb").read()
    for feld in VERSIONSANGABEN:
        if feld.encode("utf-16-le") not in programm:
            sys.exit(f"statistik.exe has no version information {feld}")
    if b"<supportedOS" not in programm or b"asInvoker" not in programm:
        sys.exit("statistik.exe has no application manifest")
    print("the .zip holds program, licence, notices, guide and library; "
          "statistik.exe has version information and manifest")


if __name__ == "__main__":
    main()
