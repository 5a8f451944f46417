// SPDX-License-Identifier: MIT
// Writes what the console it runs in shows, line by line up to the cursor,
// as UTF-8 into a file, read back with ReadConsoleOutputCharacterW: what a
// person sees, whatever the program wrote. bildschirm.exe AUSGABE.txt
#include <windows.h>

#include <cstdio>
#include <string>

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) return 2;
  const HANDLE ausgabe = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                     OPEN_EXISTING, 0, nullptr);
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (ausgabe == INVALID_HANDLE_VALUE || !GetConsoleScreenBufferInfo(ausgabe, &info)) return 3;
  FILE* datei = _wfopen(argv[1], L"wb");
  if (datei == nullptr) return 4;
  for (SHORT zeile = 0; zeile <= info.dwCursorPosition.Y; ++zeile) {
    std::wstring text(static_cast<size_t>(info.dwSize.X), L' ');
    DWORD gelesen = 0;
    ReadConsoleOutputCharacterW(ausgabe, text.data(), static_cast<DWORD>(text.size()), COORD{0, zeile}, &gelesen);
    text.resize(gelesen);
    while (!text.empty() && text.back() == L' ') text.pop_back();
    const int laenge = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(laenge), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), laenge, nullptr, nullptr);
    utf8 += '\n';
    std::fwrite(utf8.data(), 1, utf8.size(), datei);
  }
  return std::fclose(datei) == 0 ? 0 : 5;
}
