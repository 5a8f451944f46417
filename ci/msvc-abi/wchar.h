// SPDX-License-Identifier: MIT
// The C runtime's mbstate_t as Visual Studio's runtime lays it out, an
// 8-byte struct, where Wine's headers make it an int: msvcp140 exports its
// codecvt<wchar_t, char, mbstate_t> for the struct, which GoogleTest's file
// names need. Wine's declarations of the functions that take one are renamed
// out of the way and declared again with the struct.
#pragma once
#define mbstate_t __wine_mbstate_t
#define mbrlen __wine_mbrlen
#define mbrtowc __wine_mbrtowc
#define mbsrtowcs __wine_mbsrtowcs
#define wcrtomb __wine_wcrtomb
#define wcsrtombs __wine_wcsrtombs
#define mbsinit __wine_mbsinit
#include_next <wchar.h>
#undef mbstate_t
#undef mbrlen
#undef mbrtowc
#undef mbsrtowcs
#undef wcrtomb
#undef wcsrtombs
#undef mbsinit
#ifdef __cplusplus
extern "C" {
#endif
typedef struct _Mbstatet {
  unsigned long _Wchar;
  unsigned short _Byte, _State;
} _Mbstatet;
typedef _Mbstatet mbstate_t;
_ACRTIMP int __cdecl mbsinit(const mbstate_t*);
_ACRTIMP size_t __cdecl mbrlen(const char*, size_t, mbstate_t*);
_ACRTIMP size_t __cdecl mbrtowc(wchar_t*, const char*, size_t, mbstate_t*);
_ACRTIMP size_t __cdecl mbsrtowcs(wchar_t*, const char**, size_t, mbstate_t*);
_ACRTIMP size_t __cdecl wcrtomb(char*, wchar_t, mbstate_t*);
_ACRTIMP size_t __cdecl wcsrtombs(char*, const wchar_t**, size_t, mbstate_t*);
#ifdef __cplusplus
}
#endif
