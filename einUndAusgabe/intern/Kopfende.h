// SPDX-License-Identifier: MIT
// Internal to EinUndAusgabe: the end of each of its public headers, which
// gives cl back the warnings that Kopfanfang.h took away. No include guard.
#if !defined(EINUNDAUSGABE_KOPFWARNUNGEN) && defined(_MSC_VER) && !defined(__clang__)
#pragma warning(pop)
#endif
