// SPDX-License-Identifier: MIT
// What the static part of Visual Studio's runtime adds to a program beside
// the kit's crt0.cpp, for the standard library's filesystem, system_error,
// locale and <bit>, written on the calls of Windows. The declarations come
// from the standard library's own headers, so a signature that does not
// match them does not compile.
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <__msvc_bit_utils.hpp>
#include <__msvc_system_error_abi.hpp>
#include <xfacet>
#include <xfilesystem_abi.h>

// The instructions the standard library may take beyond the baseline: none,
// so <bit> counts bits without LZCNT and POPCNT (1 is SSE2, every x86-64's).
extern "C" int __isa_available = 1;

// A facet made on first use lives until the process ends.
void __cdecl std::_Facet_Register(std::_Facet_base*) {}

extern "C" {

size_t __stdcall __std_system_error_allocate_message(unsigned long nummer, char** text) noexcept {
  const DWORD laenge = ::FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, nummer, 0, reinterpret_cast<char*>(text), 0, nullptr);
  return __std_get_string_size_without_trailing_whitespace(*text, laenge);
}

void __stdcall __std_system_error_deallocate_message(char* text) noexcept { ::LocalFree(text); }

size_t __stdcall __std_get_string_size_without_trailing_whitespace(const char* text, size_t laenge) noexcept {
  while (laenge > 0 && (text[laenge - 1] == ' ' || text[laenge - 1] == '\r' || text[laenge - 1] == '\n')) --laenge;
  return laenge;
}

static __std_win_error fehler() { return static_cast<__std_win_error>(::GetLastError()); }

__std_win_error __stdcall __std_fs_directory_iterator_open(const wchar_t* muster, __std_fs_dir_handle* handle,
                                                           __std_fs_find_data* ergebnis) noexcept {
  __std_fs_directory_iterator_close(*handle);
  const HANDLE suche = ::FindFirstFileW(muster, reinterpret_cast<WIN32_FIND_DATAW*>(ergebnis));
  *handle = static_cast<__std_fs_dir_handle>(reinterpret_cast<intptr_t>(suche));
  return suche == INVALID_HANDLE_VALUE ? fehler() : __std_win_error::_Success;
}

__std_win_error __stdcall __std_fs_directory_iterator_advance(__std_fs_dir_handle handle, __std_fs_find_data* ergebnis) noexcept {
  const HANDLE suche = reinterpret_cast<HANDLE>(static_cast<intptr_t>(handle));
  return ::FindNextFileW(suche, reinterpret_cast<WIN32_FIND_DATAW*>(ergebnis)) ? __std_win_error::_Success : fehler();
}

void __stdcall __std_fs_directory_iterator_close(__std_fs_dir_handle handle) noexcept {
  if (handle != __std_fs_dir_handle::_Invalid) ::FindClose(reinterpret_cast<HANDLE>(static_cast<intptr_t>(handle)));
}

// What GetFileAttributesExW tells, which follows links: the attributes, the
// size and the time of the last write; one link; no reparse tag.
__std_win_error __stdcall __std_fs_get_stats(const wchar_t* pfad, __std_fs_stats* werte, __std_fs_stats_flags gewollt,
                                             __std_fs_file_attr) noexcept {
  WIN32_FILE_ATTRIBUTE_DATA daten;
  if (!::GetFileAttributesExW(pfad, GetFileExInfoStandard, &daten)) return fehler();
  werte->_Attributes = static_cast<__std_fs_file_attr>(daten.dwFileAttributes);
  werte->_File_size = (static_cast<unsigned long long>(daten.nFileSizeHigh) << 32) | daten.nFileSizeLow;
  werte->_Last_write_time = static_cast<long long>((static_cast<unsigned long long>(daten.ftLastWriteTime.dwHighDateTime) << 32) |
                                                   daten.ftLastWriteTime.dwLowDateTime);
  werte->_Reparse_point_tag = __std_fs_reparse_tag::_None;
  werte->_Link_count = 1;
  werte->_Available = gewollt & __std_fs_stats_flags::_All_data;
  return __std_win_error::_Success;
}

__std_code_page __stdcall __std_fs_code_page() noexcept {
  return ::GetACP() == CP_UTF8 ? __std_code_page::_Utf8 : __std_code_page::_Acp;
}

__std_fs_convert_result __stdcall __std_fs_convert_narrow_to_wide(__std_code_page seite, const char* text, int laenge,
                                                                  wchar_t* ziel, int platz) noexcept {
  const int anzahl = ::MultiByteToWideChar(static_cast<UINT>(seite), MB_ERR_INVALID_CHARS, text, laenge, ziel, platz);
  return {anzahl, anzahl == 0 ? fehler() : __std_win_error::_Success};
}

// UTF-8 refuses what is no character; another code page what it cannot show.
static __std_fs_convert_result schmal(__std_code_page seite, const wchar_t* text, int laenge, char* ziel, int platz,
                                      bool ersetzen) noexcept {
  const bool utf8 = seite == __std_code_page::_Utf8;
  BOOL ersetzt = FALSE;
  const int anzahl = ::WideCharToMultiByte(static_cast<UINT>(seite), utf8 && !ersetzen ? WC_ERR_INVALID_CHARS : 0, text, laenge,
                                           ziel, platz, nullptr, utf8 || ersetzen ? nullptr : &ersetzt);
  if (anzahl == 0) return {0, fehler()};
  if (ersetzt) return {0, __std_win_error::_Invalid_parameter};
  return {anzahl, __std_win_error::_Success};
}

__std_fs_convert_result __stdcall __std_fs_convert_wide_to_narrow(__std_code_page seite, const wchar_t* text, int laenge,
                                                                  char* ziel, int platz) noexcept {
  return schmal(seite, text, laenge, ziel, platz, false);
}

__std_fs_convert_result __stdcall __std_fs_convert_wide_to_narrow_replace_chars(__std_code_page seite, const wchar_t* text,
                                                                                int laenge, char* ziel, int platz) noexcept {
  return schmal(seite, text, laenge, ziel, platz, true);
}

}  // extern "C"
