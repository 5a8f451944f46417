// SPDX-License-Identifier: MIT
// A learner's program for Windows that includes <windows.h> before the
// library's header, as learners do for SetConsoleOutputCP. The SDK's headers
// define min and max as macros, and many other names besides, which the
// library's headers must not meet; the learner may still use them. With
// KOPF (one public header, as <einUndAusgabe/...>) it includes only that
// header after <windows.h>, so each of them is checked on its own.
#include <windows.h>

#ifdef KOPF
#include KOPF
#else
#include <einUndAusgabe/EinUndAusgabe.h>

int main() {
  // At a console this shows UTF-8 as what it is; into a pipe it changes nothing.
  SetConsoleOutputCP(CP_UTF8);
  EinUndAusgabe io = New();
  io.FormatiertAusgeben("%d %s\n", max(3, 4), "Größe");
}
#endif
