// SPDX-License-Identifier: MIT
// Types the keys of a UTF-8 file into the console it runs in, as a person at
// the keyboard would (key events through WriteConsoleInputW), for the
// program started after it to read: tippe.exe TASTEN.txt. A carriage return
// is the Return key, the byte 0x1a is Ctrl-Z.
#include <windows.h>

#include <cstdio>
#include <string>

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) return 2;
  FILE* datei = _wfopen(argv[1], L"rb");
  if (datei == nullptr) return 3;
  std::string tasten;
  char puffer[4096];
  for (size_t gelesen; (gelesen = std::fread(puffer, 1, sizeof puffer, datei)) > 0;) tasten.append(puffer, gelesen);
  std::fclose(datei);
  const int anzahl = MultiByteToWideChar(CP_UTF8, 0, tasten.data(), static_cast<int>(tasten.size()), nullptr, 0);
  std::wstring text(static_cast<size_t>(anzahl), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, tasten.data(), static_cast<int>(tasten.size()), text.data(), anzahl);

  const HANDLE eingabe = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                     OPEN_EXISTING, 0, nullptr);
  if (eingabe == INVALID_HANDLE_VALUE) return 4;
  for (const wchar_t zeichen : text) {
    INPUT_RECORD taste[2] = {};
    for (int i = 0; i < 2; ++i) {
      KEY_EVENT_RECORD& ereignis = taste[i].Event.KeyEvent;
      taste[i].EventType = KEY_EVENT;
      ereignis.bKeyDown = i == 0;
      ereignis.wRepeatCount = 1;
      ereignis.uChar.UnicodeChar = zeichen;
      if (zeichen == L'\r') ereignis.wVirtualKeyCode = VK_RETURN;
      if (zeichen == 0x1a) {
        ereignis.wVirtualKeyCode = 'Z';
        ereignis.dwControlKeyState = LEFT_CTRL_PRESSED;
      }
    }
    DWORD geschrieben = 0;
    if (!WriteConsoleInputW(eingabe, taste, 2, &geschrieben)) return 5;
  }
  return 0;
}
