#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs a command on a new pseudo-terminal, as if started in a terminal
window, and ends with its exit status; what the terminal shows goes to the
file MITSCHRIFT. A command that has not ended after SEKUNDEN is killed, and
that is a failure. Under Wine a pseudo-terminal gives a console program a
real Windows console without any display.

    ci/amterminal.py SEKUNDEN MITSCHRIFT BEFEHL [ARGUMENT...]
"""
import os
import pty
import select
import signal
import sys
import time


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    frist = time.monotonic() + float(sys.argv[1])
    mitschrift = open(sys.argv[2], "wb")
    kind, terminal = pty.fork()
    if kind == 0:
        os.execvp(sys.argv[3], sys.argv[3:])
    status = None
    while status is None:
        if time.monotonic() > frist:
            os.kill(kind, signal.SIGKILL)
            os.waitpid(kind, 0)
            sys.exit(f"{sys.argv[3]} did not end within {sys.argv[1]} s")
        # The terminal is read all the time, so that a full one never stops the program.
        bereit, _, _ = select.select([terminal], [], [], 0.2)
        if bereit:
            try:
                mitschrift.write(os.read(terminal, 65536))
            except OSError:
                pass
        fertig, wartestatus = os.waitpid(kind, os.WNOHANG)
        if fertig:
            status = os.waitstatus_to_exitcode(wartestatus)
    sys.exit(status)


if __name__ == "__main__":
    main()
