// SPDX-License-Identifier: MIT
// A learner's program for Windows that includes <windows.h> before the
// library's header, as learners do for SetConsoleOutputCP. The SDK's headers
// define min and max as macros in C++ (MinGW's do not), and many other
// names besides, which the library's headers must not meet; the learner may
// still use them. With KOPF (one public header, as <einUndAusgabe/...>) it
// includes only that header after <windows.h>, so each is checked alone.
#include <windows.h>

#ifdef KOPF
#include KOPF
#else
#include <einUndAusgabe/EinUndAusgabe.h>

int main() {
  // At a console this shows UTF-8 as what it is; into a pipe it changes nothing.
  SetConsoleOutputCP(CP_UTF8);
  EinUndAusgabe io = New();
#ifdef max
  const int groesser = max(3, 4);  // the SDK's macro; MinGW's headers leave it out in C++
#else
  const int groesser = 4;
#endif
  io.FormatiertAusgeben("%d %s\n", groesser, "Größe");
}
#endif
