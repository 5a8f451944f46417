// SPDX-License-Identifier: MIT
// Internal to EinUndAusgabe: the start of each of its public headers, which
// includes this after its own "#pragma GCC system_header" (a pragma that
// holds for the file it stands in). The compiler takes the headers as it
// takes the standard library's: a teacher's warnings are for the learner's
// code, whatever route (-I, -isystem, pkg-config) brings the headers in.
// MSVC's cl, which has no such pragma, takes them with its warnings off
// until Kopfende.h. The library's own builds define
// EINUNDAUSGABE_KOPFWARNUNGEN to hold the headers to its warnings. No include
// guard: every header includes it once.
#if !defined(EINUNDAUSGABE_KOPFWARNUNGEN) && defined(_MSC_VER) && !defined(__clang__)
#pragma warning(push, 0)
#endif
